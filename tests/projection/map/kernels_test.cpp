// The map kernels at their special places: the guard values, the exact-zero
// latitudes, the Mollweide table, the Van der Grinten snap and poles, and
// the limits of the conics (equal or symmetric parallels, a parallel on the
// equator or at the pole).
#include <cmath>
#include <string>

#include "projection/map/albers.h"
#include "projection/map/azimuthal.h"
#include "projection/map/bonne.h"
#include "projection/map/lcc.h"
#include "projection/map/maptest.h"
#include "projection/map/mercator.h"
#include "projection/map/mollweide.h"
#include "projection/map/polyconic.h"
#include "projection/map/tmerc.h"
#include "projection/map/vandg.h"

using namespace qel;
using qeltest::xy;

namespace {

// The kernels with the map origin's offsets at 0.
class kernels : public qeltest::maptest {
 protected:
  void SetUp() override {
    qeltest::maptest::SetUp();
    llorig.xp0 = 0.0f;
    llorig.yp0 = 0.0f;
  }
};

using kernel = void (*)(float*, float*, const float*, const float*, int);

xy at(kernel k, float lond, float latd) {
  const float lon = rad(lond), lat = rad(latd);
  xy p{};
  k(&p.x, &p.y, &lon, &lat, 1);
  return p;
}
xy atrad(kernel k, float lon, float lat) {
  xy p{};
  k(&p.x, &p.y, &lon, &lat, 1);
  return p;
}

void setparallels(float p1, float p2) {
  llpparam.latp1 = rad(p1);
  llpparam.latp2 = rad(p2);
}

TEST_F(kernels, MercatorOriginAndPoles) {
  qeltest::mapdefaults(15);   // origin (0, 45)
  EXPECT_EQ(llorig.xp0, 0.0f);
  EXPECT_NEAR(llorig.yp0, std::log(std::tan(rad(67.5f))), 1e-6f);
  llorig.yp0 = 0.0f;
  const float pole = anglerad.pi1o2;
  for (kernel k : {mersphe2, merel2}) {
    EXPECT_EQ(at(k, 30, 0).y, 0.0f);
    EXPECT_EQ(atrad(k, 0.5f, pole).y, 1e20f) << "north pole";
    EXPECT_EQ(atrad(k, 0.5f, -pole).y, -1e20f) << "south pole";
    EXPECT_EQ(atrad(k, 0.5f, -pole).x, 0.5f);
  }
  ellipsoid.e1 = 0.0f;
  for (float latd : {-80.0f, -10.0f, 33.0f, 89.0f}) EXPECT_EQ(at(merel2, 5, latd).y, at(mersphe2, 5, latd).y);
}

TEST_F(kernels, TransverseMercatorGuardsAndFarSide) {
  llpparam.longp1 = rad(10.0f);
  const xy e = at(tm2, 100, 0);
  EXPECT_EQ(e.x, 1e20f);
  EXPECT_EQ(e.y, 0.0f);
  EXPECT_EQ(at(tm2, -80, 0).x, -1e20f);
  EXPECT_NEAR(at(tm2, 190, 30).y, 5.0f * anglerad.pi1o1 / 6.0f, 1e-6f) << "pi minus the latitude";
  EXPECT_NEAR(at(tm2, 190, -30).y, 7.0f * anglerad.pi1o1 / 6.0f, 1e-6f);
  EXPECT_EQ(at(tm2, 190, 90).y, anglerad.pi1o2);
  EXPECT_EQ(at(tm2, 190, -90).y, anglerad.pi3o2);
}

TEST_F(kernels, MollweideTable) {
  EXPECT_EQ(rmolle(0), 0.0f);
  EXPECT_EQ(rmolle(44), 35.5f);
  EXPECT_EQ(rmolle(72), 61.6f);
  EXPECT_EQ(rmolle(89), 85.9f);
  EXPECT_EQ(rmolle(90), 90.0f);
  EXPECT_EQ(rmolle(91), 90.0f);
  llpparam.longp1 = rad(10.0f);
  struct row {
    float latd, thetad;
  };
  const row rows[] = {{44.5f, 35.9f}, {44.0f, 35.5f}, {72.0f, 61.6f}, {90.0f, 90.0f}, {95.0f, 90.0f}, {0.0f, 0.0f}};
  for (const row& r : rows) {
    for (float s : {1.0f, -1.0f}) {
      const xy p = at(mollw2, 70, s * r.latd);
      EXPECT_NEAR(p.y, s * std::sin(rad(r.thetad)), 2e-6f) << s * r.latd;
      EXPECT_NEAR(p.x, 2.0f / anglerad.pi1o1 * rad(60.0f) * std::cos(rad(r.thetad)), 2e-6f) << s * r.latd;
    }
  }
}

TEST_F(kernels, VanDerGrintenSnapPolesAndEquator) {
  llpparam.longp1 = rad(10.0f);
  const float pi = anglerad.pi1o1;
  EXPECT_EQ(at(grinte2, 10.4f, 40).x, 0.0f) << "0.4 degree snaps to the central meridian";
  EXPECT_EQ(at(grinte2, 9.6f, -40).x, 0.0f);
  EXPECT_GT(at(grinte2, 10.6f, 40).x, 0.0f);
  EXPECT_EQ(at(grinte2, 10.2f, 0).x, 0.0f);
  EXPECT_EQ(at(grinte2, 10.2f, 0).y, 0.0f);
  const xy eq = at(grinte2, 100, 0);
  EXPECT_FLOAT_EQ(eq.x, rad(90.0f) / pi);
  EXPECT_EQ(eq.y, 0.0f);
  for (float lond : {10.0f, 55.0f, -170.0f}) {
    EXPECT_EQ(at(grinte2, lond, 90).x, 0.0f);
    EXPECT_EQ(at(grinte2, lond, 90).y, 1.0f);
    EXPECT_EQ(at(grinte2, lond, -90).y, -1.0f);
  }
  // On both sides of the equator, down to where the construction fails
  // (u = q - p rounding to 0): no NaN, the right hemisphere, continuous.
  for (float latd = 1e-9f; latd < 2.0f; latd *= 1.7f) {
    for (float s : {1.0f, -1.0f}) {
      const xy p = at(grinte2, 10 + 37, s * latd);
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << s * latd;
      EXPECT_GE(s * p.y, 0.0f) << s * latd;
      EXPECT_NEAR(p.x, rad(37.0f) / pi, 1e-4f) << s * latd;
      EXPECT_NEAR(p.y, s * rad(latd) / pi, 1e-5f + 0.01f * rad(latd)) << s * latd;
    }
  }
}

TEST_F(kernels, PolyconicsOnTheEquator) {
  llpparam.longp1 = rad(10.0f);
  {
    qeltest::console quiet;
    simwpoly2();
  }
  for (kernel k : {polyco2, imwpoly2}) {
    const xy p = at(k, 35, 0);
    EXPECT_EQ(p.x, rad(35.0f) - rad(10.0f));
    EXPECT_EQ(p.y, 0.0f);
  }
  EXPECT_EQ(at(polyco2, 35, 90).x, at(polyco2, 35, 90).x) << "no NaN at the pole";
}

// Each sheet of the modified polyconic has its southern parallel first, so
// north is up whatever the order of the two; equal parallels are reported
// and the sheet then spans 4 degrees.
TEST_F(kernels, ModifiedPolyconicParallels) {
  llpparam.longp1 = rad(10.0f);
  llpparam.longp2 = rad(12.0f);
  setparallels(60, 30);
  simwpoly2();
  const xy a = at(imwpoly2, 14, 50), b = at(imwpoly2, 14, 35);
  EXPECT_GT(a.y, b.y) << "north up";
  setparallels(30, 60);
  simwpoly2();
  EXPECT_EQ(at(imwpoly2, 14, 50).y, a.y);
  EXPECT_EQ(at(imwpoly2, 14, 50).x, a.x);
  setparallels(40, 40);
  qeltest::console con("\n");
  simwpoly2();
  EXPECT_TRUE(qeltest::inorder(con.out(), {" first  parallel =   40.000", " second parallel =   40.000",
                                           " ==> EQUAL PARALLELS", " ==> SHEET DRAWN UP TO:",
                                           " second parallel =   44.000", " ===> HIT RETURN TO CONTINUE"}))
      << con.out();
  EXPECT_FLOAT_EQ(forimwpoly.lat00(2), rad(44.0f));
  EXPECT_EQ(llpparam.latp2, rad(40.0f)) << "the parameter itself is kept";
  const xy c = at(imwpoly2, 14, 42);
  EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
}

// Equal standard parallels: the tangent cone, whose parallel lat1 has the
// radius nu cot lat1. Parallels symmetric about the equator: the Mercator
// limit true to scale on lat1. The pole away from the apex: the guard value.
TEST_F(kernels, LambertConicLimits) {
  llpparam.longp1 = rad(10.0f);
  for (bool ell : {false, true}) {
    const kernel k = ell ? lcce2 : lcc2;
    const float e2 = ell ? ellipsoid.e2 : 0.0f;
    const auto setup = ell ? slcce2 : slcc2;
    setparallels(40, 40);
    setup();
    EXPECT_FLOAT_EQ(llpparam.cte1, std::sin(rad(40.0f)));
    const float s = std::sin(rad(40.0f));
    const float nucot = 1.0f / (std::sqrt(1.0f - e2 * s * s) * std::tan(rad(40.0f)));
    EXPECT_NEAR(llpparam.cte2 - at(k, 10, 40).y, nucot, 2e-6f) << ell;
    const xy sp = at(k, 10, -90);
    EXPECT_EQ(sp.x, 0.0f) << ell;
    EXPECT_EQ(sp.y, -1e20f) << ell;
    EXPECT_EQ(at(k, 10, 90).y, llpparam.cte2) << "the apex";
    setparallels(-30, 30);
    setup();
    EXPECT_EQ(llpparam.cte1, 0.0f) << ell;
    const float m1 = std::cos(rad(30.0f)) / std::sqrt(1.0f - e2 * 0.25f);
    const xy p = at(k, 40, 0);
    EXPECT_FLOAT_EQ(p.x, m1 * (rad(40.0f) - rad(10.0f))) << ell;
    EXPECT_EQ(p.y, 0.0f) << ell;
    const float merc = ell ? at(merel2, 0, 50).y : at(mersphe2, 0, 50).y;
    EXPECT_NEAR(at(k, 10, 50).y, m1 * merc, 2e-6f) << ell;
    EXPECT_EQ(at(k, 10, 90).y, 1e20f) << ell;
  }
}

// Albers with its parallel on the equator is the cylindrical equal-area
// projection, Bonne the sinusoidal; Bonne on the parallel 90 is Werner,
// whose north pole is the origin.
TEST_F(kernels, EqualAreaConicAndBonneLimits) {
  const float pts[][2] = {{-150, -70}, {20, 15}, {100, 80}, {0, 90}, {45, -90}};
  // The set-ups share cte1 and cte2: each is run just before its kernel.
  setparallels(0, 60);
  salbesph2();
  for (const auto& p : pts) {
    EXPECT_EQ(at(albesph2, p[0], p[1]).x, at(lcnesphe2, p[0], p[1]).x);
    EXPECT_EQ(at(albesph2, p[0], p[1]).y, at(lcnesphe2, p[0], p[1]).y);
  }
  sbonnesph2();
  for (const auto& p : pts) {
    EXPECT_EQ(at(bonnesph2, p[0], p[1]).x, at(sanflamsph2, p[0], p[1]).x);
    EXPECT_EQ(at(bonnesph2, p[0], p[1]).y, at(sanflamsph2, p[0], p[1]).y);
  }
  setparallels(90, 60);
  salbesph2();
  for (const auto& p : pts) {
    const xy a = at(albesph2, p[0], p[1]);
    EXPECT_TRUE(std::isfinite(a.x) && std::isfinite(a.y)) << p[0] << " " << p[1];
  }
  sbonnesph2();
  for (const auto& p : pts) {
    const xy b = at(bonnesph2, p[0], p[1]), w = at(wernesphe2, p[0], p[1]);
    EXPECT_NEAR(b.x, w.x, 1e-6f) << p[0] << " " << p[1];
    EXPECT_NEAR(b.y, w.y, 1e-6f) << p[0] << " " << p[1];
  }
  const xy np = atrad(wernesphe2, 1.0f, anglerad.pi1o2);
  EXPECT_EQ(np.x, 0.0f);
  EXPECT_EQ(np.y, 0.0f);
}

// Azimuthal map kernels: the equal-area one clamps at angle1 on the circle
// of radius sin(angle1/2); the oblique orthographic puts the centre and its
// antipode at the centre; the perspective of 180 degrees collapses.
TEST_F(kernels, AzimuthalMapKernels) {
  llpparam.angle1 = rad(90.0f);
  for (float latd : {-10.0f, -60.0f, -90.0f}) {
    const xy p = at(lazea2, 30, latd);
    EXPECT_NEAR(std::hypot(p.x, p.y), std::sin(rad(45.0f)), 1e-6f) << latd;
  }
  {
    qeltest::console quiet;
    float lon = 10.0f, lat = 40.0f;
    soblique(lon, lat, mode_caller);
  }
  for (const xy p : {at(orthobl2, 10, 40), at(orthobl2, -170, -40)}) {
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 0.0f, 1e-6f);
  }
  llpparam.angle1 = anglerad.pi1o1;
  spers2();
  for (const auto& p : {at(persobl2, 30, 20), at(persobl2, -100, -60), at(persobl2, 10, 40)}) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
  EXPECT_LT(std::hypot(at(persobl2, 30, 20).x, at(persobl2, 30, 20).y), 1e-6f) << "collapsed";
}

}  // namespace
