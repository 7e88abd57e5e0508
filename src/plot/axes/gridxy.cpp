// X-Y grid: its set-up menu and its drawing with pen steps in user units.
// Lines and numbers are spaced extent / count so that they reach both edges.
#include "plot/axes/gridxy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/prompts.h"
#include "plot/attrib.h"
#include "plot/axes/axdlg.h"
#include "plot/usdraw.h"
#include "system/fmt.h"
#include "system/freeread.h"

namespace qel {

gridxy_t gridxy{};

namespace {
using axdlg::askint;
using axdlg::askrange;
using axdlg::askreal;
using axdlg::intline;
using axdlg::label;
using axdlg::procid;

constexpr procid id_sxygrid2{"sxygrid2", " 2.0", "2026-12-12"};
constexpr procid id_draw{"drawxygrid", " 2.0", "2026-12-12"};

constexpr gridxy_t griddefaults{-10.f, 10.f, -10.f, 10.f, 1.f, 1.f, 0.5f, 2, 2, 1, 1};
constexpr int maxgridint = 10000;   // intervals drawn at most along one direction
constexpr int labroom = 9;          // characters of a number

const std::string dash43 = sys::repeat('-', 43);

void valline(std::string_view item, float v) { axdlg::realline(item, v, 8, 3); }

// Three numbers in free format from the standard input, after the request
// line; an unreadable answer asks again.
void readthree(std::string_view request, float& a, float& b, float& c) {
  auto more = [](std::string& l) {
    return readanswer(iocom.iti, l) == ansread::ok ? sys::rdst::ok : sys::rdst::eof;
  };
  for (;;) {
    label(request);
    std::string line;
    if (readanswer(iocom.iti, line) != ansread::ok) continue;
    float ta = a, tb = b, tc = c;
    if (sys::freeread(line, more, {ta, tb, tc}) == sys::rdst::ok) {
      a = ta;
      b = tb;
      c = tc;
      return;
    }
  }
}

void gridmenu(gridxy_t& g) {
  for (;;) {
    submenuhead(id_sxygrid2);
    if (axdlg::level2()) {
      label(dash43);
      label("X-Y GRID PARAMETERS");
      label(dash43);
      label("X min, max and inc ............10");
      valline("X minimum .....................11", g.xgrdmin);
      valline("X maximum .....................12", g.xgrdmax);
      valline("X increment ...................13", g.dxgrd);
      label("Y min, max and inc ............20");
      valline("Y minimum .....................21", g.ygrdmin);
      valline("Y maximum .....................22", g.ygrdmax);
      valline("Y increment ...................23", g.dygrd);
      intline("nb of points to draw grid......31", g.npg, 6);
      intline("nb of points to draw tick......32", g.npt, 6);
      valline("tic size ......................33", g.ticsize);
      intline("nb of decimals ................34", g.ivaldec, 6);
      intline("grid type .....................40", g.igrid, 6);
      if ((g.igrid == 2 || g.igrid == 3) && g.npt > std::max(g.npg / 3, 2)) {
        label(dash43);
        label("WARNING:");
        label("too many points for tick marks ?");
        label(dash43);
      }
      label(dash43);
      label("EXIT ..........................99");
      menutail();
    }
    switch (axdlg::choice()) {
      case 10: readthree("enter X mini, maxi and increment", g.xgrdmin, g.xgrdmax, g.dxgrd); break;
      case 11: askreal(g.xgrdmin, "X minimum"); break;
      case 12: askreal(g.xgrdmax, "X maximum"); break;
      case 13: askreal(g.dxgrd, "X increment"); break;
      case 20: readthree("enter Y mini, maxi and increment", g.ygrdmin, g.ygrdmax, g.dygrd); break;
      case 21: askreal(g.ygrdmin, "Y minimum"); break;
      case 22: askreal(g.ygrdmax, "Y maximum"); break;
      case 23: askreal(g.dygrd, "Y increment"); break;
      case 31: askint(g.npg, "nb of pts per grid line"); break;
      case 32: askint(g.npt, "nb of pts per tick"); break;
      case 33: askreal(g.ticsize, "tic size"); break;
      case 34: askrange(g.ivaldec, "nb of tick labels decimals", 0, 6); break;
      case 40:
        label("no grid ..........0");
        label("regular grid .....1");
        label("ticks out grid ...2");
        label("ticks in  grid....3");
        askrange(g.igrid, "your choice", 0, 3);
        break;
      case 99: return;
      default: break;
    }
  }
}

// ---- drawing

void warnreset(std::initializer_list<std::string_view> lines) {
  warninghead(id_draw);
  for (std::string_view l : lines) label(l);
  warningtail00();
}

// Intervals along one direction: extent h / step + 0.0005, truncated. A
// step of 0 or not a number, fewer than one interval or more than the
// limit give one interval after a warning; false when the extent is not
// finite (nothing can be placed).
bool intervals(int& n, float h, float step, std::string_view axis) {
  if (!std::isfinite(h)) {
    warnreset({std::string(axis) + " extent not finite", "===> NO X-Y GRID"});
    return false;
  }
  const float f = h / step + 0.0005f;
  if (std::isfinite(step) && step != 0.f && f >= 1.f && f < static_cast<float>(maxgridint + 1)) {
    n = static_cast<int>(f);
    return true;
  }
  warnreset({std::string(axis) + " increment =" + sys::fF(step, 9, 3) + " for extent" +
                 sys::fF(h, 9, 3),
             "intervals outside [1," + std::to_string(maxgridint) + "]",
             "==> RESET nb of intervals = 1"});
  n = 1;
  return true;
}

// A point count below 1 is set to 1 after a warning.
void atleastone(int& np, std::string_view what) {
  if (np >= 1) return;
  warnreset({std::string(what) + " =" + sys::fI(np, 6), "==> RESET to 1"});
  np = 1;
}

void setjust(int just) { stextalign(just, 1); }

void number(float x, float y, float v, int ndec) {
  ftext<labroom> c;
  int n = 0;
  real2charf1(c, n, ndec, labroom, v);
  ustext2(x, y, c.view().substr(0, static_cast<std::size_t>(std::clamp(n, 0, labroom))));
}

// One pen path: a move to (x0, y0) and steps to (x0 + j dx / den,
// y0 + j dy / den), j = 0..np.
void penpath(float x0, float y0, float dx, float dy, float den, int np) {
  usplot(x0, y0, 0);
  for (int j = 0; j <= np; ++j) {
    const float fj = static_cast<float>(j);
    usplot(x0 + fj * dx / den, y0 + fj * dy / den, 1);
  }
}

}  // namespace

void sxygrid2(float& xgrdmina, float& xgrdmaxa, float& ygrdmina, float& ygrdmaxa, float& dxgrda,
              float& dygrda, int& npga, float& ticsizea, int& npta, int& igrida, int& ivaldeca,
              int inter) {
  gridxy_t g{xgrdmina, xgrdmaxa, ygrdmina, ygrdmaxa, dxgrda, dygrda, ticsizea,
             npga,     npta,     igrida,   ivaldeca};
  if (inter == 2 || inter == 3) {
    g = gridxy;
  } else if (inter == 4 || inter == 5) {
    g = griddefaults;
  }
  if (axdlg::even(inter)) gridmenu(g);
  xgrdmina = g.xgrdmin;
  xgrdmaxa = g.xgrdmax;
  ygrdmina = g.ygrdmin;
  ygrdmaxa = g.ygrdmax;
  dxgrda = g.dxgrd;
  dygrda = g.dygrd;
  npga = g.npg;
  ticsizea = g.ticsize;
  npta = g.npt;
  igrida = g.igrid;
  ivaldeca = g.ivaldec;
  if (inter != 3) gridxy = g;
}

void drawxygrid() {
  submenuhead(id_draw);
  gridxy_t g = gridxy;
  if (g.igrid == 0) {
    label("NO X-Y GRID");
    menutail();
    return;
  }
  if (g.igrid < 0 || g.igrid > 3) {
    warnreset({"grid type =" + sys::fI(g.igrid, 6), "==> RESET grid type = 1"});
    g.igrid = 1;
  }
  const float hx = g.xgrdmax - g.xgrdmin;
  const float hy = g.ygrdmax - g.ygrdmin;
  intline("X-Y GRID TYPE =", g.igrid, 4);
  int nx = 0, ny = 0;
  bool drawable = intervals(nx, hx, g.dxgrd, "X") && intervals(ny, hy, g.dygrd, "Y");
  if (drawable && !(std::isfinite(g.xgrdmin) && std::isfinite(g.ygrdmin) &&
                    std::isfinite(g.ticsize))) {
    warnreset({"edge or tic size not finite", "===> NO X-Y GRID"});
    drawable = false;
  }
  if (!drawable) {
    menutail();
    return;
  }
  intline("nb of X = cte lines:", nx + 1, 4);
  atleastone(g.npg, "nb of pts per grid line");
  atleastone(g.npt, "nb of pts per tick");
  const bool all = g.igrid == 1;
  const float s = (g.igrid == 3 ? g.ticsize : -g.ticsize) / static_cast<float>(g.npt);
  const float fpg = static_cast<float>(g.npg);

  // Lines X = constant, right to left, each drawn upwards.
  int nl = all ? nx : 1;
  for (int i = 0; i <= nl; ++i) {
    const float x = g.xgrdmax - (static_cast<float>(i) / static_cast<float>(nl)) * hx;
    penpath(x, g.ygrdmin, 0.f, hy, fpg, g.npg);
  }
  // Ticks and numbers of the bottom and top edges.
  setjust(-10);
  for (int i = 0; i <= nx; ++i) {
    const float x = g.xgrdmax - (static_cast<float>(i) / static_cast<float>(nx)) * hx;
    penpath(x, g.ygrdmin, 0.f, s, 1.f, g.npt);
    number(x, g.ygrdmin - 1.5f * g.ticsize, x, g.ivaldec);
  }
  setjust(-2);
  for (int i = 0; i <= nx; ++i) {
    const float x = g.xgrdmax - (static_cast<float>(i) / static_cast<float>(nx)) * hx;
    penpath(x, g.ygrdmax, 0.f, -s, 1.f, g.npt);
    number(x, g.ygrdmax + 1.5f * g.ticsize, x, g.ivaldec);
  }
  // Lines Y = constant, bottom to top, each drawn leftwards.
  nl = all ? ny : 1;
  for (int i = 0; i <= nl; ++i) {
    const float y = g.ygrdmin + (static_cast<float>(i) / static_cast<float>(nl)) * hy;
    penpath(g.xgrdmax, y, -hx, 0.f, fpg, g.npg);
  }
  // Ticks and numbers of the right and left edges.
  setjust(-5);
  for (int i = 0; i <= ny; ++i) {
    const float y = g.ygrdmin + (static_cast<float>(i) / static_cast<float>(ny)) * hy;
    penpath(g.xgrdmax, y, -s, 0.f, 1.f, g.npt);
    number(g.xgrdmax + 1.5f * g.ticsize, y, y, g.ivaldec);
  }
  setjust(-7);
  for (int i = 0; i <= ny; ++i) {
    const float y = g.ygrdmin + (static_cast<float>(i) / static_cast<float>(ny)) * hy;
    penpath(g.xgrdmin, y, s, 0.f, 1.f, g.npt);
    number(g.xgrdmin - 1.5f * g.ticsize, y, y, g.ivaldec);
  }
  menutail();
}

}  // namespace qel
