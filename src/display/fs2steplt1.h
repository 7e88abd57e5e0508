// One lower-hemisphere stereonet of the fault-slip set drawn from the EG
// matrices (column 1 the slip vector, column 3 the pole; North-East-Down),
// with its four corner labels.
#pragma once
#include "projection/stereo/spfsadri.h"   // the plot types fsplot_*

namespace qel {

// Draws in subplot isubplt the rows ifs01..ifs02 (within 1..1100) of the
// planes chosen by inptype: 0 or less the active plane, 1..nmultfs that
// plane, above nmultfs every plane. inb 1 writes the ids beside the symbols.
// itypea: fsplot_faultslip, fsplot_poles, fsplot_slips or fsplot_planes.
// A type outside 1..4 becomes 1, a slip type on a set without rake becomes
// 4 (each in a warning box); a set without planes draws nothing. The symbol
// pair set stays in force and the subplot stays selected. intera unused.
void fs2steplt1(int isubplt, int inptype, int inb, int itypea, int ifs01, int ifs02, int intera);

}  // namespace qel
