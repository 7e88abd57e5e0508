// The misfit settings: defaults, the number of data to explain, range and
// data tests with their boxes, the settings menu and its refusals, the
// summary and the error names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/misfittest.h"
#include "analysis/sfsinv4.h"
#include "support/linecheck.h"

using namespace qel;
using qeltest::console;
using qeltest::inorder;

namespace {

// Holds the four values sfsinv4 takes by reference, in the order of the call: percentage, global
// error kind (in the error names 1 gives Avg and 2 gives Max), plane choice and fault error kind.
// A row such as {120.0f, 1, 1, 1} reads the same way.
struct vals {
  float pc;
  int iftmg, ifp, iftm;
};

// Calls sfsinv4 with the values and the typed answers; returns the console.
std::string call(vals& v, int mode, const std::string& answers = "", int iout = 6) {
  // The console must exist before sfsinv4 runs, so that every prompt or box pause reads the next
  // typed answer and every printed line lands in con.out().
  console con(answers);
  sfsinv4(v.pc, v.iftmg, v.ifp, v.iftm, iout, mode);
  return con.out();
}

// Fixed-width text fields come back padded with blanks to their full width. For example, pad("P1
// rake diff", 16) gives the 12 characters followed by 4 blanks; a longer string would be cut to n.
std::string pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

}  // namespace

TEST(misfitsettings, Defaults) {
  qeltest::fillangles();
  console con;
  float pc = 0;
  int a = 0, b = 0, c = 0;
  // Mode 5 loads the defaults and prints only the header box. The three switches are checked
  // through their sum, so each must be 1 given non-negative values, as the summary below also
  // shows.
  sfsinv4(pc, a, b, c, 6, 5);
  EXPECT_EQ(con.out(), " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n @ subroutine sfsinv     \n"
                       " @==========================================\n INITIALIZING INVERSION PARAMETERS\n");
  EXPECT_EQ(pc, 100.0f);
  EXPECT_EQ(a + b + c, 3);
  const auto& s = fsinvblk;
  EXPECT_EQ(s.nbfs2inv, 0);
  // The stored names are 16 and 23 characters wide; rfsinv1 hands them back blank-padded to the
  // wider 25 and 35 character buffers.
  EXPECT_EQ(s.namdataerr.str(), pad("P1 rake diff", 16));
  EXPECT_EQ(s.namgloberr.str(), pad("100% Avg P1 rake diff", 23));
  ftext<25> g;
  ftext<35> d;
  rfsinv1(g, d);
  EXPECT_EQ(g.str(), pad("100% Avg P1 rake diff", 25));
  EXPECT_EQ(d.str(), pad("P1 rake diff", 35));
}

// The single-precision product, quotient and sum, truncated.
TEST(misfitsettings, NumberOfDataToExplain) {
  struct row {
    float pc;
    int nfs;
    float tol;
    int nb;
  };
  // nb = trunc(pc * nfs / 100 + tol). For example, 50 * 37 / 100 = 18.5 gives 18, and 90.9 * 11 /
  // 100 = 9.999 gives 9 under tolrefresh but 10 under toledit. Likewise 99.9% of one datum gives 0
  // or 1, and zero data or 0% give 0.
  const row rows[] = {
      {100.0f, 37, tolrefresh, 37}, {50.0f, 37, tolrefresh, 18}, {90.9f, 11, tolrefresh, 9},
      {90.9f, 11, toledit, 10},     {99.9f, 1, tolrefresh, 0},   {99.9f, 1, toledit, 1},
      {0.0f, 1100, tolrefresh, 0},  {100.0f, 0, tolrefresh, 0},
  };
  for (const row& r : rows) EXPECT_EQ(nbfs2invof(r.pc, r.nfs, r.tol), r.nb) << r.pc << " " << r.nfs;
}

// Mode 3 refreshes the stored settings against the set and stores the
// resets; mode 10 prints the summary on the unit passed and changes nothing.
TEST(misfitsettings, RefreshAndSummary) {
  qeltest::misfitstart(100, 37, 0);
  vals v{};
  // With valid settings, mode 3 prints nothing and recomputes the count: 100% of 37 is 37.
  EXPECT_EQ(call(v, 3), "");
  EXPECT_EQ(fsinvblk.nbfs2inv, 37);
  // The stored percentage is written directly; the refresh then gives trunc(18.5) = 18 and copies
  // 50 back into the caller's v.pc.
  fsinvblk.pcfs2inv = 50.0f;
  call(v, 3);
  EXPECT_EQ(fsinvblk.nbfs2inv, 18);
  EXPECT_EQ(v.pc, 50.0f);
  fsinvblk.pcfs2inv = 100.0f;
  call(v, 3);
  fsblk1.nfs = 5;   // the set changes: the summary still shows the last refresh
  // The summary reads the stored count and does not recompute it, so it still shows 37 even though
  // the set now has 5 data.
  const std::string out = call(v, sfsinv4_summary, "", 6);
  const std::string dashes = " " + std::string(43, '-');
  EXPECT_EQ(out, dashes + "\n INVERSION PARAMETERS\n" + dashes +
                     "\n switch name of current set up\n"
                     "    1   1st  fault plane     \n"
                     "    1   rake difference      \n"
                     "    1   Average on % best    \n"
                     " data   error: P1 rake diff    \n"
                     " global error: 100% Avg P1 rake diff  \n"
                     " %  of data to explain:   100.0\n"
                     " nb of data to explain:   37\n" +
                     dashes + "\n");
  EXPECT_EQ(fsinvblk.nbfs2inv, 37);
}

// Data tests of modes 0 to 3: a plane choice the set cannot serve, a rake
// range difference without ranges.
TEST(misfitsettings, DataTestsResetAndStore) {
  struct row {
    int fsid, ifp, iftm;
    std::vector<std::string> lines;
    int ifpafter, iftmafter;
  };
  // Type 100 has one plane (nmultfs 1), so plane 2 is reset to 1, and type 0 has none. Type 100
  // has no rake ranges, so kind 3 falls back to 1, while type 110 keeps it. The two-plane type 300
  // keeps choice 4 and kind 2 without a word.
  const row rows[] = {
      {100, 2, 1, {" trying to invert 2nd  fault plane     ", " ifp2inva      =    2", " with nmultfs =    1",
                   " ===> RESET ifp2inva =    1", " ===> invert 1st  fault plane     "}, 1, 1},
      {0, 4, 1, {" ifp2inva      =    4", " with nmultfs =    0", " ===> RESET ifp2inva =    1"}, 1, 1},
      {100, 1, 3, {" trying to set:", " iftm2inva   =    3", " ftm type    = rake range difference",
                   " with fault data:", " Rake range  = F", " Data name   = FAULT+SLIP" + std::string(15, ' '),
                   " Data ID     =  100", " NEED DATA WITH RAKE RANGE", " ==>INCORRECT DATA TYPE",
                   " ==>RESET TO:", " iftm2inva   =    1", " ftm type    = rake difference      "}, 1, 1},
      {110, 1, 3, {}, 1, 3},
      {300, 4, 2, {}, 4, 2},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.fsid);
    qeltest::misfitstart(r.fsid, 10, 0);
    fsinvblk.ifp2inv = r.ifp;
    fsinvblk.iftm2inv = r.iftm;
    vals v{};
    // Two blank answers cover the pauses of up to two boxes.
    const std::string out = call(v, 3, "\n\n");
    EXPECT_TRUE(inorder(out, r.lines)) << out;
    // A row with no expected lines also demands a completely silent refresh.
    EXPECT_EQ(out.empty(), r.lines.empty());
    EXPECT_EQ(fsinvblk.ifp2inv, r.ifpafter);
    EXPECT_EQ(fsinvblk.iftm2inv, r.iftmafter);
    // The reset plane choice is returned through the caller's argument as well as stored.
    EXPECT_EQ(v.ifp, r.ifpafter);
  }
}

// Mode 1 tests the caller's values first: each failure in its own box.
TEST(misfitsettings, RangeTests) {
  struct row {
    vals in;
    std::vector<std::string> lines;
    vals out;
  };
  // The first four rows each fail a different range: 120 and NaN, then -1 together with a bad
  // global kind (both reset), then bad plane and fault kinds. The last row shows that 0%, global
  // kind 2, plane 4 and fault kind 2 all pass for type 300.
  const row rows[] = {
      {{120.0f, 1, 1, 1}, {" trying to set % =   120.0", " ===> RESET % =   100.0"}, {100.0f, 1, 1, 1}},
      {{NAN, 1, 1, 1}, {" trying to set % =     NaN", " ===> RESET % =   100.0"}, {100.0f, 1, 1, 1}},
      {{-1.0f, 3, 1, 1}, {" trying to set % =    -1.0", " trying to set iftmg2inva =    3", " ===> RESET iftmg2inva =    1"},
       {100.0f, 1, 1, 1}},
      {{50.0f, 1, 5, 4}, {" trying to set ifp2inva =    5", " ===> RESET ifp2inva =    1",
                          " trying to set iftm2inva =    4", " ===> RESET iftm2inva =    1"}, {50.0f, 1, 1, 1}},
      {{0.0f, 2, 4, 2}, {}, {0.0f, 2, 4, 2}},
  };
  for (const row& r : rows) {
    qeltest::misfitstart(300, 10, 0);
    vals v = r.in;
    const std::string out = call(v, 1, "\n\n\n");
    EXPECT_TRUE(inorder(out, r.lines)) << out;
    // Each box prints the header once and lists one or two lines, so the expected box count is the
    // line count halved and rounded up. For example, 3 lines give 2 boxes and 0 lines give none.
    EXPECT_EQ(qeltest::countsub(out, "subroutine sfsinv"), static_cast<int>(r.lines.size() + 1) / 2);
    EXPECT_EQ(v.pc, r.out.pc);
    EXPECT_EQ(v.iftmg, r.out.iftmg);
    EXPECT_EQ(v.ifp, r.out.ifp);
    EXPECT_EQ(v.iftm, r.out.iftm);
    EXPECT_EQ(fsinvblk.pcfs2inv, r.out.pc);
  }
}

// The error names built from the stored settings.
TEST(misfitsettings, ErrorNames) {
  struct row {
    int fsid;
    vals v;
    const char* data;
    const char* global;
  };
  // Plane choice 1..4 gives P1, P2, P1+P2 or Pmini, and fault kind 1..3 gives rake, dirct or range
  // diff. The percentage prefix is truncated, so 9.5 shows as "9%". The 24-character "75% Max
  // P1+P2 dirct diff" loses its last letter to the 23-character field.
  const row rows[] = {
      {300, {100.0f, 2, 2, 2}, "P2 dirct diff", "100% Max P2 dirct diff"},
      {110, {50.0f, 1, 1, 3}, "P1 range diff", "50% Avg P1 range diff"},
      {300, {9.5f, 2, 3, 1}, "P1+P2 rake diff", "9% Max P1+P2 rake diff"},
      {300, {5.0f, 1, 4, 2}, "Pmini dirct diff", "5% Avg Pmini dirct diff"},
      {300, {75.0f, 2, 3, 2}, "P1+P2 dirct diff", "75% Max P1+P2 dirct dif"},   // cut at 23
  };
  for (const row& r : rows) {
    qeltest::misfitstart(r.fsid, 10, 0);
    vals v = r.v;
    call(v, 1);
    EXPECT_EQ(fsinvblk.namdataerr.str(), pad(r.data, 16));
    EXPECT_EQ(fsinvblk.namgloberr.str(), pad(r.global, 23));
  }
}

// The menu: the plane options the set allows, the codes it refuses, and
// the changes stored when it is left.
TEST(misfitsettings, Menu) {
  qeltest::misfitstart(300, 11, 0);
  vals v{};
  // Typing 99 leaves at once, so only the first display of the menu is printed.
  std::string out = call(v, 2, "99\n");
  const std::string dashes = " " + std::string(43, '-');
  EXPECT_TRUE(inorder(out, {" @ subroutine sfsinv     ", dashes, " INVERSION PARAMETERS", dashes,
                            " switch name of current set up", dashes, " fault plane choice",
                            " 1st  fault plane     .........101", " 2nd  fault plane     .........102",
                            " Both fault planes    .........103", " Best fault plane     .........104", dashes,
                            " fault plane error", " rake difference      .........201",
                            " slip sense           .........202", " rake range difference.........203", dashes,
                            " global error", " Average on % best    .........301", " Maximum on % best    .........302",
                            " " + std::string(33, '-'), " % of data to explain ..........10   100.0", dashes,
                            " EXIT ..........................99"}))
      << out;
  EXPECT_FALSE(qeltest::has(out, "Input nb"));
  // Code 10 with 11 data and 90.9: 10 at once; 103, 202, 302 taken.
  out = call(v, 2, "10\n90.9\n103\n202\n302\n99\n");
  EXPECT_EQ(fsinvblk.nbfs2inv, 10);
  EXPECT_EQ(fsinvblk.pcfs2inv, 90.9f);
  EXPECT_EQ(fsinvblk.ifp2inv, 3);
  EXPECT_EQ(fsinvblk.iftm2inv, 2);
  EXPECT_EQ(fsinvblk.iftmg2inv, 2);
  EXPECT_EQ(v.ifp, 3);
  EXPECT_EQ(fsinvblk.namgloberr.str(), pad("90% Max P1+P2 dirct dif", 23));
  call(v, 3);
  // The refresh applies the smaller tolerance to the same 9.999 and lands on 9.
  EXPECT_EQ(fsinvblk.nbfs2inv, 9);   // the refresh's tolerance
  // Code 105 is refused; 203 without rake ranges too; 555 shows the menu again.
  out = call(v, 2, "105\n\n203\n\n555\n99\n");
  EXPECT_TRUE(inorder(out, {" trying to set ifp2inva =    5", " with  nmultfs =    2", " ===> NO ACTION"}));
  EXPECT_TRUE(inorder(out, {" ==> INCORRECT DATA TYPE", " ==> MODIFICATION NOT DONE", " iftm2inva   =    2",
                            " ftm type    = slip sense           "}));
  EXPECT_EQ(fsinvblk.ifp2inv, 3);
  EXPECT_EQ(fsinvblk.iftm2inv, 2);
}

TEST(misfitsettings, MenuPlaneChoicesOfOneOrNoPlane) {
  struct row {
    int fsid;
    int code;
    bool taken;
  };
  const row rows[] = {{100, 101, true}, {100, 102, false}, {100, 104, false}, {0, 101, false}};
  for (const row& r : rows) {
    // Type and code are packed into one number for the trace; for example, type 100 with code 102
    // shows as 100102.
    SCOPED_TRACE(r.fsid * 1000 + r.code);
    // Type 0 is given no data, so not even plane 1 can be taken.
    qeltest::misfitstart(r.fsid, r.fsid ? 3 : 0, 0);
    fsinvblk.ifp2inv = 1;
    vals v{};
    const std::string out = call(v, 2, std::to_string(r.code) + "\n\n99\n");
    EXPECT_TRUE(qeltest::has(out, " 1st  fault plane     .........101"));
    EXPECT_FALSE(qeltest::has(out, ".........102"));
    EXPECT_EQ(qeltest::has(out, " ===> NO ACTION"), !r.taken);
    if (!r.taken) {
      // The refusal echoes the plane number, which is the code minus 100 (102 gives 2), together
      // with the set's nmultfs.
      EXPECT_TRUE(inorder(out, {" trying to set ifp2inva =    " + std::to_string(r.code - 100),
                                " with  nmultfs =    " + std::to_string(fsblk1.nmultfs)}));
    }
    // The choice stays 1 whether the code was taken or refused.
    EXPECT_EQ(fsinvblk.ifp2inv, 1);
  }
}

// Mode 4 loads the defaults and then runs the menu.
TEST(misfitsettings, DefaultsWithMenu) {
  qeltest::misfitstart(300, 4, 0);
  // This stored percentage must be overwritten by the defaults that mode 4 loads before it shows
  // the menu.
  fsinvblk.pcfs2inv = 20.0f;
  vals v{};
  const std::string out = call(v, 4, "99\n");
  EXPECT_TRUE(inorder(out, {" INITIALIZING INVERSION PARAMETERS", " INVERSION PARAMETERS"}));
  EXPECT_EQ(fsinvblk.pcfs2inv, 100.0f);
  // The defaults set the count to 0 even though the set holds 4 data; only a refresh recomputes
  // it.
  EXPECT_EQ(fsinvblk.nbfs2inv, 0);
}
