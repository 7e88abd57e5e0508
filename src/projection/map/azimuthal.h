// The azimuthal map kernels of their own: Lambert equal-area at scale 1/2
// (north polar; after rotation, oblique), and the oblique orthographic and
// perspective, which turn each point by the frame-change matrix ab (the
// oblique centre to the pole) themselves. Radians; the origin offsets of
// llorig are subtracted; outputs may be the inputs.
#pragma once

namespace qel {

// cte1 = sin(angle1/2), cte2 = cos(angle1/2) of the perspective.
void spers2();
// r = sin(c/2), c = min(angle1, pi/2 - lat); x = r sin long, y = -r cos long.
void lazea2(float* x, float* y, const float* lon, const float* lat, int nd);
// (X', Y', Z') = ab (cos long cos lat, sin long cos lat, sin lat);
// x = Y', y = -X', the far side folded inside the unit disc.
void orthobl2(float* x, float* y, const float* lon, const float* lat, int nd);
// The same with k = cte2 / (1 - Z' cte1): x = k Y', y = -k X', the horizon
// at radius 1; points beyond it are projected too.
void persobl2(float* x, float* y, const float* lon, const float* lat, int nd);

}  // namespace qel
