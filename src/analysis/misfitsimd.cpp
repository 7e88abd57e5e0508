// Many data of one plane under one tensor in vectors (Highway, compiled for
// every instruction set it knows and chosen at run time). Every step is a
// correctly rounded single-precision operation in the order of the
// reference form, and the arc cosine is the rational one, so the layers do
// not depend on the vector width.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "analysis/misfitsimd.cpp"
#include "hwy/foreach_target.h"  // IWYU pragma: keep
#include "hwy/highway.h"

#include "analysis/acosconst.h"
#include "analysis/misfitplane.h"

HWY_BEFORE_NAMESPACE();
namespace qel {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// The rational arc cosine, all three ranges formed and the right one kept.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V acosv(D d, V x) {
  using namespace acosc;
  const hn::RebindToUnsigned<D> du;
  const V one = hn::Set(d, 1.0f), half = hn::Set(d, 0.5f), two = hn::Set(d, 2.0f);
  const V ax = hn::Abs(x);
  const auto small = hn::Lt(ax, half);
  const V z = hn::IfThenElse(small, hn::Mul(x, x), hn::Mul(hn::Sub(one, ax), half));
  auto k = [&](float c) { return hn::Set(d, c); };
  V p = hn::Add(k(ps4), hn::Mul(z, k(ps5)));
  p = hn::Add(k(ps3), hn::Mul(z, p));
  p = hn::Add(k(ps2), hn::Mul(z, p));
  p = hn::Add(k(ps1), hn::Mul(z, p));
  p = hn::Add(k(ps0), hn::Mul(z, p));
  p = hn::Mul(z, p);
  V q = hn::Add(k(qs3), hn::Mul(z, k(qs4)));
  q = hn::Add(k(qs2), hn::Mul(z, q));
  q = hn::Add(k(qs1), hn::Mul(z, q));
  q = hn::Add(one, hn::Mul(z, q));
  const V r = hn::Div(p, q);
  // |x| < 0.5. Below 2^-57 this gives pi/2 as the constant would: x r
  // vanishes beside the low part, which x itself does not change.
  const V rsmall = hn::Sub(k(pio2hi), hn::Sub(x, hn::Sub(k(pio2lo), hn::Mul(x, r))));
  const V s = hn::Sqrt(z);
  // x <= -0.5
  const V wneg = hn::Sub(hn::Mul(r, s), k(pio2lo));
  const V rneg = hn::Sub(k(pi), hn::Mul(two, hn::Add(s, wneg)));
  // x >= 0.5
  const V df = hn::BitCast(d, hn::And(hn::BitCast(du, s), hn::Set(du, highmask)));
  const V c = hn::Div(hn::Sub(z, hn::Mul(df, df)), hn::Add(s, df));
  const V wpos = hn::Add(hn::Mul(r, s), c);
  const V rpos = hn::Mul(two, hn::Add(df, wpos));
  const V rbig = hn::IfThenElse(hn::Lt(x, hn::Zero(d)), rneg, rpos);
  return hn::IfThenElse(small, rsmall, rbig);
}

// Stores the first n - i lanes of v at dst + i (all of them when a whole
// vector is left).
template <class D, class V = hn::Vec<D>>
HWY_INLINE void storepart(D d, V v, float* dst, int i, int n) {
  const int nl = static_cast<int>(hn::Lanes(d));
  if (i + nl <= n) {
    hn::StoreU(v, d, dst + i);
    return;
  }
  alignas(64) float tail[64];
  hn::Store(v, d, tail);
  for (int l = 0; i + l < n; ++l) dst[i + l] = tail[l];
}

// Two passes over the data, so that the long chain of the arc cosine is
// not held up behind that of the traction: the first forms the cosine c
// (+2 where there is no shear, which then gives 0 as any c >= 1 does), the
// in-plane component, the shear and the stress layers; the second the
// angles, the errors and the predicted rakes. The caller's scratch holds
// one plane between them.

int MisfitLanes(const misfitlanesin& in, const misfitlanesout& out, int* flagged) {
  const hn::ScalableTag<float> d;
  using V = hn::Vec<decltype(d)>;
  const int nl = static_cast<int>(hn::Lanes(d));
  const V zero = hn::Zero(d), one = hn::Set(d, 1.0f), two = hn::Set(d, 2.0f);
  const V q = hn::Set(d, in.q), degorad = hn::Set(d, in.degorad), radodeg = hn::Set(d, in.radodeg);
  V rt[6];
  for (int k = 0; k < 6; ++k) rt[k] = hn::Set(d, in.rt[k]);
  const V slack = hn::Set(d, cosslack), opposite = hn::Set(d, drakeopposite), ninety = hn::Set(d, 90.0f);
  float* cbuf = in.scratch->c;
  float* t2buf = in.scratch->t2;
  float* taubuf = in.scratch->tau;
  int nflag = 0;
  for (int i = 0; i < in.n; i += nl) {
    V e[9];
    for (int k = 0; k < 9; ++k) e[k] = hn::LoadU(d, in.e[k] + i);
    // M(r, c) = RT(r, 1) E(1, c) + RT(r, 2) E(2, c) + RT(r, 3) E(3, c). The
    // product of matrices starts its sums from 0, which can only turn a -0
    // into +0; no layer depends on the sign of a zero element of M (t3 is a
    // sum of squares times q >= 0, the rest take squares or test signs
    // against 0), so the first addition is left out.
    auto mrc = [&](int r, int c) {
      const V* t = rt + 3 * (r - 1);
      const V* ec = e + 3 * (c - 1);
      const V s = hn::Add(hn::Mul(t[0], ec[0]), hn::Mul(t[1], ec[1]));
      return hn::Add(s, hn::Mul(t[2], ec[2]));
    };
    const V m11 = mrc(1, 1), m12 = mrc(1, 2), m13 = mrc(1, 3);
    const V m21 = mrc(2, 1), m22 = mrc(2, 2), m23 = mrc(2, 3);
    const V qm23 = hn::Mul(q, m23);
    const V t1 = hn::Add(hn::Mul(m13, m11), hn::Mul(qm23, m21));
    const V t2 = hn::Add(hn::Mul(m13, m12), hn::Mul(qm23, m22));
    const V tau = hn::Sqrt(hn::Add(hn::Mul(t1, t1), hn::Mul(t2, t2)));
    const auto tau0 = hn::Eq(tau, zero);
    const V c = hn::Div(t1, tau);
    hn::Store(hn::IfThenElse(tau0, two, c), d, cbuf + i);
    if (HWY_UNLIKELY(!hn::AllFalse(d, hn::Gt(hn::Abs(c), slack)))) {
      const auto beyond = hn::AndNot(tau0, hn::Gt(hn::Abs(c), slack));
      for (int l = 0; l < nl && i + l < in.n; ++l)
        if (hn::ExtractLane(hn::VecFromMask(d, beyond), l) != 0.0f) flagged[nflag++] = i + l;
    }
    if (in.icalc >= 2) {
      storepart(d, tau, out.tau, i, in.n);
      storepart(d, hn::Add(hn::Mul(m13, m13), hn::Mul(qm23, m23)), out.sig, i, in.n);
    }
    if (in.icalc >= 3) {
      hn::Store(t2, d, t2buf + i);
      hn::Store(tau, d, taubuf + i);
    }
    if (in.icalc >= 4) {
      const V a = hn::Mul(m12, m13), b = hn::Mul(m22, m23);
      const V r = hn::Add(one, hn::Div(a, b));
      const V below = hn::Set(d, r0below);
      V r0m = hn::IfThenElse(hn::Gt(r, one), hn::Set(d, r0above), hn::IfThenElse(hn::Lt(r, zero), below, r));
      r0m = hn::IfThenElse(hn::Eq(b, zero), below, r0m);
      const V along = hn::Add(hn::Mul(m11, m13), hn::Mul(hn::Mul(hn::Sub(one, r0m), m21), m23));
      storepart(d, hn::IfThenElse(hn::Lt(along, zero), hn::Set(d, r0against), r0m), out.r0m, i, in.n);
    }
  }
  for (int i = 0; i < in.n; i += nl) {
    const V c = hn::Load(d, cbuf + i);
    // |c| >= 1 (or not a number): 0 when c > 0, else 180.
    const V clamped = hn::IfThenZeroElse(hn::Gt(c, zero), opposite);
    const V drake = hn::IfThenElse(hn::Lt(hn::Abs(c), one), hn::Mul(acosv(d, c), degorad), clamped);
    storepart(d, drake, out.drake, i, in.n);
    if (out.err) {
      storepart(d, in.errkind == 2 ? hn::IfThenElse(hn::Lt(drake, ninety), zero, opposite) : drake, out.err, i,
                in.n);
    }
    if (in.icalc >= 3) {
      const V dr = hn::Mul(drake, radodeg);
      const V rake = hn::LoadU(d, in.rake + i);
      const V pr = hn::IfThenElse(hn::Ge(hn::Load(d, t2buf + i), zero), hn::Sub(rake, dr), hn::Add(rake, dr));
      storepart(d, hn::IfThenZeroElse(hn::Eq(hn::Load(d, taubuf + i), zero), pr), out.prake, i, in.n);
    }
  }
  return nflag;
}

int LaneWidth() { return static_cast<int>(hn::Lanes(hn::ScalableTag<float>())); }
const char* Target() { return hwy::TargetName(HWY_TARGET); }

}  // namespace HWY_NAMESPACE
}  // namespace qel
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace qel {

HWY_EXPORT(MisfitLanes);
HWY_EXPORT(LaneWidth);
HWY_EXPORT(Target);

int misfitlanes(const misfitlanesin& in, const misfitlanesout& out, int* flagged) {
  return HWY_DYNAMIC_DISPATCH(MisfitLanes)(in, out, flagged);
}

int misfitlanewidth() { return HWY_DYNAMIC_DISPATCH(LaneWidth)(); }

const char* misfittarget() { return HWY_DYNAMIC_DISPATCH(Target)(); }

}  // namespace qel
#endif
