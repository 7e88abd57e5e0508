// Plot file control: the open flag iocom.lop guards opening an open file and
// closing a closed one; every opening resets the drawing attributes.
#include "plot/plotctl.h"

#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/prompts.h"
#include "plot/plotparam.h"
#include "plot/psfile.h"

namespace qel {
namespace {

constexpr std::string_view version = "1.0";
constexpr std::string_view date = "2026-12-12";

void openedwarning() {
  warninghead("plinit", version, date);
  wito({"Plot file or window is already opened"});
  wito({"==> appending to current plot file/window"});
  warningtail00();
}

// Opens a new file under the name "Next_plot" offered as default.
void opennext() {
  ftext<20> next("Next_plot");
  plinit(next, 2);
}

}  // namespace

void plinit(textref pfname, int inter) {
  if (iocom.lop) {
    openedwarning();
    return;
  }
  intplinit(pfname, inter);
  iocom.lop = true;
  splotparam2(inter == 2 || inter == 3 ? 7 : 5);
}

void plend() {
  if (iocom.lop) {
    intplend();
    iocom.lop = false;
    return;
  }
  warninghead("plend", version, date);
  wito({"The plot window or file is already closed"});
  warningtail00();
}

void newpage() {
  // Nothing to add a page to: the file is opened instead, so that drawing
  // that follows has a file.
  if (!iocom.lop) {
    warninghead("newpage", version, date);
    wito({"No plot file or window is open"});
    wito({"==> opening a new plot file"});
    warningtail00();
    opennext();
    return;
  }
  submenuhead("newpage", version, date);
  wito({"IT IS SUGGESTED TO CLEAR THE PLOT"});
  wito({"You can:"});
  wito({"clear the window / add a page to the file ..0"});
  wito({"close the window / file and open a new one .1"});
  wito({"append to the current window / file ........2"});
  menutail();
  int irep = 0;
  inintegvindef(irep, "your choice", 0, 0, 2);
  if (irep == 0) {
    intnewpage();
  } else if (irep == 1) {
    plend();
    opennext();
  }
}

}  // namespace qel
