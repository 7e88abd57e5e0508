// Plot type of a histogram: 1 the X-Y histogram, 2 to 9 a rose diagram in
// one of eight orientations.
#pragma once

namespace qel {

// ihplottypea in/out: the plot type (default 1); ihisto: the histogram
// number; intera: the mode. Stored on return (not after a bad number).
void shstplotype(int& ihplottypea, int ihisto, int intera);

}  // namespace qel
