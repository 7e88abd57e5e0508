// X-Y grid: set-up modes and menu, line, tick and number counts by type,
// stretched spacing, and the resets of counts that cannot be drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawrec.h"
#include "plot/pstest.h"
#include "plot/axes/gridxy.h"
#include "system/fmt.h"

namespace qel {
namespace {
using qeltest::console;
using qeltest::countsub;
using qeltest::has;
using qeltest::near;
using qeltest::pt;

class Grid : public qeltest::drawfixture {
 protected:
  void SetUp() override {
    drawfixture::SetUp();
    gridxy = gridxy_t{};
    console quiet;
    float a, b, c, d, e, f, t;
    int np, nt, ig, nd;
    sxygrid2(a, b, c, d, e, f, np, t, nt, ig, nd, 5);
  }
  qeltest::drawing draw(std::string* out = nullptr, const std::string& pauses = "") {
    reopen();
    console con(pauses);
    drawxygrid();
    if (out) *out = con.out();
    return drawn();
  }
  static bool finite(const qeltest::drawing& d) {
    for (const auto& l : d.lines) {
      for (const pt& p : l) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
      }
    }
    return true;
  }
};

TEST_F(Grid, DefaultRegularGrid) {
  std::string out;
  const auto d = draw(&out);
  EXPECT_TRUE(has(out, " X-Y GRID TYPE =    1\n nb of X = cte lines:   21\n"));
  EXPECT_EQ(countsub(out, "WARNING"), 0);
  // 21 lines each way, 21 ticks on each of the four edges.
  ASSERT_EQ(d.lines.size(), 6u * 21u);
  ASSERT_EQ(d.texts.size(), 4u * 21u);
  // First line X = 10, drawn upwards with 2 segments (the first step draws
  // to the start).
  ASSERT_EQ(d.lines[0].size(), 4u);
  EXPECT_TRUE(near(d.lines[0][0], {10, -10}) && near(d.lines[0][2], {10, 0}) &&
              near(d.lines[0][3], {10, 10}));
  EXPECT_TRUE(near(d.lines[20][0], {-10, -10}));
  // Bottom tick at X = 10 points out (down), its number 0.75 below the edge.
  EXPECT_TRUE(near(d.lines[21][0], {10, -10}) && near(d.lines[21][3], {10, -10.5f}));
  EXPECT_EQ(d.texts[0].text, "10.0");
  EXPECT_TRUE(near({d.texts[0].x, d.texts[0].y},
                   qeltest::drawfixture::textmove(10, -10.75f, -10, 0, 0.5f)));
  EXPECT_EQ(d.texts[20].text, "-10.0");
  EXPECT_EQ(d.texts[21].halign, 2);   // top edge: middle of the baseline
  EXPECT_TRUE(near({d.texts[21].x, d.texts[21].y}, {10, 10.75f}));
  // Lines Y = constant run leftwards, the first at Y = -10.
  EXPECT_TRUE(near(d.lines[63][0], {10, -10}) && near(d.lines[63][3], {-10, -10}));
  // Left edge numbers last: right end at half height, 0.75 left.
  EXPECT_EQ(d.texts[83].text, "10.0");
  EXPECT_EQ(d.texts[83].halign, 3);
  EXPECT_EQ(plt2blk.itxtjust, -7);
}

TEST_F(Grid, OutlineTypes) {
  gridxy.igrid = 2;
  auto d = draw();
  EXPECT_EQ(d.lines.size(), 2u + 2u + 4u * 21u);
  EXPECT_EQ(d.texts.size(), 84u);
  gridxy.igrid = 3;
  d = draw();
  // Bottom ticks point into the area; the numbers stay outside.
  EXPECT_TRUE(near(d.lines[2][0], {10, -10}) && near(d.lines[2][3], {10, -9.5f}));
  EXPECT_TRUE(near(d.texts[0].y, qeltest::drawfixture::textmove(10, -10.75f, -10, 0, 0.5f).y));
  gridxy.igrid = 0;
  std::string out;
  d = draw(&out);
  EXPECT_TRUE(has(out, " NO X-Y GRID\n"));
  EXPECT_TRUE(d.lines.empty() && d.texts.empty());
}

TEST_F(Grid, IntervalCountsStretchTheSpacing) {
  struct row {
    float xmax, dx;
    int lines;
  };
  const row rows[] = {{10, 3, 4}, {99.996f, 10, 11}, {99.99f, 10, 10}};
  for (const row& r : rows) {
    gridxy.xgrdmin = 0;
    gridxy.xgrdmax = r.xmax;
    gridxy.dxgrd = r.dx;
    std::string out;
    const auto d = draw(&out);
    EXPECT_TRUE(has(out, " nb of X = cte lines:" + sys::fI(r.lines, 5) + "\n")) << r.xmax;
    if (r.dx == 3) {
      EXPECT_TRUE(near(d.lines[1][0].x, 6.667f) && near(d.lines[2][0].x, 3.333f));
    }
  }
}

TEST_F(Grid, CountsThatCannotBeDrawnAreReset) {
  // Check fix: a zero or non-finite step, less than one interval and
  // point counts below 1 used to divide by zero.
  struct row {
    float dx, xmax;
    int npg, npt;
    int warnings;
  };
  const row rows[] = {{0, 10, 2, 2, 1}, {NAN, 10, 2, 2, 1}, {1, 0.5f, 2, 2, 1},
                      {-1, 10, 2, 2, 1}, {1e-9f, 10, 2, 2, 1}, {1, 10, 0, -3, 2}};
  for (const row& r : rows) {
    gridxy = gridxy_t{0, r.xmax, 0, 10, r.dx, 1, 0.5f, r.npg, r.npt, 1, 1};
    std::string out;
    const auto d = draw(&out, std::string(r.warnings, '\n'));
    EXPECT_EQ(countsub(out, "WARNING"), r.warnings) << r.dx << " " << r.xmax;
    EXPECT_TRUE(finite(d));
    if (r.warnings == 1) {
      EXPECT_TRUE(has(out, " ==> RESET nb of intervals = 1\n")) << out;
      EXPECT_TRUE(has(out, " nb of X = cte lines:    2\n"));
    } else {
      EXPECT_EQ(d.lines[0].size(), 3u);   // one segment per grid line (and the start step)
    }
  }
  gridxy = gridxy_t{0, INFINITY, 0, 10, 1, 1, 0.5f, 2, 2, 1, 1};
  std::string out;
  const auto d = draw(&out, "\n");
  EXPECT_TRUE(has(out, " X extent not finite\n ===> NO X-Y GRID\n"));
  EXPECT_TRUE(d.lines.empty());
}

TEST_F(Grid, SetupModes) {
  gridxy.dxgrd = 2;
  console con;
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, t = 0;
  int np = 0, nt = 0, ig = 0, nd = 0;
  sxygrid2(a, b, c, d, e, f, np, t, nt, ig, nd, 3);
  EXPECT_FLOAT_EQ(e, 2.f);
  EXPECT_FLOAT_EQ(a, -10.f);
  EXPECT_EQ(np, 2);
  e = 7;
  sxygrid2(a, b, c, d, e, f, np, t, nt, ig, nd, 3);   // mode 3 never stores
  EXPECT_FLOAT_EQ(gridxy.dxgrd, 2.f);
  e = 7;
  ig = 9;   // a silent caller's values are taken untested
  sxygrid2(a, b, c, d, e, f, np, t, nt, ig, nd, 1);
  EXPECT_FLOAT_EQ(gridxy.dxgrd, 7.f);
  EXPECT_EQ(gridxy.igrid, 9);
  sxygrid2(a, b, c, d, e, f, np, t, nt, ig, nd, 5);
  EXPECT_FLOAT_EQ(gridxy.dxgrd, 1.f);
  EXPECT_FLOAT_EQ(t, 0.5f);
  EXPECT_EQ(con.out(), "");
}

TEST_F(Grid, MenuRangesFreeFormTriplesAndTickWarning) {
  // 34: 7 refused then 3; 40: 4 refused then 2; 10: an unreadable line then
  // a triple over two lines; 31 and 32 make the warning block; exit.
  console con("34\n7\n\n3\n40\n4\n\n2\n10\nx y z\n0, 5\n0.5\n31\n12\n32\n5\n99\n");
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, t = 0;
  int np = 0, nt = 0, ig = 0, nd = 0;
  sxygrid2(a, b, c, d, e, f, np, t, nt, ig, nd, 2);
  const std::string out = con.out();
  EXPECT_EQ(gridxy.ivaldec, 3);
  EXPECT_EQ(gridxy.igrid, 2);
  EXPECT_FLOAT_EQ(gridxy.xgrdmax, 5.f);
  EXPECT_FLOAT_EQ(gridxy.dxgrd, 0.5f);
  EXPECT_EQ(gridxy.npg, 12);
  EXPECT_EQ(gridxy.npt, 5);
  EXPECT_EQ(countsub(out, " enter X mini, maxi and increment\n"), 2);
  EXPECT_TRUE(has(out, " ticks in  grid....3\n"));
  EXPECT_TRUE(has(out, " X maximum .....................12    5.000\n"));
  EXPECT_TRUE(has(out, " grid type .....................40      2\n"));
  // The warning appears only once npt is 5 with npg 12 (5 > max(4, 2)).
  EXPECT_EQ(countsub(out, " WARNING:\n too many points for tick marks ?\n"), 1);
  EXPECT_TRUE(has(out, " EXIT ..........................99\n"));
}

}  // namespace
}  // namespace qel

namespace qel {
namespace {

// A whole plot file with the default grid renders.
using GridFile = qeltest::psfixture;

TEST_F(GridFile, DefaultGridRenders) {
  {
    qeltest::console quiet;
    float a, b, c, d, e, f, t;
    int np, nt, ig, nd;
    sxygrid2(a, b, c, d, e, f, np, t, nt, ig, nd, 5);
  }
  open("\n");
  qeltest::plotinsubplot1(10, 14, 0.8f, 0.8f);
  {
    qeltest::console con;
    drawxygrid();
  }
  close();
  EXPECT_EQ(checkps(), "");
  EXPECT_TRUE(qeltest::has(file(), "(-10.0)"));
}

}  // namespace
}  // namespace qel
