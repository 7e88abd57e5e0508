// Shared set-up of the geometry tests: the angle constants filled once (their
// start-up lines captured), and the bit pattern of a float.
#pragma once
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "math/angles.h"
#include "support/testsupport.h"

namespace qeltest {

inline void fillangles() {
  console con;
  qel::trigoset();
}

inline std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }

// Every test of the folder starts with the constants in place.
class mathtest : public ::testing::Test {
 protected:
  void SetUp() override { fillangles(); }
};

}  // namespace qeltest
