// Transverse Mercator. Sphere: B = cos lat sin dlong, x = 1/2 ln((1+B)/(1-B)),
// y = atan(tan lat / cos dlong) (plus pi beyond 90 degrees from the central
// meridian). Ellipsoid: the published series with N, T = tan^2 lat,
// C = e'^2 cos^2 lat, A = dlong cos lat and the meridian distance M.
#include "projection/map/tmerc.h"

#include <cmath>

#include "math/angles.h"
#include "projection/map/mapeach.h"

namespace qel {

void tm2(float* x, float* y, const float* lon, const float* lat, int nd) {
  const float lon0 = llpparam.longp1;
  const float h = angleradi.pi1o2i, hs = anglerads.pi1o2s;
  eachmap(x, y, lon, lat, nd, [&](float l, float p, float& X, float& Y) {
    const float dl = l - lon0;
    const float b = std::cos(p) * std::sin(dl);
    if (std::fabs(b) < 1.0f) X = 0.5f * std::log((1.0f + b) / (1.0f - b));
    else X = b > 0.0f ? mapinf : -mapinf;
    const float adl = std::fabs(dl);
    const bool inner = std::fabs(p) < h;
    if (adl < h) {
      if (inner) Y = std::atan(std::tan(p) / std::cos(dl));
      else Y = p > 0.0f ? anglerad.pi1o2 : -anglerad.pi1o2;
    } else if (adl > hs) {
      if (inner) Y = std::atan(std::tan(p) / std::cos(dl)) + anglerad.pi1o1;
      else Y = p > 0.0f ? anglerad.pi1o2 : anglerad.pi3o2;
    } else {
      Y = p == 0.0f ? 0.0f : p > 0.0f ? anglerad.pi1o2 : -anglerad.pi1o2;
    }
  });
}

void tme2(float* x, float* y, const float* lon, const float* lat, int nd) {
  const float lon0 = llpparam.longp1;
  const float e2 = ellipsoid.e2, ep2 = ellipsoid.ep2;
  eachmap(x, y, lon, lat, nd, [&](float l, float p, float& X, float& Y) {
    const float c = std::cos(p), t = std::tan(p), s = std::sin(p);
    const float n = 1.0f / std::sqrt(1.0f - e2 * s * s);
    const float tt = t * t;
    const float cc = ep2 * c * c;
    const float a = (l - lon0) * c;
    const float a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a, a6 = a5 * a;
    float m = 0.0f;
    lat2disel(&m, &p, 1);
    X = n * (a + (1.0f - tt + cc) * a3 / 6.0f +
             (5.0f - 18.0f * tt + tt * tt + 72.0f * cc - 58.0f * ep2) * a5 / 120.0f);
    Y = m + n * t *
                (a2 / 2.0f + (5.0f - tt + 9.0f * cc + 4.0f * cc * cc) * a4 / 24.0f +
                 (61.0f - 58.0f * tt + tt * tt + 600.0f * cc - 330.0f * ep2) * a6 / 720.0f);
  });
}

}  // namespace qel
