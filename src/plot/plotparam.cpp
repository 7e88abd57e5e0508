// The plot-parameter set-up: initialisation of the maps, colour table and
// attributes by mode, and the menu that calls each attribute set-up with
// mode 2 (from the stored values) or 4 (from the defaults).
#include "plot/plotparam.h"

#include <string>
#include <string_view>

#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/colortable.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "plot/symbols.h"

namespace qel {
namespace {

constexpr procid id_splotparam2{"splotparam2", "1.0", "12-12-2026"};

// Modes 6, 7: the device maps again; 8, 9: the defaults, attributes kept.
bool mapsagain(int intera) { return withoutmenu(intera) == plotparam_maps; }
bool keepsattributes(int intera) { return withoutmenu(intera) == plotparam_keepattr; }
// The defaults of the angle constants, maps and colour table (4, 5, 8, 9).
bool fullinit(int intera) { return loadsdefaults(intera) || keepsattributes(intera); }
// The defaults mode of the set-ups called, with or without their menu as
// this mode.
int defaultsmode(int intera) { return showsmenu(intera) ? mode_defaults_menu : mode_defaults; }

// Every drawing attribute through its setter, in the order of an opening.
void resetattributes(int intera) {
  float rv = 0.0f;
  int iv = 0;
  slinewidth(rv, intera);
  slinestyle(iv, intera);
  slinecolor(iv, intera);
  stextsize(rv, intera);
  stextfont(iv, intera);
  stextangle(rv, intera);
  stextalign(iv, intera);
  stextcolor(iv, intera);
  sfillstyle(iv, intera);
  sfillcolor(iv, intera);
  ssymbolsize(rv, intera);
  ssymboltype(iv, intera);
}

void initialise(int intera) {
  const bool full = fullinit(intera);
  if (full) trigoset();
  submenuhead(id_splotparam2);
  wito({"INITIALIZING PLOT PARAMETERS"});
  wito({"INITIALIZING SUBPLOT SCALING"});
  if (iocom.lop) {
    wito({" 1: CM <-> DE"});
    scm2de();
  } else {
    wito({" 1: CM <-> DE: untouched (plot file closed)"});
  }
  std::string_view usde = iocom.lop ? "    US <-> DE" : "    US <-> DE: untouched (plot file closed)";
  int isa = 1;
  if (!full) {
    wito({" 2: US <-> CM unchanged"});
    wito({usde});
    if (iocom.lop) {
      for (int s = 1; s <= maxsubplot; ++s) {
        isa = s;
        ssubplot(isa, mode_caller);
        sus2de();
      }
    }
    ssubplot(isa, defaultsmode(intera));
  } else {
    wito({" 2: US <-> CM"});
    wito({usde});
    const int m = showsmenu(intera) ? subplot_all_menu : subplot_all;
    ssubplot(isa, m);
    float x0 = 0.0f, y0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
    sus2cm1(x0, y0, xx, xy, yx, yy, m);
    scolortable(defaultsmode(intera));
  }
  if (!keepsattributes(intera) && iocom.lop) resetattributes(defaultsmode(intera));
}

void menulines(bool stored) {
  ruled({"         SETTING PLOT ATTRIBUTES"});
  wito({"GET SETTINGS"});
  wito({" from currently stored..... 1", stored ? "T" : "F"});
  wito({" from initialisation....... 1", stored ? "F" : "T"});
  rule();
  wito({"COLOR TABLE:"});
  wito({" nb of color ..............50"});
  wito({" rgb values ...............51"});
  wito({" color table ..............52"});
  if (iocom.lop) {
    for (std::string_view l :
         {"LINE ATTRIBUTES:", " thickness ................10", " style ....................11",
          " color ....................12", "POLYGON FILL ATTRIBUTES:", " interior style ...........20",
          " interior color ...........21", "TEXT ATTRIBUTES:", " font .....................30",
          " size .....................31", " justification ............32", " angle ....................33",
          " color ....................34", "SYMBOL ATTRIBUTES:", " type .....................40",
          " size .....................41"})
      wito({l});
  } else {
    wito({"THE PLOT IS CLOSED:"});
    wito({" => OTHER SETTINGS WILL BE RESET"});
    wito({"    UPON PLOT OPENING"});
  }
  rule();
  wito({"EXIT THIS SET UP  .........99"});
  menutail();
}

// Code 51: the colours in use, then one of them (not the background) edited.
void colorlisting(int sub) {
  int n = 0;
  scolornb(n, mode_stored);
  rule();
  wito({colorlisthead()});
  ftext<35> cname;
  float r = 0.0f, g = 0.0f, b = 0.0f;
  for (int i = 0; i <= n; ++i) {
    int ic = i;
    scolorrgb(ic, cname, r, g, b, mode_stored);
    wito({colorlistrow(ic, cname.view().substr(0, 10))});
  }
  rule();
  int ic = 0;
  inintegvin1(ic, "index of color to modify", 1, n);
  scolorrgb(ic, cname, r, g, b, sub);
}

// One code of the menu while the plot file is open: the attribute set-ups.
void attributecode(int irep, int sub) {
  float rv = 0.0f;
  int iv = 0;
  switch (irep) {
    case 10: slinewidth(rv, sub); break;
    case 11: slinestyle(iv, sub); break;
    case 12: slinecolor(iv, sub); break;
    case 20: sfillstyle(iv, sub); break;
    case 21: sfillcolor(iv, sub); break;
    case 30: stextfont(iv, sub); break;
    case 31: stextsize(rv, sub); break;
    case 32: stextalign(iv, sub); break;
    case 33: stextangle(rv, sub); break;
    case 34: stextcolor(iv, sub); break;
    case 40: ssymboltype(iv, sub); break;
    case 41: ssymbolsize(rv, sub); break;
    case 50: scolornb(iv, sub); break;
    default: break;
  }
}

}  // namespace

void splotparam2(int intera) {
  if (fullinit(intera) || mapsagain(intera)) initialise(intera);
  if (!showsmenu(intera)) return;
  bool stored = takescaller(intera) || takesstored(intera);
  int sub = stored ? mode_stored_menu : mode_defaults_menu;
  for (;;) {
    submenuhead(id_splotparam2);
    if (level2()) menulines(stored);
    const int irep = yourchoice();
    if (irep == code_exit) return;
    if (irep == 1) {
      stored = askyes("whether to use current(1) or initial(0) parameters", stored);
      sub = stored ? mode_stored_menu : mode_defaults_menu;
    } else if (irep == 51) {
      colorlisting(sub);
    } else if (irep == 52) {
      scolortable(sub);
    } else if (iocom.lop) {
      attributecode(irep, sub);
    }
  }
}

}  // namespace qel
