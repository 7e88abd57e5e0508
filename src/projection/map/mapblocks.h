// The global blocks of the map projections (projection number, map origin,
// projection parameters and derived constants, ellipsoid, modified
// polyconic constants), the meridian distance, and the guard value of the
// kernels. Angles are radians, single precision; plane coordinates are in
// radii of the unit sphere (equatorial radii of the ellipsoid).
#pragma once

#include "system/farray.h"

namespace qel {

// Number of map projections (1 to 25).
constexpr int nproj = 25;

// The map projection in force; written by the projection choice.
struct projtypeblk {
  int iproj;
  bool lellips, lconform, lequiv, lobliq;   // declared, used by nobody
};
extern projtypeblk projtype;

// Map origin: its longitude and latitude and its plane coordinates under the
// current projection, which every kernel subtracts. Written by sllorig.
struct llorigblk {
  float xp0, yp0;
  float long0, lat0;
};
extern llorigblk llorig;

// Parameters of the projections and the constants derived from them by the
// set-up of the projection chosen last (cte1 to cte3).
struct llpparamblk {
  float longp1;   // central meridian
  float longp2;   // true-scale meridian of the modified polyconic
  float latp1;    // first latitude parameter
  float latp2;    // second latitude parameter
  float cte1, cte2, cte3;
  float angle1;   // largest distance drawn (azimuthal), angle of view (perspective)
};
extern llpparamblk llpparam;

// The ellipsoid in use: radii in metres (shown only), eccentricity e, its
// powers, the second eccentricity squared and the meridian-distance series
// for an equatorial radius of 1. Written by sellipsoid.
struct ellipsoidblk {
  float re, rp;
  float e1, e2, e4, e6, ep2;
  farr<float, 4> selli1;
};
extern ellipsoidblk ellipsoid;

// Constants of the modified polyconic sheet: its two parallels, the true-
// scale meridian x = xp00 + xq00 M, y = yp00 + yq00 M as functions of the
// meridian distance M, the radii of the two parallels and the shift of the
// second one. Written by simwpoly2.
struct forimwpolyblk {
  farr<float, 2> lat00;
  float xp00, xq00, yp00, yq00;
  farr<float, 2> r00;
  float c200;
};
extern forimwpolyblk forimwpoly;

// Meridian distance from the equator, equatorial radius 1:
// dis = s1 phi + s2 sin 2phi + s3 sin 4phi + s4 sin 6phi (s = selli1).
void lat2disel(float* dis, const float* lat, int nd);

// The value that stands for a point at infinity (transverse Mercator at
// B = +-1, gnomonic on the equator); kernels put it, with its sign, where a
// coordinate would not be finite.
constexpr float mapinf = 1e20f;

}  // namespace qel
