// Random reduced stress tensors and the order of the stress-tensor set by fit
// measure, for the random search.
#pragma once

namespace qel {

// Rows it1..it2 of th, ph, ps, r0 (arrays of mt values, pointers to element
// 1) drawn from the run's generator, four numbers per row in that order:
// orientations uniform over frames of three unsigned axes, r0 in [0, 1).
void sttrand3(float* th, float* ph, float* ps, float* r0, int mt, int it1, int it2);
// The first it2 tensors ranked by ftm (smallest first); rows 1..ns receive
// the ns best: Euler angles, r0, ftm, axis azimuths and plunges and matrix.
// Identifiers, labels and coordinates stay with their rows. The order is
// left in integer column 4, the real work column 16 is the move buffer.
void sttsort(int ns, int it2);

}  // namespace qel
