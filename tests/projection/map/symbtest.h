// Shared set-up of the map symbol tests: the drawing fixture (user units
// mapped onto page centimetres by a chosen map), the symbol attributes read
// back, and the symbol paths ussymbol itself draws at given points.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "plot/axes/drawrec.h"
#include "plot/symbols.h"

namespace qeltest {

using path = std::vector<pt>;

class symbfixture : public drawfixture {
 protected:
  // The symbol size and type in force.
  static std::pair<float, int> symbol() {
    float s = 0.0f;
    int t = 0;
    qel::ssymbolsize(s, qel::mode_stored);
    qel::ssymboltype(t, qel::mode_stored);
    return {s, t};
  }
  static void setsymbol(float s, int t) {
    qel::ssymbolsize(s, qel::mode_caller);
    qel::ssymboltype(t, qel::mode_caller);
  }
  // The paths of symbol type t of size s (cm) at the n points, drawn by
  // ussymbol in a fresh file; the file is reopened afterwards.
  std::vector<path> symbolpaths(const float* x, const float* y, int n, float s, int t) {
    reopen();
    const auto kept = symbol();
    setsymbol(s, t);
    qel::ussymbol(x, y, n);
    setsymbol(kept.first, kept.second);
    std::vector<path> v = drawn().lines;
    reopen();
    return v;
  }
  static void expectpath(const path& got, const path& want, float tol = 2e-3f) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, tol) << "point " << i;
      EXPECT_NEAR(got[i].y, want[i].y, tol) << "point " << i;
    }
  }
};

}  // namespace qeltest
