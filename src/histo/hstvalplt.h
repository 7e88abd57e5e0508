// Counts of a histogram drawn in the current subplot, in its plot style
// (lines, one polygon, a rectangle per bin or per datum) and, for a rose, in
// the orientation of its plot type.
#pragma once

namespace qel {

// ihisto in/out: the histogram number (a bad one is reported and replaced by
// the number in use). An invalid plot type or style is reset to its default
// for good; the plotting core's fill colour is the same after as before.
void hstvalplt(int& ihisto);

}  // namespace qel
