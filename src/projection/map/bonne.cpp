// Bonne: concentric circular parallels, equally spaced along the meridian 0,
// each true to scale; the apex (rho = 0) is the point (0, cot lat1). Werner
// is the Bonne projection on the parallel 90 degrees (cot = 0), the
// sinusoidal its limit on the equator (infinite cot).
#include "projection/map/bonne.h"

#include <cmath>
#include <limits>

#include "math/angles.h"
#include "projection/map/mapeach.h"

namespace qel {
namespace {

void bonne(float* x, float* y, const float* lon, const float* lat, int nd, float cot1, float c2) {
  eachmap(x, y, lon, lat, nd, [&](float l, float p, float& X, float& Y) {
    const float rho = c2 - p;
    if (rho == 0.0f) {
      X = 0.0f;
      Y = cot1;
      return;
    }
    const float e = l * std::cos(p) / rho;
    X = rho * std::sin(e);
    Y = cot1 - rho * std::cos(e);
  });
}

}  // namespace

void sbonnesph2() {
  const float p1 = llpparam.latp1, s = std::sin(p1);
  const float cot1 = s == 0.0f ? std::numeric_limits<float>::infinity() : std::cos(p1) / s;
  llpparam.cte1 = cot1;
  llpparam.cte2 = p1 + cot1;
}

void bonnesph2(float* x, float* y, const float* lon, const float* lat, int nd) {
  if (std::isinf(llpparam.cte1)) sanflamsph2(x, y, lon, lat, nd);
  else bonne(x, y, lon, lat, nd, llpparam.cte1, llpparam.cte2);
}

void wernesphe2(float* x, float* y, const float* lon, const float* lat, int nd) {
  bonne(x, y, lon, lat, nd, 0.0f, anglerad.pi1o2);
}

void sanflamsph2(float* x, float* y, const float* lon, const float* lat, int nd) {
  eachmap(x, y, lon, lat, nd, [](float l, float p, float& X, float& Y) {
    X = l * std::cos(p);
    Y = p;
  });
}

}  // namespace qel
