// Bonne projection on the unit sphere with its standard parallel latp1 and
// its two limits, Werner (latp1 = 90 degrees) and Sanson-Flamsteed
// (sinusoidal, latp1 = 0); longitude counted from the meridian 0. Radians;
// the origin offsets of llorig are subtracted; outputs may be the inputs.
#pragma once

namespace qel {

// cte1 = cot latp1, cte2 = latp1 + cot latp1; a parallel on the equator
// stores an infinite cotangent, which the kernel takes as the sinusoidal.
void sbonnesph2();
// rho = cte2 - lat, E = long cos lat / rho, x = rho sin E,
// y = cte1 - rho cos E: the standard parallel on the meridian 0 is the
// origin of y.
void bonnesph2(float* x, float* y, const float* lon, const float* lat, int nd);
// The same with rho = pi/2 - lat and the north pole as origin.
void wernesphe2(float* x, float* y, const float* lon, const float* lat, int nd);
// x = long cos lat, y = lat.
void sanflamsph2(float* x, float* y, const float* lon, const float* lat, int nd);

}  // namespace qel
