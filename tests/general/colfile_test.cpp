// Column file reader: the driver in its modes, the retry menu, the record
// rules (continuation, slash, empty value, repeat, truncated last record),
// the array limit and carriage returns. Fixtures in tests/data/colfile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "general/colfile.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/units.h"

using namespace qel;
using ::testing::HasSubstr;
using ::testing::Not;

using qeltest::countsub;

namespace {

std::string fixture(const std::string& name) {
  return qeltest::testdata("colfile/" + name);
}


constexpr int in = 12;

// A caller of the reader: six variables mapped one to one.
struct caller {
  static constexpr int mvar = 20, mline = 12, mcol = 8;
  int ierr = -1, nline = -7, nrcol = -1, nvar = 6;
  int idisp = 3, iskip = 2, ititle = 1, iheader = 2;
  int jcol[mvar], jfcol[mvar];
  ftext<10> namvar[mvar];
  ftext<10> namrcol[mcol];
  farr2<float, mline, mcol> rdat;
  ftext<80> title, fnam;
  caller(const std::string& file, int n = 6, bool fresh = true) : nvar(n) {
    if (fresh) readrealsetup = readrealsetup_t{};
    for (int k = 0; k < mvar; ++k) { jcol[k] = k + 1; jfcol[k] = k + 1; }
    rdat.fill(-1.0f);
    fnam = file;
  }
  void read(int mode, int mline_ = mline, int imodif = 1) {
    readreal6(ierr, title, fnam, "column data", in, idisp, iskip, ititle, iheader, jcol, jfcol,
              tarr(namvar), nvar, mvar, rdat.col(1), tarr(namrcol), nline, nrcol, mline_, mcol,
              imodif, mode);
  }
};

}  // namespace

TEST(ColumnFile, SilentModeReadsRecordsByTheFreeFormatRules) {
  qeltest::console con("");
  caller c(fixture("faults.txt"));
  c.read(1);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nline, 6);   // the last record ends with the file and is dropped
  EXPECT_EQ(c.nrcol, 6);
  EXPECT_EQ(c.title.trim(), "Faults of site A");
  const float want[6][6] = {
      {10, 20, 30, 1.5f, 2.5f, 99},
      {11, 21, 31, 15, 2, 99},   // extra values of the line ignored
      {12, 22, 32, 4, 5, 6},     // record continued on the next line
      {13, 23, 32, 4, 5, 6},     // slash: the rest keep the previous record
      {14, 23, 34, 7, 8, 9},     // blank line passed over, empty value kept
      {15, 15, 15, 9, 10, 11},   // repeat count
  };
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(c.rdat(i, j), want[i - 1][j - 1]) << i << "," << j;
  EXPECT_EQ(c.rdat(7, 1), -1.0f);
  EXPECT_FALSE(sys::uisopen(in));
  EXPECT_EQ(c.namrcol[0].trim(), "strike");
  EXPECT_EQ(c.namrcol[6].trim(), "Nodata.7");
  const std::string out = con.out();
  EXPECT_THAT(out, HasSubstr(" Read title from header: Faults of site A"));
  EXPECT_THAT(out, HasSubstr(" Name of column   3 rake"));
  EXPECT_THAT(out, HasSubstr(" Stored   6 variables and     6 lines"));
  EXPECT_THAT(out, Not(HasSubstr("your choice")));
  // The setup keeps the layout and the correspondence for the next reading.
  EXPECT_EQ(readrealsetup.iskip, 2);
  EXPECT_EQ(readrealsetup.nvar, 6);
  EXPECT_EQ(readrealsetup.nfcol, 6);
}

TEST(ColumnFile, CarriageReturnsReadLikeOtherLines) {
  qeltest::console con("");
  caller c(fixture("crlf.txt"), 3);
  c.read(1);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nline, 2);
  EXPECT_EQ(c.title.trim(), "Faults of site A");
  EXPECT_EQ(c.namrcol[2].trim(), "rake");
  EXPECT_EQ(c.rdat(2, 3), 31.0f);
}

TEST(ColumnFile, SlashValuesStartFromZeroAtEachFile) {
  qeltest::console con("");
  caller a(fixture("faults.txt"), 3);
  a.read(1);
  caller b(fixture("slash.txt"), 3);
  b.read(1);
  EXPECT_EQ(b.nline, 1);
  EXPECT_EQ(b.rdat(1, 1), 1.0f);
  EXPECT_EQ(b.rdat(1, 2), 0.0f);   // not the 15 of the earlier file
  EXPECT_EQ(b.rdat(1, 3), 0.0f);
}

TEST(ColumnFile, ArrayLimitStopsTheReadingWithAWarning) {
  struct { int mline, nline; bool warned; } cases[] = {{3, 3, true}, {6, 6, true}, {7, 6, false},
                                                      {0, 0, true}};
  for (auto& k : cases) {
    qeltest::console con(k.warned ? "\n" : "");
    caller c(fixture("faults.txt"));
    c.read(1, k.mline);
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.nline, k.nline) << k.mline;
    EXPECT_EQ(con.out().find("The array size has been reached") != std::string::npos, k.warned);
    EXPECT_FALSE(sys::uisopen(in));
  }
}

TEST(ColumnFile, InteractiveModeAsksTheNameAndTheMenus) {
  // name (default), header menu, correspondence menu, action menu (1000).
  qeltest::console con("\n99\n99\n\n");
  caller c(fixture("faults.txt"));
  c.read(0);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nline, 6);
  EXPECT_FALSE(sys::uisopen(in));
  const std::string out = con.out();
  EXPECT_THAT(out, HasSubstr("FILE HEADER SET UP"));
  EXPECT_THAT(out, HasSubstr("CORRESPONDANCE STATUS"));
  EXPECT_THAT(out, HasSubstr(" READ AND EXIT ..................1000"));
  EXPECT_THAT(out, HasSubstr(" Actually read   :     6 lines"));
}

TEST(ColumnFile, ActionMenuExitAndUnknownAnswer) {
  {
    qeltest::console con("\n99\n99\n99\n");
    caller c(fixture("faults.txt"));
    c.read(0);
    EXPECT_EQ(c.ierr, 1);
    EXPECT_EQ(c.nline, -7);
    EXPECT_EQ(c.rdat(1, 1), -1.0f);
    EXPECT_FALSE(sys::uisopen(in));
    EXPECT_THAT(con.out(), HasSubstr(" EXITING WITHOUT READING DATA FILE"));
  }
  {
    // 5: straight to the retry menu, no error box head; then give up.
    qeltest::console con("\n99\n99\n5\n\n99\n");
    caller c(fixture("faults.txt"));
    c.read(0);
    EXPECT_EQ(c.ierr, 1);
    const std::string out = con.out();
    EXPECT_THAT(out, HasSubstr(" Try again on same file ......1"));
    EXPECT_THAT(out, Not(HasSubstr("ERROR")));
    EXPECT_FALSE(sys::uisopen(in));
  }
}

TEST(ColumnFile, UnreadableValueAndTheThreeRetryAnswers) {
  const std::string bad = fixture("badvalue.txt");
  {
    // Give up: rows 1 to 6 kept, nline untouched, the file closed.
    qeltest::console con("\n\n99\n");
    caller c(bad, 2);
    c.read(1);
    EXPECT_EQ(c.ierr, 1);
    EXPECT_EQ(c.nline, -7);
    EXPECT_EQ(c.rdat(6, 2), 7.0f);
    EXPECT_EQ(c.rdat(7, 1), -1.0f);
    EXPECT_FALSE(sys::uisopen(in));
    const std::string out = con.out();
    EXPECT_THAT(out, HasSubstr(" WHILE READING   7 th DATA LINE"));
    EXPECT_THAT(out, HasSubstr(" WHILE READING DATA"));
    EXPECT_THAT(out, HasSubstr(" Read title from header: Stations"));   // unquoted: first word
  }
  {
    // Try again on the same file: rewound, read again, then give up.
    qeltest::console con("\n\n1\n\n\n99\n");
    caller c(bad, 2);
    c.read(1);
    EXPECT_EQ(c.ierr, 1);
    EXPECT_EQ(countsub(con.out(), "th DATA LINE"), 2);
    EXPECT_THAT(con.out(), HasSubstr("badvalue.txt rewound"));
    EXPECT_FALSE(sys::uisopen(in));
  }
  {
    // New file: closed, the name asked again, the good file read.
    qeltest::console con("\n99\n99\n\n\n\n0\n" + fixture("short.txt") + "\n99\n99\n\n");
    caller c(bad, 2);
    c.read(0);
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.nline, 2);
    EXPECT_EQ(c.rdat(2, 2), 4.0f);
    EXPECT_EQ(c.fnam.trim(), fixture("short.txt"));
    EXPECT_THAT(con.out(), HasSubstr("badvalue.txt closed"));
  }
}

TEST(ColumnFile, HeaderDisplayBeyondTheFileFailsUntilLowered) {
  // Five lines shown of a four-line file: the header step fails; try again,
  // lower the lines shown to 4 in the header menu, and read.
  qeltest::console con("\n\n99\n\n1\n\n100\n4\n99\n99\n\n");
  caller c(fixture("short.txt"), 2);
  c.idisp = 5;
  c.read(0);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nline, 2);
  EXPECT_EQ(c.idisp, 4);
  const std::string out = con.out();
  EXPECT_THAT(out, HasSubstr(" REACHED END OF FILE"));
  EXPECT_THAT(out, HasSubstr(" WHILE READING HEADER LINES"));
  EXPECT_EQ(readrealsetup.idisp, 4);
}

TEST(ColumnFile, InitialisingModesLoadDefaultsWithoutAFile) {
  qeltest::console con("");
  caller c("never-opened.txt");
  c.read(5);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nvar, 0);
  EXPECT_EQ(c.nrcol, 0);
  EXPECT_EQ((std::array<int, 4>{c.idisp, c.iskip, c.ititle, c.iheader}),
            (std::array<int, 4>{3, 2, 1, 2}));
  EXPECT_EQ(c.namrcol[3].trim(), "Nodata.4");
  EXPECT_EQ(c.namvar[11].trim(), "Variable.1");   // ten characters of Variable.12
  EXPECT_EQ(c.nline, -7);
  EXPECT_THAT(con.out(), HasSubstr(" INITIALIZING INPUT FILE TYPE"));
  EXPECT_THAT(con.out(), Not(HasSubstr("your choice")));
  EXPECT_FALSE(sys::uisopen(in));
  // Mode 4 shows both menus, without a file.
  qeltest::console con4("\n99\n99\n");
  c.read(4);
  EXPECT_THAT(con4.out(), HasSubstr("is not opened"));
  EXPECT_THAT(con4.out(), HasSubstr("CORRESPONDANCE STATUS"));
  EXPECT_EQ(c.ierr, 0);
}

TEST(ColumnFile, StoredModesTakeTheLastAcceptedSettings) {
  qeltest::console con("");
  caller a(fixture("faults.txt"), 3);
  a.jfcol[2] = 5;   // variable 3 from file column 5
  a.read(1);
  caller b(fixture("faults.txt"), 1, false);
  b.idisp = b.iskip = b.ititle = b.iheader = 0;
  b.read(3);
  EXPECT_EQ(b.ierr, 0);
  EXPECT_EQ(b.nvar, 3);
  EXPECT_EQ(b.jfcol[2], 5);
  EXPECT_EQ(b.iskip, 2);
  EXPECT_EQ(b.rdat(1, 3), 2.5f);
}

TEST(ColumnFile, RecordReaderResetsAnArrayColumnAndReportsHeaderLines) {
  caller c(fixture("short.txt"), 2);
  readrealsetup.iskip = 2; readrealsetup.ititle = 1;
  readrealsetup.nvar = 2; readrealsetup.nfcol = 2;
  readrealsetup.jcol(1) = 1; readrealsetup.jfcol(1) = 2;
  readrealsetup.jcol(2) = 9; readrealsetup.jfcol(2) = 1;   // beyond the 8 columns
  {
    ASSERT_TRUE(sys::uopen(in, c.fnam.view(), "old"));
    qeltest::console con("\n");
    int ierr = -1;
    getfreal(ierr, c.nline, c.nrcol, c.rdat.col(1), c.mline, c.mcol, c.fnam, in, 0);
    EXPECT_EQ(ierr, 2);
    EXPECT_EQ(c.nline, 2);
    EXPECT_EQ(c.nrcol, 8);
    EXPECT_EQ(readrealsetup.jcol(2), 8);
    EXPECT_EQ(c.rdat(2, 8), 3.0f);
    EXPECT_EQ(c.rdat(2, 1), 4.0f);
    EXPECT_FALSE(sys::uisopen(in));
    const std::string out = con.out();
    EXPECT_THAT(out, HasSubstr(" ==> RESET array col nb =   8\n"));
    EXPECT_THAT(out, HasSubstr(" Title: Short file\n"));
    EXPECT_THAT(out, HasSubstr(" Could read up to:    12 lines\n"));
    EXPECT_THAT(out, HasSubstr(" Actually used   :   8 columns\n"));
  }
  {
    // More header lines than the file has: the file stays open, rewound.
    readrealsetup.iskip = 6;
    ASSERT_TRUE(sys::uopen(in, c.fnam.view(), "old"));
    qeltest::console con("\n");
    int ierr = -1;
    getfreal(ierr, c.nline, c.nrcol, c.rdat.col(1), c.mline, c.mcol, c.fnam, in, 1);
    EXPECT_EQ(ierr, 1);
    EXPECT_THAT(con.out(), HasSubstr(" WHILE READING   5 th HEADER LINE"));
    EXPECT_TRUE(sys::uisopen(in));
    sys::uclose(in);
  }
}

TEST(ColumnFile, ModeOutOfRangeGoesOnWhenTheUserSaysSo) {
  // Reported by the driver, the header set-up and the correspondence alike.
  qeltest::console con("n\n\nn\n\nn\n\n");
  caller c(fixture("faults.txt"));
  c.read(7);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nline, 6);
  EXPECT_THAT(con.out(), HasSubstr("inter ="));
  EXPECT_EQ(countsub(con.out(), "TWILIGHT ZONE"), 3);
}
