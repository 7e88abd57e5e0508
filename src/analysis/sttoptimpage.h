// Inside the optimisation: its identity record, and the page, plots and
// console table of each optimised tensor (row t stored, row r its result,
// rows q0..q0+n-1 its trials). Radians in the tensor set, degrees shown.
#pragma once
#include <string_view>

#include "general/console.h"

namespace qel {

constexpr int optimtitlelen = 25;   // run title and global error name
constexpr procid id_sttoptim{"sttoptim   ", " 9.4", "14-05-2009"};

// The storage column of the parameter scan irep scans.
int optcolumn(int irep);
// Axis 1 or a standard axis for the scanned parameter, axis 2 for the error
// (capped at 150 degrees), box 1 and the window of subplot 13.
void optpageaxes(int irep);
// The captions, the fault net, the three axis frames and the error box; on
// a new page unless first or superposing.
void optpageframe(int irep, bool first, std::string_view title);
// The axes of rows t, r and the trials on the nets, the error curve.
void optpageplots(int irep, int t, int r, int q0, int n);
// The 13-line table of rows t and r (15 when r is not an improvement).
void opttable(int t, int r, bool improved);

}  // namespace qel
