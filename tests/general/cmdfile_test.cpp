// Command files in place of the keyboard, and the output-level menus.
#include <gtest/gtest.h>

#include <string>

#include "general/cmdfile.h"
#include "general/console.h"
#include "general/prompts.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::has;
using qeltest::runstopped;

namespace {

constexpr int unit = 15;

void fresh(console& con) {
  initsio();
  setcmdfileeofhook(cmdfileended);
  con.clear();
}

int ask() {
  int v = 0;
  inintegdef(v, "value", -1);
  return v;
}

}  // namespace

TEST(Cmdfile, PromptsReadTheFilePausesTheKeyboardAndItsEndGivesTheKeyboardBack) {
  qeltest::tempdir dir;
  std::string path = dir.file("commands.txt");
  qeltest::writefile(path, "42\n7\n");
  // Keyboard: menu choice, file name, the pause of one warning, then the
  // answer asked again once the file has ended.
  console con("5001\n" + path + "\n\n5\n");
  fresh(con);
  iocom.lwito(2) = false;   // level 2 comes back on after the file whatever it was
  ftext<80> name;
  int irep = 0;
  altsio(unit, name, irep, 0);
  EXPECT_EQ(irep, 5001);
  EXPECT_EQ(iocom.iti, unit);
  EXPECT_TRUE(iocom.locom);
  EXPECT_FALSE(iocom.lwito(2));
  EXPECT_EQ(name.trim(), path);
  std::string out = con.out();
  EXPECT_TRUE(has(out, " OPENING alternate standard input FILE\n"));
  EXPECT_TRUE(has(out, " Standard input redirected from\n    Command file: " + path +
                           "\n Response to error or warning\n    remains from keyboard\n"
                           " Level 2 standard output disabled\n"));

  EXPECT_EQ(ask(), 42);
  // Only one command file at a time; the warning pauses on the keyboard and
  // leaves the file's next line alone.
  con.clear();
  beginaltsi(unit, name, 0);
  EXPECT_TRUE(has(con.out(), " COMMAND FILE ALREADY OPEN\n ==> NO ACTION\n ===> HIT RETURN TO RESUME COMMANDS\n"));
  EXPECT_EQ(iocom.iti, unit);
  EXPECT_EQ(ask(), 7);

  // The file ends: back to the keyboard, as 5002 would, and asked again.
  con.clear();
  EXPECT_EQ(ask(), 5);
  out = con.out();
  EXPECT_TRUE(has(out, " Command file " + path + " closed\n Standard input redirected from keyboard\n"
                       " Level 2 standard output enabled\n"));
  EXPECT_EQ(iocom.iti, 5);
  EXPECT_FALSE(iocom.locom);
  EXPECT_TRUE(iocom.lwito(2));
  EXPECT_FALSE(sys::uisopen(unit));
}

TEST(Cmdfile, TheNameGivenIsTheNextDefaultAndAFailedOpenAsksAgain) {
  qeltest::tempdir dir;
  std::string path = dir.file("c.txt");
  qeltest::writefile(path, "5000\n5002\n");
  console con(dir.file("missing.txt") + "\n\n" + path + "\n");
  fresh(con);
  ftext<80> name("start.txt");
  beginaltsi(unit, name, 0);
  std::string out = con.out();
  EXPECT_TRUE(has(out, " Default = start.txt\n"));
  EXPECT_TRUE(has(out, "COULD NOT OPEN FILE"));
  EXPECT_TRUE(has(out, "===> RETRYING"));
  EXPECT_TRUE(has(out, " Default = " + dir.file("missing.txt") + "\n"));
  EXPECT_TRUE(iocom.locom);
  // The command file itself gives the keyboard back.
  int irep = 0;
  inintegdef(irep, "your choice", 99);
  EXPECT_EQ(irep, 5000);
  altsio(unit, name, irep, 0);
  EXPECT_EQ(irep, 5002);
  EXPECT_FALSE(iocom.locom);
  EXPECT_EQ(name.trim(), path);
}

TEST(Cmdfile, MenuCodes) {
  {
    // 5003 without an open file warns and still ends the run; 99 changes
    // nothing; an unknown code shows the menu again.
    console con("77\n99\n5003\n\n");
    fresh(con);
    ftext<80> name;
    int irep = 0;
    altsio(unit, name, irep, 0);
    EXPECT_EQ(irep, 99);
    EXPECT_EQ(countsub(con.out(), " ALTERNATE STANDARD INPUT\n"), 2);
    EXPECT_FALSE(iocom.locom);
    altsio(unit, name, irep, 0);
    EXPECT_EQ(irep, 9999);
    EXPECT_TRUE(has(con.out(), " NO OPEN COMMAND FILE\n ==> NO ACTION\n"));
  }
  {
    console con("77\n\n");
    fresh(con);
    ftext<80> name;
    int irep = 0;
    try {
      altsio(unit, name, irep, 1);
      FAIL() << "the run goes on";
    } catch (const runstopped& s) {
      EXPECT_NE(s.status, 0);
    }
    EXPECT_TRUE(has(con.out(), " Unknown answer irep =     77\n ===> STOPPING EXECUTION\n"));
  }
}

TEST(Cmdfile, OutputLevels) {
  console con("2\n10\nn\n99\n4\n99\n");
  fresh(con);
  moutputn(0);
  EXPECT_FALSE(iocom.lwito(2));
  EXPECT_TRUE(iocom.lwito(1));
  std::string out = con.out();
  EXPECT_TRUE(has(out, " |level|enabled|...........command\n"
                       " |  1  |   T   |................ 1\n"
                       " |  2  |   T   |................ 2\n"
                       " |  3  |   F   |................ 3\n"));
  EXPECT_TRUE(has(out, " |  2  |   F   |................ 2\n"));
  EXPECT_TRUE(has(out, " Output level =    2\n Enabled      = T\n"));
  EXPECT_TRUE(has(out, " enable level 2 output ?\n"));

  // A level outside 1 to 3 is refused and nothing is stored.
  con.clear();
  con.feed("\n");
  bool lw = true;
  moutput1(lw, 4, 1);
  EXPECT_TRUE(has(con.out(), " output level =    4\n level min    = 1\n level max    =     3\n OUT OF RANGE\n"
                             " ===> EXITING WITHOUT ACTION\n"));
  // A silent mode stores the value passed.
  moutput1(lw, 3, 1);
  EXPECT_TRUE(iocom.lwito(3));
}
