// The data status block of the stress-tensor set, on the standard output unit.
#pragma once

namespace qel {

// datastatus4 with the data name "STRESS TENSOR" and the set's names, counts
// and tables; ilist the listing level (0 basic block .. 3 all), intera its mode.
void sttstatus(int ilist, int intera);

}  // namespace qel
