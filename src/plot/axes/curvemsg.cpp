// Shared pieces of the curve library's dialogue.
#include "plot/axes/curvemsg.h"

#include "general/boxes.h"
#include "general/console.h"
#include "system/fmt.h"

namespace qel {

void curvedash() { wito({sys::repeat('-', frame_width)}); }

void curveexit() { wito({"EXIT ..........................99"}); }

void curvetitle(std::string_view title) {
  std::string t(title);
  if (static_cast<int>(t.size()) < frame_width) t.resize(frame_width, ' ');
  wito({t});
}

std::string curvei(int v, int w) { return sys::fI(v, w); }
std::string curvef(float v) { return sys::fF(v, 8, 3); }

void curveunknowntype(const curveid& id, int t, int w, std::string_view reset, int newt) {
  warninghead(id);
  wito({"Calculation type =", curvei(t, w)});
  wito({"==> Unknown"});
  wito({reset});
  wito({"Calculation type =", curvei(newt, w)});
  warningtail00();
}

int curvecount(float q, int lim) {
  if (!(q == q)) return 0;
  const float flim = static_cast<float>(lim);
  if (q >= flim) return lim;
  if (q <= -flim) return -lim;
  return static_cast<int>(q);
}

}  // namespace qel
