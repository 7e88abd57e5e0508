// Range checks of reals and integers and the nine zones around a box.
#include <gtest/gtest.h>

#include <cmath>

#include "general/checks.h"
#include "general/dialogue.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::has;
using qeltest::runstopped;

TEST(Checks, RealInsideIsSilent) {
  qeltest::resetconsole();
  console con;
  // Both ends of [0, 1] count as inside; ierr starts at 7 to show that it is set to 0.
  for (float v : {0.f, 1.f, 0.5f}) {
    int ierr = 7;
    crevin2("x", v, 0.f, 1.f, "caller", 0, ierr);
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(con.out(), "");
}

TEST(Checks, RealOutsideByGravity) {
  struct row {
    int igrave;
    float v;
    const char* input;   // pause and question answers
    float after;
    const char* box;
    const char* closing;
  };
  // By gravity: 0 warns and 1 errs, each resetting to the bound crossed (-1 becomes 0, 2 becomes
  // 1) and pausing; 2 and 3 also ask the stop question, answered so that the run resumes; the
  // unknown 7 is reported as reset to 3 and its NaN becomes 1.
  const row rows[] = {
      {0, -1.f, "\n", 0.f, "WARNING", " ==> RESET x =        0.000000\n ===> HIT RETURN TO CONTINUE\n /"},
      {1, 2.f, "\n", 1.f, "ERROR", " ==> RESET x =        1.000000\n ===> HIT RETURN TO CONTINUE\n *"},
      {2, 2.f, "\n\n", 1.f, "ERROR", "RESUMING EXECUTION\n ===> HIT RETURN"},
      {3, 2.f, "n\n\n", 1.f, "ERROR", "QUESTIONABLE\n RESUMING EXECUTION\n ===> HIT RETURN"},
      {7, std::nanf(""), "n\n\n", 1.f, "ERROR",
       " unknown  gravity =            7\n ==> RESET gravity =            3\n"},
  };
  for (const auto& r : rows) {
    qeltest::resetconsole();
    console con(r.input);
    float v = r.v;
    int igrave = r.igrave;
    int ierr = 0;
    // The padded names appear trimmed in the messages, as the checks for " x = " and "caller\n"
    // show.
    crevin2("   x     ", v, 0.f, 1.f, "  caller  ", igrave, ierr);
    EXPECT_EQ(ierr, 1) << r.igrave;
    EXPECT_EQ(v, r.after) << r.igrave;
    // Even when gravity 7 is reported reset to 3, the caller's igrave keeps its value.
    EXPECT_EQ(igrave, r.igrave);
    const std::string out = con.out();
    EXPECT_TRUE(has(out, "subroutine crevin      ")) << out;
    EXPECT_TRUE(has(out, r.box)) << r.igrave;
    EXPECT_TRUE(has(out, " Problem in subroutine: caller\n")) << out;
    EXPECT_TRUE(has(out, "       1.000000 ]\n")) << out;
    EXPECT_TRUE(has(out, " x = ")) << out;
    EXPECT_TRUE(has(out, " outside [        0.000000 ,")) << out;
    EXPECT_TRUE(has(out, r.closing)) << r.igrave << "\n" << out;
  }
}

TEST(Checks, RealFatalKeepsTheValueAndStops) {
  qeltest::resetconsole();
  console con("");
  float v = 5.f;
  int ierr = 0;
  // Gravity 4 stops at once, with no question and no reset, so v stays 5.
  EXPECT_THROW(crevin2("x", v, 0.f, 1.f, "caller", 4, ierr), runstopped);
  EXPECT_EQ(v, 5.f);
  EXPECT_FALSE(has(con.out(), "==> RESET"));
  EXPECT_TRUE(has(con.out(), "EXECUTION STOPPED BY PROGRAM"));
}

TEST(Checks, Integers) {
  qeltest::resetconsole();
  {
    console con;
    int ierr = 5;
    // cinmax accepts a count equal to its maximum, and cinvin accepts both ends of its range.
    cinmax(10, 10, "r", "n", ierr);
    EXPECT_EQ(ierr, 0);
    for (int n : {-2, 3}) {
      cinvin(n, -2, 3, "r", "n", ierr);
      EXPECT_EQ(ierr, 0);
    }
    EXPECT_EQ(con.out(), "");
  }
  {
    // "n" answers the stop question so that the run resumes, and the empty line answers the pause.
    console con("n\n\n");   // do not stop, then the pause
    int ierr = 0;
    cinmax(11, 10, " reader ", " ndata ", ierr);
    EXPECT_EQ(ierr, 1);
    const std::string out = con.out();
    EXPECT_TRUE(has(out, "subroutine cinmax"));
    EXPECT_TRUE(has(out, " ndata =           11 > max =           10\n Problem originated in :\n"
                         " subroutine: reader\n"));
    EXPECT_TRUE(has(out, "THE TWILIGHT ZONE"));
  }
  {
    console con("n\n\n");
    int ierr = 0;
    cinvin(4, -2, 3, "reader", "k", ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_TRUE(has(con.out(), " k =            4\n outside [           -2 ,            3 ]\n"));
  }
  {
    // An empty answer takes the default, which for cinvin stops the run.
    console con("\n");   // the default answer stops
    int ierr = 0;
    EXPECT_THROW(cinvin(-3, -2, 3, "reader", "k", ierr), runstopped);
  }
}

TEST(Checks, LocateZones) {
  qeltest::resetconsole();
  console con;
  // Around the box [0,1]x[0,1]: inside or on an edge gives 0, above gives 1 to 3 from left to
  // right, right 4, below-right 5, below 6, below-left 7, left 8; for example (-1, 2) gives 1, (1,
  // 2) gives 2 and (3, 2) gives 3.
  const float xa[] = {-1, 0, 1, 2, 2, 0.5f, 0.5f, -1, 0, 1, 1};
  const float ya[] = {2, 2, 2, 0.5f, -1, -1, 0.5f, -1, 0.5f, 2, 1};
  const int want[] = {1, 2, 2, 4, 5, 6, 0, 7, 0, 2, 0};
  int loc[11];
  locate2dbox(loc, 0, 1, 0, 1, xa, ya, 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(loc[i], want[i]) << i;
  const float xb[] = {-1, 3, 3};
  const float yb[] = {0.5f, 0.5f, 2};
  int lb[3];
  locate2dbox(lb, 0, 1, 0, 1, xb, yb, 3);
  EXPECT_EQ(lb[0], 8);
  EXPECT_EQ(lb[1], 4);
  EXPECT_EQ(lb[2], 3);
  int none[1] = {99};
  // With n = 0 no entry of the location array is written.
  locate2dbox(none, 0, 1, 0, 1, xa, ya, 0);
  EXPECT_EQ(none[0], 99);
  EXPECT_EQ(con.out(), "");
}

TEST(Checks, LocateNotANumber) {
  qeltest::resetconsole();
  console con("\n\n");
  const float nan = std::nanf("");
  const float xa[] = {nan, 0.5f, 0.5f};
  const float ya[] = {0.5f, nan, 0.5f};
  int loc[3];
  // A NaN x marks the point -1 and a NaN y marks it -2, each with a range report and a pause read
  // from the keyboard; the third point lies inside.
  locate2dbox(loc, 0, 1, 0, 1, xa, ya, 3);
  EXPECT_EQ(loc[0], -1);
  EXPECT_EQ(loc[1], -2);
  EXPECT_EQ(loc[2], 0);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " X RANGE TEST FAILED FOR:\n X    =          NaN\n Xmin =   0.0000    \n"
                       " Xmax =   1.0000    \n => SET LOCATION =  -1\n"))
      << out;
  EXPECT_TRUE(has(out, " Y RANGE TEST FAILED FOR:\n"));
  EXPECT_TRUE(has(out, " => SET LOCATION =  -2\n"));
}
