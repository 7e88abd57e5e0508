// The fault-slip display: start-up and refusal, the menu lines by data
// kind, the plot-file rule, the pages of each code (nets, histograms, roses,
// dip correction, windows), the listing of the active plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "display/displaytest.h"
#include "display/fsdisplay.h"
#include "fault/sfs.h"
#include "general/console.h"
#include "histo/blkhst8.h"
#include "plot/psfile.h"
#include "plot/plotctl.h"
#include "plot/subplot.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "support/linecheck.h"
#include "system/units.h"

namespace qel {
namespace {

using qeltest::after;
using qeltest::console;
using qeltest::countof;
using qeltest::has;
using qeltest::inorder;

// Answers that open the plot file with the default settings and name.
const std::string opening = "\n\n";

class display : public ::testing::Test {
 protected:
  qeltest::tempdir dir;
  std::filesystem::path oldcwd;

  void SetUp() override {
    oldcwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    console quiet;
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
    console c(answers);
    fsdisplay(mode_caller_menu);
    return c.out();
  }
  // Closes the plot file and returns the texts drawn in it, in order.
  std::vector<std::string> closedtexts() {
    {
      console c("\n");
      plend();
    }
    std::vector<std::string> t;
    std::istringstream in(qeltest::readfile(dir.file("fs.ps")));
    for (std::string l; std::getline(in, l);)
      if (!l.empty() && l[0] == '(') t.push_back(l.substr(1, l.rfind(')') - 1));
    return t;
  }
  // The checker of plot files on fs.ps: "" when it passes.
  std::string checkps() const {
    const std::filesystem::path script =
        std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "scripts" / "check_ps.sh";
    const std::string cmd = "bash '" + script.string() + "' '" + dir.file("fs.ps") + "' 2>&1";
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
bool drawn(const std::vector<std::string>& t, const std::string& s) {
  for (const std::string& x : t)
    if (x == s) return true;
  return false;
}

}  // namespace

// Modes 4 and 5 load the defaults without a menu.
TEST_F(display, DefaultsWithoutMenu) {
  for (int mode : {mode_defaults_menu, mode_defaults}) {
    fsdispcom.pfnam = "other.ps";
    fsdispcom.azsh1 = 30.0f;
    fsdispcom.iplidfs = 0;
    fsdispcom.iplccfs = 2;
    fsdispcom.lhistowrite = true;
    console c;
    fsdisplay(mode);
    EXPECT_EQ(c.out(), " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n @ subroutine fsdisplay  \n"
                       " @==========================================\n INITIALIZING FAULT DATA DISPLAY\n");
    EXPECT_EQ(fsdispcom.pfnam, "fs.ps");
    EXPECT_EQ(fsdispcom.azsh1, 0.0f);
    EXPECT_EQ(fsdispcom.iplidfs, 1);
    EXPECT_EQ(fsdispcom.iplccfs, 0);
    EXPECT_FALSE(fsdispcom.lhistowrite);
  }
}

// A set without planes: the box and no menu, in any other mode.
TEST_F(display, RefusesSetWithoutPlanes) {
  for (int mode : {mode_caller_menu, mode_caller, mode_stored_menu}) {
    console c("\n");
    fsdisplay(mode);
    EXPECT_TRUE(inorder(c.out(), {" Data name = FAULT(NONE YET)          ", " Data ID   =   0",
                                  " CANNOT DISPLAY THIS DATA TYPE", " ===> EXITING WITHOUT ACTION",
                                  " ===> HIT RETURN TO CONTINUE"}))
        << c.out();
    EXPECT_FALSE(has(c.out(), "your choice"));
  }
}

// The lines each kind of set shows, and those it hides.
TEST_F(display, MenuLinesByKind) {
  struct {
    int id;
    std::vector<std::string> shown, hidden;
  } const cases[] = {
      {100,
       {" stereos only .............300", " stereos only cc ..........301", " (azimuth,rake) ...........200",
        " 3 histos cc +dip correc ..152"},
       {" BOTH NODAL PLANE SIDE BY SIDE", " BOTH NODAL PLANE TOGETHER", " (az,dip,rake,coord) ......220",
        " coords histo .............230", " (az,dip,rake,coord) ......320"}},
      {300,
       {" BOTH NODAL PLANE SIDE BY SIDE", " 6 stereos cc .............301", " BOTH NODAL PLANE TOGETHER",
        " FPS beach balls ..........316"},
       {" stereos only .............300", " (az,dip,rake,coord) ......220", " (az,dip,rake,coord) ......320"}},
      {313,
       {" (az,dip,rake,coord) ......220", " coords histo .............230", " (az,dip,rake,coord) ......320"},
       {" stereos only .............300"}},
      {400,
       {" 2 histos bottom ..........130"},
       {" projection from coordinates", " (azimuth,rake) ...........200", " stereos only .............300"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    loadset(c.id, three);
    const std::string out = run("99\n");
    for (const std::string& l : c.shown) EXPECT_EQ(countof(out, l), 1) << l;
    for (const std::string& l : c.hidden) EXPECT_EQ(countof(out, l), 0) << l;
    EXPECT_TRUE(inorder(out, {" Coord to plot .............57   0", " change active fault plane..59",
                              " ------------------------------", " PLOT ACTIVE FAULT PLANE"}));
  }
  // Planes without rake: from the 130 line straight to the listings.
  const std::string out = run("99\n");
  EXPECT_EQ(after(out, " 2 histos bottom ..........130", 1), " ------------------------------");
  EXPECT_EQ(after(out, " 2 histos bottom ..........130", 2), " List parameters on screen.800");
}

// Output level 2 off: banner, closing line and prompt only; codes served.
TEST_F(display, LevelTwoOff) {
  loadset(100, three);
  iocom.lwito(2) = false;
  const std::string out = run("54\n12.5\n99\n");
  EXPECT_FALSE(has(out, "PLOT:"));
  EXPECT_FALSE(has(out, "EXIT ......................99"));
  EXPECT_EQ(fsdispcom.azsh1, 12.5f);
}

// Entry clips the coordinate to the set's count; code 57 then takes only 0.
TEST_F(display, CoordinateClippedOnEntry) {
  loadset(100, three);
  fsdispcom.iplccfs = 2;
  const std::string out = run("57\n1\n\n0\n99\n");
  EXPECT_TRUE(inorder(out, {" Coord to plot .............57   0", " outside [0,0]"})) << out;
  EXPECT_EQ(fsdispcom.iplccfs, 0);
}

// Set-up codes keep their answers: 33, 54, 56.
TEST_F(display, SetUpCodes) {
  loadset(100, three);
  const std::string out = run("33\ny\n54\n-20\n56\n0\n99\n");
  EXPECT_TRUE(has(out, " whether to print histogram values on screen ?"));
  EXPECT_TRUE(fsdispcom.lhistowrite);
  EXPECT_EQ(fsdispcom.azsh1, -20.0f);
  EXPECT_EQ(fsdispcom.iplidfs, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("fs.ps")));
}

// Which answers open the plot file, and what stays open on leaving.
TEST_F(display, PlotFileRule) {
  struct {
    const char* answers;
    bool file, open;
    const char* line;
  } const cases[] = {
      {"103\n\n\n99\n", true, true, ""},
      {"349\n\n\n99\n", true, true, ""},
      {"316\n99\n", false, false, " Command  316 is not available yet"},
      {"351\n800\n99\n", false, false, " Active plane parameters"},
      {"10\n\n\n10\n\n99\n", true, true, " Plot file or window is already opened"},
      {"10\n\n\n20\n\n99\n", true, false, ""},
      {"20\n\n99\n", false, false, " The plot window or file is already closed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    loadset(100, three);
    std::filesystem::remove(dir.file("fs.ps"));
    const std::string out = run(c.answers);
    EXPECT_EQ(std::filesystem::exists(dir.file("fs.ps")), c.file);
    EXPECT_EQ(iocom.lop, c.open);
    EXPECT_TRUE(has(out, c.line)) << out;
    if (iocom.lop) {
      // A code naming no page draws nothing, not even the header.
      EXPECT_FALSE(drawn(closedtexts(), "Command =  103"));
    }
  }
}

// A plot code on an open file asks for a new page; every page is in the file.
TEST_F(display, NewPageOnOpenFile) {
  loadset(100, three);
  const std::string out = run("121\n" + opening + "120\n\n99\n");
  EXPECT_EQ(countof(out, " IT IS SUGGESTED TO CLEAR THE PLOT"), 1);
  const std::vector<std::string> t = closedtexts();
  EXPECT_TRUE(inorder(qeltest::readfile(dir.file("fs.ps")), {"%%Page:   1   1", "(Command =  121)",
                                                              "%%Page:   2   2", "(Command =  120)"}));
  EXPECT_TRUE(drawn(t, "Command =  120"));
}

// The pieces of each page on a set with rake and on planes without rake:
// nets by their titles, histograms by their X titles, the header always.
TEST_F(display, PagesByCode) {
  struct {
    int id, code;
    std::vector<std::string> shown, hidden;
  } const cases[] = {
      {100, 100, {"FAULT & SL", "POLES OF P", "SLIPS", "Strike", "Dip", "Rake"}, {"Dip weighted N"}},
      {100, 101, {"POLES OF P", "SLIPS", "Strike", "Dip", "Rake"}, {"FAULT & SL"}},
      {100, 102, {"Strike", "Dip", "Dip weighted N", "Rake"}, {"POLES OF P", "SLIPS"}},
      {100, 105, {"FAULT & SL", "POLES OF P", "SLIPS", "Strike", "Dip", "Rake"}, {"Dip weighted N"}},
      {100, 110, {"FAULT & SL", "Strike", "Dip"}, {"POLES OF P", "Rake"}},
      {100, 111, {"POLES OF P", "Strike", "Dip"}, {"FAULT & SL", "Rake"}},
      {100, 120, {"FAULT & SL"}, {"Strike", "Dip", "Rake"}},
      {100, 121, {"POLES OF P"}, {"Strike", "Dip", "Rake"}},
      {100, 130, {"Strike", "Dip"}, {"FAULT & SL", "POLES OF P", "Rake"}},
      {100, 150, {"FAULT+SLIP", "POLES", "SLIPS", "Strike", "Dip", "Rake"}, {"FAULT & SL"}},
      {100, 151, {"POLES", "SLIPS", "Strike", "Dip", "Rake"}, {"FAULT+SLIP"}},
      {100, 152, {"Strike", "Dip", "Dip weighted N", "Rake"}, {"POLES", "SLIPS"}},
      {400, 100, {"FAULT PLAN", "POLES OF P", "Strike", "Dip"}, {"SLIPS", "Rake"}},
      {400, 101, {"POLES OF P", "Strike", "Dip"}, {"FAULT PLAN", "SLIPS", "Rake"}},
      {400, 102, {"Dip weighted N"}, {"Rake"}},
      {400, 150, {"Strike", "Dip"}, {"FAULT+SLIP", "POLES", "SLIPS", "PLANES", "Rake"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " code " + std::to_string(c.code));
    loadset(c.id, three);
    std::filesystem::remove(dir.file("fs.ps"));
    run(std::to_string(c.code) + "\n" + opening + "99\n");
    const std::vector<std::string> t = closedtexts();
    EXPECT_TRUE(drawn(t, "Command =  " + std::to_string(c.code)));
    EXPECT_TRUE(drawn(t, "input fault & slip data") || drawn(t, "input fault data"));
    for (const std::string& s : c.shown) EXPECT_TRUE(drawn(t, s)) << s;
    for (const std::string& s : c.hidden) EXPECT_FALSE(drawn(t, s)) << s;
    EXPECT_EQ(checkps(), "");
  }
}

// Windows of the histogram boxes: X-Y on the bins and counts; roses square
// on the Y maximum with their count label; the next X-Y page sets type 1.
TEST_F(display, HistogramWindowsAndTypes) {
  loadset(100, three);
  const qelhisblk_t& q = qelhisblk;
  run("105\n" + opening + "99\n");
  EXPECT_EQ(window(12), (std::vector<float>{-1, 1, -1, 1}));
  EXPECT_EQ(blkhst8.ipltypehst0(q.ihaz), 5);
  EXPECT_EQ(blkhst8.ipltypehst0(q.ihdip), 3);
  EXPECT_EQ(blkhst8.ipltypehst0(q.ihrak), 2);
  EXPECT_EQ(blkhst8.labelhst0(6, q.ihaz), "N = 3");
  EXPECT_TRUE(blkhst8.onlabelhst0(6, q.ihaz));
  run("100\n\n99\n");
  EXPECT_EQ(window(12), (std::vector<float>{0, 360, 0, 1}));
  EXPECT_EQ(window(11), (std::vector<float>{0, 90, 0, 1}));
  EXPECT_EQ(window(10), (std::vector<float>{-180, 180, 0, 1}));
  for (int h : {q.ihaz, q.ihdip, q.ihrak}) EXPECT_EQ(blkhst8.ipltypehst0(h), 1);
  EXPECT_EQ(blkhst8.labelhst0(7, q.ihaz), "Net test");
}

// Dip correction: the weighted copy and the dip histogram on its Y extent;
// refused, the dip histogram alone on its own extent.
TEST_F(display, DipCorrection) {
  loadset(100, three);
  const qelhisblk_t& q = qelhisblk;
  run("102\n" + opening + "99\n");
  EXPECT_EQ(blkhst8.itypehst0(q.ihdipcmp), hstdipweighted);
  EXPECT_EQ(blkhst8.ymaxhst0(q.ihdip), blkhst8.ymaxhst0(q.ihdipcmp));
  EXPECT_EQ(window(8), (std::vector<float>{0, 90, 0, blkhst8.ymaxhst0(q.ihdipcmp)}));
  EXPECT_GT(blkhst8.ymaxhst0(q.ihdipcmp), 1.0f);

  // The weighted slot put on another X axis: the weighting refuses.
  blkhst8.ixhst0(q.ihdipcmp) = blkhst8.ixhst0(q.ihaz);
  const std::string out = run("102\n\n\n99\n");
  EXPECT_TRUE(has(out, " ==> DIFFERENT X AXIS")) << out;
  EXPECT_EQ(window(8), (std::vector<float>{0, 90, 0, 1}));
  const std::vector<std::string> t = closedtexts();
  EXPECT_EQ(std::count(t.begin(), t.end(), "Dip weighted N"), 2);   // the first page's only
}

// Listing on: the four histograms listed before each is drawn, in order.
TEST_F(display, ListingOrder) {
  loadset(100, three);
  fsdispcom.lhistowrite = true;
  const std::string out = run("102\n" + opening + "99\n");
  EXPECT_TRUE(inorder(out, {" Histogram number   =   4", " Histogram number   =   5", " Histogram number   =  10",
                            " Histogram number   =   6"}));
  EXPECT_EQ(countof(out, " Maximum number of Histograms =  10"), 4);
}

// The second plane active: the histograms count its strikes only.
TEST_F(display, SecondPlaneActive) {
  loadset(300, {{0, 60, 90}});
  fsblk1.imultfs = 2;
  run("110\n" + opening + "99\n");
  const qelhisblk_t& q = qelhisblk;
  // Plane 2 strikes 180: bin 37 of 5 degrees; plane 1 (strike 0) not counted.
  EXPECT_EQ(blkhst8.nycthst0(37, q.ihaz), 1);
  EXPECT_EQ(blkhst8.nycthst0(1, q.ihaz), 0);
  EXPECT_TRUE(drawn(closedtexts(), "2nd nodal plane"));
}

// An empty typed set: the pages render, every window finite (the boxes of
// the histogram library about the empty histograms do not pause here).
TEST_F(display, EmptySet) {
  loadset(100, {});
  iocom.lcrerr = false;
  const std::string out = run("100\n" + opening + "102\n\n105\n\n99\n");
  iocom.lcrerr = true;
  EXPECT_TRUE(has(out, " nb of retained data    =   0"));
  EXPECT_EQ(window(8), (std::vector<float>{0, 90, 0, 1}));
  EXPECT_EQ(window(12), (std::vector<float>{-1, 1, -1, 1}));
  const std::vector<std::string> t = closedtexts();
  EXPECT_TRUE(drawn(t, "N = 0"));
  EXPECT_EQ(checkps(), "");
}

// Listing 800, with rake: heading and nine lines a datum; without: four.
TEST_F(display, ListingActivePlane) {
  loadset(100, {{0, 60, 90}, {45, 30, -45}});
  const std::string out = run("800\n99\n");
  EXPECT_NE(out.find(" ====================\n Active plane parameters\n ====================\n"
                     " Fault & slip data no.      1\n strike    dip   rake\n    0.0   60.0   90.0\n"
                     " Eg matrix\n     e1     e2     e3\n   -0.0    1.0    0.0\n   -0.5   -0.0   -0.9\n"
                     "   -0.9   -0.0    0.5\n ====================\n Fault & slip data no.      2\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(countof(out, " ===================="), 4);
  loadset(400, {{0, 60, 0}, {45, 30, 0}});
  const std::string planes = run("800\n99\n");
  EXPECT_NE(planes.find(" Fault data no.      1\n strike    dip\n    0.0   60.0\n ====================\n"
                        " Fault data no.      2\n strike    dip\n   45.0   30.0\n ====================\n"),
            std::string::npos)
      << planes;
}

}  // namespace qel
