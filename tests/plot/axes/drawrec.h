// Shared fixture of the axis, box and grid drawing tests: a type-1 plot file
// on unit 50 without prolog, subplot 1 mapping user units onto centimetres
// by a given affine map, and a reader that turns the records back into
// polylines and texts in centimetres.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "general/dialogue.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "support/testsupport.h"
#include "system/units.h"

namespace qeltest {

struct pt {
  float x, y;
};
struct textitem {
  std::string text;
  float x, y;        // the move point, cm
  float angle;       // degrees
  int halign;        // 1 left (no shift), 2 middle, 3 right (from "sl k div")
};
struct drawing {
  std::vector<std::vector<pt>> lines;
  std::vector<textitem> texts;
};

class drawfixture : public ::testing::Test {
 protected:
  static constexpr int plotunit = 50;
  static constexpr float ptpercm = 28.35f;
  tempdir tmp;
  int files = 0;

  void SetUp() override {
    resetconsole();
    {
      console quiet;
      qel::trigoset();
    }
    qel::plt1blk = qel::plt1blk_t{};
    qel::plt2blk = qel::plt2blk_t{};
    qel::psparams = qel::psparams_t{};
    qel::psparams.lun = plotunit;
    qel::psparams.ips = 1;
    qel::psparams.npage = 1;
    qel::psparams.ipsfont = 1;
    qel::psparams.fonts(1) = "Fn";
    qel::psparams.pstxtheight = 0.5f * ptpercm;
    qel::plt2blk.loncolor = false;
    qel::plt2blk.txtheight = 0.5f;
    qel::plt2blk.itxtjust = -1;
    qel::plt2blk.ifillstyle = 1;
    qel::scm2de();
    qel::iocom.lop = true;
    int s = 1;
    qel::ssubplot(s, 1);
    usermap(0, 0, 1, 0, 0, 1);
    reopen();
  }
  void TearDown() override {
    qel::iocom.lop = false;
    if (qel::sys::uisopen(plotunit)) qel::sys::uclose(plotunit);
  }
  // x_cm = xx x_u + xy y_u + x0, y_cm = yx x_u + yy y_u + y0.
  static void usermap(float x0, float y0, float xx, float xy, float yx, float yy) {
    qel::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
  }
  void reopen() {
    if (qel::sys::uisopen(plotunit)) qel::sys::uclose(plotunit);
    ++files;
    ASSERT_TRUE(qel::sys::uopen(plotunit, tmp.file("d" + std::to_string(files) + ".ps"), "new"));
  }
  // Closes the file and reads back what was drawn since the last reopen.
  drawing drawn() {
    qel::sys::uclose(plotunit);
    std::istringstream in(readfile(tmp.file("d" + std::to_string(files) + ".ps")));
    drawing d;
    std::vector<pt> path;
    bool inpath = false;
    textitem t{};
    bool intext = false;
    for (std::string l; std::getline(in, l);) {
      float a = 0, b = 0;
      char c = 0;
      if (l == "np") {
        inpath = true;
        path.clear();
      } else if (l == "sk") {
        if (inpath) d.lines.push_back(path);
        inpath = false;
      } else if (std::sscanf(l.c_str(), "%f %f %c", &a, &b, &c) == 3 && (c == 'M' || c == 'L')) {
        if (inpath) {
          path.push_back({a / ptpercm, b / ptpercm});
        } else {
          t = textitem{"", a / ptpercm, b / ptpercm, 0.f, 1};
          intext = true;
        }
      } else if (intext && l.find(" rotate") != std::string::npos) {
        if (t.text.empty()) std::sscanf(l.c_str(), "%f", &t.angle);
      } else if (intext && !l.empty() && l[0] == '(') {
        const std::size_t e = l.rfind(')');
        t.text = l.substr(1, e - 1);
        if (l.find(" show") != std::string::npos) {
          d.texts.push_back(t);
          intext = false;
        }
      } else if (intext && l.rfind("sl ", 0) == 0) {
        int k = 0;
        std::sscanf(l.c_str(), "sl %d", &k);
        t.halign = k + 4;
      } else if (intext && l == "show") {
        d.texts.push_back(t);
        intext = false;
      }
    }
    return d;
  }
  // The move point of a text of height hcm written at (x, y) cm with
  // justification just and angle a (degrees): shifted towards the foot.
  static pt textmove(float x, float y, int just, float a, float hcm) {
    const int v = std::abs(just) / 4;
    const float d = static_cast<float>(v) * 0.5f * hcm;
    const float r = qel::rad(a);
    return {x + d * std::sin(r), y - d * std::cos(r)};
  }
};

// In a plot file just opened (the psfixture's): the plot file flag on, the
// text defaults a new plot file gets, subplot 1 mapped by
// x_cm = xx x_u + x0, y_cm = yy y_u + y0.
inline void plotinsubplot1(float x0, float y0, float xx, float yy) {
  qel::iocom.lop = true;
  console quiet;
  float h = 0.5f;
  int j = -1;
  qel::stextsize(h, 1);
  qel::stextalign(j, 1);
  qel::scm2de();
  int s = 1;
  qel::ssubplot(s, 1);
  float xy = 0, yx = 0;
  qel::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
}

inline bool near(float a, float b, float tol = 2e-3f) { return std::fabs(a - b) <= tol; }
inline bool near(pt a, pt b, float tol = 2e-3f) { return near(a.x, b.x, tol) && near(a.y, b.y, tol); }

}  // namespace qeltest
