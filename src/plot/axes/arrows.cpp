// Arrows, arcs and circles in user units.
#include "plot/axes/arrows.h"

#include <cmath>

#include "general/mode.h"
#include "math/angles.h"
#include "plot/axes/curvebuf.h"
#include "plot/axes/curvemsg.h"
#include "plot/usdraw.h"

namespace qel {

void usarrow1(const float* xa1, const float* ya1, const float* xa2, const float* ya2, int na) {
  for (int i = 0; i < na; ++i) {
    // D = 0.6 (Q - P); base B = P + D; half-width H = 0.25 D turned left.
    const float dx = 0.6f * (xa2[i] - xa1[i]);
    const float dy = 0.6f * (ya2[i] - ya1[i]);
    const float bx = xa1[i] + dx, by = ya1[i] + dy;
    const float hx = -0.25f * dy, hy = 0.25f * dx;
    const float xs[2] = {xa1[i], bx}, ys[2] = {ya1[i], by};
    usline(xs, ys, 2);
    const float xh[4] = {bx + hx, bx - hx, xa2[i], bx + hx};
    const float yh[4] = {by + hy, by - hy, ya2[i], by + hy};
    usline(xh, yh, 4);
  }
}

void usacircle(float xc, float yc, float radius, float ar1, float ar2, int npa) {
  // Points = |ar2 - ar1| npa / 2pi, product first, truncated; a count beyond
  // the buffer is left to the count check, which limits it.
  const float q = std::fabs(ar2 - ar1) * static_cast<float>(npa) / anglerad.pi2o1;
  int np = curvecount(q, mp + 1);
  scptnp(np, mode_caller);
  scptif(ar1, ar2, mode_caller);
  scptend(101, mode_caller);
  ptblock_t& p = ptblock;
  p.pt = p.pti - p.ptd;
  for (p.ip = 1; p.ip <= p.np; ++p.ip) {
    p.pt = p.pt + p.ptd;
    cc2dbuff.xp(p.ip) = xc + radius * std::cos(p.pt);
    cc2dbuff.yp(p.ip) = yc + radius * std::sin(p.pt);
  }
  usline(cc2dbuff.xp(), cc2dbuff.yp(), p.np);
}

void uscircle(float xc, float yc, float radius, int npa) {
  usacircle(xc, yc, radius, 0.f, anglerad.pi2o1, npa);
}

}  // namespace qel
