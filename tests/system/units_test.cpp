// Unit table: open statuses, never overwriting with "new", read outcomes,
// carriage returns, rewind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/testsupport.h"
#include "system/units.h"

using namespace qel::sys;

TEST(Units, StatusesAndReading) {
  qeltest::tempdir d;
  std::string f = d.file("a.txt");
  EXPECT_FALSE(uopen(12, f, "old"));
  ASSERT_TRUE(uopen(12, f, "new"));
  uwriteline(12, "one");
  uwriteline(12, "two");
  uclose(12);
  EXPECT_FALSE(uopen(12, f, "new "));           // never overwrites
  EXPECT_EQ(qeltest::readfile(f), "one\ntwo\n");
  ASSERT_TRUE(uopen(12, f + "   ", "old"));      // trailing blanks do not count
  std::string l;
  EXPECT_EQ(ureadline(12, l), rdst::ok); EXPECT_EQ(l, "one");
  EXPECT_EQ(ureadline(12, l), rdst::ok); EXPECT_EQ(l, "two");
  EXPECT_EQ(ureadline(12, l), rdst::eof);
  urewind(12);
  EXPECT_EQ(ureadline(12, l), rdst::ok); EXPECT_EQ(l, "one");
  uclose(12);
  EXPECT_FALSE(uisopen(12));
  ASSERT_TRUE(uopen(50, f, "unknown"));          // rewritten from the start
  uwriteline(50, "x");
  uclose(50);
  EXPECT_EQ(qeltest::readfile(f), "x\n");
  EXPECT_FALSE(uopen(12, d.path(), "old"));      // a directory is no text file
}

TEST(Units, CarriageReturnAndConsole) {
  qeltest::tempdir d;
  qeltest::writefile(d.file("crlf.txt"), "a b\r\nc\r\n");
  ASSERT_TRUE(uopen(12, d.file("crlf.txt"), "old"));
  std::string l;
  EXPECT_EQ(ureadline(12, l), rdst::ok); EXPECT_EQ(l, "a b");
  EXPECT_EQ(ureadline(12, l), rdst::ok); EXPECT_EQ(l, "c");
  uclose(12);
  qeltest::console con("typed\n");
  EXPECT_EQ(ureadline(5, l), rdst::ok); EXPECT_EQ(l, "typed");
  EXPECT_EQ(ureadline(5, l), rdst::eof);
  uwriteline(6, " out");
  EXPECT_EQ(con.out(), " out\n");
}

TEST(Units, FileOpenOnOneUnitOnly) {
  qeltest::tempdir d;
  std::string f = d.file("cmd.txt");
  qeltest::writefile(f, "110\n99\n");
  ASSERT_TRUE(uopen(15, f, "old"));
  // The same file, by its name or another path to it, is refused on a second
  // unit and left as it was; the unit that holds it goes on reading.
  EXPECT_FALSE(uopen(50, f, "unknown"));
  EXPECT_FALSE(uopen(50, d.path() + "/./cmd.txt", "unknown"));
  EXPECT_FALSE(uopen(20, f, "old"));
  EXPECT_FALSE(uisopen(50));
  EXPECT_EQ(qeltest::readfile(f), "110\n99\n");
  std::string l;
  EXPECT_EQ(ureadline(15, l), rdst::ok); EXPECT_EQ(l, "110");
  ASSERT_TRUE(uopen(15, f, "old"));              // reopened on its own unit
  EXPECT_EQ(ureadline(15, l), rdst::ok); EXPECT_EQ(l, "110");
  uclose(15);
  ASSERT_TRUE(uopen(50, f, "unknown"));          // free again once closed
  uclose(50);
}

TEST(Units, UnwritableFileIsNotOpenedForOutput) {
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  qeltest::tempdir d;
  std::string f = d.file("locked.ps");
  qeltest::writefile(f, "kept\n");
  ASSERT_EQ(::chmod(f.c_str(), 0444), 0);
  // The plot file's status: refused, so that the caller asks for another
  // name instead of writing into nothing.
  EXPECT_FALSE(uopen(50, f, "unknown"));
  EXPECT_FALSE(uisopen(50));
  ASSERT_TRUE(uopen(12, f, "old"));              // still readable as input
  std::string l;
  EXPECT_EQ(ureadline(12, l), rdst::ok); EXPECT_EQ(l, "kept");
  uclose(12);
}

TEST(Units, CloseReportsLinesNotWritten) {
  qeltest::tempdir d;
  ASSERT_TRUE(uopen(50, d.file("ok.ps"), "unknown"));
  uwriteline(50, "%!");
  EXPECT_TRUE(uclose(50));
  EXPECT_TRUE(uclose(50));                       // a closed unit has nothing lost
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full to stand for a full disk";
  ASSERT_TRUE(uopen(50, "/dev/full", "unknown"));
  for (int i = 0; i < 10000; ++i) uwriteline(50, "0.000 0.000 L");
  EXPECT_FALSE(uclose(50));
  EXPECT_FALSE(uisopen(50));
}

// Check fix for lines read without limit: a file that never ends a line
// grew memory to gigabytes. A line up to the bound is read whole; a longer
// one is a read error of its own kind, from a file as from the console.
TEST(Units, LinesLongerThanTheBoundAreReadErrors) {
  qeltest::tempdir d;
  const std::string f = d.file("long.txt");
  qeltest::writefile(f, std::string(max_line, 'a') + "\n" + std::string(max_line + 1, 'b') + "\nc\n");
  ASSERT_TRUE(uopen(12, f, "old"));
  std::string l;
  EXPECT_EQ(ureadline(12, l), rdst::ok);
  EXPECT_EQ(l.size(), max_line);
  EXPECT_FALSE(ulinetoolong(12));
  EXPECT_EQ(ureadline(12, l), rdst::err);
  EXPECT_TRUE(ulinetoolong(12));
  uclose(12);
  EXPECT_FALSE(uopen(12, d.file("x") + std::string(1, '\0') + "y", "new"));   // a NUL never cuts a name
  EXPECT_FALSE(std::filesystem::exists(d.file("x")));

  qeltest::console con(std::string(max_line + 1, 'k'));
  EXPECT_EQ(ureadline(stdin_unit, l), rdst::err);
  EXPECT_TRUE(ulinetoolong(stdin_unit));
}
