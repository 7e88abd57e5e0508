// Number of histograms in use (0 to 10), with its menu.
#pragma once

namespace qel {

// nbhistoa in/out: the number of histograms; intera: the mode (4, 5 load 0;
// 2, 3 take the stored number; others test the caller's, an odd mode falling
// back to the menu after a reset). The number is stored on return.
void shstnb(int& nbhistoa, int intera);

}  // namespace qel
