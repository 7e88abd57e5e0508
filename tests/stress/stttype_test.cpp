// Stress-tensor data types: start-up, the layout of every base type, keeping
// and emptying the set, the refusals, the horizontal-stress extensions and
// the menu.
#include <gtest/gtest.h>

#include <string>

#include "support/linecheck.h"
#include "stress/stttype.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::inorder;

namespace {

auto& b = sttblk1;
auto& t = sttblk2;

// Mode 5 builds the type table and empties the set, as the first test shows; the console is
// dropped on return, so its output never reaches a test's own console.
void startup() {
  qeltest::console con;
  int id = 0;
  stttype(id, 5);
}

// Mode 1 sets the type by id and discards its output. An id equal to the current one keeps the
// data, another known id empties the set, and an unknown id resets everything.
void settype(int id) {
  qeltest::console con;
  stttype(id, 1);
}

// Marks the set as holding n tensors, with a title, a file name and a real value in row n, so a
// test can tell a kept set from an emptied one; n must be a valid row.
void fill(int n) {
  b.nstt = n;
  t.titlestt = "tensors";
  t.filestt = "tensors.txt";
  b.rstt(n, 1) = 1.5f;
}

// itypstt is an index into the table, not an id; index 0 is the entry of id 0, "STRESS (NONE
// YET)".
int curid() { return b.idtypstt(b.itypstt); }

// Joins the trimmed names of variables 1..nvastt with a comma after each, so type 200 gives
// "theta,phi,psi,...,label,".
std::string names() {
  std::string s;
  for (int v = 1; v <= b.nvastt; ++v) s += t.varsttnam(v).trim() + ",";
  return s;
}

// The state after emptying: no type index, no tensors, title and file "none", every flag off and
// every variable count zero.
bool isreset() {
  return b.itypstt == 0 && b.nstt == 0 && t.titlestt == "none" && t.filestt == "none" &&
         !b.lsttsi && !b.lsttsir0 && !b.lsttshv && b.nvastt == 0 && b.nvarstt == 0 &&
         b.nvaistt == 0 && b.nvacstt == 0 && b.nccstt == 0;
}

}  // namespace

// Mode 5 on a set of 30 tensors of type 203 sets the caller's id to 0 and empties everything. The
// table holds 13 entries, indexed 0..12, and ntypstt counts the 12 after the none entry.
TEST(StressType, StartupBuildsTableAndEmptiesSet) {
  startup();
  settype(203);
  fill(30);
  qeltest::console con;
  int id = 77;
  stttype(id, 5);
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(isreset());
  EXPECT_TRUE(
      inorder(con.out(), {" @ subroutine stttype    ", " INITIALIZING STRESS TENSOR DATA TYPE"}));
  // Table order: none, the Euler bases 200/202/203, their extensions 210/212/213, then the axis
  // bases and their extensions.
  const int ids[] = {0, 200, 202, 203, 210, 212, 213, 250, 252, 253, 260, 262, 263};
  const char* nams[] = {"STRESS (NONE YET)", "Si(Euler)+r0", "Si(Euler)+r0+2cc",
                        "Si(Euler)+r0+3cc", "Si(Euler)+r0+aSh,iv", "Si(Euler)+r0+2cc+aSh,iv",
                        "Si(Euler)+r0+3cc+aSh,iv", "Si(Az,Pl)+r0", "Si(Az,Pl)+r0+2cc",
                        "Si(Az,Pl)+r0+3cc", "Si(Az,Pl)+r0+aSh,iv", "Si(Az,Pl)+r0+2cc+aSh,iv",
                        "Si(Az,Pl)+r0+3cc+aSh,iv"};
  EXPECT_EQ(b.ntypstt, 12);
  for (int i = 0; i <= 12; ++i) {
    EXPECT_EQ(b.idtypstt(i), ids[i]);
    EXPECT_EQ(t.typsttnam(i).trim(), nams[i]);
  }
}

TEST(StressType, LayoutOfEveryBaseType) {
  struct row {
    int id;
    const char* names;
    int euler[3], az[3], pl[3], r0, ftm, sttid, label;
    int ncc, cc[3];
  };
  // Each row gives the variable numbers of one base type, for example 202: Euler 1..3, r0 4,
  // coordinates 5 and 6, axes 7..12, ftm 13, id 14, label 15.
  const row rows[] = {
      {200, "theta,phi,psi,r0,az s1,az s2,az s3,pl s1,pl s2,pl s3,ftm,id #,label,", {1, 2, 3},
       {5, 6, 7}, {8, 9, 10}, 4, 11, 12, 13, 0, {}},
      {202,
       "theta,phi,psi,r0,X-longitud,Y-latitude,az s1,az s2,az s3,pl s1,pl s2,pl s3,ftm,id #,"
       "label,",
       {1, 2, 3}, {7, 8, 9}, {10, 11, 12}, 4, 13, 14, 15, 2, {5, 6, 0}},
      {203,
       "theta,phi,psi,r0,X-longitud,Y-latitude,Z-Depth,az s1,az s2,az s3,pl s1,pl s2,pl s3,ftm,"
       "id #,label,",
       {1, 2, 3}, {8, 9, 10}, {11, 12, 13}, 4, 14, 15, 16, 3, {5, 6, 7}},
      {250, "az s1,pl s1,az s2,pl s2,az s3,pl s3,r0,theta,phi,psi,ftm,id #,label,", {8, 9, 10},
       {1, 3, 5}, {2, 4, 6}, 7, 11, 12, 13, 0, {}},
      {252,
       "az s1,pl s1,az s2,pl s2,az s3,pl s3,r0,X-long,Y-lat,theta,phi,psi,ftm,id #,label,",
       {10, 11, 12}, {1, 3, 5}, {2, 4, 6}, 7, 13, 14, 15, 2, {8, 9, 0}},
      {253,
       "az s1,pl s1,az s2,pl s2,az s3,pl s3,r0,X-long,Y-lat,Z-Depth,theta,phi,psi,ftm,id #,"
       "label,",
       {11, 12, 13}, {1, 3, 5}, {2, 4, 6}, 7, 14, 15, 16, 3, {8, 9, 10}},
  };
  startup();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    settype(r.id);
    EXPECT_EQ(curid(), r.id);
    EXPECT_EQ(names(), r.names);
    // Every real variable comes before the id, so type 200 has 11 reals (theta to ftm) and the id
    // is variable 12.
    EXPECT_EQ(b.nvarstt, r.sttid - 1);
    EXPECT_EQ(b.nvaistt, 1);
    EXPECT_EQ(b.nvacstt, 1);
    EXPECT_EQ(b.nvastt, r.label);
    // Real variable v sits in real column v; the id and the label each take column 1 of their own
    // integer and character arrays.
    for (int v = 1; v <= b.nvarstt; ++v) {
      EXPECT_EQ(b.ivastttype(v), 1);
      EXPECT_EQ(b.jsttacol(v), v);
    }
    EXPECT_EQ(b.ivastttype(r.sttid), 2);
    EXPECT_EQ(b.jsttacol(r.sttid), 1);
    EXPECT_EQ(b.ivastttype(r.label), 3);
    EXPECT_EQ(b.jsttacol(r.label), 1);
    EXPECT_EQ(b.ivtheta, r.euler[0]);
    EXPECT_EQ(b.ivphi, r.euler[1]);
    EXPECT_EQ(b.ivpsi, r.euler[2]);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(b.ivazstt(k), r.az[k - 1]);
      EXPECT_EQ(b.ivplstt(k), r.pl[k - 1]);
    }
    EXPECT_EQ(b.ivr0, r.r0);
    EXPECT_EQ(b.ivftm, r.ftm);
    EXPECT_EQ(b.ivsttid, r.sttid);
    EXPECT_EQ(b.ivlabel, r.label);
    EXPECT_EQ(b.nccstt, r.ncc);
    for (int c = 1; c <= r.ncc; ++c) EXPECT_EQ(b.ivccstt(c), r.cc[c - 1]);
    EXPECT_TRUE(b.lsttsi);
    EXPECT_TRUE(b.lsttsir0);
    EXPECT_FALSE(b.lsttshv);
  }
  // Coordinates a type does not have keep their variable numbers.
  settype(200);
  // The last layout set was 253, whose first coordinate is variable 8; setting 200 leaves that
  // number and only zeroes nccstt, so a loop over coordinates must stop at nccstt.
  EXPECT_EQ(b.ivccstt(1), 8);
  EXPECT_EQ(b.nccstt, 0);
}

// Modes 1 and 3 with the current id print nothing and keep the 25 tensors; a switch to 253 empties
// the set.
TEST(StressType, SameTypeKeepsOtherTypeEmpties) {
  startup();
  settype(200);
  fill(25);
  {
    qeltest::console con;
    int id = 200;
    stttype(id, 1);
    stttype(id, 3);
    EXPECT_EQ(con.out(), "");
  }
  EXPECT_EQ(b.nstt, 25);
  EXPECT_EQ(t.titlestt, "tensors");
  settype(253);
  EXPECT_EQ(b.nstt, 0);
  EXPECT_EQ(t.titlestt, "none");
  EXPECT_EQ(t.filestt, "none");
  EXPECT_EQ(b.nvarstt, 14);
  EXPECT_EQ(b.nccstt, 3);
  settype(0);
  qeltest::console con;
  int id = 0;
  stttype(id, 1);
  EXPECT_EQ(con.out(), "");
  EXPECT_TRUE(isreset());
}

// Types 210..263 are reached only by extension. A direct set is refused and leaves the caller's
// id, the type and the data unchanged; the "\n" answers the prompt to continue.
TEST(StressType, DirectHorizontalStressTypeRefused) {
  startup();
  settype(200);
  fill(8);
  {
    qeltest::console con("\n");
    int id = 210;
    stttype(id, 1);
    EXPECT_EQ(id, 210);
    EXPECT_TRUE(inorder(con.out(), {" DATA TYPE SETTING:", " INITIAL DATA TYPE = Si(Euler)+r0",
                                    " FINAL   DATA TYPE = Si(Euler)+r0+aSh,iv",
                                    " CANNOT SET THIS TYPE", " ===> NO ACTION",
                                    " ===> KEEP INITIAL DATA TYPE"}));
  }
  EXPECT_EQ(curid(), 200);
  EXPECT_EQ(b.nstt, 8);
  EXPECT_EQ(t.titlestt, "tensors");
  // A pick of 210 in the menu is refused the same way.
  qeltest::console con("210\n99\n\n");
  int id = 200;
  stttype(id, 0);
  EXPECT_TRUE(inorder(con.out(), {" CANNOT SET THIS TYPE"}));
  EXPECT_EQ(curid(), 200);
  EXPECT_EQ(b.nstt, 8);
}

// Mode 11 appends three variables after the last one: the azimuth as the next real column (m+1),
// iSv and Vquality as integer columns 2 and 3 behind the id. The tensors and the title stay, and
// nothing is printed.
TEST(StressType, ExtensionOfEveryBaseType) {
  const int pairs[][2] = {{200, 210}, {202, 212}, {203, 213}, {250, 260}, {252, 262}, {253, 263}};
  startup();
  for (const auto& p : pairs) {
    SCOPED_TRACE(p[0]);
    settype(p[0]);
    fill(40);
    const int n = b.nvastt, m = b.nvarstt;
    qeltest::console con;
    int id = p[1];
    stttype(id, 11);
    EXPECT_EQ(con.out(), "");
    EXPECT_EQ(curid(), p[1]);
    EXPECT_EQ(b.nstt, 40);
    EXPECT_EQ(t.titlestt, "tensors");
    EXPECT_EQ(b.nvastt, n + 3);
    EXPECT_EQ(b.nvarstt, m + 1);
    EXPECT_EQ(b.nvaistt, 3);
    EXPECT_TRUE(b.lsttshv);
    EXPECT_EQ(b.ivazsh, n + 1);
    EXPECT_EQ(b.ivsv, n + 2);
    EXPECT_EQ(b.ivqual, n + 3);
    EXPECT_EQ(t.varsttnam(n + 1), "AzShmax");
    EXPECT_EQ(t.varsttnam(n + 2), "iSv");
    EXPECT_EQ(t.varsttnam(n + 3), "Vquality");
    EXPECT_EQ(b.ivastttype(n + 1), 1);
    EXPECT_EQ(b.jsttacol(n + 1), m + 1);
    EXPECT_EQ(b.ivastttype(n + 2), 2);
    EXPECT_EQ(b.jsttacol(n + 2), 2);
    EXPECT_EQ(b.ivastttype(n + 3), 2);
    EXPECT_EQ(b.jsttacol(n + 3), 3);
  }
  // Type 203 to 213: variables 17 to 19 in real column 15, integer 2 and 3.
  settype(203);
  settype(0);
  settype(203);
  int id = 213;
  {
    qeltest::console con;
    stttype(id, 11);
  }
  EXPECT_EQ(b.ivazsh, 17);
  EXPECT_EQ(b.jsttacol(17), 15);
  EXPECT_EQ(b.nvastt, 19);
  EXPECT_EQ(b.nvarstt, 15);
  // The same type set again keeps the extended set.
  settype(213);
  EXPECT_EQ(curid(), 213);
  EXPECT_EQ(b.nvastt, 19);
}

// Extension fails when 213 is asked from 200, whose extension is 210, and when 213 is asked again
// once it is already extended. Neither the type, the variable count nor the data change.
TEST(StressType, ExtensionFailures) {
  startup();
  for (int from : {200, 213}) {
    SCOPED_TRACE(from);
    settype(from == 213 ? 203 : from);
    if (from == 213) {
      qeltest::console con;
      int id = 213;
      stttype(id, 11);
    }
    fill(6);
    const int nvastt = b.nvastt;
    qeltest::console con("\n");
    int id = 213;
    stttype(id, 11);
    EXPECT_TRUE(inorder(con.out(), {" DATA EXTENSION FAILURE:",
                                    " FINAL   DATA TYPE = Si(Euler)+r0+3cc+aSh,iv",
                                    " ===> NO ACTION"}));
    EXPECT_EQ(curid(), from);
    EXPECT_EQ(b.nvastt, nvastt);
    EXPECT_EQ(b.nstt, 6);
  }
  // An id not in the table: the reset box, then the failure; nothing changes.
  settype(250);
  fill(3);
  qeltest::console con("\n\n");
  // With mode 11 an unknown id sets the caller's id to 0 but keeps type 250 and its 3 tensors,
  // unlike mode 1 below; the two returns answer the reset box and the failure box.
  int id = 220;
  stttype(id, 11);
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(inorder(con.out(), {" STRESS TENSOR data id =  220", " NO SUCH DATA TYPE AVALAIBLE",
                                  " ==> RESETTING TO:", "     index =    0", "     id    =    0",
                                  "     name  = STRESS (NONE YET)", " DATA EXTENSION FAILURE:",
                                  " INITIAL DATA TYPE = Si(Az,Pl)+r0"}));
  EXPECT_EQ(curid(), 250);
  EXPECT_EQ(b.nstt, 3);
}

TEST(StressType, UnknownIdEmptiesSet) {
  startup();
  settype(252);
  fill(10);
  qeltest::console con("\n");
  int id = 999;
  stttype(id, 1);
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(isreset());
}

// Menu answers: a type id to choose, then 99 to leave. Choosing 0 empties the set; choosing 252
// under mode 2 sets it and returns 252 through id.
TEST(StressType, MenuSelectsById) {
  startup();
  settype(200);
  fill(4);
  {
    qeltest::console con("0\n99\n");
    int id = 200;
    stttype(id, 0);
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(isreset());
  }
  qeltest::console con("252\n99\n");
  int id = 0;
  stttype(id, 2);
  EXPECT_EQ(id, 252);
  EXPECT_EQ(curid(), 252);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine stttype    ", " CURRENT STRESS TENSOR DATA TYPE",
                                  " SELECTED STRESS TENSOR DATA TYPE",
                                  " Si(Euler)+r0....................200",
                                  " Si(Az,Pl)+r0+3cc+aSh,iv.........263",
                                  " EXIT ............................99",
                                  " Type name    : Si(Az,Pl)+r0+2cc"}));
}

// The id passed on entry is the one shown as current and set on leaving, even though 200 was
// current before.
TEST(StressType, MenuShowsEntryAsked) {
  startup();
  settype(200);
  qeltest::console con("99\n");
  int id = 253;
  stttype(id, 0);
  EXPECT_EQ(qeltest::after(con.out(), " CURRENT STRESS TENSOR DATA TYPE", 2),
            " Type name    : Si(Az,Pl)+r0+3cc");
  EXPECT_EQ(curid(), 253);
}

// Mode 6 is handled as no action: one prompt, and the type and data are kept.
TEST(StressType, UndefinedModeDoesNothing) {
  startup();
  settype(250);
  fill(2);
  qeltest::console con("\n");
  int id = 200;
  stttype(id, 6);
  EXPECT_TRUE(inorder(con.out(), {" ===> NO ACTION"}));
  EXPECT_EQ(curid(), 250);
  EXPECT_EQ(b.nstt, 2);
}

// The arrays are column-major: col(j, i) points at row i of column j, and the last row of a column
// (mstt) is followed by row 1 of the next. The 3x3 matrices lie one after another per tensor, and
// character entries are lcstt bytes apart.
TEST(StressType, ColumnsAreContiguousFromAnyRow) {
  EXPECT_EQ(b.rstt.col(jrsttwork, 3) + 1, &b.rstt(4, 16));
  EXPECT_EQ(b.rstt.col(jrsttregime, 1), &b.rstt(mstt, 16) + 1);
  EXPECT_EQ(b.istt.col(jisttorder, 2), &b.istt(2, 4));
  EXPECT_EQ(&b.sgstt(1, 1, 2), &b.sgstt(3, 3, 1) + 1);
  EXPECT_EQ(&t.cstt(1, jcsttwork).c[0], &t.cstt(mstt, 1).c[0] + lcstt);
}
