// Pieces of the all-tensor pages of the fault x tensor analysis, drawn in
// the plot file that is open, and its tensor table on the console.
#pragma once
#include "analysis/fsxsttanalyse.h"

namespace qel {

// The global-error axis range: lo and hi cut to integers (hi plus one) and
// rounded by the degree rule; step and nsint its tick step and sub-ticks.
void fsxsttrange(float lo, float hi, int& ilo, int& ihi, int& step, int& nsint);

// The global errors of the range against the tensor number in subplot isub,
// on axis 1 rebuilt from the angular-error axis (box 1: axes 4 and 1).
void fsxsttglobalbox(int isub, const fsxsttvisit& v);

// The legend of the error levels and the error matrix in subplot isub: one
// cell per datum 1..nfs and tensor of the range, in its level's colour.
void fsxsttmatrix(int isub, const fsxsttvisit& v);

// The tensor parameter table of the range.
void fsxstttable(const fsxsttvisit& v);

}  // namespace qel
