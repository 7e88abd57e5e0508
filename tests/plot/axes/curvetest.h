// Shared fixture of the curve-library tests: the console state at its start
// values and the running point, level and fixed-parameter records zeroed.
#pragma once
#include <gtest/gtest.h>

#include "general/console.h"
#include "plot/axes/curvebuf.h"
#include "plot/axes/curvefix.h"
#include "plot/axes/curvelevel.h"
#include "support/testsupport.h"

namespace qeltest {

class curvefixture : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      console c;
      qel::initsio();
    }
    qel::ptblock = qel::ptblock_t{};
    qel::plevblock = qel::plevblock_t{};
    qel::pfixblock = qel::pfixblock_t{};
  }
};

}  // namespace qeltest
