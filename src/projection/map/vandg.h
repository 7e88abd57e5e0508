// Van der Grinten projection of the unit sphere at scale 1/pi (the whole
// sphere within the unit circle), about the central meridian longp1.
// Radians; the origin offsets of llorig are subtracted; outputs may be the
// inputs.
#pragma once

namespace qel {

// Points less than half a degree from the central meridian are drawn on it.
void grinte2(float* x, float* y, const float* lon, const float* lat, int nd);

}  // namespace qel
