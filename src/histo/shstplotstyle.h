// Plot style of a histogram: 0, 1 lines; 10 one polygon; 11 one rectangle
// per bin; 12 one rectangle per datum.
#pragma once

namespace qel {

// ihplotstylea in/out: the plot style (default 11); ihisto: the histogram
// number; intera: the mode. Stored on return (not after a bad number).
void shstplotstyle(int& ihplotstylea, int ihisto, int intera);

}  // namespace qel
