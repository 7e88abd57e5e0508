// Axes, poles, slip vectors and projected points on the stereonet (records
// read back, projection 4): the symbol each plotter takes for lower and
// upper directions, strokes for 100 and 101, numbers, subplots per datum,
// the counts that draw nothing and the slip count above the buffer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "general/console.h"
#include "math/angles.h"
#include "plot/axes/curvebuf.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "projection/stereo/dspax.h"
#include "projection/stereo/spron.h"
#include "stereodraw.h"
#include "support/linecheck.h"

namespace qel {
namespace {

using qeltest::countof;
using qeltest::has;
using qeltest::near;
using qeltest::pt;
using qeltest::record;

constexpr float tol = 2e-3f;

class PointPlot : public qeltest::stereodraw {
 protected:
  // The net point of azimuth and plunge in degrees (plunge >= 0).
  static pt at(float azdeg, float pldeg) {
    float a = rad(azdeg), p = rad(pldeg), x = 0, y = 0;
    spron(&x, &y, &a, &p, 1);
    return {x, y};
  }
  void expectsymbol(const std::vector<record>& v, int itype, pt p) {
    EXPECT_GE(findsymbol(v, itype, p.x, p.y), 0) << "symbol " << itype << " at " << p.x << " " << p.y;
  }
};

// One datum through each of the axis and pole plotters.
struct plotter {
  const char* name;
  bool pole;        // given (strike, dip), else (azimuth, plunge)
  bool negated;     // upper directions with -iaxtyp1, else the alternate
  std::function<void(const float*, const float*)> call;
};
const int one_id[1] = {17};
const int one_subplot[1] = {1};
const std::vector<plotter> plotters = {
    {"dspaxfapin", false, false, [](const float* a, const float* b) { dspaxfapin(a, b, one_id, 1); }},
    {"dspaxfapn", false, true, [](const float* a, const float* b) { dspaxfapn(a, b, 1); }},
    {"dspaxfapn2", false, false, [](const float* a, const float* b) { dspaxfapn2(a, b, 1); }},
    {"dspaxfapisn", false, false,
     [](const float* a, const float* b) { dspaxfapisn(a, b, one_id, one_subplot, 1); }},
    {"dspaxfapsn2", false, false, [](const float* a, const float* b) { dspaxfapsn2(a, b, one_subplot, 1); }},
    {"dsppolfadin", true, false, [](const float* a, const float* b) { dsppolfadin(a, b, one_id, 1); }},
    {"dsppolfadn", true, true, [](const float* a, const float* b) { dsppolfadn(a, b, 1); }},
    {"dsppolfadisn", true, false,
     [](const float* a, const float* b) { dsppolfadisn(a, b, one_id, one_subplot, 1); }},
    {"dsppolfadsn", true, true, [](const float* a, const float* b) { dsppolfadsn(a, b, one_subplot, 1); }},
};

// Pairs (1, -1) and (3, 5): a lower axis (azimuth 30, plunge 20) or the pole
// of strike 120, dip 70 takes the standard symbol; an upward axis (azimuth
// 30, plunge -20) or the pole of an overturned plane (strike 120, dip 110)
// the alternate or the negated standard symbol, at the antipode's point.
TEST_F(PointPlot, SymbolOfEachPlotterForLowerAndUpperDirections) {
  const pt lower = at(30, 20), upper = at(210, 20);
  EXPECT_NEAR(upper.x, -0.406f, tol);
  EXPECT_NEAR(upper.y, -0.702f, tol);
  struct {
    int i1, i2;
  } const pairs[] = {{1, -1}, {3, 5}};
  for (const auto& pr : pairs) {
    pair(pr.i1, pr.i2);
    for (const plotter& p : plotters) {
      SCOPED_TRACE(std::string(p.name) + " pair " + std::to_string(pr.i1));
      // The pole of (s, d) is azimuth s + 270, plunge 90 - d.
      const float a1 = p.pole ? rad(120.0f) : rad(30.0f), b1 = p.pole ? rad(70.0f) : rad(20.0f);
      const float a2 = p.pole ? rad(120.0f) : rad(30.0f), b2 = p.pole ? rad(110.0f) : rad(-20.0f);
      std::vector<record> v = draw([&] { p.call(&a1, &b1); });
      expectsymbol(v, pr.i1, lower);
      reopen();
      v = draw([&] { p.call(&a2, &b2); });
      expectsymbol(v, p.negated ? -pr.i1 : pr.i2, upper);
      reopen();
    }
  }
}

TEST_F(PointPlot, SymbolTypeComesBackAndNumbersAreWritten) {
  plt2blk.isymbtype = 7;
  const float a = rad(30.0f), b = rad(-20.0f);
  const std::vector<record> v = draw([&] { dspaxfapin(&a, &b, one_id, 1); });
  EXPECT_EQ(plt2blk.isymbtype, 7);
  ASSERT_EQ(texts(v).size(), 1u);
  EXPECT_EQ(texts(v)[0].str, "17");
  expectsymbol(v, -1, {-0.406f, -0.702f});
}

// Plunge 0 is a lower axis on the primitive circle; poles of dip 0, 90 and
// 100 degrees (strike 0).
TEST_F(PointPlot, HorizontalAxisAndPoles) {
  struct {
    bool pole;
    float a, b;
    int itype;
    pt p;
  } const cases[] = {
      {false, 45, 0, 1, {0.7071f, 0.7071f}},
      {true, 0, 0, 1, {0, 0}},
      {true, 0, 90, 1, {-1, 0}},
      {true, 0, 100, -1, at(90, 10)},
  };
  for (const auto& c : cases) {
    const float a = rad(c.a), b = rad(c.b);
    const std::vector<record> v = draw([&] {
      if (c.pole) dsppolfadn(&a, &b, 1);
      else dspaxfapn2(&a, &b, 1);
    });
    reopen();
    expectsymbol(v, c.itype, c.p);
  }
}

// Standard symbol 100: a radial line of 0.2, outward from a lower axis,
// inward from an upward one's antipode; 101 the same as an arrow, head at
// the second point; a vertical axis gives a stroke of length 0. The pole
// plotters pass 100 on as a symbol number (drawn as a circle).
TEST_F(PointPlot, StrokesForLineAndArrow) {
  struct {
    float az, pl;
    pt a, b;
  } const cases[] = {
      {45, 0, {0.7071f, 0.7071f}, {0.8485f, 0.8485f}},
      {0, -30, {0, -0.7071f}, {0, -0.5071f}},
      {0, 90, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.az);
    const float a = rad(c.az), p = rad(c.pl);
    pair(100, -1);
    std::vector<record> v = draw([&] { dspaxfapn(&a, &p, 1); });
    reopen();
    ASSERT_EQ(paths(v).size(), 1u);
    EXPECT_EQ(findline(v, c.a, c.b), 0);
    pair(101, -1);
    v = draw([&] { dspaxfapin(&a, &p, one_id, 1); });
    reopen();
    // Shaft to 60 %, then the head through the tip.
    const std::vector<record> ps = paths(v);
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_TRUE(near(ps[0].pts[0], c.a));
    EXPECT_TRUE(near(ps[0].pts[1], {c.a.x + 0.6f * (c.b.x - c.a.x), c.a.y + 0.6f * (c.b.y - c.a.y)}));
    EXPECT_TRUE(near(ps[1].pts[2], c.b));
    EXPECT_TRUE(texts(v).empty());
  }
  pair(100, -1);
  const float s = 0, d = rad(45.0f);
  const std::vector<record> v = draw([&] { dsppolfadn(&s, &d, 1); });
  expectsymbol(v, 100, at(270, 45));
}

// Slips: pure normal (rake -90) down-dip with the standard symbol, pure
// reverse (rake 90) upward, at the same point with the alternate symbol;
// strike 30, dip 60, rake 0 horizontal along the strike. The curve buffer
// keeps azimuth and plunge.
TEST_F(PointPlot, SlipVectors) {
  pair(3, 5);
  struct {
    float s, d, r;
    int itype;
    pt p;
    float az, pl;
  } const cases[] = {
      {0, 45, -90, 3, {0.5412f, 0}, 90, 45},
      {0, 45, 90, 5, {0.5412f, 0}, -90, -45},
      {30, 60, 0, 3, {0.5f, 0.8660f}, 30, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r);
    const float s = rad(c.s), d = rad(c.d), r = rad(c.r);
    const std::vector<record> v = draw([&] { dspaxfadrn2(&s, &d, &r, 1); });
    reopen();
    expectsymbol(v, c.itype, c.p);
    EXPECT_NEAR(deg(cc2dbuff.xp(1)), c.az, 0.01f);
    EXPECT_NEAR(deg(cc2dbuff.yp(1)), c.pl, 0.01f);
    EXPECT_EQ(ptblock.np, 1);
  }
}

// Each slip plotter reaches the axis plotter of its kind.
TEST_F(PointPlot, SlipPlottersNumbersAndSubplots) {
  pair(3, 5);
  const float s = 0, d = rad(45.0f), r = rad(90.0f);
  const int sub[1] = {1};
  struct {
    std::function<void()> f;
    bool numbered;
  } const cases[] = {
      {[&] { dspaxfadrin(&s, &d, &r, one_id, 1); }, true},
      {[&] { dspaxfadrn2(&s, &d, &r, 1); }, false},
      {[&] { dspaxfadrisn(&s, &d, &r, one_id, sub, 1); }, true},
      {[&] { dspaxfadrsn2(&s, &d, &r, sub, 1); }, false},
  };
  for (const auto& c : cases) {
    const std::vector<record> v = draw(c.f);
    reopen();
    expectsymbol(v, 5, {0.5412f, 0});
    EXPECT_EQ(texts(v).size(), c.numbered ? 1u : 0u);
  }
}

// A count below 1 draws nothing and says nothing, in every plotter (the
// slip plotters included: no stale first entry); above 1000 slips the
// first 1000 are drawn after one warning, while axes are all drawn.
TEST_F(PointPlot, Counts) {
  static float a[1200], b[1200], r[1200];
  static int id[1200], sub[1200], flag[1200];
  for (int i = 0; i < 1200; ++i) {
    a[i] = rad(float(i % 360));
    b[i] = rad(30.0f);
    r[i] = rad(-90.0f);
    id[i] = i + 1;
    sub[i] = 1;
    flag[i] = 1;
  }
  const std::vector<std::function<void(int)>> all = {
      [](int n) { dspaxfapin(a, b, id, n); },      [](int n) { dspaxfapn(a, b, n); },
      [](int n) { dspaxfapn2(a, b, n); },          [](int n) { dspaxfapisn(a, b, id, sub, n); },
      [](int n) { dspaxfapsn2(a, b, sub, n); },    [](int n) { dsppolfadin(a, b, id, n); },
      [](int n) { dsppolfadn(a, b, n); },          [](int n) { dsppolfadisn(a, b, id, sub, n); },
      [](int n) { dsppolfadsn(a, b, sub, n); },    [](int n) { dspaxfadrin(a, b, r, id, n); },
      [](int n) { dspaxfadrn2(a, b, r, n); },      [](int n) { dspaxfadrisn(a, b, r, id, sub, n); },
      [](int n) { dspaxfadrsn2(a, b, r, sub, n); }, [](int n) { daxi1(a, b, flag, id, n); },
      [](int n) { dax1(a, b, flag, n); },
  };
  for (std::size_t k = 0; k < all.size(); ++k) {
    for (int n : {0, -3}) {
      SCOPED_TRACE(k);
      std::string out;
      const std::vector<record> v = draw([&] { all[k](n); }, &out);
      reopen();
      EXPECT_TRUE(v.empty());
      EXPECT_EQ(out, "");
    }
  }
  std::string out;
  std::vector<record> v = draw([&] { dspaxfadrn2(a, b, r, 1200); }, &out, "\n");
  reopen();
  EXPECT_EQ(paths(v).size(), 1000u);
  EXPECT_EQ(countof(out, " ===> WILL NOT PLOT ALL THE DATA"), 1) << out;
  v = draw([&] { dspaxfapn2(a, b, 1200); }, &out);
  EXPECT_EQ(paths(v).size(), 1200u);
  EXPECT_EQ(out, "");
}

// Projected points: flag 1 standard, 2 alternate, another flag reported
// once and drawn as a lower one; with 100 the stroke turns inward for 2.
TEST_F(PointPlot, ProjectedPointsWithFlags) {
  pair(3, 5);
  const float x[3] = {0.5f, 0, -0.5f}, y[3] = {0, 0.5f, 0};
  const int flags[3] = {1, 2, 0}, ids[3] = {4, 5, 6};
  std::string out;
  std::vector<record> v = draw([&] { daxi1(x, y, flags, ids, 3); }, &out, "\n");
  reopen();
  expectsymbol(v, 3, {0.5f, 0});
  expectsymbol(v, 5, {0, 0.5f});
  expectsymbol(v, 3, {-0.5f, 0});
  EXPECT_EQ(texts(v).size(), 3u);
  EXPECT_EQ(countof(out, " hemiphere =   0"), 1) << out;
  EXPECT_TRUE(has(out, "subroutine daxi1"));
  EXPECT_TRUE(has(out, " => using lower hemisphere symbol"));
  v = draw([&] { dax1(x, y, flags, 3); }, &out, "\n");
  reopen();
  EXPECT_TRUE(texts(v).empty());
  EXPECT_TRUE(has(out, "subroutine dax1"));
  pair(100, 5);
  v = draw([&] { dax1(x, y, flags, 3); }, &out);
  EXPECT_EQ(out, "");
  EXPECT_EQ(findline(v, {0.5f, 0}, {0.7f, 0}), 0);
  EXPECT_EQ(findline(v, {0, 0.5f}, {0, 0.3f}), 1);
  EXPECT_EQ(findline(v, {-0.5f, 0}, {-0.7f, 0}), 2);
}

// Subplot per datum: datum i is drawn in subplot isubplt(i), made current
// after projecting; the last one stays current.
TEST_F(PointPlot, SubplotPerDatum) {
  subplotsbeside(2);
  const float a[2] = {rad(90.0f), rad(90.0f)}, b[2] = {0, 0};
  const int sub[2] = {1, 2};
  const std::vector<record> v = draw([&] { dspaxfapsn2(a, b, sub, 2); });
  expectsymbol(v, 1, {1, 0});
  expectsymbol(v, 1, {6, 0});
  EXPECT_EQ(plt1blk.isubplot, 2);
}

}  // namespace
}  // namespace qel
