// Opening files: announcement, name prompt, refusal and retry, stop.
#include <gtest/gtest.h>

#include "general/dialogue.h"
#include "general/fileopen.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::has;
using qeltest::runstopped;

// The empty first answer takes the default, the existing name, which "new" refuses; the second
// empty line answers the warning's pause; and the third line gives a fresh name that opens.
TEST(FileOpen, NewRefusesAnExistingFileAndAsksAgain) {
  qeltest::tempdir dir;
  const std::string old = dir.file("table.txt"), fresh = dir.file("other.txt");
  qeltest::writefile(old, "keep me\n");
  qeltest::resetconsole();
  console con("\n\n" + fresh + "\n");   // the default, the pause, a new name
  ftext<80> name(old);
  opef2(name, "fault data table", 21, "new", 0);
  EXPECT_EQ(name.trim(), fresh);
  EXPECT_TRUE(sys::uisopen(21));
  sys::uwriteline(21, "x");
  sys::uclose(21);
  // The refused file keeps its contents, so the failed "new" open left it as it was.
  EXPECT_EQ(qeltest::readfile(old), "keep me\n");
  EXPECT_EQ(qeltest::readfile(fresh), "x\n");
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " @ subroutine opef2      \n"));
  EXPECT_TRUE(has(out, " OPENING fault data table FILE\n"));
  EXPECT_TRUE(has(out, " Enter fault data table file name\n"));
  EXPECT_TRUE(has(out, "///               WARNING               ///"));
  EXPECT_TRUE(has(out, " COULD NOT OPEN FILE " + old + "\n ===> RETRYING\n ===> HIT RETURN TO CONTINUE\n"));
  EXPECT_TRUE(has(out, " Default = " + old + "\n"));   // the name that failed is the new default
}

// The path of 60 characters and more does not fit ftext<20>, yet the unit is expected to carry the
// full path that was typed.
TEST(FileOpen, LongExplanationAndName) {
  qeltest::tempdir dir;
  // A name longer than the caller's text is opened whole.
  const std::string longname = dir.file(std::string(60, 'n'));
  qeltest::writefile(longname, "data\n");
  qeltest::resetconsole();
  console con(longname + "\n");
  ftext<20> name("x");
  opef2(name, "a very long explanation of what the file holds", 22, "old", 0);
  EXPECT_TRUE(sys::uisopen(22));
  EXPECT_EQ(sys::uname(22), longname);
  sys::uclose(22);
  // The explanation is cut on the Enter line, so the expected line ends before its last word.
  EXPECT_TRUE(has(con.out(), " Enter a very long explanation of what the file\n"));
}

// Mode 1 asks for no name, and when the open fails it names the unit and throws runstopped.
TEST(FileOpen, SilentModeStopsOnFailure) {
  qeltest::tempdir dir;
  qeltest::resetconsole();
  console con("\n");
  ftext<80> name(dir.file("missing"));
  EXPECT_THROW(opef2(name, "alternate standard input", 15, "old", 1), runstopped);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " OPENING alternate standard input FILE\n"));
  EXPECT_FALSE(has(out, "Enter"));
  EXPECT_TRUE(has(out, " COULD NOT OPEN FILE " + dir.file("missing") + "\n for unit =   15\n"
                       " ===> STOPPING EXECUTION\n"));
}

// Mode 2 also asks for no name: on failure it pauses and retries the same name until the keyboard
// ends, and with status "unknown" a missing file is created and opened.
TEST(FileOpen, OtherModesRetryTheSameName) {
  qeltest::tempdir dir;
  qeltest::resetconsole();
  {
    console con("\n");   // one pause, then the keyboard ends
    ftext<80> name(dir.file("missing"));
    EXPECT_THROW(opef2(name, "map", 23, "old", 2), runstopped);
    EXPECT_FALSE(has(con.out(), "Enter"));
    EXPECT_TRUE(has(con.out(), "===> RETRYING"));
  }
  {
    console con;
    ftext<80> name(dir.file("plot.ps"));
    opef2(name, "plot", 24, "unknown", 2);
    EXPECT_TRUE(sys::uisopen(24));
    sys::uclose(24);
  }
}
