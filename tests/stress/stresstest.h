// Shared set-up of the tensor tests: the angle constants in place and an
// empty stress-tensor set of a given type.
#pragma once
#include "math/mathtest.h"
#include "stress/stttype.h"
#include "support/testsupport.h"

namespace qeltest {

inline void tensorset(int id) {
  fillangles();
  console con;
  int i = 0;
  qel::stttype(i, 5);
  qel::stttype(id, 1);
}

}  // namespace qeltest
