// X axis of a histogram: range, equal bins, tick and label spacing, and the
// histogram's own X title (label 5). Bins belong to the X axis and are shared
// by every histogram with the same X-axis index.
#pragma once
#include "system/ftext.h"

namespace qel {

// All arguments in/out: xmin, xmax the range (X units); nxbin bins (1 to
// 180); nxbiti bins within a major tick; nxintlab major intervals between
// numbers; xlabel the X title (stored in 25 characters); ihisto the histogram
// number (a bad one goes through the number-of-histograms menu); intera the
// mode. Stored on return.
void shstxbin2(float& xmin, float& xmax, int& nxbin, int& nxbiti, int& nxintlab, textref xlabel,
               int& ihisto, int intera);

}  // namespace qel
