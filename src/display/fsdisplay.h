// The fault-slip display: its settings (block fsdispcom) and its menu, which
// composes PostScript pages of stereonets and histograms of the loaded
// fault-slip set and lists its active plane on the console.
#pragma once
#include "system/ftext.h"

namespace qel {

// Settings kept for the whole run; loaded by modes 4 and 5 only, changed
// only by the set-up codes of the menu.
struct fsdispblk {
  ftext<50> pfnam;       // plot file offered; the name last opened comes back here
  float azsh1;           // reference azimuth of the azimuth-rake plots, degrees
  int iplidfs;           // 1: id numbers beside the symbols
  int iplccfs;           // coordinate used by the coordinate plots, 0 none
  bool lhistowrite;      // list every histogram a page fills
};
extern fsdispblk fsdispcom;

// Modes 4 and 5 load the defaults and return; every other mode checks that
// the set holds planes, then runs the menu until 99. The plot file stays
// open on return.
void fsdisplay(int intera);

}  // namespace qel
