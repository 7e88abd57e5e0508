// The formats of the stress tensor table file and its header and records.
// Fields: angles F8.3 in degrees (no range reduction), r0 F8.3, coordinates
// F11.4 as stored, id I4, iSv I2, Vquality I4, the trimmed label between
// apostrophes; one TAB between two fields, one blank before the first.
#include "stress/sttwritelay.h"

#include <string>

#include "general/conv.h"
#include "math/angles.h"
#include "general/tabfield.h"
#include "stress/stttype.h"
#include "system/units.h"

namespace qel {
namespace {

using enum sttfield;

// The order of the fields in the header and in each record; the "eu" lists put the Euler angles
// first and the "ap" lists put the axis azimuths and plunges first.
constexpr sttfield f200eu[] = {theta, phi, psi, r0, id, a1, p1, a2, p2, a3, p3, label};
constexpr sttfield f200ap[] = {a1, p1, a2, p2, a3, p3, r0, id, theta, phi, psi, label};
constexpr sttfield f202eu[] = {theta, phi, psi, r0, x, y, id, a1, p1, a2, p2, a3, p3, label};
constexpr sttfield f202ap[] = {a1, p1, a2, p2, a3, p3, r0, x, y, id, theta, phi, psi, label};
constexpr sttfield f203[] = {theta, phi, psi, r0, x, y, z, id, a1, p1, a2, p2, a3, p3, label};
// The horizontal-stress layouts place id after azsh, isv and vqual, and each is offered with the
// Euler angles first only.
constexpr sttfield f210[] = {theta, phi, psi, r0, a1, p1, a2, p2, a3, p3, azsh, isv, vqual, id, label};
constexpr sttfield f212[] = {theta, phi, psi, r0, x,  y,  a1,   p1,  a2,    p2, a3,
                             p3,    azsh, isv, vqual, id, label};
constexpr sttfield f213[] = {theta, phi, psi, r0,   x,   y,     z,  a1,   p1,
                             a2,    p2,  a3,  p3, azsh, isv, vqual, id, label};

// Each entry serves one Euler type id and one axis type id together, so a type 250 set can also be
// written Euler-first; the third value is the number of formats offered.
constexpr sttouttype outtypes[] = {
    {200, 250, 2,
     {{"3(eu),r0,id,3(a,p),label", "_3eu1r.txt", f200eu},
      {"3(a,p),r0,id,3(eu),label", "_3ap1r.txt", f200ap}}},
    {202, 252, 2,
     {{"3(eu),r0,x,y,id,3(a,p),label", "_3eu1r2c.txt", f202eu},
      {"3(a,p),r0,x,y,id,3(eu),label", "_3ap1r.txt", f202ap}}},
    {203, 253, 1, {{"3(eu),r0,x,y,z,id,3(a,p),label", "_3eu1r3c.txt", f203}}},
    {210, 260, 1, {{"3(eu),r0,3(a,p),azsh,isv,vql,id,label", "_3eu1sh.txt", f210}}},
    {212, 262, 1, {{"3(eu),r0,x,y,3(a,p),azsh,isv,vql,id,label", "_3eu1r2csh.txt", f212}}},
    {213, 263, 1, {{"3(eu),r0,x,y,z,3(a,p),azsh,isv,vql,id,label", "_3eu1r3csh.txt", f213}}},
};

// Column names of the header, by field.
std::string_view headname(sttfield f) {
  switch (f) {
    case theta: return "theta";
    case phi: return "phi";
    case psi: return "psi";
    case r0: return "r0";
    case x: return "x-long";
    case y: return "y-lat";
    case z: return "z-depth";
    case id: return "id";
    case a1: return "S1.azimuth";
    case p1: return "S1.plunge";
    case a2: return "S2.azimuth";
    case p2: return "S2.plunge";
    case a3: return "S3.azimuth";
    case p3: return "S3.plunge";
    case azsh: return "AzShmax";
    case isv: return "iSv";
    case vqual: return "Svqual";
    case label: return "label";
  }
  // Reached only for a value outside the enumerators; it gives an empty header name.
  return "";
}

constexpr char tab = '\t';
constexpr char quote = '\'';

std::string quoted(std::string_view s) { return quote + std::string(s) + quote; }

// An angle held in radians, in degrees, one value at a time.
std::string angle(int i, int j) {
  float d = 0;
  rad2deg(&d, &sttblk1.rstt(i, j), 1);
  return tabreal(d, 8, 3);
}

// i is the tensor row, 1..nstt; every field reads the column that c holds for it.
std::string field(sttfield f, int i, const sttoutcols& c) {
  const sttblk1_t& b = sttblk1;
  switch (f) {
    case theta: return angle(i, c.jtheta);
    case phi: return angle(i, c.jphi);
    case psi: return angle(i, c.jpsi);
    case r0: return tabreal(b.rstt(i, c.jr0), 8, 3);
    case x: return tabreal(b.rstt(i, c.jcc[0]), 11, 4);
    case y: return tabreal(b.rstt(i, c.jcc[1]), 11, 4);
    case z: return tabreal(b.rstt(i, c.jcc[2]), 11, 4);
    case id: return tabint(b.istt(i, c.jid), 4);
    case a1: return angle(i, c.jazs[0]);
    case p1: return angle(i, c.jpls[0]);
    case a2: return angle(i, c.jazs[1]);
    case p2: return angle(i, c.jpls[1]);
    case a3: return angle(i, c.jazs[2]);
    case p3: return angle(i, c.jpls[2]);
    case azsh: return angle(i, c.jazsh);
    case isv: return tabint(b.istt(i, c.jsv), 2);
    case vqual: return tabint(b.istt(i, c.jvqual), 4);
    // Trailing blanks go before the apostrophes are added, so a label "ab  " is written as 'ab'.
    case label: return quoted(trimmed(sttblk2.cstt(i, c.jlabel)));
  }
  return "";
}

}  // namespace

// An id of 0 never matches, and a type id with no entry gives nullptr, which the writer reports as
// a type it cannot write.
const sttouttype* sttouttypeof(int idtype) {
  for (const auto& t : outtypes)
    if (idtype != 0 && (t.ideuler == idtype || t.idaxes == idtype)) return &t;
  return nullptr;
}

// Columns are set only for the groups present: the orientations, r0, id and label when lsttsir0 is
// set, the first nccstt coordinates, and the horizontal-stress fields when lsttshv is set; any
// other member keeps the value sttoutcols gives it on construction.
sttoutcols sttwritecols() {
  const sttblk1_t& b = sttblk1;
  auto col = [&](int v) { return b.jsttacol(v); };
  sttoutcols c;
  if (b.lsttsir0) {
    c.jtheta = col(b.ivtheta);
    c.jphi = col(b.ivphi);
    c.jpsi = col(b.ivpsi);
    c.jr0 = col(b.ivr0);
    c.jid = col(b.ivsttid);
    for (int k = 1; k <= 3; ++k) {
      c.jazs[k - 1] = col(b.ivazstt(k));
      c.jpls[k - 1] = col(b.ivplstt(k));
    }
    c.jlabel = col(b.ivlabel);
  }
  for (int i = 1; i <= b.nccstt; ++i) c.jcc[i - 1] = col(b.ivccstt(i));
  if (b.lsttshv) {
    c.jazsh = col(b.ivazsh);
    c.jsv = col(b.ivsv);
    c.jvqual = col(b.ivqual);
  }
  return c;
}

void sttwritelay(int iu, const sttoutformat& f, const sttoutcols& c) {
  std::string line;
  // Each header name is put between apostrophes, with one blank before the first and a TAB before
  // each later name, as in " 'theta'<TAB>'phi'".
  for (sttfield k : f.fields) line += (line.empty() ? " " : std::string(1, tab)) + quoted(headname(k));
  sys::uwriteline(iu, line);
  const int n = sttblk1.nstt;
  // One record per tensor, with the fields in the same order as the header; when nstt is 0 only
  // the header line is written.
  for (int i = 1; i <= n; ++i) {
    line.clear();
    for (sttfield k : f.fields) line += (line.empty() ? " " : std::string(1, tab)) + field(k, i, c);
    sys::uwriteline(iu, line);
  }
}

}  // namespace qel
