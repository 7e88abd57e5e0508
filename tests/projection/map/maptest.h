// Shared set-up of the map projection tests: angle constants and every
// projection parameter at its start-up default (their banners swallowed),
// and small helpers in degrees.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "general/dialogue.h"
#include "general/mode.h"
#include "math/angles.h"
#include "projection/map/mapblocks.h"
#include "projection/map/projdialogs.h"
#include "projection/map/projlln.h"
#include "projection/map/sellipsoid.h"

namespace qeltest {

// The start-up state of the projection parameters, projection iproj.
inline void mapdefaults(int iproj = qel::iproj_default) {
  resetconsole();
  console quiet;
  qel::trigoset();
  qel::projtype.iproj = iproj;
  float a = 0.0f, b = 0.0f;
  int ie = 0;
  qel::sellipsoid(ie, qel::mode_defaults);
  qel::slong1(a, qel::mode_defaults);
  qel::slong2(a, qel::mode_defaults);
  qel::slat1(a, qel::mode_defaults);
  qel::slat2(a, qel::mode_defaults);
  qel::sangle1(a, qel::mode_defaults);
  qel::soblique(a, b, qel::mode_defaults);
  qel::sllorig(a, b, qel::mode_defaults);
}

// The map origin (degrees) set silently under the current projection.
inline void setorigin(float lond, float latd) {
  console quiet;
  qel::sllorig(lond, latd, qel::mode_caller);
}

// One point in degrees through projlln.
struct xy {
  float x, y;
};
inline xy project(float lond, float latd) {
  const float lon = qel::rad(lond), lat = qel::rad(latd);
  xy p{};
  qel::projlln(&p.x, &p.y, &lon, &lat, 1);
  return p;
}

class maptest : public ::testing::Test {
 protected:
  void SetUp() override { mapdefaults(); }
  void TearDown() override { resetconsole(); }
};

}  // namespace qeltest
