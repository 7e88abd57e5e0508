// Random tensors drawn into rows of the set, and the order of the set by fit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "math/angles.h"
#include "math/mathtest.h"
#include "math/sortrand.h"
#include "stress/stresstest.h"
#include "stress/stttype.h"
#include "stress/sttrand.h"
#include "support/testsupport.h"

using namespace qel;

namespace {

// Every test starts with tensorset, which leaves an empty set of the given type in this block
// before rows and columns are written directly.
auto& b = sttblk1;

// Index 0 of the returned pointer is row 1, so row i is element i-1.
float* column(int iv) { return b.rstt.col(b.jsttacol(iv)); }

// The eleven columns a sort moves, by variable number.
std::vector<int> movedvars() {
  // Ftm is in the list but check skips it, since fill gives it the separate ftm value.
  return {b.ivtheta,     b.ivphi,      b.ivpsi,      b.ivr0,       b.ivftm,     b.ivazstt(1),
          b.ivplstt(1),  b.ivazstt(2), b.ivplstt(2), b.ivazstt(3), b.ivplstt(3)};
}

}  // namespace

TEST(RandomTensors, FirstRowOfAFreshRun) {
  qeltest::tensorset(200);
  // Resetting the state to randstart makes the draws the fixed sequence the expected numbers below
  // come from.
  randcom.state = randstart;
  float* th = column(b.ivtheta);
  float* ph = column(b.ivphi);
  float* ps = column(b.ivpsi);
  float* r0 = column(b.ivr0);
  // The -1 marks rows the draw must not touch; the range 2 to 3 fills only indices 1 and 2.
  for (int i = 1; i <= 5; ++i) th[i - 1] = -1.0f;
  sttrand3(th, ph, ps, r0, mstt, 2, 3);
  // Uniform numbers 0.672011137, 0.139087439, 0.633978128, 0.236928701.
  EXPECT_NEAR(th[1], 4.22237062f, 1e-6f);
  EXPECT_NEAR(ph[1], 0.533735633f, 1e-6f);
  EXPECT_NEAR(ps[1], 0.420904756f, 1e-6f);
  EXPECT_EQ(r0[1], 0.236928701f);
  // The next four numbers go to the next row.
  EXPECT_EQ(r0[2], 0.167549074f);
  EXPECT_NEAR(th[2], anglerad.pi2o1 * 0.430455029f, 1e-6f);
  EXPECT_EQ(th[0], -1.0f);
  EXPECT_EQ(th[3], -1.0f);
  // Nothing drawn for an empty range: the sequence does not move.
  const auto state = randcom.state;
  // A first row after the last row is an empty range.
  sttrand3(th, ph, ps, r0, mstt, 5, 4);
  EXPECT_EQ(randcom.state, state);
  EXPECT_EQ(th[4], -1.0f);
}

TEST(RandomTensors, RangesAndUniformAxis) {
  qeltest::tensorset(250);
  float* th = column(b.ivtheta);
  float* ph = column(b.ivphi);
  float* ps = column(b.ivpsi);
  float* r0 = column(b.ivr0);
  // Every row of the set is drawn, so the checks below cover mstt tensors.
  sttrand3(th, ph, ps, r0, mstt, 1, mstt);
  double cosphi = 0;
  for (int i = 0; i < mstt; ++i) {
    EXPECT_GE(th[i], 0.0f);
    EXPECT_LT(th[i], anglerad.pi2o1);
    EXPECT_GE(ph[i], 0.0f);
    EXPECT_LE(ph[i], anglerad.pi1o2);
    EXPECT_GE(ps[i], -anglerad.pi1o2);
    EXPECT_LT(ps[i], anglerad.pi1o2);
    EXPECT_GE(r0[i], 0.0f);
    EXPECT_LT(r0[i], 1.0f);
    // Summing cos phi tests the axis distribution, not only its range.
    cosphi += std::cos(ph[i]);
  }
  // cos phi uniform on (0, 1]: mean 1/2 (standard error about 0.009).
  EXPECT_NEAR(cosphi / mstt, 0.5, 0.03);
}

// Three tensors ranked by ftm: the moved columns and matrices follow the
// tensors; ids, labels, coordinates and other columns stay with the rows.
TEST(SortByFit, ThreeKeys) {
  qeltest::tensorset(203);
  // Ascending fit puts tensor 2 (0.1) first, then tensor 3 (0.2), then tensor 1 (0.3); the checks
  // below expect the rows 2, 3, 1.
  const float ftm[3] = {0.3f, 0.1f, 0.2f};
  const std::vector<int> moved = movedvars();
  auto fill = [&] {
    for (int i = 1; i <= 3; ++i) {
      // The value 100 x tensor + variable index tells both which tensor and which column a moved
      // value came from.
      for (std::size_t v = 0; v < moved.size(); ++v)
        b.rstt(i, b.jsttacol(moved[v])) = static_cast<float>(100 * i + v);
      b.rstt(i, b.jsttacol(b.ivftm)) = ftm[i - 1];
      // Element e is stored column by column: e = 4 goes to row 1, column 2 of the matrix.
      for (int e = 1; e <= 9; ++e) b.sgstt((e - 1) % 3 + 1, (e - 1) / 3 + 1, i) = 10.0f * i + e;
      for (int c = 1; c <= 3; ++c) b.rstt(i, b.jsttacol(b.ivccstt(c))) = 1000.0f * i + c;
      b.rstt(i, jrsttregime) = 7.0f * i;
      b.istt(i, 1) = i;
      sttblk2.cstt(i, 1) = "tensor " + std::to_string(i);
    }
  };
  auto check = [&](int row, int tensor, const std::string& what) {
    for (std::size_t v = 0; v < moved.size(); ++v) {
      if (moved[v] == b.ivftm) continue;
      EXPECT_EQ(b.rstt(row, b.jsttacol(moved[v])), 100.0f * tensor + v) << what << " var " << v;
    }
    EXPECT_EQ(b.rstt(row, b.jsttacol(b.ivftm)), ftm[tensor - 1]) << what;
    for (int e = 1; e <= 9; ++e)
      EXPECT_EQ(b.sgstt((e - 1) % 3 + 1, (e - 1) / 3 + 1, row), 10.0f * tensor + e) << what;
    EXPECT_EQ(b.istt(row, 1), row) << what;
    EXPECT_EQ(sttblk2.cstt(row, 1).trim(), "tensor " + std::to_string(row)) << what;
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(b.rstt(row, b.jsttacol(b.ivccstt(c))), 1000.0f * row + c) << what;
    EXPECT_EQ(b.rstt(row, jrsttregime), 7.0f * row) << what;
  };
  fill();
  sttsort(3, 3);
  check(1, 2, "ns 3, row 1");
  check(2, 3, "ns 3, row 2");
  check(3, 1, "ns 3, row 3");
  // Only the best to row 1: rows 2 and 3 keep their old contents.
  fill();
  // With ns 1 the order column still holds the full ranking, but only row 1 receives a tensor; row
  // 2 keeps tensor 2 and row 3 keeps tensor 3.
  sttsort(1, 3);
  EXPECT_EQ(b.istt(1, jisttorder), 2);
  EXPECT_EQ(b.istt(2, jisttorder), 3);
  EXPECT_EQ(b.istt(3, jisttorder), 1);
  check(1, 2, "ns 1, row 1");
  check(2, 2, "ns 1, row 2");
  check(3, 3, "ns 1, row 3");
}

TEST(SortByFit, AllRowsAndTies) {
  qeltest::tensorset(250);
  // Tensors 1, 3 and 5 tie at 0.5, so the expected order comes from ranind instead of being
  // written out, and sttsort must break ties the same way.
  const float ftm[5] = {0.5f, 0.2f, 0.5f, 0.1f, 0.5f};
  for (int i = 1; i <= 5; ++i) {
    b.rstt(i, b.jsttacol(b.ivftm)) = ftm[i - 1];
    // Theta = i and the (3,3) element = -i tag each tensor so its row after the sort can be read
    // back.
    b.rstt(i, b.jsttacol(b.ivtheta)) = static_cast<float>(i);
    b.sgstt(3, 3, i) = static_cast<float>(-i);
  }
  int want[5];
  ranind(5, ftm, want);
  sttsort(5, 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(b.istt(i, jisttorder), want[i - 1]) << i;
    EXPECT_EQ(b.rstt(i, b.jsttacol(b.ivtheta)), static_cast<float>(want[i - 1])) << i;
    EXPECT_EQ(b.sgstt(3, 3, i), static_cast<float>(-want[i - 1])) << i;
    EXPECT_EQ(b.rstt(i, b.jsttacol(b.ivftm)), ftm[want[i - 1] - 1]) << i;
  }
  // The two untied fits, 0.1 of tensor 4 and 0.2 of tensor 2, fix the first two rows whatever the
  // tie order.
  EXPECT_EQ(b.istt(1, jisttorder), 4);
  EXPECT_EQ(b.istt(2, jisttorder), 2);
}
