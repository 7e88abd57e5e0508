// The one entry of the map projections: longitudes and latitudes (radians)
// into plane coordinates of the projection projtype.iproj (1 to 25), the map
// origin at (0, 0). The outputs may be the inputs (x the same array as lon,
// y as lat); the oblique routes 6, 8 and 18 use x and y as scratch and never
// write lon and lat.
#pragma once

namespace qel {

void projlln(float* x, float* y, const float* lon, const float* lat, int ndat);

// Whether the projection in force shows the point (radians) on a map. The
// orthographic (9, 10) and gnomonic (17, 18) projections show only the
// hemisphere of their centre (the gnomonic not its rim), the perspective
// (11, 12) only what lies before its horizon; the others every point. The
// kernels themselves place hidden points too (folded into the disc, or
// through the centre), which other callers rely on.
bool llshown(float lon, float lat);

// The projection set-up that projlln calls in mode 4 after a projection
// number outside 1 to 25; it must leave a valid number in projtype.iproj.
// Without one, the number of the start-up projection is stored.
using projsetuphook = void (*)(int& iproja, int intera);
void setprojsetuphook(projsetuphook h);

// The start-up projection (spherical Mercator).
constexpr int iproj_default = 15;

}  // namespace qel
