// Plot symbols: the point sequence of every shape, open and filled drawing,
// numbered symbols, and the type and size set-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "attribtest.h"
#include "plot/attrib.h"
#include "plot/plotctl.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "plot/symbols.h"

namespace qeltest {
namespace {

using symbols = attribfixture;
using qel::plt2blk;

// Absolute tolerance for offsets of about 10 units; it absorbs rounding between the library's
// points and the seven-digit constants used below.
constexpr float tol = 1e-4f;

// Parts of a shape as (closed, points) with the first and last offsets.
struct shapecase {
  // Symbol type passed to symbolshapeof; -3 and -13 are the filled forms of 3 and 13 and give the
  // same parts.
  int type;
  std::vector<int> np;         // points of each part
  // Whether each part is closed; only closed parts are checked to end on their first point and to
  // lie on the circle of radius r.
  std::vector<bool> closed;
  float x1, y1;                // first point of the first part
};

TEST_F(symbols, ShapesOfEveryType) {
  const float r = 10.0f;
  // s is r·√3/2 and a is r·√2/2, the offsets of points at 30 and 45 degrees on a circle of radius
  // 10; for example, type 15 starts at (s, 5), which is 30 degrees.
  const float s = 8.660254f, a = 7.0710678f;
  // A closed part repeats its first point, so n points make n−1 sides: type 3 with 4 points has
  // three corners starting at the top (0, r), and type 40 with 5 points has four corners starting
  // at 45 degrees.
  const std::vector<shapecase> cases = {
      {3, {4}, {true}, 0, r},           {-3, {4}, {true}, 0, r},
      {4, {5}, {true}, 0, r},           {5, {6}, {true}, 0, r},
      {9, {10}, {true}, 0, r},          {10, {2}, {false}, 0, 0},
      {11, {2}, {false}, -r, 0},        {12, {2}, {false}, 0, -r},
      {13, {2, 2}, {false, false}, -r, 0}, {-13, {2, 2}, {false, false}, -r, 0},
      {14, {2, 2}, {false, false}, a, a},  {15, {2, 2, 2}, {false, false, false}, s, 0.5f * r},
      {16, {2, 2, 2}, {false, false, false}, 0, 0},
      {17, {2, 2, 2, 2, 2}, {false, false, false, false, false}, 0, 0},
      {20, {20, 2}, {true, false}, r, 0},  {21, {20, 2}, {true, false}, r, 0},
      {22, {20, 2}, {true, false}, r, 0},  {23, {20, 2, 2}, {true, false, false}, r, 0},
      {40, {5}, {true}, a, a},
  };
  std::vector<shapecase> all = cases;
  // These types are not in the table, including 0, -1 and 1000, and each must give the default:
  // one closed 20-point part starting at (r, 0), the circle.
  for (int c : {0, 1, 2, 18, 19, 24, 41, -1, 1000}) all.push_back({c, {20}, {true}, r, 0});
  for (const shapecase& c : all) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    qel::symbolshape sh;
    qel::symbolshapeof(sh, c.type, r);
    // ASSERT stops here, so the part loop never indexes past the expected vectors when the count
    // is wrong.
    ASSERT_EQ(sh.nparts, static_cast<int>(c.np.size()));
    for (int k = 0; k < sh.nparts; ++k) {
      EXPECT_EQ(sh.part[k].np, c.np[k]);
      EXPECT_EQ(sh.part[k].closed, c.closed[k]);
      const auto& p = sh.part[k];
      if (p.closed) {   // the last point repeats the first, all on the circle
        EXPECT_NEAR(p.dx[p.np - 1], p.dx[0], tol);
        EXPECT_NEAR(p.dy[p.np - 1], p.dy[0], tol);
        // Every point of a closed part, the repeated last one included, must lie at distance r
        // from the centre.
        for (int j = 0; j < p.np; ++j) EXPECT_NEAR(std::hypot(p.dx[j], p.dy[j]), r, tol);
      }
    }
    // The first point fixes where drawing starts and its rotation; for the open strokes of 10, 16
    // and 17 it is the centre.
    EXPECT_NEAR(sh.part[0].dx[0], c.x1, tol);
    EXPECT_NEAR(sh.part[0].dy[0], c.y1, tol);
  }
}

TEST_F(symbols, StrokesAndRaysEndWhereTheTableSays) {
  const float r = 10.0f, s = 8.660254f;
  qel::symbolshape sh;
  qel::symbolshapeof(sh, 4, r);   // a diamond: up, left, down, right
  EXPECT_NEAR(sh.part[0].dx[1], -r, tol);
  EXPECT_NEAR(sh.part[0].dy[2], -r, tol);
  qel::symbolshapeof(sh, 16, r);
  // The three rays of type 16 are 120 degrees apart and end at -30, 90 and 210 degrees; with r =
  // 10, -5 is r·sin(-30°).
  const float ends16[3][2] = {{s, -5}, {0, r}, {-s, -5}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(sh.part[k].dx[1], ends16[k][0], tol);
    EXPECT_NEAR(sh.part[k].dy[1], ends16[k][1], tol);
  }
  qel::symbolshapeof(sh, 17, r);
  // The five rays of type 17 are 72 degrees apart, starting at -54; for example, 18 degrees gives
  // an end of (9.511, 3.090).
  const float dirs[5] = {-54, 18, 90, 162, 234};
  for (int k = 0; k < 5; ++k) {
    const float d = dirs[k] * 3.14159265f / 180.0f;
    EXPECT_NEAR(sh.part[k].dx[1], r * std::cos(d), tol);
    EXPECT_NEAR(sh.part[k].dy[1], r * std::sin(d), tol);
  }
  qel::symbolshapeof(sh, 23, r);   // vertical stroke before the horizontal
  // Part 0 of type 23 is the 20-point circle, so parts 1 and 2 are the strokes: part 1 starts at
  // the bottom (dy = -r) and part 2 at the left (dx = -r).
  EXPECT_NEAR(sh.part[1].dy[0], -r, tol);
  EXPECT_NEAR(sh.part[2].dx[0], -r, tol);
  qel::symbolshapeof(sh, 15, r);
  // For type 15, part 1 starts at the top and part 2 at 210 degrees (-s, -5).
  EXPECT_NEAR(sh.part[1].dy[0], r, tol);
  EXPECT_NEAR(sh.part[2].dx[0], -s, tol);
  // A negative radius (negative size) mirrors every point through the centre.
  qel::symbolshape neg;
  qel::symbolshapeof(sh, 3, r);
  qel::symbolshapeof(neg, 3, -r);
  // Only the four points of the triangle's single part are compared.
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(neg.part[0].dx[j], -sh.part[0].dx[j], tol);
    EXPECT_NEAR(neg.part[0].dy[j], -sh.part[0].dy[j], tol);
  }
}

// A type-1 plot file opened through the plot file control (attributes at
// their defaults), subplot 1 mapping user units 1:1 onto centimetres.
class drawn : public attribfixture {
 protected:
  void SetUp() override {
    attribfixture::SetUp();
    // The console gives two empty answers to the questions asked while t.ps is opened, so the
    // defaults are taken.
    writefile(dir.file("kalvo7_ini.txt"), "  F   1 P    1\n");
    console c("\n\n");
    qel::ftext<50> f("t.ps");
    qel::plinit(f, 2);
    float x0 = 0, y0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
    // An identity matrix with zero offset makes user units equal centimetres, so the point (1, 2)
    // lands at 28.35, 56.70 points.
    qel::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
  }
  // Copies type and size into locals because the setters take references; draws one symbol at (1,
  // 2), closes the file with one empty answer and returns the body lines.
  std::vector<std::string> draw(int type, float size) {
    int t = type;
    float sz = size;
    qel::ssymboltype(t, 1);
    qel::ssymbolsize(sz, 1);
    const float x = 1.0f, y = 2.0f;
    qel::ussymbol(&x, &y, 1);
    console c("\n");
    qel::plend();
    return body();
  }
};

TEST_F(drawn, OpenTriangleIsOnePolylineFromTheTopCorner) {
  const auto b = draw(3, 0.4f);
  // r = 0.2 cm = 5.67 points above the centre (28.35, 56.70)
  EXPECT_EQ(b[b.size() - 6], "np");   // after the line width and colour set-up
  // The top corner appears once as the move and once as the closing line back to it, so the
  // outline is one closed polyline.
  EXPECT_EQ(std::count(b.begin(), b.end(), "28.35 62.37 M"), 1);
  EXPECT_EQ(std::count(b.begin(), b.end(), "28.35 62.37 L"), 1);
  EXPECT_EQ(std::count(b.begin(), b.end(), "sk"), 1);
  // No closepath-and-save, so the open type is not filled.
  EXPECT_EQ(std::count(b.begin(), b.end(), "cp gs"), 0);
  EXPECT_EQ(checkps(), "");
}

TEST_F(drawn, FilledTriangleIsAPolygonInTheFillColour) {
  const auto b = draw(-3, 0.4f);
  EXPECT_EQ(std::count(b.begin(), b.end(), "cp gs"), 1);
  // fill colour 8
  EXPECT_EQ(std::count(b.begin(), b.end(), " 0.800  0.800  0.800 setrgbcolor fill gr"), 1);
  // The filled form still strokes its outline once after the fill.
  EXPECT_EQ(std::count(b.begin(), b.end(), "sk"), 1);
  EXPECT_EQ(checkps(), "");
}

TEST_F(drawn, FilledPlusIsNotFilled) {
  const auto b = draw(-13, 0.4f);
  // Type 13 is two open strokes, so it is stroked twice and never filled.
  EXPECT_EQ(std::count(b.begin(), b.end(), "cp gs"), 0);
  EXPECT_EQ(std::count(b.begin(), b.end(), "sk"), 2);
}

TEST_F(drawn, FilledCircleWithDotIsFilledThenDotted) {
  const auto b = draw(-20, 0.4f);
  EXPECT_EQ(std::count(b.begin(), b.end(), "cp gs"), 1);
  // The second part of type 20 is a two-point stroke at the centre, drawn after the fill as a
  // zero-length line.
  EXPECT_EQ(std::count(b.begin(), b.end(), "28.35 56.70 M"), 1);   // the dot at the centre
  EXPECT_EQ(std::count(b.begin(), b.end(), "28.35 56.70 L"), 1);
  EXPECT_EQ(checkps(), "");
}

TEST_F(drawn, NumberedSymbolsWriteCentredNumbersAndRestoreTheText) {
  float h = 0.8f;
  qel::stextsize(h, 1);
  const float x[2] = {1.0f, 3.0f}, y[2] = {2.0f, 2.0f};
  const int nb[2] = {7, 123456};
  // Ten empty lines answer any pauses, such as the error box for the number that is too wide.
  console c(std::string(10, '\n'));
  qel::ussymnb(x, y, nb, 2);
  // 123456 does not fit and is written as 99999 instead.
  EXPECT_TRUE(has(c.out(), "Cannot write integer ="));
  // The text height and justification set before the call are restored afterwards.
  EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.8f);
  EXPECT_EQ(plt2blk.itxtjust, -1);
  console c2("\n");
  qel::plend();
  const auto b = body();
  EXPECT_EQ(std::count(b.begin(), b.end(), "6 HPP sym"), 2);   // 0.24 cm = 6.8 points
  EXPECT_EQ(std::count(b.begin(), b.end(), "(7)"), 1);
  EXPECT_EQ(std::count(b.begin(), b.end(), "(99999)"), 1);
  // One per number: the move back by half the string width that centres it.
  EXPECT_EQ(std::count(b.begin(), b.end(), "sl -2 div 0 G"), 2);
  EXPECT_EQ(checkps(), "");
}

TEST_F(drawn, NumbersOfATinySymbolAreWrittenHalfACentimetreHigh) {
  float s = 0.03f;
  qel::ssymbolsize(s, 1);
  float h = 0.8f;
  qel::stextsize(h, 1);
  const float x = 1.0f, y = 2.0f;
  const int nb = 5;
  console c(std::string(10, '\n'));
  qel::ussymnb(&x, &y, &nb, 1);
  // A symbol of 0.03 cm would give unreadable numbers, so their height is raised to 0.5 cm (about
  // 14 points); the stored height of 0.8 is left unchanged.
  EXPECT_TRUE(has(c.out(), " ==> RESET txtheight =   0.50\n"));
  EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.8f);
  console c2("\n");
  qel::plend();
  const auto b = body();
  EXPECT_EQ(std::count(b.begin(), b.end(), "14 HPP sym"), 1);
}

TEST_F(symbols, TypeAndSizeSetUpsByMode) {
  // A stored type of 5 shows which modes store and which only read.
  plt2blk.isymbtype = 5;
  {
    // With level-two output off, mode 102 prints nothing; the flag is switched back on so the
    // later blocks show their text.
    qel::iocom.lwito(2) = false;
    int t = 9;
    console c;
    qel::ssymboltype(t, 102);
    EXPECT_EQ(c.out(), "");
    qel::iocom.lwito(2) = true;
  }
  {
    int t = 9;
    console c("-4\n");
    // Mode 200 offers the given 9, writes the answer -4 back into t and stores nothing.
    qel::ssymboltype(t, 200);
    EXPECT_EQ(t, -4);
    EXPECT_EQ(plt2blk.isymbtype, 5);
    EXPECT_TRUE(has(c.out(), " ready to set type =    9\n"));
    EXPECT_TRUE(has(c.out(), " circle   ....... other values\n"));
  }
  {
    int t = 0;
    console c("\n");
    // Mode 4 shows the stored type, offers 1 and stores it on an empty answer.
    qel::ssymboltype(t, 4);   // the default 1 offered and taken
    EXPECT_EQ(plt2blk.isymbtype, 1);
    EXPECT_TRUE(has(c.out(), " currently stored type =    5\n ready to  store  type =    1\n"));
  }
  {
    plt2blk.symbsize = 0.4f;
    float s = 2.0f;
    console c("\n");
    // Mode 6 reports no action and the stored size stays 0.4.
    qel::ssymbolsize(s, 6);
    EXPECT_FLOAT_EQ(plt2blk.symbsize, 0.4f);
    EXPECT_TRUE(has(c.out(), " inter =      6\n ===> NO ACTION\n"));
  }
  {
    float s = -0.5f;
    console c;
    // Mode 1 stores silently; a negative size is kept, and it mirrors the shape.
    qel::ssymbolsize(s, 1);
    EXPECT_EQ(c.out(), "");
    EXPECT_FLOAT_EQ(plt2blk.symbsize, -0.5f);
  }
  {
    float s = 0.0f;
    console c("0\n");
    // Mode 2 reads 0 and stores it.
    qel::ssymbolsize(s, 2);
    EXPECT_FLOAT_EQ(plt2blk.symbsize, 0.0f);
  }
}

}  // namespace
}  // namespace qeltest
