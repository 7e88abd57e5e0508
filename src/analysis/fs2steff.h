// Optimal stress of fault-slip data: the active plane of every datum of a
// range of the fault-slip set becomes one stress tensor, its Coulomb-optimal
// tensor or its P, B, T tensor, all with one chosen r0. Radians in memory,
// North-East-Down frames stored column by column.
#pragma once

#include "analysis/stt2cps.h"

namespace qel {

// Settings kept for the whole run and the values of one visit.
struct fs2steffblk {
  float tp0;                      // friction coefficient mu
  float phi0r, phi0d;             // friction angle atan(mu), radians and degrees
  float phi1r;                    // phi/2 - pi/4: rotation of the optimal-stress matrix
  float se1[9];                   // Y(phi1r): SG = EG se1
  float qe1[9];                   // Y(-pi/4): SG = EG qe1, the P, B, T axes
  float r0set;                    // r0 of every new tensor, in [0, 1]
  convplot plot;
  int ifs1, ifs2, ntsave1;        // the range converted and its length
};
extern fs2steffblk fs2steffcom;

// Modes 4, 5 load the defaults and return; every other mode checks the
// fault-slip set and runs the menu until 99.
void fs2steff(int intera);

// Codes 100 (optimal stress) and 110 (P, B, T) of the menu on the data
// ifs1..ifs2: the stress-tensor set replaced by the new tensors.
void fs2steffcompute(int icode);

}  // namespace qel
