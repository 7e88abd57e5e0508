// The polar azimuthal kernels in their two forms: scales, orientation, the
// limit angle1, the guards, offsets and shared arrays.
#include <cmath>
#include <vector>

#include "math/euler.h"
#include "projection/map/maptest.h"
#include "projection/map/polar.h"

using namespace qel;

namespace {

class polar : public qeltest::maptest {};

const float sqrt2 = std::sqrt(2.0f);

// The kernels of one radius rule in both forms, without their offsets;
// angle1 (radians) for the longitude-latitude form.
enum class kern { stereo, ortho, lazea, gnomo, persp60 };
// Angle of view 60 degrees: cos 30, sin 30.
const float c30 = std::sqrt(3.0f) / 2.0f, s30 = 0.5f;

void llform(kern k, float* x, float* y, const float* lon, const float* lat, int n, float a1, float x0 = 0,
            float y0 = 0) {
  switch (k) {
    case kern::stereo: inverspsll(x, y, lon, lat, n, a1, x0, y0); break;
    case kern::ortho: orthogpsll(x, y, lon, lat, n, a1, x0, y0); break;
    case kern::lazea: lazeapsll(x, y, lon, lat, n, a1, x0, y0); break;
    case kern::gnomo: gnomopsll(x, y, lon, lat, n, x0, y0); break;
    case kern::persp60: perspvpsll2(x, y, lon, lat, n, c30, s30, x0, y0); break;
  }
}
void xyzform(kern k, float* x, float* y, const float* xs, const float* ys, const float* zs, int n,
             float x0 = 0, float y0 = 0) {
  switch (k) {
    case kern::stereo: inverspsxyz(x, y, xs, ys, zs, n, x0, y0); break;
    case kern::ortho: orthogpsxyz(x, y, xs, ys, zs, n, x0, y0); break;
    case kern::lazea: lazeapsxyz(x, y, xs, ys, zs, n, x0, y0); break;
    case kern::gnomo: gnomopsxyz(x, y, xs, ys, zs, n, x0, y0); break;
    case kern::persp60: perspvpsxyz2(x, y, xs, ys, zs, n, c30, s30, x0, y0); break;
  }
}

// Radius of each kernel at colatitude c (the published formulas at the
// kernels' scales), in double.
double radius(kern k, double c) {
  switch (k) {
    case kern::stereo: return std::tan(c / 2);
    case kern::ortho: return std::sin(c);
    case kern::lazea: return std::sqrt(2.0) * std::sin(c / 2);
    case kern::gnomo: return std::tan(c);
    case kern::persp60: return std::cos(M_PI / 6) * std::sin(c) / (1 - std::cos(c) * 0.5);
  }
  return 0;
}

const kern allkerns[] = {kern::stereo, kern::ortho, kern::lazea, kern::gnomo, kern::persp60};

// Both forms follow their radius rule, with the meridian 0 pointing down and
// 90 degrees east to the right, and agree with each other (no limit at 180).
TEST_F(polar, BothFormsFollowTheRadiusAndOrientation) {
  const std::vector<float> lond = {0.0f, 90.0f, -135.0f, 30.0f, 200.0f, 10.0f};
  const std::vector<float> latd = {50.0f, 20.0f, 75.0f, 5.0f, 60.0f, 89.0f};
  const int n = static_cast<int>(lond.size());
  std::vector<float> lon(n), lat(n), xs(n), ys(n), zs(n), x1(n), y1(n), x2(n), y2(n);
  for (int i = 0; i < n; ++i) {
    lon[i] = rad(lond[i]);
    lat[i] = rad(latd[i]);
  }
  ll2ccn(xs.data(), ys.data(), zs.data(), lon.data(), lat.data(), n);
  for (kern k : allkerns) {
    llform(k, x1.data(), y1.data(), lon.data(), lat.data(), n, anglerad.pi1o1);
    xyzform(k, x2.data(), y2.data(), xs.data(), ys.data(), zs.data(), n);
    for (int i = 0; i < n; ++i) {
      const double r = radius(k, M_PI / 2 - latd[i] * M_PI / 180), l = lond[i] * M_PI / 180;
      const double tol = 2e-6 * std::max(1.0, r);
      EXPECT_NEAR(x1[i], r * std::sin(l), tol) << static_cast<int>(k) << " point " << i;
      EXPECT_NEAR(y1[i], -r * std::cos(l), tol) << static_cast<int>(k) << " point " << i;
      EXPECT_NEAR(x2[i], x1[i], tol) << static_cast<int>(k) << " vector form, point " << i;
      EXPECT_NEAR(y2[i], y1[i], tol) << static_cast<int>(k) << " vector form, point " << i;
    }
  }
}

// The equator at longitude 0 and the pole, in both forms; the offsets are
// subtracted, and shared arrays give the same results.
TEST_F(polar, EquatorPoleOffsetsAndSharedArrays) {
  struct row {
    kern k;
    float yeq;
  };
  const row rows[] = {{kern::stereo, -1.0f}, {kern::ortho, -1.0f}, {kern::lazea, -1.0f}, {kern::gnomo, -1e20f}};
  const float x0 = 0.25f, y0 = -0.5f;
  for (const row& r : rows) {
    float lon[2] = {0.0f, 0.7f}, lat[2] = {0.0f, anglerad.pi1o2};
    float x[2], y[2];
    llform(r.k, x, y, lon, lat, 2, anglerad.pi1o1);
    EXPECT_NEAR(x[0], 0.0f, 1e-7f) << static_cast<int>(r.k);
    EXPECT_FLOAT_EQ(y[0], r.yeq) << static_cast<int>(r.k);
    EXPECT_NEAR(x[1], 0.0f, 1e-7f) << static_cast<int>(r.k) << " pole";
    EXPECT_NEAR(y[1], 0.0f, 1e-7f) << static_cast<int>(r.k) << " pole";
    llform(r.k, lon, lat, lon, lat, 2, anglerad.pi1o1, x0, y0);
    EXPECT_EQ(lon[0], x[0] - x0);
    EXPECT_EQ(lat[1], y[1] - y0);
    float xs[2] = {1.0f, 0.0f}, ys[2] = {0.0f, 0.0f}, zs[2] = {0.0f, 1.0f};
    xyzform(r.k, x, y, xs, ys, zs, 2, x0, y0);
    EXPECT_FLOAT_EQ(y[0], r.yeq - y0) << static_cast<int>(r.k) << " vector";
    EXPECT_EQ(x[1], -x0) << static_cast<int>(r.k) << " vector pole, exactly";
    EXPECT_EQ(y[1], -y0) << static_cast<int>(r.k) << " vector pole, exactly";
    xyzform(r.k, xs, ys, xs, ys, zs, 2, x0, y0);
    EXPECT_EQ(xs[1], x[1]);
    EXPECT_EQ(ys[0], y[0]);
  }
}

// angle1 clamps the longitude-latitude forms only; the far places of each
// kernel.
TEST_F(polar, LimitAngleAndFarSide) {
  const float lon = rad(30.0f), south = -anglerad.pi1o2, lat40s = rad(-40.0f);
  float x, y;
  // Orthographic: folded back inside at 180, on the unit circle at 90.
  orthogpsll(&x, &y, &lon, &lat40s, 1, anglerad.pi1o1, 0, 0);
  EXPECT_NEAR(std::hypot(x, y), std::cos(rad(40.0f)), 1e-6f);
  orthogpsll(&x, &y, &lon, &lat40s, 1, anglerad.pi1o2, 0, 0);
  EXPECT_NEAR(std::hypot(x, y), 1.0f, 1e-6f);
  EXPECT_NEAR(x, std::sin(lon), 1e-6f) << "at its own azimuth";
  // Equal-area: the south pole on the circle of radius sqrt 2.
  lazeapsll(&x, &y, &lon, &south, 1, anglerad.pi1o1, 0, 0);
  EXPECT_NEAR(std::hypot(x, y), sqrt2, 1e-6f);
  // Gnomonic: a southern point through the pole on the opposite side.
  gnomopsll(&x, &y, &lon, &lat40s, 1, 0, 0);
  EXPECT_NEAR(x, -std::sin(lon) / std::tan(rad(40.0f)), 1e-6f);
  // The exact antipode of the vector forms at the centre.
  const float ax = 0.0f, ay = 0.0f, az = -1.0f;
  lazeapsxyz(&x, &y, &ax, &ay, &az, 1, 0.5f, 0.5f);
  EXPECT_EQ(x, -0.5f);
  EXPECT_EQ(y, -0.5f);
  inverspsxyz(&x, &y, &ax, &ay, &az, 1, 0.5f, 0.5f);
  EXPECT_EQ(x, -0.5f);
  // A vector rounding just below the antipode gives no NaN.
  const float bx = 1e-4f, bz = -1.0000001f;
  lazeapsxyz(&x, &y, &bx, &ay, &bz, 1, 0, 0);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  // Perspective of 60 degrees: a point 60 degrees from the pole on the horizon.
  const float lat30 = rad(30.0f);
  perspvpsll2(&x, &y, &lon, &lat30, 1, c30, s30, 0, 0);
  EXPECT_NEAR(std::hypot(x, y), 1.0f, 1e-6f);
}

// The places at infinity: the stereographic antipode (whose single-precision
// half-angle has a negative tangent) and the perspective seen from the
// surface (angle of view 180, 1 - z sin(a/2) = 0) take the guard value
// instead of a wrong side or an infinity.
TEST_F(polar, PlacesAtInfinityTakeTheGuardValue) {
  const float lon0 = 0.0f, south = -anglerad.pi1o2, north = anglerad.pi1o2;
  float x, y;
  inverspsll(&x, &y, &lon0, &south, 1, anglerad.pi1o1, 0, 0);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, -1e20f) << "straight down at the meridian 0, not up";
  const float c90 = std::cos(anglerad.pi1o2), s90 = std::sin(anglerad.pi1o2);
  ASSERT_EQ(1.0f - s90, 0.0f);
  const float lon1 = 1.0f;
  perspvpsll2(&x, &y, &lon1, &north, 1, c90, s90, 0, 0);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  const float vx = 0.0f, vy = 0.0f, vz = 1.0f;
  perspvpsxyz2(&x, &y, &vx, &vy, &vz, 1, c90, s90, 0, 0);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  // Elsewhere the view from the surface collapses on the centre.
  const float lat = rad(10.0f);
  perspvpsll2(&x, &y, &lon1, &lat, 1, c90, s90, 0, 0);
  EXPECT_LT(std::hypot(x, y), 1e-6f);
}

}  // namespace
