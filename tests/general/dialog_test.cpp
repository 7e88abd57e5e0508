// The dialogue kit's conversion of unchecked reals to integers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "general/dialog.h"

using namespace qel;

// Check fix for two truncations that disagreed at the top of the range: the
// largest float below 2^31 is a valid integer and must not saturate.
TEST(Dialog, SatintTruncatesTowardZeroAndSaturates) {
  struct row {
    float x;
    int want;
  };
  const row rows[] = {{0.f, 0},
                      {1.9f, 1},
                      {-1.9f, -1},
                      {2147483520.f, 2147483520},
                      {2147483648.f, INT_MAX},
                      {1e30f, INT_MAX},
                      {-2147483648.f, INT_MIN},
                      {-1e30f, INT_MIN},
                      {INFINITY, INT_MAX},
                      {-INFINITY, INT_MIN},
                      {NAN, 0}};
  for (const row& r : rows) EXPECT_EQ(satint(r.x), r.want) << r.x;
}
