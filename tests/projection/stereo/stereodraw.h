// Shared fixture of the stereonet drawing tests: a type-1 plot file whose
// subplot 1 maps net units 1:1 onto centimetres, the projection, frame,
// symbol pair and great-circle settings of a fresh run, and a reader that
// turns the records back into paths (with their fill), texts and colours in
// their order, and finds a symbol of a given type at a given point.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "general/mode.h"
#include "plot/axes/drawrec.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/sspro.h"

namespace qeltest {

struct record {
  enum kind { path, text, color } k;
  std::vector<pt> pts;   // path points, cm
  bool filled = false;   // a filled polygon
  std::string str;       // text body, or the colour record
  int halign = 1;        // texts: 1 left, 2 centred, 3 right
};

class stereodraw : public drawfixture {
 protected:
  static constexpr float symbsize = 0.4f;   // cm, as a fresh run's

  void SetUp() override {
    drawfixture::SetUp();
    qel::plt2blk.symbsize = symbsize;
    qel::plt2blk.isymbtype = 1;
    qel::plt2blk.ncolor = 12;
    qel::plt2blk.ilinecolor = 1;
    qel::plt2blk.icurrentcolor = 1;
    projection(qel::proj_schmidt_retro);
    pair(1, -1);
    console quiet;
    qel::srepstereo0(qel::mode_defaults);
    int n = 40;
    qel::sdspgc(n, qel::mode_defaults);
  }
  static void projection(int iproj) {
    console quiet;
    qel::sspro(iproj, qel::mode_caller);
  }
  static void pair(int i1, int i2) {
    console quiet;
    qel::sdspaxsymb(i1, i2, qel::mode_caller);
  }

  // Subplots 2, 3, ... up to `last`: the net of subplot 1 moved 5 cm to the
  // right per subplot; subplot 1 current again.
  static void subplotsbeside(int last) {
    console quiet;
    for (int s = 2; s <= last; ++s) {
      int sp = s;
      qel::ssubplot(sp, qel::mode_caller);
      usermap(5.0f * float(s - 1), 0, 1, 0, 0, 1);
    }
    int one = 1;
    qel::ssubplot(one, qel::mode_caller);
  }

  // The records f writes (the file closed); its console output in *out; in:
  // the lines its boxes read.
  std::vector<record> draw(const std::function<void()>& f, std::string* out = nullptr,
                           const std::string& in = "") {
    {
      console con(in);
      f();
      if (out) *out = con.out();
    }
    return records();
  }

  // The records written since the last reopen, the file closed.
  std::vector<record> records() {
    qel::sys::uclose(plotunit);
    std::istringstream in(readfile(tmp.file("d" + std::to_string(files) + ".ps")));
    std::vector<record> v;
    bool inpath = false;
    std::size_t lasttext = 0;   // index + 1 of the last text record
    for (std::string l; std::getline(in, l);) {
      float a = 0, b = 0;
      char c = 0;
      if (l == "np") {
        v.push_back({record::path, {}, false, "", 1});
        inpath = true;
      } else if (std::sscanf(l.c_str(), "%f %f %c", &a, &b, &c) == 3 && (c == 'M' || c == 'L') &&
                 l.back() == c) {
        if (inpath) {
          v.back().pts.push_back({a / ptpercm, b / ptpercm});
        } else {
          record t{record::text, {{a / ptpercm, b / ptpercm}}, false, "", 1};
          v.push_back(t);
          lasttext = v.size();
        }
      } else if (l.rfind("cp gs", 0) == 0 && inpath) {
        v.back().filled = true;
      } else if (l == "sk") {
        inpath = false;
      } else if (l.find("setrgbcolor") != std::string::npos && l.find("fill") == std::string::npos) {
        v.push_back({record::color, {}, false, l, 1});
      } else if (lasttext > 0 && l.rfind("sl ", 0) == 0) {
        int k = 0;
        std::sscanf(l.c_str(), "sl %d", &k);
        v[lasttext - 1].halign = k + 4;
      } else if (lasttext > 0 && !l.empty() && l[0] == '(') {
        v[lasttext - 1].str = l.substr(1, l.rfind(')') - 1);
      }
    }
    return v;
  }
  static std::vector<record> paths(const std::vector<record>& v) {
    std::vector<record> p;
    for (const auto& r : v)
      if (r.k == record::path) p.push_back(r);
    return p;
  }
  static std::vector<record> texts(const std::vector<record>& v) {
    std::vector<record> p;
    for (const auto& r : v)
      if (r.k == record::text) p.push_back(r);
    return p;
  }

  // The first path of symbol itype drawn at the net point (x, y).
  static record symbolpath(int itype, float x, float y) {
    qel::symbolshape sh;
    qel::symbolshapeof(sh, itype, 0.5f * symbsize * ptpercm);
    const qel::symbolpart& p = sh.part[0];
    record r{record::path, {}, p.closed && itype < 0, "", 1};
    for (int j = 0; j < p.np; ++j) r.pts.push_back({x + p.dx[j] / ptpercm, y + p.dy[j] / ptpercm});
    return r;
  }
  static bool same(const record& a, const record& b, float tol = 2e-3f) {
    if (a.k != b.k || a.filled != b.filled || a.pts.size() != b.pts.size()) return false;
    for (std::size_t i = 0; i < a.pts.size(); ++i)
      if (!near(a.pts[i], b.pts[i], tol)) return false;
    return true;
  }
  // Index among the paths of the symbol itype at (x, y), -1 when none.
  static int findsymbol(const std::vector<record>& v, int itype, float x, float y) {
    const record want = symbolpath(itype, x, y);
    const std::vector<record> p = paths(v);
    for (std::size_t i = 0; i < p.size(); ++i)
      if (same(p[i], want)) return static_cast<int>(i);
    return -1;
  }
  // Index among the paths of the straight line (x1, y1)-(x2, y2), -1 when none.
  static int findline(const std::vector<record>& v, pt a, pt b) {
    const std::vector<record> p = paths(v);
    for (std::size_t i = 0; i < p.size(); ++i)
      if (p[i].pts.size() == 2 && near(p[i].pts[0], a) && near(p[i].pts[1], b)) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace qeltest
