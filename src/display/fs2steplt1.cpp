// Stereonet of the fault-slip set from the EG matrices: column 1 of a
// datum's matrix is its unit slip vector, column 3 the unit pole of its
// plane (North-East-Down). The projected points go to private work arrays,
// so no column of the set is touched.
#include "display/fs2steplt1.h"

#include <string>

#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "plot/subplot.h"
#include "projection/stereo/dspax.h"
#include "projection/stereo/dspgc.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/spron.h"
#include "system/farray.h"

namespace qel {
namespace {

constexpr procid id_fs2steplt1{"fs2steplt1", " 4.3", "02-04-2009"};
constexpr int gcpoints = 40;    // points per great circle
constexpr int countroom = 6;    // digits of the count after "N = "
constexpr int colslip = 1;      // EG column of the slip vector
constexpr int colpole = 3;      // EG column of the pole

std::string_view typelabel(int itype) {
  switch (itype) {
    case fsplot_poles: return "POLES";
    case fsplot_slips: return "SLIPS";
    case fsplot_planes: return "PLANES";
    default: return "FAULT+SLIP";
  }
}

void datalines() {
  const fsblk1_t& b = fsblk1;
  wito({"Data name =", fsblk2.typfsnam(b.itypfs).view()});
  wito({"Data ID   =", fint(b.idtypfs(b.itypfs), 6)});
}

void label(int ilab, std::string_view text) {
  ftext<stereolabellen> t(text);
  int ion = 1;
  srepstereolabel1(t, ion, ilab, mode_caller);
}

// Projected points of one plane of the rows drawn, and their hemisphere flags.
struct workpoints {
  farr<float, mfs> x, y;
  farr<int, mfs> flag;
};

void drawpoints(workpoints& w, int p, int col, int inb, int ifs01, int n) {
  fsblk1_t& b = fsblk1;
  spmg2cc(w.x.ptr(), w.y.ptr(), w.flag.ptr(), &b.egfs(p)(1, 1, ifs01), n, col);
  if (inb == 1)
    daxi1(w.x.ptr(), w.y.ptr(), w.flag.ptr(), b.ifs.col(b.jfsacol(b.ivind), ifs01), n);
  else
    dax1(w.x.ptr(), w.y.ptr(), w.flag.ptr(), n);
}

void setpair(int k) {
  int s1 = fsblk1.isymbfs(2 * k - 1), s2 = fsblk1.isymbfs(2 * k);
  sdspaxsymb(s1, s2, mode_caller);
}

}  // namespace

void fs2steplt1(int isubplt, int inptype, int inb, int itypea, int ifs01, int ifs02, int) {
  const fsblk1_t& b = fsblk1;
  if (!b.lfsadi) {
    warninghead(id_fs2steplt1);
    datalines();
    wito({"CANNOT DISPLAY THIS DATA TYPE"});
    wito({"===> EXITING WITHOUT ACTION"});
    warningtail00();
    return;
  }
  int itype = itypea;
  if (itype < fsplot_faultslip || itype > fsplot_planes) {
    warninghead(id_fs2steplt1);
    wito({"Plot type   =", fint(itype, 6)});
    wito({"UNKNOWN TYPE"});
    wito({"===> REPLACING BY"});
    wito({"Plot type   =", fint(fsplot_faultslip, 6)});
    warningtail00();
    itype = fsplot_faultslip;
  }
  if ((itype == fsplot_faultslip || itype == fsplot_slips) && !b.lfsadri) {
    warninghead(id_fs2steplt1);
    wito({"Plot type =", fint(itype, 6)});
    datalines();
    wito({"CANNOT DISPLAY SLIP FOR THIS DATA TYPE"});
    wito({"===> REPLACING BY"});
    wito({"Plot type   =", fint(fsplot_planes, 6)});
    warningtail00();
    itype = fsplot_planes;
  }
  int p1 = b.imultfs, p2 = b.imultfs;
  if (inptype > b.nmultfs) {
    p1 = 1;
    p2 = b.nmultfs;
  } else if (inptype > 0) {
    p1 = p2 = inptype;
  }

  int s = isubplt;
  ssubplot(s, mode_caller);
  srepstereo0(stereo_clearcorners);
  const int n = ifs02 - ifs01 + 1;
  label(slot_lowright, typelabel(itype));
  label(slot_lowleft, fsblk2.titlefs.view());
  label(slot_upleft, fsblk2.filefs.view());
  ftext<countroom> count;
  int nchar = 0;
  intg2char(count, nchar, countroom, n * (p2 - p1 + 1));
  label(slot_upright, "N = " + std::string(count.view().substr(0, static_cast<std::size_t>(nchar))));
  repstereo();

  static workpoints w;   // 1100 points: kept off the stack
  if (itype == fsplot_poles) {
    setpair(2);
    for (int p = p1; p <= p2; ++p) drawpoints(w, p, colpole, inb, ifs01, n);
  }
  if (itype == fsplot_faultslip || itype == fsplot_slips) {
    setpair(itype == fsplot_faultslip ? 1 : 3);
    for (int p = p1; p <= p2; ++p) drawpoints(w, p, colslip, inb, ifs01, n);
  }
  if (itype == fsplot_faultslip || itype == fsplot_planes) {
    int np = gcpoints;
    sdspgc(np, mode_caller);
    farr<int, mp> iw1{};
    for (int p = p1; p <= p2; ++p) dspmg2gc(iw1, &fsblk1.egfs(p)(1, 1, ifs01), n, colpole);
  }
}

}  // namespace qel
