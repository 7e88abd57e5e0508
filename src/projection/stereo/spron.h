// Projection of directions of the geographic frame (North, East, Down) onto
// the lower-hemisphere stereonet in force: centre (0, 0) the downward
// vertical, horizontal directions on the unit circle. Angles in radians;
// arrays are pointers to element 1; a count below 1 does nothing.
#pragma once

namespace qel {

// Hemisphere flags of the projected points.
constexpr int hemi_down = 1;   // down or horizontal: drawn at its own point
constexpr int hemi_up = 2;     // upward: drawn at the point of its opposite

// Kernels, direct orientation: colatitude c = min(clatmax, pi/2 - plunge),
// radius tan(c/2) (Wulff) or r2 sin(c/2) (Schmidt), x = r cos az, y = r sin az.
// No test: a negative plunge falls outside the unit circle.
void wulfn(float* x, float* y, const float* lon, const float* lat, int np);
void schmidtn(float* x, float* y, const float* az, const float* lat, int np);

// Azimuth and plunge through the projection in force (retrograde exchanges
// the outputs). No flag, no turning over of upward directions.
void spron(float* x, float* y, const float* lon, const float* lat, int np);

// Unit vectors (xe, ye, ze) = (North, East, Down) with their hemisphere
// flags; an upward vector is drawn at its opposite. The projection is exact
// (whole sphere): clatmax and r2 are not used.
void spcc2cc(float* xp1, float* yp1, int* ip1, const float* xe, const float* ye, const float* ze,
             int ndat1);

// The same for column itype1 (1..3; another value projects column 1 after an
// error box) of ndat1 3 x 3 matrices stored one after the other, column-major
// (rows North, East, Down): column 3 of a fault's EG matrix is its pole and
// column 1 its slip vector; column k of a tensor's principal-axis matrix is Sk.
void spmg2cc(float* xp1, float* yp1, int* ip1, const float* mg1, int ndat1, int itype1);

}  // namespace qel
