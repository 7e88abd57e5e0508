// Polyconic projections: every parallel a circle of radius nu cot lat (nu =
// 1 / sqrt(1 - e^2 sin^2 lat), 1 on the sphere) centred on the central
// meridian. The modified polyconic uses the published constants P, Q, P',
// Q', C2 (xp00, xq00, yp00, yq00, c200) of its sheet.
#include "projection/map/polyconic.h"

#include <algorithm>
#include <cmath>

#include "general/boxes.h"
#include "general/dialog.h"
#include "math/angles.h"
#include "projection/map/mapeach.h"

namespace qel {
namespace {

constexpr procid id_simwpoly2{"simwpoly2  ", "    ", "          "};

// Distance in degrees of the sheet's second parallel north of the first
// when both are equal.
constexpr float sheetspan = 4.0f;

// Radius nu cot lat of a parallel; 0 within 1e-5 of the north pole.
float parradius(float p) {
  if (p > angleradi.pi1o2i) return 0.0f;
  const float s = std::sin(p);
  return 1.0f / (std::sqrt(1.0f - ellipsoid.e2 * s * s) * std::tan(p));
}

void equalparallels(float p1, float p2) {
  errorhead(id_simwpoly2);
  wito({"first  parallel =", freal(deg(p1), 8, 3)});
  wito({"second parallel =", freal(deg(p1), 8, 3)});
  wito({"==> EQUAL PARALLELS"});
  wito({"==> SHEET DRAWN UP TO:"});
  wito({"second parallel =", freal(deg(p2), 8, 3)});
  errortail00();
}

// Both polyconics draw the equator (latitude exactly 0) true to scale,
// x = dlong, y = 0; f(dlong, lat, X, Y) gives every other point.
template <class F>
void offequator(float* x, float* y, const float* lon, const float* lat, int nd, F f) {
  const float lon0 = llpparam.longp1;
  eachmap(x, y, lon, lat, nd, [&](float l, float p, float& X, float& Y) {
    const float dl = l - lon0;
    if (p == 0.0f) {
      X = dl;
      Y = 0.0f;
      return;
    }
    f(dl, p, X, Y);
  });
}

}  // namespace

void polyco2(float* x, float* y, const float* lon, const float* lat, int nd) {
  offequator(x, y, lon, lat, nd, [](float dl, float p, float& X, float& Y) {
    const float e = dl * std::sin(p), t = std::tan(p);
    X = std::sin(e) / t;
    Y = p + (1.0f - std::cos(e)) / t;
  });
}

void simwpoly2() {
  forimwpolyblk& w = forimwpoly;
  w.lat00(1) = std::min(llpparam.latp1, llpparam.latp2);
  w.lat00(2) = std::max(llpparam.latp1, llpparam.latp2);
  if (w.lat00(1) == w.lat00(2)) {
    w.lat00(2) = w.lat00(1) + rad(sheetspan);
    equalparallels(w.lat00(1), w.lat00(2));
  }
  const float dl1 = llpparam.longp2 - llpparam.longp1;
  float xs[2], ys[2];
  for (int i = 1; i <= 2; ++i) {
    const float p = w.lat00(i);
    float& r = w.r00(i);
    if (p == 0.0f) {
      xs[i - 1] = dl1;
      ys[i - 1] = 0.0f;
    } else if (p > angleradi.pi1o2i) {
      r = 0.0f;
      xs[i - 1] = 0.0f;
      ys[i - 1] = 0.0f;
    } else {
      r = parradius(p);
      const float f = dl1 * std::sin(p);
      xs[i - 1] = r * std::sin(f);
      ys[i - 1] = r * (1.0f - std::cos(f));
    }
  }
  float m[2];
  lat2disel(m, w.lat00.ptr(), 2);
  const float d = m[1] - m[0], dx = xs[1] - xs[0];
  const float t2 = ys[0] + std::sqrt(std::max(d * d - dx * dx, 0.0f));
  w.c200 = t2 - ys[1];
  w.yp00 = (m[1] * ys[0] - m[0] * t2) / d;
  w.yq00 = (t2 - ys[0]) / d;
  w.xp00 = (m[1] * xs[0] - m[0] * xs[1]) / d;
  w.xq00 = dx / d;
}

void imwpoly2(float* x, float* y, const float* lon, const float* lat, int nd) {
  const forimwpolyblk& w = forimwpoly;
  offequator(x, y, lon, lat, nd, [&](float dl, float p, float& X, float& Y) {
    float m = 0.0f;
    lat2disel(&m, &p, 1);
    const float xa = w.xp00 + w.xq00 * m, ya = w.yp00 + w.yq00 * m;
    const float r = parradius(p);
    const float sg = p >= 0.0f ? 1.0f : -1.0f;
    const float r2 = r * r;
    const float c = r2 >= xa * xa ? ya - r + sg * std::sqrt(r2 - xa * xa) : ya - r;
    float xb[2], yb[2];
    for (int k = 1; k <= 2; ++k) {
      const float pk = w.lat00(k), f = dl * std::sin(pk);
      xb[k - 1] = pk == 0.0f ? dl : w.r00(k) * std::sin(f);
      yb[k - 1] = w.r00(k) * (1.0f - std::cos(f));
    }
    const float s = (xb[1] - xb[0]) / (w.c200 + yb[1] - yb[0]);
    const float b = xb[0] + s * (r + c - yb[0]);
    const float s1 = 1.0f + s * s;
    const float q = r2 * s1 - b * b;
    X = q >= 0.0f ? (b - sg * s * std::sqrt(q)) / s1 : b / s1;
    Y = r2 >= X * X ? r + c - sg * std::sqrt(r2 - X * X) : r + c;
  });
}

}  // namespace qel
