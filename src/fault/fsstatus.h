// The data status block of the fault-slip set, on the standard output unit.
#pragma once

namespace qel {

// datastatus4 with the data name "FAULT" and the set's names, counts and
// tables; ilist the listing level (0 basic block .. 3 all), intera its mode.
void fsstatus(int ilist, int intera);

}  // namespace qel
