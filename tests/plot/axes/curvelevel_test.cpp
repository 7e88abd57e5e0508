// Level curves by calculation type, their menu and captions, and the
// curve-parameter status page and menu.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "curvetest.h"
#include "plot/axes/curvelevel.h"
#include "support/linecheck.h"

namespace qel {
namespace {

using qeltest::has;
using qeltest::inorder;

// This fixture shares curvefixture's SetUp, so the level record starts zeroed.
class CurvelevelTest : public qeltest::curvefixture {};

TEST_F(CurvelevelTest, CompletionByType) {
  // i, f and d are the initial, final and increment levels; n is the level count; lines must
  // appear in order and absent must not appear at all.
  struct Case {
    const char* what;
    int type;
    float i, f, d;
    int n;
    int wantn, wanttype;
    float wantd;
    std::vector<std::string> lines;
    std::vector<std::string> absent;
  } cases[] = {
      {"type 1", 1, 0.f, 1.f, 0.f, 11, 11, 1, 0.1f, {}, {"WARNING", "ERROR"}},
      {"type 1 one level", 1, 0.f, 1.f, 0.f, 1, 1, 1, 1.f, {}, {"WARNING", "ERROR"}},
      {"type 0 no level", 0, 0.f, 1.f, 5.f, 0, 1, 0, 1.f,
       {" ***        subroutine sclevel2          ***", " Computing increment from nb of curves",
        "  Calculation type =    0", "  nb of curves =    0", " ==> NEED nb > 0",
        " ==> RESET nb =    1"},
       {}},
      {"type 2 refits", 2, 0.f, 1.f, 0.3f, 0, 4, 2, 1.f / 3.f,
       {" ///        subroutine sclevel2          ///", " Levels computed from increment:",
        "  Calculation type    =    2", "  nb of levels        =    4",
        "  initial             =    0.000", "  final               =    1.000",
        "  increment           =    0.300", "  remainder/increment =    0.333",
        " ==> large remainder", " ==> RECOMPUTED:", "  increment =    0.333"},
       {"not reached"}},
      {"type 3 keeps", 3, 0.f, 1.f, 0.3f, 0, 4, 3, 0.3f,
       {" ==> large remainder", " ==> final level not reached"}, {"RECOMPUTED"}},
      {"type 2 without limit", 2, 0.f, 1.f, 0.0005f, 0, 2001, 2, 0.0005f, {}, {"scptnp"}},
      {"type 2 quotient beyond the integer range", 2, 0.f, 1e30f, 1e-30f, 0, INT_MAX, 2,
       1e30f / static_cast<float>(INT_MAX - 1), {" ==> large remainder"}, {}},
      {"type 2 inconsistent", 2, 1.f, 0.f, 0.5f, 7, 1, 1, 1.f,
       {" ***        subroutine sclevel2          ***", " Levels computed from increment:",
        "  Calculation type    =    2", "  initial             =    1.000",
        "  final               =    0.000", "  increment           =    0.500",
        " ==> INCONSISTENT LOOP", " ==> NEED TO CORRECT IT", " ==> SETTING SINGLE LEVEL",
        "  Nb of levels        =    1", "  Calculation type    =    1"},
       {}},
      {"type 3 zero increment", 3, 0.f, 1.f, 0.f, 7, 1, 1, 1.f, {" ==> SETTING SINGLE LEVEL"}, {}},
      {"type 2 single level", 2, 2.f, 2.f, 0.5f, 0, 1, 2, 0.5f, {}, {"WARNING", "ERROR"}},
      {"type 4 with 5 levels", 4, 0.f, 3.f, 0.7f, 5, 1, 4, 0.7f,
       {" Single level:", "  Calculation type    =    4", "  nb of levels        =    5",
        "  initial             =    0.000", "  final               =    3.000",
        "  increment           =    0.700", " ==> RESETTING:", "  Nb of levels        =    1"},
       {}},
      {"type 4 with one level", 4, 0.f, 3.f, 0.7f, 1, 1, 4, 0.7f, {}, {"WARNING"}},
      {"type 7", 7, 0.f, 1.f, 0.25f, 0, 5, 2, 0.25f,
       {" Calculation type =    7", " ==> Unknown", " ==> RESETTING TYPE TO USE INCREMENT",
        " Calculation type =    2"},
       {}},
      {"type -1", -1, 0.f, 1.f, 0.25f, 0, 5, 2, 0.25f, {" ==> RESETTING TYPE TO USE INCREMENT"},
       {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Three empty lines answer the pauses of any warning or error box; cases without a box leave
    // them unread.
    qeltest::console con("\n\n\n");
    float i = k.i, f = k.f, d = k.d;
    int n = k.n, t = k.type;
    ftext<10> name("dip");
    sclevel2(i, f, d, n, t, name, 1);
    EXPECT_EQ(n, k.wantn);
    EXPECT_EQ(t, k.wanttype);
    EXPECT_FLOAT_EQ(d, k.wantd);
    // The initial and final levels are never changed by the completion, only the count, type and
    // increment.
    EXPECT_EQ(i, k.i);
    EXPECT_EQ(f, k.f);
    // After the call, the level record mirrors every value returned to the caller.
    EXPECT_EQ(plevblock.nlev, n);
    EXPECT_EQ(plevblock.plevd, d);
    EXPECT_EQ(plevblock.plevi, i);
    EXPECT_EQ(plevblock.plevf, f);
    EXPECT_EQ(plevblock.plevname, "dip");
    const std::string out = con.out();
    EXPECT_TRUE(inorder(out, k.lines)) << out;
    for (const auto& a : k.absent) EXPECT_FALSE(has(out, a)) << a << "\n" << out;
    // Mode 1 only completes and stores; it never reaches the menu prompt.
    EXPECT_FALSE(has(out, "your choice"));
  }
}

TEST_F(CurvelevelTest, CaptionsAndDefaults) {
  qeltest::console con;
  float i = 1.f, f = 3.f, d = 1.f;
  int n = 0, t = 2;
  ftext<10> name("levels");
  // Worked value: with type 2, a count of 0 and an increment of 1 from 1 to 3 give n = 3.
  sclevel2(i, f, d, n, t, name, 1);
  EXPECT_EQ(n, 3);
  // "levels" is stored cut to its first five characters, "level".
  EXPECT_EQ(plevblock.plevname, "level");
  EXPECT_EQ(plevblock.plevvalue.trim(), " init = 1.000 final = 3.000 inc = 1.000");
  EXPECT_EQ(plevblock.plevinfo.trim(), "level init = 1.000 final = 3.000 inc = 1.000");
  // Wider numbers take more room, up to 9 characters; beyond, decimals are
  // dropped and a positive value starts with a blank.
  i = -1234.5f;
  f = 99999.f;
  n = 2;
  t = 1;
  name = "  ";
  // With type 1, two levels from -1234.5 to 99999 give d = 101233.5; with three decimals that
  // would take 10 characters, so it is printed as " 101233.5".
  sclevel2(i, f, d, n, t, name, 1);
  EXPECT_EQ(plevblock.plevvalue.trim(), " init = -1234.500 final = 99999.000 inc =  101233.5");
  // The caption starts with the blank name "  " followed by the value text.
  EXPECT_EQ(plevblock.plevinfo.trim(), "  init = -1234.500 final = 99999.000 inc =  101233.5");
  // Mode 5: the defaults, type 1, nothing printed; mode 3 fetches.
  t = 3;
  // The type 3 passed in is overwritten: mode 5 returns the defaults 0, 1, 0.1, 11 levels, type 1
  // and the name "level".
  sclevel2(i, f, d, n, t, name, 5);
  EXPECT_EQ(i, 0.f);
  EXPECT_EQ(f, 1.f);
  EXPECT_FLOAT_EQ(d, 0.1f);
  EXPECT_EQ(n, 11);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(name.trim(), "level");
  // Every input is 5, so each fetched value that differs proves mode 3 read it from the record
  // written by the mode-5 call.
  float i3 = 5.f, f3 = 5.f, d3 = 5.f;
  int n3 = 5, t3 = 1;
  ftext<10> name3;
  sclevel2(i3, f3, d3, n3, t3, name3, 3);
  EXPECT_EQ(n3, 11);
  EXPECT_EQ(f3, 1.f);
  EXPECT_EQ(name3.trim(), "level");
  EXPECT_EQ(con.out(), "");
}

TEST_F(CurvelevelTest, LevelMenu) {
  // On the zero record with type 2: a single level. Then the menu: code 12
  // refuses 0 and accepts -0.2 on a descending range; 14 refuses 0 and
  // sets 5 levels; 20 sets a single level without completion; 55 completes
  // again; 99 stores.
  qeltest::console con("\n" "10\n1\n" "12\n0\n\n-0.2\n" "14\n0\n\n5\n" "20\n2.5\n" "55\n" "\n");
  // With everything at zero, the type-2 completion on entry has a zero increment and falls back to
  // a single level; the first input line answers that box.
  float i = 0.f, f = 0.f, d = 0.f;
  int n = 0, t = 2;
  ftext<10> name;
  sclevel2(i, f, d, n, t, name, 2);
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" ==> SETTING SINGLE LEVEL", " @ subroutine sclevel2   ",
                            " -------------------------------------------",
                            "          CURVES LEVEL PARAMETER",
                            " -------------------------------------------",
                            " level name       :           ", " Calculation type =    1",
                            " level initial value ...........10    0.000",
                            " level final   value ...........11    0.000",
                            " level increment ...............12    1.000",
                            " modify init, final & inc ......13",
                            " nb of level curves ............14    1",
                            " modify init, final & nb .......15",
                            " single level value ............20    0.000",
                            " -------------------------------------------",
                            " EXIT ..........................99",
                            // 10: initial level 1, completed as one level
                            " level initial value ...........10    1.000",
                            // 12: 0 refused, -0.2 accepted: 6 levels from 1 to 0
                            " Increment =    0.000", " Increment MUST be non zero", " ==> BACK TO QUERY",
                            " Calculation type =    2", " nb of level curves ............14    6",
                            // 14: 0 refused, 5 levels: increment -0.25
                            " Nb of level curves =    0", " MUST BE > 0",
                            " Calculation type =    1", " level increment ...............12   -0.250",
                            // 20: single level 2.5 shown at once
                            " Calculation type =    4", " level initial value ...........10    2.500",
                            " level final   value ...........11    2.500",
                            " level increment ...............12    1.000"}))
      << out;
  EXPECT_EQ(qeltest::countof(out, " ==> RESETTING:"), 0);   // 20 and 55 with one level: silent
  // The 20 and 2.5 inputs leave type 4 with i = f = 2.5, and code 55 completes it again without a
  // change.
  EXPECT_EQ(t, 4);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(i, 2.5f);
  EXPECT_EQ(f, 2.5f);
  EXPECT_EQ(d, 1.f);
  EXPECT_EQ(plevblock.nlev, 1);
  EXPECT_EQ(plevblock.plevf, 2.5f);
}

TEST_F(CurvelevelTest, UnrecognisedLevelCodeCompletesAgain) {
  // The script: the pause of the warning on entry, code 55 with the pause of its warning, then an
  // empty line that leaves the menu.
  qeltest::console con("\n" "55\n\n" "\n");
  float i = 0.f, f = 1.f, d = 0.3f;
  int n = 0, t = 3;
  ftext<10> name("lv");
  // Mode 0 completes on entry and, as the script shows, also runs the menu, so the type-3 warning
  // is printed once on entry and once for code 55.
  sclevel2(i, f, d, n, t, name, 0);
  EXPECT_EQ(qeltest::countof(con.out(), " ==> final level not reached"), 2);
  // Type 3 never recomputes the increment, however often it is completed.
  EXPECT_EQ(d, 0.3f);
}

// The curve state shown by the pages below.
void fillcurvestate() {
  pfixblock.nparfix = 2;
  pfixblock.pfixname(1) = "dip";
  pfixblock.pfixvalue(1) = " 2.700000";
  pfixblock.ipfixtype(1) = 1;
  pfixblock.pfixname(2) = "fault";
  pfixblock.pfixvalue(2) = "normal";
  pfixblock.ipfixtype(2) = 3;
  pfixblock.pfixname(3) = "third";
  plevblock.plevname = "level";
  plevblock.plevi = 0.f;
  plevblock.plevf = 1.f;
  plevblock.plevd = 0.1f;
  plevblock.nlev = 11;
  ptblock.np = 11;
  ptblock.rni = 10.f;
  ptblock.pti = 0.f;
  ptblock.ptf = 1.f;
  ptblock.ptd = 0.1f;
  ptblock.ptname = "Point";
}

TEST_F(CurvelevelTest, StatusPage) {
  fillcurvestate();
  qeltest::console con;
  // Mode 6 prints the status page once, with no menu and no input.
  scall(6);
  // Each row is a blank, five blanks, the name padded to 5, a blank, the value text padded to 9,
  // the type in 3 columns, the dots and the index.
  const std::string row1 = " " + std::string(5, ' ') + "dip  " + " " + " 2.700000" + "  1" + " ......." + " 1";
  const std::string row2 = " " + std::string(5, ' ') + "fault" + " " + "normal   " + "  3" + " ......." + " 2";
  EXPECT_EQ(con.out(),
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
            " @ subroutine scall      \n"
            " @==========================================\n"
            " -------------------------------------------\n"
            "                  CURVES\n"
            "          1 - FIXED PARAMETERS\n"
            " max nb of fixed params    :      4\n"
            " current nb of fixed params:      2\n"
            " current fixed parameters:\n"
            " name       value     type   index\n" +
                row1 + "\n" + row2 + "\n" +
                " -------------------------------------------\n"
                "          2 - LEVEL PARAMETERS\n"
                " level name ...............: level\n"
                " level initial value ......:    0.000\n"
                " level final   value ......:    1.000\n"
                " level increment ..........:    0.100\n"
                " single level value .......:    0.000\n"
                " nb of level curves .......:     11\n"
                " -------------------------------------------\n"
                "          3 - RUNNING POINT PARAMETERS\n"
                " max nb of points .........:   1000\n"
                " nb of points to draw .....:     11\n"
                " nb of segments to draw ...:   10.000\n"
                " initial value ............:    0.000\n"
                " final   value ............:    1.000\n"
                " increment ................:    0.100\n"
                " name .....................: Point\n"
                " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n");
  // Odd modes other than 5 do nothing.
  con.clear();
  scall(1);
  scall(3);
  EXPECT_EQ(con.out(), "");
}

TEST_F(CurvelevelTest, CurveMenu) {
  fillcurvestate();
  // Code 3 with two fixed parameters: the page again without action; code 2
  // edits parameter 2; 310 sets the first value; 210 opens the level menu.
  qeltest::console con("3\n" "2\n\n" "310\n10\n-2\n\n" "210\n\n" "\n");
  // The script: code 3 shows the page again; code 2 edits parameter 2 and an empty line leaves it;
  // 310 opens the point menu, where code 10 sets -2 and an empty line leaves it; 210 opens the
  // level menu and an empty line leaves it; a final empty line leaves scall.
  scall(0);
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" -------------------------------------------",
                            "            CURVES PARAMETERS",
                            " -------------------------------------------",
                            "          1 - FIXED PARAMETERS",
                            " max nb of fixed params ..........      4",
                            " current nb of fixed params ...100      2",
                            " current fixed parameters:", " name       value     type   index",
                            " -------------------------------------------",
                            "          2 - LEVEL PARAMETERS",
                            " nb of level curves ...........200     11",
                            " level initial value ..........210    0.000",
                            " level final   value ..........210    1.000",
                            " level increment ..............210    0.100",
                            " single level value ...........210    0.000",
                            " level name ...................210 level",
                            " -------------------------------------------",
                            "          3 - RUNNING POINT PARAMETERS",
                            " max nb of points ................   1000",
                            " nb of points to draw .........300     11",
                            " nb of segments to draw .......300   10.000",
                            " initial value ................310    0.000",
                            " final   value ................310    1.000",
                            " increment ....................320    0.100",
                            " name .........................330 Point",
                            " -------------------------------------------",
                            " EXIT ..........................99"}))
      << out;
  EXPECT_EQ(qeltest::countof(out, " @ subroutine scparfix   "), 1);
  EXPECT_EQ(qeltest::countof(out, " @ subroutine sclevel2   "), 1);
  // The header is printed five times: once on entry and once after each of the four codes.
  EXPECT_EQ(qeltest::countof(out, " @ subroutine scall      "), 5);
  EXPECT_EQ(ptblock.pti, -2.f);
  // The visit to parameter 2 rebuilds its caption from the stored name and value, "fault =
  // normal".
  EXPECT_EQ(pfixblock.pfixinfo(2), "fault = normal");
  // With four parameters code 3 edits the third.
  pfixblock.nparfix = 4;
  qeltest::console con2("3\n\n\n");
  scall(2);
  EXPECT_TRUE(has(con2.out(), " @ subroutine scparfix   "));
  // Slot 3's type is still 0 from the zeroed record, so its caption is the bare name.
  EXPECT_EQ(pfixblock.pfixinfo(3), "third");
}

TEST_F(CurvelevelTest, DefaultsOfEveryGroup) {
  qeltest::console con;
  // Mode 5 resets all three groups, prints only the initialising messages and never shows the
  // menu.
  scall(5);
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" @ subroutine scall      ", " INITIALIZING CURVES PARAMETERS",
                            " INITIALIZING NUMBER OF POINTS TO:      11"}))
      << out;
  EXPECT_FALSE(has(out, "your choice"));
  EXPECT_EQ(pfixblock.nparfix, 0);
  // Every one of the mparfix slots gets the same defaults, not only the slots in use, since the
  // count itself becomes 0.
  for (int k = 1; k <= mparfix; ++k) {
    EXPECT_EQ(pfixblock.pfixname(k), "param");
    EXPECT_EQ(pfixblock.pfixinfo(k), "parameter = 0.000");
    EXPECT_EQ(pfixblock.ipfixtype(k), 1);
  }
  EXPECT_EQ(plevblock.nlev, 11);
  EXPECT_FLOAT_EQ(plevblock.plevd, 0.1f);
  EXPECT_EQ(plevblock.plevname, "level");
  EXPECT_EQ(ptblock.np, 11);
  EXPECT_EQ(ptblock.pti, 0.f);
  EXPECT_EQ(ptblock.ptf, 1.f);
  EXPECT_EQ(ptblock.ptd, 0.1f);
  EXPECT_EQ(ptblock.ptname, "Point");
}

}  // namespace
}  // namespace qel
