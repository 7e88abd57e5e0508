// Orientation of a rose diagram by plot type, shared by the frame and the
// bars: a point of angle t (degrees) and radius r lies at (r cos t, r sin t),
// then x is negated (types 6-9), y is negated (3, 4, 6, 9) and x and y are
// exchanged when drawn (4, 5, 8, 9).
#pragma once
#include "general/console.h"

namespace qel {

struct hstorient {
  bool lpolar;    // plot type 2 to 9: a rose diagram
  bool lxminus;   // x negated
  bool lyminus;   // y negated
  bool lxy;       // x and y exchanged when drawn
};
hstorient hstorientof(int iplottype);

// The polar angle (degrees, counter-clockwise from +X, before the exchange)
// at which angle a of plot type 2 to 9 is drawn.
float hstpolarangle(int iplottype, float a);

// Sets the running point's count of points (silently, in mode 1).
void hstptnp(int npa);

// Draws points 1 to n of the curve buffer as a polyline (or a polygon),
// with yp as abscissas and xp as ordinates when lxy holds.
void hstdrawcurve(const hstorient& o, int n, bool polygon);

// Bad histogram number of the drawing procedures: the error box, the number
// replaced by the number in use. False when no histogram is in use at all.
bool hstdrawnb(const procid& id, int& ihisto);

}  // namespace qel
