// Shared set-up of the triangular projection tests: the angle constants and
// the start-up settings of the projection and of its frame (their banners
// swallowed), and points given in degrees.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "general/dialogue.h"
#include "general/mode.h"
#include "math/angles.h"
#include "projection/triangle/frohproj.h"
#include "projection/triangle/frohrep.h"

namespace qeltest {

inline void triangledefaults() {
  resetconsole();
  console quiet;
  qel::trigoset();
  qel::frohprojblk = qel::frohprojblk_t{};
  int iproj = 0;
  qel::sfrohproj(iproj, qel::mode_defaults);
  qel::sfrohrep(qel::sfrohrep_defaults);
}

// The type set silently, with its settings as stored.
inline void settype(int iproj) {
  console quiet;
  qel::sfrohproj(iproj, qel::mode_caller);
}

struct xy {
  float x, y;
};

// One direction (degrees) through each routine.
inline xy projectll(float lond, float latd) {
  const float lon = qel::rad(lond), lat = qel::rad(latd);
  xy p{};
  qel::frohprojll(&p.x, &p.y, &lon, &lat, 1);
  return p;
}
inline xy projectxyz(float lond, float latd) {
  const float lon = qel::rad(lond), lat = qel::rad(latd);
  float v[3] = {std::cos(lon) * std::cos(lat), std::sin(lon) * std::cos(lat), std::sin(lat)};
  xy p{};
  qel::frohprojxyz(&p.x, &p.y, &v[0], &v[1], &v[2], 1);
  return p;
}

class triangletest : public ::testing::Test {
 protected:
  void SetUp() override { triangledefaults(); }
  void TearDown() override { resetconsole(); }
};

}  // namespace qeltest
