// Annotated axis between paper points: ticks, sub-ticks, numbers and label
// placed by angle, increments reset or skipped, the caller's text state kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawrec.h"
#include "plot/axes/axis.h"

namespace qel {
namespace {
using qeltest::console;
using qeltest::countsub;
using qeltest::has;
using qeltest::near;
using qeltest::pt;

class AxisDraw : public qeltest::drawfixture {};

std::vector<std::string> texts(const qeltest::drawing& d) {
  std::vector<std::string> v;
  for (const auto& t : d.texts) v.push_back(t.text);
  return v;
}

TEST_F(AxisDraw, HorizontalAxisTicksUpNumbersParallel) {
  plt2blk.txtheight = 0.3f;
  plt2blk.txtangle = 15.f;
  plt2blk.itxtjust = 6;
  {
    console con;
    cmaxis01(2, 3, 12, 3, 90, 5, 0, 10, 5, 0, 1.f, 2, "Time s   ");
    EXPECT_EQ(con.out(), "");
  }
  EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.3f);
  EXPECT_FLOAT_EQ(plt2blk.txtangle, 15.f);
  EXPECT_EQ(plt2blk.itxtjust, 6);
  const auto d = drawn();
  // Axis line, 3 ticks, 4 sub-ticks in each of the 2 intervals, none after.
  ASSERT_EQ(d.lines.size(), 12u);
  EXPECT_TRUE(near(d.lines[0][0], {2, 3}) && near(d.lines[0][1], {12, 3}));
  EXPECT_TRUE(near(d.lines[1][0], {2, 3}) && near(d.lines[1][1], {2, 3.4f}));
  EXPECT_TRUE(near(d.lines[2][0], {3, 3}) && near(d.lines[2][1], {3, 3.2f}));
  EXPECT_TRUE(near(d.lines[6][0], {7, 3}) && near(d.lines[6][1], {7, 3.4f}));
  EXPECT_TRUE(near(d.lines[11][0], {12, 3}) && near(d.lines[11][1], {12, 3.4f}));
  ASSERT_EQ(texts(d), (std::vector<std::string>{"0", "5", "10", "Time s"}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(near({d.texts[i].x, d.texts[i].y}, {2.f + 5.f * i, 3.6f})) << i;
    EXPECT_EQ(d.texts[i].halign, 2);
    EXPECT_EQ(d.texts[i].angle, 0.f);
  }
  EXPECT_TRUE(near({d.texts[3].x, d.texts[3].y}, {7, 4.6f}));
}

TEST_F(AxisDraw, VerticalAxisNumbersAlongTicksLabelUpwards) {
  { console con; cmaxis01(0, 0, 0, 10, 90, 1, 0, 10, 5, 0, 1.f, 1, "Depth"); }
  const auto d = drawn();
  ASSERT_EQ(d.lines.size(), 4u);   // no sub-ticks with 1 interval
  EXPECT_TRUE(near(d.lines[2][0], {0, 5}) && near(d.lines[2][1], {-0.4f, 5}));
  ASSERT_EQ(texts(d), (std::vector<std::string>{"0", "5", "10", "Depth"}));
  // Right end at half height, 0.6 s left of the tick: moved down by half the
  // number height (0.8 s) before the driver's right alignment.
  const pt m = qeltest::drawfixture::textmove(-0.6f, 5, -7, 0, 0.8f);
  EXPECT_TRUE(near({d.texts[1].x, d.texts[1].y}, m));
  EXPECT_EQ(d.texts[1].halign, 3);
  EXPECT_EQ(d.texts[1].angle, 0.f);
  // Widest number "10": L = 0.6 x 0.8 x 2; label at L + 2 t left of the middle.
  EXPECT_TRUE(near({d.texts[3].x, d.texts[3].y}, {-(0.96f + 0.8f), 5}));
  EXPECT_FLOAT_EQ(d.texts[3].angle, 90.f);
  EXPECT_EQ(d.texts[3].halign, 2);
}

TEST_F(AxisDraw, DownwardAxisWithTicksRightReadsUpright) {
  // Travelled downwards, ticks at -90: on paper they point left; the label,
  // at -90 along the axis, is turned upright (90) and keeps its baseline
  // towards the axis.
  { console con; cmaxis01(5, 10, 5, 0, -90, 1, 0, 10, 10, 0, 1.f, 2, "L"); }
  const auto d = drawn();
  EXPECT_TRUE(near(d.lines[1][1], {4.6f, 10}));
  ASSERT_EQ(d.texts.size(), 3u);
  EXPECT_FLOAT_EQ(d.texts[2].angle, 90.f);
  EXPECT_TRUE(near({d.texts[2].x, d.texts[2].y}, {5 - 1.6f, 5}));
  EXPECT_EQ(d.texts[2].halign, 2);
}

struct inccase {
  float w1, w2, wd;
  int nsub, nwdig;
  std::vector<std::string> numbers;
  int nlines;
  std::string message;
};

TEST_F(AxisDraw, IncrementsTicksAndNumbers) {
  const inccase cases[] = {
      {0, 10, 3, 3, 0, {"0", "3", "6", "9"}, 1 + 4 + 6 + 1, ""},
      {0, 10, -2, 1, 0, {"0", "2", "4", "6", "8", "10"}, 7, " => RESET increment =     2.000\n"},
      {0, 10, 0, 1, 0, {"0", "10"}, 3, " increment          =     0.000\n => RESET increment =    10.000\n"},
      {5, 5, 1, 1, 0, {}, 1, " Identical annotation bounds:\n initial value      =     5.000\n"},
      {5, 5, 0, 5, 0, {}, 1, " => RESET increment =     0.000\n"},   // no 0/0 tick count
      {0, 5, 2.5f, 1, 0, {"0", "2", "5"}, 4, ""},
      {-10, 10, 10, 1, 1, {"-10.0", "0.0", "10.0"}, 4, ""},
  };
  for (const inccase& c : cases) {
    reopen();
    console con("\n");
    cmaxis01(0, 0, 10, 0, 90, c.nsub, c.w1, c.w2, c.wd, c.nwdig, 1.f, 2, "lab");
    std::vector<std::string> want = c.numbers;
    want.push_back("lab");
    const auto d = drawn();
    EXPECT_EQ(texts(d), want) << c.w1 << " " << c.w2 << " " << c.wd;
    EXPECT_EQ(static_cast<int>(d.lines.size()), c.nlines) << c.w1 << " " << c.w2 << " " << c.wd;
    if (c.message.empty()) {
      EXPECT_EQ(con.out(), "");
    } else {
      EXPECT_TRUE(has(con.out(), c.message)) << con.out();
      EXPECT_TRUE(has(con.out(), "subroutine cmaxis01"));
    }
  }
  // The last sub-tick of 0..10 by 3 stands at 10.
  reopen();
  { console con; cmaxis01(0, 0, 10, 0, 90, 3, 0, 10, 3, 0, 1.f, 2, ""); }
  const auto d = drawn();
  EXPECT_TRUE(near(d.lines[11][0], {10, 0}));
}

TEST_F(AxisDraw, WidthEstimateOfNegativeDecimalNumbers) {
  // -10..10 with 1 decimal: "10.0" is 4 characters, less 0.5 for the
  // decimals and 0.5 for a negative bound: 3; the label stands L + 2 t off.
  { console con; cmaxis01(0, 0, 0, 10, 90, 1, -10, 10, 10, 1, 1.f, 1, "v"); }
  const auto d = drawn();
  ASSERT_EQ(d.texts.size(), 4u);
  EXPECT_TRUE(near(d.texts[3].x, -(0.6f * 0.8f * 3.f + 0.8f)));
}

TEST_F(AxisDraw, NumbersEveryFewTicks) {
  struct row {
    int nblab;
    std::vector<std::string> numbers;
  };
  const row rows[] = {{3, {"0", "3", "6"}}, {10, {"0"}}, {0, {"0", "1", "2", "3", "4", "5", "6"}}};
  for (const row& r : rows) {
    reopen();
    { console con; cmaxis11(0, 0, 6, 0, 90, 1, r.nblab, 0, 6, 1, 0, 1.f, 2, "x"); }
    const auto d = drawn();
    std::vector<std::string> want = r.numbers;
    want.push_back("x");
    EXPECT_EQ(texts(d), want) << r.nblab;
    EXPECT_EQ(d.lines.size(), 8u);
    if (r.nblab == 3) {
      EXPECT_TRUE(near({d.texts[1].x, d.texts[1].y}, {3, 0.6f}));
    }
  }
}

TEST_F(AxisDraw, NoTicksBelowOne) {
  console con("\n");
  const float o[2] = {0, 0}, step[2] = {1, 0}, tic[2] = {0, 1};
  cmtic2(o, step, tic, 0.5f, 0, 2, 0);
  EXPECT_TRUE(has(con.out(), "\n ntics =      0 < 1 ==> NO TICKMARKS\n"));
  EXPECT_TRUE(drawn().lines.empty());
}

}  // namespace
}  // namespace qel
