// Plot file control: the open flag iocom.lop (set and cleared by the plot
// file itself) guards opening an open file and closing a closed one; every
// opening resets the drawing attributes.
#include "plot/plotctl.h"

#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "plot/plotparam.h"
#include "plot/psfile.h"

namespace qel {
namespace {

constexpr procid id_plinit{"plinit", "1.0", "12-12-2026"};
constexpr procid id_plend{"plend", "1.0", "12-12-2026"};
constexpr procid id_newpage{"newpage", "1.0", "12-12-2026"};

void openedwarning() {
  warninghead(id_plinit);
  wito({"Plot file or window is already opened"});
  wito({"==> appending to current plot file/window"});
  warningtail00();
}

// Opens a new file under the name "Next_plot" offered as default.
void opennext() {
  ftext<20> next("Next_plot");
  plinit(next, mode_stored_menu);
}

}  // namespace

void plinit(textref pfname, int intera) {
  if (iocom.lop) {
    openedwarning();
    return;
  }
  intplinit(pfname, intera);
  splotparam2(takesstored(intera) ? plotparam_maps : mode_defaults);
}

void plend() {
  if (iocom.lop) {
    intplend();
    return;
  }
  warninghead(id_plend);
  wito({"The plot window or file is already closed"});
  warningtail00();
}

void newpage() {
  // Nothing to add a page to: the file is opened instead, so that drawing
  // that follows has a file.
  if (!iocom.lop) {
    warninghead(id_newpage);
    wito({"No plot file or window is open"});
    wito({"==> opening a new plot file"});
    warningtail00();
    opennext();
    return;
  }
  submenuhead(id_newpage);
  wito({"IT IS SUGGESTED TO CLEAR THE PLOT"});
  wito({"You can:"});
  wito({"clear the window / add a page to the file ..0"});
  wito({"close the window / file and open a new one .1"});
  wito({"append to the current window / file ........2"});
  menutail();
  int irep = 0;
  askint(irep, "your choice", 0, 2);
  if (irep == 0) {
    intnewpage();
  } else if (irep == 1) {
    plend();
    opennext();
  }
}

}  // namespace qel
