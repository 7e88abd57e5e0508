// CMT moment-tensor catalogues read as fault-plane solutions: dek (four
// lines per event) and ndk (five), the two nodal planes of the last line in
// whole degrees, and for type 313 the date and time as label with latitude,
// longitude and depth of the first line. Columns are 1-based and inclusive.
#include <string>

#include "fault/fixcol.h"
#include "fault/fsreadcat.h"
#include "fault/fstype.h"
#include "general/conv.h"
#include "general/fileopen.h"

namespace qel {

namespace {

constexpr int fmtdek = 3;

using fk = fixkind;

// Line 1 of an event: label, latitude, longitude, depth.
constexpr fixfield dekloc[] = {
    {10, 28, fk::text}, {30, 35, fk::real, 2}, {37, 43, fk::real, 2}, {45, 49, fk::real, 1}};
constexpr fixfield ndkloc[] = {
    {6, 26, fk::text}, {27, 33, fk::real, 2}, {34, 41, fk::real, 2}, {42, 47, fk::real, 1}};
// Last line: strike, dip, rake of plane 1, then of plane 2.
constexpr fixfield dekplanes[] = {{50, 53, fk::real}, {54, 56, fk::real}, {58, 61, fk::real},
                                  {62, 65, fk::real}, {66, 68, fk::real}, {70, 73, fk::real}};
constexpr fixfield ndkplanes[] = {{57, 60, fk::real}, {61, 63, fk::real}, {64, 68, fk::real},
                                  {69, 72, fk::real}, {73, 75, fk::real}, {76, 80, fk::real}};

struct cmtlayout {
  int nlines;
  std::span<const fixfield> loc;
  std::span<const fixfield> planes;
};
constexpr cmtlayout dek{4, dekloc, dekplanes};
constexpr cmtlayout ndk{5, ndkloc, ndkplanes};

// Event i of the file into row i; the location only when `withloc`.
sys::rdst cmtevent(const cmtlayout& l, bool withloc, int i) {
  fsblk1_t& b = fsblk1;
  std::string line;
  fixval v[6];
  for (int k = 1; k <= l.nlines; ++k) {
    const sys::rdst s = sys::ureadline(fsread_unit, line);
    if (s != sys::rdst::ok) return s;
    if (k == 1 && withloc) {
      if (!fixread(line, l.loc, v)) return sys::rdst::err;
      fsblk2.cfs(i, b.jfsacol(b.ivfslabel)) = v[0].t;
      b.rfs(i, b.jfsacol(b.ivccfs(1))) = v[2].r;
      b.rfs(i, b.jfsacol(b.ivccfs(2))) = v[1].r;
      b.rfs(i, b.jfsacol(b.ivccfs(3))) = v[3].r;
    } else if (k == l.nlines) {
      if (!fixread(line, l.planes, v)) return sys::rdst::err;
      for (int p = 1; p <= 2; ++p) {
        b.rfs(i, b.jfsacol(b.ivazi(p))) = v[3 * p - 3].r;
        b.rfs(i, b.jfsacol(b.ivdip(p))) = v[3 * p - 2].r;
        b.rfs(i, b.jfsacol(b.ivrak(p))) = v[3 * p - 1].r;
      }
    }
  }
  return sys::rdst::ok;
}

}  // namespace

void fscatopen(textref varexpl) {
  fsblk1_t& b = fsblk1;
  fsblk2_t& t = fsblk2;
  opef2(t.filefs, varexpl, fsread_unit, "old", open_asks);
  t.titlefs = t.filefs.view();
  const char* names[2][3] = {{"strike.1", "dip.1", "rak.1"}, {"strike.2", "dip.2", "rak.2"}};
  for (int p = 1; p <= b.nmultfs; ++p) {
    t.rfscolnam(b.jfsacol(b.ivazi(p))) = names[p - 1][0];
    t.rfscolnam(b.jfsacol(b.ivdip(p))) = names[p - 1][1];
    t.rfscolnam(b.jfsacol(b.ivrak(p))) = names[p - 1][2];
  }
  const char* ccnames[3] = {"longitude", "latitude", "depth"};
  for (int k = 1; k <= b.nccfs; ++k) t.rfscolnam(b.jfsacol(b.ivccfs(k))) = ccnames[k - 1];
  t.cfscolnam(b.jfsacol(b.ivfslabel)) = "added label";
  b.nfs = 0;
}

fsreadway fscatend(int n, bool lcompnp2) {
  fsblk1.nfs = n;
  fsreadcom.lcompnp2 = lcompnp2;
  fsreadcom.lindex = true;
  fsreadcom.ldeg = true;
  return fsreadway::readopen;
}

fsreadway fsreadcmt(textref varexpl, int& ndatum) {
  fsblk1_t& b = fsblk1;
  const bool withloc = b.nccfs == 3;   // type 313; type 300 has no location
  const cmtlayout& l = b.ifmtfsin == fmtdek ? dek : ndk;
  fscatopen(varexpl);
  int n = 0;
  const catend e = readevents(mfs, id_fsread, fullmaybe, [&](int i) { return cmtevent(l, withloc, i); }, n);
  if (e == catend::error) {
    ndatum = n;
    return fsreadway::datumerror;
  }
  if (!withloc) {
    // No label in the file: each datum's row number, as a column file gets.
    const int jc = b.jfsacol(b.ivfslabel);
    for (int i = 1; i <= n; ++i) {
      int nchar = 0;
      intg2char(fsblk2.cfs(i, jc), nchar, lcfs, i);
    }
  }
  return fscatend(n, false);
}

}  // namespace qel
