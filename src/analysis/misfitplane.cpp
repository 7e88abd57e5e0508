// One plane under one tensor, the reference form, and the rational arc
// cosine shared with the vector form.
#include "analysis/misfitplane.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "analysis/acosconst.h"
#include "math/angles.h"
#include "math/matrix3.h"

namespace qel {

// z is x*x when |x| < 0.5, else (1 - |x|)/2, and r = p/q is the rational term in z. Small x gives
// pi/2 - (x - (lo - x r)). x <= -0.5 gives pi - 2(s + r s - lo) with s = sqrt(z). x >= 0.5 splits
// s into df, whose low bits highmask clears, plus the correction c = (z - df²)/(s + df), and
// returns 2(df + r s + c).
float acosrational(float x) {
  using namespace acosc;
  const float ax = std::fabs(x);
  float z;
  if (ax < 0.5f)
    z = x * x;
  else
    z = (1.0f - ax) * 0.5f;
  const float p = z * (ps0 + z * (ps1 + z * (ps2 + z * (ps3 + z * (ps4 + z * ps5)))));
  const float q = 1.0f + z * (qs1 + z * (qs2 + z * (qs3 + z * qs4)));
  const float r = p / q;
  if (ax < 0.5f) {
    if (ax <= tiny) return pio2hi + pio2lo;
    return pio2hi - (x - (pio2lo - x * r));
  }
  const float s = std::sqrt(z);
  if (x < 0.0f) {
    const float w = r * s - pio2lo;
    return pi - 2.0f * (s + w);
  }
  // The float's bits are copied through memcpy, so the mask acts on the representation without
  // aliasing the float.
  std::uint32_t bits;
  std::memcpy(&bits, &s, 4);
  bits &= highmask;
  float df;
  std::memcpy(&df, &bits, 4);
  const float c = (z - df * df) / (s + df);
  const float w = r * s + c;
  return 2.0f * (df + w);
}

// o starts zeroed, so c, t3, prake and r0match stay 0 unless formed. Zero shear gives drake and
// prake 0. With |c| >= 1, drake is 0 or drakeopposite, and the datum is marked only past cosslack.
// prake is rake - rad(drake) when t2 >= 0, else rake + rad(drake).
planemisfit planeplain(const float* rt, float q, const float* eg, float rake, int icalc) {
  float m[9];
  m33x33(m, rt, eg);
  auto mm = [&](int r, int c) { return m33(m, r, c); };
  planemisfit o{};
  o.t1 = mm(1, 3) * mm(1, 1) + q * mm(2, 3) * mm(2, 1);
  o.t2 = mm(1, 3) * mm(1, 2) + q * mm(2, 3) * mm(2, 2);
  if (icalc >= 2) o.t3 = mm(1, 3) * mm(1, 3) + q * mm(2, 3) * mm(2, 3);
  o.tau = std::sqrt(o.t1 * o.t1 + o.t2 * o.t2);
  if (o.tau == 0.0f) {
    o.drake = 0.0f;
    o.prake = 0.0f;
  } else {
    o.c = o.t1 / o.tau;
    if (std::fabs(o.c) < 1.0f) {
      o.drake = deg(std::acos(o.c));
    } else {
      o.drake = o.c > 0.0f ? 0.0f : drakeopposite;
      o.outofrange = std::fabs(o.c) > cosslack;
    }
    if (icalc >= 3) o.prake = o.t2 >= 0.0f ? rake - rad(o.drake) : rake + rad(o.drake);
  }
  if (icalc < 4) return o;
  const float a = mm(1, 2) * mm(1, 3);
  const float b = mm(2, 2) * mm(2, 3);
  float r0m;
  // A zero denominator means no matching r0, written as r0below like a ratio under 0.
  if (b == 0.0f) {
    r0m = r0below;
  } else {
    const float r = 1.0f + a / b;
    r0m = r > 1.0f ? r0above : (r < 0.0f ? r0below : r);
  }
  // Applied after the clamp, so it overrides any r0m whose shear along the slip comes out
  // negative.
  if (mm(1, 1) * mm(1, 3) + (1.0f - r0m) * mm(2, 1) * mm(2, 3) < 0.0f) r0m = r0against;
  o.r0match = r0m;
  return o;
}

}  // namespace qel
