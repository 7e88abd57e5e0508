// Emptying a histogram.
#pragma once

namespace qel {

// Empties histogram ihisto (type 0): its bin counts up to its X axis's bin
// count, retained and rejected counts, mode, minimum, sum and average.
void hstclear(int ihisto);

}  // namespace qel
