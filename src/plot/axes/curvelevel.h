// Level curves (a family of curves from a first to a last level in equal
// steps) and the curve-parameter menu that shows and edits the fixed
// parameters, the level curves and the running point together.
#pragma once
#include "system/ftext.h"

namespace qel {

struct plevblock_t {
  float plev;             // current level value (unused)
  float plevi;            // first level
  float plevf;            // last level
  float plevd;            // increment
  int nlev;               // number of level curves
  int ilev;               // index of the current level (unused)
  ftext<5> plevname;      // name of the level parameter
  ftext<51> plevvalue;    // " init = ... final = ... inc = ..."
  ftext<56> plevinfo;     // trimmed plevname followed by plevvalue
};
extern plevblock_t plevblock;

// Curve parameters: 4, 5 load every default (4 then runs the menu); 6 prints
// the status page; other even modes run the menu until 99; other odd modes
// do nothing.
void scall(int intera);
// Mode 6 of scall: the status page of every curve parameter, no menu.
constexpr int mode_scall_status = 6;

// Sets up and completes the level curves by the calculation type: 0, 1
// increment from the number of levels; 2 number of levels from the
// increment, increment refitted; 3 the same, increment kept; 4 a single
// level. Modes 2, 3 take the stored values, 4, 5 the defaults (0, 1, 0.1, 11,
// "level", type 1); an even mode runs the level menu. Stores the levels and
// their captions; the type used comes back in inctypea.
void sclevel2(float& plevia, float& plevfa, float& plevda, int& nleva, int& inctypea,
              textref plevnamea, int intera);

}  // namespace qel
