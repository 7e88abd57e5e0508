// The stress-tensor writer dialogue. The output name is the input file name
// followed by the format's suffix, kept whole when opened (only its display
// is cut to 50 characters). A file left open takes further writes of the
// same visit; leaving the menu closes it, and a close that fails says the
// output has not been written.
#include "stress/sttwrite0.h"

#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/fileopen.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "general/typestatus.h"
#include "stress/sttstatus.h"
#include "stress/sttwritelay.h"
#include "stress/stttype.h"
#include "system/units.h"

namespace qel {

sttwriteblk sttwritecom;

namespace {

constexpr procid id_sttwrite{"sttwrite", " 5.6", "12-05-2010"};
constexpr int lfnamshown = 50;   // the name as the menu and the report show it
constexpr int lfnam = 80 + 15;   // input file name and suffix
constexpr std::string_view defaultname = "qel.stt.dat";

std::string shown(std::string_view fnam) { return ftext<lfnamshown>(fnam).str(); }

// Unit 56 closed; a failed close (the lines could not all be written) is
// reported. True when the file is complete.
bool closeoutput(std::string_view fnam) {
  sttwritecom.lopen = false;
  if (sys::uclose(sttwrite_unit)) return true;
  errorhead(id_sttwrite);
  wito({"output file", trimmed(fnam)});
  wito({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
  wito({"====> DATA ARE UNSAVED"});
  errortail00();
  return false;
}

void refusetype() {
  const sttblk1_t& b = sttblk1;
  warninghead(id_sttwrite);
  wito({"DATA TYPE NAME =", sttblk2.typsttnam(b.itypstt)});
  wito({"DATA TYPE ID   =", fint(b.idtypstt(b.itypstt), 4)});
  wito({"DATA TYPE INDEX=", fint(b.itypstt, 4)});
  wito({"CANNOT WRITE THIS DATA TYPE"});
  wito({"====> VERIFY DATA TYPE"});
  wito({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
  wito({"====> DATA ARE UNSAVED"});
  wito({"====> EXITING WITHOUT SAVING DATA"});
  warningtail00();
}

void menu(std::string_view fnam) {
  const sttblk1_t& b = sttblk1;
  const sttblk2_t& t = sttblk2;
  submenuhead(id_sttwrite);
  ruled({"STRESS TENSOR DATA OUTPUT"});
  wito({"Output file name    :", shown(fnam)});
  sttstatus(0, mode_caller);
  rule(29);
  wito({"Current format name :", t.fmtsttnam(b.ifmtsttout)});
  wito({"Current format index:", fint(b.ifmtsttout, 4)});
  wito({"modify data format:"});
  wito({"Format......................Command"});
  for (int i = 1; i <= b.nfmtstt; ++i) wito({t.fmtsttnam(i).str() + "..." + fint(i, 2)});
  rule();
  wito({"EXIT.............................99"});
  wito({"SET UP IS OK ==> WRITE TO FILE....0"});
  menutail();
}

// Code 0: the file opened (or the open one kept), the title line, the
// header and records of the current format, the report and the question
// whether to close.
void writefile(const sttouttype& ot, ftext<lfnam>& fnam) {
  const sttblk1_t& b = sttblk1;
  const sttoutformat& f = ot.fmt[b.ifmtsttout - 1];
  if (!sttwritecom.lopen) {
    fnam = std::string(trimmed(sttblk2.filestt)) + std::string(f.suffix);
    opef2(fnam, "stress data output", sttwrite_unit, "new", open_asks);
    sttwritecom.lopen = true;
  } else {
    warninghead(id_sttwrite);
    wito({"output file", trimmed(fnam), "is already opened"});
    wito({"==>  data will be appended to it"});
    warningtail00();
  }
  sys::uwriteline(sttwrite_unit, " '" + std::string(trimmed(sttblk2.titlestt)) + "'");
  sttwritelay(sttwrite_unit, f, sttwritecols());
  if (!sys::uwriteok(sttwrite_unit)) {
    closeoutput(fnam);
    return;
  }

  submenuhead(id_sttwrite);
  wito({"OUTPUT FILE NAME =", shown(fnam)});
  wito({"WRITING COMPLETED"});
  wito({"NUMBER OF SAVED DATA =", fint(b.nstt, 6)});
  rule();
  bool lclose = true;
  inlogicdef(lclose, "close output file", lclose);
  if (lclose && closeoutput(fnam)) wito({"output file", trimmed(fnam), "closed"});
  menutail();
}

}  // namespace

void sttwrite0(int intera) {
  sttblk1_t& b = sttblk1;
  if (loadsdefaults(intera)) {
    submenuhead(id_sttwrite);
    wito({"INITIALIZING STRESS TENSOR DATA OUTPUT"});
    if (sttwritecom.lopen) sys::uclose(sttwrite_unit);
    sttwritecom.lopen = false;
    b.ifmtsttout = 1;
    return;
  }
  const sttouttype* ot = sttouttypeof(b.idtypstt(b.itypstt));
  if (ot == nullptr) {
    refusetype();
    return;
  }
  b.nfmtstt = ot->nfmt;
  for (int i = 1; i <= b.nfmtstt; ++i) sttblk2.fmtsttnam(i) = ot->fmt[i - 1].name;
  if (b.ifmtsttout > b.nfmtstt || b.ifmtsttout < 1) b.ifmtsttout = 1;

  ftext<lfnam> fnam(defaultname);
  int irep = 0;
  for (;;) {
    menu(fnam);
    inintegdef(irep, "command", irep);
    if (irep == code_exit) break;
    if (irep >= 1 && irep <= b.nfmtstt) {
      b.ifmtsttout = irep;
      irep = 0;
    } else if (irep == 0) {
      writefile(*ot, fnam);
      irep = code_exit;
    } else {
      warninghead(id_sttwrite);
      wito({"UNKNOWN ANSWER !"});
      wito({"==> BACK TO MENU WITHOUT ACTION"});
      warningtail00();
      irep = 0;
    }
  }
  if (sttwritecom.lopen) {
    if (!closeoutput(fnam)) return;
    submenuhead(id_sttwrite);
    wito({"output file", trimmed(fnam), "closed"});
    menutail();
  }
}

}  // namespace qel
