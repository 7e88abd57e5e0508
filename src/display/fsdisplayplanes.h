// The pages of the fault-slip display that show each plane of a datum in a
// column of its own, and the hand-over of focal mechanisms to the beach-ball
// module. Internal to src/display. Angles in radians.
#pragma once
#include "display/fsdisplaypages.h"

namespace qel {

// True for the codes whose page is built here: 300 and 301.
bool fsplanescode(int code);
// Draws page `code` (the plot file open, header and captions drawn).
void fsplanespage(int code, const fsdispcols& c);

// The beach balls of both nodal planes in the beach-ball module's own menu
// and plot file, for focal mechanisms and conjugate planes with rake;
// otherwise one line says there are none.
void fsbeachballs(const fsdispcols& c);

}  // namespace qel
