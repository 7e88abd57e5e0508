// Shared pieces of the converter tests: vectors of 3 x 3 frames (stored
// column by column, North-East-Down), the reduced stress diag(1, 1 - r0, 0)
// in the axis frame S1, S2, S3, and its shear on a plane.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "math/angles.h"
#include "math/euler.h"
#include "math/matrix3.h"

namespace qeltest {

using vec3 = std::array<float, 3>;

inline vec3 column(const float* m, int j) { return {qel::m33(m, 1, j), qel::m33(m, 2, j), qel::m33(m, 3, j)}; }
inline float dot(const vec3& a, const vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline vec3 lin(float a, const vec3& u, float b, const vec3& v) {
  return {a * u[0] + b * v[0], a * u[1] + b * v[1], a * u[2] + b * v[2]};
}

// Unit vector of azimuth az and plunge pl in radians.
inline vec3 dircos(float az, float pl) {
  return {std::cos(pl) * std::cos(az), std::cos(pl) * std::sin(az), std::sin(pl)};
}

// Angle in degrees between two lines (directions taken either way).
inline float lineangle(const vec3& a, const vec3& b) {
  return qel::deg(std::acos(std::fmin(1.0f, std::fabs(dot(a, b)))));
}

// Shear of the reduced stress of axes sg (columns S1, S2, S3) and ratio r0
// on the plane of normal n: its component along `slip` and the length of
// what is left across it.
struct shear {
  float along, across;
};
inline shear shearon(const float* sg, float r0, const vec3& n, const vec3& slip) {
  const float lambda[3] = {1.0f, 1.0f - r0, 0.0f};
  vec3 t{0, 0, 0};
  for (int k = 1; k <= 3; ++k) t = lin(1.0f, t, lambda[k - 1] * dot(column(sg, k), n), column(sg, k));
  const vec3 tau = lin(1.0f, t, -dot(t, n), n);
  const float along = dot(tau, slip);
  const vec3 rest = lin(1.0f, tau, -along, slip);
  return {along, std::sqrt(dot(rest, rest))};
}

// The frame Rz(a) Rx(b) Rz(c) of Euler angles in radians.
inline std::array<float, 9> eulerframe(float a, float b, float c) {
  std::array<float, 9> m{};
  qel::eu2se123(m.data(), &a, &b, &c, 1, 1);
  return m;
}

inline void expectframe(const float* got, const float* want, float tol) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(got[i], want[i], tol) << "element " << i;
}

}  // namespace qeltest
