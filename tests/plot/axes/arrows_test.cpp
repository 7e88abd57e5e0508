// Arrows, arcs and circles: the point sequences drawn (read back from the
// plot records) and the running point and curve buffer they leave.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "curvetest.h"
#include "math/angles.h"
#include "plot/axes/arrows.h"
#include "plot/psstate.h"
#include "plot/pstest.h"
#include "plot/subplot.h"
#include "support/linecheck.h"
#include "support/plotscratch.h"
#include "system/units.h"

namespace qel {
namespace {
using qeltest::has;

// Unit number on which the scratch plot file is opened and later closed.
constexpr int plotunit = 50;
// Points per centimetre, used both as the plot scale and to turn the read-back coordinates into
// centimetres.
constexpr float pointspercm = 28.35f;

struct pt {
  float x, y;
};
using path = std::vector<pt>;

// A type 1 plot file without prolog on unit 50; subplot 1 maps user units
// 1:1 onto centimetres.
class ArrowsTest : public qeltest::curvefixture {
 protected:
  // Resets the plot blocks before opening the file, so each test starts from a type 1 file on page
  // 1 at 28.35 points per cm.
  void SetUp() override {
    curvefixture::SetUp();
    {
      qeltest::console c;
      // trigoset runs under its own console, so anything it prints stays out of the tests' output
      // checks.
      trigoset();
    }
    plt1blk = plt1blk_t{};
    plt2blk = plt2blk_t{};
    psparams = psparams_t{};
    plt1blk.rcmtode = pointspercm;
    psparams.lun = plotunit;
    psparams.ips = 1;
    psparams.npage = 1;
    ASSERT_TRUE(qeltest::openscratchplot(plotunit, tmp.file("t.ps")));
  }
  void TearDown() override {
    qeltest::closescratchplot(plotunit);
  }
  // The paths written, in user units (= centimetres).
  std::vector<path> paths() {
    // The unit is closed first so the whole file is written before it is read back.
    sys::uclose(plotunit);
    std::istringstream in(qeltest::readfile(tmp.file("t.ps")));
    std::vector<path> v;
    for (std::string l; std::getline(in, l);) {
      std::istringstream f(l);
      float x = 0, y = 0;
      std::string op;
      // Lines not of the form x y operator are skipped.
      if (!(f >> x >> y >> op)) continue;
      // Each M starts a new path, and the M and L points are kept after conversion back to
      // centimetres.
      if (op == "M") v.emplace_back();
      if (op == "M" || op == "L") v.back().push_back({x / pointspercm, y / pointspercm});
    }
    return v;
  }
  static void expectpath(const path& got, const path& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(got[i].x, want[i].x, 0.001f);
      EXPECT_NEAR(got[i].y, want[i].y, 0.001f);
    }
  }
  qeltest::tempdir tmp;
};

// For a length of 10 the shaft stops at 6, and the closed head spans 1.5 on either side of the
// shaft up to the tip. A count of 3 draws three arrows; counts 0 and -2 draw nothing, hence six
// paths.
TEST_F(ArrowsTest, ArrowsAreShaftThenOpenHead) {
  const float x1[] = {0.f, 0.f, 2.f}, y1[] = {0.f, 0.f, 3.f};
  const float x2[] = {10.f, 0.f, 2.f}, y2[] = {0.f, 10.f, 3.f};
  qeltest::console con;
  usarrow1(x1, y1, x2, y2, 3);
  usarrow1(x1, y1, x2, y2, 0);
  usarrow1(x1, y1, x2, y2, -2);
  EXPECT_EQ(con.out(), "");
  const auto v = paths();
  ASSERT_EQ(v.size(), 6u);
  expectpath(v[0], {{0, 0}, {6, 0}});
  expectpath(v[1], {{6, 1.5f}, {6, -1.5f}, {10, 0}, {6, 1.5f}});
  expectpath(v[2], {{0, 0}, {0, 6}});
  expectpath(v[3], {{-1.5f, 6}, {1.5f, 6}, {0, 10}, {-1.5f, 6}});
  // Zero length: collapsed onto its start.
  expectpath(v[4], {{2, 3}, {2, 3}});
  expectpath(v[5], {{2, 3}, {2, 3}, {2, 3}, {2, 3}});
}

// Over a full turn, 23 and 29 requested points give one fewer. Counts beyond the buffer are capped
// at 1000 with a warning. ip must always be np + 1, and pti and ptf must echo the two angles
// given.
TEST_F(ArrowsTest, PointCountsInSinglePrecision) {
  const float twopi = anglerad.pi2o1;
  const float pi = anglerad.pi1o1;
  struct Case {
    const char* what;
    float ar1, ar2;
    int npa, wantnp;
    const char* box;   // "" : none
  } cases[] = {
      {"circle of 36", 0.f, twopi, 36, 36, ""},
      {"circle of 23 falls below", 0.f, twopi, 23, 22, ""},
      {"circle of 29 falls below", 0.f, twopi, 29, 28, ""},
      {"half turn", 0.f, pi, 36, 18, ""},
      {"clockwise half turn", pi, 0.f, 36, 18, ""},
      {"no arc", 1.f, 1.f, 36, 1, "===> UPSTREAM PROBLEM ?"},
      {"one point", 0.f, twopi, 1, 1, "===> WILL PLOT ONLY ONE POINT"},
      {"beyond the buffer", 0.f, twopi, 5000, 1000, "===> WILL NOT PLOT ALL THE DATA"},
      {"far beyond the integer range", 0.f, 1e30f, 2000000000, 1000,
       "===> WILL NOT PLOT ALL THE DATA"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // One empty line answers the pause of any warning box.
    qeltest::console con("\n");
    usacircle(0.f, 0.f, 1.f, k.ar1, k.ar2, k.npa);
    EXPECT_EQ(ptblock.np, k.wantnp);
    EXPECT_EQ(ptblock.ip, k.wantnp + 1);
    EXPECT_EQ(ptblock.pti, k.ar1);
    EXPECT_EQ(ptblock.ptf, k.ar2);
    if (*k.box) {
      EXPECT_TRUE(has(con.out(), k.box)) << con.out();
    } else {
      EXPECT_EQ(con.out(), "");
    }
  }
}

TEST_F(ArrowsTest, ArcAndCircleSequences) {
  qeltest::console con;
  // Half turn of radius 2 about (1, -1): 18 points, increment pi / 17,
  // angles accumulated from 0.
  usacircle(1.f, -1.f, 2.f, 0.f, anglerad.pi1o1, 36);
  EXPECT_FLOAT_EQ(ptblock.ptd, anglerad.pi1o1 / 17.f);
  // Starting one step below zero makes the first addition give exactly 0. Adding the step each
  // time, as the drawing does, reproduces the same float angles, so exact equality is expected.
  float a = -ptblock.ptd;
  for (int i = 1; i <= 18; ++i) {
    a = a + ptblock.ptd;
    EXPECT_EQ(cc2dbuff.xp(i), 1.f + 2.f * std::cos(a)) << i;
    EXPECT_EQ(cc2dbuff.yp(i), -1.f + 2.f * std::sin(a)) << i;
  }
  EXPECT_EQ(ptblock.pt, a);
  // Angle pi on radius 2 about x = 1 gives x = -1, up to rounding.
  EXPECT_NEAR(cc2dbuff.xp(18), -1.f, 1e-5f);
  // Clockwise quarter: from pi/2 down to 0.
  usacircle(0.f, 0.f, 1.f, anglerad.pi1o2, 0.f, 36);
  // A quarter turn at 36 points per circle gives 9 points; the negative step marks clockwise
  // travel.
  EXPECT_EQ(ptblock.np, 9);
  EXPECT_LT(ptblock.ptd, 0.f);
  // Whole circle: first and last point at angle 0 and 2 pi.
  uscircle(0.f, 0.f, 3.f, 36);
  EXPECT_EQ(ptblock.np, 36);
  EXPECT_EQ(ptblock.pti, 0.f);
  EXPECT_EQ(ptblock.ptf, anglerad.pi2o1);
  EXPECT_NEAR(cc2dbuff.xp(36), 3.f, 1e-5f);
  EXPECT_NEAR(cc2dbuff.yp(36), 0.f, 1e-5f);
  EXPECT_EQ(con.out(), "");
  const auto v = paths();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].size(), 18u);
  EXPECT_EQ(v[1].size(), 9u);
  ASSERT_EQ(v[2].size(), 36u);
  // Endpoints: the half turn runs from (3, -1) to (-1, -1), the quarter from (0, 1) to (1, 0), and
  // the full circle starts and ends at (3, 0).
  expectpath({v[0].front(), v[0].back()}, {{3.f, -1.f}, {-1.f, -1.f}});
  expectpath({v[1].front(), v[1].back()}, {{0.f, 1.f}, {1.f, 0.f}});
  expectpath({v[2].front(), v[2].back()}, {{3.f, 0.f}, {3.f, 0.f}});
}

// xp and yp are views on one storage: xp(i) is rvar(i, 1), yp(i) is rvar(i, 2), and yp begins mp
// floats after xp.
TEST_F(ArrowsTest, CurveBufferSharesOneStorage) {
  cc2dbuff.xp(1000) = 4.f;
  cc2dbuff.yp(1) = 5.f;
  EXPECT_EQ(cc2dbuff.rvar(1000, 1), 4.f);
  EXPECT_EQ(cc2dbuff.rvar(1, 2), 5.f);
  EXPECT_EQ(cc2dbuff.xp() + mp, cc2dbuff.yp());
  cc3dbuff.ze(mp) = 1.f;
  EXPECT_EQ(cc3dbuff.ze(1000), 1.f);
}

// Whole plot files of the stand-alone types hold the figures and render.
class ArrowsFileTest : public qeltest::psfixture {};

// For both file types, three moves must appear (the shaft, the head and the circle), written as "
// M" in type 1 and " moveto" in type 2, and the file must pass checkps.
TEST_F(ArrowsFileTest, FiguresRender) {
  for (int ips : {1, 2}) {
    SCOPED_TRACE(ips);
    opentype(ips);
    iocom.lop = true;
    int s = 1;
    ssubplot(s, 1);
    float x0 = 2, y0 = 2, xx = 1, xy = 0, yx = 0, yy = 1;
    // Origin at (2, 2) cm with identity axes, so user units are centimetres.
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    const float x1[] = {0.f}, y1[] = {0.f}, x2[] = {5.f}, y2[] = {3.f};
    usarrow1(x1, y1, x2, y2, 1);
    uscircle(4.f, 4.f, 2.f, 72);
    close();
    iocom.lop = false;
    const std::string move = ips == 1 ? " M" : " moveto";
    int moves = 0;
    for (const auto& l : body())
      moves += l.size() > move.size() && l.compare(l.size() - move.size(), move.size(), move) == 0;
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(checkps(), "");
  }
}

}  // namespace
}  // namespace qel
