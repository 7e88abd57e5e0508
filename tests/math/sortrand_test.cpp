// The index sort (its order on ties, its stack) and the fixed random numbers.
#include <algorithm>
#include <cmath>
#include <vector>

#include "math/mathtest.h"
#include "math/sortrand.h"

using namespace qel;

namespace {

// Runs ranind on a copy of the keys and returns the 1-based positions in sorted order. The keys
// must come back unchanged, and the slot one past n must still hold its -1.
std::vector<int> sorted(std::vector<float> x) {
  // The extra slot, preset to -1, is a sentinel: a write past the n indices shows up in the check
  // below.
  std::vector<int> ind(x.size() + 1, -1);
  const std::vector<float> before = x;
  ranind(static_cast<int>(x.size()), x.data(), ind.data());
  EXPECT_EQ(x, before) << "the keys are not changed";
  EXPECT_EQ(ind.back(), -1) << "nothing written beyond n";
  ind.pop_back();
  return ind;
}

// Checks that ind is a permutation of 1..n and that the keys it points at never decrease. It
// requires no particular order within ties.
void expectascending(const std::vector<float>& x, const std::vector<int>& ind) {
  std::vector<bool> seen(x.size() + 1, false);
  for (std::size_t k = 0; k < ind.size(); ++k) {
    ASSERT_GE(ind[k], 1);
    ASSERT_LE(ind[k], static_cast<int>(x.size()));
    EXPECT_FALSE(seen[ind[k]]) << "a permutation";
    seen[ind[k]] = true;
    if (k > 0) {
      // Indices are 1-based, hence the minus one on each.
      EXPECT_LE(x[ind[k - 1] - 1], x[ind[k] - 1]) << k;
    }
  }
}

TEST(sortrand, indexSortOrderIncludingTies) {
  struct row {
    std::vector<float> x;
    std::vector<int> want;
  };
  // Ties are not simply kept in input order. In the second row the two keys 1.0, at positions 2
  // and 4, come out as 4 then 2, yet the all-equal rows come back as 1..n. First row: 1.0 sits at
  // position 2, 2.0 at 3 and 3.0 at 1, giving {2, 3, 1}.
  const row rows[] = {
      {{3.0f, 1.0f, 2.0f}, {2, 3, 1}},
      {{2.0f, 1.0f, 2.0f, 1.0f}, {4, 2, 3, 1}},
      {{5.0f, 5.0f, 5.0f, 5.0f, 5.0f}, {1, 2, 3, 4, 5}},
      {{0.1f, 0.1f, 0.1f}, {1, 2, 3}},
      {{7.0f}, {1}},
      {{}, {}},
      {{1.0f, 2.0f}, {1, 2}},
      {{2.0f, 1.0f}, {2, 1}},
  };
  for (const row& r : rows) EXPECT_EQ(sorted(r.x), r.want) << r.x.size();
}

TEST(sortrand, fullArraysInBothOrdersStayShallow) {
  std::vector<float> up(1100), down(1100);
  for (int i = 0; i < 1100; ++i) {
    up[i] = static_cast<float>(i + 1);
    down[i] = static_cast<float>(1100 - i);
  }
  std::vector<int> ind = sorted(up);
  // ranindlevel is read after the sort, and presorted input in either direction must keep it at 12
  // or below.
  EXPECT_LE(ranindlevel(), 12);
  for (int k = 0; k < 1100; ++k) EXPECT_EQ(ind[k], k + 1);
  ind = sorted(down);
  EXPECT_LE(ranindlevel(), 12);
  for (int k = 0; k < 1100; ++k) EXPECT_EQ(ind[k], 1100 - k);
  // Random keys with many ties.
  std::vector<float> r(1100);
  // The generator state is saved and restored around the draws so later tests see the same
  // sequence. floor(50 x rand) gives integers 0..49, so the 1100 keys hold many ties.
  const randblk saved = randcom;
  for (float& v : r) v = std::floor(50.0f * qel::rand(0));
  randcom = saved;
  expectascending(r, sorted(r));
}

// Keys spread over the whole single-precision range split off one key per
// mean: the stack fills up, and the sort still finishes the segment.
TEST(sortrand, fullStackFinishesTheSegmentInPlace) {
  const int n = 60;
  std::vector<float> x(n);
  // Logarithms of the smallest positive float and of a value near the largest finite one. Equal
  // steps in the logarithm give 60 strictly increasing keys.
  const double lo = std::log(1.4e-45), hi = std::log(3.0e38);
  for (int i = 0; i < n; ++i) x[i] = static_cast<float>(std::exp(lo + (hi - lo) * i / (n - 1)));
  std::vector<int> ind = sorted(x);
  // The level is expected to reach exactly 40, and the result must still be fully sorted.
  EXPECT_EQ(ranindlevel(), 40);
  for (int k = 0; k < n; ++k) EXPECT_EQ(ind[k], k + 1);
  std::vector<float> y(n);
  // 37 and 60 share no factor, so i*37 mod 60 visits each index once: i = 1 gives 37, i = 2 gives
  // 14.
  for (int i = 0; i < n; ++i) y[i] = x[(i * 37) % n];   // shuffled
  expectascending(y, sorted(y));
}

// Only the first positions wanted (the kept rows of a search): they are
// exactly those of the whole sort, ties included.
TEST(sortrand, firstPositionsAsTheWholeSort) {
  std::vector<float> x(1100);
  const randblk saved = randcom;
  for (float& v : x) v = std::floor(40.0f * qel::rand(0));
  randcom = saved;
  const std::vector<int> whole = sorted(x);
  // Covers none, one, some, all but one and all positions.
  for (int nfirst : {0, 1, 5, 100, 1099, 1100}) {
    std::vector<int> ind(x.size());
    ranindfirst(1100, x.data(), ind.data(), nfirst);
    // Only the first nfirst entries must match the whole sort; the rest of ind need only complete
    // the permutation.
    EXPECT_TRUE(std::equal(ind.begin(), ind.begin() + nfirst, whole.begin())) << nfirst;
    std::vector<int> all = ind;
    std::sort(all.begin(), all.end());
    for (int k = 0; k < 1100; ++k) ASSERT_EQ(all[k], k + 1) << "a permutation, nfirst " << nfirst;
  }
}

TEST(sortrand, randomNumbersOfTheRun) {
  const randblk saved = randcom;
  EXPECT_EQ(randstart, 183608127u);
  randcom.state = randstart;
  const float two24 = 16777216.0f;
  EXPECT_EQ(qel::rand(0), 11274476.0f / two24);
  EXPECT_EQ(qel::rand(0), 2333500.0f / two24);
  EXPECT_EQ(qel::rand(0), 10636388.0f / two24);
  randcom.state = randstart;
  const float first = qel::rand(0);
  // Its result is discarded, so the next rand(0) gives the third number of the sequence.
  qel::rand(1);
  EXPECT_EQ(qel::rand(0), 10636388.0f / two24) << "rand(1) skips one number";
  EXPECT_EQ(first, 11274476.0f / two24);
  for (int k = 0; k < 1000; ++k) {
    const float v = qel::rand(0);
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    ASSERT_EQ(v * two24, std::floor(v * two24)) << "a multiple of 2^-24";
  }
  // Restores the shared state so the draws above do not shift other tests.
  randcom = saved;
}

}  // namespace
