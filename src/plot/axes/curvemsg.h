// Shared pieces of the curve library's dialogue: the procedure's identity
// for banners and boxes, the dash line, the menu exit line and title lines
// padded to the frame width, and the mode test of the menus.
#pragma once
#include <string>
#include <string_view>

#include "general/console.h"

namespace qel {

// Name, version and date handed to banners and boxes (only the name prints).
using curveid = procid;

// One blank and 43 "-" on the standard output unit.
void curvedash();
// "EXIT ..........................99" on the standard output unit.
void curveexit();
// A title line stored blank-padded to 43 characters.
void curvetitle(std::string_view title);
// An even mode runs a menu (negative modes included: -2 is even).
inline bool curveeven(int mode) { return mode % 2 == 0; }
// The text of an integer in w columns, of a real in 8 with 3 decimals.
std::string curvei(int v, int w);
std::string curvef(float v);
// A loop from `from` to `to` by `inc` ends: forward with a positive step
// (a range of zero included) or backward with a negative one.
inline bool curveloopok(float from, float to, float inc) {
  return (to >= from && inc > 0.f) || (to < from && inc < 0.f);
}
// The warning box of an unknown calculation type t, reset to newt: the
// type lines with integers in w columns, the line `reset` between them.
void curveunknowntype(const curveid& id, int t, int w, std::string_view reset, int newt);
// Truncation toward zero of a quotient into an integer count, the quotient
// first clamped to [-lim, lim] (NaN counts as 0), so a tiny increment over
// a wide range can never overflow the conversion.
int curvecount(float q, int lim);

}  // namespace qel
