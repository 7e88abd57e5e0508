// The histogram store at the start of the run: every slot's defaults, all
// ten slots in use and emptied, so that the histogram set-up reaches them.
#pragma once

namespace qel {

// Loads them in a mode that loads defaults (4, 5); nothing otherwise.
void hststartup(int intera);

}  // namespace qel
