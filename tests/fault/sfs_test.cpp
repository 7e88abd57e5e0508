// Fault-slip plot symbols and the active plane: the defaults and the silent
// modes, the symbol menu at both output levels (pairs edited in place, the
// stereonet's own pair untouched, unknown codes), the plane test, the plane
// list and the plane menu on sets of two, one and no planes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fault/faulttest.h"
#include "fault/fstype.h"
#include "fault/sfs.h"
#include "general/console.h"
#include "general/mode.h"
#include "projection/stereo/sdspaxsymb.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::console;
using qeltest::countof;
using qeltest::inorder;

namespace {

std::vector<int> slots() {
  std::vector<int> v;
  for (int k = 1; k <= nsymbfs; ++k) v.push_back(fsblk1.isymbfs(k));
  return v;
}

// A set of the given type (0: none) and the symbols at their defaults.
void faultset(int id) {
  qeltest::fillangles();
  console quiet;
  initsio();
  int i = 0;
  fstype(i, mode_defaults);
  if (id != 0) fstype(id, mode_caller);
  sfs(mode_defaults);
}

const std::vector<int> defaults = {101, 101, 1, 5, 1, 5, 1, 5};

}  // namespace

TEST(FaultSymbols, DefaultsAndSilentModes) {
  faultset(0);
  for (int k = 1; k <= nsymbfs; ++k) fsblk1.isymbfs(k) = -k;
  {
    console con;
    sfs(mode_defaults);
    EXPECT_EQ(slots(), defaults);
    EXPECT_TRUE(inorder(con.out(), {" @ subroutine sfs        ", " INITIALIZING FAULT AND SLIP PARAMETERS"}))
        << con.out();
  }
  fsblk1.isymbfs(8) = 40;
  for (int m : {mode_caller, mode_stored}) {
    console con;
    sfs(m);
    EXPECT_EQ(con.out(), "");
    EXPECT_EQ(fsblk1.isymbfs(8), 40);
  }
}

TEST(FaultSymbols, MenuRowsAndCodes) {
  faultset(0);
  dspaxbk = {7, 8};
  // Code 10 sets the standard symbol of the first pair to -3; code 41 gives
  // slot 8 the symbol 9; 55 is unknown; then the rows show the new values.
  console con("10\n10\n-3\n99\n41\n9\n55\n\n99\n");
  sfs(mode_stored_menu);
  EXPECT_EQ(slots(), (std::vector<int>{-3, 101, 1, 5, 1, 5, 1, 9}));
  EXPECT_EQ(dspaxbk.iaxtyp1, 7);
  EXPECT_EQ(dspaxbk.iaxtyp2, 8);
  const std::string out = con.out();
  const std::string dashes(36, '-');
  EXPECT_TRUE(inorder(out, {" FAULT & SLIP PARAMETERS:", " " + dashes, " Slip down on circle symbol.10  101",
                            " Slip   up on circle symbol.10  101", " Pole down symbol...........20    1",
                            " Pole   up symbol...........20    5", " Slip down symbol...........30    1",
                            " Slip   up symbol...........30    5", " az,rake symbol a<180 ......40    1",
                            " az,rake symbol a>180 ......41    5", " " + dashes,
                            " EXIT ......................99"}))
      << out;
  EXPECT_TRUE(inorder(out, {" " + dashes, " Symbols for slip on great circle", " " + dashes,
                            " @ subroutine sdspaxsymb ", " set up:", " standard  type =  101"}))
      << out;
  EXPECT_TRUE(inorder(out, {" Symbols for slip on great circle", " Symbol for az, rake +/-180",
                            " UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION",
                            " Slip down on circle symbol.10   -3", " az,rake symbol a>180 ......41    9"}))
      << out;
}

TEST(FaultSymbols, EachCodeEditsItsOwnSlots) {
  struct {
    const char* answers;
    const char* title;
    std::vector<int> want;
  } cases[] = {
      {"20\n20\n-40\n99\n99\n", " Symbols for pole", {101, 101, 1, -40, 1, 5, 1, 5}},
      {"30\n10\n100\n99\n99\n", " Symbol for slip", {101, 101, 1, 5, 100, 5, 1, 5}},
      {"40\n-4\n99\n", " Symbol for az, rake", {101, 101, 1, 5, 1, 5, -4, 5}},
  };
  for (const auto& k : cases) {
    faultset(0);
    console con(k.answers);
    sfs(mode_caller_menu);
    EXPECT_EQ(slots(), k.want) << k.title;
    EXPECT_EQ(countof(con.out(), k.title), 1) << con.out();
  }
}

// With the second output level off only the frame and the prompt remain.
TEST(FaultSymbols, SecondLevelOff) {
  faultset(0);
  console con("99\n");
  iocom.lwito(2) = false;
  sfs(mode_stored_menu);
  iocom.lwito(2) = true;
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" @ subroutine sfs        ", " @=========================================="})) << out;
  EXPECT_EQ(countof(out, " FAULT & SLIP PARAMETERS:"), 0);
  EXPECT_EQ(countof(out, " EXIT ......................99"), 0);
  EXPECT_TRUE(qeltest::has(out, "your choice")) << out;
}

// Mode 1 and the other odd modes bring the plane into 1..nmultfs, the upper
// bound first, in a warning box, and store it.
TEST(ActivePlane, CallerPlaneTestedAndStored) {
  struct {
    int set, asked, want, boxes;
    std::vector<std::string> lines;
  } cases[] = {
      {300, 3, 2, 1, {" trying to set active plane =   3", " max =   2", " ===> RESET active plane =   2"}},
      {300, 0, 1, 1, {" trying to set active plane =   0", " min = 1", " ===> RESET active plane =   1"}},
      {300, -7, 1, 1, {" trying to set active plane =  -7", " min = 1"}},
      {300, 2, 2, 0, {}},
      {100, 2, 1, 1, {" max =   1", " ===> RESET active plane =   1"}},
      {0, 1, 0, 1, {" max =   0", " ===> RESET active plane =   0"}},
  };
  for (const auto& k : cases) {
    faultset(k.set);
    for (int m : {mode_caller, 7}) {
      int ip = k.asked;
      console con(std::string(k.boxes, '\n'));
      simultfs(ip, m);
      EXPECT_EQ(ip, k.want);
      EXPECT_EQ(fsblk1.imultfs, k.want);
      EXPECT_TRUE(inorder(con.out(), k.lines)) << con.out();
      EXPECT_EQ(qeltest::countsub(con.out(), "trying to set active plane ="), k.boxes) << con.out();
    }
  }
}

// Mode 10 lists the planes of a two-plane set with plane 2 active and
// returns 2 without asking and without storing.
TEST(ActivePlane, ListOnly) {
  faultset(300);
  fsblk1.imultfs = 2;
  int ip = 1;
  console con;
  simultfs(ip, simultfs_list);
  EXPECT_EQ(ip, 2);
  const std::string name1 = fsblk2.fsfsnam(1).str(), name2 = fsblk2.fsfsnam(2).str();
  const std::string dashes(43, '-');
  const std::vector<std::string> want = {" " + dashes,
                                         " DOUBLE FAULT PLANE PER DATA",
                                         " " + dashes,
                                         " nb of available planes:   2",
                                         " index name                      active?",
                                         "   1   " + name1 + " NO ",
                                         "   2   " + name2 + " YES",
                                         " " + dashes};
  EXPECT_EQ(qeltest::lines(con.out()), want) << con.out();
  EXPECT_EQ(name1.size(), 25u);
}

// The plane menu: code 100 asks in 1..nmultfs; 99 stores.
TEST(ActivePlane, MenuChangesPlane) {
  faultset(300);
  int ip = 0;
  console con("100\n2\n99\n");
  simultfs(ip, mode_stored_menu);
  EXPECT_EQ(ip, 2);
  EXPECT_EQ(fsblk1.imultfs, 2);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine simultfs   ", " DOUBLE FAULT PLANE PER DATA",
                                  " CHANGE ACTIVE PLANE ..........100", " EXIT ..........................99"}))
      << con.out();
  EXPECT_EQ(countof(con.out(), " DOUBLE FAULT PLANE PER DATA"), 2);
}

// On a one-plane set code 100 refuses 2 and accepts 1; on a set without
// planes it asks nothing.
TEST(ActivePlane, MenuOnOneAndNoPlane) {
  faultset(100);
  int ip = 1;
  {
    console con("100\n2\n\n1\n99\n");
    simultfs(ip, mode_stored_menu);
    EXPECT_EQ(ip, 1);
    EXPECT_TRUE(inorder(con.out(), {" SINGLE FAULT PLANE PER DATA", "   1   " + fsblk2.fsfsnam(1).str() + " YES"}))
        << con.out();
  }
  faultset(0);
  {
    console con("\n100\n\n99\n");
    simultfs(ip, mode_stored_menu);
    const std::string out = con.out();
    EXPECT_TRUE(inorder(out, {" UNEXPECTED NB OF FAULT PLANE PER DATA", " number of planes =   0",
                              " => NO ACTION"}))
        << out;
    EXPECT_FALSE(qeltest::has(out, "index of active plane")) << out;
  }
}

// Modes 4 and 5 announce plane 1; mode 3 keeps the stored plane, silently.
TEST(ActivePlane, DefaultsAndStored) {
  faultset(300);
  fsblk1.imultfs = 2;
  int ip = 0;
  {
    console con;
    simultfs(ip, mode_stored);
    EXPECT_EQ(ip, 2);
    EXPECT_EQ(con.out(), "");
  }
  console con;
  simultfs(ip, mode_defaults);
  EXPECT_EQ(ip, 1);
  EXPECT_EQ(fsblk1.imultfs, 1);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine simultfs   ", " INITIALIZING ACTIVE PLANE TO:   1"})) << con.out();
}
