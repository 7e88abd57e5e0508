// The scatter and coordinate pages of the fault-slip display: strike
// relative to a reference azimuth against rake or rake guide, strike, dip
// and rake against a coordinate, coordinate histograms. Internal to
// src/display. Angles in radians (North-East-Down, A&R convention).
#pragma once
#include "display/fsdisplaypages.h"

namespace qel {

// The strike folded onto a half turn: a = strike - azsh1r reduced into
// [0, 2pi), never 2pi itself (a rounding up to 2pi becomes 0); when a is
// pi or more it becomes a - pi and `upper` is set (symbol 8 instead of 7).
struct foldedstrike {
  float a;
  bool upper;
};
foldedstrike fsfoldstrike(float strike, float azsh1r);

// The rake guide: the polar angle, in (-pi, pi], of (cos rake,
// sin rake / cos dip), on the same side of zero as the rake (a rake of 180
// degrees keeps 180). False for a vertical plane (|cos dip| < 1e-6, the
// single-precision 90 degrees included), which has no guide.
bool fsrakeguide(float rake, float dip, float& guide);

// True for the codes whose page is built here: 200, 210, 220, 230, 320.
bool fsazrakecode(int code);
// Draws page `code` (the plot file open, header and caption drawn).
void fsazrakepage(int code, const fsdispcols& c);

}  // namespace qel
