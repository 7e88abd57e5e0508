// Mercator on the unit sphere and on the ellipsoid of equatorial radius 1,
// longitude counted from the meridian 0, the equator the origin of y.
// Radians; the origin offsets of llorig are subtracted; outputs may be the
// inputs.
#pragma once

namespace qel {

// x = long, y = ln tan(pi/4 + lat/2); the poles at +-1e20.
void mersphe2(float* x, float* y, const float* lon, const float* lat, int nd);
// y = ln[tan(pi/4 + lat/2) ((1 - e sin lat)/(1 + e sin lat))^(e/2)].
void merel2(float* x, float* y, const float* lon, const float* lat, int nd);

}  // namespace qel
