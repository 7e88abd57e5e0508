// Stress-tensor data types: the type table, the variable layout of each
// base type, the setting, reset and horizontal-stress extension of the type.
#include "stress/stttype.h"

#include <string_view>

#include "general/console.h"
#include "general/mode.h"

namespace qel {

sttblk1_t sttblk1;
sttblk2_t sttblk2;

namespace {

constexpr procid id_stttype{"stttype", " 8.4", "20-08-2007"};

// Modes 10, 11: a base type extended to its horizontal-stress type.
bool extendssttype(int intera) { return withoutmenu(intera) == stttype_extend; }

enum sttfamily { none, euler, azpl };

// One entry of the type table. A base type has a family (Euler angles or
// axis azimuths and plunges first) and its number of coordinates; a
// horizontal-stress type names the id of its base type.
struct sttentry {
  int id;
  const char* name;
  sttfamily family;
  int ncc;
  int baseid;   // horizontal-stress types only
};

constexpr sttentry stttable[] = {
    {0, "STRESS (NONE YET)", none, 0, 0},
    {200, "Si(Euler)+r0", euler, 0, 0},
    {202, "Si(Euler)+r0+2cc", euler, 2, 0},
    {203, "Si(Euler)+r0+3cc", euler, 3, 0},
    {210, "Si(Euler)+r0+aSh,iv", none, 0, 200},
    {212, "Si(Euler)+r0+2cc+aSh,iv", none, 0, 202},
    {213, "Si(Euler)+r0+3cc+aSh,iv", none, 0, 203},
    {250, "Si(Az,Pl)+r0", azpl, 0, 0},
    {252, "Si(Az,Pl)+r0+2cc", azpl, 2, 0},
    {253, "Si(Az,Pl)+r0+3cc", azpl, 3, 0},
    {260, "Si(Az,Pl)+r0+aSh,iv", none, 0, 250},
    {262, "Si(Az,Pl)+r0+2cc+aSh,iv", none, 0, 252},
    {263, "Si(Az,Pl)+r0+3cc+aSh,iv", none, 0, 253},
};
constexpr int ntypsttbuilt = static_cast<int>(sizeof stttable / sizeof stttable[0]) - 1;
static_assert(ntypsttbuilt < mtypstt);

// The table entry of the type id (the built table is the one in force).
const sttentry& sttentryof(int id) {
  for (const auto& e : stttable)
    if (e.id == id) return e;
  return stttable[0];
}

bool ishorizontal(int id) { return sttentryof(id).baseid != 0; }

void sttvariable(int v, std::string_view name, int kind, int col) {
  sttblk2.varsttnam(v) = name;
  sttblk1.ivastttype(v) = kind;
  sttblk1.jsttacol(v) = col;
}

void sttreset() {
  auto& b = sttblk1;
  sttblk2.titlestt = "none";
  sttblk2.filestt = "none";
  b.nstt = 0;
  b.lsttsi = b.lsttsir0 = b.lsttshv = false;
  b.nvastt = b.nvarstt = b.nvaistt = b.nvacstt = b.nccstt = 0;
}

// Builds the layout of the current type (type 0: the reset). The real
// variables are the family's leading names, the coordinates, the family's
// trailing names, in columns 1 to nvarstt; then "id #" in integer column 1
// and "label" in text column 1. The index members follow from the names.
void sttlayoutbuild() {
  auto& b = sttblk1;
  const sttentry& e = sttentryof(b.idtypstt(b.itypstt));
  if (e.family == none) {
    sttreset();
    return;
  }
  static constexpr std::string_view eulerlead[] = {"theta", "phi", "psi", "r0"};
  static constexpr std::string_view eulertail[] = {"az s1", "az s2", "az s3", "pl s1",
                                                    "pl s2", "pl s3", "ftm"};
  static constexpr std::string_view azpllead[] = {"az s1", "pl s1", "az s2", "pl s2",
                                                   "az s3", "pl s3", "r0"};
  static constexpr std::string_view azpltail[] = {"theta", "phi", "psi", "ftm"};
  static constexpr std::string_view eulercc[] = {"X-longitude", "Y-latitude", "Z-Depth"};
  static constexpr std::string_view azplcc[] = {"X-long", "Y-lat", "Z-Depth"};

  const bool eu = e.family == euler;
  const std::string_view* lead = eu ? eulerlead : azpllead;
  const int nlead = eu ? 4 : 7;
  const std::string_view* tail = eu ? eulertail : azpltail;
  const int ntail = eu ? 7 : 4;
  const std::string_view* cc = eu ? eulercc : azplcc;

  int v = 0;
  auto addreal = [&](std::string_view name) {
    ++v;
    sttvariable(v, name, 1, v);
  };
  for (int i = 0; i < nlead; ++i) addreal(lead[i]);
  for (int c = 1; c <= e.ncc; ++c) {
    b.ivccstt(c) = v + 1;
    addreal(cc[c - 1]);
  }
  for (int i = 0; i < ntail; ++i) addreal(tail[i]);
  b.nvarstt = v;
  b.nccstt = e.ncc;

  auto var = [&](std::string_view name) {
    for (int i = 1; i <= b.nvarstt; ++i)
      if (sttblk2.varsttnam(i) == name) return i;
    return 0;
  };
  b.ivtheta = var("theta");
  b.ivphi = var("phi");
  b.ivpsi = var("psi");
  b.ivr0 = var("r0");
  b.ivftm = var("ftm");
  const char* az[3] = {"az s1", "az s2", "az s3"};
  const char* pl[3] = {"pl s1", "pl s2", "pl s3"};
  for (int k = 1; k <= 3; ++k) {
    b.ivazstt(k) = var(az[k - 1]);
    b.ivplstt(k) = var(pl[k - 1]);
  }

  b.nvaistt = 1;
  b.ivsttid = b.nvarstt + 1;
  sttvariable(b.ivsttid, "id #", 2, 1);
  b.nvacstt = 1;
  b.ivlabel = b.nvarstt + 2;
  sttvariable(b.ivlabel, "label", 3, 1);
  b.nvastt = b.nvarstt + b.nvaistt + b.nvacstt;
  b.lsttsi = b.lsttsir0 = true;
  b.lsttshv = false;
}

// A base type to its horizontal-stress type: three variables added after
// the n of the base type; the tensors stay.
void sttextend() {
  auto& b = sttblk1;
  const int n = b.nvastt;
  b.nvastt = n + 3;
  b.lsttshv = true;
  b.ivazsh = n + 1;
  b.ivsv = n + 2;
  b.ivqual = n + 3;
  b.nvarstt += 1;
  sttvariable(b.ivazsh, "AzShmax", 1, b.nvarstt);
  const int j = b.nvaistt;
  sttvariable(b.ivsv, "iSv", 2, j + 1);
  sttvariable(b.ivqual, "Vquality", 2, j + 2);
  b.nvaistt += 2;
}

}  // namespace

void stttype(int& idtypstta, int intera) {
  auto& b = sttblk1;
  auto& t = sttblk2;
  int k = 0;
  if (takescaller(intera) || extendssttype(intera)) {
    k = typeindexof(idtypstta, id_stttype, "STRESS TENSOR", t.typsttnam.ptr(0)->c,
                    b.idtypstt.ptr(0), b.ntypstt, ltypenam, "    ");
  } else if (takesstored(intera)) {
    k = b.itypstt;
  } else if (loadsdefaults(intera)) {
    submenuhead(id_stttype);
    wito({"INITIALIZING STRESS TENSOR DATA TYPE"});
    menutail();
    for (int i = 0; i <= ntypsttbuilt; ++i) {
      b.idtypstt(i) = stttable[i].id;
      t.typsttnam(i) = stttable[i].name;
    }
    b.ntypstt = ntypsttbuilt;
    k = 0;
  } else {
    typebadmodebox(id_stttype, intera);
    return;
  }

  if (showsmenu(intera))
    typemenu(k, id_stttype, "STRESS TENSOR", t.typsttnam.ptr(0)->c, b.idtypstt.ptr(0), b.ntypstt,
             ltypenam, b.itypstt, true);

  const int old = b.itypstt;
  const int idk = b.idtypstt(k);
  if (extendssttype(intera)) {
    const int base = sttentryof(idk).baseid;
    if (base != 0 && base == b.idtypstt(old)) {
      sttextend();
      b.itypstt = k;
    } else {
      typeextendfailbox(id_stttype, t.typsttnam(old), t.typsttnam(k));
    }
  } else if (k == old && !loadsdefaults(intera) && k != 0) {
    // the same type again: the set stays as it is
  } else if (ishorizontal(idk)) {
    typesetrefusedbox(id_stttype, t.typsttnam(old), t.typsttnam(k));
  } else {
    b.itypstt = k;
    if (k != old) {
      t.titlestt = "none";
      t.filestt = "none";
      b.nstt = 0;
    }
    sttlayoutbuild();
  }
  idtypstta = idk;
}

}  // namespace qel
