// Frame changes, the frame-change matrix set-up, and circles on the sphere.
#include <cmath>
#include <limits>
#include <string>

#include "math/angles.h"
#include "math/euler.h"
#include "math/frames.h"
#include "math/matrix3.h"
#include "math/mathtest.h"

using namespace qel;

namespace {

class frames : public qeltest::mathtest {};

// The point count rule of both circle procedures.
TEST_F(frames, circlePointCountRule) {
  // As in the folding test, p2 here is 2pi.
  const float p1 = anglerad.pi1o1, p2 = anglerad.pi2o1;
  struct row {
    int npa, itype;
    float t1, t2;
    int want;
  };
  // The expected counts fit these rules. For itype 0 the count is (npa - 1) * span / 2pi + 1,
  // capped at npa: 360 * 1/2 + 1 = 181, and 36 * 1/4 + 1 = 10. itype 1 keeps npa. Every case gives
  // at least 2, including npa of 0 or 1 and equal ends, and an infinite span is capped at 361.
  const row rows[] = {
      {361, 0, 0.0f, p1, 181},  {361, 1, 0.0f, p1, 361},   {361, 0, 0.0f, p2, 361},
      {361, 0, 0.0f, 3 * p2, 361}, {361, 0, p1, 0.0f, 181}, {1, 1, 0.0f, 1.0f, 2},
      {0, 0, 0.0f, 1.0f, 2},    {361, 0, 0.5f, 0.5f, 2},   {37, 0, 0.0f, p1 / 2.0f, 10},
      {361, 0, 0.0f, std::numeric_limits<float>::infinity(), 361},
  };
  float xe[361], ye[361], ze[361];
  for (const row& r : rows) {
    // The count is read and overwritten, so it is reset from the row before each call.
    int n = r.npa;
    gtcrcll2xyz2(xe, ye, ze, n, 0.3f, 0.2f, r.t1, r.t2, r.itype);
    EXPECT_EQ(n, r.want) << r.npa << " " << r.itype << " " << r.t1 << ".." << r.t2;
    float g[9];
    // Frame from the same axis (0.3, 0.2), used by the small-circle call with radius 0.5.
    ll2g2g1(g, 0.3f, 0.2f);
    n = r.npa;
    smcrcm2xyz2(xe, ye, ze, n, g, 0.5f, r.t1, r.t2, r.itype);
    EXPECT_EQ(n, r.want) << "small circle " << r.npa << " " << r.itype;
  }
}

TEST_F(frames, greatCircleIsPerpendicularToItsPole) {
  const float lon = 1.2f, lat = -0.4f;
  // The pole as a unit vector built from longitude and latitude.
  const float pole[3] = {std::cos(lon) * std::cos(lat), std::sin(lon) * std::cos(lat), std::sin(lat)};
  float xe[19], ye[19], ze[19];
  int n = 19;
  // Start t = pi and end t = 0 with itype 1, so exactly 19 points run from pi down to 0.
  gtcrcll2xyz2(xe, ye, ze, n, lon, lat, anglerad.pi1o1, 0.0f, 1);
  ASSERT_EQ(n, 19);
  for (int k = 0; k < n; ++k) {
    EXPECT_NEAR(xe[k] * pole[0] + ye[k] * pole[1] + ze[k] * pole[2], 0.0f, 1e-6f) << k;
    EXPECT_NEAR(xe[k] * xe[k] + ye[k] * ye[k] + ze[k] * ze[k], 1.0f, 1e-6f) << k;
  }
  // Decreasing t: the last point at t = 0, the horizontal at azimuth L + pi/2.
  EXPECT_NEAR(xe[18], -std::sin(lon), 1e-6f);
  EXPECT_NEAR(ye[18], std::cos(lon), 1e-6f);
  EXPECT_EQ(ze[18], 0.0f);
  // Both end points at t1 when t2 = t1.
  n = 10;
  // Equal ends give the minimum of two points, both at t = 0.7.
  gtcrcll2xyz2(xe, ye, ze, n, lon, lat, 0.7f, 0.7f, 0);
  EXPECT_EQ(xe[0], xe[1]);
  EXPECT_EQ(ze[0], ze[1]);
}

TEST_F(frames, localFrameAndSmallCircles) {
  float g[9];
  const float az = 0.8f;
  // At latitude pi/2 the third column is the axis itself, (0,0,1), and the first column is the
  // horizontal at azimuth az.
  ll2g2g1(g, az, anglerad.pi1o2);
  EXPECT_NEAR(m33(g, 1, 1), std::cos(az), 1e-6f);
  EXPECT_NEAR(m33(g, 2, 1), std::sin(az), 1e-6f);
  EXPECT_NEAR(m33(g, 3, 1), 0.0f, 1e-7f);
  EXPECT_NEAR(m33(g, 1, 3), 0.0f, 1e-7f);
  EXPECT_EQ(m33(g, 3, 3), 1.0f);
  ll2g2g1(g, az, 0.0f);
  EXPECT_EQ(m33(g, 1, 1), 0.0f);
  // The third component points down, so -1 here is straight up.
  EXPECT_EQ(m33(g, 3, 1), -1.0f) << "the upward vertical";
  // Orthonormal for a general axis.
  ll2g2g1(g, -2.0f, 0.6f);
  float gt[9], p[9];
  // Checks orthonormality through g transposed times g equalling the identity.
  mtrans(gt, g);
  m33x33(p, gt, g);
  float id[9];
  identity(id);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(p[k], id[k], 1e-6f);
  // Radius pi/2: the great circle perpendicular to the axis; radius 0: the axis.
  float xe[9], ye[9], ze[9];
  int n = 9;
  // Nine points spaced pi/4 over 0..2pi, all on the circle perpendicular to column 3.
  smcrcm2xyz2(xe, ye, ze, n, g, anglerad.pi1o2, 0.0f, anglerad.pi2o1, 1);
  for (int k = 0; k < n; ++k)
    EXPECT_NEAR(xe[k] * m33(g, 1, 3) + ye[k] * m33(g, 2, 3) + ze[k] * m33(g, 3, 3), 0.0f, 1e-6f);
  EXPECT_NEAR(xe[0], m33(g, 1, 1), 1e-6f) << "t = 0 on column 1";
  // Index 2 is t = 2 * pi/4 = pi/2.
  EXPECT_NEAR(ye[2], m33(g, 2, 2), 1e-6f) << "t = pi/2 on column 2";
  n = 5;
  // With radius 0 every point is the axis, column 3.
  smcrcm2xyz2(xe, ye, ze, n, g, 0.0f, 0.0f, anglerad.pi2o1, 1);
  for (int k = 0; k < n; ++k) EXPECT_EQ(ze[k], m33(g, 3, 3));
}

TEST_F(frames, setUpModesOfTheFrameMatrix) {
  float aba[9];
  // Values 0, 0.5 up to 4 in flat order, so each element is recognisable after storage.
  for (int k = 0; k < 9; ++k) aba[k] = 0.5f * static_cast<float>(k);
  {
    qeltest::console con;
    smatab33(aba, 1);
    EXPECT_EQ(con.out(), "") << "mode 1 stores silently";
  }
  for (int k = 0; k < 9; ++k) EXPECT_EQ(a2b.ab.a_[k], 0.5f * static_cast<float>(k));
  float other[9] = {};
  {
    qeltest::console con;
    // Mode 3 copies the stored matrix out into the argument.
    smatab33(other, 3);
    EXPECT_EQ(con.out(), "");
  }
  for (int k = 0; k < 9; ++k) EXPECT_EQ(other[k], a2b.ab.a_[k]) << "mode 3 returns the stored";
  float id[9];
  identity(id);
  {
    qeltest::console con;
    // Mode 5 resets to the identity with a message and shows no menu.
    smatab33(aba, 5);
    const std::string out = con.out();
    EXPECT_NE(out.find(" @ subroutine smatab33   \n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n INITIALIZING Ab matrix: Ab = Identity\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Ab MATRIX SET UP"), std::string::npos) << "no menu in mode 5";
  }
  for (int k = 0; k < 9; ++k) EXPECT_EQ(a2b.ab.a_[k], id[k]);
  // Mode 4: identity, then the menu: element (2,3) set, an unknown code, 99.
  qeltest::console con("6\n0.25\n42\n\n99\n");
  smatab33(aba, 4);
  const std::string out = con.out();
  EXPECT_NE(out.find(" Ab MATRIX SET UP\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" Ab(1,1).....1    1.000\n Ab(1,2).....2    0.000\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" Ab(2,3).....6    0.250\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" UPDATE & EXIT ........99\n"), std::string::npos) << out;
  EXPECT_NE(out.find("aba(2,3)"), std::string::npos) << out;
  EXPECT_NE(out.find(" UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"), std::string::npos) << out;
  // Mode 4 writes the edited matrix back into the argument as well as storing it.
  EXPECT_EQ(m33(aba, 2, 3), 0.25f);
  EXPECT_EQ(a2b.ab(2, 3), 0.25f);
  EXPECT_EQ(a2b.ab(1, 1), 1.0f);
}

TEST_F(frames, pointsAndPairsChangeFrame) {
  float r[9];
  zrot(r, 0.5f);
  {
    qeltest::console con;
    // Stores the rotation silently; cca2ccb and lla2llb below use this stored matrix.
    smatab33(r, 1);
  }
  float v[3] = {1.0f, 0.0f, 0.0f};
  cca2ccb(v, v);
  EXPECT_EQ(v[0], std::cos(0.5f));
  EXPECT_EQ(v[1], std::sin(0.5f));
  float x[2] = {1.0f, 0.0f}, y[2] = {0.0f, 0.0f}, z[2] = {0.0f, 1.0f};
  // The matrix is passed explicitly here and the arrays are overwritten in place. The vertical
  // (0,0,1) is unchanged by a turn about z.
  cca2ccbm(x, y, z, x, y, z, 2, r);
  EXPECT_EQ(x[0], std::cos(0.5f));
  EXPECT_EQ(y[0], std::sin(0.5f));
  EXPECT_EQ(z[1], 1.0f);
  // Azimuths turn by 0.5 and latitudes keep, in place.
  float lon[3] = {0.1f, 3.0f, -1.0f}, lat[3] = {0.2f, -0.3f, 1.0f};
  lla2llb(lon, lat, lon, lat, 3);
  EXPECT_NEAR(lon[0], 0.6f, 1e-6f);
  // 3.0 + 0.5 = 3.5 exceeds pi, so it wraps to 3.5 - 2pi, about -2.783.
  EXPECT_NEAR(lon[1], 3.5f - anglerad.pi2o1, 1e-6f);
  EXPECT_NEAR(lat[2], 1.0f, 1e-6f);
  // The identity gives the pairs back, longitudes folded into (-pi, pi].
  identity(r);
  {
    qeltest::console con;
    smatab33(r, 1);
  }
  float lo[2] = {4.0f, -0.5f}, la[2] = {-1.5f, 0.0f};
  lla2llb(lo, la, lo, la, 2);
  // Even with the identity, 4.0 is folded to 4 - 2pi, about -2.283.
  EXPECT_NEAR(lo[0], 4.0f - anglerad.pi2o1, 1e-6f);
  EXPECT_NEAR(la[0], -1.5f, 1e-6f);
  EXPECT_NEAR(lo[1], -0.5f, 1e-6f);
}

}  // namespace
