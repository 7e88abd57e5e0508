// Shared set-up of the stereonet tests: angle constants and console state of
// a fresh run, and the projection in force chosen silently.
#pragma once
#include <gtest/gtest.h>

#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "projection/stereo/sspro.h"
#include "support/testsupport.h"

namespace qeltest {

class stereotest : public ::testing::Test {
 protected:
  void SetUp() override {
    console con;
    qel::initsio();
    qel::trigoset();
  }
  // Projection iproj in force, kernels set as the menu sets them.
  static void useproj(int iproj) {
    console con;
    qel::sspro(iproj, qel::mode_caller);
  }
};

}  // namespace qeltest
