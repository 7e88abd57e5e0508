// One fault plane under one reduced stress tensor (principal stresses 1,
// 1 - r0 and 0 along S1, S2, S3), single precision: the traction components
// along the slip, the in-plane normal to the slip and the plane normal, the
// shear magnitude, the angle between shear and slip (drake, degrees), the
// predicted rake and the r0 that puts the shear on the slip line (radians,
// dimensionless). Two forms give the same layers: one plane at a time with
// the library arc cosine (the reference), and many data at once with
// vectors and a rational arc cosine made of IEEE operations only.
#pragma once

namespace qel {

constexpr float cosslack = 1.000001f;    // |shear/slip cosine| tolerated beyond 1
constexpr float r0above = 1.08f;         // the matching r0 would exceed 1
constexpr float r0below = -0.08f;        // it would be below 0, or none exists
constexpr float r0against = -0.09f;      // the shear along the slip points against it
constexpr float drakeopposite = 180.0f;

// Arc cosine of x in [-1, 1] in radians, from a rational approximation and
// square roots, made of correctly rounded single-precision operations in a
// fixed order, so that its vector form gives the same bits.
float acosrational(float x);

struct planemisfit {
  float t1, t2, t3;   // traction along slip, in-plane normal, plane normal
  float tau;          // shear magnitude
  float c;            // t1 / tau (0 when tau is 0)
  float drake;        // degrees
  float prake;        // radians, not yet wrapped
  float r0match;
  bool outofrange;    // |c| > cosslack
};

// The reference form: M = RT x E by the 3x3 product, then the formulas, with
// the library arc cosine. rt: the tensor's transposed axis matrix; q = 1 - r0;
// eg: the plane's EG matrix; rake: its observed rake (radians). Only what
// the calculation level icalc asks for is formed (t3 from 2, prake from 3,
// r0match at 4).
planemisfit planeplain(const float* rt, float q, const float* eg, float rake, int icalc);

// Many data of one plane under one tensor, in vectors. e[k]: the k-th
// element (column by column) of the EG matrices of data 0..n-1, rake their
// rakes, each array readable up to the next whole vector; rt: rows 1 and 2 of
// RT. Writes drake (every level), tau and sig (level 2 and more), prake
// (3 and more) and r0m (4) for data 0..n-1 only; with err given, also the
// individual error of a datum judged on this plane alone (errkind 2: slip
// sense, otherwise the angle itself). The data whose cosine lies beyond
// cosslack go to flagged, their number is returned. scratch holds what the
// call keeps between its passes: one per thread calling it.
constexpr int mlanedata = 1100;   // data one call takes at most
struct misfitscratch {
  static constexpr int size = mlanedata + 64;
  alignas(64) float c[size], t2[size], tau[size];
};
struct misfitlanesin {
  const float* e[9];
  const float* rake;
  float rt[6];
  float q;
  int n;
  int icalc;
  int errkind;
  float degorad, radodeg;
  misfitscratch* scratch;
};
struct misfitlanesout {
  float *drake, *tau, *sig, *prake, *r0m, *err;
};
int misfitlanes(const misfitlanesin& in, const misfitlanesout& out, int* flagged);
// Elements a vector holds in the form chosen for this machine, and its name.
int misfitlanewidth();
const char* misfittarget();

}  // namespace qel
