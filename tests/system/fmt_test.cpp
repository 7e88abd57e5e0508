// Field formatting: widths, rounding, overflow stars, non-finite values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "system/fmt.h"

using namespace qel::sys;

// A value wider than the field fills it with stars. -10 needs 3 characters, so width 2 gives "**",
// while INT_MIN fits width 11 exactly.
TEST(Fields, Integer) {
  struct { int v, w; const char* s; } cases[] = {
      {5, 2, " 5"}, {-5, 2, "-5"}, {123, 2, "**"}, {0, 1, "0"}, {-10, 2, "**"},
      {std::numeric_limits<int>::min(), 11, "-2147483648"},
  };
  for (auto& c : cases) EXPECT_EQ(fI(c.v, c.w), c.s) << c.v << " I" << c.w;
}

// When the leading zero does not fit, it is dropped: "0.500" is 5 characters, so width 4 gives
// ".500". The width is checked after rounding: 999.96 becomes "1000.0", which fits 6 but gives
// stars at 5. A rounded -0.001 keeps its minus, while -0.0 does not.
TEST(Fields, Fixed) {
  struct { float x; int w, d; const char* s; } cases[] = {
      {1.5f, 6, 2, "  1.50"}, {-1.5f, 6, 2, " -1.50"}, {0.5f, 4, 3, ".500"},
      {0.5f, 5, 3, "0.500"}, {-0.5f, 5, 3, "-.500"}, {123456.f, 6, 1, "******"},
      {0.125f, 5, 2, " 0.13"},  // exact binary tie: away from zero
      {0.3f, 6, 1, "   0.3"}, {-0.001f, 6, 2, " -0.00"}, {0.0f, 5, 1, "  0.0"},
      {-0.0f, 5, 1, "  0.0"}, {999.96f, 6, 1, "1000.0"}, {999.96f, 5, 1, "*****"},
      {12345.6f, 7, 0, " 12346."}, {0.4f, 3, 0, " 0."},   // the point stays with no decimals
  };
  for (auto& c : cases) EXPECT_EQ(fF(c.x, c.w, c.d), c.s) << c.x << " F" << c.w << "." << c.d;
}

// The mantissa is 0.dddd with a two-digit exponent: 1234.5 becomes 0.12345, which rounds to
// 0.1235E+04. At width 10 the negative drops its leading zero.
TEST(Fields, Exponent) {
  struct { float x; int w, d; const char* s; } cases[] = {
      {1234.5f, 12, 4, "  0.1235E+04"}, {-1234.5f, 11, 4, "-0.1235E+04"},
      {-1234.5f, 10, 4, "-.1235E+04"}, {0.0f, 10, 3, " 0.000E+00"}, {1e-5f, 10, 3, " 0.100E-04"},
      {1e30f, 9, 2, " 0.10E+31"}, {1e30f, 5, 2, "*****"},
  };
  for (auto& c : cases) EXPECT_EQ(fE(c.x, c.w, c.d), c.s) << c.x << " E" << c.w << "." << c.d;
}

TEST(Fields, General) {
  struct { float x; int w, d; const char* s; } cases[] = {
      {0.0f, 12, 4, "   0.000    "},   // zero: fixed with d-1 decimals, four blanks
      {1.0f, 12, 4, "   1.000    "}, {12.5f, 12, 4, "   12.50    "}, {0.5f, 12, 4, "  0.5000    "},
      {9999.6f, 12, 4, "  0.1000E+05"},  // rounds up past 10^d: exponent form
      {0.05f, 12, 4, "  0.5000E-01"}, {-3.25f, 12, 4, "  -3.250    "},
  };
  for (auto& c : cases) EXPECT_EQ(fG(c.x, c.w, c.d), c.s) << c.x << " G" << c.w << "." << c.d;
}

// Non-finite text is right-aligned; "-Inf" needs 4 characters, so width 3 gives stars.
TEST(Fields, NonFinite) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(fF(nan, 6, 2), "   NaN");
  EXPECT_EQ(fF(inf, 6, 2), "   Inf");
  EXPECT_EQ(fF(-inf, 6, 2), "  -Inf");
  EXPECT_EQ(fE(-inf, 3, 2), "***");
  EXPECT_EQ(fG(nan, 10, 3), "       NaN");
}

// A field always has its width: a narrow G field, or decimals the width
// cannot hold, give stars at once, whatever the number of decimals asked.
TEST(Fields, NarrowOrHugeDecimals) {
  // Decimals far beyond the width give stars of the width. denorm_min still formats in E, as
  // 0.140E-44.
  const int huge = 1000000000;
  struct { char f; float x; int w, d; const char* s; } cases[] = {
      {'G', 0.0f, 3, 1, "***"}, {'G', 1.0f, 4, 2, "****"}, {'G', -1.6e38f, 3, 175, "***"},
      {'F', 1.0f, 5, huge, "*****"}, {'E', 1.0f, 5, huge, "*****"}, {'G', 1.0f, 5, huge, "*****"},
      {'F', std::numeric_limits<float>::max(), 3, 200, "***"},
      {'E', std::numeric_limits<float>::denorm_min(), 10, 3, " 0.140E-44"},
  };
  for (auto& c : cases) {
    // Any letter other than F or E selects the G field.
    std::string s = c.f == 'F' ? fF(c.x, c.w, c.d) : c.f == 'E' ? fE(c.x, c.w, c.d) : fG(c.x, c.w, c.d);
    EXPECT_EQ(s, c.s) << c.f << c.w << "." << c.d << " of " << c.x;
  }
}

// fA right-aligns short text and keeps the first characters of long text. items puts a blank
// before each item, so an empty last item leaves a trailing blank.
TEST(Fields, TextLogicalAndItems) {
  EXPECT_EQ(fA("abc", 5), "  abc");
  EXPECT_EQ(fA("abcdef", 4), "abcd");
  EXPECT_EQ(fL(true, 2), " T");
  EXPECT_EQ(fL(false, 1), "F");
  EXPECT_EQ(items({"a", "bc", ""}), " a bc ");
}
