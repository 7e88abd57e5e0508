// The fault x tensor misfit cube: for each fault-slip datum i and stress
// tensor j, eleven layers of per-plane quantities and the datum's individual
// error. Element (i, j, k) with the datum fastest, so one layer of one tensor
// is a contiguous vector of data (rfsxstt.col(j, k)). Angles in degrees
// except the predicted rake (radians).
#pragma once
#include "fault/fstype.h"
#include "stress/stttype.h"
#include "system/farray.h"

namespace qel {

constexpr int mlayfsxstt = 11;   // layers of the cube

struct fsxsttblk_t {
  farr3<float, mfs, mstt, mlayfsxstt> rfsxstt;
  farr<int, 2> kdrake;     // angle between shear stress and slip, per plane
  farr<int, 2> kr0match;   // r0 that puts the shear stress on the slip line
  int kerror;              // individual error
  farr<int, 2> ktau;       // normalised shear stress
  farr<int, 2> ksign;      // normalised normal stress
  farr<int, 2> kprake;     // predicted rake
};
extern fsxsttblk_t fsxsttblk;

// Modes 4 and 5 announce the cube and fix the layer of each quantity (plane
// p: 5p-4 angle, 5p-3 shear, 5p-2 normal, 5p-1 predicted rake, 5p r0 to
// match; 11 the individual error). Every other mode does nothing.
void sfsxstt(int intera);

}  // namespace qel
