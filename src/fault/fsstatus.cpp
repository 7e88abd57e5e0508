// The fault-slip set handed to the data status block.
#include "fault/fsstatus.h"

#include "fault/fstype.h"
#include "general/console.h"
#include "general/datastatus.h"

namespace qel {

void fsstatus(int ilist, int intera) {
  const fsblk1_t& b = fsblk1;
  const fsblk2_t& t = fsblk2;
  // Passes the current type name and id, the file and title, the counts next to their capacities,
  // and the name tables. The listing is written to unit iocom.ito.
  datastatus4("FAULT", t.typfsnam(b.itypfs), b.idtypfs(b.itypfs), t.filefs, t.titlefs, b.nfs, mfs,
              t.varfsnam.ptr(), b.nvafs, mvafs, b.ivafstype.ptr(), b.jfsacol.ptr(), t.rfscolnam.ptr(),
              b.ncolrfs, mcolrfs, t.ifscolnam.ptr(), b.ncolifs, mcolifs, t.cfscolnam.ptr(), b.ncolcfs,
              mcolcfs, ilist, iocom.ito, intera);
}

}  // namespace qel
