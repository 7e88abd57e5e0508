// Symbol pair and great-circle resolution of the stereonets: the two blocks,
// the pair's test, load and menu, and the point count with its menu.
#include "projection/stereo/sdspaxsymb.h"

#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/menu.h"
#include "general/mode.h"
#include "plot/axes/curvebuf.h"
#include "plot/symbols.h"

namespace qel {

// Both are value-initialized, so the pair is (0, 0) and npgc is 0 until a set-up stores values.
dspaxbk_t dspaxbk{};
dspgcbk_t dspgcbk{};

namespace {

constexpr procid id_sdspaxsymb{"sdspaxsymb", "1.0", "12-12-2026"};
constexpr procid id_sdspgc{"sdspgc", "1.0", "12-12-2026"};

// These defaults are also the values testsymbol resets to.
constexpr int standarddefault = 1;
constexpr int alternatedefault = -1;
constexpr int npgcdefault = 40;

// One symbol of the pair: its label in the boxes and its reset value.
struct symbolslot {
  std::string_view label;
  int reset;
};
constexpr symbolslot standardslot{"Standard  symbol =", standarddefault};
constexpr symbolslot alternateslot{"Alternate symbol =", alternatedefault};

// Replaces an out-of-range symbol with the slot's reset value and reports both the old and new
// value. For example, a standard symbol of 150 becomes 1 and an alternate of -120 becomes -1.
void testsymbol(int& v, const symbolslot& s) {
  if (v >= axsymbmin && v <= axsymbmax) return;
  warninghead(id_sdspaxsymb);
  wito({s.label, fint(v, 4)});
  wito({"outside [", fint(axsymbmin, 4), ",", fint(axsymbmax, 4), "]"});
  wito({"==> RESETTING TO:"});
  v = s.reset;
  wito({s.label, fint(v, 4)});
  warningtail00();
}

void pairlines(int i1, int i2) {
  wito({"standard  type =", fint(i1, 4)});
  wito({"alternate type =", fint(i2, 4)});
}

// The lines of one pass of the pair menu (second output level).
void pairmenu(int i1, int i2, bool edit) {
  rule();
  for (std::string_view l : {"STEREOPLOT AXIS SYMBOLS", "Standard  symbol <-> standard hemisphere",
                             "Alternate symbol <-> opposite hemisphere"})
    wito({l});
  rule();
  if (edit) {
    wito({"set up:"});
  } else {
    wito({"currently stored:"});
    pairlines(dspaxbk.iaxtyp1, dspaxbk.iaxtyp2);
    rule(21);
    wito({"ready to store:"});
  }
  pairlines(i1, i2);
  rule();
  for (std::string_view l : {"Axis symbol ... symbol number", "arrow    ................ 101",
                             "line     ................ 100"})
    wito({l});
  int listed = 0;
  ssymboltype(listed, symboltype_listonly);
  rule();
  for (std::string_view l : {"MODIFY:", " standard type ............... 10", " alternate type .............. 20"})
    wito({l});
  wito({edit ? "SET UP IS OK ==> EXIT ........ 99" : "STORE AND EXIT ............... 99"});
}

}  // namespace

void sdspaxsymb(int& iaxtypa1, int& iaxtypa2, int intera) {
  // Edit mode is checked alongside takescaller, so mode 200 tests the caller's pair whatever
  // takescaller says about it.
  const bool edit = intera == axsymb_edit;
  if (takescaller(intera) || edit) {
    testsymbol(iaxtypa1, standardslot);
    testsymbol(iaxtypa2, alternateslot);
  } else if (takesstored(intera)) {
    iaxtypa1 = dspaxbk.iaxtyp1;
    iaxtypa2 = dspaxbk.iaxtyp2;
  } else if (loadsdefaults(intera)) {
    submenuhead(id_sdspaxsymb);
    wito({"INITIALIZING STEREOPLOT AXIS SYMBOLS"});
    iaxtypa1 = standarddefault;
    iaxtypa2 = alternatedefault;
  }
  if (showsmenu(intera)) {
    menurun(id_sdspaxsymb, [&] { pairmenu(iaxtypa1, iaxtypa2, edit); },
            [&](int irep) {
              if (irep == 10) askint(iaxtypa1, "standard symbol type", axsymbmin, axsymbmax);
              if (irep == 20) askint(iaxtypa2, "alternate symbol type", axsymbmin, axsymbmax);
            });
  }
  // In edit mode the caller keeps the tested and edited pair, and the stored pair is left
  // unchanged.
  if (edit) return;
  dspaxbk.iaxtyp1 = iaxtypa1;
  dspaxbk.iaxtyp2 = iaxtypa2;
}

// Unlike the other set-ups, this menu is a hand-written loop whose heading is redrawn on each pass
// until code_exit.
void sdspgc(int& npgca, int intera) {
  if (takesstored(intera)) {
    npgca = dspgcbk.npgc;
  } else if (loadsdefaults(intera)) {
    submenuhead(id_sdspgc);
    wito({"INITIALIZING GREAT CIRCLE PARAMETERS"});
    npgca = npgcdefault;
  }
  if (showsmenu(intera)) {
    for (;;) {
      submenuhead(id_sdspgc);
      ruled({"      GREAT CIRCLES PARAMETERS: "});
      wito({"nb of points to draw ..........10", fint(npgca, 7)});
      rule();
      wito({"EXIT ..........................99"});
      rule();
      const int irep = yourchoicenp();
      if (irep == code_exit) break;
      // The 1..mp bound applies only here. A caller's value taken in other modes is not checked.
      if (irep == 10) askint(npgca, "nb of pts per great circle", 1, mp);
    }
  }
  // Stored in every mode; the great-circle plotters read dspgcbk.npgc when they sample.
  dspgcbk.npgc = npgca;
}

}  // namespace qel
