// Fault-slip column files: which file column feeds which variable of the
// type being read, the call of the column reader, the dip direction turned
// into a strike, and the labels of the two-plane types.
#include <string_view>

#include "fault/fsread.h"
#include "fault/fstype.h"
#include "general/colfile.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/mode.h"

namespace qel {

namespace {

constexpr int idfps = 300;           // one plane per datum in format 2
constexpr int idfpsxyz = 313;        // one plane and X, Y, Z in format 2
constexpr int idcpsxyz = 323;
constexpr int fmtoneplane = 2;
constexpr int fmtdipdir = 2;         // "dip, dip direction" of types 400, 411
constexpr int ncoord = 3;            // X, Y, Z lead the 313 and 323 layouts
constexpr int planecols = 6;         // the two planes of a 313 or 323 file

bool dipdirformat(int id, int ifmt) { return (id == 400 || id == 411) && ifmt == fmtdipdir; }

// The file column of every real variable of the type.
void filecolumns(int id, int ifmt) {
  fsblk1_t& b = fsblk1;
  for (int v = 1; v <= b.nvarfs; ++v) b.jfsfcol(v) = v;
  if (id == idfpsxyz || id == idcpsxyz) {
    // The planes come first in the file, X, Y, Z after them.
    const int first = ifmt == fmtoneplane ? ncoord + 1 : planecols + 1;
    for (int v = ncoord + 1; v <= b.nvarfs; ++v) b.jfsfcol(v) = v - ncoord;
    for (int c = 1; c <= ncoord; ++c) b.jfsfcol(c) = first + c - 1;
  }
}

// The column reader on the set's arrays; true when data were read.
bool readcolumns(textref varexpl, int nvar) {
  fsblk1_t& b = fsblk1;
  fsblk2_t& t = fsblk2;
  fsreadblk& r = fsreadcom;
  r.idisp = 4;
  r.iskip = 2;
  r.ititle = 1;
  r.iheader = 2;
  int ierr = 0;
  readreal6(ierr, t.titlefs, t.filefs, varexpl, fsread_unit, r.idisp, r.iskip, r.ititle, r.iheader,
            b.jfsacol.ptr(), b.jfsfcol.ptr(), tarr(t.varfsnam.ptr()), nvar, mvafs, b.rfs.col(1),
            tarr(t.rfscolnam.ptr()), b.nfs, b.ncolrfs, mfs, mcolrfs, 1, mode_caller_menu);
  return ierr == 0;
}

// Labels 1..nfs, as texts, for the two-plane types.
void rowlabels() {
  fsblk1_t& b = fsblk1;
  fsblk2_t& t = fsblk2;
  const int jc = b.jfsacol(b.ivfslabel);
  t.cfscolnam(jc) = "added label";
  for (int i = 1; i <= b.nfs; ++i) {
    int nchar = 0;
    intg2char(t.cfs(i, jc), nchar, lcfs, i);
  }
}

fsreadway plainread(textref varexpl, int id, int ifmt) {
  fsblk1_t& b = fsblk1;
  fsreadblk& r = fsreadcom;
  int nvar = b.nvarfs;
  r.lcompnp2 = false;
  if (ifmt == fmtoneplane && id == idfps) {
    nvar = 3;
    r.lcompnp2 = true;
  } else if (ifmt == fmtoneplane && id == idfpsxyz) {
    nvar = 6;
    r.lcompnp2 = true;
  }
  filecolumns(id, ifmt);
  if (!readcolumns(varexpl, nvar)) return fsreadway::gaveup;
  if (b.nmultfs == 2) rowlabels();
  r.lindex = true;
  r.ldeg = true;
  submenuhead(id_fsread);
  return fsreadway::readclosed;
}

// Dip and dip direction: the dip direction is read into the strike variable,
// shown meanwhile as "dip_direction", and turned into the strike.
fsreadway dipdirread(textref varexpl) {
  fsblk1_t& b = fsblk1;
  fsblk2_t& t = fsblk2;
  fsreadblk& r = fsreadcom;
  for (int v = 1; v <= b.nvarfs; ++v) b.jfsfcol(v) = v;
  const int vaz = b.ivazi(b.imultfs);
  const int vdip = b.ivdip(b.imultfs);
  const ftext<10> saved = t.varfsnam(vaz);
  t.varfsnam(vaz) = "dip_direction";
  b.jfsfcol(vaz) = 2;
  b.jfsfcol(vdip) = 1;
  int nvar = b.nvarfs;
  const bool read = readcolumns(varexpl, nvar);
  if (read) {
    submenuhead(id_fsread);
    wito({"Converting dip direction to strike"});
    const int jc = b.jfsacol(vaz);
    for (int i = 1; i <= b.nfs; ++i) b.rfs(i, jc) -= 90.0f;
  }
  t.varfsnam(vaz) = saved;
  if (!read) return fsreadway::gaveup;
  r.lcompnp2 = false;
  r.lindex = true;
  r.ldeg = true;
  return fsreadway::readclosed;
}

}  // namespace

fsreadway fsreadcol(textref varexpl, int& ndatum) {
  ndatum = 0;
  const fsblk1_t& b = fsblk1;
  const int id = b.idtypfs(b.itypfs);
  if (dipdirformat(id, b.ifmtfsin)) return dipdirread(varexpl);
  return plainread(varexpl, id, b.ifmtfsin);
}

}  // namespace qel
