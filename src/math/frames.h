// Frame changes of unit vectors and longitude-latitude pairs, the global
// frame-change matrix of the oblique projections, the local frame of an axis,
// and small and great circles sampled on the unit sphere. Directions are unit
// vectors of the geographic frame (x North, y East, z Down); radians.
// Matrices are 3 x 3, column by column, passed as a pointer to (1,1).
#pragma once

#include "system/farray.h"

namespace qel {

// The frame change a -> b: xb = ab . xa. Written only through smatab33.
struct a2bblk {
  farr2<float, 3, 3> ab;
};
extern a2bblk a2b;

// Set-up of ab under the mode rule (2/3 stored, 4/5 identity, 0/1 as
// passed; even modes run the menu); ab receives aba at the end.
void smatab33(float* aba, int intera);
// xb = ab . xa (xb may be xa).
void cca2ccb(float* xb, const float* xa);
// nd points turned by abmat (outputs may be the inputs).
void cca2ccbm(float* xb, float* yb, float* zb, const float* xa, const float* ya, const float* za,
              int nd, const float* abmat);
// nd longitude-latitude pairs into the frame of ab (new may be old).
void lla2llb(float* newlong, float* newlat, const float* oldlong, const float* oldlat, int nd);
// Local frame of an axis: columns (plunge - pi/2 side, azimuth + pi/2
// horizontal, the axis).
void ll2g2g1(float* g2g1, float azimuth, float plunge);
// Small circle of angular radius hangle1 about column 3 of g2g1, t from t1 to
// t2; npa in: points (itype 1) or points of a full turn (other itype); out:
// the points written to xe, ye, ze (at least 2, never more than passed).
void smcrcm2xyz2(float* xe, float* ye, float* ze, int& npa, const float* g2g1, float hangle1,
                 float t1, float t2, int itype);
// Great circle of the pole (long, lat), t from t1 to t2; npa as above.
void gtcrcll2xyz2(float* xe, float* ye, float* ze, int& npa, float lon, float lat, float t1,
                  float t2, int itype);

}  // namespace qel
