// The current line, fill and text attributes of the plot state and their ten
// setters. Each setter takes its value in and out and a set-up mode: 2, 3
// fetch the stored value, 4, 5 the default (5 announces it), 0, 2, 4 show a
// one-prompt menu, 0 to 5 store; other modes store nothing and warn.
// Sizes are paper centimetres, angles degrees, colours colour-table indices.
#pragma once
#include "general/console.h"
#include "general/mode.h"

namespace qel {

// Line width in cm, valid above 0.01 and up to 1000 (default 0.02); the
// width is written to the plot file at every store.
void slinewidth(float& thicka, int intera);
// Line style: has no effect at all.
void slinestyle(int& istylea, int intera);
// Line colour index, 0..ncolor (default 1).
void slinecolor(int& icolora, int intera);
// Polygon fill style, 0 hollow or 1 filled (default 1).
void sfillstyle(int& istylea, int intera);
// Polygon fill colour index, 0..ncolor (default 8).
void sfillcolor(int& icolora, int intera);

// Text height in cm, valid above 0.02 and up to 1000 (default 0.5); sent to
// the driver while the plot file is open.
void stextsize(float& sizecma, int intera);
// Text angle in degrees, counter-clockwise, any value (default 0).
void stextangle(float& angledega, int intera);
// Justification code -11..11 without -8, -4, 0, 4, 8 (default -1).
void stextalign(int& justa, int intera);
// Font number 1..16 (default 1, Helvetica).
void stextfont(int& ifonta, int intera);
// Text colour index, 0..ncolor (default 1).
void stextcolor(int& icolora, int intera);

// Steps every attribute set-up shares, the symbol set-ups too.
// The value the set-up starts from: the stored one (2, 3) or the default
// (4, 5); mode 5 announces the default after the set-up's banner (no
// closing line). Other modes keep v.
template <class T, class F>
void attribfetch(T& v, int intera, T stored, T def, const procid& id, F announce) {
  if (takesstored(intera)) {
    v = stored;
  } else if (loadsdefaults(intera)) {
    v = def;
    if (intera == mode_defaults) {
      submenuhead(id);
      announce(v);
    }
  }
}
// The warning of a mode outside 0..5, shown in w columns: nothing is stored.
void attribmodebox(const procid& id, int intera, int w = 6);

}  // namespace qel
