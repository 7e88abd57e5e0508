// The writer's dialogue: the output formats of the current type, the name
// composed from the input file and the format's suffix, the file opened new
// on unit 55 and kept open within one visit (later blocks are appended to
// it, whatever format is chosen then), and closed on every way out.
#include "fault/fswrite.h"

#include <string>

#include "fault/fsstatus.h"
#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/fileopen.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "system/units.h"

namespace qel {

namespace {

constexpr int maxfmt = 4;          // formats of the richest type
constexpr int code_write = 0;
constexpr int lshown = 30;         // the output name as shown in the menu
constexpr int lname = 80;          // the output name as opened
constexpr const char* defname = "qel.fs.dat";
constexpr const char* expl = "fault data output";

// The output formats of each type, in menu order: name, suffix, layout.
struct fmtout {
  const char* name;
  const char* suffix;
  fslayout lay;
};
struct fmtrow {
  int id;
  int n;
  fmtout f[maxfmt];
};
const fmtrow fmttable[] = {
    {100,
     4,
     {{"A&R:strike,dip,rake+az,plng", "_fs_adr.txt", fslayout::adr},
      {"A&R:strike,dip,rake,id+az,plng", "_fs_adri.txt", fslayout::adri},
      {"Tabulated modified Etchecopar", "_fs_em.txt", fslayout::em},
      {"Etchecopar's faille", "_fs_ef.txt", fslayout::ef}}},
    {150, 1, {{"A&R:strike,dip,rake+strike,dip", "", fslayout::none}}},
    {200, 1, {{"A&R:2x(strk,dp,rk),strk,dp,id", "_fs_ars.txt", fslayout::l200}}},
    {300, 1, {{"A&R:2x(strk,dp,rk),id,label", "_fps_adri.txt", fslayout::l300}}},
    {313, 1, {{"A&R:2x(strk,dp,rk),x,y,z,id,label", "_fps_acc.txt", fslayout::l313}}},
    {320, 1, {{"A&R:2x(strk,dp,rk),id,label", "_cps_adri.txt", fslayout::l300}}},
    {323, 1, {{"A&R:2x(strk,dp,rk),x,y,z,id,label", "_cps_acc.txt", fslayout::l313}}},
};

const fmtrow* fmtrowof(int id) {
  for (const auto& r : fmttable)
    if (r.id == id) return &r;
  return nullptr;
}

// The writer's state: the file open within the current visit, its name.
struct fswriteblk {
  bool lopen = false;
  ftext<lname> fnam;
};
fswriteblk wr;

int curid() { return fsblk1.idtypfs(fsblk1.itypfs); }

// The type lines of the refusal boxes.
void typelines() {
  const fsblk1_t& b = fsblk1;
  wito({"DATA TYPE NAME =", fsblk2.typfsnam(b.itypfs).view()});
  wito({"DATA TYPE ID   =", fint(curid(), 3)});
  wito({"DATA TYPE INDEX=", fint(b.itypfs, 3)});
}

void refusetype() {
  warninghead(id_fswrite);
  typelines();
  wito({"CANNOT WRITE THIS DATA TYPE"});
  wito({"====> VERIFY DATA TYPE"});
  wito({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
  wito({"====> DATA ARE UNSAVED"});
  wito({"====> EXITING WITHOUT SAVING DATA"});
  warningtail00();
}

void refuseformat() {
  const fsblk1_t& b = fsblk1;
  warninghead(id_fswrite);
  typelines();
  wito({"FORMAT NAME    =", fsblk2.fmtfsnam(b.ifmtfsout).view()});
  wito({"FORMAT INDEX   =", fint(b.ifmtfsout, 3)});
  wito({"CANNOT WRITE THIS FORMAT"});
  wito({"==> NO ACTION"});
  wito({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
  wito({"====> DATA ARE UNSAVED"});
  warningtail00();
}

std::string shown() { return ftext<lshown>(wr.fnam.view()).str(); }

void menubody() {
  const fsblk1_t& b = fsblk1;
  rule();
  wito({"FAULT DATA OUTPUT"});
  rule();
  wito({"Output file name    :", shown()});
  fsstatus(0, mode_caller);
  rule();
  wito({"Current format name :", fsblk2.fmtfsnam(b.ifmtfsout).view()});
  wito({"Current format index:", fint(b.ifmtfsout, 6)});
  wito({"modify data format:"});
  wito({"Format......................Command"});
  for (int k = 1; k <= b.nfmtfs; ++k) wito({fsblk2.fmtfsnam(k).str() + "..." + fint(k, 2)});
  rule();
  wito({"EXIT.............................99"});
  wito({"SET UP IS OK ==> WRITE TO FILE....0"});
  menutail();
}

// Closes the file; a line that could not be written is reported.
bool closefile() {
  wr.lopen = false;
  return sys::uclose(fswrite_unit);
}

void closedline() { wito({"output file", trimmed(wr.fnam), "closed"}); }

// The file could not be written in full: it is closed and the user told.
void writefailed() {
  sys::uclose(fswrite_unit);
  wr.lopen = false;
  errorhead(id_fswrite);
  wito({"output file", trimmed(wr.fnam), "could not be written"});
  wito({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
  wito({"====> DATA ARE UNSAVED"});
  errortail00();
}

// Code 0; returns the default code of the next menu.
int writeset() {
  const fsblk1_t& b = fsblk1;
  const fmtout& f = fmtrowof(curid())->f[b.ifmtfsout - 1];
  if (f.lay == fslayout::none) {
    refuseformat();
    return code_write;
  }
  if (!wr.lopen) {
    wr.fnam = std::string(trimmed(fsblk2.filefs)) + f.suffix;
    opef2(wr.fnam, expl, fswrite_unit, "new", open_asks);
    wr.lopen = true;
  } else {
    warninghead(id_fswrite);
    wito({"output file", trimmed(wr.fnam), "is already opened"});
    wito({"==>  data will be appended to it"});
    warningtail00();
  }
  fswriteblock(f.lay);
  if (!sys::uwriteok(fswrite_unit)) {
    writefailed();
    return code_write;
  }
  submenuhead(id_fswrite);
  wito({"OUTPUT FILE NAME =", shown()});
  wito({"WRITING COMPLETED"});
  wito({"NUMBER OF SAVED DATA =", fint(b.nfs, 6)});
  rule();
  bool lclose = true;
  inlogicdef(lclose, "close output file", lclose);
  if (lclose) {
    if (closefile()) {
      closedline();
    } else {
      writefailed();
    }
  }
  menutail();
  return code_exit;
}

// Code 99: an open file is closed and reported.
void leave() {
  if (!wr.lopen) return;
  if (!closefile()) {
    writefailed();
    return;
  }
  submenuhead(id_fswrite);
  closedline();
  menutail();
}

}  // namespace

void fswrite0(int intera) {
  fsblk1_t& b = fsblk1;
  if (loadsdefaults(intera)) {
    submenuhead(id_fswrite);
    wito({"INITIALIZING FAULT DATA OUTPUT"});
    if (wr.lopen) sys::uclose(fswrite_unit);
    wr.lopen = false;
    b.ifmtfsout = 1;
    return;
  }
  const fmtrow* row = fmtrowof(curid());
  if (row == nullptr) {
    refusetype();
    return;
  }
  b.nfmtfs = row->n;
  for (int k = 1; k <= row->n; ++k) fsblk2.fmtfsnam(k) = row->f[k - 1].name;
  if (b.ifmtfsout > b.nfmtfs || b.ifmtfsout < 1) b.ifmtfsout = 1;
  wr.fnam = defname;
  int irep = code_write;
  for (;;) {
    submenuhead(id_fswrite);
    menubody();
    inintegdef(irep, "command", irep);
    if (irep == code_exit) {
      leave();
      return;
    }
    if (irep >= 1 && irep <= b.nfmtfs) {
      b.ifmtfsout = irep;
      irep = code_write;
    } else if (irep != code_write) {
      warninghead(id_fswrite);
      wito({"UNKNOWN ANSWER !"});
      wito({"==> BACK TO MENU WITHOUT ACTION"});
      warningtail00();
      irep = code_write;
    } else {
      irep = writeset();
    }
  }
}

}  // namespace qel
