// Back-rotation of fault-slip data about their bedding: each datum's fault
// and slip turned about its own bedding strike until that bedding is
// horizontal. Radians; EG matrices (3,3,mdat) column by column, pointers to
// element 1 (see egfs.h).
#pragma once

namespace qel {

// eg2(i) = hrot(azist(i), -dipst(i)) eg1(i) for i = 1..ndat, normal turned
// down where the rotation overturned it, then azi2, dip2, rak2 from eg2
// (strike in [0, 2pi), rake in (-pi, pi]). azi1, dip1, rak1 are not read:
// the rotation works on eg1 alone.
void stratrotate(float* azi2, float* dip2, float* rak2, float* eg2, const float* azi1,
                 const float* dip1, const float* rak1, const float* eg1, const float* azist,
                 const float* dipst, int ndat, int mdat);

}  // namespace qel
