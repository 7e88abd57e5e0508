// Polar azimuthal projections of the unit sphere. Each longitude-latitude
// form is a radius r of the colatitude c = pi/2 - lat, then x = r sin long,
// y = -r cos long; each vector form a factor k, then x = k ys, y = -k xs.
#include "projection/map/polar.h"

#include <algorithm>
#include <cmath>

#include "math/angles.h"
#include "math/euler.h"
#include "projection/map/mapeach.h"

namespace qel {
namespace {

// Smallest divisor of the vector stereographic and equal-area forms (the
// antipode of the pole).
constexpr float tinydivisor = 1e-20f;

template <class R>
void radial(float* xp, float* yp, const float* lon, const float* lat, int nd, float xp0, float yp0,
            R radius) {
  eachll(xp, yp, lon, lat, nd, xp0, yp0, [&](float l, float p, float& X, float& Y) {
    const float r = radius(p);
    X = r * std::sin(l);
    Y = -r * std::cos(l);
  });
}

template <class K>
void factor(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd, float xp0,
            float yp0, K k) {
  eachxyz(xp, yp, xs, ys, zs, nd, xp0, yp0, [&](float x, float y, float z, float& X, float& Y) {
    const float f = k(z);
    X = f * y;
    Y = -f * x;
  });
}

// Colatitude clamped at angle1.
float clampedc(float lat, float angle1) { return std::min(anglerad.pi1o2 - lat, angle1); }

// Perspective factor; a view point on the sphere's surface (1 - z s = 0)
// gives the guard value.
float perspk(float z, float cang1, float sang1) {
  const float d = 1.0f - z * sang1;
  if (d == 0.0f) return cang1 < 0.0f ? -mapinf : mapinf;
  return cang1 / d;
}

// Divisor d of the vector forms, the tiny one when exactly 0.
float nonzero(float d) { return d == 0.0f ? tinydivisor : d; }

}  // namespace

// The antipode of the pole (half-angle pi/2, whose single-precision tangent
// is negative) is at infinity.
void inverspsll(float* xp, float* yp, const float* lon, const float* lat, int nd, float angle1,
                float xp0, float yp0) {
  radial(xp, yp, lon, lat, nd, xp0, yp0, [&](float p) {
    const float h = 0.5f * clampedc(p, angle1);
    return h >= anglerad.pi1o2 ? mapinf : std::tan(h);
  });
}

void orthogpsll(float* xp, float* yp, const float* lon, const float* lat, int nd, float angle1,
                float xp0, float yp0) {
  radial(xp, yp, lon, lat, nd, xp0, yp0, [&](float p) { return std::sin(clampedc(p, angle1)); });
}

void lazeapsll(float* xp, float* yp, const float* lon, const float* lat, int nd, float angle1,
               float xp0, float yp0) {
  lazeascaled(xp, yp, lon, lat, nd, angle1, xp0, yp0, std::sqrt(2.0f));
}

void lazeascaled(float* xp, float* yp, const float* lon, const float* lat, int nd, float angle1,
                 float xp0, float yp0, float scale) {
  radial(xp, yp, lon, lat, nd, xp0, yp0,
         [&](float p) { return scale * std::sin(0.5f * clampedc(p, angle1)); });
}

void gnomopsll(float* xp, float* yp, const float* lon, const float* lat, int nd, float xp0, float yp0) {
  radial(xp, yp, lon, lat, nd, xp0, yp0, [](float p) {
    const float s = std::sin(p);
    return s == 0.0f ? mapinf : std::cos(p) / s;
  });
}

void perspvpsll2(float* xp, float* yp, const float* lon, const float* lat, int nd, float cang1,
                 float sang1, float xp0, float yp0) {
  eachll(xp, yp, lon, lat, nd, xp0, yp0, [&](float l, float p, float& X, float& Y) {
    float vx, vy, vz;
    ll2ccn(&vx, &vy, &vz, &l, &p, 1);
    const float k = perspk(vz, cang1, sang1);
    X = k * vy;
    Y = -k * vx;
  });
}

void gnomopsxyz(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd,
                float xp0, float yp0) {
  factor(xp, yp, xs, ys, zs, nd, xp0, yp0, [](float z) { return z == 0.0f ? mapinf : 1.0f / z; });
}

void orthogpsxyz(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd,
                 float xp0, float yp0) {
  factor(xp, yp, xs, ys, zs, nd, xp0, yp0, [](float) { return 1.0f; });
}

void perspvpsxyz2(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd,
                  float cang1, float sang1, float xp0, float yp0) {
  factor(xp, yp, xs, ys, zs, nd, xp0, yp0, [&](float z) { return perspk(z, cang1, sang1); });
}

// A vector a rounding below the antipode (1 + zs < 0) counts as the antipode.
void lazeapsxyz(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd,
                float xp0, float yp0) {
  factor(xp, yp, xs, ys, zs, nd, xp0, yp0,
         [](float z) { return 1.0f / nonzero(std::sqrt(std::max(1.0f + z, 0.0f))); });
}

void inverspsxyz(float* xp, float* yp, const float* xs, const float* ys, const float* zs, int nd,
                 float xp0, float yp0) {
  factor(xp, yp, xs, ys, zs, nd, xp0, yp0, [](float z) { return 1.0f / nonzero(1.0f + z); });
}

}  // namespace qel
