// Outcomes of severe errors: stop-or-resume questions asked at the keyboard
// on the error units, and the sad face shown with unrecoverable errors.
#pragma once

namespace qel {

// Closes an error box with the question "STOP": level 0 recoverable (default
// no), any other level unrecoverable (default yes).
void errortail01(int level);
// 0 recoverable, 1 unrecoverable, 2 fatal (the run ends), others nothing.
// Does not close the box: the caller then calls errortail00.
void errorstop(int level);
// The sad-face picture on ito.
void sorryface();

}  // namespace qel
