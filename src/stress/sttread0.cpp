// The stress-tensor reader dialogue. The type to read is held apart from the
// loaded type until a read starts; each readable type has its table of input
// formats, format 1 always the column file (whose records carry r0), the
// others read by their own readers with r0 = r0set. Input on unit 12.
#include "stress/sttread0.h"

#include <string>

#include "general/boxes.h"
#include "general/colfile.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "general/typestatus.h"
#include "stress/sttreadcmt.h"
#include "stress/sttreadsi.h"
#include "stress/stttype.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {

sttreadblk sttreadcom;

sttformatentry sttformatreaders[nsttformatread] = {
    {250, 2, sttreadpt},
    {253, 2, sttreadcmt},
    {253, 3, sttreadcmt},
    {253, 4, sttreadpt},
};

namespace {

constexpr procid id_sttread{"sttread", "8.4", "20-04-2009"};
constexpr int unitin = 12;     // input files
constexpr int lvarexpl = 35;   // the explanation text
constexpr int separator = 35;  // the short rules of the menu
constexpr std::string_view dataname = "STRESS TENSOR";

struct sttinformat {
  std::string_view name;
  sttinkind kind;
};

// The readable types: the variables a column file gives (the first nread of
// the type's table) and the input formats.
struct sttintype {
  int id;
  int nread;
  int nfmt;
  sttinformat fmt[4];
};

constexpr sttintype sttintypes[] = {
    {200, 4, 1, {{"theta,phi,psi,r0", sttinkind::euler}}},
    {202, 6, 1, {{"theta,phi,psi,r0,x,y", sttinkind::euler}}},
    {203, 7, 1, {{"theta,phi,psi,r0,x,y,z", sttinkind::euler}}},
    {250, 7, 2,
     {{"a1,p1,a2,p2,a3,p3,r0", sttinkind::axes3}, {"a1,p1,a3,p3: P,T only", sttinkind::ptonly}}},
    {252, 9, 1, {{"a1,p1,a2,p2,a3,p3,r0,x,y", sttinkind::axes3}}},
    {253, 10, 4,
     {{"a1,p1,a2,p2,a3,p3,r0,x,y,z", sttinkind::axes3},
      {"CMT-ndk", sttinkind::axes3},
      {"CMT-dek", sttinkind::axes3},
      {"a1,p1,a3,p3,x,y,z: P,T only", sttinkind::ptonly}}},
};

// Only the column file (format 1) carries r0.
bool takesr0set(int ifmt) { return ifmt > 1; }

const sttintype* intypeof(int id) {
  for (const auto& t : sttintypes)
    if (t.id == id) return &t;
  return nullptr;
}

sttformatread readerof(int id, int ifmt) {
  for (const auto& e : sttformatreaders)
    if (e.idtype == id && e.ifmt == ifmt) return e.read;
  return nullptr;
}

void loaddefaults() {
  sttblk1.nfmtstt = 1;
  sttblk1.ifmtsttin = 1;
  sttreadcom = {.iskip = 2, .ititle = 1, .iheader = 2, .idisp = 3,
                .eps1 = 0.0174f, .eps2 = 0.0262f, .r0set = 0.5f};
}

// The type to read during one visit, and its format table.
struct visit {
  int itype = 0;
  int idtype = 0;
  const sttintype* t = nullptr;
};

void typestatus(std::string_view explain, int itype) {
  const sttblk1_t& b = sttblk1;
  typestatus1(explain, dataname, sttblk2.typsttnam(itype), b.idtypstt(itype), itype, b.ntypstt,
              iocom.ito, 3);
}

void choosetype(visit& v, int intera) {
  typeselect1(v.itype, v.idtype, dataname, sttblk2.typsttnam.ptr(0)->c, sttblk1.idtypstt.ptr(0),
              sttblk1.ntypstt, ltypenam, 1, intera);
}

// The format table of the type to read; a type without input format is
// refused and the type menu asked until a readable type is chosen.
void formattable(visit& v) {
  sttblk1_t& b = sttblk1;
  while ((v.t = intypeof(v.idtype)) == nullptr) {
    warninghead(id_sttread);
    typestatus("CANNOT READ", v.itype);
    if (b.lsttshv) {
      wito({"CANNOT DEAL WITH Sv, Sh INPUT"});
      wito({"=> USE SAME DATA FILE"});
      wito({"=> BUT DO NOT READ Sv, Sh"});
    } else {
      wito({"===> VERIFY DATA TYPE"});
    }
    warningtail00();
    choosetype(v, mode_caller_menu);
  }
  b.nfmtstt = v.t->nfmt;
  for (int k = 1; k <= b.nfmtstt; ++k) sttblk2.fmtsttnam(k) = v.t->fmt[k - 1].name;
  if (b.ifmtsttin > b.nfmtstt) b.ifmtsttin = 1;
}

void menubody(const visit& v) {
  const sttblk1_t& b = sttblk1;
  const sttblk2_t& t = sttblk2;
  typestatus("CURRENTLY LOADED", b.itypstt);
  wito({"Currently stored", fint(b.nstt, 6), "data"});
  typestatus("READY TO READ", v.itype);
  wito({"Can read at most", fint(mstt, 6), "data lines"});
  rule(separator);
  wito({"Change .....................Command"});
  wito({"Data type ......................100"});
  rule();
  wito({"READY TO READ STRESS TENSOR DATA FORMAT"});
  rule();
  wito({"Format name  :", t.fmtsttnam(b.ifmtsttin)});
  wito({"Format index :", fint(b.ifmtsttin, 6)});
  rule(separator);
  wito({"Change format for ..........Command"});
  for (int k = 1; k <= b.nfmtstt; ++k) wito({t.fmtsttnam(k).str() + "..." + fint(k, 2)});
  if (takesr0set(b.ifmtsttin)) {
    rule();
    wito({"Arbitrary value for r0 .........200", sys::fG(sttreadcom.r0set, 8, 3)});
  }
  rule();
  wito({"TYPE+FORMAT OK => READ FILE ...1000"});
  wito({"EXIT ............................99"});
  menutail();
}

void unknownanswer() {
  warninghead(id_sttread);
  wito({"UNKNOWN ANSWER !"});
  wito({"==> BACK TO MENU WITHOUT ACTION"});
  warningtail00();
}

// Whatever was read is dropped: the set becomes type none.
void resetnone() {
  int id0 = 0;
  stttype(id0, mode_caller);
  warninghead(id_sttread);
  wito({"INPUT FILE HAS NOT BEEN READ"});
  wito({"====> DATA RESET TO NONE"});
  warningtail00();
}

// A record a format reader could not convert: the input file is closed and
// the set reset.
void readfailed(int idata) {
  ftext<15> num;
  int nchar = 0;
  intg2char(num, nchar, num.len, idata);
  ftext<lvarexpl> varexpl;
  varexpl = "WHILE READING DATA NUMBER " + std::string(num.view().substr(0, nchar));
  errorhead(id_sttread);
  wito({varexpl.trim()});
  sys::uclose(unitin);
  wito({"Input file", trimmed(sttblk2.filestt), "has been closed"});
  errortail00();
  resetnone();
}

// Format 1: the first nread variables of the type from file columns 1..nread
// through the column reader; labels generated. False when nothing was read.
bool readcolumns(const visit& v, std::string_view varexpl) {
  sttblk1_t& b = sttblk1;
  sttblk2_t& t = sttblk2;
  sttreadblk& s = sttreadcom;
  int nvarsttread = v.t->nread;
  for (int i = 1; i <= nvarsttread; ++i) b.jsttfcol(i) = i;
  int ierr = 0;
  readreal6(ierr, t.titlestt, t.filestt, varexpl, unitin, s.idisp, s.iskip, s.ititle, s.iheader,
            b.jsttacol.ptr(), b.jsttfcol.ptr(), tarr(t.varsttnam.ptr()), nvarsttread, mvastt,
            b.rstt.col(1), tarr(t.rsttcolnam.ptr()), b.nstt, b.ncolrstt, mstt, mcolrstt, 1,
            mode_caller_menu);
  if (ierr != 0) return false;
  submenuhead(id_sttread);
  wito({"Generating labels"});
  const int jl = b.jsttacol(b.ivlabel);
  t.csttcolnam(jl) = "label_generated";
  for (int i = 1; i <= b.nstt; ++i) t.cstt(i, jl) = "label unread => generated";
  return true;
}

// Code 1000: the type to read becomes the loaded type, the file is read in
// the current format and the set completed.
void readfile(const visit& v) {
  sttblk1_t& b = sttblk1;
  const int ifmt = b.ifmtsttin;
  const sttinformat& f = v.t->fmt[ifmt - 1];
  sttformatread reader = nullptr;
  if (ifmt > 1) {
    reader = readerof(v.idtype, ifmt);
    if (reader == nullptr) {
      wito({trimmed(f.name), "is not available yet"});
      return;
    }
  }
  int id = v.idtype;
  stttype(id, mode_caller);
  ftext<lvarexpl> varexpl;
  varexpl = std::string(trimmed(sttblk2.typsttnam(b.itypstt))) + " data input";
  if (reader == nullptr) {
    if (!readcolumns(v, varexpl)) {
      resetnone();
      return;
    }
  } else {
    int idata = 0;
    if (!reader(varexpl, idata)) {
      readfailed(idata);
      return;
    }
  }
  sttreadsi(f.kind, sttreadcom.eps1, sttreadcom.eps2);
}

}  // namespace

void sttread0(int intera) {
  if (loadsdefaults(intera)) {
    submenuhead(id_sttread);
    wito({"INITIALIZING STRESS TENSOR DATA INPUT"});
    loaddefaults();
    return;
  }
  sttblk1_t& b = sttblk1;
  visit v;
  if (b.idtypstt(b.itypstt) == 0) {
    v.idtype = 200;
    choosetype(v, mode_caller);
    b.ifmtsttin = 1;
  } else {
    v.itype = b.itypstt;
    v.idtype = b.idtypstt(b.itypstt);
  }
  formattable(v);
  for (;;) {
    submenuhead(id_sttread);
    if (level2()) menubody(v);
    int irep = 0;
    ininteg1(irep, "command");
    if (irep == code_exit) return;
    if (irep >= 1 && irep <= b.nfmtstt) {
      b.ifmtsttin = irep;
      continue;
    }
    switch (irep) {
      case 100:
        choosetype(v, mode_caller_menu);
        formattable(v);
        break;
      case 200:
        inrealvindef(sttreadcom.r0set, "arbitrary r0 value", sttreadcom.r0set, 0.0f, 1.0f);
        break;
      case 1000: readfile(v); break;
      default: unknownanswer(); break;
    }
  }
}

}  // namespace qel
