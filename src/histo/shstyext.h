// Fixed Y extent of a histogram.
#pragma once

namespace qel {

// ymin, ymax in/out: the Y extent (defaults 0 and 10); ihisto in/out: the
// histogram number (a bad one goes through the number-of-histograms menu);
// intera: the mode. Stored on return; ymin below ymax is not required.
void shstyext(float& ymin, float& ymax, int& ihisto, int intera);

}  // namespace qel
