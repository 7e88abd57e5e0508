// Lambert conformal conic on the unit sphere and on the ellipsoid of
// equatorial radius 1, secant on the parallels latp1 and latp2, the
// equator on the central meridian longp1 as origin of y. The set-ups store
// the cone constant n in cte1 and the radius F of the equator in cte2.
// Radians; the origin offsets of llorig are subtracted; outputs may be the
// inputs.
#pragma once

namespace qel {

void slcc2();
void slcce2();
// x = F q sin theta, y = F (1 - q cos theta), q = t^n, theta = n dlong.
void lcc2(float* x, float* y, const float* lon, const float* lat, int nd);
void lcce2(float* x, float* y, const float* lon, const float* lat, int nd);

}  // namespace qel
