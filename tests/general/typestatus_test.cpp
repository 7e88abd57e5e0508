// Data-type tables: id look-up, the data type block at every level, the
// type selection with its reset box and its menu.
#include <gtest/gtest.h>

#include <string>

#include "general/console.h"
#include "support/linecheck.h"
#include "general/typestatus.h"
#include "support/testsupport.h"
#include "system/ftext.h"
#include "system/units.h"

using namespace qel;
using qeltest::inorder;

// ival2ind1 looks for value between ifirst and ilast: when found it returns the lowest matching
// index with ierr 0; when absent, or when the range is empty, it returns index 1 and ierr 1.
TEST(TypeStatus, IdLookUp) {
  const int tab[] = {0, 100, 150, 100, 300};   // indexes 0..4
  struct row {
    int value, ifirst, ilast, index, ierr;
  };
  const row rows[] = {
      {100, 0, 4, 1, 0},   // the lower of two equal elements
      {300, 0, 4, 4, 0},
      {0, 0, 4, 0, 0},
      {999, 0, 4, 1, 1},   // absent: index 1, not ifirst
      {100, 3, 2, 1, 1},   // empty range
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.value);
    // Both outputs start at -5 so each row shows that every call writes both of them.
    int index = -5, ierr = -5;
    // The pointer is shifted by ifirst and ifirst is passed too, so the callee's element ifirst is
    // tab[ifirst]; the empty-range row starts at tab[3] with ilast 2 below it.
    ival2ind1(index, r.value, tab + r.ifirst, r.ifirst, r.ilast, ierr);
    EXPECT_EQ(index, r.index);
    EXPECT_EQ(ierr, r.ierr);
  }
}

// The level trims the block step by step: 1 frames it in an @ banner naming the subroutine, 0 and
// 2 use dashes, 3 drops the closing dash, 4 the title, 5 every dash, 6 the maximum index, 7
// everything but the name, and 8 prints nothing.
TEST(TypeStatus, BlockAtEveryLevel) {
  const std::string dash = " -------------------------------------------\n";
  const std::string title = " CURRENT FAULT DATA TYPE\n";
  const std::string name = " Type name    : FAULT+SLIP\n";
  const std::string idl = " Type ID      : 100\n";
  const std::string index = " Type index   :   1\n";
  const std::string maxl = " Maximum index:  10\n";
  const std::string head =
      " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
      " @ subroutine typestatus1\n"
      " @==========================================\n";
  const std::string tail = " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n";
  // The values lines: the name, then the id, index and maximum right-aligned in 3 characters.
  const std::string values = name + idl + index + maxl;
  const std::pair<int, std::string> rows[] = {
      {0, dash + title + dash + values + dash},
      {1, head + title + dash + values + tail},
      {2, dash + title + dash + values + dash},
      {3, dash + title + dash + values},
      {4, dash + values},
      {5, values},
      {6, name + idl + index},
      {7, name},
      {8, ""},
  };
  // A fresh console per level keeps each level's output apart.
  for (const auto& [level, want] : rows) {
    SCOPED_TRACE(level);
    qeltest::console con;
    // Unit 6 reaches the captured console here; the blanks around "  CURRENT " and "FAULT   " are
    // dropped and the words joined by one blank into " CURRENT FAULT DATA TYPE".
    typestatus1("  CURRENT ", "FAULT   ", "FAULT+SLIP               ", 100, 1, 10, 6, level);
    EXPECT_EQ(con.out(), want);
  }
}

// With unit 23 open on a file the block goes there and the console stays empty; the unit is closed
// before the file is read so all of it has been written.
TEST(TypeStatus, BlockGoesToTheUnitGiven) {
  qeltest::tempdir d;
  ASSERT_TRUE(sys::uopen(23, d.file("status.txt"), "new"));
  qeltest::console con;
  typestatus1("NEW GENERATED", "STRESS TENSOR", "Si(Euler)+r0", 200, 1, 12, 23, 2);
  sys::uclose(23);
  EXPECT_EQ(con.out(), "");
  EXPECT_TRUE(inorder(qeltest::readfile(d.file("status.txt")),
                      {" NEW GENERATED STRESS TENSOR DATA TYPE", " Maximum index:  12"}));
}

namespace {

// A small type table: entry 0 the type none, a 25-character name, a
// one-character name.
struct smalltable {
  // Entry 0 is the type NONE with id 0; the second name fills the whole 25-character width, the
  // third is padded with blanks.
  ftext<25> names[3] = {ftext<25>("NONE"), ftext<25>("ABCDEFGHIJKLMNOPQRSTUVWXY"),
                        ftext<25>("A")};
  int ids[3] = {0, 7, 12};
};

}  // namespace

// Mode 1 maps the id to its index without asking: id 12 is entry 2. The table runs from entry 0 to
// entry 2 and its names are 25 characters wide.
TEST(TypeSelect, OddModeMapsIdOrResets) {
  smalltable tab;
  {
    qeltest::console con;
    int k = -1, id = 12;
    typeselect1(k, id, "TEST", tab.names[0].c, tab.ids, 2, 25, 1, 1);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(id, 12);
    EXPECT_EQ(con.out(), "");
  }
  qeltest::console con("\n");
  int k = -1, id = 55;
  // An unknown id 55 resets to entry 0 inside a framed warning, and one blank line is supplied for
  // its prompt. The label "TEST " keeps its trailing blank, hence the two blanks before "data id".
  typeselect1(k, id, "TEST ", tab.names[0].c, tab.ids, 2, 25, 1, 1);
  EXPECT_EQ(k, 0);
  EXPECT_EQ(id, 0);
  EXPECT_NE(con.out().find("subroutine typeselect1"), std::string::npos);
  EXPECT_TRUE(inorder(con.out(), {" TEST  data id =   55",
                                  " NO SUCH DATA TYPE AVALAIBLE", " ==> RESETTING TO:",
                                  "  index =    0", "  id    =    0", "  name  = NONE"}));
  // The reset path never shows the menu.
  EXPECT_EQ(qeltest::countof(con.out(), " SELECT DATA TYPE:"), 0);
}

// Mode 0 loops: each pass shows the selected type, then the menu. Id 5 is unknown and returns to
// the menu without action, 12 selects A, 0 selects NONE although entry 0 is not listed, 7 selects
// the long name, and the blank answer, taken as 99, exits keeping index 1 and id 7.
TEST(TypeSelect, MenuChoosesById) {
  smalltable tab;
  // An unknown id, a listed id, the id of entry 0, a listed id, then a blank
  // answer (99).
  qeltest::console con("5\n12\n0\n7\n\n");
  int k = 0, id = 0;
  typeselect1(k, id, "TEST", tab.names[0].c, tab.ids, 2, 25, 1, 0);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(id, 7);
  const std::string out = con.out();
  // Five answers give five passes, each opening with the banner.
  EXPECT_EQ(qeltest::countof(out, " @ subroutine typeselect1"), 5);
  // Menu names are padded with dots to 32 columns, followed by the id in 3 characters; EXIT's dots
  // run up to its 99.
  EXPECT_TRUE(inorder(out, {" SELECTED TEST DATA TYPE", " Type name    : NONE",
                            " SELECT DATA TYPE:", " Name                     ID=command",
                            " ABCDEFGHIJKLMNOPQRSTUVWXY.......  7",
                            " A............................... 12",
                            " -------------------------------------------",
                            " EXIT ............................99",
                            " UNKNOWN TYPE ID =    5", " ==> BACK TO MENU WITHOUT ACTION",
                            " Type name    : NONE", " Type name    : A", " Type ID      :  12",
                            " Type name    : NONE", " Type name    : ABCDEFGHIJKLMNOPQRSTUVWXY"}));
  // Entry 0 is left out of the menu even though its id is accepted.
  EXPECT_EQ(qeltest::countof(out, " NONE............................  0"), 0);
}

// With the second output level off, no menu, banner or selected block is printed, but the answer
// 12 still selects; the global switch is restored right after the call so later tests see it on.
TEST(TypeSelect, MenuWithSecondLevelOff) {
  smalltable tab;
  iocom.lwito(2) = false;
  qeltest::console con("12\n99\n");
  int k = 0, id = 7;
  typeselect1(k, id, "TEST", tab.names[0].c, tab.ids, 2, 25, 2, 0);
  iocom.lwito(2) = true;
  EXPECT_EQ(id, 12);
  EXPECT_EQ(qeltest::countof(con.out(), " SELECT DATA TYPE:"), 0);
  EXPECT_EQ(qeltest::countof(con.out(), " @ subroutine typeselect1"), 0);
  EXPECT_EQ(qeltest::countof(con.out(), " SELECTED TEST DATA TYPE"), 0);
}
