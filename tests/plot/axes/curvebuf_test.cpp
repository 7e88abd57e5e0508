// Running point: the count check and its boxes, the set-up menus, and the
// completion by each calculation type with its remainder messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curvetest.h"
#include "plot/axes/curvebuf.h"
#include "support/linecheck.h"

namespace qel {
namespace {

using qeltest::has;
using qeltest::inorder;

// Adds nothing to qeltest::curvefixture, so each test runs with that fixture's set-up and reads
// and writes the shared ptblock record directly.
class CurvebufTest : public qeltest::curvefixture {};

// Each case passes a copy of npa to scptnp with a mode and checks that the count comes back
// clamped in both the argument and ptblock.np. Counts above 1000 are cut to 1000 with a warning
// box, counts below 1 are raised to 1 with an error box, and of the modes tried here only mode 1
// warns about a single point.
TEST_F(CurvebufTest, CountCheckLimitsTheCountWithItsBoxes) {
  struct Case {
    int npa, mode, want;
    // The expected lines are matched in order by inorder, so other output may come between them.
    std::vector<std::string> lines;   // "" : nothing printed
  } cases[] = {
      {1500, 1, 1000,
       {" ///        subroutine scptnp            ///", " ///               WARNING               ///",
        " nb of points =    1500 > plot buffer size =    1000",
        " ===> reset nb of points =    1000", " ===> WILL NOT PLOT ALL THE DATA"}},
      {1001, 7, 1000, {" ===> WILL NOT PLOT ALL THE DATA"}},
      {1000, 1, 1000, {}},
      {2, 1, 2, {}},
      {1, 1, 1, {" ///               WARNING               ///", " nb of points =       1",
                 " ===> WILL PLOT ONLY ONE POINT"}},
      {1, 7, 1, {}},
      {1, 6, 1, {}},
      {0, 1, 1,
       {" ***        subroutine scptnp            ***", " ***                ERROR                ***",
        " nb of points np =       0", " ===> UPSTREAM PROBLEM ?",
        " Increment inconsistent with bounds ?", " ===> RESETTING np =       1"}},
      {-7, 7, 1, {" nb of points np =      -7", " ===> RESETTING np =       1"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.npa) + " mode " + std::to_string(k.mode));
    // No case expects 555, so the check on ptblock.np shows that scptnp wrote the field rather
    // than left it alone.
    ptblock.np = 555;
    // Mode 6 shows the menu: its default answer leaves it.
    qeltest::console con("\n\n");
    int n = k.npa;
    scptnp(n, k.mode);
    EXPECT_EQ(n, k.want);
    EXPECT_EQ(ptblock.np, k.want);
    const std::string out = con.out();
    // An empty list only rules out the WARNING and ERROR boxes; menu text may still appear.
    if (k.lines.empty()) {
      EXPECT_FALSE(has(out, "WARNING")) << out;
      EXPECT_FALSE(has(out, "ERROR")) << out;
    } else {
      EXPECT_TRUE(inorder(out, k.lines)) << out;
    }
    // A count of 0 or below ends at 1 through the error path, which must not also print the
    // one-point warning.
    if (k.npa < 1) {
      EXPECT_FALSE(has(out, "ONLY ONE POINT")) << out;
    }
  }
}

TEST_F(CurvebufTest, NumberOfPointsModes) {
  // Mode 5: the banner and the default, no menu.
  {
    qeltest::console con;
    // The 400 is discarded: mode 5 replaces the caller's count with the default 11.
    int n = 400;
    scptnp(n, 5);
    EXPECT_EQ(n, 11);
    EXPECT_EQ(ptblock.np, 11);
    EXPECT_EQ(con.out(),
              " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
              " @ subroutine scptnp     \n"
              " @==========================================\n"
              " INITIALIZING NUMBER OF POINTS TO:      11\n");
  }
  // Mode 2 takes the stored count; the menu edits it (code 10), and a count
  // outside 1..1000 is refused by the prompt.
  {
    // The script picks code 10 and offers 1200, which the prompt refuses with an "outside ["
    // message. One blank answer is read before 25, and the last blank leaves the menu.
    qeltest::console con("10\n1200\n\n25\n\n");
    // This 0 is not used: the menu starts from the stored 11 and writes the edited 25 back to n.
    int n = 0;
    scptnp(n, 2);
    EXPECT_EQ(n, 25);
    EXPECT_EQ(ptblock.np, 25);
    const std::string out = con.out();
    // The menu is printed twice, first with 11 and then with the edited 25, so the expected lines
    // span both listings.
    EXPECT_TRUE(inorder(out, {" -------------------------------------------",
                              " RUNNING POINT PARAMETERS:                  ",
                              " -------------------------------------------",
                              " max nb of points ................    1000",
                              " nb of points ..................10      11",
                              " nb of segments ..................      10",
                              " -------------------------------------------",
                              " EXIT ..........................99",
                              " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
                              " nb of points ..................10      25"}))
        << out;
    EXPECT_TRUE(has(out, "outside [")) << out;
  }
  // Mode 4: the banner, then the menu.
  {
    qeltest::console con("\n");
    int n = 0;
    scptnp(n, 4);
    EXPECT_EQ(n, 11);
    EXPECT_TRUE(inorder(con.out(), {" INITIALIZING NUMBER OF POINTS TO:      11",
                                    " RUNNING POINT PARAMETERS:                  "}));
  }
}

// The defaults come from mode 5, the menus from mode 0, storing without a menu from mode 1, and
// fetching from mode 3. The fetches at the end depend on the mode-0 edits made earlier in this
// same test.
TEST_F(CurvebufTest, ValuesIncrementAndNameModes) {
  // Only the mode-0 calls read this script. It answers 10 then 2.5 and 11 then -4 for scptif, 10
  // then 0.25 for scptd, and 10 then the new name for scptnam; each trailing blank leaves a menu.
  qeltest::console con("10\n2.5\n11\n-4\n\n10\n0.25\n\n10\nAngle (radians)\n\n");
  float a = 7.f, b = 8.f, d = 9.f;
  scptif(a, b, 5);
  scptd(d, 5);
  ftext<15> name("x");
  scptnam(name, 5);
  EXPECT_EQ(ptblock.pti, 0.f);
  EXPECT_EQ(ptblock.ptf, 1.f);
  EXPECT_EQ(ptblock.ptd, 0.1f);
  EXPECT_EQ(name.str(), "Point.parameter");
  // The caller receives "Point.parameter", but only its first five characters, "Point", are
  // stored, the same cut that mode 1 shows below with "Baryc".
  EXPECT_EQ(ptblock.ptname.str(), "Point");
  EXPECT_EQ(con.out(), "");   // the defaults print nothing (level 3 is off)

  // Mode 0 with menus: the caller's values edited, then stored.
  scptif(a, b, 0);
  // Mode 0 writes the edited values back into the caller's variables as well as into ptblock.
  EXPECT_EQ(a, 2.5f);
  EXPECT_EQ(b, -4.f);
  EXPECT_EQ(ptblock.pti, 2.5f);
  EXPECT_EQ(ptblock.ptf, -4.f);
  scptd(d, 0);
  EXPECT_EQ(ptblock.ptd, 0.25f);
  // The twenty-character buffer holds the whole typed answer, while the stored name keeps only
  // "Angle".
  ftext<20> nm("Barycentic coef");
  scptnam(nm, 0);
  EXPECT_EQ(ptblock.ptname.str(), "Angle");
  EXPECT_EQ(nm.trim(), "Angle (radians)");
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" RUNNING POINT parameters :                 ",
                            " initial value .................10    0.000",
                            " final   value .................11    1.000",
                            " initial value .................10    2.500",
                            " final   value .................11   -4.000",
                            " increment .....................10    0.100",
                            " name ..........................10 Barycentic coef     "}))
      << out;

  // Mode 1 stores the first 5 characters and leaves the caller's text;
  // mode 3 fetches the stored values.
  ftext<15> bary("Barycentic coef");
  scptnam(bary, 1);
  EXPECT_EQ(ptblock.ptname.str(), "Baryc");
  EXPECT_EQ(bary.str(), "Barycentic coef");
  float c = 0.f, e = 0.f, f = 0.f;
  // These expect the values from the mode-0 edits above, so moving those calls would change the
  // results.
  scptif(c, e, 3);
  scptd(f, 3);
  EXPECT_EQ(c, 2.5f);
  EXPECT_EQ(e, -4.f);
  EXPECT_EQ(f, 0.25f);
}

// One scptend completion case. type is passed as given; the cases use 100 plus the calculation
// type that the output reports.
struct EndCase {
  const char* what;
  int type, np;
  float pti, ptf, ptd;
  int wantnp;
  float wantptd;
  // Substrings that must appear, in this order.
  std::vector<std::string> lines;   // in this order
  // Substrings that must not appear anywhere in the output.
  std::vector<std::string> absent;
};

TEST_F(CurvebufTest, CompletionByType) {
  // Worked example for type 2: 1/0.3 gives 3.333 intervals, so np = 4 and remainder/ptd = 0.333
  // counts as large. Type 2 then refits ptd to 1/3, while type 3 keeps 0.3 and reports that the
  // final point is not reached. A quotient of 9.999 rounds up to 11 points, but 9.99 gives 10. A
  // tiny increment is capped at 1000 points with ptd = range/999.
  const EndCase cases[] = {
      {"type 1 without captions", 101, 11, 0.f, 1.f, 0.f, 11, 0.1f, {}, {"WARNING", "ERROR"}},
      {"type 0 one point", 100, 1, 2.f, 5.f, 3.f, 1, 0.f, {}, {"WARNING", "ERROR"}},
      {"type 2 refits a large remainder", 102, 0, 0.f, 1.f, 0.3f, 4, 1.f / 3.f,
       {" ///        subroutine scptend           ///", " Calculation type =      2",
        " np computed from td with:", "  mp  =   1000", "  np  =      4", "  pti =    0.000",
        "  ptf =    1.000", "  ptd =    0.300", "  remainder/ptd =    0.333", " ==> large remainder",
        " RECOMPUTED VALUE:", "  ptd =    0.333"},
       {"final point"}},
      {"type 3 keeps the increment", 103, 0, 0.f, 1.f, 0.3f, 4, 0.3f,
       {" Calculation type =      3", "  remainder/ptd =    0.333", " ==> large remainder",
        " ==> final point is not reached"},
       {"RECOMPUTED"}},
      {"type 2 exact", 102, 0, 0.f, 1.f, 0.1f, 11, 0.1f, {}, {"WARNING"}},
      {"type 2 small remainder refits silently", 102, 0, 0.f, 1.f, 0.099995f, 11, 0.1f, {},
       {"WARNING"}},
      {"type 3 small remainder keeps silently", 103, 0, 0.f, 1.f, 0.099995f, 11, 0.099995f, {},
       {"WARNING"}},
      {"quotient 9.999 reaches beyond", 103, 0, 0.f, 9.999f, 1.f, 11, 1.f, {}, {"WARNING"}},
      {"quotient 9.99 falls short", 103, 0, 0.f, 9.99f, 1.f, 10, 1.f,
       {" ==> final point is not reached"}, {}},
      {"descending range", 102, 0, 1.f, 0.f, -0.25f, 5, -0.25f, {}, {"WARNING", "ERROR"}},
      {"tiny increment: 1000 points over the range", 102, 0, 0.f, 1.f, 1e-6f, 1000, 1.f / 999.f,
       {" ===> WILL NOT PLOT ALL THE DATA", "  np  =   1000", " RECOMPUTED VALUE:"}, {}},
      {"quotient beyond the integer range", 102, 0, 0.f, 1e30f, 1e-30f, 1000, 1e30f / 999.f,
       {" ===> WILL NOT PLOT ALL THE DATA", " RECOMPUTED VALUE:"}, {}},
      {"single point at pti = ptf", 102, 0, 3.f, 3.f, 0.5f, 1, 0.5f,
       {" ===> WILL PLOT ONLY ONE POINT"}, {"remainder"}},
      {"unknown type 4", 104, 6, 0.f, 1.f, 0.f, 6, 0.2f,
       {" ///        subroutine scptend           ///", " Calculation type =      4",
        " ==> Unknown", " ==> RESETTING TYPE TO USE NP", " Calculation type =      1"},
       {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Starts each case from the zero record so that fields from the previous case cannot leak in.
    ptblock = ptblock_t{};
    ptblock.np = k.np;
    ptblock.pti = k.pti;
    ptblock.ptf = k.ptf;
    ptblock.ptd = k.ptd;
    // The 100-plus types must leave this caption alone, whereas types 1 and 0 in the next test
    // rewrite it.
    ptblock.ptvalue = "untouched";
    qeltest::console con("\n\n\n");
    scptend(k.type, 1);
    EXPECT_EQ(ptblock.np, k.wantnp);
    // rnp and rni are float copies of np and np - 1.
    EXPECT_EQ(ptblock.rnp, static_cast<float>(k.wantnp));
    EXPECT_EQ(ptblock.rni, static_cast<float>(k.wantnp - 1));
    EXPECT_FLOAT_EQ(ptblock.ptd, k.wantptd);
    // Completion never moves the end points; only np and ptd change.
    EXPECT_EQ(ptblock.pti, k.pti);
    EXPECT_EQ(ptblock.ptf, k.ptf);
    EXPECT_EQ(ptblock.ptvalue.trim(), "untouched");
    const std::string out = con.out();
    EXPECT_TRUE(inorder(out, k.lines)) << out;
    for (const auto& a : k.absent) EXPECT_FALSE(has(out, a)) << a << "\n" << out;
  }
}

TEST_F(CurvebufTest, CaptionsDescribeTheCompletedPoint) {
  qeltest::console con("\n");
  ptblock.ptname = "Point";
  ptblock.np = 3;
  ptblock.pti = 1.f;
  ptblock.ptf = 3.f;
  scptend(1, 1);
  // For type 1 the increment is (ptf - pti)/(np - 1) = (3 - 1)/2 = 1.
  EXPECT_EQ(ptblock.ptd, 1.f);
  EXPECT_EQ(ptblock.ptvalue.str(), " init =  1.000000 final =  3.000000 inc =  1.000000");
  // ptinfo is the stored name followed directly by ptvalue.
  EXPECT_EQ(ptblock.ptinfo.str(), "Point init =  1.000000 final =  3.000000 inc =  1.000000");
  // One point: increment 0. A blank name gives one blank before the caption.
  ptblock.ptname = "";
  ptblock.np = 1;
  ptblock.pti = -0.5f;
  ptblock.ptf = 1500.f;
  scptend(0, 1);
  // With one point there is no interval to divide by, so both the increment and rni are 0.
  EXPECT_EQ(ptblock.ptd, 0.f);
  EXPECT_EQ(ptblock.rni, 0.f);
  EXPECT_EQ(ptblock.ptvalue.str(), " init = -0.500000 final =  1500.000 inc =  0.000000");
  // The blank name leaves a single space before the caption, which the trimmed comparison checks.
  EXPECT_EQ(ptblock.ptinfo.trim(), " " + ptblock.ptvalue.trim());
  EXPECT_EQ(con.out(), "");
}

TEST_F(CurvebufTest, IncompleteRunningPointOpensTheCurveMenu) {
  // Type 1 on the zero record: error box, the curve menu (300: number of
  // points set to 5), then the completion succeeds.
  {
    // A blank acknowledges the error box, 300 opens the count entry, 10 then 5 sets np, and blanks
    // leave the menus.
    qeltest::console con("\n300\n10\n5\n\n\n");
    ptblock.ptf = 2.f;
    scptend(101, 1);
    EXPECT_EQ(ptblock.np, 5);
    // After the fix, np = 5 over 0..2 gives (2 - 0)/4 = 0.5.
    EXPECT_EQ(ptblock.ptd, 0.5f);
    const std::string out = con.out();
    EXPECT_TRUE(inorder(out, {" ***        subroutine scptend           ***",
                              " Calculation type =      1", " Computing increment from np =      0",
                              " ==> NEED TO SET np > 0", " @ subroutine scall      ",
                              " nb of segments to draw .......300   -1.000"}))
        << out;
  }
  // Inconsistent loops (wrong sign, zero increment): error box, curve menu
  // (320: increment), then a new attempt with the same type.
  struct Bad { float ptf, ptd; const char* fix; float fixed; } bads[] = {
      {0.f, 0.5f, "-0.5", -0.5f},   // descending range, positive increment
      {2.f, 0.f, "0.5", 0.5f},      // zero increment
  };
  for (const auto& b : bads) {
    SCOPED_TRACE(b.ptd);
    // The script opens entry 320 of the curve menu, types the corrected increment after code 10,
    // and exits. The retry then runs with the same type 3.
    qeltest::console con(std::string("\n320\n10\n") + b.fix + "\n\n\n");
    ptblock = ptblock_t{};
    ptblock.pti = 1.f;
    ptblock.ptf = b.ptf;
    ptblock.ptd = b.ptd;
    scptend(103, 1);
    const std::string out = con.out();
    EXPECT_TRUE(inorder(out, {" ***        subroutine scptend           ***",
                              " Calculation type =      3", " Computing np from td with:",
                              "   pti =    1.000", "   ptd =    " + std::string(b.ptd == 0.f ? "0.000" : "0.500"),
                              " ==> INCONSISTENT LOOP", " ==> NEED TO CORRECT IT",
                              " @ subroutine scall      "}))
        << out;
    EXPECT_EQ(ptblock.ptd, b.fixed);
    // Both fixes give two intervals: (0 - 1)/(-0.5) = 2 and (2 - 1)/0.5 = 2, so np = 3.
    EXPECT_EQ(ptblock.np, 3);
  }
}

TEST_F(CurvebufTest, EvenModeOffersTheCurveMenuFirst) {
  // Type 2 in dialogue: the curve menu, then the count menu of scptnp with
  // the computed count, where the user keeps it.
  qeltest::console con("\n\n");
  ptblock.pti = 0.f;
  ptblock.ptf = 1.f;
  ptblock.ptd = 0.25f;
  // Mode 0 with plain type 2 shows scall first, then the scptnp menu with the computed count.
  // 1/0.25 = 4 intervals, so 5 points; the blank answers keep that count.
  scptend(2, 0);
  EXPECT_EQ(ptblock.np, 5);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine scall      ", " @ subroutine scptnp     ",
                                  " nb of points ..................10       5"}))
      << con.out();
}

}  // namespace
}  // namespace qel
