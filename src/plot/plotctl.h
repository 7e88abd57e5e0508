// Opening, next-plot choice and closing of the one plot file of the run
// (unit 50). iocom.lop is true exactly while it is open.
#pragma once
#include "system/ftext.h"

namespace qel {

// Opens the plot file: pfname is the name offered (in) and opened (out);
// intera is the set-up mode, 2 from every caller. An open file only warns.
void plinit(textref pfname, int intera);
// The next-plot menu: 0 a new page, 1 close and open another file, 2 draw on
// over the current page. With no file open, it warns and opens one.
void newpage();
// Closes the plot file after its confirmation; a closed file only warns.
void plend();

}  // namespace qel
