// Both planes side by side and the beach-ball hand-over of the fault-slip
// display. Subplots of the standard page: nets 3, 2, 1 the left column from
// the top (plane 1), 6, 5, 4 the right column (plane 2); 32 the beach-ball
// page.
#include "display/fsdisplayplanes.h"

#include "display/fpsbchbll.h"
#include "display/fs2steplt1.h"
#include "display/fsdisplay.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "general/mode.h"
#include "projection/stereo/spfsadri.h"

namespace qel {
namespace {

// Net of plot type k (1 planes with slip, 2 poles, 3 slips) of plane p.
constexpr int isubplt[2][3] = {{3, 2, 1}, {6, 5, 4}};
constexpr int beachballsubplot = 32;
constexpr int radians = 0;   // the angle unit the beach-ball module is given

// Types whose two planes are nodal or conjugate planes of one mechanism.
bool mechanisms(int id) { return id == 300 || id == 313 || id == 320 || id == 323; }

// The labels handed to the beach-ball module, in its own text length.
farr<ftext<35>, mfs> bblabel;

}  // namespace

bool fsplanescode(int code) { return code == 300 || code == 301; }

void fsplanespage(int code, const fsdispcols& c) {
  fsblk1_t& b = fsblk1;
  if (!b.lfsadri) return;
  const fsdispblk& s = fsdispcom;
  for (int p = 1; p <= b.nmultfs; ++p)
    for (int k = 1; k <= 3; ++k) {
      const int sp = isubplt[p - 1][k - 1];
      if (code == 301) {
        fs2steplt1(sp, p, s.iplidfs, k, 1, b.nfs, mode_caller);
        continue;
      }
      int itype = k;
      spfsadri(itype, sp, b.isymbfs.ptr(2 * k - 1), s.iplidfs, b.rfs.col(c.jazi(p)), b.rfs.col(c.jdip(p)),
               b.rfs.col(c.jrak(p)), b.ifs.col(c.jid), b.nfs, fsblk2.titlefs.view(), fsblk2.filefs.view(),
               mode_caller);
    }
}

void fsbeachballs(const fsdispcols& c) {
  fsblk1_t& b = fsblk1;
  if (!(mechanisms(b.idtypfs(b.itypfs)) && b.lfsadri && b.nmultfs == 2)) {
    wito({"No beach ball plots for this type of data"});
    return;
  }
  const int jlab = b.jfsacol(b.ivfslabel);
  for (int i = 1; i <= b.nfs; ++i) bblabel(i) = fsblk2.cfs(i, jlab).view();
  fpsbchbll(b.rfs.col(c.jazi(1)), b.rfs.col(c.jdip(1)), b.rfs.col(c.jrak(1)), b.rfs.col(c.jazi(2)),
            b.rfs.col(c.jdip(2)), b.rfs.col(c.jrak(2)), bblabel.ptr(1), mfs, b.nfs, beachballsubplot, radians,
            mode_caller_menu);
}

}  // namespace qel
