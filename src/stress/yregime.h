// The tectonic regime: a value from 0 to 3 per tensor from r0 and the index
// of its vertical axis (0-1 S1 vertical, 1-2 S2, 2-3 S3), the annotation
// settings of the regime diagram (block yregframw) and the diagram frame:
// a column of three bands beside an r0 box crossed by the regime zigzag.
#pragma once
#include "system/ftext.h"

namespace qel {

// Annotation of the diagram's two axes: the r0 axis (x) of the box and the
// regime axis (y). The values map onto the box whatever the user units.
struct yregframwblk {
  float xw1, xw2, xwd, xwsiz;   // r0 annotation ends, step, size (cm; also the band labels)
  float yw1, yw2, ywd, ywsiz;   // regime annotation ends, step, size (cm)
  int nxwdig, nxsubtic;         // r0 decimals, subtics between tics
  int nywdig, nysubtic;         // regime decimals, subtics between tics
  ftext<5> xwlab;               // r0 axis label
  ftext<15> ywlab;              // regime axis label
};
extern yregframwblk yregframw;

// yreg(i), i = 1..nd: 1 - r0 (isv 1), 1 + r0 (isv 2), 3 - r0 (isv 3); any
// other isv gives -0.2 in a warning box of its own.
void yregime1(float* yreg, const float* r0, const int* isv, int nd);

// The settings of yregframw, passed label before decimals and size after
// them: modes 2, 3 return the stored ones, 4, 5 the defaults, 0, 1 take the
// caller's untested; even modes run the menu (100 r0 axis, 200 regime axis,
// 99); every mode stores the result.
void srepyregime(float& xw1a, float& xw2a, float& xwda, textref xwlaba, int& nxwdiga, float& xwsiza,
                 int& nxsubtica, float& yw1a, float& yw2a, float& ywda, textref ywlaba,
                 int& nywdiga, float& ywsiza, int& nysubtica, int intera);

// Draws the frame in the user units of the current subplot: the band column
// ux1..ux2 and the r0 box ux2..ux3, both from uy1 up to uy4. Switches (0
// off): it, ib annotate the box's top and bottom and write "Sv" above or
// below the column; il annotates the column's left side, ir the box's right
// side. Text size, alignment and angle are set back afterwards.
void repyregime(float ux1, float ux2, float ux3, float uy1, float uy4, int it, int ib, int il, int ir);

}  // namespace qel
