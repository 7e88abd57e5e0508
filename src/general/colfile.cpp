// Column file reader driver: opens the file, settles the header layout, reads
// the title, settles the variable-to-column correspondence and reads the
// records; a failed step offers to try again, take another file or give up.
// The file is always closed on return.
#include "general/colfile.h"

#include "general/boxes.h"
#include "general/checks.h"
#include "general/dialog.h"
#include "general/fileopen.h"
#include "general/mode.h"
#include "system/units.h"

namespace qel {
namespace {

constexpr procid id_readreal6{"readreal6", "3.2", "15-01-2008"};

}  // namespace

void readreal6(int& ierra, textref title, textref fnam, std::string_view expl, int in,
               int& idispa, int& iskipa, int& ititlea, int& iheadera, int* jcola, int* jfcola,
               textarr namvara, int& nvara, int mvara, float* rdat, textarr namrcol, int& nline,
               int& nrcol, int mline, int mrcol, int imodifa, int intera) {
  ierra = 0;
  int st = 0;
  if (loadsdefaults(intera)) {
    submenuhead(id_readreal6);
    wito({"INITIALIZING INPUT FILE TYPE"});
    menutail();
    sfheader1(st, idispa, iskipa, ititlea, iheadera, fnam, in, intera);
    scol2var2(st, jcola, jfcola, namvara, nvara, mvara, namrcol, nrcol, mrcol, fnam, in, 1,
              intera);
    return;
  }
  cinvin(intera, mode_caller_menu, mode_defaults, "readreal6", "inter", st);
  auto fn = [&] { return fnam.trim(); };
  // The head of the error box naming the failed step; the retry menu ends it.
  auto failed = [&](std::string_view what) {
    errorhead(id_readreal6);
    wito({what});
    return false;
  };

  // One pass from the header step on the open file: true when the call is
  // over (read, or left without reading), false when the retry menu follows.
  auto pass = [&]() -> bool {
    st = 0;
    sfheader1(st, idispa, iskipa, ititlea, iheadera, fnam, in, intera);
    if (st == 1) return failed("WHILE READING HEADER LINES");
    getftitle1(st, title, fnam, in, readrealsetup.ititle, mode_caller_menu);
    if (st == 1) return failed("WHILE READING TITLE");
    scol2var2(st, jcola, jfcola, namvara, nvara, mvara, namrcol, nrcol, mrcol, fnam, in, imodifa,
              intera);
    if (st == 1) return failed("WHILE READING COLUMN HEADERS");
    int icho = 1000;
    if (showsmenu(intera)) {
      submenuhead(id_readreal6);
      wito({"READ AND EXIT ..................1000"});
      wito({"EXIT WITHOUT READING .............99"});
      menutail();
      icho = yourchoice(1000);
    }
    if (icho == 1000) {
      getfreal(st, nline, nrcol, rdat, mline, mrcol, fnam, in, intera);
      return st != 1 || failed("WHILE READING DATA");
    }
    if (icho != 99) return false;   // straight to the retry menu
    sys::uclose(in);
    submenuhead(id_readreal6);
    wito({"EXITING WITHOUT READING DATA FILE"});
    wito({"input file", fn(), "closed"});
    menutail();
    ierra = 1;
    return true;
  };

  bool reopen = true;
  for (;;) {
    if (reopen) opef2(fnam, expl, in, "old", openmode(intera));
    if (pass()) return;
    // Retry menu.
    wito({"IN FILE:", fn()});
    wito({"------------------------------"});
    wito({"Try again on same file ......1"});
    wito({"New file ....................0"});
    wito({"Exit .......................99"});
    errortail00();
    const int icho = yourchoice(0);
    if (icho == 1) {
      sys::urewind(in);
      wito({"input file", fn(), "rewound"});
      reopen = false;
      continue;
    }
    sys::uclose(in);
    wito({"input file", fn(), "closed"});
    if (icho == 0) {
      reopen = true;
      continue;
    }
    ierra = 1;
    return;
  }
}

}  // namespace qel
