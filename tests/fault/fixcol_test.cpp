// Fixed-column fields: implied decimals, blanks, signs, exponents, integer
// fields, text fields and lines shorter than their record.
#include <gtest/gtest.h>

#include <string>

#include "fault/fixcol.h"

using namespace qel;

TEST(fixcol, RealFields) {
  struct rc {
    const char* field;
    int dec;
    bool ok;
    float v;
  };
  // Implied decimals apply only without a point: "  1234" with 2 gives 12.34, but "+7." stays 7.
  // Inner blanks are dropped (" 4 5" gives 4.5), and an exponent acts after the shift: "12E1" is
  // 0.12 × 10 = 1.2.
  const rc cases[] = {
      {"  45", 0, true, 45.0f},     {"45.5", 0, true, 45.5f},      {"  1234", 2, true, 12.34f},
      {" 4 5", 1, true, 4.5f},      {"    ", 2, true, 0.0f},        {"", 3, true, 0.0f},
      {"   5", 2, true, 0.05f},     {"-2045", 2, true, -20.45f},    {"+7.", 2, true, 7.0f},
      {" -.5", 1, true, -0.5f},     {"12E1", 2, true, 1.2f},        {"1.5e2", 1, true, 150.0f},
      {"4.9x5", 3, false, 0.0f},    {"AA.45", 2, false, 0.0f},      {"6/14/19", 2, false, 0.0f},
      {"-", 0, false, 0.0f},        {"1.2.3", 0, false, 0.0f},      {"\t45", 0, false, 0.0f},
      {"9e99", 0, false, 0.0f},     {"nan", 0, false, 0.0f},
  };
  for (const rc& c : cases) {
    // The value is compared only on success, so what fixreal leaves in v after a refusal is not
    // checked.
    float v = -1.0f;
    EXPECT_EQ(fixreal(c.field, c.dec, v), c.ok) << "'" << c.field << "'";
    if (c.ok) {
      EXPECT_FLOAT_EQ(v, c.v) << "'" << c.field << "'";
    }
  }
}

TEST(fixcol, IntegerFields) {
  struct ic {
    const char* field;
    bool ok;
    int v;
  };
  // A blank between the sign and the digits is allowed, but a point or eleven digits, which are
  // out of int range, are refused.
  const ic cases[] = {{" 254", true, 254}, {"  -9", true, -9}, {"- 9", true, -9}, {"    ", true, 0},
                      {"45.0", false, 0},  {"9.", false, 0},   {"1x", false, 0},  {"99999999999", false, 0}};
  for (const ic& c : cases) {
    int v = -1;
    EXPECT_EQ(fixint(c.field, v), c.ok) << "'" << c.field << "'";
    if (c.ok) {
      EXPECT_EQ(v, c.v) << "'" << c.field << "'";
    }
  }
}

// A record: every numeric field converted, used or not; a short line reads
// as if padded with blanks; text taken as written.
TEST(fixcol, Records) {
  // Each field gives its first and last column (counted from 1), its kind and, for reals, its
  // implied decimals.
  const fixfield rec[] = {{1, 4, fixkind::text}, {5, 7, fixkind::real, 1}, {8, 9, fixkind::integer},
                          {10, 14, fixkind::real, 2}};
  fixval v[4];
  EXPECT_TRUE(fixread("ab c 4512", rec, v));
  EXPECT_EQ(v[0].t, "ab c");
  EXPECT_FLOAT_EQ(v[1].r, 4.5f);
  EXPECT_EQ(v[2].i, 12);
  EXPECT_EQ(v[3].r, 0.0f);
  EXPECT_TRUE(fixread("ab", rec, v));
  EXPECT_EQ(v[0].t, "ab");
  EXPECT_EQ(v[1].r, 0.0f);
  EXPECT_EQ(v[2].i, 0);
  // Columns 10 to 14 hold ".  x", so the last field fails even though the earlier ones read.
  EXPECT_FALSE(fixread("ab c 45 1.  x", rec, v));
  // Columns 8 and 9 hold ".1", and an integer field refuses a point.
  EXPECT_FALSE(fixread("ab c 45.1", rec, v));
  EXPECT_TRUE(blankline("   "));
  EXPECT_TRUE(blankline(""));
  // A tab counts as text, so the line is not blank.
  EXPECT_FALSE(blankline(" \t "));
}
