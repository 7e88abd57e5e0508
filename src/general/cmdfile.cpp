// Command-file menu and the switch between keyboard and command file; the
// output-level menus. iocom.iti, locom and lwito are changed only here (and
// by the console's start-up).
#include "general/cmdfile.h"

#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/fileopen.h"
#include "general/mode.h"
#include "system/fmt.h"
#include "system/stop.h"
#include "system/units.h"

namespace qel {
namespace {

constexpr procid id_altsio{"altsio     ", " 1.4", "17-06-2008"};
constexpr procid id_beginaltsi{"beginaltsi ", " 3.0", "17-06-2008"};
constexpr procid id_endaltsi{"endaltsi   ", " 3.0", "17-06-2008"};
constexpr procid id_moutputn{"moutputn   ", " 2.0", "07-03-2005"};
constexpr procid id_moutput1{"moutput1   ", " 2.0", "07-03-2005"};

constexpr int nlevel = 3;

// The command file now open, for the end-of-file hook.
int open_unit = 0;
// open_unit and open_name remember the file set up by beginaltsi, for cmdfileended.
ftext<80> open_name;

// The warning of a switch asked for in the wrong state: nothing changes.
void noaction(const procid& id, std::string_view why) {
  warninghead(id);
  wito({why});
  wito({"==> NO ACTION"});
  warningtail00();
}

std::string tf(bool v) { return v ? "T" : "F"; }

}  // namespace

void altsio(int itialt, textref fnam, int& irep, int intera) {
  // The menu repeats only after an unknown answer outside mode_caller; each known answer returns.
  // 5003 also changes irep to 9999 so the caller can tell a quit from a plain close.
  for (;;) {
    submenuhead(id_altsio);
    ruled({"ALTERNATE STANDARD INPUT"});
    wito({"START COMMAND FILE ..............5001"});
    wito({"EXIT COMMAND FILE AND CONTINUE...5002"});
    wito({"EXIT COMMAND FILE AND QUIT ......5003"});
    wito({"EXIT THIS SUBROUTINE ..............99"});
    menutail();
    irep = yourchoice();
    switch (irep) {
      case 5001:
        beginaltsi(itialt, fnam, intera);
        return;
      case 5002:
      case 5003:
        endaltsi(itialt, fnam, intera);
        if (irep == 5003) irep = 9999;
        return;
      case 99:
        return;
      default:
        if (intera == mode_caller) {
          errorhead(id_altsio);
          wito({"Unknown answer irep =", sys::fI(irep, 6)});
          wito({"===> STOPPING EXECUTION"});
          errortail00();
          sys::stoprun("Run stopped: unknown answer in the command-file menu.");
        }
    }
  }
}

void beginaltsi(int itialt, textref fnam, int intera) {
  if (iocom.locom) {
    noaction(id_beginaltsi, "COMMAND FILE ALREADY OPEN");
    return;
  }
  // Headings and messages appear only when level-1 output is on.
  bool talk = iocom.lwito(1);
  if (talk) submenuhead(id_beginaltsi);
  // The file is opened before iti is switched, so any prompt of opef2 still reads from the current
  // input; only then does the unit become the standard input.
  opef2(fnam, "alternate standard input", itialt, "old", intera);
  iocom.iti = itialt;
  iocom.locom = true;
  // Level 2 is turned off unconditionally here and on unconditionally in endaltsi, so a level-2
  // setting chosen before or during the command file is not kept across the switch.
  iocom.lwito(2) = false;
  open_unit = itialt;
  open_name = fnam.view();
  if (talk) {
    wito({"Standard input redirected from"});
    wito({"   Command file:", trimmed(fnam)});
    wito({"Response to error or warning"});
    wito({"   remains from keyboard"});
    wito({"Level 2 standard output disabled"});
    menutail();
  }
}

void endaltsi(int itialt, std::string_view fnam, int /*intera*/) {
  if (!iocom.locom) {
    noaction(id_endaltsi, "NO OPEN COMMAND FILE");
    return;
  }
  bool talk = iocom.lwito(1);
  if (talk) submenuhead(id_endaltsi);
  // The unit passed in is closed, and input always returns to keyboard_unit rather than to any
  // earlier input.
  sys::uclose(itialt);
  iocom.iti = keyboard_unit;
  iocom.locom = false;
  iocom.lwito(2) = true;
  if (talk) {
    wito({"Command file", trimmed(fnam), "closed"});
    wito({"Standard input redirected from keyboard"});
    wito({"Level 2 standard output enabled"});
    menutail();
  }
}

void cmdfileended() {
  // The unit that ran out is the standard input of the moment.
  int iu = iocom.locom ? iocom.iti : open_unit;
  endaltsi(iu, open_name, mode_caller_menu);
}

void moutputn(int /*intera*/) {
  for (;;) {
    submenuhead(id_moutputn);
    ruled({"STANDARD OUTPUT CONTROLS"});
    wito({"|level|enabled|" + sys::repeat('.', 11) + "command"});
    for (int l = 1; l <= nlevel; ++l) {
      wito({"|  " + std::to_string(l) + "  |   " + tf(iocom.lwito(l)) + "   |" + sys::repeat('.', 16) +
            sys::fI(l, 2)});
    }
    ruled({"EXIT THIS SUBROUTINE ..........99"});
    const int irep = yourchoice();
    menutail();
    if (irep == 99) return;
    // Answers other than 99 and 1 to 3 just redraw the menu.
    if (irep >= 1 && irep <= nlevel) {
      // moutput1 works on a copy of the flag and writes the result back into iocom.lwito itself
      // before returning.
      bool lw = iocom.lwito(irep);
      moutput1(lw, irep, mode_stored_menu);
    }
  }
}

void moutput1(bool& lwitoa, int ilwitoa, int intera) {
  // An out-of-range level returns at once, leaving every output flag unchanged.
  if (ilwitoa < 1 || ilwitoa > nlevel) {
    errorhead(id_moutput1);
    wito({"output level =", sys::fI(ilwitoa, 4)});
    wito({"level min    = 1"});
    wito({"level max    = ", sys::fI(nlevel, 4)});
    wito({"OUT OF RANGE"});
    wito({"===> EXITING WITHOUT ACTION"});
    errortail00();
    return;
  }
  if (takesstored(intera)) lwitoa = iocom.lwito(ilwitoa);
  if (showsmenu(intera)) {
    for (;;) {
      submenuhead(id_moutput1);
      rule();
      wito({"STANDARD OUTPUT CONTROLS"});
      rule(30);
      wito({"Output level =", sys::fI(ilwitoa, 4)});
      wito({"Enabled      =", tf(lwitoa)});
      rule();
      wito({"Modify set up .............10"});
      wito({"SET & EXIT ................99"});
      const int irep = yourchoice();
      menutail();
      if (irep == 99) break;
      if (irep == 10) {
        // askyes receives the current flag along with the question; the menu loops until 99.
        lwitoa = askyes("enable level " + std::to_string(ilwitoa) + " output", lwitoa);
      }
    }
  }
  // This store is reached in every mode once the level is valid, so whatever lwitoa holds becomes
  // the level's flag, including a caller's value in modes that do not take the stored one.
  iocom.lwito(ilwitoa) = lwitoa;
}

}  // namespace qel
