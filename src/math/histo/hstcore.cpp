// PLACEHOLDER until the curve buffer (scptnp, cc2dbuff), the text attribute
// setters (stextsize, stextangle, stextalign) and the annotated box (usbax6)
// are merged: a local curve buffer, the plotting core's text fields read and
// set without their checks, and a box drawn as its four plain sides. Each
// function then becomes a call of the real service.
#include "math/histo/hstcore.h"

#include "plot/psstate.h"
#include "plot/usdraw.h"

namespace qel {
namespace {
hstcurvebuf curve;
}

hstcurvebuf& hstcurve() { return curve; }

void hstptnp(int npa) { curve.np = npa < 1 ? 1 : (npa > hstcurvemax ? hstcurvemax : npa); }

float hsttextheight() { return plt2blk.txtheight; }

void hsttextangle(float& angledega, int inter) {
  if (inter == 3) angledega = plt2blk.txtangle;
  else if (inter == 1) plt2blk.txtangle = angledega;
}

void hsttextalign(int& justa, int inter) {
  if (inter == 3) justa = plt2blk.itxtjust;
  else if (inter == 1) plt2blk.itxtjust = justa;
}

void hstbox(const hstboxargs& a) {
  const float x[5] = {a.ux1, a.ux2, a.ux2, a.ux1, a.ux1};
  const float y[5] = {a.uy1, a.uy1, a.uy2, a.uy2, a.uy1};
  usline(x, y, 5);
}

}  // namespace qel
