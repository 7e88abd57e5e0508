// The ellipsoid of the ellipsoidal projections (1 GRS80 ... 9 Delambre
// 1810) and its derived constants in block ellipsoid, under the mode rule;
// the summary of the chosen ellipsoid is printed in every mode.
#pragma once

namespace qel {

// The number of the ellipsoid in use, kept between calls (0 until the
// start-up).
struct sellipsoidsave {
  int ie0;
};
extern sellipsoidsave sellipsoidkept;

// ie: 1 to 9 (default 1); a number outside that range from the caller is
// reset to 1 in an error box.
void sellipsoid(int& ie, int intera);

}  // namespace qel
