// The writer of the misfit result file: its start-up defaults, one output at
// once (odd modes) or the output menu (even modes), the opening of the file
// as a new file, the appending of further outputs while it stays open, and
// its closing before every return.
#include "analysis/fsxsttwrite.h"

#include <string>

#include "analysis/sfsinv4.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/datastatus.h"
#include "general/dialog.h"
#include "general/fileopen.h"
#include "general/mode.h"
#include "general/runinfo.h"
#include "fault/fsstatus.h"
#include "stress/sttstatus.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {

fsxsttwriteblk_t fsxsttwritecom;

namespace {

constexpr procid id_fsxsttwrite{"fsxsttwrite", " 8.4", "01-09-2005"};
constexpr int code_layout = 1;

// The name of the file as it was opened: a typed name is opened whole, and
// only the kept name (the default of the next opening) is cut to its field.
std::string opened;
std::string shown() { return opened.empty() ? fsxsttwritecom.outpfnam.trim() : opened; }

void menubody(int nsttcomp, int ist01, int ist02, int ifs01, int ifs02) {
  const fsxsttwriteblk_t& w = fsxsttwritecom;
  rule();
  wito({"READY TO WRITE RESULTS TO FILE"});
  wito({"OUTPUT FILE NAME      :", w.outpfnam.view()});
  wito({"OUTPUT FILE FORMAT:"});
  wito({" Tabulated ..........................1", sys::fL(w.ltab, 1)});
  wito({" Printing ...........................1", sys::fL(!w.ltab, 1)});
  fsstatus(0, mode_caller);
  rule();
  wito({"FAULT DATA PARAMETERS"});
  wito({"initial fault data    :", fint(ifs01, 5)});
  wito({"final   fault data    :", fint(ifs02, 5)});
  sttstatus(0, mode_caller);
  rule();
  wito({"STRESS TENSORS PARAMETERS"});
  wito({"initial stress tensor :", fint(ist01, 5)});
  wito({"final   stress tensor :", fint(ist02, 5)});
  float pc = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pc, iftmg, ifp, iftm, iocom.ito, sfsinv4_summary);
  rule();
  wito({"ANALYSIS PARAMETERS"});
  wito({"Analysed up to tensor :", fint(nsttcomp, 5)});
  rule();
  for (std::string_view t : {"OUTPUT OPTIONS", "FAULT ON LINES, STRESS ON COLUMNS:",
                             " Angular Error  ...................100", " Angular Error + fault  data ......101",
                             "STRESS ON LINES, FAULT ON COLUMNS:", " Angular Error ....................200",
                             " Angular Error + stress data ......201", " Angular Error + all available ....202",
                             "COMBINATIONS:", " Both 100 + 200 ...................300",
                             " Both 101 + 201 ...................301", " Both 101 + 202 ...................302"})
    wito({t});
  rule();
  wito({"EXIT ...............................99"});
}

// Closes the file; false, after a warning box, when its lines could not
// all be written.
bool closefile(bool& lopen) {
  lopen = false;
  if (sys::uclose(fsxsttwrite_unit)) return true;
  warninghead(id_fsxsttwrite);
  wito({"output file", shown()});
  wito({"OUTPUT FILE HAS NOT BEEN WRITTEN"});
  wito({"====> RESULTS ARE UNSAVED"});
  warningtail00();
  return false;
}

void writeoption(int itype, bool& lopen, bool menu, int nsttcomp, int ist01, int ist02, int ifs01, int ifs02) {
  fsxsttwriteblk_t& w = fsxsttwritecom;
  const bool appended = lopen;
  if (!lopen) {
    opef2(w.outpfnam, "result output", fsxsttwrite_unit, "new", open_asks);
    opened = sys::uname(fsxsttwrite_unit);
    lopen = true;
  } else {
    warninghead(id_fsxsttwrite);
    wito({"output file", shown(), "is already opened"});
    wito({"==> data will be appended to it"});
    warningtail00();
  }
  fsxsttwriteout(fsxsttwrite_unit, itype, w.ltab, appended, w.outpfnam.view(), nsttcomp, ist01, ist02, ifs01,
                 ifs02);
  if (!sys::uwriteok(fsxsttwrite_unit)) {
    closefile(lopen);
    return;
  }
  submenuhead(id_fsxsttwrite);
  wito({"OUTPUT FILE NAME =", shown()});
  wito({"WRITING COMPLETED"});
  rule();
  const bool lclose = menu ? askyes("close output file", true) : true;
  if (lclose && closefile(lopen)) wito({"output file", shown(), "closed"});
  menutail();
}

}  // namespace

void fsxsttwrite(int& nsttcomp, int& ist01, int& ist02, int& ifs01, int& ifs02, int& itype, int intera) {
  fsxsttwriteblk_t& w = fsxsttwritecom;
  if (loadsdefaults(intera)) {
    submenuhead(id_fsxsttwrite);
    wito({"INITIALIZING ANALYSIS OUTPUT"});
    w = fsxsttwriteblk_t{};
    return;
  }
  bool lopen = false;
  opened.clear();
  int irep = itype;
  ssubinfo(id_fsxsttwrite, 1, 0);
  const bool menu = showsmenu(intera);
  for (;;) {
    if (menu) {
      submenuhead(id_fsxsttwrite);
      if (level2()) {
        menubody(nsttcomp, ist01, ist02, ifs01, ifs02);
        menutail();
      }
      irep = yourchoice(irep);
    }
    if (irep == code_exit) break;
    if (irep == code_layout) {
      w.ltab = askyes("use tabulated format", w.ltab);
    } else if (fsxsttwriteoption(irep)) {
      writeoption(irep, lopen, menu, nsttcomp, ist01, ist02, ifs01, ifs02);
      irep = code_exit;
    }
    // Without the menu one pass does it, whatever the option passed.
    if (!menu) break;
  }
  if (lopen && closefile(lopen)) {
    submenuhead(id_fsxsttwrite);
    wito({"output file", shown(), "closed"});
    menutail();
  }
}

}  // namespace qel
