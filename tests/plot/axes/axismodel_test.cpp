// Axis record and axis set-up: increments reset in silent modes, link types,
// labels cut to 30, bad axis numbers, the axis menus.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "general/dialogue.h"
#include "plot/axes/axismodel.h"

namespace qel {
namespace {
using qeltest::console;
using qeltest::countsub;
using qeltest::has;

// Each test starts with a reset console and zeroed axis blocks, so the snaxis defaults apply only
// where a test calls it.
class AxisModel : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::resetconsole();
    axisblk7a = axisblk7a_t{};
    axisblk7b = axisblk7b_t{};
  }
  // s1axis1 in mode 1 on axis iax with annotation w1..w2 step wd (user 0..10).
  static std::string store1(int iax, float w1, float w2, float wd, const std::string& pauses = "") {
    // Stores axis iax in mode 1 with user bounds 0..10, sub-step 0.5, label "x", 5 sub-ticks and
    // numbers on every tick, then returns what was printed. pauses answers any warning box.
    console con(pauses);
    float u1 = 0, u2 = 10, ws = 0.5f;
    ftext<30> lab("x");
    int nd = 0, ns = 5, nl = 1;
    s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, iax, 1);
    return con.out();
  }
};

TEST_F(AxisModel, SilentStoreResetsInconsistentIncrements) {
  struct row {
    float w1, w2, wd, stored;
    bool warned;
  };
  // The step is corrected when it is zero or points against the bounds: 0 or -5 on 0..10 becomes
  // 5, and 5 on 10..0 becomes -5. Equal bounds with a nonzero step are kept, as are steps that
  // follow the bounds.
  const row rows[] = {
      {0, 10, 0, 5, true},  {0, 10, -5, 5, true},  {10, 0, 5, -5, true},
      {3, 3, 1, 1, false},  {0, 10, 2.5f, 2.5f, false}, {10, 0, -1, -1, false},
  };
  for (const row& r : rows) {
    const std::string out = store1(4, r.w1, r.w2, r.wd, "\n");
    EXPECT_FLOAT_EQ(axisblk7a.waud(4), r.stored) << r.w1 << " " << r.w2 << " " << r.wd;
    EXPECT_EQ(has(out, "Inconsistent annotation increment:"), r.warned) << out;
  }
  const std::string out = store1(4, 0, 10, 0, "\n");
  EXPECT_TRUE(has(out, " Inconsistent annotation increment:\n initial value      =     0.000\n"
                       " final   value      =    10.000\n increment          =     0.000\n"
                       " => RESET increment =     5.000\n"));
}

TEST_F(AxisModel, EqualBoundsAndZeroStepFallBackOnceInSilentModes) {
  // Check fix: the silent test no longer repeats its warning for ever.
  const std::string out = store1(2, 3, 3, 0, "\n");
  EXPECT_EQ(countsub(out, "Inconsistent annotation increment:"), 1);
  EXPECT_TRUE(has(out, " => RESET increment =     1.000\n"));
  EXPECT_FLOAT_EQ(axisblk7a.waud(2), 1.f);
  // A stored step is kept.
  axisblk7a.waud(2) = -2.f;
  store1(2, 3, 3, 0, "\n");
  EXPECT_FLOAT_EQ(axisblk7a.waud(2), -2.f);
}

// Type 1 makes the user bounds equal to the annotation bounds (2..8), ignoring the -4..99 passed.
// Type 2 with scale 2 divides the annotation by the scale, so 0..10 gives 0..5.
TEST_F(AxisModel, LinkTypesDeriveTheUserBounds) {
  console con;
  int t = 1;
  float s = 1.f;
  s1axuswdtyp(t, s, 3, 1);
  float u1 = -4, u2 = 99, w1 = 2, w2 = 8, wd = 2, ws = 0.5f;
  ftext<30> lab("a");
  int nd = 0, ns = 5, nl = 1;
  s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 3, 1);
  EXPECT_FLOAT_EQ(axisblk7a.usa1(3), 2.f);
  EXPECT_FLOAT_EQ(axisblk7a.usa2(3), 8.f);

  t = 2;
  s = 2.f;
  s1axuswdtyp(t, s, 3, 1);
  w1 = 0;
  w2 = 10;
  s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 3, 1);
  EXPECT_FLOAT_EQ(axisblk7a.usa1(3), 0.f);
  EXPECT_FLOAT_EQ(axisblk7a.usa2(3), 5.f);
  nl = 7;
  s1axis(u1, u2, w1, w2, wd, ws, lab, nd, ns, 3, 1);   // treats 2 like 0; leaves nlabintk
  // The user bounds therefore come straight from the arguments, -4 and 99.
  EXPECT_FLOAT_EQ(axisblk7a.usa1(3), -4.f);
  EXPECT_FLOAT_EQ(axisblk7a.usa2(3), 99.f);
  EXPECT_EQ(axisblk7a.nlabintk(3), 1);
  // Changing the link alone leaves the bounds until the next store.
  t = 1;
  s1axuswdtyp(t, s, 3, 1);
  EXPECT_FLOAT_EQ(axisblk7a.usa2(3), 99.f);
  EXPECT_EQ(con.out(), "");
}

// The unknown type 3 is reported and reset to 0; the following type 2 is accepted.
TEST_F(AxisModel, UnknownLinkTypeIsReset) {
  console con("\n");
  int t = 3;
  float s = 1.f;
  s1axuswdtyp(t, s, 5, 1);
  EXPECT_TRUE(has(con.out(), " trying to set us/wd type =    3\n UNKNOWN TYPE\n ==> RESET TYPE =    0\n"));
  EXPECT_EQ(axisblk7a.iuswdtyp(5), 0);
  t = 2;
  s1axuswdtyp(t, s, 5, 1);
  EXPECT_EQ(axisblk7a.iuswdtyp(5), 2);
}

// Stored labels are 30 characters, so 35 are cut to 30. Mode 3 copies the stored label into the
// 25-character argument, cutting it to 25, and the stored label then holds those 25 padded with
// blanks.
TEST_F(AxisModel, LabelsAreCutOrPadded) {
  console con;
  ftext<35> l35("abcdefghijklmnopqrstuvwxyz123456789");
  s1axlabel(l35, 6, 1);
  EXPECT_EQ(axisblk7b.walab(6).str(), "abcdefghijklmnopqrstuvwxyz1234");
  ftext<25> l25;
  s1axlabel(l25, 6, 3);
  EXPECT_EQ(l25.str(), "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(axisblk7b.walab(6).str(), "abcdefghijklmnopqrstuvwxy     ");
}

// Axis 0 in g1axbd returns the default [0, 10]. Axis 16 in s1axis1, and -1 or 0 in the label and
// link setters, print their messages and change nothing, so the block must stay byte-identical and
// label 1 blank.
TEST_F(AxisModel, BadAxisNumbers) {
  {
    console con("\n");
    float u1 = 3, u2 = 4;
    g1axbd(u1, u2, 0);
    EXPECT_FLOAT_EQ(u1, 0.f);
    EXPECT_FLOAT_EQ(u2, 10.f);
    EXPECT_TRUE(has(con.out(), " trying to get bounds of axis nb =    0\n max axis nb =   15\n"
                               " ===> RETURNING [0, 10]\n"));
  }
  const axisblk7a_t before = axisblk7a;
  EXPECT_TRUE(has(store1(16, 0, 1, 1, "\n"), " trying to set axis nb =   16\n max axis nb =   15\n"
                                              " ===> NO ACTION\n"));
  console con("\n\n");
  ftext<30> l("z");
  s1axlabel(l, -1, 1);
  int t = 0;
  float s = 1.f;
  s1axuswdtyp(t, s, 0, 1);
  EXPECT_EQ(countsub(con.out(), "===> NO ACTION"), 2);
  EXPECT_EQ(std::memcmp(&before, &axisblk7a, sizeof before), 0);
  EXPECT_EQ(axisblk7b.walab(1).str(), std::string(30, ' '));
}

// snaxis(5) gives every axis 1..maxaxis the same defaults: user bounds 0..10, step 5, sub-step
// 0.5, scale 1, 5 sub-ticks, numbers on every tick and the generic label.
TEST_F(AxisModel, StartupDefaults) {
  console con;
  snaxis(5);
  EXPECT_TRUE(has(con.out(), " INITIALIZING AXES\n"));
  EXPECT_EQ(countsub(con.out(), "INITIALIZING AXIS NB"), 0);   // the axes are stored in mode 1
  for (int i = 1; i <= maxaxis; ++i) {
    float u1 = -1, u2 = -1;
    g1axbd(u1, u2, i);
    EXPECT_FLOAT_EQ(u1, 0.f);
    EXPECT_FLOAT_EQ(u2, 10.f);
    EXPECT_EQ(axisblk7b.walab(i).str(), "Generic 0-10 axis             ");
    EXPECT_FLOAT_EQ(axisblk7a.waud(i), 5.f);
    EXPECT_FLOAT_EQ(axisblk7a.walas(i), 0.5f);
    EXPECT_FLOAT_EQ(axisblk7a.waous(i), 1.f);
    EXPECT_EQ(axisblk7a.nasubint(i), 5);
    EXPECT_EQ(axisblk7a.nlabintk(i), 1);
  }
}

TEST_F(AxisModel, AxisMenuEditsAndStoresOnExit) {
  { console quiet; snaxis(5); }
  // Axis 7: final value 3, label, number interval, exit twice.
  console con("7\n21\n3\n26\nDepth km\n27\n2\n99\n99\n");
  // Input trace: 7 picks the axis, 21 then 3 sets the final annotation value, and 26 and 27 set
  // the label and the number interval. Two 99s then leave the axis menu and the list. The user
  // final value stays 10.
  snaxis(2);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " Generic 0-10 axis    ............ 7\n"));
  EXPECT_TRUE(has(out, " Go through all axes.............100\n EXIT.............................99\n"));
  EXPECT_TRUE(has(out, " SETTING UP AXIS #    7\n -------------\n user space:\n"
                       " initial value ....................1     0.000\n"));
  EXPECT_TRUE(has(out, " nb of tics intervals for label ..27    1\n"));
  EXPECT_TRUE(has(out, " axis label ......................26 Depth km"));
  EXPECT_FLOAT_EQ(axisblk7a.wau2(7), 3.f);
  EXPECT_EQ(axisblk7b.walab(7).str(), "Depth km                      ");
  EXPECT_EQ(axisblk7a.nlabintk(7), 2);
  EXPECT_FLOAT_EQ(axisblk7a.usa2(7), 10.f);
}

TEST_F(AxisModel, InconsistentStepInTheMenuShowsTheMenuAgain) {
  { console quiet; snaxis(5); }
  // Item 22 sets the step to -1 on bounds 0..10. Leaving the menu resets it to 1 and shows the
  // axis menu again, so its header appears three times.
  console con("22\n-1\n99\n\n99\n");
  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
  ftext<35> lab;
  int nd = 0, ns = 0, nl = 0;
  s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 1, 2);
  EXPECT_EQ(countsub(con.out(), "SETTING UP AXIS #"), 3);
  EXPECT_TRUE(has(con.out(), " => RESET increment =     1.000\n"));
  EXPECT_FLOAT_EQ(axisblk7a.waud(1), 1.f);
}

TEST_F(AxisModel, UserItemsRefusedWhenUserEqualsAnnotation) {
  { console quiet; snaxis(5); }
  int t = 1;
  float s = 1.f;
  { console quiet; s1axuswdtyp(t, s, 9, 1); }
  // Link type 1 makes user space equal to the annotation, so the menu replaces the user items.
  // Choices 1 and 2 are refused, and the menu comes back each time, giving three displays.
  console con("1\n2\n99\n");
  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
  ftext<35> lab;
  int nd = 0, ns = 0, nl = 0;
  s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 9, 2);
  const std::string out = con.out();
  EXPECT_EQ(countsub(out, " user space = annotation\n initial value ...................20"), 3);
  EXPECT_FALSE(has(out, "user initial value"));
}

TEST_F(AxisModel, LevelTwoOffShowsBannerAndPromptOnly) {
  { console quiet; snaxis(5); }
  // With level-two output off, only the routine name and the choice prompt are printed.
  iocom.lwito(2) = false;
  console con("99\n");
  snaxis(0);
  EXPECT_FALSE(has(con.out(), "AXIS SET UP"));
  EXPECT_TRUE(has(con.out(), "snaxis"));
  EXPECT_TRUE(has(con.out(), "Enter your choice"));
}

TEST_F(AxisModel, GoThroughAllAxesWithLinkMenus) {
  { console quiet; snaxis(5); }
  // Choice 100 walks through every axis, showing the link menu and then the axis menu, so each
  // axis takes two 99s; a final 99 leaves the list.
  std::string in = "100\n";
  for (int i = 1; i <= maxaxis; ++i) in += "99\n99\n";   // link menu, then axis menu
  in += "99\n";
  console con(in);
  snaxis(10);
  const std::string out = con.out();
  EXPECT_EQ(countsub(out, " user space versus annotations ...10    0\n"), 15);
  EXPECT_EQ(countsub(out, " SETTING UP AXIS #   15\n -------------"), 1);
}

TEST_F(AxisModel, LinkMenuResetsAZeroScale) {
  axisblk7a.waous(8) = 0.f;
  // The zero scale is reported and reset to 1. The empty line answers that box, 10 selects the
  // link-type item and 2 the scaled link, then 99 exits.
  console con("\n10\n2\n99\n");
  int t = 0;
  float s = 0.f;
  s1axuswdtyp(t, s, 8, 2);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " trying to set wd/us scaling =   0.00000    \n"
                       " ==> RESET SCALING =   1.00000    \n"));
  EXPECT_TRUE(has(out, " annotation = user * scale ........2\n"));
  EXPECT_EQ(axisblk7a.iuswdtyp(8), 2);
  EXPECT_FLOAT_EQ(axisblk7a.waous(8), 1.f);
}

TEST_F(AxisModel, OlderMenuEditsTheCallersVariables) {
  // m1baxis edits only its arguments: 20 then -3 sets the initial annotation value, and 26 sets
  // the label, which comes back padded to 20 characters. The axis block keeps its zero step.
  console con("20\n-3\n26\nStress\n99\n");
  float u1 = 0, u2 = 1, w1 = 0, w2 = 1, wd = 1, ws = 0.4f;
  ftext<20> lab("old");
  int nd = 1, nst = 4;
  m1baxis(u1, u2, w1, w2, wd, ws, lab, nd, nst);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " SET UP: AXIS INFO FOR BOXHV        \n"));
  EXPECT_TRUE(has(out, " nb of subtics ...................25      4\n"));
  EXPECT_TRUE(has(out, " initial value ...................20   -3.000\n"));
  EXPECT_FLOAT_EQ(w1, -3.f);
  EXPECT_EQ(lab.str(), "Stress              ");
  EXPECT_EQ(axisblk7a.waud(1), 0.f);
}

}  // namespace
}  // namespace qel
