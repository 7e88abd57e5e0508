// Variable-to-column correspondence: limits and their resets, column counts
// and names, the status screen at its levels, commands 200, 300 and the
// variable commands, the stored correspondence.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

// The unit number on which the file of column names is opened.
constexpr int in = 12;

// The caller's side of the correspondence; a file with a title and eleven
// named columns may be opened on unit 12.
struct corr {
  static constexpr int mvar = 99;
  // nrcol starts at -1 so the tests can see that the call sets it.
  int ierr = -1, nvar, nrcol = -1, mvara, mrcol;
  int jcol[mvar], jfcol[mvar];
  ftext<10> namvar[mvar];
  ftext<10> namrcol[20];
  qeltest::tempdir d;
  // d is declared before fnam, so the directory exists when fnam's initializer calls d.file.
  std::string fnam = d.file("cols.txt");
  corr(int n, int mv = 20, int mr = 8) : nvar(n), mvara(mv), mrcol(mr) {
    readrealsetup = readrealsetup_t{};
    readrealsetup.iskip = 2; readrealsetup.ititle = 1; readrealsetup.iheader = 2;
    // By default, variable k+1 maps to array column k+1 and file column k+1 and is named "v" plus
    // its number.
    for (int k = 0; k < mvar; ++k) { jcol[k] = k + 1; jfcol[k] = k + 1; namvar[k] = "v" + std::to_string(k + 1); }
  }
  ~corr() { sys::uclose(in); }
  void open() {
    qeltest::writefile(fnam, "'Site B'\n'c1' 'c2' 'c3' 'c4' 'c5' 'c6' 'c7' 'c8' 'c9' 'c10' "
                             "'Eleventh.col'\n1 2 3 4 5 6 7 8 9 10 11\n");
    // ASSERT rather than EXPECT stops the test if the file cannot be opened, before run reads from
    // an unopened unit.
    ASSERT_TRUE(sys::uopen(in, fnam, "old"));
  }
  void run(int level, int mode) {
    scol2var2(ierr, jcol, jfcol, tarr(namvar), nvar, mvara, tarr(namrcol), nrcol, mrcol, fnam, in,
              level, mode);
  }
};

}  // namespace

TEST(Correspondence, TooManyVariablesAreCapped) {
  // Twelve variables with a maximum of 11.
  corr c(12, 11, 20);
  qeltest::console con("\n\n");   // the cap box, the file-not-open box
  c.run(1, 1);
  EXPECT_EQ(c.nvar, 11);
  EXPECT_EQ(readrealsetup.nvar, 11);
  EXPECT_THAT(con.out(), HasSubstr(" Trying to set nvar =  12 variables\n"
                                   " Max nb of variables =  11\n ===> RESET nvar =  11\n"));
  // Stored modes: the stored count above the maximum is capped in an error box.
  corr s(0, 5);
  // The stored count 7 is above the new maximum of 5. Stored modes start from it, and the call
  // cuts it to 5.
  readrealsetup.nvar = 7;
  for (int n = 1; n <= 7; ++n) { readrealsetup.jcol(n) = 1; readrealsetup.jfcol(n) = n; }
  qeltest::console con2("\n\n");
  s.run(1, 3);
  EXPECT_EQ(s.nvar, 5);
  EXPECT_THAT(con2.out(), HasSubstr(" Currently set nvar =   7 variables"));
  EXPECT_THAT(con2.out(), HasSubstr("ERROR"));
}

TEST(Correspondence, DefaultsWithoutAFile) {
  corr c(6);
  qeltest::console con("99\n");
  // Mode 4 uses no file: the title becomes "Untitled", there are no variables and no columns, and
  // the default names are filled in.
  c.run(1, 4);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.nvar, 0);
  EXPECT_EQ(c.nrcol, 0);
  EXPECT_EQ(readrealsetup.nfcol, 0);
  // mrcol is 8, so the last array column gets the unused name "Nodata.8".
  EXPECT_EQ(c.namrcol[7].trim(), "Nodata.8");
  EXPECT_EQ(c.namvar[4].trim(), "Variable.5");
  EXPECT_EQ(c.jcol[9], 8);                       // min(n, mrcol)
  // The stored names are filled up to 99, not only up to nvar.
  EXPECT_EQ(readrealsetup.namvar(99).trim(), "Variable.99");
  const std::string out = con.out();
  EXPECT_THAT(out, HasSubstr(" INITIALIZING VARIABLES<->COLUMNS"));
  EXPECT_THAT(out, HasSubstr(" ===> initializing title = Untitled"));
  EXPECT_THAT(out, HasSubstr(" Title: Untitled"));
  EXPECT_THAT(out, Not(HasSubstr("WARNING")));
}

TEST(Correspondence, LimitsCountsAndArrayColumnNames) {
  // Six variables, a maximum of 20 and 13 array columns, so the array limit mrcol is 13.
  corr c(6, 20, 13);
  c.jfcol[0] = 120;           // beyond 99: reset to 1
  c.jfcol[1] = 0;             // below 1: reset to 1
  c.jcol[2] = 15;             // beyond mrcol: set to 13
  c.jcol[3] = 0;              // below 1: set to 1
  c.jcol[4] = 4; c.jfcol[4] = 5;   // variables 5 and 6 share array column 4:
  c.jcol[5] = 4; c.jfcol[5] = 2;   // the later one names it
  c.open();
  // Four empty answers, one for the pause after each of the four out-of-range resets.
  qeltest::console con("\n\n\n\n");
  c.run(1, 1);
  EXPECT_EQ((std::vector<int>(c.jfcol, c.jfcol + 6)), (std::vector<int>{1, 1, 3, 4, 5, 2}));
  EXPECT_EQ((std::vector<int>(c.jcol, c.jcol + 6)), (std::vector<int>{1, 2, 13, 1, 4, 4}));
  // nfcol is the largest file column in use: the maximum of 1, 1, 3, 4, 5 and 2 is 5.
  EXPECT_EQ(readrealsetup.nfcol, 5);
  // nrcol follows the largest array column used, 13 here, set by variable 3.
  EXPECT_EQ(c.nrcol, 13);
  EXPECT_EQ(c.namrcol[3].trim(), "c2");
  EXPECT_EQ(c.namrcol[0].trim(), "c4");     // variable 4 was moved to column 1
  // Array column 13 takes the name of file column 3, which variable 3 reads.
  EXPECT_EQ(c.namrcol[12].trim(), "c3");
  EXPECT_EQ(c.namrcol[5].trim(), "Nodata.6");
  EXPECT_EQ(readrealsetup.jcol(3), 13);
  const std::string out = con.out();
  EXPECT_THAT(out, HasSubstr("     file col nb to read = 120\n"));
  EXPECT_THAT(out, HasSubstr(" ====> RESET file col nb =   1\n"));
  EXPECT_THAT(out, HasSubstr(" max array col nb available =  13\n"));
  // Names are read only up to nfcol 5, so column 6 is never named.
  EXPECT_THAT(out, HasSubstr(" Name of column   5 c5"));   // names read up to nfcol
  EXPECT_THAT(out, Not(HasSubstr("Name of column   6")));
  // Mode 1 sets and checks the values without asking for commands.
  EXPECT_THAT(out, Not(HasSubstr("your choice")));
}

TEST(Correspondence, StatusScreenAndLevelOneMenu) {
  corr c(3, 20, 11);
  // Variable 3 reads file column 11, the column named "Eleventh.col".
  c.jfcol[2] = 11;
  c.jcol[2] = 11;
  c.open();
  // Variable 3: only its file column is asked (to 10); 200 is not offered.
  qeltest::console con("3\n10\n200\n99\n");
  c.run(1, 0);
  EXPECT_EQ(c.ierr, 0);
  EXPECT_EQ(c.jfcol[2], 10);
  EXPECT_EQ(c.nvar, 3);
  EXPECT_EQ(readrealsetup.jfcol(3), 10);
  const std::string out = con.out();
  EXPECT_THAT(out, HasSubstr(" Title: Site B\n"));
  EXPECT_THAT(out, HasSubstr(" |nb|   name   |nb|   name   |nb|   name   |\n"));
  // Names are cut to the 10 characters of ftext<10>, so "Eleventh.col" shows as "Eleventh.c". The
  // last field repeats the variable number.
  EXPECT_THAT(out, HasSubstr(" | 3|v3        |11|Eleventh.c|11|Eleventh.c| 3\n"));
  // After the change to file column 10, array column 11 takes the name "c10" of its new source
  // column.
  EXPECT_THAT(out, HasSubstr(" | 3|v3        |11|c10       |10|c10       | 3\n"));
  EXPECT_THAT(out, HasSubstr(" Command to modify correspondance <----------+\n"));
  EXPECT_THAT(out, HasSubstr(" New file column nb"));
  EXPECT_THAT(out, Not(HasSubstr("New array column nb")));
  EXPECT_THAT(out, Not(HasSubstr("Change nb of variables")));
  EXPECT_EQ(countsub(out, "CORRESPONDANCE STATUS"), 3);
}

TEST(Correspondence, LevelZeroAndListingType) {
  corr c(2);
  c.open();
  // The same answers are given at level 0 with mode 2 and with mode 0.
  qeltest::console con("1\n300\n1\n99\n");
  c.run(0, 2);
  EXPECT_EQ(readrealsetup.nvar, 0);   // mode 2 starts from the stored, empty set
  corr d(2);
  d.open();
  qeltest::console con2("1\n300\n1\n99\n");
  d.run(0, 0);
  const std::string out = con2.out();
  // The level 0 row has no trailing variable number and the screen has no command prompt, so it is
  // a listing only.
  EXPECT_THAT(out, HasSubstr(" | 1|v1        | 1|c1        | 1|c1        |\n"));
  EXPECT_THAT(out, Not(HasSubstr("<----------+")));
  EXPECT_THAT(out, Not(HasSubstr("Modifying correspondance")));
  EXPECT_THAT(out, HasSubstr(" |               ARRAY STATUS              |"));
  // The array screen lists unused columns with their default names, up to mrcol 8.
  EXPECT_THAT(out, HasSubstr(" | 8|Nodata.8  |\n"));
  EXPECT_EQ(countsub(out, "ARRAY STATUS"), 1);
}

TEST(Correspondence, LevelFourChangesTheNumberOfVariables) {
  // The array limit is 3, so new variables cannot go past array column 3.
  corr c(2, 20, 3);
  c.jfcol[1] = 7;   // variable 2 keeps its own setting when others are added
  c.open();
  // Command 200 with the answer 4 adds variables 3 and 4.
  qeltest::console con("200\n4\n99\n");
  c.run(4, 0);
  EXPECT_EQ(c.nvar, 4);
  EXPECT_EQ(c.jfcol[1], 7);
  EXPECT_EQ(c.namvar[1].trim(), "v2");
  // Added variables get default names, and their file columns equal their numbers.
  EXPECT_EQ(c.namvar[2].trim(), "Variable.3");
  EXPECT_EQ(c.namvar[3].trim(), "Variable.4");
  EXPECT_EQ((std::vector<int>(c.jfcol, c.jfcol + 4)), (std::vector<int>{1, 7, 3, 4}));
  // Variable 4 would take array column 4, but mrcol 3 caps it at 3.
  EXPECT_EQ((std::vector<int>(c.jcol, c.jcol + 4)), (std::vector<int>{1, 2, 3, 3}));
  // nfcol becomes 7 because variable 2 still reads file column 7.
  EXPECT_EQ(readrealsetup.nfcol, 7);
  EXPECT_EQ(c.nrcol, 3);
  // 200 with 0: no rows, no columns; then variable 1 at level 3 asks its name.
  corr z(2);
  z.open();
  qeltest::console con2("200\n0\n99\n");
  z.run(4, 0);
  EXPECT_EQ(z.nvar, 0);
  EXPECT_EQ(z.nrcol, 0);
  EXPECT_EQ(readrealsetup.nfcol, 0);
  EXPECT_EQ(z.namrcol[0].trim(), "Nodata.1");
}

TEST(Correspondence, WhatEachLevelAsksForAVariable) {
  // Level 1 asks only for the file column. Level 2 also asks for the array column, and level 3
  // also asks for a name first. The answers give in order the variable, then name, array column
  // and file column, as each level needs them.
  struct { int level; const char* answers; const char* name; int jcol, jfcol; } cases[] = {
      {1, "1\n3\n99\n", "v1", 1, 3},
      {2, "1\n2\n3\n99\n", "v1", 2, 3},
      {3, "1\nstrike\n2\n3\n99\n", "strike", 2, 3},
  };
  for (auto& k : cases) {
    corr t(1);
    t.open();
    qeltest::console con(k.answers);
    t.run(k.level, 0);
    EXPECT_EQ(t.namvar[0].trim(), k.name) << k.level;
    EXPECT_EQ(t.jcol[0], k.jcol) << k.level;
    EXPECT_EQ(t.jfcol[0], k.jfcol) << k.level;
    EXPECT_EQ(readrealsetup.namvar(1).trim(), k.name);
    // The array-column prompt appears only from level 2 upward.
    EXPECT_EQ(con.out().find("New array column nb") != std::string::npos, k.level >= 2);
  }
}

TEST(Correspondence, NinetyNineVariablesStillLeaveWith99) {
  corr c(99, 99, 20);
  // All 99 variables go to array column 1, so no array-column reset is reported.
  for (int& j : c.jcol) j = 1;
  // With 99 variables, the answer 99 still ends the menu instead of selecting variable 99.
  qeltest::console con("\n\n99\n");   // the title and names boxes, then 99
  c.run(1, 0);
  EXPECT_EQ(c.nvar, 99);
  EXPECT_THAT(con.out(), Not(HasSubstr("Modifying correspondance")));
  EXPECT_EQ(readrealsetup.nvar, 99);
}

TEST(Correspondence, UnreadableNamesReturnStatusOne) {
  corr c(2);
  readrealsetup.iheader = 3;   // names beyond the two-line file
  qeltest::writefile(c.fnam, "'T'\n'a'\n");
  ASSERT_TRUE(sys::uopen(in, c.fnam, "old"));
  qeltest::console con("\n\n99\n");
  c.run(1, 0);
  EXPECT_EQ(c.ierr, 1);
  // A name that cannot be read defaults to "File.col." plus its column number, and the call
  // returns 1.
  EXPECT_EQ(c.namrcol[1].trim(), "File.col.2");
  EXPECT_THAT(con.out(), HasSubstr(" COULD NOT READ COLUMN HEADERS"));
}
