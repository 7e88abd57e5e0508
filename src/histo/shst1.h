// Settings menu of one histogram: its state and statistics, X axis and bins,
// Y axis, plot type, style and fill colour and its eight labels, each opening
// the set-up procedure of that setting.
#pragma once

namespace qel {

// ihisto: the histogram number; imodifa in/out: the modification switch
// (0 view only; 1 bins, labels, Y settings, style and fill colour; 2 also
// the plot type; 3 also the X-axis index; outside 0 to 3: reported, set to
// 1); intera: the mode (4, 5 put every setting of the histogram back to its
// default; an even mode then runs the menu).
void shst1(int ihisto, int& imodifa, int intera);

}  // namespace qel
