// PLACEHOLDER until the text attribute setters (stextsize, stextangle,
// stextalign) are merged: the text state is read and written in the plot
// state directly, the height handed to the driver while the plot file is
// open. Then get() becomes the setters in mode 3 and set() in mode 1.
#include "plot/axes/axtext.h"

#include "general/console.h"
#include "plot/psdriver.h"
#include "plot/psstate.h"

namespace qel::axtext {

textstate get() { return {plt2blk.txtheight, plt2blk.txtangle, plt2blk.itxtjust}; }

void set(const textstate& s) {
  plt2blk.txtheight = s.height;
  if (iocom.lop) intstextsize(s.height);
  plt2blk.txtangle = s.angle;
  plt2blk.itxtjust = s.just;
}

}  // namespace qel::axtext
