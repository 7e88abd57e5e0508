// The misfit result file of the fault x tensor analysis (codes 100, 101).
#pragma once

namespace qel {

// Writes the results of tensors ist01..ist02 (of the nsttcomp computed) over
// data ifs01..ifs02; itype the output proposed; mode 1 writes at once, mode 0
// opens the output menu, modes 4 and 5 load the defaults.
void fsxsttwrite(int& nsttcomp, int& ist01, int& ist02, int& ifs01, int& ifs02, int& itype, int intera);

}  // namespace qel
