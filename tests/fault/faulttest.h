// Shared set-up of the fault-angle tests: the angle constants in place, a
// fault-slip set of type 300 (two planes per datum), planes in degrees.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "fault/fstype.h"
#include "math/angles.h"
#include "math/mathtest.h"
#include "support/testsupport.h"

namespace qeltest {

// A set of type 300 with nothing in it, the constants filled, silently.
inline void faultset300() {
  fillangles();
  console con;
  int id = 0;
  qel::fstype(id, 5);
  id = 300;
  qel::fstype(id, 1);
}

struct sdr {
  float strike, dip, rake;   // degrees
};

// Plane ip of datum i, in degrees, in and out of the set's columns.
inline void putplane(int i, int ip, sdr p) {
  auto& b = qel::fsblk1;
  b.rfs(i, b.jfsacol(b.ivazi(ip))) = qel::rad(p.strike);
  b.rfs(i, b.jfsacol(b.ivdip(ip))) = qel::rad(p.dip);
  b.rfs(i, b.jfsacol(b.ivrak(ip))) = qel::rad(p.rake);
}
inline sdr getplane(int i, int ip) {
  auto& b = qel::fsblk1;
  return {qel::deg(b.rfs(i, b.jfsacol(b.ivazi(ip)))), qel::deg(b.rfs(i, b.jfsacol(b.ivdip(ip)))),
          qel::deg(b.rfs(i, b.jfsacol(b.ivrak(ip))))};
}

// Difference of two angles in degrees, taken round the circle.
inline float angdiff(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

}  // namespace qeltest
