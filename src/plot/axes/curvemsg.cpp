// What the curve library's menus and checks share.
#include "plot/axes/curvemsg.h"

#include <algorithm>
#include <string>

#include "general/boxes.h"
#include "general/dialog.h"
#include "general/prompts.h"

namespace qel {

// Gives the curve menus shared pieces of output: the exit line, titles padded with blanks to
// frame_width, and the warning box of an unknown calculation type. curvecount truncates a quotient
// with satint and clamps it to [-lim, lim].
void curveexit() { wito({"EXIT ..........................99"}); }

void curvetitle(std::string_view title) {
  std::string t(title);
  if (static_cast<int>(t.size()) < frame_width) t.resize(frame_width, ' ');
  wito({t});
}

void curveunknowntype(const procid& id, int t, int w, std::string_view reset, int newt) {
  warninghead(id);
  wito({"Calculation type =", fint(t, w)});
  wito({"==> Unknown"});
  wito({reset});
  wito({"Calculation type =", fint(newt, w)});
  warningtail00();
}

int curvecount(float q, int lim) { return std::clamp(satint(q), -lim, lim); }

}  // namespace qel
