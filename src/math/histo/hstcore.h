// What the histogram drawing uses of the plotting core and of the axes
// library: the curve buffer and its point count, the text height, angle and
// alignment, and the annotated box of an X-Y histogram.
#pragma once
#include <string_view>

#include "system/farray.h"

namespace qel {

constexpr int hstcurvemax = 1000;   // points of the shared curve buffer

// The curve buffer in which each path is built before it is drawn, and the
// running point's count and index.
struct hstcurvebuf {
  farr<float, hstcurvemax> xp, yp;
  int np = 0;   // points of the path being built
  int ip = 0;   // running index
};
hstcurvebuf& hstcurve();

// Sets the point count of the running point (silent mode 1).
void hstptnp(int npa);

// Text height (cm), angle (degrees) and alignment of the plotting core:
// mode 3 reads, mode 1 sets.
float hsttextheight();
void hsttextangle(float& angledega, int inter);
void hsttextalign(int& justa, int inter);

// The arguments of the annotated 2-D box, in the box procedure's order.
struct hstboxargs {
  float ux1, ux2, uy1, uy2;
  float wx1, wx2, wxd;
  std::string_view wxlab;
  int nwxdig;
  float wxsiz;
  int nxsubint, nxlabintk;
  float wy1, wy2, wyd;
  std::string_view wylab;
  int nwydig;
  float wysiz;
  int nysubint, nylabintk;
  int i0, itop, ibot, ileft, iright;
};
void hstbox(const hstboxargs& a);

}  // namespace qel
