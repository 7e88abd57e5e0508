// Integer axis ranges: step tables at their row limits, origins on multiples
// of a step (negative quotients one step further), base sign warnings.
#include <gtest/gtest.h>

#include "general/dialogue.h"
#include "plot/axes/intaxis.h"

namespace qel {
namespace {
using qeltest::console;
using qeltest::countsub;
using qeltest::has;

// One row of the step table: width w and axis type itype in, then the expected step, number of
// subintervals and number of labels.
struct sbcase {
  int w, itype, step, nsub, nlab;
};

TEST(Int2sbint2, TablesAtTheirRowLimits) {
  // Pairs such as 5/6, 25/26 or 10500/10501 sit on either side of a table row limit, so one of the
  // three outputs changes between them. Negative widths mirror positive ones with the step
  // negated: -37 gives -5, 5, 2 where 37 gives 5, 5, 2.
  const sbcase cases[] = {
      {0, 100, 1, 1, 1},       {5, 100, 1, 1, 1},       {6, 100, 2, 2, 1},
      {25, 100, 5, 5, 1},      {26, 100, 5, 5, 2},      {99, 100, 10, 2, 2},
      {100, 100, 50, 5, 1},    {999, 100, 100, 2, 2},   {25000, 100, 5000, 5, 1},
      {25001, 100, 5000, 5, 2},
      {105, 110, 5, 5, 2},     {106, 110, 10, 5, 2},    {117, 110, 10, 5, 2},
      {510, 110, 10, 2, 5},    {10500, 110, 500, 5, 2}, {10501, 110, 1000, 5, 2},
      {20999, 110, 1000, 5, 2}, {21000, 110, 1000, 2, 5}, {51001, 110, 5000, 5, 2},
      {31, 200, 15, 3, 1},     {180, 200, 30, 3, 1},    {3601, 200, 1800, 5, 1},
      {31, 210, 5, 5, 2},      {91, 210, 15, 3, 2},     {720, 210, 90, 3, 1},
      {-100, 200, -30, 3, 1},  {-37, 100, -5, 5, 2},
  };
  // A console with no input: the final check that nothing was printed shows no in-table width
  // warns or pauses.
  console con;
  for (const sbcase& c : cases) {
    int step = 0, nsub = 0, nlab = 0;
    int2sbint2(step, nsub, nlab, c.w, c.itype);
    EXPECT_EQ(step, c.step) << c.w << " type " << c.itype;
    EXPECT_EQ(nsub, c.nsub) << c.w << " type " << c.itype;
    EXPECT_EQ(nlab, c.nlab) << c.w << " type " << c.itype;
  }
  EXPECT_EQ(con.out(), "");
}

TEST(Int2sbint2, UnknownTypeWarnsAndUsesTheWidth) {
  // Two empty lines answer the two HIT RETURN pauses, one per warning box.
  console con("\n\n");
  int step = 0, nsub = 0, nlab = 0;
  // Type 7 matches no table, so the step would be the width itself; width 0 then triggers the
  // second warning, and the step falls back to 1.
  int2sbint2(step, nsub, nlab, 0, 7);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " itype =      7\n UNKNOWN TYPE\n => SETTING SUBINTERVAL = INTERVAL\n"));
  EXPECT_TRUE(has(out, " interval width =      0\n UNEXPECTED INTERVAL WIDTH = 0\n"
                       " => SETTING SUBINTERVAL WIDTH = 1\n"));
  EXPECT_EQ(countsub(out, "HIT RETURN"), 2);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(nsub, 1);
  EXPECT_EQ(nlab, 1);

  // A non-zero width of an unknown type raises only the type warning, so one pause, and the step
  // is the width, -12.
  console con2("\n");
  int2sbint2(step, nsub, nlab, -12, 7);
  EXPECT_EQ(countsub(con2.out(), "HIT RETURN"), 1);
  EXPECT_EQ(step, -12);
  EXPECT_EQ(nsub, 1);
}

// One axis case: input range imin..imax, base and type, then the expected origin, end, step,
// subintervals and labels.
struct axcase {
  int imin, imax, ibase, itype;
  int origin, end, step, nsub, nlab;
};

TEST(Int2ax2, OriginOnAMultipleOfTheStep) {
  // The origin is the quotient imin / step, truncated toward zero, times the step, lowered one
  // step when the quotient is negative. For example, -7 / 5 = -1 gives (-1 - 1) x 5 = -10. For the
  // reverse row 100..0, 100 / -30 = -3 gives (-3 - 1) x -30 = 120.
  const axcase cases[] = {
      {0, 37, 0, 100, 0, 37, 5, 5, 2},
      {3, 120, 0, 110, 0, 120, 10, 5, 2},
      {-7, 40, 0, 100, -10, 40, 5, 5, 2},
      {-10, 40, 0, 100, -15, 40, 5, 5, 2},     // an exact multiple still goes one step lower
      {100, 0, 0, 200, 120, 0, -30, 3, 1},
      {17, 90, 10, 200, 10, 90, 15, 3, 1},     // base 10: origin 10, width 80
      {-3, 4, 5, 100, 0, 4, 1, 1, 1},          // -3 / 5 truncates to 0: origin 0
  };
  console con;
  for (const axcase& c : cases) {
    int o = 0, e = 0, d = 0, s = 0, l = 0;
    // Outputs come first in the argument list, then the inputs.
    int2ax2(o, e, d, s, l, c.imin, c.imax, c.ibase, c.itype);
    EXPECT_EQ(o, c.origin) << c.imin << ".." << c.imax;
    EXPECT_EQ(e, c.end) << c.imin << ".." << c.imax;
    EXPECT_EQ(d, c.step) << c.imin << ".." << c.imax;
    EXPECT_EQ(s, c.nsub) << c.imin << ".." << c.imax;
    EXPECT_EQ(l, c.nlab) << c.imin << ".." << c.imax;
  }
  EXPECT_EQ(con.out(), "");
}

TEST(Int2ax2, BaseOfTheWrongSignIsNegated) {
  console con("\n");
  int lo = 0, hi = 200, d = 0, s = 0, l = 0;
  // The negated base 30 gives 0 / 30 = 0 and origin 0, and width 200 of type 100 gives step 50, 5
  // subintervals and 1 label.
  int2ax2(lo, hi, d, s, l, lo, hi, -30, 100);   // outputs on the inputs, as the callers do
  EXPECT_TRUE(has(con.out(), " Origin =      0\n End    =    200\n End > Origin\n => DIRECT AXIS\n"
                             " base =    -30\n base > 0 REQUIRED\n => VERIFY AXIS SET UP\n"
                             " => WILL USE -BASE\n"));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 200);
  EXPECT_EQ(d, 50);
  EXPECT_EQ(s, 5);
  EXPECT_EQ(l, 1);

  console con2("\n");
  lo = 95;
  hi = 0;
  int2ax2(lo, hi, d, s, l, lo, hi, 10, 200);
  EXPECT_TRUE(has(con2.out(), " End < Origin\n => REVERSE AXIS\n base =     10\n base < 0 REQUIRED\n"));
  // base -10: 95 / -10 = -9, origin (-9 - 1) x -10 = 100; width -100.
  EXPECT_EQ(lo, 100);
  // Width -100 of type 200 picks the same step, -30, as the -100 row of the step table.
  EXPECT_EQ(d, -30);
}

}  // namespace
}  // namespace qel
