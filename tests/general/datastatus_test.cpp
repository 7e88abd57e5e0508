// The data status block: its four listing levels byte for byte, the kept
// level, the bad-level box, the display menu, another output unit, and
// tables that point outside their arrays.
#include <gtest/gtest.h>

#include <string>

#include "general/datastatus.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/ftext.h"
#include "system/units.h"

using namespace qel;
using qeltest::inorder;

namespace {

// A small data set: four variables, the third of no storage kind; three
// real columns, two integer columns, no text column.
struct dataset {
  // Variable 3 has storage kind 0 in jtype, so the variable table is expected to skip it and list
  // only variables 1, 2 and 4.
  ftext<10> namvar[4] = {ftext<10>("strike"), ftext<10>("dip"), ftext<10>("unused"),
                         ftext<10>("fault id")};
  // jtype gives the array number shown in the n column of the variable table, and 0 leaves a
  // variable out of that table.
  int jtype[4] = {1, 1, 0, 2};
  // jcol is the column inside that array, printed in the co column, and the name beside it comes
  // from that array's column list: jcol[3]=1 with jtype 2 shows "fault id" from col2.
  int jcol[4] = {1, 2, 3, 1};
  // The third real column has an empty name, so array 1 lists column 3 with a blank name on a line
  // of its own.
  ftext<10> col1[3] = {ftext<10>("strike"), ftext<10>("dip"), ftext<10>()};
  ftext<10> col2[2] = {ftext<10>("fault id"), ftext<10>("work")};
  // nvar is the count printed in the basic block and mvar the declared length of the four arrays;
  // VariablesOutsideTheirArrays raises nvar above mvar.
  int nvar = 4, mvar = 4;

  // ilist is passed by reference because some modes write the kept level back into it; iouta is
  // the unit that receives the status block, 6 by default.
  void show(int& ilist, int intera, int iouta = 6) {
    datastatus4("FAULT  ", "FAULT+SLIP               ", 100, "faults.txt", "Test set", 12, 1100,
                namvar, nvar, mvar, jtype, jcol, col1, 2, 3, col2, 1, 2, textlist(), 0, 0, ilist,
                iouta, intera);
  }
};

// The frame used at levels 1 to 3; level 0 prints the basic block alone with no frame, as the
// first row of ListingLevelsWithoutMenu expects.
const std::string head =
    " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
    " @ subroutine datastatus \n"
    " @==========================================\n";
// This is the same text as the first line of head, which is why VariablesOutsideTheirArrays counts
// this line twice for a single frame.
const std::string tail = " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n";
// The padded kind and type names are printed trimmed, and the counts are right aligned in six-wide
// fields, such as "   100" and "  1100".
const std::string basic =
    " -------------------------------------------\n"
    " FAULT DATA STATUS\n"
    " -------------------------------------------\n"
    " type name      : FAULT+SLIP\n"
    " type index     :   100\n"
    " nb of variables:     4\n"
    " nb of data     :    12\n"
    " max nb of data :  1100\n"
    " input file name: faults.txt\n"
    " title          : Test set\n";
// Level 1 adds this table, and its data count line repeats the 12 passed as the number of data.
const std::string vartable =
    " |-----------------------------------------|\n"
    " |              DATA <-> ARRAY LINE        |\n"
    " |-----------------------------------------|\n"
    " |Number of data = nb of lines =        12 |\n"
    " |-----------------------------------------|\n"
    " |          VARIABLE <-> ARRAY NB + COLUMN |\n"
    " |--------------------|--------------------|\n"
    " |nb|      name       |n|co|    name       |\n"
    " |--|-----------------|-|--|---------------|\n"
    " | 1|       strike    |1| 1|     strike    |\n"
    " | 2|       dip       |1| 2|     dip       |\n"
    " | 4|       fault id  |2| 1|     fault id  |\n";
// Columns are listed two to a line, and array 3 has no text columns, so only its header is
// printed.
const std::string arrays =
    " |-----------------------------------------|\n"
    " |              ARRAY 1 COLUMNS            |\n"
    " |-----------------------------------------|\n"
    " |co|      name       |co|      name       |\n"
    " |--|-----------------|--|-----------------|\n"
    " | 1|       strike    | 2|       dip       |\n"
    " | 3|                 |\n"
    " |-----------------------------------------|\n"
    " |              ARRAY 2 COLUMNS            |\n"
    " |-----------------------------------------|\n"
    " |co|      name       |co|      name       |\n"
    " |--|-----------------|--|-----------------|\n"
    " | 1|       fault id  | 2|       work      |\n"
    " |-----------------------------------------|\n"
    " |              ARRAY 3 COLUMNS            |\n"
    " |-----------------------------------------|\n"
    " |co|      name       |co|      name       |\n"
    " |--|-----------------|--|-----------------|\n";

// Resets the kept level as the start-up does.
void initialise() {
  // The console only captures the start-up output, which no check reads.
  qeltest::console con;
  dataset d;
  // 9 is not a listing level, and passing it in mode 5 leaves the kept level at 0, which the
  // bad-level test reads back.
  int il = 9;
  d.show(il, 5);
}

}  // namespace

// In mode 1 the level passed is shown as given and ilist comes back unchanged.
TEST(DataStatus, ListingLevelsWithoutMenu) {
  const std::pair<int, std::string> rows[] = {
      {0, basic},
      {1, head + basic + vartable + tail},
      {2, head + basic + arrays + tail},
      {3, head + basic + vartable + arrays + tail},
  };
  for (const auto& [level, want] : rows) {
    SCOPED_TRACE(level);
    qeltest::console con;
    dataset d;
    int il = level;
    d.show(il, 1);
    EXPECT_EQ(con.out(), want);
    EXPECT_EQ(il, level);
  }
}

// Mode 1 records the level it shows, mode 4 resets the kept level to 0 and writes it into ilist,
// and mode 3 ignores the level passed and shows the kept one.
TEST(DataStatus, StartupAndKeptLevel) {
  dataset d;
  {
    qeltest::console con;
    int il = 2;
    d.show(il, 1);   // kept: 2
    con.clear();
    d.show(il, 4);
    EXPECT_EQ(il, 0);
    // Mode 4 prints only the initialising notice inside the frame, with no status block.
    EXPECT_EQ(con.out(), head + " INITIALIZING DATA STATUS DISPLAY\n ilist =     0\n" + tail);
  }
  {
    qeltest::console con;
    int il = 3;
    d.show(il, 3);   // the kept level, not the one passed
    EXPECT_EQ(con.out(), basic);
    // The 0 kept from the reset overrides the 3 passed and is written back into ilist.
    EXPECT_EQ(il, 0);
    il = 1;
    d.show(il, 1);   // kept: 1
  }
  qeltest::console con;
  int il = 0;
  // Although 0 is passed, level 1, kept by the previous call, is shown and returned.
  d.show(il, 3);
  EXPECT_EQ(il, 1);
  EXPECT_EQ(con.out(), head + basic + vartable + tail);
}

TEST(DataStatus, BadLevelResetToKeptOne) {
  // initialise() leaves 0 as the kept level, so the refused 7 falls back to it.
  initialise();
  dataset d;
  // The empty line answers the pause of the warning box, and 99 then leaves the menu.
  qeltest::console con("\n99\n");
  int il = 7;
  d.show(il, 0);
  EXPECT_EQ(il, 0);
  EXPECT_TRUE(inorder(con.out(), {" Wrong values of ilist     7",
                                  " ===> RESET to last value: ilist =     0",
                                  " FAULT DATA STATUS", " title          : Test set",
                                  " -------------------------------------------",
                                  " Change display and show again....100",
                                  " EXIT AND PROCEED .................99"}));
  // Level 0 was shown, so the variable table never appears.
  EXPECT_EQ(qeltest::countof(con.out(), " |              DATA <-> ARRAY LINE        |"), 0);
}

TEST(DataStatus, DisplayMenuChangesLevel) {
  initialise();
  dataset d;
  // 5 is refused by the prompt (with its box pause), then 100 and level 1,
  // then 99.
  qeltest::console con("5\n\n100\n1\n99\n");
  int il = 0;
  d.show(il, 0);
  EXPECT_EQ(il, 1);
  const std::string out = con.out();
  // The block is listed twice: once at the kept level 0 and once at level 1 after the change.
  EXPECT_EQ(qeltest::countof(out, " FAULT DATA STATUS"), 2);
  EXPECT_EQ(qeltest::countof(out, " @ subroutine datastatus "), 2);
  // Only the second listing, at level 1, carries the variable table.
  EXPECT_EQ(qeltest::countof(out, " |              DATA <-> ARRAY LINE        |"), 1);
  // The set-up screen shows the current level before the choice, and the block shown again ends
  // with the last variable row before the menu returns.
  EXPECT_TRUE(inorder(out, {" Change display and show again....100",
                            " -------------------------------------------",
                            "            DISPLAY SET UP", " current =     0",
                            " -------------------------------------------",
                            " Format......................Command",
                            " Basic.............................0",
                            " Basic + Variables list ...........1",
                            " Basic + Array list ...............2",
                            " Basic + Variables + Array list ...3",
                            " -------------------------------------------", " FAULT DATA STATUS",
                            " | 4|       fault id  |2| 1|     fault id  |",
                            " EXIT AND PROCEED .................99"}));
  // The level chosen is kept.
  qeltest::console con2;
  int il2 = 0;
  // Mode 3 returns level 1, the level picked in the menu.
  d.show(il2, 3);
  EXPECT_EQ(il2, 1);
}

// Level 0 writes nothing to the console; at level 2 the frame lines still go to the console while
// the block and the array lists go to unit 23.
TEST(DataStatus, BlockToAnotherUnit) {
  qeltest::tempdir dir;
  ASSERT_TRUE(sys::uopen(23, dir.file("result.txt"), "new"));
  dataset d;
  qeltest::console con;
  int il = 0;
  d.show(il, 1, 23);
  EXPECT_EQ(con.out(), "");
  il = 2;
  d.show(il, 1, 23);
  // The unit is closed before reading, so the file holds everything written to it.
  sys::uclose(23);
  EXPECT_EQ(con.out(), head + tail);
  EXPECT_EQ(qeltest::readfile(dir.file("result.txt")), basic + basic + arrays);
}

// With no variables the jtype and jcol pointers are null, and every list has 0 entries.
TEST(DataStatus, BlankTitleAndZeroColumns) {
  qeltest::console con;
  int il = 2;
  // A blank file name and title print as a single blank after the colon, and each of the three
  // arrays, all with zero columns, still prints its header.
  datastatus4("STRESS TENSOR", "STRESS (NONE YET)", 0, "    ", "     ", 0, 1100, textlist(), 0, 0,
              nullptr, nullptr, textlist(), 0, 0, textlist(), 0, 0, textlist(), 0, 0, il, 6, 1);
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" STRESS TENSOR DATA STATUS", " input file name:  ",
                            " title          :  ", " |              ARRAY 1 COLUMNS            |",
                            " |--|-----------------|--|-----------------|",
                            " |              ARRAY 2 COLUMNS            |"}));
  // One separator line per array header, three in all, and no column rows.
  EXPECT_EQ(qeltest::countof(out, " |--|-----------------|--|-----------------|"), 3);
}

// Tables that do not fit their arrays: the listing stays inside them.
TEST(DataStatus, VariablesOutsideTheirArrays) {
  dataset d;
  // Column 4 is past the 3 names of array 1 and column 0 is before the first name, so the listing
  // is expected to show both rows with a blank name.
  d.jcol[1] = 4;    // real array has 3 columns
  d.jcol[3] = 0;
  // The count is printed as given, but the table stops at the 4 declared entries, so no row
  // numbered 5 appears.
  d.nvar = 6;       // more than the 4 declared
  qeltest::console con;
  int il = 1;
  d.show(il, 1);
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" nb of variables:     6",
                            " | 1|       strike    |1| 1|     strike    |",
                            " | 2|       dip       |1| 4|               |",
                            " | 4|       fault id  |2| 0|               |"}));
  // The newline is dropped so that the text matches both the first line of head and the tail.
  EXPECT_EQ(qeltest::countof(out, tail.substr(0, tail.size() - 1)), 2);   // head and tail
  EXPECT_EQ(out.find("| 5|"), std::string::npos);
}
