// Map-symbol helpers: page centimetres in user units, the symbol attributes
// kept around a drawing, and the tested load and menu of symbol settings.
#include "projection/map/mapsymb.h"

#include <cmath>

#include "general/boxes.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "plot/subplot.h"
#include "plot/symbols.h"

namespace qel {
namespace {

constexpr int helprule = 30;   // dashes around the value lines and help lines

// The value of a setting as its lines show it: F10.3 or I6.
std::string shown(const symbsetting& s) { return s.r ? freal(*s.r, 10, 3) : fint(*s.i, 6); }

// A tested real passes only when above 0, whatever lo and hi say; a tested integer must lie in
// [lo, hi] inclusive, so with Sh type -2..2 the value 3 fails.
bool passes(const symbsetting& s) {
  if (s.r) return *s.r > 0.0f;
  return *s.i >= s.lo && *s.i <= s.hi;
}

// The help lines come framed by dashed rules before the prompt; an integer's range is the float
// bounds truncated to int.
void ask(const symbsetting& s) {
  if (!s.help.empty()) {
    rule(helprule);
    for (std::string_view l : s.help) wito({l});
    rule(helprule);
  }
  if (s.r) {
    if (s.ranged) askreal(*s.r, s.prompt, s.lo, s.hi);
    else askreal(*s.r, s.prompt);
  } else {
    if (s.ranged) askint(*s.i, s.prompt, static_cast<int>(s.lo), static_cast<int>(s.hi));
    else askint(*s.i, s.prompt);
  }
}

}  // namespace

// Maps page points (0, 0) and (1, 0) cm to user units and takes their distance: if they land at
// (0, 0) and (3, 4), one centimetre is 5 user units.
float uspercm() {
  const float xcm[2] = {0.0f, 1.0f}, ycm[2] = {0.0f, 0.0f};
  float xu[2], yu[2];
  cm2us(xu, yu, xcm, ycm, 2);
  const float dx = xu[1] - xu[0], dy = yu[1] - yu[0];
  return std::sqrt(dx * dx + dy * dy);
}

// The size and type in force are fetched before the new ones are set, so that restoresymbol can
// put them back; type 0 still sets the attributes but draws nothing.
symbkept marklocations(const float* x, const float* y, int n, float size, int type) {
  symbkept k{};
  ssymbolsize(k.size, mode_stored);
  ssymboltype(k.type, mode_stored);
  ssymbolsize(size, mode_caller);
  ssymboltype(type, mode_caller);
  if (type != 0) ussymbol(x, y, n);
  return k;
}

void restoresymbol(const symbkept& k) {
  // The copy is needed because k is const and the setters are handed a modifiable value.
  symbkept v = k;
  ssymbolsize(v.size, mode_caller);
  ssymboltype(v.type, mode_caller);
}

void checksymbsettings(const procid& id, std::span<const symbsetting> table) {
  for (const symbsetting& s : table) {
    // Settings with no box name are never tested.
    if (s.boxname.empty() || passes(s)) continue;
    warninghead(id);
    wito({s.boxname, shown(s)});
    wito({"==> RESET TO:"});
    if (s.r) *s.r = s.reset;
    else *s.i = static_cast<int>(s.reset);
    wito({s.boxname, shown(s)});
    warningtail00();
  }
}

void symbsettingsmenu(const procid& id, std::string_view title, std::span<const symbsetting> table) {
  for (;;) {
    submenuhead(id);
    rule();
    wito({title});
    rule();
    rule(helprule);
    for (const symbsetting& s : table) wito({s.item, shown(s)});
    rule(helprule);
    wito({"EXIT ..........................99"});
    menutail();
    // A code that matches no setting just prints the menu again.
    const int irep = yourchoice();
    if (irep == code_exit) return;
    for (const symbsetting& s : table)
      if (s.code == irep) ask(s);
  }
}

}  // namespace qel
