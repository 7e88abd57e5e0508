// Mollweide projection of the unit sphere at scale 1/sqrt(2), about the
// central meridian longp1, the auxiliary angle taken from a fixed table.
// Radians; the origin offsets of llorig are subtracted; outputs may be the
// inputs.
#pragma once

#include "system/farray.h"

namespace qel {

// rmolle(k): the auxiliary angle theta in degrees, to one decimal, of the
// latitude k degrees, k = 0 to 90; rmolle(91) = 90 closes the last interval.
extern const farrb<float, 0, 91> rmolle;

// x = (2/pi) dlong cos theta, y = sin theta.
void mollw2(float* x, float* y, const float* lon, const float* lat, int nd);

}  // namespace qel
