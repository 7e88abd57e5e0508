// Standard axes and histograms: the definitions after start-up (axes 3 to
// 15, the ten histograms and the numbers that find them, the bins shared by
// the two dip histograms), the modes that do nothing, the start-up lines at
// any output level, and the layout menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "general/console.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/shstxbin2.h"
#include "math/angles.h"
#include "plot/axes/axismodel.h"
#include "plot/colortable.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "stereotest.h"

namespace qel {
namespace {

using qeltest::countof;
using qeltest::inorder;

// Each test starts from the colour table, the axes and the histograms at their defaults, with the
// start-up output swallowed by the console.
class Standard : public qeltest::stereotest {
 protected:
  void SetUp() override {
    stereotest::SetUp();
    qeltest::console con;
    scolortable(mode_defaults);   // the fill colours are tested against it
    sqelaxis(mode_defaults);
    sqelhst(mode_defaults);
  }
};

// These are the numbers by which callers find each histogram; the comparison dip histogram
// ihdipcmp is number 10.
TEST_F(Standard, HistogramNumbers) {
  const qelhisblk_t& h = qelhisblk;
  EXPECT_EQ((std::vector<int>{h.ihaz, h.ihdip, h.ihrak, h.ihr0, h.iherr, h.ihaverr, h.ihxlong, h.ihylat,
                              h.ihzdepth, h.ihdipcmp}),
            (std::vector<int>{4, 5, 6, 1, 2, 3, 7, 8, 9, 10}));
}

TEST_F(Standard, Axes) {
  const angleradblk& a = anglerad;
  // Each case holds an axis number, its label, the user range u1..u2, the written range w1..w2
  // with step wd, the digit count, the subinterval count and the label interval. For example, axis
  // 10 maps a user range of 0 to anglerad.pi2o1 onto the written range 0 to 360 in steps of 30.
  struct {
    int iax;
    const char* label;
    float u1, u2, w1, w2, wd;
    int ndig, nsint, nlab;
  } cases[] = {
      {1, "Generic 0-10 axis", 0, 10, 0, 10, 5, 0, 5, 1},
      {2, "Generic 0-10 axis", 0, 10, 0, 10, 5, 0, 5, 1},
      {3, "Fault nb", 0, 50, 0, 50, 5, 0, 5, 2},
      {5, "r0 = (s1-s2)/(s1-s3)", 0, 1, 0, 1, 0.5f, 1, 5, 1},
      {6, "s0", 0.6f, 1.1f, 0.6f, 1.1f, 0.1f, 1, 0, 1},
      {9, "Strike mod[180]", 0, a.pi1o1, 0, 180, 30, 0, 3, 1},
      {10, "Strike", 0, a.pi2o1, 0, 360, 30, 0, 3, 1},
      {11, "Dip", 0, a.pi1o2, 0, 90, 30, 0, 3, 1},
      {12, "Rake", -a.pi1o1, a.pi1o1, -180, 180, 30, 0, 3, 1},
      {15, "Z-Depth (km)", 0, 700, 0, 700, 50, 0, 5, 2},
  };
  const axisblk7a_t& x = axisblk7a;
  for (const auto& k : cases) {
    const int i = k.iax;
    EXPECT_EQ(axisblk7b.walab(i).str(), ftext<axislablen>(k.label).str()) << i;
    EXPECT_EQ(x.usa1(i), k.u1) << i;
    EXPECT_EQ(x.usa2(i), k.u2) << i;
    EXPECT_EQ(x.wau1(i), k.w1) << i;
    EXPECT_EQ(x.wau2(i), k.w2) << i;
    EXPECT_EQ(x.waud(i), k.wd) << i;
    // Every listed axis shares walas 0.5 and iuswdtyp 0, so these are checked outside the table.
    EXPECT_EQ(x.walas(i), 0.5f) << i;
    EXPECT_EQ(x.nawdig(i), k.ndig) << i;
    EXPECT_EQ(x.nasubint(i), k.nsint) << i;
    EXPECT_EQ(x.nlabintk(i), k.nlab) << i;
    EXPECT_EQ(x.iuswdtyp(i), 0) << i;
  }
}

TEST_F(Standard, Histograms) {
  const blkhst8blk& b = blkhst8;
  // ih is the histogram number, and ix is the bin definition it reads through ixhst0. Histogram 10
  // reads definition 5, the bins of the dip histogram, but has its own style 11 and fill 0.
  struct {
    int ih, ix;
    float xmin, xmax;
    int nbin, ntic, nlab;
    const char* xtitle;
    std::vector<int> on;   // labels switched on besides 5 and 8
    int style, fill;
  } cases[] = {
      {1, 1, 0, 1, 100, 10, 5, "r0", {}, 12, 3},
      {2, 2, 0, 180, 90, 5, 3, "Misfit angle", {}, 12, 3},
      {4, 4, 0, 360, 72, 6, 3, "Strike or Azimuth", {1, 2}, 12, 3},
      {5, 5, 0, 90, 18, 2, 3, "Dip or Plunge", {1, 4}, 12, 3},
      {6, 6, -180, 180, 72, 6, 3, "Rake", {1, 2, 4}, 12, 3},
      {8, 8, -90, 90, 36, 6, 3, "Latitude = Y", {}, 12, 3},
      {9, 9, 0, 700, 140, 10, 2, "Depth = Z", {}, 12, 3},
      {10, 5, 0, 90, 18, 2, 3, "Dip or Plunge", {1, 4}, 11, 0},
  };
  // Ten histograms are defined, although only eight are listed in the table.
  EXPECT_EQ(b.nhst0, 10);
  for (const auto& k : cases) {
    const int i = k.ih, x = k.ix;
    EXPECT_EQ(b.ixhst0(i), x) << i;
    EXPECT_EQ(b.nbinhst0(x), k.nbin) << i;
    EXPECT_EQ(b.nxtichst0(x), k.ntic) << i;
    EXPECT_EQ(b.nxlabhst0(x), k.nlab) << i;
    EXPECT_EQ(b.xbndhst0(1, x), k.xmin) << i;
    // The last of the nbin+1 edges is compared within a tolerance because it is computed. For
    // example, 0 to 360 in 72 bins ends at edge 73.
    EXPECT_NEAR(b.xbndhst0(k.nbin + 1, x), k.xmax, 1e-3f) << i;
    EXPECT_EQ(b.labelhst0(5, i).str(), ftext<lnlabelhst0>(k.xtitle).str()) << i;
    for (int l = 1; l <= mlabelhst0; ++l) {
      // Labels 5 and 8 are on for every histogram; any other label is on only if the case lists
      // it.
      const bool on = l == 5 || l == 8 || std::find(k.on.begin(), k.on.end(), l) != k.on.end();
      EXPECT_EQ(b.onlabelhst0(l, i), on) << i << " label " << l;
    }
    EXPECT_EQ(b.iplstylehst0(i), k.style) << i;
    EXPECT_EQ(b.iplflcolhst0(i), k.fill) << i;
    EXPECT_EQ(b.ipltypehst0(i), 1) << i;
    EXPECT_EQ(b.nyextyphst0(i), 1) << i;
    // After start-up every histogram holds no data (hstempty).
    EXPECT_EQ(b.itypehst0(i), hstempty) << i;
  }
  // These spot-check label slots other than the x title, in several histograms.
  EXPECT_EQ(b.labelhst0(1, 4).str(), ftext<lnlabelhst0>("East").str());
  EXPECT_EQ(b.labelhst0(4, 6).str(), ftext<lnlabelhst0>("Downdip Normal").str());
  EXPECT_EQ(b.labelhst0(6, 1).str(), ftext<lnlabelhst0>("UR").str());
  EXPECT_EQ(b.labelhst0(3, 9).str(), ftext<lnlabelhst0>("-X").str());
  EXPECT_EQ(b.labelhst0(8, 3).str(), ftext<lnlabelhst0>("N").str());
}

// New bins for the dip histogram are the bins of the comparison histogram.
TEST_F(Standard, DipHistogramsShareBins) {
  // Nine new bins are set on the dip histogram through shstxbin2. Because both dip histograms read
  // bin definition 5, the comparison histogram's bin count becomes 9 as well.
  float xmin = 0, xmax = 90;
  int nbin = 9, ntic = 3, nlab = 1, ih = qelhisblk.ihdip;
  ftext<25> lab("Dip");
  qeltest::console con;
  shstxbin2(xmin, xmax, nbin, ntic, nlab, lab, ih, mode_caller);
  EXPECT_EQ(blkhst8.nbinhst0(blkhst8.ixhst0(qelhisblk.ihdipcmp)), 9);
}

// Modes without defaults define nothing; sqelaxis prints nothing in them.
TEST_F(Standard, OtherModesLeaveDefinitions) {
  // Sentinel values in an axis field and a histogram field reveal any redefinition by the modes
  // below.
  axisblk7a.usa2(10) = 1.0f;
  blkhst8.iplstylehst0(10) = 1;
  // Modes 0 to 3 leave sqelaxis silent, including mode 0, in which sqelhst instead shows a menu.
  for (int m : {0, 1, 2, 3}) {
    qeltest::console con;
    sqelaxis(m);
    EXPECT_EQ(con.out(), "") << m;
  }
  qeltest::console con;
  sqelhst(mode_stored);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(axisblk7a.usa2(10), 1.0f);
  EXPECT_EQ(blkhst8.iplstylehst0(10), 1);
}

// The start-up lines of sqelhst stay with both output levels off.
TEST_F(Standard, StartupLinesAtAnyLevel) {
  qeltest::console con;
  // Both output levels are turned off for this call only and restored before the assertions.
  iocom.lwito(1) = iocom.lwito(2) = false;
  sqelhst(mode_defaults);
  iocom.lwito(1) = iocom.lwito(2) = true;
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine sqelhst    ", " INITIALIZING QEL HISTOGRAMS"})) << con.out();
  // Re-running start-up keeps the comparison dip histogram at number 10.
  EXPECT_EQ(qelhisblk.ihdipcmp, 10);
}

// Mode 0 only shows the layout menu; code 10 opens the library's menu.
TEST_F(Standard, LayoutMenu) {
  blkhst8.iplstylehst0(10) = 1;
  // The script is 7, then 10 (which opens the library's histogram menu, left with the first 99),
  // then the second 99, which leaves the layout menu. The layout menu is therefore displayed three
  // times.
  qeltest::console con("7\n10\n99\n99\n");
  iocom.lwito(2) = false;
  sqelhst(mode_caller_menu);
  iocom.lwito(2) = true;
  const std::string out = con.out();
  const std::string dashes(43, '-');
  const std::vector<std::string> menu = {" @ subroutine sqelhst    ", " @==========================================",
                                         " " + dashes, " HISTOGRAMS LAYOUT", " " + dashes,
                                         " modify histogram  .........10", " " + dashes,
                                         " EXIT ......................99"};
  EXPECT_TRUE(inorder(out, menu)) << out;
  EXPECT_EQ(countof(out, " HISTOGRAMS LAYOUT"), 3);
  // Mode 0 runs no start-up, so the sentinel style below must survive.
  EXPECT_EQ(countof(out, " INITIALIZING QEL HISTOGRAMS"), 0);
  EXPECT_TRUE(qeltest::has(out, "@ subroutine shstall")) << out;
  EXPECT_EQ(blkhst8.iplstylehst0(10), 1);
}

}  // namespace
}  // namespace qel
