// Shared set-up of the display tests: small fault-slip sets of any type,
// loaded silently with their EG matrices, and the fault-slip display run
// on typed answers in a temporary folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "display/fsdisplay.h"
#include "fault/egfs.h"
#include "fault/fstype.h"
#include "general/mode.h"
#include "fault/sfs.h"
#include "general/console.h"
#include "math/angles.h"
#include "plot/plotctl.h"
#include "plot/psfile.h"
#include "plot/subplot.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "support/testsupport.h"
#include "system/units.h"

namespace qel {

struct sdr {
  float strike, dip, rake;
};

inline const std::vector<sdr> three = {{0, 60, 90}, {45, 30, -45}, {120, 80, 180}};

// Rows (degrees) into plane 1 of the set, ids 11, 12, ...
inline void fillrows(const std::vector<sdr>& rows) {
  fsblk1_t& b = fsblk1;
  const int n = static_cast<int>(rows.size());
  for (int i = 1; i <= n; ++i) {
    const sdr& r = rows[static_cast<std::size_t>(i - 1)];
    b.rfs(i, b.jfsacol(b.ivazi(1))) = rad(r.strike);
    b.rfs(i, b.jfsacol(b.ivdip(1))) = rad(r.dip);
    if (b.lfsadri) b.rfs(i, b.jfsacol(b.ivrak(1))) = rad(r.rake);
    b.ifs(i, b.jfsacol(b.ivind)) = 10 + i;
  }
  b.nfs = n;
  fsblk2.titlefs = "Net test";
  fsblk2.filefs = "net.txt";
}

// A set of type id holding the rows, with its EG matrices (a set without
// rake gets those of its planes with the rakes given) and, for two-plane
// types, the second planes.
inline void loadset(int id, const std::vector<sdr>& rows) {
  qeltest::console quiet;
  fsblk1_t& b = fsblk1;
  int t = 0;
  fstype(t, mode_defaults);
  t = 100;
  fstype(t, mode_caller);
  fillrows(rows);
  const int n = b.nfs;
  sdr2egfs(1, 1, n);
  if (id == 100) return;
  const auto eg = b.egfs(1);
  t = id;
  fstype(t, mode_caller);
  fillrows(rows);
  if (!b.lfsadri) {
    b.egfs(1) = eg;
    return;
  }
  sdr2egfs(1, 1, n);
  if (b.nmultfs == 2) {
    p1eg2p2(&b.egfs(2)(1, 1, 1), &b.egfs(1)(1, 1, 1), n, mfs);
    egfs2sdr(2, 1, n);
  }
}

// The fault-slip display in a temporary working folder: a fresh run's
// types, symbols, layout, axes, histograms, projection and display settings.
// Answers that open the plot file with the default settings and name.
inline const std::string opening = "\n\n";

class display : public ::testing::Test {
 protected:
  qeltest::tempdir dir;
  std::filesystem::path oldcwd;

  void SetUp() override {
    oldcwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    qeltest::console quiet;
    initsio();
    trigoset();
    int t = 0;
    fstype(t, mode_defaults);
    sfs(mode_defaults);
    fsdisplay(mode_defaults);
    sqelplot(mode_defaults);
    sqelaxis(mode_defaults);
    sqelhst(mode_defaults);
    int ip = 0;
    sspro(ip, mode_defaults);
    int s1 = 1, s2 = -1;
    sdspaxsymb(s1, s2, mode_defaults);
    int np = 40;
    sdspgc(np, mode_defaults);
  }
  void TearDown() override {
    if (sys::uisopen(psunit)) sys::uclose(psunit);
    iocom.lop = false;
    iocom.lwito(2) = true;
    iocom.lcrerr = true;
    std::filesystem::current_path(oldcwd);
  }
  // The menu on the typed answers (ending with 99); its console output.
  static std::string run(const std::string& answers) {
    qeltest::console c(answers);
    fsdisplay(mode_caller_menu);
    return c.out();
  }
  // Closes the plot file and returns the texts drawn in it, in order.
  std::vector<std::string> closedtexts() {
    {
      qeltest::console c("\n");
      plend();
    }
    std::vector<std::string> t;
    std::istringstream in(qeltest::readfile(dir.file("fs.ps")));
    for (std::string l; std::getline(in, l);)
      if (!l.empty() && l[0] == '(') t.push_back(l.substr(1, l.rfind(')') - 1));
    return t;
  }
  // The checker of plot files on a file of the folder: "" when it passes.
  std::string checkps(const std::string& name = "fs.ps") const {
    const std::filesystem::path script =
        std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "scripts" / "check_ps.sh";
    const std::string cmd = "bash '" + script.string() + "' '" + dir.file(name) + "' 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return "cannot run check_ps.sh";
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    if (pclose(p) != 0 && out.empty()) out = "check_ps.sh failed";
    return out;
  }
  // The user window of subplot s: xmin, xmax, ymin, ymax.
  static std::vector<float> window(int s) {
    int sp = s;
    ssubplot(sp, mode_caller);
    float x0 = 0, y0 = 0, w = 0, h = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    int ixy = 0;
    sus2cm3(x0, y0, w, h, u1, u2, v1, v2, ixy, mode_stored);
    return {u1, u2, v1, v2};
  }
};

// The texts of a page that tell its pieces apart.
inline bool drawn(const std::vector<std::string>& t, const std::string& s) {
  for (const std::string& x : t)
    if (x == s) return true;
  return false;
}

}  // namespace qel
