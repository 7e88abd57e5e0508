// Text and draw switch of one of the eight labels of a histogram.
#pragma once
#include "system/ftext.h"

namespace qel {

// labela in/out: the text (its first 25 characters are stored); ion in/out:
// 1 draws the label, 0 does not; ilab in/out: the label number 1 to 8 (a bad
// one becomes 6 and brings up the menu); ihisto: the histogram number;
// intera: the mode. Stored on return (not after a bad histogram number).
void shstlabel(textref labela, int& ion, int& ilab, int ihisto, int intera);

}  // namespace qel
