// X-axis index of a histogram (which of the ten bin definitions it uses).
#pragma once

namespace qel {

// ixaxis in/out: the X-axis index 1 to 10; ihisto in/out: the histogram
// number (a bad one goes through the number-of-histograms menu); intera: the
// mode. The index is stored on return.
void shstxind(int& ixaxis, int& ihisto, int intera);

}  // namespace qel
