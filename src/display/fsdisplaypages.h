// The orientation pages of the fault-slip display (stereonets of the active
// plane from the angles or from the EG matrices, or of every plane from the
// matrices; strike, dip and rake histograms or roses, the dip-area weighted
// dip histogram). Internal to src/display: the menu (fsdisplay.cpp) calls
// them.
#pragma once
#include "system/farray.h"

namespace qel {

// Columns of the set computed on every entry into the menu: the id column of
// ifs and, per plane, the strike, dip and rake columns of rfs (radians; the
// rake column only when the set has rake).
struct fsdispcols {
  int jid = 1;
  farr<int, 2> jazi{}, jdip{}, jrak{};
};

// True for the codes whose page is built here: the active plane's pages and
// the pages of all planes together.
bool fsorientcode(int code);
// Draws the nets and histograms of page `code` on the current page (the
// plot file open, header and caption already drawn).
void fsorientpage(int code, const fsdispcols& c);

// Histogram h drawn as an X-Y histogram in subplot isubplt, its window the
// bins and Y extent mapped onto the subplot's paper frame with independent
// scales; an empty histogram (Y extent 0 to 0) gets a Y extent of 1.
void fshstxy(int h, int isubplt);

}  // namespace qel
