// Slip vectors and the quadrant notation derived from strike, dip and rake.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fault/faulttest.h"
#include "fault/sdr2ap.h"
#include "math/angles.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/fmt.h"

using namespace qel;
using qeltest::angdiff;

namespace {

class sdr2aptest : public ::testing::Test {
 protected:
  void SetUp() override { qeltest::fillangles(); }
};

// Slip azimuth and plunge in degrees of one datum.
struct azpl {
  float az, pl;
};
// Calls the array form once: radians go in through pointers with a count of 1, and azimuth and
// plunge come back in degrees.
azpl slip(float strike, float dip, float rake) {
  const float s = rad(strike), d = rad(dip), r = rad(rake);
  float a, p;
  sdr2ap(&a, &p, &s, &d, &r, 1);
  return {deg(a), deg(p)};
}

// Q = cos(rake)/cos(plunge) as the procedure forms it.
float qof(float dip, float rake) {
  // Plunge is -asin(sin dip · sin rake). Q always lies within [-1,1] in exact arithmetic, since
  // cos²rake ≤ 1 - sin²dip·sin²rake, so only float rounding pushes it out.
  const float d = rad(dip), r = rad(rake);
  return std::cos(r) / std::cos(-std::asin(std::sin(d) * std::sin(r)));
}

}  // namespace

TEST_F(sdr2aptest, SlipAzimuthAndPlunge) {
  struct row {
    float strike, dip, rake, az, pl;
  };
  // {0, 45, -45} traces the plunge: -asin(0.7071 · -0.7071) = asin(0.5) = 30. On dip 0 the azimuth
  // is strike minus rake: 10 - 20 = 350.
  const row rows[] = {{30, 60, 0, 30, 0},       {30, 60, 180, 210, 0},  {30, 60, -90, 120, 60},
                      {30, 60, 90, 300, -60},   {10, 0, 20, 350, 0},    {0, 45, -45, 35.26f, 30},
                      {350, 30, -170, 161.32f, 4.98f}};
  qeltest::console con;
  for (const row& r : rows) {
    const azpl s = slip(r.strike, r.dip, r.rake);
    EXPECT_NEAR(angdiff(s.az, r.az), 0.0f, 0.01f) << r.strike << " " << r.dip << " " << r.rake;
    EXPECT_NEAR(s.pl, r.pl, 0.01f) << r.strike << " " << r.dip << " " << r.rake;
    EXPECT_GE(s.az, 0.0f);
    EXPECT_LT(s.az, 360.0f);
  }
  EXPECT_EQ(con.out(), "");
  // A whole vector at once, the output over the strikes.
  float v[3] = {rad(30.0f), rad(30.0f), rad(10.0f)};
  const float d[3] = {rad(60.0f), rad(60.0f), 0.0f};
  const float rk[3] = {rad(-90.0f), 0.0f, rad(20.0f)};
  float pl[3];
  sdr2ap(v, pl, v, d, rk, 3);
  EXPECT_NEAR(deg(v[0]), 120.0f, 1e-3f);
  EXPECT_NEAR(deg(v[1]), 30.0f, 1e-3f);
  EXPECT_NEAR(deg(v[2]), 350.0f, 1e-3f);
}

// Arc-cosine arguments pushed beyond +-1 by rounding (steep planes): a
// banner without pause up to 1.0001, an error box beyond.
TEST_F(sdr2aptest, ArgumentBeyondOneIsReported) {
  struct row {
    float dip, rake;
    bool severe;
    const char* sign;
    float dazim;   // degrees
  };
  // At dip 90, Q is exactly ±1 before rounding. The two asserts check that each rake's float Q
  // does land past ±1, and on which side of 1.0001.
  const row rows[] = {{90, -89.3f, false, "==> Q > +1", 0},
                      {90, -168.5f, false, "==> Q < -1", 180},
                      {90, -90.8f, true, "==> Q < -1", 180},
                      {90, 89.2f, true, "==> Q > +1", 0}};
  for (const row& r : rows) {
    const float q = qof(r.dip, r.rake);
    ASSERT_GT(std::fabs(q), 1.0f) << r.rake;
    ASSERT_EQ(std::fabs(q) > 1.0001f, r.severe) << r.rake;
    // One line answers the pause of the error box; the milder banner does not pause.
    qeltest::console con("\n");
    const azpl s = slip(40, r.dip, r.rake);
    // Q above +1 sets Dazim 0, so the azimuth is the strike, 40; Q below -1 sets 180, giving 220.
    EXPECT_NEAR(angdiff(s.az, 40 + r.dazim), 0.0f, 1e-4f) << r.rake;
    const std::string out = con.out();
    EXPECT_EQ(qeltest::has(out, "ERROR"), r.severe) << out;
    EXPECT_EQ(qeltest::has(out, "HIT RETURN"), r.severe) << out;
    EXPECT_EQ(qeltest::has(out, " @ subroutine sdr2ap     \n"), !r.severe) << out;
    EXPECT_TRUE(qeltest::inorder(
        out, {" index  =     1", " dip    =   90.000", " Q = cos(Dazim) = cos(rake)/cos(plunge)",
              std::string(" ") + r.sign, " ==> Setting Dazim = " + sys::fF(r.dazim, 8, 3)}))
        << out;
  }
}

TEST_F(sdr2aptest, QuadrantNotation) {
  struct row {
    float rake, pitch;
    const char* quadrants;   // pitch quadrant, fault type
  };
  // With strike 0 and dip 33 the dip side is E. -200 wraps to 160, giving pitch 20. The boundary
  // rows show that -135 is N but -136 is D, and that 180 gives N but -180 gives S.
  const row rows[] = {{-120, 60, "SN"}, {-150, 30, "SD"}, {-90, 90, "NN"}, {-45, 45, "NS"},
                      {0, 0, "SS"},     {45, 45, "SI"},   {90, 90, "NI"},  {135, 45, "ND"},
                      {180, 0, "ND"},   {-180, 0, "SD"},  {-136, 44, "SD"}, {-135, 45, "SN"},
                      {540, 0, "ND"},   {-200, 20, "ND"}};
  for (const row& r : rows) {
    ftext<1> dd, rd, ft;
    float pitch = -1;
    ak2etd(dd, pitch, rd, ft, 0.0f, 33.0f, r.rake);
    EXPECT_EQ(dd.str(), "E") << r.rake;
    EXPECT_EQ(pitch, r.pitch) << r.rake;
    EXPECT_EQ(rd.str() + ft.str(), r.quadrants) << r.rake;
  }
  // The pitch may replace the rake; longer texts are blank-padded.
  ftext<3> dd, rd, ft;
  float rake = -60;
  ak2etd(dd, rake, rd, ft, 200.0f, 50.0f, rake);
  EXPECT_EQ(rake, 60.0f);
  EXPECT_EQ(dd.str() + rd.str() + ft.str(), "W  S  N  ");
}

TEST_F(sdr2aptest, CompassLetters) {
  // Each letter covers 45 degrees on either side of its direction, lower edge included, so 45 is
  // E. Values outside [0,360[ are wrapped first: -100 is W and 400 is N.
  const std::pair<float, char> rows[] = {{44.9f, 'N'}, {45, 'E'},  {134.9f, 'E'}, {135, 'S'},
                                         {225, 'W'},   {315, 'N'}, {360, 'N'},    {-10, 'N'},
                                         {400, 'N'},   {100, 'E'}, {-100, 'W'},   {0, 'N'}};
  for (auto [az, c] : rows) {
    ftext<1> cp;
    azd2cp0(cp, az);
    EXPECT_EQ(cp(1), c) << az;
  }
}
