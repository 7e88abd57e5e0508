// Messages of the axis, box and grid set-ups and of the axis drawing: the
// error boxes of a box or axis number out of range, the lines of an
// annotation report, and the exit line of the axis and box menus.
#pragma once
#include <string_view>

#include "general/console.h"

namespace qel {

// The last item of the axis and box menus.
constexpr std::string_view axisexitline = "EXIT.............................99";

// Error box of a box number other than 1: "===> NO ACTION".
void badboxbox(const procid& id, int ibxa);
// Error box of an axis number outside 1 to 15, closed by `last`.
void badaxisbox(const procid& id, std::string_view what, int iaxa, std::string_view last);

// The three value lines of an annotation report (first, last, step).
void annotlines(float w1, float w2, float wd);
// "Inconsistent annotation increment:" and the three value lines.
void incrementlines(float w1, float w2, float wd);
// "=> RESET increment =" and the step that replaces it.
void resetincrementline(float wd);

}  // namespace qel
