// Plot symbols of the principal axes of stress tensors (isymbstt of sttblk1):
// one stereonet pair per axis, S1, S2, S3, each lower then upper hemisphere.
#pragma once

namespace qel {

constexpr int nsymbstt = 6;

// Modes 4, 5 load the defaults (4 then runs the menu); nothing comes from
// the caller, so 0 and 2 both run the menu on the stored slots and the odd
// modes do nothing.
void sstt(int intera);

}  // namespace qel
