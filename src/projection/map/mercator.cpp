// Mercator, x = long, y = ln[tan(pi/4 + lat/2) ((1 - e sin lat) /
// (1 + e sin lat))^(e/2)], e = 0 on the sphere. The poles (a tangent of the
// single-precision right angle, or of 0) run off to +-1e20.
#include "projection/map/mercator.h"

#include <cmath>

#include "math/angles.h"
#include "projection/map/mapeach.h"

namespace qel {
namespace {

void kernel(float* x, float* y, const float* lon, const float* lat, int nd, float e) {
  eachmap(x, y, lon, lat, nd, [&](float l, float p, float& X, float& Y) {
    const float es = e * std::sin(p);
    X = l;
    Y = std::log(std::tan(anglerad.pi1o4 + 0.5f * p) * std::pow((1.0f - es) / (1.0f + es), 0.5f * e));
    Y = capinf(Y, p);
  });
}

}  // namespace

void mersphe2(float* x, float* y, const float* lon, const float* lat, int nd) { kernel(x, y, lon, lat, nd, 0.0f); }
void merel2(float* x, float* y, const float* lon, const float* lat, int nd) {
  kernel(x, y, lon, lat, nd, ellipsoid.e1);
}

}  // namespace qel
