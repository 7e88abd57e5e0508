// Estimated Y extent of a histogram drawn before its data arrive.
#pragma once

namespace qel {

// ymin = 0 and ymax = INT(ndata/nbin + coef*sqrt(ndata) + 0.001), stored as
// the histogram's Y extent. ymin, ymax out (edited in the menu); ndata the
// number of data expected; coef in/out (0.5 in modes 4 and 5); ihisto in/out
// as for shstyext; intera the mode.
void shstyextest(float& ymin, float& ymax, int ndata, float& coef, int& ihisto, int intera);

}  // namespace qel
