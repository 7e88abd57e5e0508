// Binning values into a histogram, with a small tolerance at both ends.
#pragma once

namespace qel {

// Counts the first nvx values of vx (pointer to element 1, X-axis units) in
// histogram ihisto. Values below x(1) - 1e-5 or above x(n+1) + 1e-5, and
// values that are not numbers, are rejected in an error box; values within
// 1e-5 but beyond 2e-6 go to the end bin with a warning box. The histogram
// becomes filled (type 1).
void hstadd(const float* vx, int nvx, int ihisto);

}  // namespace qel
