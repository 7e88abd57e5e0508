// The box of an X-Y histogram frame, drawn by the axes library's framed box.
#include "histo/hstbox.h"

#include "plot/axes/box.h"

namespace qel {

void hstbox(const hstboxargs& a) {
  usbax6(a.ux1, a.ux2, a.uy1, a.uy2, a.wx1, a.wx2, a.wxd, a.wxlab, a.nwxdig, a.wxsiz, a.nxsubint,
         a.nxlabintk, a.wy1, a.wy2, a.wyd, a.wylab, a.nwydig, a.wysiz, a.nysubint, a.nylabintk, a.i0,
         a.itop, a.ibot, a.ileft, a.iright);
}

}  // namespace qel
