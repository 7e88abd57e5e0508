// Van der Grinten by its geometric construction: the parallel of latitude a
// is the circle through (0, p) with p = (2a/pi)/(1 + g), g = sqrt(1 -
// 4a^2/pi^2), centred at (0, p + w); the meridian of longitude d the circle
// of radius rm = (d/pi + pi/d)/2 centred at (-xc, 0), xc = rm - d/pi; the
// point is where they meet (angles alpha and beta at the meridian's centre).
// Within a few millionths of a degree of the equator the construction loses
// all precision (u = q - p vanishes): the point is then taken on the equator.
#include "projection/map/vandg.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "math/angles.h"
#include "projection/map/mapeach.h"

namespace qel {
namespace {

// Half a degree, the snap to the central meridian, and the distance to a
// pole within which the point is the pole.
constexpr float snapdeg = 0.5f;
constexpr float poletol = 1e-5f;

float rootpos(float v) { return std::sqrt(std::max(v, 0.0f)); }

// Sixteen times the squared area of the triangle of sides a, b, c, with the
// sides sorted (a >= b >= c); 0 when rounding breaks the triangle.
float heron4(float a, float b, float c) {
  if (a < b) std::swap(a, b);
  if (a < c) std::swap(a, c);
  if (b < c) std::swap(b, c);
  return std::max((a + (b + c)) * (c - (a - b)) * (c + (a - b)) * (a + (b - c)), 0.0f);
}

// Unsigned coordinates of latitude a > 0 and longitude d > 0 off the poles;
// false when the construction fails.
bool meet(float a, float d, float q, float g, float h, float& x0, float& y0) {
  const float pi = anglerad.pi1o1;
  const float p = (2.0f * a / pi) / (1.0f + g);
  const float u = q - p;
  if (u == 0.0f) return false;
  const float w = 0.5f * (u * u + h * h) / u;
  const float yc = p + w;
  const float rm = 0.5f * (d / pi + pi / d);
  const float xc = rm - d / pi;
  const float el = std::sqrt(xc * xc + yc * yc);
  const float ca = yc / el, sa = xc / el;
  // The triangle of the two centres and the meeting point, sides L, rm and
  // w: cos beta with L^2 - w^2 = xc^2 + p (p + 2w), sin beta from the area
  // (Heron's formula in its stable order); the plain cosine rule loses every
  // digit near the equator (L and w large) and half of them near the poles
  // (beta small).
  const float cb = (xc * xc + p * (p + 2.0f * w) + rm * rm) / (2.0f * rm * el);
  const float sb = std::sqrt(heron4(el, rm, std::fabs(w))) / (2.0f * rm * el);
  y0 = rm * (ca * cb - sa * sb);
  x0 = rm * (sa * cb + ca * sb) - xc;
  return std::isfinite(x0) && std::isfinite(y0);
}

}  // namespace

void grinte2(float* x, float* y, const float* lon, const float* lat, int nd) {
  const float lon0 = llpparam.longp1;
  const float pi = anglerad.pi1o1, snap = rad(snapdeg);
  eachmap(x, y, lon, lat, nd, [&](float l, float phi, float& X, float& Y) {
    float dl = l - lon0;
    if (std::fabs(dl) < snap) dl = 0.0f;
    if (phi == 0.0f && dl == 0.0f) {
      X = 0.0f;
      Y = 0.0f;
      return;
    }
    const float a = std::fabs(phi), d = std::fabs(dl);
    const float q = a / (pi - a);
    const float g = rootpos(1.0f - 4.0f * a * a / (pi * pi));
    const float h = rootpos(1.0f - q * q);
    float x0 = d / pi, y0 = 0.0f;   // the equator
    if (phi != 0.0f) {
      if (dl == 0.0f) {
        x0 = 0.0f;
        y0 = (2.0f * a / pi) / (1.0f + g);
      } else if (std::fabs(a - anglerad.pi1o2) > poletol) {
        if (!meet(a, d, q, g, h, x0, y0)) {
          x0 = d / pi;
          y0 = 0.0f;
        }
      } else {
        x0 = 0.0f;
        y0 = 1.0f;
      }
    }
    X = dl < 0.0f ? -x0 : x0;
    Y = phi < 0.0f ? -y0 : y0;
  });
}

}  // namespace qel
