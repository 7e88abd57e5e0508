// The fault-slip reader's dialogue. The type to read is held apart from the
// loaded type: choosing it touches nothing, only starting a read sets the
// data type (fstype). Each read goes to the path of its (type, format) pair
// and ends either in the completion of the set or in the reset to type none.
#include "fault/fsread.h"

#include <string>

#include "fault/fsreadcat.h"
#include "fault/fsreadetc.h"
#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "general/runinfo.h"
#include "general/typestatus.h"
#include "system/units.h"

namespace qel {

fsreadblk fsreadcom;

namespace {

constexpr int maxfmt = 6;        // formats of the richest type
constexpr int code_type = 100;   // change the type to read
constexpr int code_read = 1000;  // read a file
constexpr int idnone = 0;
constexpr int iddefault = 100;   // the type offered when nothing is loaded
constexpr int rulemenu = 35;     // the short rules of the menu

// The formats each type can be read in, in menu order.
struct fmtrow {
  int id;
  int n;
  const char* names[maxfmt];
};
constexpr const char* notyet = "not yet available";
constexpr const char* etab = "Tabulated modified Etchecopar";
constexpr const char* efaille = "Etchecopar's faille";
constexpr const char* dek = "A&R:CMT_dek";
const fmtrow fmttable[] = {
    {100, 5, {"A&R: strike,dip,rake", notyet, etab, efaille, "Dip_dir,Trend,Plunge"}},
    {110, 1, {"A&R: strike,dip,rake,rake_error/2"}},
    {150, 3, {"A&R: strike,dip,rake,strike,dip", notyet, etab}},
    {300, 3, {"A&R:2x(strike,dip,rake)", "A&R:1x(strike,dip,rake)", dek}},
    {313, 6, {"A&R:2x(strike,dip,rake),x,y,z", "A&R:1x(strike,dip,rake),x,y,z", dek, "A&R:CMT_ndk",
              "FPFIT_Y2K_NCSN", "HASH"}},
    {320, 1, {"A&R:2x(strike,dip,rake)"}},
    {323, 1, {"A&R:2x(strike,dip,rake),x,y,z"}},
    {400, 4, {"A&R: strike,dip", "dip, dip direction", etab, efaille}},
    {411, 3, {"A&R: strike,dip,z", "dip, dip direction, z", "Geoframe: z,dip,dip-dir"}},
};

const fmtrow* fmtrowof(int id) {
  for (const auto& r : fmttable)
    if (r.id == id) return &r;
  return nullptr;
}

// The path of each readable pair; nullptr where the reader of that format
// is not built yet. The pairs of the "not yet available" formats are absent.
struct route {
  int id, ifmt;
  fsreadpath path;
};
route routes[] = {
    {100, 1, fsreadcol}, {100, 3, fsreadetc}, {100, 4, fsreadetc}, {100, 5, fsreadetc},
    {110, 1, fsreadcol}, {150, 1, fsreadcol}, {150, 3, fsreadetc}, {300, 1, fsreadcol},
    {300, 2, fsreadcol}, {300, 3, fsreadcmt}, {313, 1, fsreadcol}, {313, 2, fsreadcol},
    {313, 3, fsreadcmt}, {313, 4, fsreadcmt}, {313, 5, fsreadfpfit}, {313, 6, fsreadhash},
    {320, 1, fsreadcol}, {323, 1, fsreadcol}, {400, 1, fsreadcol}, {400, 2, fsreadcol},
    {400, 3, fsreadetc}, {400, 4, fsreadetc}, {411, 1, fsreadcol}, {411, 2, fsreadcol},
    {411, 3, fsreadgeof},
};

route* routeof(int id, int ifmt) {
  for (auto& r : routes)
    if (r.id == id && r.ifmt == ifmt) return &r;
  return nullptr;
}

const char* typenames() { return fsblk2.typfsnam.ptr(0)->c; }

// The type to read of one visit, as an index and an id.
struct toread {
  int itype;
  int idtype;
};

void typestatus(std::string_view explain, int itype) {
  const fsblk1_t& b = fsblk1;
  typestatus1(explain, "FAULT", fsblk2.typfsnam(itype), b.idtypfs(itype), itype, b.ntypfs, iocom.ito,
              3);
}

// The selection menu of the fault data types; its last choice is kept.
void choosetype(toread& r) {
  typeselect1(r.itype, r.idtype, "FAULT", typenames(), fsblk1.idtypfs.ptr(0), fsblk1.ntypfs, ltypenam,
              1, mode_caller_menu);
}

// The format table of the type to read; a type without formats is refused
// until a readable one is chosen.
void buildtable(toread& r) {
  fsblk1_t& b = fsblk1;
  for (;;) {
    if (const fmtrow* row = fmtrowof(r.idtype)) {
      b.nfmtfs = row->n;
      for (int k = 1; k <= row->n; ++k) fsblk2.fmtfsnam(k) = row->names[k - 1];
      break;
    }
    warninghead(id_fsread);
    typestatus("CANNOT READ", r.itype);
    wito({"===> CHANGE DATA TYPE TO READ"});
    warningtail00();
    choosetype(r);
  }
  if (b.ifmtfsin > b.nfmtfs) b.ifmtfsin = 1;
}

void menubody(const toread& r) {
  const fsblk1_t& b = fsblk1;
  typestatus("CURRENTLY LOADED", b.itypfs);
  wito({"Currently stored", fint(b.nfs, 6), "data"});
  typestatus("READY TO READ", r.itype);
  wito({"Can read at most", fint(mfs, 6), "data"});
  rule(rulemenu);
  wito({"Change .....................Command"});
  wito({"Data type ......................100"});
  rule();
  wito({"READY TO READ FAULT DATA FORMAT"});
  rule();
  wito({"Format name  :", fsblk2.fmtfsnam(b.ifmtfsin).view()});
  wito({"Format index :", fint(b.ifmtfsin, 6)});
  rule(rulemenu);
  wito({"Change format for ..........Command"});
  for (int k = 1; k <= b.nfmtfs; ++k) wito({fsblk2.fmtfsnam(k).str() + "..." + fint(k, 2)});
  rule();
  wito({"TYPE+FORMAT OK => READ FILE ...1000"});
  wito({"EXIT ............................99"});
  menutail();
}

void warnbox(std::string_view line1, std::string_view line2) {
  warninghead(id_fsread);
  wito({line1});
  wito({line2});
  warningtail00();
}

// Any failed or abandoned read: the set becomes empty and of type none.
void resetpath() {
  int id = idnone;
  fstype(id, mode_caller);
  warnbox("INPUT FILE HAS NOT BEEN READ", "====> DATA RESET TO NONE");
}

// A failure the path described in varexpl; the file is closed.
void errorpath(std::string_view varexpl) {
  errorhead(id_fsread);
  wito({trimmed(varexpl)});
  sys::uclose(fsread_unit);
  wito({"Input file", trimmed(fsblk2.filefs), "has been closed"});
  errortail00();
}

// A path that left its file open: closed here, and what was read told.
void finalreport() {
  const fsblk1_t& b = fsblk1;
  sys::uclose(fsread_unit);
  submenuhead(id_fsread);
  wito({"Input file", trimmed(fsblk2.filefs), "is closed"});
  wito({"Title =", trimmed(fsblk2.titlefs)});
  wito({"Could read up to:", fint(mfs, 6), "DATA"});
  wito({"Actually read   :", fint(b.nfs, 6), "DATA"});
  std::string dashes = "-";
  for (int k = 2; k <= 22; ++k) dashes += " -";
  wito({dashes});
}

// Answer 1000: the data type set to the type to read, then the read.
void startread(const toread& r, int intera) {
  fsblk1_t& b = fsblk1;
  int id = r.idtype;
  fstype(id, mode_caller);
  ftext<lvarexpl> varexpl;
  varexpl = std::string(trimmed(fsblk2.typfsnam(b.itypfs))) + " data input";
  const route* rt = routeof(b.idtypfs(b.itypfs), b.ifmtfsin);
  if (rt == nullptr || rt->path == nullptr) {
    warninghead(id_fsread);
    typestatus("CANNOT READ", b.itypfs);
    wito({"format    =", fsblk2.fmtfsnam(b.ifmtfsin).view()});
    wito({"WITH THIS FORMAT"});
    warningtail00();
    resetpath();
    return;
  }
  int ndatum = 0;
  switch (rt->path(varexpl, ndatum)) {
    case fsreadway::readopen:
      finalreport();
      [[fallthrough]];
    case fsreadway::readclosed: {
      fsreadpost();
      int kinf = 1;
      sinfinfo(fsblk2.filefs, varexpl, kinf, intera);
      menutail();
      return;
    }
    case fsreadway::datumerror: {
      ftext<15> num;
      int nchar = 0;
      intg2char(num, nchar, num.len, ndatum);
      varexpl = "WHILE READING DATA NUMBER " + num.trim();
      [[fallthrough]];
    }
    case fsreadway::failed:
      errorpath(varexpl);
      [[fallthrough]];
    case fsreadway::gaveup:
      resetpath();
      return;
  }
}

}  // namespace

fsreadpath fsreadroute(int idtype, int ifmt, fsreadpath path) {
  route* r = routeof(idtype, ifmt);
  if (r == nullptr) return nullptr;
  const fsreadpath old = r->path;
  r->path = path;
  return old;
}

void fsread0(int intera) {
  fsblk1_t& b = fsblk1;
  if (loadsdefaults(intera)) {
    submenuhead(id_fsread);
    wito({"INITIALIZING FAULT DATA INPUT"});
    b.nfmtfs = 1;
    b.ifmtfsin = 1;
    return;
  }
  toread r{b.itypfs, b.idtypfs(b.itypfs)};
  if (r.idtype == idnone) {
    r.idtype = iddefault;
    typeselect1(r.itype, r.idtype, "FAULT", typenames(), b.idtypfs.ptr(0), b.ntypfs, ltypenam, 1,
                mode_caller);
    b.ifmtfsin = 1;
  }
  buildtable(r);
  for (;;) {
    submenuhead(id_fsread);
    if (level2()) menubody(r);
    int irep = 0;
    ininteg1(irep, "command");
    if (irep == code_exit) return;
    if (irep >= 1 && irep <= b.nfmtfs) {
      b.ifmtfsin = irep;
    } else if (irep == code_type) {
      choosetype(r);
      buildtable(r);
    } else if (irep == code_read) {
      startread(r, intera);
    } else {
      warnbox("UNKNOWN ANSWER !", "==> BACK TO MENU WITHOUT ACTION");
    }
  }
}

}  // namespace qel
