// Framed boxes in user units: four sides, each a plain line or an annotated
// axis whose ticks, numbers and label stand outside the frame, whatever the
// direction of the ranges and the orientation of the user-to-paper map.
#include <cmath>

#include "general/mode.h"
#include "math/plane2d.h"
#include "plot/axes/axis.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/axismsg.h"
#include "plot/axes/box.h"
#include "plot/subplot.h"
#include "plot/usdraw.h"

namespace qel {
namespace {

constexpr procid id_d1bx2d{"d1bx2d", " 1.0", "12-12-2026"};

// The annotation of one direction of the frame.
struct annot {
  float w1, w2, wd;
  std::string_view lab;
  int ndig;
  float size;
  int nsubint, nlabint;
};

void usline2(float xa, float ya, float xb, float yb) {
  const float x[2] = {xa, xb};
  const float y[2] = {ya, yb};
  usline(x, y, 2);
}

// One side from (xa, ya) to (xb, yb) in user units, drawn by its flag. A
// border type of the box: 0 and 4 a plain line, 5 nothing, 2 the axis
// without label, 3 the line and ticks, any other value the full annotated
// axis. A side flag of a direct caller: 0 a plain line, any other value the
// full annotated axis.
void side(float xa, float ya, float xb, float yb, int flag, float ticangle, const annot& w,
          int iwalign, bool every, bool bordertype) {
  if (!bordertype && flag != 0) flag = 1;
  if (flag == 5) return;
  if (flag == 0 || flag == 4) {
    usline2(xa, ya, xb, yb);
    return;
  }
  float cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
  us2cm(&cx1, &cy1, &xa, &ya, 1);
  us2cm(&cx2, &cy2, &xb, &yb, 1);
  const axisparts parts = flag == 2 ? axisparts::nolabel
                          : flag == 3 ? axisparts::ticksonly
                                      : axisparts::all;
  const axisspec s{cx1,    cy1,    cx2,    cy2,    ticangle, w.nsubint, w.nlabint,
                   w.w1,   w.w2,   w.wd,   w.ndig, w.size,   iwalign,   w.lab};
  if (every) {
    cmaxis01p(s, parts);
  } else {
    cmaxis11p(s, parts);
  }
}

// every: numbers at every tick (usbax5) or every nlabint ticks (usbax6);
// bordertype: the side flags are border types of the box (d1bx2d).
void framedbox(float ux1, float ux2, float uy1, float uy2, const annot& wx, const annot& wy, int i0,
               int itop, int ibot, int ileft, int iright, bool every, bool bordertype = false) {
  float v0[2], m[4];
  splotunits(v0, m, 1, mode_stored);
  float det = 0;
  detm22(det, m);
  const float sdet = det >= 0.f ? 1.f : -1.f;
  int q = 0;
  float qsign = 1.f;
  if (ux2 >= ux1 && uy2 >= uy1) {
    q = 1;
  } else if (ux1 >= ux2 && uy2 >= uy1) {
    q = 2;
    qsign = -1.f;
  } else if (ux2 >= ux1 && uy1 >= uy2) {
    q = 3;
    qsign = -1.f;
  } else {
    q = 4;
  }
  const float a = 90.f * sdet * qsign;
  const bool yup = q == 1 || q == 2;     // uy2 is the larger user y
  const bool xright = q == 1 || q == 3;  // ux2 is the larger user x
  side(ux1, uy2, ux2, uy2, yup ? itop : ibot, a, wx, 2, every, bordertype);
  side(ux1, uy1, ux2, uy1, yup ? ibot : itop, -a, wx, 2, every, bordertype);
  side(ux1, uy1, ux1, uy2, xright ? ileft : iright, a, wy, 1, every, bordertype);
  side(ux2, uy1, ux2, uy2, xright ? iright : ileft, -a, wy, 1, every, bordertype);
  if (i0 == 1) {
    if (ux1 < 0.f && ux2 > 0.f) usline2(0.f, uy1, 0.f, uy2);
    if (uy1 < 0.f && uy2 > 0.f) usline2(ux1, 0.f, ux2, 0.f);
  }
}

}  // namespace

void usbax5(float ux1, float ux2, float uy1, float uy2, float wx1, float wx2, float wxd,
            std::string_view wxlab, int nwxdig, float wxsiz, int nxsubtic, float wy1, float wy2,
            float wyd, std::string_view wylab, int nwydig, float wysiz, int nysubtic, int i0,
            int itop, int ibot, int ileft, int iright) {
  const annot wx{wx1, wx2, wxd, wxlab, nwxdig, wxsiz, nxsubtic + 1, 1};
  const annot wy{wy1, wy2, wyd, wylab, nwydig, wysiz, nysubtic + 1, 1};
  framedbox(ux1, ux2, uy1, uy2, wx, wy, i0, itop, ibot, ileft, iright, true);
}

void usbax6(float ux1, float ux2, float uy1, float uy2, float wx1, float wx2, float wxd,
            std::string_view wxlab, int nwxdig, float wxsiz, int nxsubint, int nxlabintk,
            float wy1, float wy2, float wyd, std::string_view wylab, int nwydig, float wysiz,
            int nysubint, int nylabintk, int i0, int itop, int ibot, int ileft, int iright) {
  const annot wx{wx1, wx2, wxd, wxlab, nwxdig, wxsiz, nxsubint, nxlabintk};
  const annot wy{wy1, wy2, wyd, wylab, nwydig, wysiz, nysubint, nylabintk};
  framedbox(ux1, ux2, uy1, uy2, wx, wy, i0, itop, ibot, ileft, iright, false);
}

void d1bx2d(int ibxa) {
  if (ibxa != 1) {
    badboxbox(id_d1bx2d, ibxa);
    return;
  }
  const int ix = axisblk7a.ibax(1), iy = axisblk7a.ibay(1);
  // A box never stored holds no axis numbers: nothing to draw.
  for (int iax : {ix, iy}) {
    if (iax < 1 || iax > maxaxis) {
      badaxisbox(id_d1bx2d, "trying to set axis nb =", iax, "===> NO ACTION");
      return;
    }
  }
  // As usbax6, the border types deciding what each side draws.
  const axisblk7a_t& r = axisblk7a;
  const annot wx{r.wau1(ix),   r.wau2(ix),     r.waud(ix),     axisblk7b.walab(ix),
                 r.nawdig(ix), r.walas(ix),    r.nasubint(ix), r.nlabintk(ix)};
  const annot wy{r.wau1(iy),   r.wau2(iy),     r.waud(iy),     axisblk7b.walab(iy),
                 r.nawdig(iy), r.walas(iy),    r.nasubint(iy), r.nlabintk(iy)};
  framedbox(r.usa1(ix), r.usa2(ix), r.usa1(iy), r.usa2(iy), wx, wy, r.i0mark(1),
            r.ibborder(2, 2, 1), r.ibborder(1, 2, 1), r.ibborder(1, 1, 1), r.ibborder(2, 1, 1),
            false, true);
}

}  // namespace qel
