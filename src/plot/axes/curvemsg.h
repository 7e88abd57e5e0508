// What the curve library's menus and checks share beyond the general
// dialogue kit: the exit line, title lines padded to the frame width, the
// older "your choice" prompt of its menus, the box of an unknown calculation
// type, the loop test and the bounded count of points or levels.
#pragma once
#include <string_view>

#include "general/console.h"

namespace qel {

// "EXIT ..........................99" on the standard output unit.
void curveexit();
// A title line stored blank-padded to 43 characters.
void curvetitle(std::string_view title);
// A loop from `from` to `to` by `inc` ends: forward with a positive step
// (a range of zero included) or backward with a negative one.
inline bool curveloopok(float from, float to, float inc) {
  return (to >= from && inc > 0.f) || (to < from && inc < 0.f);
}
// The warning box of an unknown calculation type t, reset to newt: the
// type lines with integers in w columns, the line `reset` between them.
void curveunknowntype(const procid& id, int t, int w, std::string_view reset, int newt);
// Truncation toward zero of a quotient into an integer count within
// [-lim, lim] (NaN counts as 0), so a tiny increment over a wide range can
// never overflow the conversion.
int curvecount(float q, int lim);

}  // namespace qel
