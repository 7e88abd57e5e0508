// Fault-slip data types: the type table, the variable layout of each type,
// the setting, reset and extension of the type of the data set.
#include "fault/fstype.h"

#include "general/console.h"
#include "general/mode.h"

namespace qel {

fsblk1_t fsblk1;
fsblk2_t fsblk2;

namespace {

constexpr procid id_fstype{"fstype", " 4.3", "11-04-2009"};

constexpr int idfsnone = 0;
constexpr int idfsstrati = 150;    // fault, slip and bedding
constexpr int idfsrotated = 200;   // type 150 with its back-rotated copy

struct fsentry {
  int id;
  const char* name;
};

// The type table, index 0 to 10.
constexpr fsentry fstable[] = {
    {0, "FAULT(NONE YET)"},
    {100, "FAULT+SLIP"},
    {110, "FAULT+SLIP+RAKE.RANGE"},
    {150, "FAULT+SLIP+STRATI"},
    {200, "(ORIG+ROT)(FS)+STRATI"},
    {300, "FPS: FAULT PLANE SOLUTION"},
    {313, "FPS+3D coord"},
    {320, "CPS: CONJUGATE PLANES+SLIP"},
    {323, "CPS+3D coord"},
    {400, "FAULT PLANE"},
    {411, "FAULT PLANE+1D coord"},
};
constexpr int ntypfsbuilt = static_cast<int>(sizeof fstable / sizeof fstable[0]) - 1;
static_assert(ntypfsbuilt < mtypfs);

// Layout of one type built by fstype. Variable numbers of 0 leave the
// index member as it was. The real variables are 1..nreal in columns
// 1..nreal; the identification number follows in integer column 1, then
// the label (when there is one) in text column 1.
struct fslayout {
  int id;
  int nreal;
  const char* rnames[9];
  const char* iname;
  const char* tname;          // nullptr: no label
  int plane[2][3];            // strike, dip, rake of plane 1 and 2
  int cc[3];                  // X, Y, Z
  int ncc;
  int azistrat, dipstrat, erak;
  int nmult;
  bool adri, strat, erakf;
  const char* planeset[2];    // nullptr: unchanged
};

#define FS_XYZ "X Coordinate", "Y Coordinate", "Z Coordinate"
#define FS_TWO "strike_1", "dip_1", "rake_1", "strike_2", "dip_2", "rake_2"
constexpr const char* fsslip = "input fault & slip data";
constexpr const char* fsplane = "input fault data";

const fslayout fslayouts[] = {
    {100, 3, {"strike", "dip", "rake"}, "fault id", nullptr, {{1, 2, 3}, {}}, {}, 0, 0, 0, 0, 1,
     true, false, false, {fsslip, nullptr}},
    {110, 4, {"strike", "dip", "rake", "rake_range/2"}, "fault id", nullptr, {{1, 2, 3}, {}}, {}, 0,
     0, 0, 4, 1, true, false, true, {fsslip, nullptr}},
    {150, 5, {"strike", "dip", "rake", "strike_strati", "dip_strati"}, "fault id", nullptr,
     {{1, 2, 3}, {}}, {}, 0, 4, 5, 0, 1, true, true, false, {fsslip, nullptr}},
    {300, 6, {FS_TWO}, "fps id", "label", {{1, 2, 3}, {4, 5, 6}}, {}, 0, 0, 0, 0, 2, true, false,
     false, {"1st nodal plane", "2nd nodal plane"}},
    {313, 9, {FS_XYZ, FS_TWO}, "fps id", "label", {{4, 5, 6}, {7, 8, 9}}, {1, 2, 3}, 3, 0, 0, 0, 2,
     true, false, false, {"1st nodal plane", "2nd nodal plane"}},
    {320, 6, {FS_TWO}, "cps id", "label", {{1, 2, 3}, {4, 5, 6}}, {}, 0, 0, 0, 0, 2, true, false,
     false, {"1st conjugate plane", "2nd conjugate plane"}},
    {323, 9, {FS_XYZ, FS_TWO}, "cps id", "label", {{4, 5, 6}, {7, 8, 9}}, {1, 2, 3}, 3, 0, 0, 0, 2,
     true, false, false, {"1st conjugate plane", "2nd conjugate plane"}},
    {400, 2, {"strike", "dip"}, "fault id", nullptr, {{1, 2, 0}, {}}, {}, 0, 0, 0, 0, 1, false,
     false, false, {fsplane, nullptr}},
    {411, 3, {"strike", "dip", "X Coordinate"}, "fault id", nullptr, {{1, 2, 0}, {}}, {3, 0, 0}, 1,
     0, 0, 0, 1, false, false, false, {fsplane, nullptr}},
};
#undef FS_XYZ
#undef FS_TWO

// Modes 10, 11: type 150 extended to 200.
bool extendsfstype(int intera) { return withoutmenu(intera) == fstype_extend; }

void setifset(int& member, int v) {
  if (v != 0) member = v;
}

// Defines variable v: name, kind and column.
void fsvariable(int v, const char* name, int kind, int col) {
  fsblk2.varfsnam(v) = name;
  fsblk1.ivafstype(v) = kind;
  fsblk1.jfsacol(v) = col;
}

void fsreset() {
  auto& b = fsblk1;
  fsblk2.titlefs = "none";
  fsblk2.filefs = "none";
  b.nfs = 0;
  b.lfsadri = b.lfsadi = b.lfsstrat = b.lfserak = false;
  b.nmultfs = b.nccfs = b.nvarfs = b.nvaifs = b.nvacfs = b.nvafs = b.imultfs = 0;
}

// Builds the layout of the current type (type 0: the reset).
void fslayoutbuild() {
  auto& b = fsblk1;
  const int id = b.idtypfs(b.itypfs);
  const fslayout* lay = nullptr;
  for (const auto& l : fslayouts)
    if (l.id == id) lay = &l;
  if (lay == nullptr) {
    fsreset();
    return;
  }
  const fslayout& l = *lay;
  b.nmultfs = l.nmult;
  b.lfsadi = true;
  b.lfsadri = l.adri;
  b.lfsstrat = l.strat;
  b.lfserak = l.erakf;
  b.nccfs = l.ncc;
  for (int p = 1; p <= l.nmult; ++p) {
    setifset(b.ivazi(p), l.plane[p - 1][0]);
    setifset(b.ivdip(p), l.plane[p - 1][1]);
    setifset(b.ivrak(p), l.plane[p - 1][2]);
  }
  for (int c = 1; c <= 3; ++c) setifset(b.ivccfs(c), l.cc[c - 1]);
  setifset(b.ivazistrat, l.azistrat);
  setifset(b.ivdipstrat, l.dipstrat);
  setifset(b.iverak, l.erak);
  b.nvarfs = l.nreal;
  for (int v = 1; v <= l.nreal; ++v) fsvariable(v, l.rnames[v - 1], 1, v);
  b.nvaifs = 1;
  b.ivind = l.nreal + 1;
  fsvariable(b.ivind, l.iname, 2, 1);
  b.nvacfs = 0;
  if (l.tname != nullptr) {
    b.nvacfs = 1;
    b.ivfslabel = b.nvarfs + b.nvaifs + 1;
    fsvariable(b.ivfslabel, l.tname, 3, 1);
  }
  b.nvafs = b.nvarfs + b.nvaifs + b.nvacfs;
  b.imultfs = 1;
  for (int p = 1; p <= 2; ++p)
    if (l.planeset[p - 1] != nullptr) fsblk2.fsfsnam(p) = l.planeset[p - 1];
}

// Type 150 to 200: plane 2 is the back-rotated fault and slip, variables
// 7 to 9 in real columns 6 to 8; the data stay.
void fsextend() {
  auto& b = fsblk1;
  b.nvarfs += 3;
  b.nmultfs = 2;
  b.imultfs = 2;
  fsblk2.fsfsnam(2) = "rotated fault & slip data";
  b.ivazi(2) = 7;
  b.ivdip(2) = 8;
  b.ivrak(2) = 9;
  const char* names[3] = {"strike_rotated", "dip_rotated", "rake_rotated"};
  for (int v = 7; v <= 9; ++v) {
    fsvariable(v, names[v - 7], 1, v - 1);
    fsblk2.rfscolnam(v - 1) = fsblk2.varfsnam(v);
  }
  b.nvafs = b.nvarfs + b.nvaifs + b.nvacfs;
}

}  // namespace

void fstype(int& idtypfsa, int intera) {
  auto& b = fsblk1;
  auto& t = fsblk2;
  int k = 0;
  if (takescaller(intera) || extendsfstype(intera)) {
    k = typeindexof(idtypfsa, id_fstype, "FAULT", t.typfsnam.ptr(0)->c, b.idtypfs.ptr(0), b.ntypfs,
                    ltypenam, " ");
  } else if (takesstored(intera)) {
    k = b.itypfs;
  } else if (loadsdefaults(intera)) {
    submenuhead(id_fstype);
    wito({"INITIALIZING FAULT DATA TYPE"});
    menutail();
    for (int i = 0; i <= ntypfsbuilt; ++i) {
      b.idtypfs(i) = fstable[i].id;
      t.typfsnam(i) = fstable[i].name;
    }
    b.ntypfs = ntypfsbuilt;
    b.itypfs = 0;
    k = 0;
  } else {
    typebadmodebox(id_fstype, intera);
    return;
  }

  if (showsmenu(intera))
    typemenu(k, id_fstype, "FAULT", t.typfsnam.ptr(0)->c, b.idtypfs.ptr(0), b.ntypfs, ltypenam,
             b.itypfs, false);

  const int old = b.itypfs;
  if (extendsfstype(intera)) {
    if (b.idtypfs(k) == idfsrotated && b.idtypfs(old) == idfsstrati) {
      fsextend();
      b.itypfs = k;
    } else {
      typeextendfailbox(id_fstype, t.typfsnam(old), t.typfsnam(k));
    }
  } else if (k != old) {
    if (b.idtypfs(k) == idfsrotated) {
      typesetrefusedbox(id_fstype, t.typfsnam(old), t.typfsnam(k));
      if (b.idtypfs(old) == idfsnone) fsreset();
    } else {
      b.itypfs = k;
      t.titlefs = "none";
      t.filefs = "none";
      b.nfs = 0;
      fslayoutbuild();
    }
  } else if (b.idtypfs(k) == idfsnone) {
    fsreset();
  }
  idtypfsa = b.idtypfs(k);
}

}  // namespace qel
