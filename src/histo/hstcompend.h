// Completion of a histogram: mode, minimum, average and Y extent by its rule.
#pragma once

namespace qel {

// Completes histogram ihisto (type 2): the largest and the smallest bin
// count, the average of the binned values and the Y extent by its Y rule.
void hstcompend(int ihisto);

}  // namespace qel
