// Y extrema rule of a histogram, applied at completion: 0 Y extent as last
// set, 1 Y maximum = mode, 2 Y minimum = minimum, 3 both.
#pragma once

namespace qel {

// ihymaxtypea in/out: the rule (default 0); ihisto: the histogram number;
// intera: the mode. Stored on return (not after a bad number).
void shstyextype(int& ihymaxtypea, int ihisto, int intera);

}  // namespace qel
