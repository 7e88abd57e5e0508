// Listing of a range of histograms as text: the run information, then per
// histogram its settings, statistics, labels and a TAB-separated bin table.
#pragma once

namespace qel {

// iout1: an open text unit; ihisto1, ihisto2 in/out: the first and last
// histogram (a bad first becomes 1, a final above the number in use that
// number; the menu may change both); intera: an odd mode lists at once, an
// even mode shows the listing menu first.
void hstwrite(int iout1, int& ihisto1, int& ihisto2, int intera);

}  // namespace qel
