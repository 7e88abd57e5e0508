// Transverse Mercator on the unit sphere and on the ellipsoid of equatorial
// radius 1 (scale 1 on the central meridian longp1, the equator the origin
// of y). Radians; the origin offsets of llorig are subtracted; outputs may
// be the inputs.
#pragma once

namespace qel {

// Sphere: x = atanh(cos lat sin dlong), +-1e20 on the meridians 90 degrees
// away on the equator; y follows the central great circle on past the pole
// for points more than 90 degrees from the central meridian.
void tm2(float* x, float* y, const float* lon, const float* lat, int nd);
// Ellipsoid: the series in A = dlong cos lat to A^5 (x) and A^6 (y).
void tme2(float* x, float* y, const float* lon, const float* lat, int nd);

}  // namespace qel
