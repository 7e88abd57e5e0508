// Fault-slip data types: start-up, the layout of every type, keeping and
// emptying the set, the refusals, the extension 150 -> 200 and the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fault/fstype.h"
#include "general/console.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::inorder;

namespace {

// b and t are aliases of the two shared blocks, so every test reads and writes the same global
// state; that is why each test starts with startup().
auto& b = fsblk1;
auto& t = fsblk2;

// Start-up of the data type, silenced.
void startup() {
  // A console is held for the call so that the banner printed by mode 5 does not reach the test
  // output.
  qeltest::console con;
  // Mode 5 takes the id by reference and writes 0 into it, so a local variable is passed.
  int id = 0;
  fstype(id, 5);
}

// Sets the type without a message.
void settype(int id) {
  qeltest::console con;
  // Mode 1 selects the type by id. The id is a local copy, so when fstype rewrites it (to 0 for an
  // unknown id) the caller does not see the change.
  fstype(id, 1);
}

// Writes n data as a reader would.
void fill(int n) {
  // Only the data count, title, file name and one value of datum n are set. That is enough to tell
  // whether a later type change keeps the set or empties it.
  b.nfs = n;
  t.titlefs = "some title";
  t.filefs = "some.file";
  // This writes real column 1 of row n, so n must not exceed the row count of rfs.
  b.rfs(n, 1) = 0.5f;
}

std::string names() {
  std::string s;
  // Names are 1-based and stored padded, so each is trimmed and followed by a comma; type 100
  // gives "strike,dip,rake,fault id,".
  for (int v = 1; v <= b.nvafs; ++v) s += t.varfsnam(v).trim() + ",";
  return s;
}

// Each variable appears as its kind (1 real, 2 integer, 3 text) and its column within arrays of
// that kind; "2:1" is the first integer column.
std::string kindcols() {
  std::string s;
  for (int v = 1; v <= b.nvafs; ++v)
    s += std::to_string(b.ivafstype(v)) + ":" + std::to_string(b.jfsacol(v)) + " ";
  return s;
}

// This is the empty type-0 state: no data, both texts "none", and every count and flag cleared.
// lfsadi must be false here, although every type set in LayoutOfEveryType has it true.
bool isreset() {
  return b.itypfs == 0 && b.nfs == 0 && t.titlefs == "none" && t.filefs == "none" &&
         b.nmultfs == 0 && b.imultfs == 0 && b.nccfs == 0 && b.nvafs == 0 && b.nvarfs == 0 &&
         b.nvaifs == 0 && b.nvacfs == 0 && !b.lfsadri && !b.lfsadi && !b.lfsstrat && !b.lfserak;
}

}  // namespace

// A type-150 set with 7 data is built first, so start-up has to empty it. Id 123 shows that mode 5
// overwrites the id with 0.
TEST(FaultType, StartupBuildsTableAndEmptiesSet) {
  startup();
  settype(150);
  fill(7);
  qeltest::console con;
  int id = 123;
  fstype(id, 5);
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(isreset());
  EXPECT_EQ(con.out(),
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
            " @ subroutine fstype     \n"
            " @==========================================\n"
            " INITIALIZING FAULT DATA TYPE\n"
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n");
  // Index 0 of the table is the "none" type, so there are ntypfs+1 = 11 entries and the loop runs
  // from 0 to 10.
  const int ids[] = {0, 100, 110, 150, 200, 300, 313, 320, 323, 400, 411};
  const char* nams[] = {"FAULT(NONE YET)", "FAULT+SLIP", "FAULT+SLIP+RAKE.RANGE",
                        "FAULT+SLIP+STRATI", "(ORIG+ROT)(FS)+STRATI", "FPS: FAULT PLANE SOLUTION",
                        "FPS+3D coord", "CPS: CONJUGATE PLANES+SLI", "CPS+3D coord",
                        "FAULT PLANE", "FAULT PLANE+1D coord"};
  EXPECT_EQ(b.ntypfs, 10);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(b.idtypfs(i), ids[i]);
    EXPECT_EQ(t.typfsnam(i).trim(), nams[i]);
  }
}

TEST(FaultType, LayoutOfEveryType) {
  struct row {
    int id;
    const char* names;
    const char* kindcols;
    int nvar[4];          // real, integer, text, all
    int nmult, ncc;
    bool adri, strat, erak;
    int planes[2][3];     // 0: not checked
    int ivind, ivlabel;   // 0: not checked
    const char* set1;
    const char* set2;     // nullptr: not checked
  };
  // Types 0 and 200 have no row. Type 0 has no variables, and type 200 is reached only by
  // extending 150.
  const row rows[] = {
      {100, "strike,dip,rake,fault id,", "1:1 1:2 1:3 2:1 ", {3, 1, 0, 4}, 1, 0, true, false,
       false, {{1, 2, 3}, {}}, 4, 0, "input fault & slip data", nullptr},
      {110, "strike,dip,rake,rake_range,fault id,", "1:1 1:2 1:3 1:4 2:1 ", {4, 1, 0, 5}, 1, 0,
       true, false, true, {{1, 2, 3}, {}}, 5, 0, "input fault & slip data", nullptr},
      {150, "strike,dip,rake,strike_str,dip_strati,fault id,", "1:1 1:2 1:3 1:4 1:5 2:1 ",
       {5, 1, 0, 6}, 1, 0, true, true, false, {{1, 2, 3}, {}}, 6, 0, "input fault & slip data",
       nullptr},
      {300, "strike_1,dip_1,rake_1,strike_2,dip_2,rake_2,fps id,label,",
       "1:1 1:2 1:3 1:4 1:5 1:6 2:1 3:1 ", {6, 1, 1, 8}, 2, 0, true, false, false,
       {{1, 2, 3}, {4, 5, 6}}, 7, 8, "1st nodal plane", "2nd nodal plane"},
      {313,
       "X Coordina,Y Coordina,Z Coordina,strike_1,dip_1,rake_1,strike_2,dip_2,rake_2,fps id,"
       "label,",
       "1:1 1:2 1:3 1:4 1:5 1:6 1:7 1:8 1:9 2:1 3:1 ", {9, 1, 1, 11}, 2, 3, true, false, false,
       {{4, 5, 6}, {7, 8, 9}}, 10, 11, "1st nodal plane", "2nd nodal plane"},
      {320, "strike_1,dip_1,rake_1,strike_2,dip_2,rake_2,cps id,label,",
       "1:1 1:2 1:3 1:4 1:5 1:6 2:1 3:1 ", {6, 1, 1, 8}, 2, 0, true, false, false,
       {{1, 2, 3}, {4, 5, 6}}, 7, 8, "1st conjugate plane", "2nd conjugate plane"},
      {323,
       "X Coordina,Y Coordina,Z Coordina,strike_1,dip_1,rake_1,strike_2,dip_2,rake_2,cps id,"
       "label,",
       "1:1 1:2 1:3 1:4 1:5 1:6 1:7 1:8 1:9 2:1 3:1 ", {9, 1, 1, 11}, 2, 3, true, false, false,
       {{4, 5, 6}, {7, 8, 9}}, 10, 11, "1st conjugate plane", "2nd conjugate plane"},
      {400, "strike,dip,fault id,", "1:1 1:2 2:1 ", {2, 1, 0, 3}, 1, 0, false, false, false,
       {{1, 2, 0}, {}}, 3, 0, "input fault data", nullptr},
      {411, "strike,dip,X Coordina,fault id,", "1:1 1:2 1:3 2:1 ", {3, 1, 0, 4}, 1, 1, false,
       false, false, {{1, 2, 0}, {}}, 4, 0, "input fault data", nullptr},
  };
  startup();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    settype(r.id);
    // itypfs holds the table index, not the id; looking it up in idtypfs gives back the id that
    // was set.
    EXPECT_EQ(b.idtypfs(b.itypfs), r.id);
    EXPECT_EQ(names(), r.names);
    EXPECT_EQ(kindcols(), r.kindcols);
    EXPECT_EQ(b.nvarfs, r.nvar[0]);
    EXPECT_EQ(b.nvaifs, r.nvar[1]);
    EXPECT_EQ(b.nvacfs, r.nvar[2]);
    EXPECT_EQ(b.nvafs, r.nvar[3]);
    EXPECT_EQ(b.nmultfs, r.nmult);
    EXPECT_EQ(b.nccfs, r.ncc);
    // imultfs is 1 after every direct setting, even for two-plane types such as 300.
    EXPECT_EQ(b.imultfs, 1);
    EXPECT_TRUE(b.lfsadi);
    EXPECT_EQ(b.lfsadri, r.adri);
    EXPECT_EQ(b.lfsstrat, r.strat);
    EXPECT_EQ(b.lfserak, r.erak);
    // Only the planes the type has are checked. A zero rake column marks types 400 and 411, which
    // have strike and dip only.
    for (int p = 1; p <= r.nmult; ++p) {
      EXPECT_EQ(b.ivazi(p), r.planes[p - 1][0]);
      EXPECT_EQ(b.ivdip(p), r.planes[p - 1][1]);
      if (r.planes[p - 1][2] != 0) { EXPECT_EQ(b.ivrak(p), r.planes[p - 1][2]); }
    }
    EXPECT_EQ(b.ivind, r.ivind);
    if (r.ivlabel != 0) { EXPECT_EQ(b.ivfslabel, r.ivlabel); }
    EXPECT_EQ(t.fsfsnam(1).trim(), r.set1);
    if (r.set2 != nullptr) { EXPECT_EQ(t.fsfsnam(2).trim(), r.set2); }
  }
  // These variable indices exist in a single type each: the rake range of 110, the bedding strike
  // and dip of 150, and the coordinates of 411 and 313.
  settype(110);
  EXPECT_EQ(b.iverak, 4);
  settype(150);
  EXPECT_EQ(b.ivazistrat, 4);
  EXPECT_EQ(b.ivdipstrat, 5);
  settype(411);
  // In type 411 the one coordinate follows strike and dip at variable 3. In type 313 the
  // coordinates come first, so the third one is also variable 3.
  EXPECT_EQ(b.ivccfs(1), 3);
  settype(313);
  EXPECT_EQ(b.ivccfs(3), 3);
  // Members a type does not use keep what they held.
  settype(300);
  settype(100);
  // Type 300 left the second rake at variable 6 and the label at 8; type 100 has one plane and no
  // label, yet both values remain.
  EXPECT_EQ(b.ivrak(2), 6);
  EXPECT_EQ(b.ivfslabel, 8);
  // Type 0 still passes isreset, so those leftovers lie outside the members it checks.
  settype(0);
  EXPECT_TRUE(isreset());
}

// With the current id, mode 1 keeps the data. Mode 3 writes the current id into the variable, so
// 555 becomes 100, and it prints nothing.
TEST(FaultType, SameTypeKeepsOtherTypeEmpties) {
  startup();
  settype(100);
  fill(12);
  {
    qeltest::console con;
    int id = 100;
    fstype(id, 1);
    id = 555;
    fstype(id, 3);
    EXPECT_EQ(id, 100);
    EXPECT_EQ(con.out(), "");
  }
  EXPECT_EQ(b.nfs, 12);
  EXPECT_EQ(t.titlefs, "some title");
  EXPECT_EQ(t.filefs, "some.file");
  // A different type empties the set and installs its own variables: 5 real ones, with the fault
  // id as variable 6.
  settype(150);
  EXPECT_EQ(b.nfs, 0);
  EXPECT_EQ(t.titlefs, "none");
  EXPECT_EQ(t.filefs, "none");
  EXPECT_EQ(b.nvarfs, 5);
  EXPECT_EQ(t.varfsnam(6), "fault id");
  // Type 0 again on an empty set of type 0: reset again, silently.
  settype(0);
  qeltest::console con;
  int id = 0;
  fstype(id, 1);
  EXPECT_EQ(con.out(), "");
  EXPECT_TRUE(isreset());
}

// Setting type 0 clears the rake-range flag left by type 110.
TEST(FaultType, AfterRakeRangeResetClearsFlag) {
  startup();
  settype(110);
  EXPECT_TRUE(b.lfserak);
  settype(0);
  EXPECT_FALSE(b.lfserak);
}

// An unknown id does not keep type 300: the set is emptied as type 0, the id variable returns 0,
// and the reset is reported.
TEST(FaultType, UnknownIdEmptiesSet) {
  startup();
  settype(300);
  fill(5);
  qeltest::console con("\n");
  int id = 999;
  fstype(id, 1);
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(isreset());
  EXPECT_TRUE(inorder(con.out(), {" FAULT data id =  999", " NO SUCH DATA TYPE AVALAIBLE",
                                  " ==> RESETTING TO:", "  index =    0", "  id    =    0",
                                  "  name  = FAULT(NONE YET)"}));
}

// Id 200 cannot be set directly in mode 1. From type 100, the type, its 9 data, its title and its
// 4 variables all stay as they were.
TEST(FaultType, DirectRotatedTypeRefused) {
  startup();
  settype(100);
  fill(9);
  {
    qeltest::console con("\n");
    int id = 200;
    fstype(id, 1);
    EXPECT_TRUE(inorder(con.out(), {" DATA TYPE SETTING:", " INITIAL DATA TYPE = FAULT+SLIP",
                                    " FINAL   DATA TYPE = (ORIG+ROT)(FS)+STRATI",
                                    " CANNOT SET THIS TYPE", " ===> NO ACTION",
                                    " ===> KEEP INITIAL DATA TYPE"}));
  }
  EXPECT_EQ(b.idtypfs(b.itypfs), 100);
  EXPECT_EQ(b.nfs, 9);
  EXPECT_EQ(t.titlefs, "some title");
  EXPECT_EQ(b.nvafs, 4);
  // From type 0 the refusal leaves an empty set of type 0.
  settype(0);
  qeltest::console con("\n");
  int id = 200;
  // From type 0 the refusal keeps type 0, so the set still passes isreset.
  fstype(id, 1);
  EXPECT_TRUE(isreset());
}

// Mode 11 turns a type-150 set into type 200 without emptying it. The 6 variables stay, three
// rotated ones are appended, and imultfs becomes 2.
TEST(FaultType, ExtensionToRotatedKeepsData) {
  startup();
  settype(150);
  fill(12);
  // A column name set by hand shows that the extension leaves existing column names alone.
  t.rfscolnam(1) = "strike";
  {
    qeltest::console con;
    int id = 200;
    fstype(id, 11);
    EXPECT_EQ(id, 200);
    EXPECT_EQ(con.out(), "");
  }
  EXPECT_EQ(b.idtypfs(b.itypfs), 200);
  EXPECT_EQ(b.nfs, 12);
  EXPECT_EQ(t.titlefs, "some title");
  EXPECT_EQ(names(), "strike,dip,rake,strike_str,dip_strati,fault id,strike_rot,dip_rotate,"
                     "rake_rotat,");
  // The integer fault id stays as variable 6, so the new reals are real columns 6 to 8 while being
  // variables 7 to 9.
  EXPECT_EQ(kindcols(), "1:1 1:2 1:3 1:4 1:5 2:1 1:6 1:7 1:8 ");
  EXPECT_EQ(t.rfscolnam(1), "strike");
  EXPECT_EQ(t.rfscolnam(6), "strike_rot");
  EXPECT_EQ(t.rfscolnam(7), "dip_rotate");
  EXPECT_EQ(t.rfscolnam(8), "rake_rotat");
  EXPECT_EQ(b.nvarfs, 8);
  EXPECT_EQ(b.nvafs, 9);
  EXPECT_EQ(b.nmultfs, 2);
  EXPECT_EQ(b.imultfs, 2);
  EXPECT_EQ(b.ivazi(2), 7);
  EXPECT_EQ(b.ivdip(2), 8);
  EXPECT_EQ(b.ivrak(2), 9);
  EXPECT_EQ(t.fsfsnam(1).trim(), "input fault & slip data");
  EXPECT_EQ(t.fsfsnam(2).trim(), "rotated fault & slip data");
  EXPECT_TRUE(b.lfsstrat);
  // The same id again in mode 1 changes nothing and says nothing.
  {
    qeltest::console con;
    int id = 200;
    fstype(id, 1);
    EXPECT_EQ(con.out(), "");
    EXPECT_EQ(b.nfs, 12);
  }
  // No further extension, and none from another type.
  for (int from : {200, 100}) {
    SCOPED_TRACE(from);
    if (from != 200) {
      settype(from);
      fill(3);
    }
    // The counts are taken before the call so the failure can be shown to change neither.
    const int nvafs = b.nvafs, nfs = b.nfs;
    qeltest::console con("\n");
    int id = 200;
    fstype(id, 11);
    EXPECT_TRUE(inorder(con.out(), {" DATA EXTENSION FAILURE:",
                                    " FINAL   DATA TYPE = (ORIG+ROT)(FS)+STRATI",
                                    " ===> NO ACTION"}));
    EXPECT_EQ(b.idtypfs(b.itypfs), from);
    EXPECT_EQ(b.nvafs, nvafs);
    EXPECT_EQ(b.nfs, nfs);
  }
}

// Mode 0 reads ids until 99. Choosing 0 resets the set, although 0 has no printed menu row.
TEST(FaultType, MenuSelectsById) {
  startup();
  settype(100);
  fill(4);
  {
    // 0 selects type none though it has no row; 99 leaves with it.
    qeltest::console con("0\n99\n");
    int id = 100;
    fstype(id, 0);
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(isreset());
  }
  qeltest::console con("150\n99\n");
  int id = 0;
  // Mode 2 starts from the empty type 0; choosing 150 sets that type and returns its id.
  fstype(id, 2);
  EXPECT_EQ(id, 150);
  EXPECT_EQ(b.idtypfs(b.itypfs), 150);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine fstype     ", " CURRENT FAULT DATA TYPE",
                                  " Type name    : FAULT(NONE YET)", " SELECTED FAULT DATA TYPE",
                                  " FAULT+SLIP......................100",
                                  " FAULT PLANE+1D coord............411",
                                  " EXIT ............................99",
                                  " Type name    : FAULT+SLIP+STRATI"}));
}

TEST(FaultType, MenuShowsCurrentTypeAndExtends) {
  startup();
  settype(100);
  {
    // Mode 0 starts the selection on the id given; the block shows the
    // current type.
    qeltest::console con("99\n");
    // Answering 99 at once still sets the id passed in, 150. The current block shows the old type
    // and the selected block the new one.
    int id = 150;
    fstype(id, 0);
    EXPECT_EQ(qeltest::after(con.out(), " CURRENT FAULT DATA TYPE", 2), " Type name    : FAULT+SLIP");
    EXPECT_EQ(qeltest::after(con.out(), " SELECTED FAULT DATA TYPE", 2),
              " Type name    : FAULT+SLIP+STRATI");
    EXPECT_EQ(b.idtypfs(b.itypfs), 150);
  }
  fill(6);
  qeltest::console con("99\n");
  int id = 200;
  // Mode 10 with id 200 extends the type-150 set after the menu is left, keeping its 6 data and
  // giving 9 variables.
  fstype(id, 10);
  EXPECT_EQ(b.idtypfs(b.itypfs), 200);
  EXPECT_EQ(b.nfs, 6);
  EXPECT_EQ(b.nvafs, 9);
}

// Mode 7 reports no action and keeps the type and the data.
TEST(FaultType, UndefinedModeDoesNothing) {
  startup();
  settype(100);
  fill(2);
  qeltest::console con("\n");
  int id = 300;
  fstype(id, 7);
  EXPECT_TRUE(inorder(con.out(), {" ===> NO ACTION"}));
  EXPECT_EQ(b.idtypfs(b.itypfs), 100);
  EXPECT_EQ(b.nfs, 2);
}

TEST(FaultType, ColumnsAreContiguousFromAnyRow) {
  // Arrays are column-major with 1-based indices, so the element after row 10 of column 3 is row
  // 11, and column 4 starts right after row mfs of column 3.
  EXPECT_EQ(b.rfs.col(3, 10) + 1, &b.rfs(11, 3));
  EXPECT_EQ(b.rfs.col(4, 1), &b.rfs(mfs, 3) + 1);
  // col takes the column first and the row second, the reverse order of the call operator.
  EXPECT_EQ(b.ifs.col(jifswork1, 5), &b.ifs(5, 2));
  // The first index of each egfs block varies fastest, so (1,1,2) directly follows (3,3,1).
  EXPECT_EQ(&b.egfs(1)(1, 1, 2), &b.egfs(1)(3, 3, 1) + 1);
  // Each cfs cell holds lcfs characters with rows adjacent, so row 2 starts lcfs characters after
  // row 1.
  EXPECT_EQ(&t.cfs(2, 1).c[0], &t.cfs(1, 1).c[0] + lcfs);
}
