// Great circles of planes on the stereonet of the current subplot: the half
// of each plane's circle in the lower hemisphere, sampled with
// dspgcbk.npgc points (a horizontal half circle turned into each plane),
// projected and drawn as one polyline. Strike and dip in radians (the plane
// dips toward strike + pi/2); arrays are pointers to element 1. The curve
// buffer, the 3-D point buffer and the running point are left overwritten.
#pragma once

#include "plot/axes/curvebuf.h"
#include "system/farray.h"

namespace qel {

// ngc planes by strike and dip.
void dspgcfadn(const float* az, const float* dip, int ngc);
// The same with line colour icolor(i) for plane i: one colour change per run
// of equal colours; the line colour comes back as it was.
void dspgcfadcn(const float* az, const float* dip, const int* icolor, int ngc);
// The same with subplot isubplt(i) made current for plane i (the last one
// stays current).
void dspgcfadsn(const float* az, const float* dip, const int* isubplt, int ngc);

// ngc planes by their orientation matrices (3 x 3 each, one after the
// other, column by column, rows North, East, Down) whose column itype1 is the
// pole; only column 3 is accepted (another is reported, nothing drawn). iw1
// receives the hemisphere flags of the points of the last circle. A pole
// pointing upward is reported and its lower half circle still drawn.
void dspmg2gc(farr<int, mp>& iw1, const float* eg1, int ngc, int itype1);

}  // namespace qel
