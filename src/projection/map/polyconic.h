// The polyconic projection on the unit sphere and the modified polyconic of
// the International Map of the World on the ellipsoid of equatorial radius
// 1, both about the central meridian longp1. Radians; the origin offsets of
// llorig are subtracted; outputs may be the inputs.
#pragma once

namespace qel {

// E = dlong sin lat, x = sin E / tan lat, y = lat + (1 - cos E)/tan lat;
// the equator: x = dlong, y = 0.
void polyco2(float* x, float* y, const float* lon, const float* lat, int nd);
// Constants of the modified polyconic sheet between the parallels latp1 and
// latp2 (the southern one first), true to scale on the meridian longp2.
// Equal parallels are reported in an error box; the sheet then ends 4
// degrees north of them.
void simwpoly2();
// The sheet of simwpoly2: the point's parallel, a circle, cut by its
// meridian, the straight line through the points of that meridian on the
// two sheet parallels.
void imwpoly2(float* x, float* y, const float* lon, const float* lat, int nd);

}  // namespace qel
