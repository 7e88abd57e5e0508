// Albers equal-area conic with one standard parallel latp1 and its limit for
// a parallel on the equator, the Lambert cylindrical equal-area projection,
// on the unit sphere; longitude counted from the meridian 0. Radians; the
// origin offsets of llorig are subtracted; outputs may be the inputs.
#pragma once

namespace qel {

// cte1 = n = sin latp1, cte2 = cos latp1, cte3 = C = 1 + sin^2 latp1.
void salbesph2();
// rho = sqrt(C - 2n sin lat), theta = n long, x = rho sin theta / n,
// y = (cos latp1 - rho cos theta)/n: the standard parallel on the meridian 0
// is the origin of y. n = 0 gives the cylindrical limit.
void albesph2(float* x, float* y, const float* lon, const float* lat, int nd);
// x = long, y = sin lat.
void lcnesphe2(float* x, float* y, const float* lon, const float* lat, int nd);

}  // namespace qel
