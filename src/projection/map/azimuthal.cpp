// Azimuthal map kernels: the equal-area one at half the scale of the polar
// kernel, and the oblique orthographic and perspective as the polar vector
// kernels applied to each point turned into the oblique frame.
#include "projection/map/azimuthal.h"

#include <cmath>

#include "math/euler.h"
#include "math/frames.h"
#include "projection/map/mapblocks.h"
#include "projection/map/polar.h"

namespace qel {
namespace {

// Each point turned by ab, then projected by the vector kernel `k`.
template <class K>
void turned(float* x, float* y, const float* lon, const float* lat, int nd, K k) {
  for (int i = 0; i < nd; ++i) {
    float v[3];
    ll2ccn(&v[0], &v[1], &v[2], &lon[i], &lat[i], 1);
    cca2ccb(v, v);
    k(&x[i], &y[i], &v[0], &v[1], &v[2]);
  }
}

}  // namespace

void spers2() {
  llpparam.cte1 = std::sin(0.5f * llpparam.angle1);
  llpparam.cte2 = std::cos(0.5f * llpparam.angle1);
}

void lazea2(float* x, float* y, const float* lon, const float* lat, int nd) {
  lazeascaled(x, y, lon, lat, nd, llpparam.angle1, llorig.xp0, llorig.yp0, 1.0f);
}

void orthobl2(float* x, float* y, const float* lon, const float* lat, int nd) {
  turned(x, y, lon, lat, nd, [](float* xo, float* yo, const float* xs, const float* ys, const float* zs) {
    orthogpsxyz(xo, yo, xs, ys, zs, 1, llorig.xp0, llorig.yp0);
  });
}

void persobl2(float* x, float* y, const float* lon, const float* lat, int nd) {
  turned(x, y, lon, lat, nd, [](float* xo, float* yo, const float* xs, const float* ys, const float* zs) {
    perspvpsxyz2(xo, yo, xs, ys, zs, 1, llpparam.cte2, llpparam.cte1, llorig.xp0, llorig.yp0);
  });
}

}  // namespace qel
