// Plunge- and dip-area weighting: a copy of a filled histogram in which each
// bin count is scaled by the inverse of its hemisphere area.
#pragma once

namespace qel {

constexpr int hstweightplunge = 1;   // weight type: plunges of lines
constexpr int hstweightdip = 2;      // weight type: dips of planes

// ihwght: the histogram that receives the weighted counts, on the same X
// axis as ihinit; ihinit: the filled initial histogram (type 1 or more);
// iweightype: 1 plunge, 2 dip. The weights are left in weight1. A refusal is
// reported in an error box and changes nothing.
void hstweight(int ihwght, int ihinit, int iweightype);

}  // namespace qel
