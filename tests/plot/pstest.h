// Shared fixture of the PostScript driver tests: a fresh plot state, the
// console on strings, the working directory in a temporary directory (the
// settings file lives there), and the structural / Ghostscript check.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "general/console.h"
#include "math/angles.h"
#include "plot/psdriver.h"
#include "plot/psfile.h"
#include "plot/psstate.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/stop.h"
#include "system/units.h"

namespace qeltest {

class psfixture : public ::testing::Test {
 protected:
  tempdir dir;
  std::filesystem::path oldcwd;

  void SetUp() override {
    oldcwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    {
      console c;
      qel::initsio();
      qel::trigoset();
    }
    qel::plt1blk.rcmtode = 28.35f;
    qel::plt2blk = qel::plt2blk_t{};
    qel::psparams = qel::psparams_t{};
    // Black, red and a grey in the colour table, colour output on.
    setcolor(1, 0, 0, 0);
    setcolor(2, 100, 0, 0);
    setcolor(3, 50, 50, 50);
    qel::plt2blk.ncolor = 3;
    qel::plt2blk.loncolor = true;
    qel::plt2blk.ilinecolor = 1;
    qel::plt2blk.ifillcolor = 1;
    qel::plt2blk.itxtcolor = 1;
    qel::psparams.ipsfont = 1;
  }
  void TearDown() override {
    if (qel::sys::uisopen(qel::psunit)) qel::sys::uclose(qel::psunit);
    qel::iocom.lop = false;
    qel::sys::setplotstophook(nullptr);
    std::filesystem::current_path(oldcwd);
  }

  static void setcolor(int i, float r, float g, float b) {
    qel::plt2blk.red(i) = r;
    qel::plt2blk.green(i) = g;
    qel::plt2blk.blue(i) = b;
  }

  // Opens the plot file "t.ps" with the typed answers of the settings
  // dialogue (the file name prompt takes its default); returns the console.
  std::string open(const std::string& answers, const char* name = "t.ps") {
    console c(answers + "\n");
    qel::ftext<50> f(name);
    qel::intplinit(f, 2);
    return c.out();
  }
  // Opens "t.ps" in PostScript type ips (portrait, one copy) through a
  // settings file, the defaults accepted.
  std::string opentype(int ips) {
    writefile(dir.file("kalvo7_ini.txt"), "  F   1 P    " + std::to_string(ips) + "\n");
    return open("\n");
  }
  std::string close() {
    console c("\n");
    qel::intplend();
    return c.out();
  }
  std::string file(const char* name = "t.ps") const { return readfile(dir.file(name)); }
  // Lines of the file between the prolog end "%%Page:   1   1" and the
  // trailer "showpage" (types 1 and 2).
  std::vector<std::string> body(const char* name = "t.ps") const {
    std::vector<std::string> all = lines(file(name));
    std::vector<std::string> b;
    bool in = false;
    for (std::size_t i = 0; i + 5 < all.size(); ++i) {
      if (in) b.push_back(all[i]);
      if (all[i] == "%%Page:   1   1") in = true;
    }
    return b;
  }
  // Runs the checker on the file: "" when it passes, its complaint otherwise.
  std::string checkps(const char* name = "t.ps") const {
    const std::filesystem::path script =
        std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "scripts" / "check_ps.sh";
    std::string cmd = "bash '" + script.string() + "' '" + dir.file(name) + "' 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return "cannot run check_ps.sh";
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    int rc = pclose(p);
    if (rc != 0 && out.empty()) out = "check_ps.sh failed";
    return out;
  }
};

}  // namespace qeltest
