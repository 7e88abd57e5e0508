// Extent of a histogram: its X range and its Y extent.
#pragma once

namespace qel {

// xmin, xmax: the first and last boundary of its X axis; ymin, ymax: its Y
// extent. ihisto in/out: a number outside 1 to the number in use is reported
// and replaced by the highest number in use.
void ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& ihisto);

}  // namespace qel
