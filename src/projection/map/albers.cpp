// Albers equal-area conic (one standard parallel) and the Lambert cylindrical
// equal-area projection, which is the conic's limit as n tends to 0.
#include "projection/map/albers.h"

#include <algorithm>
#include <cmath>

#include "projection/map/mapeach.h"

namespace qel {
namespace {

void cylinder(float l, float p, float& X, float& Y) {
  X = l;
  Y = std::sin(p);
}

}  // namespace

void salbesph2() {
  const float s = std::sin(llpparam.latp1);
  llpparam.cte1 = s;
  llpparam.cte2 = std::cos(llpparam.latp1);
  llpparam.cte3 = 1.0f + s * s;
}

// A radicand rounding below 0 (the pole of a polar parallel) counts as 0.
void albesph2(float* x, float* y, const float* lon, const float* lat, int nd) {
  const float n = llpparam.cte1, c0 = llpparam.cte2, c = llpparam.cte3;
  if (n == 0.0f) {
    eachmap(x, y, lon, lat, nd, cylinder);
    return;
  }
  eachmap(x, y, lon, lat, nd, [&](float l, float p, float& X, float& Y) {
    const float rho = std::sqrt(std::max(c - 2.0f * n * std::sin(p), 0.0f));
    const float th = n * l;
    X = rho * std::sin(th) / n;
    Y = (c0 - rho * std::cos(th)) / n;
  });
}

void lcnesphe2(float* x, float* y, const float* lon, const float* lat, int nd) {
  eachmap(x, y, lon, lat, nd, cylinder);
}

}  // namespace qel
