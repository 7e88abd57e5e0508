// The plot-parameter set-up: initialisation of the maps, colour table and
// attributes by mode, and the menu that calls each attribute set-up with
// mode 2 (from the stored values) or 4 (from the defaults).
#include "plot/plotparam.h"

#include <string>
#include <string_view>

#include "general/console.h"
#include "general/prompts.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/colortable.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "system/fmt.h"

namespace qel {
namespace {

constexpr std::string_view name = "splotparam2";
constexpr std::string_view version = "1.0";
constexpr std::string_view date = "2026-12-12";

std::string dashes() { return sys::repeat('-', frame_width); }

// Every drawing attribute through its setter, in the order of an opening.
void resetattributes(int m) {
  float rv = 0.0f;
  int iv = 0;
  slinewidth(rv, m);
  slinestyle(iv, m);
  slinecolor(iv, m);
  stextsize(rv, m);
  stextfont(iv, m);
  stextangle(rv, m);
  stextalign(iv, m);
  stextcolor(iv, m);
  sfillstyle(iv, m);
  sfillcolor(iv, m);
  ssymbolsize(rv, m);
  ssymboltype(iv, m);
}

void initialise(int intera) {
  const bool full = intera == 4 || intera == 5 || intera == 8 || intera == 9;
  const bool even = intera % 2 == 0;
  if (full) trigoset();
  submenuhead(name, version, date);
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
        ssubplot(isa, 1);
        sus2de();
      }
    }
    ssubplot(isa, even ? 4 : 5);
  } else {
    wito({" 2: US <-> CM"});
    wito({usde});
    const int m = even ? 6 : 7;
    ssubplot(isa, m);
    float x0 = 0.0f, y0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
    sus2cm1(x0, y0, xx, xy, yx, yy, m);
    scolortable(intera <= 5 ? intera : intera - 4);
  }
  if (intera <= 7 && iocom.lop) resetattributes(intera == 4 || intera == 6 ? 4 : 5);
}

void menulines(bool stored) {
  wito({dashes()});
  wito({"         SETTING PLOT ATTRIBUTES"});
  wito({dashes()});
  wito({"GET SETTINGS"});
  wito({" from currently stored..... 1", stored ? "T" : "F"});
  wito({" from initialisation....... 1", stored ? "F" : "T"});
  wito({dashes()});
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
  wito({dashes()});
  wito({"EXIT THIS SET UP  .........99"});
  menutail();
}

// Code 51: the colours in use, then one of them (not the background) edited.
void colorlisting(int sub) {
  int n = 0;
  scolornb(n, 3);
  wito({dashes()});
  wito({colorlisthead()});
  ftext<35> cname;
  float r = 0.0f, g = 0.0f, b = 0.0f;
  for (int i = 0; i <= n; ++i) {
    int ic = i;
    scolorrgb(ic, cname, r, g, b, 3);
    wito({colorlistrow(ic, cname.view().substr(0, 10))});
  }
  wito({dashes()});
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
  if (intera >= 4 && intera <= 9) initialise(intera);
  if (intera % 2 != 0) return;
  bool stored = intera >= 0 && intera <= 3;
  int sub = stored ? 2 : 4;
  for (;;) {
    submenuhead(name, version, date);
    if (iocom.lwito(2)) menulines(stored);
    int irep = 0;
    inintegdef(irep, "your choice", 99);
    if (irep == 99) return;
    if (irep == 1) {
      inlogicdef(stored, "whether to use current(1) or initial(0) parameters", stored);
      sub = stored ? 2 : 4;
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
