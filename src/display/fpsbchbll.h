// Beach-ball pages: focal mechanisms drawn as small lower-hemisphere
// stereonets, twenty to a page in four columns of five, each with both
// nodal planes, the P, B and T axes of each plane and the datum's label;
// and the principal axes of one plane and rake. Angles are radians in the
// North-East-Down frame (A&R strike, dip, rake) unless said otherwise.
#pragma once
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int bbperpage = 20;      // balls on a page
constexpr int bbpercolumn = 5;     // balls in a column, filled bottom-up

// What the module keeps between visits.
struct fpsbchbllblk_t {
  ftext<50> pfnam;                 // plot file name offered (and last used)
  farr2<int, 2, 3> ipbtsymb;       // symbol pairs of P, B, T (columns 1..3)
  farr<float, 6> sc1;              // map of the lower-left ball: centre x, y (cm),
                                   // then xx, xy, yx, yy (cm per net unit)
  float sysiz1;                    // symbol size of the axes, cm
};
extern fpsbchbllblk_t fpsbchbllblk;

// The module: modes 4, 5 load the start-up values and return; every other
// mode runs its menu (open, scale, plot parameters, close, projection, axis
// symbols, draw) until 99. Data 1..ndata of the six angle columns and the
// labels are drawn (ndata is cut to mdata with a warning, and taken as 0
// when negative); itypea 1 means the angles are in degrees, any other value
// radians; the balls are drawn in subplot isubplt1.
void fpsbchbll(float* azd1, float* dipd1, float* rakd1, float* azd2, float* dipd2, float* rakd2,
               ftext<35>* label0, int mdata, int ndata, int isubplt1, int itypea, int intera);

// Azimuths azsr(1..3) in (-pi, pi] and plunges plsr(1..3) of the P, B and T
// axes of the plane (azpr, dipr, rakpr): the plane's EG frame turned about
// its B axis so that P makes the angle pi/4 - phi0r/2 with the slip. With
// phi0r = 0, P = (slip + normal)/sqrt 2 and T = (normal - slip)/sqrt 2.
void fsadr2steff(float* azsr, float* plsr, float azpr, float dipr, float rakpr, float phi0r);

}  // namespace qel
