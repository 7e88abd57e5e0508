// The read entry of the field-notebook tables: the file opened and its
// header set up as the format has it, the title read, the header lines
// skipped, then the record reader of the pair. The quadrant readers leave
// degrees, the trend-plunge reader radians; ids come from the file.
#include <string>

#include "fault/fsreadetc.h"
#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/colfile.h"
#include "general/console.h"
#include "general/fileopen.h"
#include "general/mode.h"
#include "system/units.h"

namespace qel {

namespace {

constexpr int idslip = 100, idstrat = 150, idplane = 400;
constexpr int fmttab = 3, fmtfaille = 4, fmttp = 5;

// Header settings of a format: lines shown, lines skipped, title line,
// column-name line.
struct headset {
  int idisp, iskip, ititle, iheader;
};
constexpr headset faillehead{3, 1, 1, 0};
constexpr headset freehead{4, 2, 1, 2};

fsreadway fail(textref varexpl, std::string_view why) {
  varexpl.assign(why);
  return fsreadway::failed;
}

// The record reader of the current pair on the set's columns; ierr as the
// readers give it.
void readrecords(int id, int ifmt, int& ierr) {
  fsblk1_t& b = fsblk1;
  float* az = b.rfs.col(b.jfsacol(b.ivazi(1)));
  float* dp = b.rfs.col(b.jfsacol(b.ivdip(1)));
  int* ids = b.ifs.col(b.jfsacol(b.ivind));
  const int iformat = ifmt == fmtfaille ? etc_fixed : etc_free;
  if (id == idplane) {
    retfp2ak(az, dp, ids, mfs, fsread_unit, ierr, b.nfs, iformat);
    return;
  }
  float* rk = b.rfs.col(b.jfsacol(b.ivrak(1)));
  if (id == idstrat) {
    remfss02ak(az, dp, rk, b.rfs.col(b.jfsacol(b.ivazistrat)), b.rfs.col(b.jfsacol(b.ivdipstrat)), ids,
               mfs, fsread_unit, ierr, b.nfs);
  } else if (ifmt == fmttp) {
    rtpfs2ak(az, dp, rk, ids, b.nfs, ierr, mfs, fsread_unit, etc_fixed);
  } else {
    retfs2ak(az, dp, rk, ids, mfs, fsread_unit, ierr, b.nfs, iformat);
  }
}

void namecolumns(int id) {
  const fsblk1_t& b = fsblk1;
  fsblk2_t& t = fsblk2;
  t.ifscolnam(b.jfsacol(b.ivind)) = "ID_input";
  t.rfscolnam(b.jfsacol(b.ivazi(1))) = "Strike";
  t.rfscolnam(b.jfsacol(b.ivdip(1))) = "Dip";
  if (id == idplane) return;
  t.rfscolnam(b.jfsacol(b.ivrak(1))) = "Rake";
  if (id != idstrat) return;
  t.rfscolnam(b.jfsacol(b.ivazistrat)) = "Strike_Strati";
  t.rfscolnam(b.jfsacol(b.ivdipstrat)) = "Dip_Strati";
}

}  // namespace

fsreadway fsreadetc(textref varexpl, int& ndatum) {
  ndatum = 0;
  fsblk1_t& b = fsblk1;
  fsblk2_t& t = fsblk2;
  fsreadblk& r = fsreadcom;
  const int id = b.idtypfs(b.itypfs);
  const int ifmt = b.ifmtfsin;
  opef2(t.filefs, varexpl, fsread_unit, "old", open_asks);
  const headset h = ifmt == fmtfaille ? faillehead : freehead;
  r.idisp = h.idisp;
  r.iskip = h.iskip;
  r.ititle = h.ititle;
  r.iheader = h.iheader;
  int ierr = 0;
  sfheader1(ierr, r.idisp, r.iskip, r.ititle, r.iheader, t.filefs, fsread_unit, mode_caller_menu);
  if (ierr == 1) return fail(varexpl, "WHILE READING HEADER LINES");
  ierr = 0;
  getftitle1(ierr, t.titlefs, t.filefs, fsread_unit, r.ititle, mode_caller_menu);
  if (ierr == 1) return fail(varexpl, "WHILE READING TITLE");
  sys::urewind(fsread_unit);
  for (int k = 1; k <= r.iskip; ++k) {
    std::string line;
    if (sys::ureadline(fsread_unit, line) != sys::rdst::ok) return fail(varexpl, "WHILE SKIPPING HEADER");
  }
  ierr = 0;
  readrecords(id, ifmt, ierr);
  r.ldeg = ifmt != fmttp;
  if (ierr == 1) {
    warninghead(id_fsread);
    wito({"THE INPUT FILE CONTAINS ERRORS"});
    wito({"DATA HAVE BEEN ALTERED TO RECOVER ERRORS"});
    wito({"EXECUTION CONTINUES WITH ALTERED DATA"});
    wito({"==> NEED TO CORRECT INPUT FILE"});
    wito({"==>       AND RUN AGAIN"});
    warningtail00();
  } else if (ierr != 0) {
    return fail(varexpl, "WHILE READING DATA");
  }
  namecolumns(id);
  r.lcompnp2 = false;
  r.lindex = false;
  return fsreadway::readopen;
}

}  // namespace qel
