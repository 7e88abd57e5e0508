// Console state, menu frames and the answer reader.
#include <gtest/gtest.h>

#include "general/console.h"
#include "general/dialogue.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::runstopped;

namespace {
// A banner rule is one space and 43 '@', and the separator is " @" followed by 42 '='.
const std::string at = " " + std::string(43, '@');
const std::string dbl = " @" + std::string(42, '=');
}  // namespace

TEST(Console, StartupListing) {
  console con;
  iocom.iti = 15;
  iocom.lwito(3) = true;
  // The listing shows maximum output as F, so the level-3 flag set beforehand does not survive
  // initsio.
  initsio();
  EXPECT_EQ(con.out(),
            at + "\n @ subroutine initsio    \n" + dbl + "\n"
            " INITIALIZING INPUT/OUTPUT\n"
            " standard  input unit        =  5\n"
            " standard output unit        =  6\n"
            " error     input unit        =  5\n"
            " error    output unit        =  6\n"
            " minimum output enabled      :  T\n"
            " more    output enabled      :  T\n"
            " maximum output enabled      :  F\n"
            " command file open status    :  F\n"
            " plot    file open status    :  F\n"
            " pause after warning or error:  T\n" +
                at + "\n");
  // The input unit 15 set beforehand is replaced by the standard input unit 5.
  EXPECT_EQ(iocom.iti, 5);
  EXPECT_TRUE(iocom.lcrerr);
}

TEST(Console, Frames) {
  qeltest::resetconsole();
  console con;
  // Only the program or subroutine name appears in the frame, not its version or date.
  mainmenuhead({"qel", "33.7", "31-05-2010"});
  submenuhead({"altsio     ", " 1.4", "17-06-2008"});
  menutail();
  EXPECT_EQ(con.out(), at + "\n @ main program qel        \n" + dbl + "\n" + at +
                           "\n @ subroutine altsio     \n" + dbl + "\n" + at + "\n");
}

TEST(Console, OldBannersOnlyAtLevelThree) {
  qeltest::resetconsole();
  console con;
  // With level-3 output off, subhead and subtail print nothing.
  subhead({"axe        ", " 1.0", "01-01-2000"});
  subtail({"axe        ", " 1.0", "01-01-2000"});
  EXPECT_EQ(con.out(), "");
  iocom.lwito(3) = true;
  subhead({"axe        ", " 1.0", "01-01-2000"});
  subtail({"axe        ", " 1.0", "01-01-2000"});
  EXPECT_EQ(con.out(), at + "\n @ subroutine  axe        \n @ version  1.0 on 01-01-2000\n" + at +
                           "\n" + at + "\n @ exiting axe        \n" + at + "\n");
  iocom.lwito(3) = false;
}

TEST(Console, KeyboardEndStopsTheRun) {
  qeltest::resetconsole();
  console con("one\n");
  std::string line;
  EXPECT_EQ(readanswer(5, line), ansread::ok);
  EXPECT_EQ(line, "one");
  try {
    // The one typed line is used up, so the next read ends keyboard input. The reader throws
    // runstopped with status 1 instead of returning.
    readanswer(5, line);
    FAIL() << "no stop";
  } catch (const runstopped& s) {
    EXPECT_EQ(s.status, 1);
  }
  EXPECT_NE(con.out().find("END OF KEYBOARD INPUT"), std::string::npos);
}

namespace {
int hookcalls = 0;
// Counts its calls and gives the keyboard back as the reader expects: the command unit is closed,
// input goes to unit 5, locom is cleared and lwito(2) is set.
void testhook() {
  ++hookcalls;
  sys::uclose(iocom.iti);
  iocom.iti = 5;
  iocom.locom = false;
  iocom.lwito(2) = true;
}
}  // namespace

TEST(Console, CommandFileEndGivesBackTheKeyboard) {
  qeltest::tempdir dir;
  // Both passes expect the same state, so without a hook the reader restores the keyboard by
  // itself.
  for (bool withhook : {false, true}) {
    qeltest::resetconsole();
    hookcalls = 0;
    if (withhook) setcmdfileeofhook(&testhook);
    console con("typed\n");
    ASSERT_TRUE(qeltest::usecmdfile(dir.file("cmd"), "first\n"));
    std::string line;
    EXPECT_EQ(readanswer(iocom.iti, line), ansread::ok);
    EXPECT_EQ(line, "first");
    // The end of the command file returns "again" instead of a line, so the caller asks once more,
    // now from the keyboard.
    EXPECT_EQ(readanswer(iocom.iti, line), ansread::again);
    EXPECT_EQ(hookcalls, withhook ? 1 : 0);
    EXPECT_EQ(iocom.iti, 5);
    EXPECT_FALSE(iocom.locom);
    EXPECT_TRUE(iocom.lwito(2));
    EXPECT_FALSE(sys::uisopen(15));
    EXPECT_EQ(readanswer(iocom.iti, line), ansread::ok);
    EXPECT_EQ(line, "typed");
  }
  // The hook is cleared so later tests do not call it.
  setcmdfileeofhook(nullptr);
}
