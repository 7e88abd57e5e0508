// The reduced Mohr diagram: principal stresses scaled to s1 = 1, s3 = 0,
// s2 = 1 - r0, so a diagram depends on the shape ratio r0 alone. User units
// of the current subplot: x the reduced normal stress (0 at s3, 1 at s1),
// y the reduced shear stress. Its look is kept in block mohfram.
#pragma once
#include "system/ftext.h"

namespace qel {

// Frame types.
constexpr int mohr_none = 0;   // no frame drawn
constexpr int mohr_full = 1;   // full circles, shear stress of both signs
constexpr int mohr_half = 2;   // half circles, shear stress >= 0

struct mohfram_t {
  int nps;            // points of a full circle
  int imo;            // frame type
  ftext<3> xlab;      // normal-stress label
  ftext<3> ylab;      // shear-stress label
  ftext<20> label;    // title
};
extern mohfram_t mohfram;

// Set-up of mohfram: modes 2, 3 give back the stored values, 4, 5 the
// defaults (200 points, half circles, "Sn", "tau", "Reduced Mohr"), 0, 1
// take the caller's untested; even modes run the menu (points 1..1000,
// frame type 0..2; the texts are shown only). Stored in every mode.
void srepmohr(textref xlaba, textref ylaba, textref labela, int& npsa, int& imoa, int intera);

// Draws the diagram of shape ratio r0 (0..1): the axes with their labels,
// the circles s3-s2, s3-s1 and s2-s1, "r0 = " with r0 and the title. Frame
// type 0 draws nothing. Text angle and alignment come back as they were.
void repmohr2(float r0);

// Friction lines tau = tp0 (sn - 1 + 1/s0(i)), i = 1..nline, from sn = 0 up
// to sn = 1 or to the shear limit; mirrored below the axis with full
// circles. A line with s0(i) = 0 is reported and skipped. The running point
// keeps a count of 2 and the curve buffer the last line.
void s0line(float tp0, const float* s0, int nline);

}  // namespace qel
