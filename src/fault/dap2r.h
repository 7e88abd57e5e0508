// The rake of a slip given by the trend and plunge of its line, as field
// tables of dip direction, trend and plunge give it. Per datum, radians:
// t (Dazim) is the horizontal angle from the right-hand strike to the trend,
// clockwise; p the plunge, positive down; the plane dips to the right of the
// strike, so a slip going down has t and p of the same sign.
#pragma once

namespace qel {

// Angle in [0, pi/2] between the slip line and the plane of each datum.
void tpd2ang(float* angler, const float* dazimr, const float* plngr, const float* dipr, int ndat);
// A&R rakes of ndat data: from the plunge for planes steeper than 60 degrees,
// from t for the others. t is reduced into (-pi, pi]; a plunge steeper than
// the dip and a t whose sign contradicts the plunge are repaired (stored
// back) and reported; ierr = 1 when an error box was shown.
void dap2r(float* raker, float* dazimr, float* plngr, const float* dipr, int ndat, int& ierr);

}  // namespace qel
