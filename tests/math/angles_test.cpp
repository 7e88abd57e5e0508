// Angle constants (bit patterns), conversions, moduli, folding and polar
// angles.
#include <cmath>
#include <limits>
#include <string>

#include "math/angles.h"
#include "math/mathtest.h"

using namespace qel;
using qeltest::bits;

namespace {

class angles : public qeltest::mathtest {};

TEST_F(angles, trigosetPrintsItsHeadAndTwoLines) {
  qeltest::console con;
  trigoset();
  const std::string out = con.out();
  // The head line must appear, then the two block lines back to back.
  EXPECT_NE(out.find(" @ subroutine trigoset\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n Initializing /trig/ block\n Initializing /anglerad/ block\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n Init"), std::string::npos)
      << "no menu tail before the lines";
}

TEST_F(angles, constantsHaveTheirSinglePrecisionBits) {
  struct row {
    const char* name;
    float v;
    std::uint32_t b;
  };
  const row rows[] = {
      {"pi1o4", anglerad.pi1o4, 0x3F490FDB},   {"pi1o3", anglerad.pi1o3, 0x3F860A92},
      {"pi1o2", anglerad.pi1o2, 0x3FC90FDB},   {"pi3o4", anglerad.pi3o4, 0x4016CBE4},
      {"pi1o1", anglerad.pi1o1, 0x40490FDB},   {"pi3o2", anglerad.pi3o2, 0x4096CBE4},
      {"pi2o1", anglerad.pi2o1, 0x40C90FDB},   {"radodeg", anglerad.radodeg, 0x3C8EFA35},
      {"degorad", anglerad.degorad, 0x42652EE0}, {"pi1o1i", angleradi.pi1o1i, 0x40490FB1},
      {"pi1o2i", angleradi.pi1o2i, 0x3FC90F87}, {"pi2o1i", angleradi.pi2o1i, 0x40C90FC6},
      {"pi1o1s", anglerads.pi1o1s, 0x40491005}, {"pi1o2s", anglerads.pi1o2s, 0x3FC9102F},
      {"pi2o1s", anglerads.pi2o1s, 0x40C90FF0}, {"trig.pi", trig.pi, 0x40490FDB},
      {"trig.pi2", trig.pi2, 0x3FC90FDB},       {"trig.pi4", trig.pi4, 0x3F490FDB},
  };
  // The exact bit patterns are compared, so a constant off in its last bit fails.
  for (const row& r : rows) EXPECT_EQ(bits(r.v), r.b) << r.name << " = " << r.v;
  // The other bounds are the multiples -+ the single-precision 1e-5.
  EXPECT_EQ(bits(-1e-5f), 0xB727C5ACu);
  const float m[7] = {anglerad.pi1o4, anglerad.pi1o3, anglerad.pi1o2, anglerad.pi3o4,
                      anglerad.pi1o1, anglerad.pi3o2, anglerad.pi2o1};
  const float in[7] = {angleradi.pi1o4i, angleradi.pi1o3i, angleradi.pi1o2i, angleradi.pi3o4i,
                       angleradi.pi1o1i, angleradi.pi3o2i, angleradi.pi2o1i};
  const float out[7] = {anglerads.pi1o4s, anglerads.pi1o3s, anglerads.pi1o2s, anglerads.pi3o4s,
                        anglerads.pi1o1s, anglerads.pi3o2s, anglerads.pi2o1s};
  // Each lower bound is the value plus -1e-5 and each upper bound the value plus 1e-5, both
  // rounded in single precision; every equality is exact.
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(in[k], m[k] + (-1e-5f)) << k;
    EXPECT_EQ(out[k], m[k] + 1e-5f) << k;
  }
  // radpdeg is pi/2 divided by 90 in float and must match bit for bit.
  EXPECT_EQ(trig.radpdeg, trig.pi2 / 90.0f);
  EXPECT_EQ(trig.pi2i, trig.pi2 + (-1e-5f));
  EXPECT_EQ(trig.pi2s, trig.pi2 + 1e-5f);
}

TEST_F(angles, conversionsAreExactAtTheMultiplesOfPi) {
  EXPECT_EQ(deg(anglerad.pi1o1), 180.0f);
  EXPECT_EQ(rad(180.0f), anglerad.pi1o1);
  EXPECT_EQ(rad(90.0f), anglerad.pi1o2);
  float a[3] = {0.0f, 90.0f, -45.0f};
  deg2rad(a, a, 3);   // in place
  EXPECT_EQ(a[1], anglerad.pi1o2);
  EXPECT_EQ(a[2], -45.0f * anglerad.radodeg);
  rad2deg(a, a, 3);
  EXPECT_EQ(a[1], 90.0f);
  float keep = 7.0f;
  deg2rad(&keep, &keep, 0);
  EXPECT_EQ(keep, 7.0f) << "a count below 1 does nothing";
}

// Period 360 for the real moduli; exact results, sign of zero shown where
// the remainder leaves a negative zero.
TEST_F(angles, realModuliFoldByTheExactRemainder) {
  struct row {
    char which;   // 'l' modulr, 'c' moducr, 'o' modulro with origin -180
    float x, want;
  };
  // modulr folds into [0, 360), yet -1e-6 gives 360 because -1e-6 + 360 rounds to 360 in float,
  // and -360 keeps the remainder's negative zero. moducr folds into (-180, 180], and modulro with
  // origin -180 into [-180, 180).
  const row rows[] = {
      {'l', 720.5f, 0.5f},   {'l', -360.0f, -0.0f}, {'l', -1e-6f, 360.0f}, {'l', 359.0f, 359.0f},
      {'l', 360.0f, 0.0f},   {'l', -370.0f, 350.0f}, {'c', -180.0f, 180.0f}, {'c', 540.0f, 180.0f},
      {'c', -190.0f, 170.0f}, {'c', 180.0f, 180.0f}, {'c', -1e-6f, -1e-6f}, {'c', 360.0f, 0.0f},
      {'o', -190.0f, 170.0f}, {'o', 180.0f, -180.0f}, {'o', 540.0f, -180.0f},
  };
  for (const row& r : rows) {
    float got = r.x;
    if (r.which == 'l') modulr(&got, &got, 360.0f, 1);
    if (r.which == 'c') moducr(&got, &got, 360.0f, 1);
    if (r.which == 'o') modulro(&got, &got, 360.0f, -180.0f, 1);
    EXPECT_EQ(got, r.want) << r.which << " " << r.x;
    EXPECT_EQ(std::signbit(got), std::signbit(r.want)) << r.which << " " << r.x;
  }
  // A non-integral quotient: the remainder is exact, not rounded.
  float x = 1e7f + 1.0f, y;
  // 1e7 + 1 is exact in float, and the result must equal std::fmod, whose remainder is exact.
  modulr(&y, &x, 0.1f, 1);
  EXPECT_EQ(y, std::fmod(x, 0.1f));
}

TEST_F(angles, integerModulusGivesOneToBase) {
  const int j[7] = {-4, -3, -1, 0, 1, 3, 7};
  int got[7];
  moduri(got, j, 3, 7);
  // Results lie in 1 to 3, with multiples of 3 giving 3 rather than 0. For example, -4 = 3 × (-2)
  // + 2 gives 2.
  const int want[7] = {2, 3, 2, 3, 1, 3, 1};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(got[k], want[k]) << j[k];
}

TEST_F(angles, degreeFoldingTables) {
  struct row {
    int which;   // 90, 180 or 360
    float x, want;
  };
  // na180 folds into (-180, 180], so -180 gives 180 and 181 gives -179. na360 folds into [0, 360),
  // with -1e-6 rounding to 360. na90 has period 180 into (-90, 90], so 1000 - 1080 gives -80.
  const row rows[] = {
      {180, 180.0f, 180.0f}, {180, -180.0f, 180.0f}, {180, 540.0f, 180.0f}, {180, -540.0f, 180.0f},
      {180, 181.0f, -179.0f}, {180, 360.0f, 0.0f},   {180, -179.5f, -179.5f},
      {360, 360.0f, 0.0f},   {360, 725.0f, 5.0f},    {360, -1e-6f, 360.0f}, {360, 0.0f, 0.0f},
      {360, -90.0f, 270.0f}, {90, 90.0f, 90.0f},     {90, -90.0f, 90.0f},   {90, 270.0f, 90.0f},
      {90, -270.0f, 90.0f},  {90, 1000.0f, -80.0f},  {90, -89.5f, -89.5f},  {90, 100.5f, -79.5f},
  };
  for (const row& r : rows) {
    float a = r.x;
    if (r.which == 90) na90(a);
    if (r.which == 180) na180(a);
    if (r.which == 360) na360(a);
    EXPECT_EQ(a, r.want) << "na" << r.which << "(" << r.x << ")";
  }
}

// Sound forms: nothing loops without end, a value that is not finite comes
// back as it went in, a huge one is reduced first.
TEST_F(angles, foldingNeverLoopsOnHugeOrNonFiniteAngles) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float v : {inf, -inf}) {
    float a = v, b = v, c = v;
    na90(a);
    na180(b);
    na360(c);
    EXPECT_EQ(a, v);
    EXPECT_EQ(b, v);
    EXPECT_EQ(c, v);
    float r;
    na2pin(&r, &v, 1);
    EXPECT_EQ(r, v);
    napin(&r, &v, 1);
    EXPECT_EQ(r, v);
  }
  float a = nan;
  na90(a);
  EXPECT_TRUE(std::isnan(a));
  a = 3.0e38f;   // 3e38 is a multiple of 180 far beyond single steps
  na90(a);
  EXPECT_GT(a, -90.0f);
  EXPECT_LE(a, 90.0f);
  a = -1.0e10f - 45.0f;   // rounds to a multiple of 2^10
  na90(a);
  EXPECT_GT(a, -90.0f);
  EXPECT_LE(a, 90.0f);
  // -1e10 is exact in float and the 45 is lost in rounding. fmod(-1e10, 180) is negative, so one
  // 180 is added.
  EXPECT_EQ(a, std::fmod(-1.0e10f, 180.0f) + 180.0f);
}

TEST_F(angles, radianFoldingKeepsTheIntervalEnds) {
  const float p1 = anglerad.pi1o1, p2 = anglerad.pi2o1;
  // na2pin folds into [0, 2pi), so -pi gives pi and -0.5 gives 2pi - 0.5. napin folds into (-pi,
  // pi]. 3 × 2pi + 1 carries float error, hence the tolerance.
  const float x[6] = {0.0f, p2, -p1, p1, 3.0f * p2 + 1.0f, -0.5f};
  float a[6], b[6];
  na2pin(a, x, 6);
  napin(b, x, 6);
  EXPECT_EQ(a[0], 0.0f);
  EXPECT_EQ(a[1], 0.0f);
  EXPECT_EQ(a[2], p1);
  EXPECT_EQ(a[3], p1);
  EXPECT_NEAR(a[4], 1.0f, 2e-6f);
  EXPECT_EQ(a[5], -0.5f + p2);
  EXPECT_EQ(b[0], 0.0f);
  EXPECT_EQ(b[1], 0.0f);
  EXPECT_EQ(b[2], p1) << "-pi goes to pi";
  EXPECT_EQ(b[3], p1);
  EXPECT_EQ(b[5], -0.5f);
}

TEST_F(angles, polarAngleTakesItsExplicitBranches) {
  const float p1 = anglerad.pi1o1, p2 = anglerad.pi1o2;
  struct row {
    float x, y, want;
  };
  // x = 0 gives +pi/2 or -pi/2 by the sign of y, with (0, 0) and any zero y giving pi/2. A
  // negative x with a zero y of either sign gives pi. The third quadrant is atan(y/x) - pi, and
  // the second is atan(y/x) + pi.
  const row rows[] = {
      {0.0f, 0.0f, p2},        {0.0f, -2.0f, -p2},  {-1.0f, 0.0f, p1},
      {-1.0f, -1.0f, std::atan(1.0f) - p1},          {-0.0f, 0.0f, p2},
      {0.0f, -0.0f, p2},       {-1.0f, -0.0f, p1},  {1.0f, 1.0f, std::atan(1.0f)},
      {-1.0f, 1.0f, std::atan(-1.0f) + p1},
  };
  for (const row& r : rows) EXPECT_EQ(panglerad(r.x, r.y), r.want) << r.x << "," << r.y;
  EXPECT_NEAR(panglerad(-1.0f, -1.0f), -3.0f * p1 / 4.0f, 1e-6f);
  EXPECT_EQ(pangledeg(-1.0f, 0.0f), 180.0f);
  EXPECT_EQ(pangledeg(0.0f, 0.0f), 90.0f);
  EXPECT_EQ(pangledeg(0.0f, -3.0f), -90.0f);
  EXPECT_EQ(pangledeg(-1.0f, -1.0f), deg(std::atan(1.0f)) - 180.0f);
  EXPECT_TRUE(std::isnan(panglerad(std::nanf(""), 1.0f)));
  const float x[3] = {1.0f, 0.0f, -1.0f}, y[3] = {0.0f, 0.0f, 0.0f};
  float t[3];
  // The array form gives, for y = 0 and x = 1, 0 and -1, the angles 0, pi/2 and pi.
  xy2t(t, x, y, 3);
  EXPECT_EQ(t[0], 0.0f);
  EXPECT_EQ(t[1], p2);
  EXPECT_EQ(t[2], p1);
}

}  // namespace
