// The error-level colour scale of the fault x tensor analysis: the upper
// bound (degrees) and colour index of each level, the colour code of the
// per-tensor pages, the plane colours and the s0 values of the friction
// lines. Level 0 holds the lower bound and the colour of errors off the scale.
#pragma once
#include "system/farray.h"

namespace qel {

constexpr int mlevel = 4;   // levels beside level 0

struct fsxsttparam1_t {
  int nlevel;                         // number of levels, level 0 not counted
  farrb<int, 0, mlevel> ivaluelevel;  // colour index of each level
  int icolorcode;                     // 0 no colour, 1 by plane, 2 by error level
  farr<int, 2> icolornp;              // colour of planes 1 and 2
  farrb<float, 0, mlevel> rvaluelevel;   // 0: lower bound; k: upper bound of level k
  farr<float, 3> rpar1;               // s0 of the friction lines
};
extern fsxsttparam1_t fsxsttparam1;

// Loads the start-up scale (the analysis's start-up call is its only loader);
// rpar1 is left as it is.
void loadfsxsttparam1();

// Level of an individual error e in degrees: the first level k whose upper
// bound e does not exceed; 0 below the lower bound, above the last bound or
// not a number. A bound belongs to the lower level.
int fsxsttlevel(float e);

}  // namespace qel
