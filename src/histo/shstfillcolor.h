// Fill colour of the bars of a histogram, an index of the colour table.
#pragma once

namespace qel {

// ihfillcolora in/out: the colour index (default 8; checked by the plotting
// core, which returns a replacement); ihisto: the histogram number; intera:
// the mode. Stored on return (not after a bad number); the core's current
// fill colour is the same before and after.
void shstfillcolor(int& ihfillcolora, int ihisto, int intera);

}  // namespace qel
