// Great circles on the stereonet (records read back, projection 4): the
// sampling, planes of dip 0, 45 and 90 degrees, colour runs, subplots per
// plane, planes from orientation matrices and their refusals, and the
// point counts the running point corrects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "general/console.h"
#include "math/angles.h"
#include "plot/axes/curvebuf.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "plot/usdraw.h"
#include "projection/stereo/dspgc.h"
#include "projection/stereo/sdspaxsymb.h"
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

class GreatCircle : public qeltest::stereodraw {
 protected:
  // The EG-like frame of strike s, dip d (degrees): strike direction, the
  // in-plane down-dip direction, the pole; column by column.
  static void planematrix(float* m, float sdeg, float ddeg) {
    const float s = rad(sdeg), d = rad(ddeg);
    const float v[9] = {std::cos(s), std::sin(s), 0,
                        -std::cos(d) * std::sin(s), std::cos(d) * std::cos(s), std::sin(d),
                        std::sin(d) * std::sin(s), -std::sin(d) * std::cos(s), std::cos(d)};
    for (int i = 0; i < 9; ++i) m[i] = v[i];
  }
  static float radius(pt p) { return std::sqrt(p.x * p.x + p.y * p.y); }
};

// Strike 0 (projection 4: North up): dip 45 from (0, 1) through azimuth 90,
// plunge 45 at (0.541, 0) to (0, -1); dip 0 the half primitive circle on
// the East side; dip 90 the North-South diameter through the centre.
TEST_F(GreatCircle, DipsZeroFortyFiveNinety) {
  struct {
    float dip;
    pt mid;
  } const cases[] = {{45, {0.5412f, 0}}, {0, {1, 0}}, {90, {0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dip);
    const float s = 0, d = rad(c.dip);
    dspgcbk.npgc = 41;   // t = 0, pi/40, ..., pi: point 21 is t = pi/2
    const std::vector<record> v = draw([&] { dspgcfadn(&s, &d, 1); });
    reopen();
    const std::vector<record> ps = paths(v);
    ASSERT_EQ(ps.size(), 1u);
    const std::vector<pt>& p = ps[0].pts;
    ASSERT_EQ(p.size(), 41u);
    EXPECT_TRUE(near(p[0], {0, 1}));
    EXPECT_TRUE(near(p[20], c.mid));
    EXPECT_TRUE(near(p[40], {0, -1}));
    for (const pt& q : p) {
      if (c.dip == 0) {
        EXPECT_NEAR(radius(q), 1.0f, tol);
      }
      if (c.dip == 90) {
        EXPECT_NEAR(q.x, 0.0f, tol);
      } else {
        EXPECT_GE(q.x, -tol);
      }
    }
  }
}

// The default 40 points: steps of pi/39 from 0 to pi inclusive; 1000
// points are kept, 1001 become 1000 with a warning before the first plane.
TEST_F(GreatCircle, PointsPerCircle) {
  const float s[2] = {0, rad(30.0f)}, d[2] = {rad(45.0f), rad(60.0f)};
  std::vector<record> v = draw([&] { dspgcfadn(s, d, 2); });
  reopen();
  ASSERT_EQ(paths(v).size(), 2u);
  EXPECT_EQ(paths(v)[1].pts.size(), 40u);
  EXPECT_NEAR(ptblock.ptd, rad(180.0f) / 39.0f, 1e-6f);
  EXPECT_NEAR(cc2dbuff.xp(40), -1.0f, 1e-6f);
  EXPECT_NEAR(cc2dbuff.yp(40), 0.0f, 1e-6f);
  struct {
    int npgc, np;
    bool warned;
  } const cases[] = {{1000, 1000, false}, {1001, 1000, true}};
  for (const auto& c : cases) {
    dspgcbk.npgc = c.npgc;
    std::string out;
    v = draw([&] { dspgcfadn(s, d, 2); }, &out, "\n");
    reopen();
    EXPECT_EQ(ptblock.np, c.np);
    std::size_t drawnpts = 0;
    for (const record& r : paths(v)) drawnpts += r.pts.size();
    EXPECT_GE(drawnpts, 2u * static_cast<std::size_t>(c.np));
    EXPECT_EQ(countof(out, " ===> WILL NOT PLOT ALL THE DATA"), c.warned ? 1 : 0) << out;
  }
  // No plane: the sampling only.
  dspgcbk.npgc = 40;
  v = draw([&] { dspgcfadn(s, d, 0); });
  EXPECT_TRUE(v.empty());
}

// Colours 3, 3, 5 over line colour 1: set to 3, then to 5, then back to 1.
TEST_F(GreatCircle, ColourRuns) {
  plt2blk.loncolor = true;
  for (int i = 1; i <= 12; ++i) {
    plt2blk.red(i) = float(i);
    plt2blk.green(i) = 0;
    plt2blk.blue(i) = 0;
  }
  const float s[3] = {0, rad(40.0f), rad(80.0f)}, d[3] = {rad(30.0f), rad(50.0f), rad(70.0f)};
  const int col[3] = {3, 3, 5};
  const std::vector<record> v = draw([&] {
    dspgcfadcn(s, d, col, 3);
    const float x[2] = {0, 1}, y[2] = {0, 0};
    usline(x, y, 2);
  });
  EXPECT_EQ(plt2blk.ilinecolor, 1);
  // Colour records come with the stroke of the path they colour.
  std::vector<std::string> seq;
  for (const auto& r : v) seq.push_back(r.k == record::color ? r.str : r.k == record::path ? "path" : "text");
  ASSERT_EQ(seq.size(), 7u);
  EXPECT_EQ(seq[0], "path");
  EXPECT_NE(seq[1].find("setrgbcolor"), std::string::npos);
  EXPECT_EQ(seq[2], "path");
  EXPECT_EQ(seq[3], "path");
  EXPECT_NE(seq[4].find("setrgbcolor"), std::string::npos);
  EXPECT_EQ(seq[5], "path");
  EXPECT_NE(seq[6].find("setrgbcolor"), std::string::npos);
  EXPECT_NE(seq[1], seq[4]);
  EXPECT_NE(seq[4], seq[6]);
}

// Plane i in subplot isubplt(i); the last subplot stays current.
TEST_F(GreatCircle, SubplotPerPlane) {
  subplotsbeside(2);
  const float s[2] = {0, 0}, d[2] = {rad(90.0f), rad(90.0f)};
  const int sub[2] = {1, 2};
  const std::vector<record> v = draw([&] { dspgcfadsn(s, d, sub, 2); });
  ASSERT_EQ(paths(v).size(), 2u);
  EXPECT_TRUE(near(paths(v)[0].pts[0], {0, 1}));
  EXPECT_TRUE(near(paths(v)[1].pts[0], {5, 1}));
  EXPECT_EQ(plt1blk.isubplot, 2);
}

// From matrices: a horizontal plane is the half primitive circle from
// (-1, 0) over North to (1, 0), all flags 1; a dipping plane is the circle
// of its strike and dip.
TEST_F(GreatCircle, FromMatrices) {
  static farr<int, mp> iw;
  float m[18];
  planematrix(m, 0, 0);
  planematrix(m + 9, 30, 60);
  std::vector<record> v = draw([&] { dspmg2gc(iw, m, 2, 3); });
  reopen();
  const std::vector<record> ps = paths(v);
  ASSERT_EQ(ps.size(), 2u);
  const std::vector<pt>& h = ps[0].pts;
  ASSERT_EQ(h.size(), 40u);
  EXPECT_TRUE(near(h[0], {-1, 0}));
  EXPECT_TRUE(near(h[39], {1, 0}));
  for (const pt& q : h) {
    EXPECT_NEAR(radius(q), 1.0f, tol);
    EXPECT_GE(q.y, -tol);
  }
  for (int k = 1; k <= 40; ++k) EXPECT_EQ(iw(k), 1);
  const float s = rad(30.0f), d = rad(60.0f);
  const std::vector<record> w = draw([&] { dspgcfadn(&s, &d, 1); });
  reopen();
  const std::vector<record> pw = paths(w);
  ASSERT_EQ(pw.size(), 1u);
  for (std::size_t k = 0; k < 40; ++k) EXPECT_TRUE(near(ps[1].pts[k], pw[0].pts[k])) << k;
}

// Column 1 asked: one warning, nothing drawn; an upward pole: one warning
// per matrix, its circle still drawn.
TEST_F(GreatCircle, MatrixRefusals) {
  static farr<int, mp> iw;
  float m[9];
  planematrix(m, 0, 30);
  std::string out;
  std::vector<record> v = draw([&] { dspmg2gc(iw, m, 1, 1); }, &out, "\n");
  reopen();
  EXPECT_TRUE(v.empty());
  EXPECT_EQ(countof(out, " itype =   1"), 1) << out;
  EXPECT_TRUE(has(out, " NOT in [3,3]"));
  EXPECT_TRUE(has(out, " => NO ACTION"));
  const float up[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1};
  v = draw([&] { dspmg2gc(iw, up, 1, 3); }, &out, "\n");
  EXPECT_EQ(paths(v).size(), 1u);
  EXPECT_TRUE(has(out, " data number=   1"));
  EXPECT_TRUE(has(out, " e3z =     -1.000"));
  EXPECT_TRUE(has(out, " => unexpected e3z < 0"));
  EXPECT_TRUE(has(out, " => circle in upper hemisphere ?"));
}

}  // namespace
}  // namespace qel
