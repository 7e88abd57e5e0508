// Quadrant notation to strike, dip and rake: the values, the boxes of each
// repair and the repair table.
#include <gtest/gtest.h>

#include <string>

#include "fault/quad2sdr.h"
#include "math/mathtest.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::countof;

namespace {

// Runs qeltest::fillangles before each test, so every test starts after the same call.
class quad2sdrtest : public ::testing::Test {
 protected:
  void SetUp() override { qeltest::fillangles(); }
};

// Console input for the pauses: each box ends by waiting at HIT RETURN, which takes one line. The
// longest case below pauses four times, so twelve blank lines are more than enough.
const std::string pauses(12, '\n');
// Each warning box holds this line once and each error box holds the error line once, so counting
// them counts boxes. The repair table is an error box of its own, so a row with one error repair
// expects two errors.
const std::string warningline = " ///               WARNING               ///";
const std::string errorline = " ***                ERROR                ***";

// Boxes shown: warnings, errors (the repair table is an error box).
struct boxes {
  int warnings, errors;
};
// Reduces a call's console output to its numbers of warning and error boxes, which each row then
// compares.
boxes counted(const std::string& out) {
  return {countof(out, warningline), countof(out, errorline)};
}

}  // namespace

// Rows give strike, dip and dip quadrant, then the strike, dip and ierr expected back and the
// boxes shown. The strike returned is the one of the two opposite strikes whose right-hand side
// (strike + 90) lies within 90 degrees of the quadrant letter. For 120 with E: 300 + 90 = 30 is 60
// degrees from E at 90, while 120 + 90 = 210 is 120 away, so 300.
TEST_F(quad2sdrtest, StrikeAndDipQuadrant) {
  struct row {
    float strike, dip;
    const char* q;
    float az, dipout;
    int ierr, warnings, errors;
  };
  // A quadrant square to the strike (0 with N, 270 with E) picks no side, giving ierr 1 and an
  // error. A strike out of [0,360[ is wrapped with only a warning, and a dip out of [0,90] on
  // either side is an error and returns 90. A bad letter is only a warning at dip 90; elsewhere it
  // is an error, and the strike comes back unchanged.
  const row rows[] = {
      {45, 30, "N", 225, 30, 0, 0, 0},  {45, 30, "S", 45, 30, 0, 0, 0},
      {0, 30, "W", 180, 30, 0, 0, 0},   {0, 30, "E", 0, 30, 0, 0, 0},
      {0, 30, "N", 0, 30, 1, 0, 2},     {90, 30, "N", 270, 30, 0, 0, 0},
      {180, 30, "E", 0, 30, 0, 0, 0},   {270, 30, "S", 90, 30, 0, 0, 0},
      {120, 30, "E", 300, 30, 0, 0, 0}, {200, 30, "N", 200, 30, 0, 0, 0},
      {300, 30, "W", 120, 30, 0, 0, 0}, {370, 30, "E", 10, 30, 0, 1, 0},
      {-90, 30, "S", 90, 30, 0, 1, 0},  {45, 95, "S", 45, 90, 1, 0, 2},
      {45, -5, "S", 45, 90, 1, 0, 2},   {45, 90, "x", 45, 90, 0, 1, 0},
      {45, 40, "n", 45, 40, 1, 0, 2},   {45, 40, "", 45, 40, 1, 0, 2},
      {270, 40, "E", 270, 40, 1, 0, 2},
  };
  for (const row& r : rows) {
    qeltest::console con(pauses);
    // Sentinels that no row expects, so an output the call leaves unwritten fails the row.
    float az = -1, dip = -1;
    int ierr = 7;
    addh2ad(az, dip, ierr, r.strike, r.dip, r.q);
    // Labels each failing check with the row's input, and the box checks also print the whole
    // console output.
    const std::string what = std::to_string(r.strike) + " " + std::to_string(r.dip) + " " + r.q;
    EXPECT_EQ(az, r.az) << what;
    EXPECT_EQ(dip, r.dipout) << what;
    EXPECT_EQ(ierr, r.ierr) << what;
    const boxes b = counted(con.out());
    EXPECT_EQ(b.warnings, r.warnings) << what << con.out();
    EXPECT_EQ(b.errors, r.errors) << what << con.out();
  }
}

// Rows give strike, pitch, pitch quadrant and fault type, then the rake expected back. A quadrant
// on the strike's own end gives the rake pair -pitch and 180 - pitch; the opposite end gives pitch
// - 180 and pitch. The type picks one of the pair: strike 30, pitch 40 on the N end gives -40 for
// N and 140 for D.
TEST_F(quad2sdrtest, RakeFromPitch) {
  struct row {
    float strike, pitch;
    const char *rq, *t;
    float rake;
    int ierr, warnings, errors;
  };
  // At pitch 90 the quadrant does not matter, so x there is only a warning; at pitch 30 or 95 it
  // is an error. Strike 0 with E is square to the strike and becomes S (see the line-by-line
  // case), giving the pair -140 and 40, and type S takes 40.
  const row rows[] = {
      {30, 40, "N", "N", -40, 0, 0, 0},  {30, 40, "S", "I", 40, 0, 0, 0},
      {30, 40, "N", "D", 140, 0, 0, 0},  {30, 40, "S", "N", -140, 0, 0, 0},
      {30, 0, "S", "I", 180, 0, 0, 0},   {30, 0, "N", "S", 0, 0, 0, 0},
      {30, 90, "x", "N", -90, 0, 1, 0},  {30, 30, "x", "N", -90, 1, 0, 2},
      {30, 95, "N", "S", 0, 1, 0, 2},    {0, 40, "E", "S", 40, 1, 0, 2},
      {0, 0, "N", "x", 0, 1, 0, 2},      {0, 40, "N", "x", 140, 1, 0, 2},
      {200, 30, "W", "N", -30, 0, 0, 0}, {300, 30, "S", "I", 30, 0, 0, 0},
      {270, 30, "N", "D", -150, 1, 0, 2}, {100, 20, "E", "I", 160, 0, 0, 0},
      {30, 40, "n", "N", -90, 1, 0, 2},  {30, 40, "N", "d", 140, 1, 0, 2},
  };
  for (const row& r : rows) {
    qeltest::console con(pauses);
    float rake = -999;
    int ierr = 7;
    arrhft2r(rake, ierr, r.strike, r.pitch, r.rq, r.t);
    const std::string what =
        std::to_string(r.strike) + " " + std::to_string(r.pitch) + " " + r.rq + " " + r.t;
    EXPECT_EQ(rake, r.rake) << what;
    EXPECT_EQ(ierr, r.ierr) << what;
    const boxes b = counted(con.out());
    EXPECT_EQ(b.warnings, r.warnings) << what << con.out();
    EXPECT_EQ(b.errors, r.errors) << what << con.out();
  }
}

TEST_F(quad2sdrtest, RakeFromSlipAzimuth) {
  struct row {
    float strike, dip, az;
    const char* t;
    float rake, dipout;
    int ierr, warnings, errors;
  };
  // Azimuth 450 is wrapped to 90 with only a warning. Dip 90 cannot take an azimuth, so it is
  // lowered to 89 with an error. Type S on the dip line (azimuth 90 on strike 0) is an error.
  const row rows[] = {
      {0, 30, 90, "N", -90, 30, 0, 0, 0},       {0, 30, 90, "I", 90, 30, 0, 0, 0},
      {0, 30, 270, "N", -90, 30, 0, 0, 0},      {0, 30, 45, "N", -49.11f, 30, 0, 0, 0},
      {0, 30, 45, "I", 130.89f, 30, 0, 0, 0},   {0, 30, 135, "N", -130.89f, 30, 0, 0, 0},
      {0, 30, 135, "D", -130.89f, 30, 0, 0, 0}, {0, 30, 45, "S", -49.11f, 30, 0, 0, 0},
      {0, 30, 0, "N", 0, 30, 1, 0, 2},          {0, 30, 180, "D", -180, 30, 0, 0, 0},
      {0, 30, 90, "S", -90, 30, 1, 0, 2},       {0, 30, 0, "x", 0, 30, 1, 0, 2},
      {10, 30, 190, "x", 0, 30, 1, 0, 2},       {0, 30, 90, "x", 90, 30, 1, 0, 2},
      {0, 90, 90, "N", -90, 89, 1, 0, 2},       {0, 30, 450, "N", -90, 30, 0, 1, 0},
      {270, 30, 90, "D", 180, 30, 0, 0, 0},     {270, 30, 90, "S", 0, 30, 0, 0, 0},
  };
  for (const row& r : rows) {
    qeltest::console con(pauses);
    // dip is in-out, because the call may lower it, as 90 becomes 89.
    float rake = -999, dip = r.dip;
    int ierr = 7;
    adaft2r(rake, dip, ierr, r.strike, r.az, r.t);
    const std::string what = std::to_string(r.strike) + " " + std::to_string(r.dip) + " " +
                             std::to_string(r.az) + " " + r.t;
    // The rake comes from float trigonometry, so it is compared within 0.01 degree, the precision
    // of the row values.
    EXPECT_NEAR(rake, r.rake, 0.01f) << what;
    EXPECT_EQ(dip, r.dipout) << what;
    EXPECT_EQ(ierr, r.ierr) << what;
    const boxes b = counted(con.out());
    EXPECT_EQ(b.warnings, r.warnings) << what << con.out();
    EXPECT_EQ(b.errors, r.errors) << what << con.out();
  }
}

// Every box of a datum in the order of the repairs, then the repair table,
// line by line.
TEST_F(quad2sdrtest, BoxesAndRepairTableLineByLine) {
  {
    qeltest::console con(pauses);
    float az, dip;
    int ierr;
    // Three repairs, shown in order: the strike warning (370 to 10), the dip error (95 to 90) and
    // the quadrant warning, which prints the repaired dip and strike and picks E. The table of
    // input against new values comes last.
    addh2ad(az, dip, ierr, 370, 95, "x");
    EXPECT_EQ(con.out(), R"( ///////////////////////////////////////////
 ///        subroutine addh2ad           ///
 ///               WARNING               ///
 ///////////////////////////////////////////
 input strike out of [0,360[
 input strike =   370.00
 ==> strike reset to :    10.00
 ===> HIT RETURN TO CONTINUE
 ///////////////////////////////////////////
 *******************************************
 *******************************************
 ***                                     ***
 ***        subroutine addh2ad           ***
 ***                                     ***
 ***                ERROR                ***
 ***                                     ***
 *******************************************
 *******************************************
 input dip out of [0,90]
 input dip =    95.00
 ==> dip reset to:    90.00
 ===> HIT RETURN TO CONTINUE
 *******************************************
 ///////////////////////////////////////////
 ///        subroutine addh2ad           ///
 ///               WARNING               ///
 ///////////////////////////////////////////
 incorrect dip quadrant
 input dip quadrant = x
 dip                =    90.00
 strike             =    10.00
  ==> dip quadrant reset to: E
 ===> HIT RETURN TO CONTINUE
 ///////////////////////////////////////////
 *******************************************
 *******************************************
 ***                                     ***
 ***        subroutine addh2ad           ***
 ***                                     ***
 ***                ERROR                ***
 ***                                     ***
 *******************************************
 *******************************************
 INCONSISTENT STRIKE & DIP DATA !
 INPUT FILE REQUIRES CORRECTION
 Continuing with altered data:
 ----------------------------------
 | DATA         |  INPUT |    NEW |
 | strike       |  370.0 |   10.0 |
 | dip          |   95.0 |   90.0 |
 | dip quadrant |      x |      E |
 ----------------------------------
 ===> HIT RETURN TO CONTINUE
 *******************************************
)");
  }
  {
    qeltest::console con(pauses);
    float rake;
    int ierr;
    arrhft2r(rake, ierr, 0, 40, "E", "q");
    EXPECT_EQ(con.out(), R"( *******************************************
 *******************************************
 ***                                     ***
 ***        subroutine arrhft2r          ***
 ***                                     ***
 ***                ERROR                ***
 ***                                     ***
 *******************************************
 *******************************************
 input fault type = q
 ==> fault type reset to: I
 ===> HIT RETURN TO CONTINUE
 *******************************************
 *******************************************
 *******************************************
 ***                                     ***
 ***        subroutine arrhft2r          ***
 ***                                     ***
 ***                ERROR                ***
 ***                                     ***
 *******************************************
 *******************************************
 strike           =     0.00
 input rake hemis = E
 ==> rake hemis reset to: S
 ===> HIT RETURN TO CONTINUE
 *******************************************
 *******************************************
 *******************************************
 ***                                     ***
 ***        subroutine arrhft2r          ***
 ***                                     ***
 ***                ERROR                ***
 ***                                     ***
 *******************************************
 *******************************************
 INCONSISTENT SLIP DATA !
 CASE 1: SLIP GIVEN BY RAKE
 INPUT FILE REQUIRES CORRECTION
 Continuing with altered data:
 ----------------------------------
 | DATA         |  INPUT |    NEW |
 | rake         |   40.0 |   40.0 |
 | strike       |    0.0 |    0.0 |
 | rake quadran |      E |      S |
 | fault type   |      q |      I |
 ----------------------------------
 ===> HIT RETURN TO CONTINUE
 *******************************************
)");
  }
  {
    qeltest::console con(pauses);
    float rake, dip = 90;
    int ierr;
    // Azimuth -360 is wrapped to 0 with a warning, then dip 90 is an error and becomes 89. Azimuth
    // 0 runs along strike 0, so type N is an error and becomes S, giving rake 0. The type box
    // still prints the azimuth as given.
    adaft2r(rake, dip, ierr, 0, -360, "N");
    EXPECT_EQ(con.out(), R"( ///////////////////////////////////////////
 ///        subroutine adaft2r           ///
 ///               WARNING               ///
 ///////////////////////////////////////////
 input slip azimuth out of [0,360[:
 input slip azimuth =  -360.00
 ==> slip azimuth reset to :     0.00
 ===> HIT RETURN TO CONTINUE
 ///////////////////////////////////////////
 *******************************************
 *******************************************
 ***                                     ***
 ***        subroutine adaft2r           ***
 ***                                     ***
 ***                ERROR                ***
 ***                                     ***
 *******************************************
 *******************************************
 fault plane dip =    90.00
 Cannot define slip by azimuth
 if plane dip = 90
 ==> THIS DATA NEED BE ENTERED AS RAKE
 ==> dip reset to:    89.00
 ===> HIT RETURN TO CONTINUE
 *******************************************
 *******************************************
 *******************************************
 ***                                     ***
 ***        subroutine adaft2r           ***
 ***                                     ***
 ***                ERROR                ***
 ***                                     ***
 *******************************************
 *******************************************
 input slip azimuth =  -360.00
 fault strike =     0.00
 fault type = N
 strike slip movement
 fault type must be either S or D
 ==> fault type reset to: S
 ===> HIT RETURN TO CONTINUE
 *******************************************
 *******************************************
 *******************************************
 ***                                     ***
 ***        subroutine adaft2r           ***
 ***                                     ***
 ***                ERROR                ***
 ***                                     ***
 *******************************************
 *******************************************
 INCONSISTENT SLIP DATA !
 CASE 2: SLIP GIVEN BY AZIMUTH
 INPUT FILE REQUIRES CORRECTION
 Continuing with altered data:
 ----------------------------------
 | DATA         |  INPUT |    NEW |
 | rake         |    0.0 |    0.0 |
 | slip azimuth | -360.0 |    0.0 |
 | strike       |    0.0 |    0.0 |
 | dip          |   90.0 |   89.0 |
 | fault type   |      N |      S |
 ----------------------------------
 ===> HIT RETURN TO CONTINUE
 *******************************************
)");
  }
}
