// Standard page layout: the maps of all 30 subplots after start-up, what the
// start-up prints, the modes that do nothing, the definition through the
// set-up menus, and the default sequence of the unit-conversion menu.
#include <gtest/gtest.h>

#include <string>

#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/colortable.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "projection/stereo/sqelplot.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "stereotest.h"

namespace qel {
namespace {

using qeltest::countof;
using qeltest::inorder;

// Tolerance, in cm, for positions computed through us2cm.
constexpr float tol = 1e-5f;

class PageLayout : public qeltest::stereotest {
 protected:
  void SetUp() override {
    stereotest::SetUp();
    // Clearing plt1blk makes every unconverted subplot map read zero, so the test can tell which
    // subplots start-up defines (1 to 30) and which it leaves alone.
    plt1blk = plt1blk_t{};
  }
  static void startup() {
    qeltest::console con;
    sqelplot(mode_defaults);
  }
  // Paper point of the user point (xu, yu) of subplot s.
  static void tocm(int s, float xu, float yu, float& xc, float& yc) {
    plt1blk.isubplot = s;
    us2cm(&xc, &yc, &xu, &yu, 1);
  }
};

TEST_F(PageLayout, StartupMapsOfAllThirtySubplots) {
  startup();
  // After start-up the current subplot is the last one defined, 30.
  EXPECT_EQ(plt1blk.isubplot, 30);
  const float pi = rad(180.0f);
  // Two user points of each subplot and where they land, cm.
  struct { int s; float xu1, yu1, xc1, yc1, xu2, yu2, xc2, yc2; } cases[] = {
      {1, 1, 0, 9.5f, 6.5f, 0, 1, 6.5f, 9.5f},       {2, 0, 0, 6.5f, 14.5f, 1, 1, 9.5f, 17.5f},
      {3, 0, 0, 6.5f, 22.5f, -1, -1, 3.5f, 19.5f},   {4, 0, 0, 14.5f, 6.5f, 1, 1, 17.5f, 9.5f},
      {5, 0, 0, 14.5f, 14.5f, 1, 1, 17.5f, 17.5f},   {6, 0, 0, 14.5f, 22.5f, 1, 1, 17.5f, 25.5f},
      {7, 0, 0, 3.5f, 3.5f, 1, 1, 9.5f, 9.5f},       {8, 0, 0, 3.5f, 11.5f, 1, 1, 9.5f, 17.5f},
      {9, 0, 0, 3.5f, 19.5f, 1, 1, 9.5f, 25.5f},     {10, 0, 0, 11.5f, 3.5f, 1, 1, 17.5f, 9.5f},
      {11, 0, 0, 11.5f, 11.5f, 1, 1, 17.5f, 17.5f},  {12, 0, 0, 11.5f, 19.5f, 1, 1, 17.5f, 25.5f},
      {13, 0, 0, 3.5f, 3.5f, 1, 1, 17.5f, 9.5f},     {14, 0, 0, 3.5f, 11.5f, 1, 1, 17.5f, 17.5f},
      {15, 0, 0, 3.5f, 19.5f, 1, 1, 17.5f, 25.5f},   {16, 0, 0, 10.5f, 15.0f, 1, 1, 11.5f, 16.0f},
      {17, 0, 0, 10.5f, 10.5f, 1, 1, 17.5f, 17.5f},  {18, 0, 0, 10.5f, 18.5f, -1, 1, 3.5f, 25.5f},
      {19, 0, 0, 3.5f, 3.5f, 1, 1, 17.5f, 17.5f},    {20, 0, 0, 3.5f, 11.5f, 1, 1, 17.5f, 25.5f},
      {21, 0, -pi, 6.0f, 5.0f, pi, pi, 15.0f, 23.0f}, {22, 0, 0, 3.5f, 3.5f, 1, 1, 17.5f, 25.5f},
      {23, 0, 0, 3.5f, 3.5f, 1, 1, 9.5f, 7.5f},      {24, 0, 0, 3.5f, 9.5f, 1, 1, 9.5f, 13.5f},
      {25, 0, 0, 3.5f, 15.5f, 1, 1, 9.5f, 19.5f},    {26, 0, 0, 3.5f, 21.5f, 1, 1, 9.5f, 25.5f},
      {27, 0, 0, 11.5f, 3.5f, 1, 1, 17.5f, 7.5f},    {28, 0, 0, 11.5f, 9.5f, 1, 1, 17.5f, 13.5f},
      {29, 0, 0, 11.5f, 15.5f, 1, 1, 17.5f, 19.5f},  {30, 0, 0, 11.5f, 21.5f, 1, 1, 17.5f, 25.5f},
  };
  for (const auto& k : cases) {
    float xc = 0, yc = 0;
    tocm(k.s, k.xu1, k.yu1, xc, yc);
    EXPECT_NEAR(xc, k.xc1, tol) << "subplot " << k.s;
    EXPECT_NEAR(yc, k.yc1, tol) << "subplot " << k.s;
    tocm(k.s, k.xu2, k.yu2, xc, yc);
    EXPECT_NEAR(xc, k.xc2, tol) << "subplot " << k.s;
    EXPECT_NEAR(yc, k.yc2, tol) << "subplot " << k.s;
    // The cross terms are zero, so no subplot mixes x into y or y into x.
    EXPECT_EQ(plt1blk.ustocm(1, 2, k.s), 0.0f);
    EXPECT_EQ(plt1blk.ustocm(2, 1, k.s), 0.0f);
  }
  // Boxes scale their axes independently; subplots 31 to 35 are untouched.
  EXPECT_EQ(plt1blk.isoxy(21), 0);
  for (int s = 31; s <= maxsubplot; ++s) EXPECT_EQ(plt1blk.ustocm(1, 1, s), 0.0f);
}

TEST_F(PageLayout, StartupPrintsOnlyTheColourTable) {
  // The colour table's own output is recorded, so that start-up can be shown to print exactly that
  // and nothing more.
  std::string table;
  {
    qeltest::console con;
    scolortable(mode_defaults);
    table = con.out();
  }
  // ncolor is zeroed, so the value of 12 afterwards proves that start-up defined the table again.
  plt2blk.ncolor = 0;
  qeltest::console con;
  sqelplot(mode_defaults);
  EXPECT_EQ(con.out(), table);
  EXPECT_EQ(plt2blk.ncolor, 12);
}

TEST_F(PageLayout, OddModesDoNothing) {
  startup();
  plt1blk.isubplot = 4;
  // The sentinel 99 and the current subplot 4 would both change if any mode below redefined the
  // layout.
  plt1blk.us0tocm(1, 1) = 99.0f;
  // Mode 7 is not among the named modes and is also expected to do nothing.
  for (int mode : {mode_caller, mode_stored, 7}) {
    qeltest::console con;
    sqelplot(mode);
    EXPECT_EQ(con.out(), "");
  }
  EXPECT_EQ(plt1blk.isubplot, 4);
  EXPECT_EQ(plt1blk.us0tocm(1, 1), 99.0f);
  // Mode 0 shows the layout menu without redefining anything.
  qeltest::console con("99\n");
  sqelplot(mode_caller_menu);
  EXPECT_TRUE(inorder(con.out(), {" MULTIPLE PLOTS LAYOUT", " modify unit conversions ...10",
                                  " modify plot params ........15", " subplot layout ............50",
                                  " EXIT ......................99", " Default =           99"}));
  EXPECT_EQ(plt1blk.us0tocm(1, 1), 99.0f);
}

TEST_F(PageLayout, DefinitionThroughTheSetupMenus) {
  // Colour table menu left at once, each of the 30 maps shown and kept.
  qeltest::console con("99\n" + std::string(30, '\n') + "99\n");
  sqelplot(mode_defaults_menu);
  const std::string out = con.out();
  EXPECT_EQ(countof(out, " |      SWITCHING TO SUBPLOT:         "), 30);
  // Of the 30 maps, 9 are set up through mus2cm1 and 21 through mus2cm3.
  EXPECT_EQ(countof(out, " @ subroutine mus2cm1    "), 9);
  EXPECT_EQ(countof(out, " @ subroutine mus2cm3    "), 21);
  EXPECT_EQ(countof(out, " MULTIPLE PLOTS LAYOUT"), 1);
  EXPECT_EQ(plt1blk.isubplot, 30);
  float xc = 0, yc = 0;
  // Subplot 17 sends (1,0) to (17.5,10.5). This matches the start-up map, with its origin at 10.5
  // cm and 7 cm per unit.
  tocm(17, 1, 0, xc, yc);
  EXPECT_NEAR(xc, 17.5f, tol);
  EXPECT_NEAR(yc, 10.5f, tol);
}

TEST_F(PageLayout, UnitConversionDefaults) {
  startup();
  // 5 changes subplot 5 (offering 6 next), 30 offers 31, 0 is refused and
  // offered again, 99 leaves (and never means all).
  qeltest::console con("10\n5\n\n30\n\n0\n\n99\n99\n");
  sqelplot(mode_caller_menu);
  const std::string out = con.out();
  // After 0 is refused, the blank line takes the offered default 0, which is refused again before
  // 99 leaves.
  EXPECT_TRUE(inorder(out, {" Default =            1", " |number ..........  5", " @ subroutine mus2cm1    ",
                            " Default =            6", " |number .......... 30", " @ subroutine mus2cm3    ",
                            " Default =           31", " subplot nb =   0", " is out of range", " => NO ACTION",
                            " SUBPLOTS LAYOUT", " Default =            0", " subplot nb =   0",
                            " Default =            0", " MULTIPLE PLOTS LAYOUT"}))
      << out;
  // Only subplots 5 and 30 are switched to; the refused 0 switches nothing.
  EXPECT_EQ(countof(out, " |      SWITCHING TO SUBPLOT:         "), 2);
  // The last subplot switched to, 30, stays current.
  EXPECT_EQ(plt1blk.isubplot, 30);
}

TEST_F(PageLayout, NumberAboveThirtyChangesAll) {
  startup();
  // 1000 is above 30, so all 30 maps are offered in turn, each kept by a blank line, and the next
  // default offered is 31.
  qeltest::console con("10\n1000\n" + std::string(30, '\n') + "99\n99\n");
  sqelplot(mode_caller_menu);
  const std::string out = con.out();
  EXPECT_EQ(countof(out, " |      SWITCHING TO SUBPLOT:         "), 30);
  EXPECT_TRUE(inorder(out, {" |number ..........  1", " |number .......... 30", " Default =           31"}));
  float xc = 0, yc = 0;
  // Because every map was kept, subplot 21 still sends (π,π) to (15,23) as after start-up.
  tocm(21, rad(180.0f), rad(180.0f), xc, yc);
  EXPECT_NEAR(xc, 15.0f, tol);
  EXPECT_NEAR(yc, 23.0f, tol);
}

}  // namespace
}  // namespace qel
