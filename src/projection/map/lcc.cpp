// Lambert conformal conic. With t = tan(pi/4 - lat/2) ((1 + e sin lat) /
// (1 - e sin lat))^(e/2) and m = cos lat / sqrt(1 - e^2 sin^2 lat) (e = 0
// on the sphere): n = (ln m1 - ln m2) / (ln t1 - ln t2), F = m1 / (n t1^n).
// Equal parallels give the tangent cone, n = sin lat1. A cone constant of 0
// (parallels symmetric about the equator) is the limit of the cone, the
// Mercator projection true to scale on lat1: cte1 = 0, cte2 = m1, and
// x = m1 dlong, y = -m1 ln t.
#include "projection/map/lcc.h"

#include <cmath>
#include <limits>

#include "math/angles.h"
#include "projection/map/mapeach.h"

namespace qel {
namespace {

// The isometric factor t of a latitude; the single-precision right angle
// (a negative tangent at and beyond the south pole) counts as infinite.
float isot(float lat, float e) {
  const float b = std::tan(anglerad.pi1o4 - 0.5f * lat);
  if (!(b >= 0.0f)) return std::numeric_limits<float>::infinity();
  const float es = e * std::sin(lat);
  return b * std::pow((1.0f + es) / (1.0f - es), 0.5f * e);
}

float mfactor(float lat, float e2) {
  const float s = std::sin(lat);
  return std::cos(lat) / std::sqrt(1.0f - e2 * s * s);
}

void setup(float e) {
  const float p1 = llpparam.latp1, p2 = llpparam.latp2;
  const float e2 = e * e;
  const float t1 = isot(p1, e), m1 = mfactor(p1, e2);
  float n;
  if (p1 == p2) {
    n = std::sin(p1);
  } else {
    const float t2 = isot(p2, e), m2 = mfactor(p2, e2);
    n = (std::log(m1) - std::log(m2)) / (std::log(t1) - std::log(t2));
  }
  llpparam.cte1 = n;
  llpparam.cte2 = n == 0.0f ? m1 : m1 / (n * std::pow(t1, n));
}

void kernel(float* x, float* y, const float* lon, const float* lat, int nd, float e) {
  const float lon0 = llpparam.longp1, n = llpparam.cte1, f = llpparam.cte2;
  eachmap(x, y, lon, lat, nd, [&](float l, float p, float& X, float& Y) {
    const float t = isot(p, e);
    if (n == 0.0f) {
      X = f * (l - lon0);
      Y = -f * std::log(t);
      Y = capinf(Y, Y);
      return;
    }
    const float q = std::pow(t, n);
    const float th = n * (l - lon0);
    const float st = std::sin(th), ct = std::cos(th);
    if (std::isinf(q)) {   // the pole away from the apex
      X = st == 0.0f ? 0.0f : std::copysign(mapinf, f * st);
      Y = std::copysign(mapinf, -f * ct);
      return;
    }
    X = f * q * st;
    Y = f * (1.0f - q * ct);
  });
}

}  // namespace

void slcc2() { setup(0.0f); }
void slcce2() { setup(ellipsoid.e1); }
void lcc2(float* x, float* y, const float* lon, const float* lat, int nd) { kernel(x, y, lon, lat, nd, 0.0f); }
void lcce2(float* x, float* y, const float* lon, const float* lat, int nd) {
  kernel(x, y, lon, lat, nd, ellipsoid.e1);
}

}  // namespace qel
