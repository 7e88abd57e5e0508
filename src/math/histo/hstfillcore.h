// The plotting core's fill colour as the histogram library reaches it.
#pragma once

namespace qel {

// Reads (mode 3) or sets (mode 1) the current fill colour, or runs its menu
// (mode 0), with the core's own check of the index; icolora in/out.
void hstfillcore(int& icolora, int inter);

}  // namespace qel
