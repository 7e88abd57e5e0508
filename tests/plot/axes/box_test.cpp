// Box set-up and framed boxes: axis-number resets, menus, the tick side in
// all four range directions under both signs of the map, side flags and
// border types, zero lines, and a whole plot file rendered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "drawrec.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/pstest.h"

namespace qel {
namespace {
using qeltest::console;
using qeltest::countsub;
using qeltest::has;
using qeltest::near;
using qeltest::pt;

// ---------------------------------------------------------------- set-up

class BoxSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::resetconsole();
    axisblk7a = axisblk7a_t{};
    axisblk7b = axisblk7b_t{};
    console quiet;
    snaxis(5);
  }
};

TEST_F(BoxSetup, CallerValuesAreTestedAndStored) {
  console con("\n\n");
  int ix = 0, iy = 16, l = 0, r = 7, b = 1, t = 1, clip = 0, i0 = 0;
  ftext<25> lab("mine");
  s1bx2d(ix, iy, l, r, b, t, clip, i0, lab, 1, 1);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " trying to set axis nb =    0\n max axis nb =   15\n ===> RESET axis nb =    1\n"));
  EXPECT_TRUE(has(out, " trying to set axis nb =   16\n max axis nb =   15\n ===> RESET axis nb =    2\n"));
  EXPECT_EQ(axisblk7a.ibax(1), 1);
  EXPECT_EQ(axisblk7a.ibay(1), 2);
  EXPECT_EQ(axisblk7a.ibborder(1, 1, 1), 0);
  EXPECT_EQ(axisblk7a.ibborder(2, 1, 1), 7);
  EXPECT_EQ(axisblk7b.wblab(1).str(), "mine" + std::string(21, ' '));
}

TEST_F(BoxSetup, DefaultsAndFetch) {
  console con;
  int ix = 9, iy = 9, l = 9, r = 9, b = 9, t = 9, clip = 9, i0 = 9;
  ftext<25> lab;
  s1bx2d(ix, iy, l, r, b, t, clip, i0, lab, 1, 5);
  EXPECT_TRUE(has(con.out(), " INITIALIZING BOX NB    1\n"));
  int got[] = {ix, iy, l, r, b, t, clip, i0};
  const int want[] = {1, 2, 1, 1, 1, 1, 0, 0};
  EXPECT_TRUE(std::equal(got, got + 8, want));
  EXPECT_EQ(axisblk7b.wblab(1).str(), "Generic box" + std::string(14, ' '));
  EXPECT_EQ(axisblk7a.ibborder(2, 2, 1), 1);
  axisblk7a.ibay(1) = 5;
  ftext<10> shortlab;
  s1bx2d(ix, iy, l, r, b, t, clip, i0, shortlab, 1, 3);
  EXPECT_EQ(iy, 5);
  EXPECT_EQ(shortlab.str(), "Generic bo");
}

TEST_F(BoxSetup, AxisPairTestedBeforeTheMode) {
  { console quiet; int a = 4, b = 6; s1bx2ax(a, b, 1, 1); }
  console con("\n");
  int ix = 0, iy = 3;
  s1bx2ax(ix, iy, 1, 3);
  EXPECT_TRUE(has(con.out(), " ===> RESET axis nb =    1\n"));
  EXPECT_EQ(ix, 4);
  EXPECT_EQ(iy, 6);
}

TEST_F(BoxSetup, BoxNumberTwoChangesNothing) {
  const axisblk7a_t before = axisblk7a;
  console con("\n\n\n");
  int ix = 3, iy = 4, l = 1, r = 1, b = 1, t = 1, c = 0, z = 0;
  ftext<25> lab;
  s1bx2d(ix, iy, l, r, b, t, c, z, lab, 2, 1);
  s1bx2ax(ix, iy, 2, 5);
  d1bx2d(2);
  EXPECT_EQ(countsub(con.out(), " trying to set box nb =    2\n max box nb =    1\n ===> NO ACTION\n"), 3);
  EXPECT_EQ(std::memcmp(&before, &axisblk7a, sizeof before), 0);
}

TEST_F(BoxSetup, BoxMenuBordersFlagsAndAxisMenu) {
  // Box never stored: axis 0 shows a blank label. Then: X axis 3, left
  // border 6 refused (its box pauses) then 2, zero lines on, axis menu of Y
  // (axis 0: its error box), X axis params: final value 4; exit.
  console con("10\n3\n30\n6\n\n2\n50\n1\n21\n\n11\n21\n4\n99\n99\n");
  int ix = 0, iy = 0, l = 0, r = 0, b = 0, t = 0, c = 0, z = 0;
  ftext<25> lab;
  s1bx2d(ix, iy, l, r, b, t, c, z, lab, 1, 2);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " X axis label: " + std::string(30, ' ') + "\n X axis nb........................10    0\n"));
  EXPECT_TRUE(has(out, " Available axes:\n label: nb\n"));
  EXPECT_TRUE(has(out, " Generic 0-10 axis                 3\n"));
  EXPECT_TRUE(has(out, " line+tics+ticmarks+axelabel.......1\n"));
  EXPECT_TRUE(has(out, "outside ["));
  EXPECT_TRUE(has(out, " left ............................30    2\n"));
  EXPECT_TRUE(has(out, " X=0 & Y=0 mark line .............50    1\n"));
  EXPECT_TRUE(has(out, "subroutine s1axis"));
  EXPECT_FALSE(has(out, "nb of tics intervals for label"));   // the older axis menu
  EXPECT_EQ(axisblk7a.ibax(1), 3);
  EXPECT_EQ(axisblk7a.ibborder(1, 1, 1), 2);
  EXPECT_EQ(axisblk7a.i0mark(1), 1);
  EXPECT_FLOAT_EQ(axisblk7a.wau2(3), 4.f);
}

TEST_F(BoxSetup, AxisPairMenuOpensTheFullAxisMenu) {
  { console quiet; int a = 1, b = 2; s1bx2ax(a, b, 1, 1); }
  console con("\n\n21\n27\n3\n99\n99\n");   // two reset boxes first
  int ix = 0, iy = 0;
  s1bx2ax(ix, iy, 1, 2);
  EXPECT_TRUE(has(con.out(), " Y axis nb........................20    2\n"));
  EXPECT_EQ(axisblk7a.nlabintk(2), 3);
}

// ---------------------------------------------------------------- drawing

class BoxDraw : public qeltest::drawfixture {
 protected:
  // The frame 0..10 both ways (ranges as given), all sides annotated with a
  // 5-step and no sub-ticks: 4 lines per side.
  qeltest::drawing frame(float ux1, float ux2, float uy1, float uy2, int itop = 1, int ibot = 1,
                         int ileft = 1, int iright = 1) {
    reopen();
    console con;
    usbax5(ux1, ux2, uy1, uy2, 0, 10, 5, "X", 0, 1.f, 0, 0, 10, 5, "Y", 0, 1.f, 0, 0, itop, ibot,
           ileft, iright);
    EXPECT_EQ(con.out(), "");
    return drawn();
  }
};

TEST_F(BoxDraw, TicksPointOutOfTheFrame) {
  struct mapcase {
    float x0, y0, xx, yy;
  };
  // Positive scales, a negative y scale, a negative x scale.
  const mapcase maps[] = {{2, 2, 1, 1}, {2, 12, 1, -1}, {12, 2, -1, 1}};
  struct range {
    float ux1, ux2, uy1, uy2;
  };
  const range ranges[] = {{0, 10, 0, 10}, {10, 0, 0, 10}, {0, 10, 10, 0}, {10, 0, 10, 0}};
  for (const mapcase& m : maps) {
    usermap(m.x0, m.y0, m.xx, 0, 0, m.yy);
    for (const range& r : ranges) {
      SCOPED_TRACE(testing::Message() << "map " << m.xx << " " << m.yy << " range " << r.ux1
                                      << " " << r.uy1);
      const auto d = frame(r.ux1, r.ux2, r.uy1, r.uy2);
      ASSERT_EQ(d.lines.size(), 16u);
      ASSERT_EQ(d.texts.size(), 16u);
      // The paper frame is 2..12 by 2..12 whatever the map: every tick tip
      // and every number and label lies outside it.
      auto outside = [](pt p) { return p.x < 2.f || p.x > 12.f || p.y < 2.f || p.y > 12.f; };
      for (int s = 0; s < 4; ++s) {
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(outside(d.lines[4 * s + k][1])) << s << " " << k;
        for (int k = 0; k < 4; ++k) {
          EXPECT_TRUE(outside({d.texts[4 * s + k].x, d.texts[4 * s + k].y})) << s << " " << k;
        }
        // The first number (w1) stands at the ux1 (or uy1) end of each side.
        EXPECT_EQ(d.texts[4 * s].text, "0");
        EXPECT_EQ(d.texts[4 * s + 3].text, s < 2 ? "X" : "Y");
      }
    }
  }
}

TEST_F(BoxDraw, SidesOfThePositiveFrame) {
  usermap(2, 2, 1, 0, 0, 1);
  const auto d = frame(0, 10, 0, 10);
  EXPECT_TRUE(near(d.lines[1][1], {2, 12.4f}));    // top: up
  EXPECT_TRUE(near(d.lines[5][1], {2, 1.6f}));     // bottom: down
  EXPECT_TRUE(near(d.lines[9][1], {1.6f, 2}));     // left: left
  EXPECT_TRUE(near(d.lines[13][1], {12.4f, 2}));   // right: right
  for (const auto& t : d.texts) {
    if (t.text != "Y") {
      EXPECT_EQ(t.angle, 0.f) << t.text;   // Y numbers horizontal too
    }
  }
  // Reversed x: the top side runs right to left, its ticks still up, w1 at
  // the right end.
  const auto r = frame(10, 0, 0, 10);
  EXPECT_TRUE(near(r.lines[1][0], {12, 12}) && near(r.lines[1][1], {12, 12.4f}));
  EXPECT_EQ(r.texts[0].text, "0");
  EXPECT_TRUE(near(r.texts[0].x, 12.f));
}

TEST_F(BoxDraw, PlainSidesFollowTheFlagsByDirection) {
  usermap(2, 2, 1, 0, 0, 1);
  auto d = frame(0, 10, 0, 10, 0, 1, 1, 1);   // q 1: side y = uy2 plain
  ASSERT_EQ(d.lines.size(), 13u);
  EXPECT_TRUE(near(d.lines[0][0], {2, 12}) && near(d.lines[0][1], {12, 12}));
  EXPECT_EQ(d.texts.size(), 12u);
  d = frame(0, 10, 10, 0, 0, 1, 1, 1);         // q 3: side y = uy2 follows ibot
  EXPECT_EQ(d.lines.size(), 13u);
  EXPECT_TRUE(near(d.lines[4][0], {2, 12}) && near(d.lines[4][1], {12, 12}));   // side y = uy1
  d = frame(10, 0, 0, 10, 1, 1, 0, 1);         // q 2: side x = ux2 is the left one
  EXPECT_TRUE(near(d.lines[12][0], {2, 2}) && near(d.lines[12][1], {2, 12}));
  EXPECT_EQ(d.lines.size(), 13u);
}

TEST_F(BoxDraw, DirectCallersDrawEveryNonZeroFlagInFull) {
  // Only the box of the record reads its border types 2 to 5; the regime
  // and histogram frames pass switches: any non-zero value is a full side.
  usermap(2, 2, 1, 0, 0, 1);
  const auto d = frame(0, 10, 0, 10, 5, 2, 3, 4);
  EXPECT_EQ(d.lines.size(), 16u);
  EXPECT_EQ(d.texts.size(), 16u);
  reopen();
  { console con; usbax6(0, 10, 0, 10, 0, 10, 5, "X", 0, 1, 1, 1, 0, 10, 5, "Y", 0, 1, 1, 1, 0, 5, 4, 3, 2); }
  const auto d6 = drawn();
  EXPECT_EQ(d6.lines.size(), 16u);
  EXPECT_EQ(d6.texts.size(), 16u);
}

TEST_F(BoxDraw, ZeroLinesOnForwardRangesOnly) {
  usermap(0, 0, 1, 0, 0, 1);
  struct row {
    float ux1, ux2, uy1, uy2;
    int extra;
  };
  const row rows[] = {{-5, 5, 0, 10, 1}, {5, -5, 0, 10, 0}, {-5, 5, -1, 1, 2}, {0, 5, -1, 0, 0}};
  for (const row& r : rows) {
    reopen();
    { console con; usbax5(r.ux1, r.ux2, r.uy1, r.uy2, 0, 1, 1, "", 0, 1, 0, 0, 1, 1, "", 0, 1, 0, 1, 0, 0, 0, 0); }
    EXPECT_EQ(static_cast<int>(drawn().lines.size()), 4 + r.extra) << r.ux1 << " " << r.uy1;
  }
  reopen();
  { console con; usbax5(-5, 5, 0, 10, 0, 1, 1, "", 0, 1, 0, 0, 1, 1, "", 0, 1, 0, 1, 0, 0, 0, 0); }
  const auto d = drawn();
  EXPECT_TRUE(near(d.lines[4][0], {0, 0}) && near(d.lines[4][1], {0, 10}));
}

TEST_F(BoxDraw, SubTickCountsOfTheTwoFrames) {
  usermap(0, 0, 1, 0, 0, 1);
  // One X interval 0..10, Y sides plain: usbax5 with 4 sub-ticks draws 5
  // sub-intervals (4 sub-ticks), usbax6 with 4 sub-intervals 3 sub-ticks.
  { console con; usbax5(0, 10, 0, 10, 0, 10, 10, "", 0, 1, 4, 0, 10, 10, "", 0, 1, 0, 0, 1, 1, 0, 0); }
  EXPECT_EQ(drawn().lines.size(), 2u * (1 + 2 + 4) + 2);
  reopen();
  { console con; usbax6(0, 10, 0, 10, 0, 10, 10, "", 0, 1, 4, 1, 0, 10, 10, "", 0, 1, 1, 1, 0, 1, 1, 0, 0); }
  EXPECT_EQ(drawn().lines.size(), 2u * (1 + 2 + 3) + 2);
}

TEST_F(BoxDraw, RecordBoxAndBorderTypes) {
  usermap(0, 0, 1, 0, 0, 1);
  axisblk7a = axisblk7a_t{};
  axisblk7b = axisblk7b_t{};
  {
    console con("\n");
    d1bx2d(1);   // never stored: no axis numbers
    EXPECT_TRUE(has(con.out(), " trying to set axis nb =    0\n max axis nb =   15\n ===> NO ACTION\n"));
  }
  EXPECT_TRUE(drawn().lines.empty());
  {
    console quiet;
    snaxis(5);
    int ix = 1, iy = 2, l = 1, r = 1, b = 1, t = 1, c = 0, z = 0;
    ftext<25> lab;
    s1bx2d(ix, iy, l, r, b, t, c, z, lab, 1, 5);
  }
  struct row {
    int type;
    std::size_t lines, texts;
  };
  // Axes 0..10 by 5 with 5 sub-intervals: 1 + 3 + 8 lines, 3 numbers, label.
  const row rows[] = {{1, 12, 4}, {2, 12, 3}, {3, 12, 0}, {4, 1, 0}, {5, 0, 0}, {0, 1, 0}};
  for (const row& r : rows) {
    axisblk7a.ibborder(1, 2, 1) = r.type;   // bottom
    reopen();
    { console con; d1bx2d(1); }
    const auto d = drawn();
    EXPECT_EQ(d.lines.size(), 3 * 12 + r.lines) << r.type;
    EXPECT_EQ(d.texts.size(), 3 * 4 + r.texts) << r.type;
  }
}

// A whole plot file with the record's box renders.
using BoxFile = qeltest::psfixture;

TEST_F(BoxFile, DefaultBoxRenders) {
  {
    console quiet;
    axisblk7a = axisblk7a_t{};
    axisblk7b = axisblk7b_t{};
    snaxis(5);
    int ix = 1, iy = 2, l = 1, r = 1, b = 1, t = 1, c = 0, z = 1;
    ftext<25> lab;
    s1bx2d(ix, iy, l, r, b, t, c, z, lab, 1, 1);
  }
  open("\n");
  qeltest::plotinsubplot1(3, 3, 1.2f, -1.2f);
  {
    qeltest::console con;
    d1bx2d(1);
  }
  close();
  EXPECT_EQ(checkps(), "");
  EXPECT_TRUE(has(file(), "(Generic 0-10 axis)"));
}

}  // namespace
}  // namespace qel
