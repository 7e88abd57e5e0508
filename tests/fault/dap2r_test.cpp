// Rake from the trend and plunge of the slip line, and the angle between the
// slip line and the plane.
#include <gtest/gtest.h>

#include <string>

#include "fault/dap2r.h"
#include "math/angles.h"
#include "math/mathtest.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::countof;
using qeltest::has;

namespace {

// Fills the shared angle constants before every test, so each case starts from the same tables
// that rad, deg and dap2r work with.
class dap2rtest : public ::testing::Test {
 protected:
  void SetUp() override { qeltest::fillangles(); }
};

// One datum in degrees; t and p come back repaired.
struct slipdatum {
  float t, p, dip;
  float rake = 0;
  int ierr = 0;
};
// Converts one datum to radians, calls dap2r with a count of 1, and writes the possibly repaired
// trend-strike and plunge back in degrees with the rake; ierr is set by dap2r itself.
void rakeof(slipdatum& s) {
  float t = rad(s.t), p = rad(s.p), r = 0;
  const float d = rad(s.dip);
  dap2r(&r, &t, &p, &d, 1, s.ierr);
  s.t = deg(t);
  s.p = deg(p);
  s.rake = deg(r);
}

// Marker lines of the warning and error boxes, counted to tell how many boxes of each kind a call
// printed.
const std::string warningline = " ///               WARNING               ///";
const std::string errorline = " ***                ERROR                ***";

}  // namespace

TEST_F(dap2rtest, RakeOfSlipsInThePlane) {
  struct row {
    float t, p, dip, rake;
  };
  // Row {390, 53.95, 70} expects the same rake as {30, 53.95, 70}, so the trend-strike is taken
  // round the full circle before the rake is found.
  const row rows[] = {
      {30, 53.95f, 70, -59.36f},   {150, 53.95f, 70, -120.64f}, {-30, -53.95f, 70, 59.36f},
      {-150, -53.95f, 70, 120.64f}, {90, 70, 70, -90},           {-30, 53.95f, 70, -59.36f},
      {-90, -70, 70, 90},           {0, 0, 70, 0},               {390, 53.95f, 70, -59.36f},
      {90, 10, 30, -90},            {-90, 10, 30, 90},           {45, 0, 30, -49.11f},
      {0, 0, 30, 0},                {180, 0, 30, -180},          {0, 0, 55, 0},
      {180, 0, 55, -180},           {45, 0, 60, -63.43f},        {45, 41.2f, 61, -48.86f},
  };
  for (const row& r : rows) {
    // No typed answers; an empty capture afterwards shows that dap2r printed no box for a datum
    // already in the plane.
    qeltest::console con;
    slipdatum s{r.t, r.p, r.dip};
    rakeof(s);
    const std::string what =
        std::to_string(r.t) + " " + std::to_string(r.p) + " " + std::to_string(r.dip);
    EXPECT_NEAR(s.rake, r.rake, 0.01f) << what;
    EXPECT_EQ(s.ierr, 0) << what;
    EXPECT_EQ(con.out(), "") << what;
  }
}

TEST_F(dap2rtest, RepairsAndTheirBoxes) {
  struct row {
    float t, p, dip;
    float tout, pout, rake;
    int ierr, warnings, errors;
    const char* first;   // first message line
  };
  // Plunge 75 against dip 70 is reset to 70 with an error and ierr 1, while -70.003 lies within
  // the margin and gets only a warning with ierr 0.
  const row rows[] = {
      // Plunge steeper than the dip: beyond the margin an error.
      {90, 75, 70, 90, 70, -90, 1, 0, 1, " PLUNGE STEEPER THAN DIP:"},
      {-90, -70.003f, 70, -90, -70, 90, 0, 1, 0, " PLUNGE STEEPER THAN DIP:"},
      // Opposite signs: t turned.
      {30, -53.95f, 70, -30, -53.95f, 59.36f, 1, 0, 1, " CONFLICTING SLIP SENSE:"},
      {150, -53.95f, 70, -150, -53.95f, 120.64f, 1, 0, 1, " CONFLICTING SLIP SENSE:"},
      // Horizontal slip against the strike: dextral.
      {180, -2e-4f, 70, 180, -2e-4f, 180, 0, 1, 0, " CORRECTING DEXTRAL SLIP:"},
      // t = 0 with p < 0: reported once, the limit of t -> 0 from below.
      {0, -30, 70, 0, -30, 32.15f, 1, 0, 1, " CONFLICTING SLIP SENSE:"},
  };
  for (const row& r : rows) {
    // Six blank answers, enough for every HIT RETURN TO CONTINUE prompt a single datum can raise.
    qeltest::console con(std::string(6, '\n'));
    slipdatum s{r.t, r.p, r.dip};
    rakeof(s);
    const std::string what =
        std::to_string(r.t) + " " + std::to_string(r.p) + " " + std::to_string(r.dip);
    EXPECT_NEAR(s.t, r.tout, 1e-3f) << what;
    EXPECT_NEAR(s.p, r.pout, 1e-3f) << what;
    EXPECT_NEAR(s.rake, r.rake, 0.01f) << what;
    EXPECT_EQ(s.ierr, r.ierr) << what;
    const std::string out = con.out();
    EXPECT_EQ(countof(out, warningline), r.warnings) << what << out;
    EXPECT_EQ(countof(out, errorline), r.errors) << what << out;
    // The trailing newline makes the first message line match as a whole line, not as the start of
    // a longer one.
    EXPECT_TRUE(has(out, std::string(r.first) + "\n")) << what << out;
  }
}

TEST_F(dap2rtest, BoxLines) {
  {
    qeltest::console con("\n");
    slipdatum s{90, 75, 70};
    rakeof(s);
    // Worked number: |sin 75| - |sin 70| = 0.9659 - 0.9397 = 0.026, the excess the box prints
    // before resetting the plunge to the dip.
    EXPECT_TRUE(qeltest::inorder(con.out(), {
        " PLUNGE STEEPER THAN DIP:",
        " index        =     1",
        " trend-strike =     90.000",
        " plunge       =     75.000",
        " dip          =     70.000",
        " |sin(plunge)| - |sin(dip)| =      0.026",
        " |sin(plunge)| > |sin(dip)|",
        " ===> RESETTING PLUNGE:",
        " plunge =     70.000",
        " ===> HIT RETURN TO CONTINUE"})) << con.out();
  }
  {
    qeltest::console con("\n");
    slipdatum s{-180, -1e-4f, 80};
    rakeof(s);
    // The full dextral box; a plunge of -1e-4 degrees prints as -0.000, while its sign still
    // counts as opposite to the trend-strike of -180.
    EXPECT_EQ(con.out(), R"( ///////////////////////////////////////////
 ///        subroutine dap2r             ///
 ///               WARNING               ///
 ///////////////////////////////////////////
 CORRECTING DEXTRAL SLIP:
 ===> TREND-STRIKE AND PLUNGE
    HAVE OPPOSITE SIGNS
 index        =     1
 plunge       =     -0.000
 trend-strike =    180.000
 dip          =     80.000
 ===> RESETTING TREND:
 trend-strike =    180.000
 Rake         =    180.000
 ===> HIT RETURN TO CONTINUE
 ///////////////////////////////////////////
)");
  }
}

// Several data at once: t reduced and stored back for all of them, each
// datum reported with its own index.
TEST_F(dap2rtest, VectorsOfData) {
  // 400 degrees should come back as 40 and -200 as 160, and datum 2, with t and p of opposite
  // signs, should have t turned to -30 and be reported as index 2.
  float t[3] = {rad(400.0f), rad(30.0f), rad(-200.0f)};
  float p[3] = {rad(53.95f), rad(-53.95f), rad(10.0f)};
  const float d[3] = {rad(70.0f), rad(70.0f), rad(30.0f)};
  float r[3];
  // Starts at 5, so the expected 1 can only have been written by dap2r.
  int ierr = 5;
  qeltest::console con("\n");
  dap2r(r, t, p, d, 3, ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_NEAR(deg(t[0]), 40.0f, 1e-3f);
  EXPECT_NEAR(deg(t[1]), -30.0f, 1e-3f);
  EXPECT_NEAR(deg(t[2]), 160.0f, 1e-3f);
  EXPECT_TRUE(has(con.out(), " index        =     2\n")) << con.out();
  EXPECT_EQ(countof(con.out(), errorline), 1);
}

TEST_F(dap2rtest, AngleBetweenSlipLineAndPlane) {
  struct row {
    float t, p, dip, angle;
  };
  const row rows[] = {{90, 30, 30, 0},      {-90, 60, 30, 90},   {0, 10, 70, 3.40f},
                      {30, 20, 70, 18.94f}, {0, 0, 0, 0},        {-90, -90, 0, 90},
                      {45, 90, 90, 0}};
  for (const row& r : rows) {
    const float t = rad(r.t), p = rad(r.p), d = rad(r.dip);
    // Starts at -1 so that an output tpd2ang never wrote cannot pass; a slip down the dip, as in
    // {90, 30, 30}, lies in the plane and gives 0.
    float a = -1;
    tpd2ang(&a, &t, &p, &d, 1);
    EXPECT_NEAR(deg(a), r.angle, 0.01f) << r.t << " " << r.p << " " << r.dip;
  }
}
