// PLACEHOLDER until the annotated box (usbax6) is merged: the box is drawn
// as its four plain sides. It then becomes a call of usbax6.
#include "math/histo/hstcore.h"

#include "plot/usdraw.h"

namespace qel {

void hstbox(const hstboxargs& a) {
  const float x[5] = {a.ux1, a.ux2, a.ux2, a.ux1, a.ux1};
  const float y[5] = {a.uy1, a.uy1, a.uy2, a.uy2, a.uy1};
  usline(x, y, 5);
}

}  // namespace qel
