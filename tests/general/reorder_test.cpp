// Reordering rows and columns of a table by an index vector.
#include <gtest/gtest.h>

#include <vector>

#include "general/reorder.h"

using namespace qel;

namespace {

// A table of m1 rows and m2 columns, element (i, j) = 10 i + j.
std::vector<float> table(int m1, int m2) {
  std::vector<float> t(m1 * m2);
  for (int j = 1; j <= m2; ++j)
    for (int i = 1; i <= m1; ++i) t[(j - 1) * m1 + (i - 1)] = static_cast<float>(10 * i + j);
  return t;
}

float at(const std::vector<float>& t, int m1, int i, int j) { return t[(j - 1) * m1 + (i - 1)]; }

TEST(reorder, rowsTakeTheirNewOrder) {
  struct row {
    std::vector<int> ind;
    int n1, n2;
    std::vector<int> wantrow;   // old row of each row 1..5 afterwards
  };
  const row rows[] = {
      {{3, 1, 2}, 3, 2, {3, 1, 2, 4, 5}},
      {{2, 2, 1}, 3, 2, {2, 2, 1, 4, 5}},   // a repeat copies, row 3 is lost
      {{5, 4}, 2, 2, {5, 4, 3, 4, 5}},      // rows 3 to 5 not touched
      {{5, 4, 3, 2, 1}, 5, 2, {5, 4, 3, 2, 1}},
      {{3, 1, 2}, 0, 2, {1, 2, 3, 4, 5}},
      {{3, 1, 2}, 3, 0, {1, 2, 3, 4, 5}},
  };
  for (const row& r : rows) {
    std::vector<float> t = table(5, 3), w(5, -1.0f);
    orderline(t.data(), w.data(), r.ind.data(), 5, 3, r.n1, r.n2);
    for (int i = 1; i <= 5; ++i) {
      for (int j = 1; j <= 3; ++j) {
        const int old = j <= r.n2 ? r.wantrow[i - 1] : i;
        EXPECT_EQ(at(t, 5, i, j), static_cast<float>(10 * old + j)) << i << "," << j;
      }
    }
  }
}

TEST(reorder, columnsTakeTheirNewOrder) {
  struct row {
    std::vector<int> ind;
    int n1, n2;
    std::vector<int> wantcol;   // old column of each column 1..3 afterwards
  };
  const row rows[] = {
      {{2, 2}, 2, 2, {2, 2, 3}},
      {{3, 1, 2}, 2, 3, {3, 1, 2}},
      {{3, 1, 2}, 0, 3, {1, 2, 3}},
  };
  for (const row& r : rows) {
    std::vector<float> t = table(2, 3), w(3, -1.0f);
    ordercol(t.data(), w.data(), r.ind.data(), 2, 3, r.n1, r.n2);
    for (int i = 1; i <= 2; ++i) {
      for (int j = 1; j <= 3; ++j) {
        const int old = i <= r.n1 ? r.wantcol[j - 1] : j;
        EXPECT_EQ(at(t, 2, i, j), static_cast<float>(10 * i + old)) << i << "," << j;
      }
    }
  }
  // The tensor use: 9-element matrices one per column, only the first
  // n2 columns in use.
  std::vector<float> m = table(9, 4), w(4);
  const int ind[3] = {3, 1, 2};
  ordercol(m.data(), w.data(), ind, 9, 4, 9, 3);
  EXPECT_EQ(at(m, 9, 9, 1), 93.0f);
  EXPECT_EQ(at(m, 9, 1, 3), 12.0f);
  EXPECT_EQ(at(m, 9, 5, 4), 54.0f);
}

TEST(reorderDeathTest, anIndexOutsideTheTableIsAnInternalFault) {
  std::vector<float> t = table(3, 1), w(3);
  const int ind[3] = {1, 4, 2};
  EXPECT_DEATH(orderline(t.data(), w.data(), ind, 3, 1, 3, 1), "outside");
  EXPECT_DEATH(ordercol(t.data(), w.data(), ind, 1, 3, 1, 3), "outside");
}

}  // namespace
