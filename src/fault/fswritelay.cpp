// The record layouts of the fault data table file: a title line, a header of
// quoted column names (none in the fixed-column layout), one record per
// datum. Angles are the set's radians turned into degrees in single
// precision, without range reduction; fields are separated by one TAB.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "fault/fstype.h"
#include "fault/fswrite.h"
#include "fault/sdr2ap.h"
#include "general/boxes.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/tabfield.h"
#include "math/angles.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {

namespace {

constexpr char tab = '\t';
constexpr char qot = '\'';
constexpr std::string_view qtq = "'\t'";
constexpr int wangle = 6, dangle = 1;     // angles: F6.1
constexpr int wcoord = 11, dcoord = 4;    // coordinates: F11.4
constexpr int wid = 3;                    // ids: I3
constexpr int efend = 450;                // strike of the end record
constexpr int eflen = 72;                 // columns of a fixed-column record

void put(std::string_view line) { sys::uwriteline(fswrite_unit, line); }

std::string quoted(std::string_view s) { return qot + std::string(s) + qot; }

std::string angle(float radians) { return tabreal(deg(radians), wangle, dangle); }

std::string join(const std::vector<std::string>& f) {
  std::string s;
  for (std::size_t k = 0; k < f.size(); ++k) {
    if (k > 0) s += tab;
    s += f[k];
  }
  return s;
}

float rval(int i, int iv) { return fsblk1.rfs(i, fsblk1.jfsacol(iv)); }
int idof(int i) { return fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ivind)); }
std::string_view varname(int iv) { return fsblk2.varfsnam(iv).view(); }

void titleline(bool plain) {
  const std::string_view t = trimmed(fsblk2.titlefs);
  put(plain ? " " + std::string(t) : " " + quoted(t));
}

// ----- single plane: A&R with slip vector, and the quadrant notation -----

void adrlayout(bool withid) {
  fsblk1_t& b = fsblk1;
  const int im = b.imultfs;
  const int vaz = b.ivazi(im), vdip = b.ivdip(im), vrak = b.ivrak(im);
  std::string head = " " + (qot + std::string(trimmed(varname(vaz)))) + std::string(qtq) +
                     std::string(trimmed(varname(vdip))) + std::string(qtq) +
                     std::string(trimmed(varname(vrak))) + std::string(qtq);
  if (withid) head += std::string(trimmed(varname(b.ivind))) + std::string(qtq);
  head += "slip_azimuth" + std::string(qtq) + "slip_plunge" + qot;
  put(head);
  sdr2ap(b.rfs.col(jrfswork1), b.rfs.col(jrfswork2), b.rfs.col(b.jfsacol(vaz)), b.rfs.col(b.jfsacol(vdip)),
         b.rfs.col(b.jfsacol(vrak)), b.nfs);
  for (int i = 1; i <= b.nfs; ++i) {
    std::vector<std::string> f{angle(rval(i, vaz)), angle(rval(i, vdip)), angle(rval(i, vrak))};
    if (withid) f.push_back(tabint(idof(i), wid));
    f.push_back(angle(b.rfs(i, jrfswork1)));
    f.push_back(angle(b.rfs(i, jrfswork2)));
    put(" " + join(f));
  }
}

// Quadrant notation of datum i: strike and dip in degrees, the letters, the
// pitch. The rake is brought into (-180, 180] first, so that -180 and 180
// give the same dextral slip.
struct quadrant {
  float strike, dip, pitch;
  ftext<1> dd, rd, ft;
};
quadrant quadrantof(int i) {
  const fsblk1_t& b = fsblk1;
  const int im = b.imultfs;
  quadrant q;
  q.strike = deg(rval(i, b.ivazi(im)));
  q.dip = deg(rval(i, b.ivdip(im)));
  q.pitch = deg(rval(i, b.ivrak(im)));
  moducr(&q.pitch, &q.pitch, 360.0f, 1);
  ak2etd(q.dd, q.pitch, q.rd, q.ft, q.strike, q.dip, q.pitch);
  return q;
}

void emlayout() {
  const fsblk1_t& b = fsblk1;
  put(" 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'");
  for (int i = 1; i <= b.nfs; ++i) {
    const quadrant q = quadrantof(i);
    put(join({tabreal(q.strike, wangle, dangle), tabreal(q.dip, wangle, dangle),
              quoted(q.dd.view()), tabreal(q.pitch, wangle, dangle), quoted(q.rd.view()), quoted(q.ft.view()),
              tabint(idof(i), wid)}));
  }
}

// Degrees to the nearest integer, halves away from zero.
int nearest(float x) { return satint(std::round(x)); }

// The numeric fields of a fixed-column record, by column; the letters take
// one column each and always fit.
struct effield {
  const char* name;   // as the warning names it
  int c1, c2;         // first and last column
};
enum { efstrike, efdip, efpitch, efid, nef };
constexpr effield effields[nef] = {
    {"STRIKE", 3, 5}, {"DIP", 10, 11}, {"PITCH", 21, 22}, {"ID", 70, 72}};

// One fixed-column record. Every numeric field goes through the one rule:
// a value wider than its columns fills them with asterisks and is counted in
// nwide, since the reader refuses such a record and with it the whole table.
class efrecord {
 public:
  efrecord() : r_(eflen, ' ') {}
  void at(int c1, std::string_view s) { r_.replace(c1 - 1, s.size(), s); }
  void put(int f, int v, int* nwide) {
    const effield& e = effields[f];
    const std::string s = sys::fI(v, e.c2 - e.c1 + 1);
    if (s.front() == '*') ++nwide[f];
    at(e.c1, s);
  }
  const std::string& str() const { return r_; }

 private:
  std::string r_;
};

// The fixed-column layout keeps its columns: after the block, one warning
// box per field that overflowed, with the number of data concerned.
void eflayout() {
  const fsblk1_t& b = fsblk1;
  int nwide[nef] = {};
  for (int i = 1; i <= b.nfs; ++i) {
    const quadrant q = quadrantof(i);
    efrecord r;
    r.put(efstrike, nearest(q.strike), nwide);
    r.put(efdip, nearest(q.dip), nwide);
    r.at(17, q.dd.view());
    r.put(efpitch, nearest(q.pitch), nwide);
    r.at(26, q.rd.view());
    r.at(35, q.ft.view());
    r.put(efid, idof(i), nwide);
    put(r.str());
  }
  put(sys::fI(efend, 5));
  for (int f = 0; f < nef; ++f) {
    if (nwide[f] == 0) continue;
    const effield& e = effields[f];
    const std::string cols = std::to_string(e.c1) + "-" + std::to_string(e.c2);
    warninghead(id_fswrite);
    wito({std::string(e.name) + " TOO WIDE FOR COLUMNS " + cols + " IN", fint(nwide[f], 6), "DATA"});
    wito({"==> " + std::string(e.name) + " WRITTEN AS " + std::string(e.c2 - e.c1 + 1, '*')});
    warningtail00();
  }
}

// ----- two planes: the listed variables, one field each -----

bool iscoord(int iv) {
  const fsblk1_t& b = fsblk1;
  for (int c = 1; c <= b.nccfs; ++c)
    if (b.ivccfs(c) == iv) return true;
  return false;
}

std::string field(int i, int iv) {
  const fsblk1_t& b = fsblk1;
  if (iv == b.ivind) return tabint(idof(i), wid);
  // The label member means something only in a type with a text column.
  if (b.nvacfs > 0 && iv == b.ivfslabel) return quoted(trimmed(fsblk2.cfs(i, b.jfsacol(iv))));
  if (iscoord(iv)) return tabreal(rval(i, iv), wcoord, dcoord);
  return angle(rval(i, iv));
}

// Header names in their 10-character form or trimmed, then the records.
void varlayout(const std::vector<int>& vars, bool trimnames) {
  const fsblk1_t& b = fsblk1;
  std::vector<std::string> f;
  for (int iv : vars) f.push_back(quoted(trimnames ? trimmed(varname(iv)) : varname(iv)));
  put(" " + join(f));
  for (int i = 1; i <= b.nfs; ++i) {
    f.clear();
    for (int iv : vars) f.push_back(field(i, iv));
    put(" " + join(f));
  }
}

void planes(std::vector<int>& vars, int ip) {
  const fsblk1_t& b = fsblk1;
  vars.insert(vars.end(), {b.ivazi(ip), b.ivdip(ip), b.ivrak(ip)});
}

void twoplanelayout(fslayout lay) {
  const fsblk1_t& b = fsblk1;
  std::vector<int> vars;
  if (lay == fslayout::l200) {
    for (int ip = b.nmultfs; ip >= 1; --ip) planes(vars, ip);
    vars.insert(vars.end(), {b.ivazistrat, b.ivdipstrat, b.ivind});
  } else {
    for (int ip = 1; ip <= b.nmultfs; ++ip) planes(vars, ip);
    if (lay == fslayout::l313)
      for (int c = 1; c <= b.nccfs; ++c) vars.push_back(b.ivccfs(c));
    vars.insert(vars.end(), {b.ivind, b.ivfslabel});
  }
  varlayout(vars, lay == fslayout::l300);
}

}  // namespace

void fswriteblock(fslayout lay) {
  if (lay == fslayout::none) return;
  titleline(lay == fslayout::ef);
  switch (lay) {
    case fslayout::adr: adrlayout(false); break;
    case fslayout::adri: adrlayout(true); break;
    case fslayout::em: emlayout(); break;
    case fslayout::ef: eflayout(); break;
    default: twoplanelayout(lay); break;
  }
}

}  // namespace qel
