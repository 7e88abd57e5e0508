// The triangular projection of three orthogonal axes X, Y, Z: unit vectors
// (or their longitude, from X towards Y, and latitude, from the XY plane
// towards Z) turned so that a chosen centre is the pole, projected by one of
// the five polar azimuthal kernels, shifted so that a chosen origin lands at
// (0, 0). With the defaults the positive octant is an equilateral triangle,
// Z at the top, X lower left, Y lower right. Radians in memory, degrees on
// the console.
#pragma once

#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int nfrohproj = 5;     // projection types 1 to 5
constexpr int nfrohlabel = 7;    // frame labels: the three vertices, four corners

// Settings of the projection and of its frame (the frame members are kept
// by sfrohrep, see frohrep.h).
struct frohprojblk_t {
  int iproj;                  // projection type 1 to 5
  int npf;                    // frame: points per 360-degree curve
  int iftype;                 // frame: frame type 0 to 3
  int idsmallc;               // frame: small-circle and tick spacing, degrees
  int idgreatc;               // frame: great-circle spacing, degrees
  farr<bool, nfrohlabel> lflabel;   // frame: label switches (stored, not drawn)
  bool lsmallc;               // frame: small circles around the vertices
  bool lgreatc;               // frame: great circles through the vertices
  bool ltics;                 // frame: ticks along the sides
  float xp0, yp0;             // plane coordinates of the origin, subtracted
  float long0, lat0;          // origin
  float longcr0, latcr0;      // centre
  float angle1;               // largest distance from the centre drawn (types 2, 4, 5)
  float angle2;               // angle of view of type 3
  float sangle2o2, cangle2o2; // sine and cosine of angle2 / 2
  farr2<float, 3, 3> g1g2;    // rows g1, g2, g3: takes the centre to the pole
  farr<ftext<15>, nfrohlabel> flabel;   // frame: label texts
};
extern frohprojblk_t frohprojblk;

// The projection type (iproja in and out) under the mode rule; an even mode
// runs the type menu. At the end the type's dialogs and the origin dialog
// run (with their menus in an even mode).
void sfrohproj(int& iproja, int intera);

// The dialogs, degrees in the arguments. Centre (default 45, 35.264389):
// rebuilds g1g2. Central angle (default 90). Angle of view (default 40): its
// half-angle sine and cosine. Origin (default 45, 35.264389): projected with
// the offsets at 0, whose result becomes the offsets.
void sfrohoblique(float& longad, float& latad, int intera);
void sfrohangle1(float& angledeg, int intera);
void sfrohangle2(float& angledeg, int intera);
void sfrohllorig(float& long0d, float& lat0d, int intera);

// Longitudes and latitudes (radians) into plane coordinates; xa, ya may be
// the arrays lon, lat. Types 2, 4 and 5 draw a point farther than angle1
// from the centre at the distance angle1.
void frohprojll(float* xa, float* ya, const float* lon, const float* lat, int ndat);
// Unit vectors on X, Y, Z into plane coordinates, without a limit; the
// vectors are turned in place (xs, ys, zs hold g1g2 times the input after).
void frohprojxyz(float* xa, float* ya, float* xs, float* ys, float* zs, int ndat);

}  // namespace qel
