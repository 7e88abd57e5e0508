// The orientation pages of the fault-slip display (stereonets of the active
// plane from the angles or from the EG matrices, strike, dip and rake
// histograms or roses, the dip-area weighted dip histogram). Internal to
// src/display: the menu (fsdisplay.cpp) calls them.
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

// True for the codes whose page is built here.
bool fsorientcode(int code);
// Draws the nets and histograms of page `code` on the current page (the
// plot file open, header and caption already drawn).
void fsorientpage(int code, const fsdispcols& c);

}  // namespace qel
