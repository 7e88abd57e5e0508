// Stereonet symbol pair and great-circle resolution: the test and reset of a
// pair, the modes that store or keep it, the menu with its two forms and the
// output levels, and the point count.
#include <gtest/gtest.h>

#include <string>

#include "general/console.h"
#include "general/mode.h"
#include "projection/stereo/sdspaxsymb.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "stereotest.h"

namespace qel {
namespace {

using qeltest::countof;
using qeltest::inorder;

// Before each test the fixture stores the pair {7, 8} in dspaxbk, so that the caller's pair and
// the stored pair can be told apart in every check.
class SymbolPair : public qeltest::stereotest {
 protected:
  void SetUp() override {
    stereotest::SetUp();
    dspaxbk = {7, 8};
  }
};

TEST_F(SymbolPair, OutOfRangeValuesResetWithOneBoxEach) {
  // Each case gives the input pair, the pair expected back, and the number of reset boxes. For
  // example, 150 and -200 both lie outside [-99, 101], so they reset to 1 and -1 with two boxes;
  // the bounds 101 and -99 pass without a box.
  struct { int i1, i2, r1, r2, boxes; } cases[] = {
      {150, -200, 1, -1, 2}, {-100, 5, 1, 5, 1}, {4, 102, 4, -1, 1},
      {101, 100, 101, 100, 0}, {-99, 99, -99, 99, 0},
  };
  for (const auto& k : cases) {
    int i1 = k.i1, i2 = k.i2;
    // The console is fed one empty line per expected box, so each reset prompt is answered with
    // Enter and nothing is left over.
    qeltest::console con(std::string(k.boxes, '\n'));
    sdspaxsymb(i1, i2, mode_caller);
    EXPECT_EQ(i1, k.r1);
    EXPECT_EQ(i2, k.r2);
    EXPECT_EQ(dspaxbk.iaxtyp1, k.r1);
    EXPECT_EQ(dspaxbk.iaxtyp2, k.r2);
    EXPECT_EQ(countof(con.out(), " ==> RESETTING TO:"), k.boxes);
  }
  // This repeats the first case to check the message order: each symbol's value, its range and its
  // reset value come out before the next symbol is examined.
  int i1 = 150, i2 = -200;
  qeltest::console con("\n\n");
  sdspaxsymb(i1, i2, mode_caller);
  EXPECT_TRUE(inorder(con.out(), {" Standard  symbol =  150", " outside [  -99 ,  101 ]", " ==> RESETTING TO:",
                                  " Standard  symbol =    1", " Alternate symbol = -200",
                                  " outside [  -99 ,  101 ]", " ==> RESETTING TO:", " Alternate symbol =   -1"}))
      << con.out();
}

TEST_F(SymbolPair, StoredAndDefaultModes) {
  // Mode 3: the stored pair handed back and kept, silently.
  int i1 = 0, i2 = 0;
  {
    qeltest::console con;
    // mode_stored copies the stored pair into the caller's variables and keeps it, with no output
    // at all.
    sdspaxsymb(i1, i2, mode_stored);
    EXPECT_EQ(con.out(), "");
  }
  EXPECT_EQ(i1, 7);
  EXPECT_EQ(i2, 8);
  EXPECT_EQ(dspaxbk.iaxtyp1, 7);
  // Mode 5: the defaults, announced.
  qeltest::console con;
  sdspaxsymb(i1, i2, mode_defaults);
  EXPECT_EQ(i1, 1);
  EXPECT_EQ(i2, -1);
  EXPECT_EQ(dspaxbk.iaxtyp1, 1);
  EXPECT_EQ(dspaxbk.iaxtyp2, -1);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine sdspaxsymb ", " INITIALIZING STEREOPLOT AXIS SYMBOLS"}));
}

TEST_F(SymbolPair, EditModeChangesOnlyTheCallersPair) {
  int i1 = 3, i2 = -3;
  // The script is 10 (standard), then -5, then 20 (alternate), then 101, then 99 (exit). The menu
  // is displayed three times, once at the start and once after each change.
  qeltest::console con("10\n-5\n20\n101\n99\n");
  sdspaxsymb(i1, i2, axsymb_edit);
  EXPECT_EQ(i1, -5);
  EXPECT_EQ(i2, 101);
  // The edit mode changes only the caller's pair; the stored {7, 8} must survive.
  EXPECT_EQ(dspaxbk.iaxtyp1, 7);
  EXPECT_EQ(dspaxbk.iaxtyp2, 8);
  const std::string out = con.out();
  EXPECT_EQ(countof(out, " set up:"), 3);
  // The edit form lists only the caller's pair, never the stored one.
  EXPECT_EQ(countof(out, " currently stored:"), 0);
  EXPECT_EQ(countof(out, " SET UP IS OK ==> EXIT ........ 99"), 3);
  EXPECT_TRUE(inorder(out, {" STEREOPLOT AXIS SYMBOLS", " set up:", " standard  type =    3",
                            " alternate type =   -3", " Axis symbol ... symbol number",
                            " arrow    ................ 101", " line     ................ 100",
                            " square   ..................40", " MODIFY:", "  standard type ............... 10",
                            "  alternate type .............. 20", " SET UP IS OK ==> EXIT ........ 99"}))
      << out;
  EXPECT_TRUE(inorder(out, {" standard  type =   -5", " alternate type =  101"}));
}

TEST_F(SymbolPair, StoringMenuShowsBothPairs) {
  int i1 = 2, i2 = 3;
  // The storing form shows the stored pair, a rule of 21 dashes, and the caller's pair. Exit then
  // stores the caller's {2, 3} into dspaxbk.
  qeltest::console con("10\n200\n\n\n99\n");   // 200 refused, then the default kept
  sdspaxsymb(i1, i2, mode_caller_menu);
  EXPECT_TRUE(inorder(con.out(), {" currently stored:", " standard  type =    7", " alternate type =    8",
                                  " " + std::string(21, '-'), " ready to store:", " standard  type =    2",
                                  " alternate type =    3", " STORE AND EXIT ............... 99"}));
  EXPECT_EQ(dspaxbk.iaxtyp1, 2);
  EXPECT_EQ(dspaxbk.iaxtyp2, 3);
}

TEST_F(SymbolPair, MenuWithoutSecondLevelShowsBannerAndPrompt) {
  // With the second output level off, each display of the menu prints only the banner and the
  // short prompt. That gives two of each for one change plus the exit, and no title or symbol
  // table.
  iocom.lwito(2) = false;
  int i1 = 3, i2 = -3;
  qeltest::console con("10\n4\n99\n");
  sdspaxsymb(i1, i2, axsymb_edit);
  const std::string out = con.out();
  EXPECT_EQ(i1, 4);
  EXPECT_EQ(countof(out, " @ subroutine sdspaxsymb "), 2);
  EXPECT_FALSE(qeltest::has(out, "STEREOPLOT"));
  EXPECT_FALSE(qeltest::has(out, "symbol number"));
  EXPECT_EQ(countof(out, " Enter your choice"), 2);
}

TEST_F(SymbolPair, GreatCirclePoints) {
  // npgc is cleared first, so the 40 stored by mode_caller is visible.
  dspgcbk.npgc = 0;
  {
    int n = 40;
    qeltest::console con;
    sdspgc(n, mode_caller);
    EXPECT_EQ(con.out(), "");
    EXPECT_EQ(dspgcbk.npgc, 40);
  }
  {
    int n = 0;
    qeltest::console con;
    // mode_defaults hands back 40 through n and announces it.
    sdspgc(n, mode_defaults);
    EXPECT_EQ(n, 40);
    EXPECT_TRUE(inorder(con.out(), {" @ subroutine sdspgc     ", " INITIALIZING GREAT CIRCLE PARAMETERS"}));
  }
  // The menu asks with the older prompt, whatever the levels; the count
  // prompt refuses 0.
  iocom.lwito(2) = false;
  int n = 0;
  // The script chooses the count with 10 and offers 0, which is refused. It then gives 25 and
  // exits; the menu shows 40 first and 25 afterwards.
  qeltest::console con("10\n0\n\n25\n99\n");
  sdspgc(n, mode_stored_menu);
  EXPECT_EQ(n, 25);
  EXPECT_EQ(dspgcbk.npgc, 25);
  EXPECT_TRUE(inorder(con.out(), {"       GREAT CIRCLES PARAMETERS: ", " nb of points to draw ..........10      40",
                                  " EXIT ..........................99", " or return for default value",
                                  " nb of points to draw ..........10      25"}))
      << con.out();
}

}  // namespace
}  // namespace qel
