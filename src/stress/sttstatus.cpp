// The stress-tensor set handed to the data status block.
#include "stress/sttstatus.h"

#include "general/console.h"
#include "general/datastatus.h"
#include "stress/stttype.h"

namespace qel {

void sttstatus(int ilist, int intera) {
  const sttblk1_t& b = sttblk1;
  const sttblk2_t& t = sttblk2;
  // The current type index b.itypstt selects both the type name and the type id; the name and
  // column tables are passed as raw pointers with their used counts and capacities, and the block
  // goes to unit iocom.ito.
  datastatus4("STRESS TENSOR", t.typsttnam(b.itypstt), b.idtypstt(b.itypstt), t.filestt, t.titlestt,
              b.nstt, mstt, t.varsttnam.ptr(), b.nvastt, mvastt, b.ivastttype.ptr(), b.jsttacol.ptr(),
              t.rsttcolnam.ptr(), b.ncolrstt, mcolrstt, t.isttcolnam.ptr(), b.ncolistt, mcolistt,
              t.csttcolnam.ptr(), b.ncolcstt, mcolcstt, ilist, iocom.ito, intera);
}

}  // namespace qel
