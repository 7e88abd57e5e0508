// X-Y grid: its set-up menu and its drawing with pen steps in user units.
// Lines and numbers are spaced extent / count so that they reach both edges.
#include "plot/axes/gridxy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "plot/attrib.h"
#include "plot/usdraw.h"
#include "system/freeread.h"

namespace qel {

// Holds the grid record gridxy, its set-up through sxygrid2 and gridmenu, and its drawing through
// drawxygrid with usplot. sxygrid2 copies its arguments into a working record and replaces it with
// the stored record or the defaults, depending on the mode. The menu may then edit it, and the
// result goes back to the arguments and, unless the mode is mode_stored, to gridxy. drawxygrid
// works on a copy of gridxy: it checks the type, interval counts, edges and point counts. It then
// draws the lines, and the ticks and numbers of all four edges, setting a justification before
// each edge.
gridxy_t gridxy{};

namespace {

constexpr procid id_sxygrid2{"sxygrid2", " 2.0", "12-12-2026"};
constexpr procid id_drawxygrid{"drawxygrid", " 2.0", "12-12-2026"};

// In gridxy_t order: edges -10 to 10 both ways, steps 1, tick 0.5, 2 segments per line and per
// tick, type 1, 1 decimal.
constexpr gridxy_t griddefaults{-10.f, 10.f, -10.f, 10.f, 1.f, 1.f, 0.5f, 2, 2, 1, 1};
constexpr int maxgridint = 10000;   // intervals drawn at most along one direction
constexpr int labroom = 9;          // characters of a number

void valline(std::string_view item, float v) { wito({item, freal(v, 8, 3)}); }

void gridmenu(gridxy_t& g) {
  // The page is printed only when level2() holds, but a choice is read on every pass; choice 34
  // bounds the decimals to 0..6.
  for (;;) {
    submenuhead(id_sxygrid2);
    if (level2()) {
      ruled({"X-Y GRID PARAMETERS"});
      wito({"X min, max and inc ............10"});
      valline("X minimum .....................11", g.xgrdmin);
      valline("X maximum .....................12", g.xgrdmax);
      valline("X increment ...................13", g.dxgrd);
      wito({"Y min, max and inc ............20"});
      valline("Y minimum .....................21", g.ygrdmin);
      valline("Y maximum .....................22", g.ygrdmax);
      valline("Y increment ...................23", g.dygrd);
      wito({"nb of points to draw grid......31", fint(g.npg, 6)});
      wito({"nb of points to draw tick......32", fint(g.npt, 6)});
      valline("tic size ......................33", g.ticsize);
      wito({"nb of decimals ................34", fint(g.ivaldec, 6)});
      wito({"grid type .....................40", fint(g.igrid, 6)});
      tickwarning(g.igrid, g.npg, g.npt);
      rule();
      wito({"EXIT ..........................99"});
      menutail();
    }
    switch (yourchoice()) {
      case 10: readthree({"enter X mini, maxi and increment"}, g.xgrdmin, g.xgrdmax, g.dxgrd); break;
      case 11: askreal(g.xgrdmin, "X minimum"); break;
      case 12: askreal(g.xgrdmax, "X maximum"); break;
      case 13: askreal(g.dxgrd, "X increment"); break;
      case 20: readthree({"enter Y mini, maxi and increment"}, g.ygrdmin, g.ygrdmax, g.dygrd); break;
      case 21: askreal(g.ygrdmin, "Y minimum"); break;
      case 22: askreal(g.ygrdmax, "Y maximum"); break;
      case 23: askreal(g.dygrd, "Y increment"); break;
      case 31: askint(g.npg, "nb of pts per grid line"); break;
      case 32: askint(g.npt, "nb of pts per tick"); break;
      case 33: askreal(g.ticsize, "tic size"); break;
      case 34: askint(g.ivaldec, "nb of tick labels decimals", 0, 6); break;
      case 40: gridtypechoice(g.igrid); break;
      case 99: return;
      default: break;
    }
  }
}

// ---- drawing

void warnreset(std::initializer_list<std::string_view> lines) {
  // One warning box holding the given lines in order.
  warninghead(id_drawxygrid);
  for (std::string_view l : lines) wito({l});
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
  // Example: h = 20 with step 1 gives 20.0005, so 20 intervals; the 0.0005 keeps a float quotient
  // such as 19.9999 from truncating to 19.
  const float f = h / step + 0.0005f;
  // A zero step gives an infinite or NaN quotient, and a step whose sign differs from the extent
  // gives f below 1; both fall through to one interval.
  if (std::isfinite(step) && step != 0.f && f >= 1.f && f < static_cast<float>(maxgridint + 1)) {
    n = static_cast<int>(f);
    return true;
  }
  warnreset({std::string(axis) + " increment =" + freal(step, 9, 3) + " for extent" +
                 freal(h, 9, 3),
             "intervals outside [1," + std::to_string(maxgridint) + "]",
             "==> RESET nb of intervals = 1"});
  n = 1;
  return true;
}

// A point count below 1 is set to 1 after a warning.
void atleastone(int& np, std::string_view what) {
  if (np >= 1) return;
  warnreset({std::string(what) + " =" + fint(np, 6), "==> RESET to 1"});
  np = 1;
}

void setjust(int just) { stextalign(just, mode_caller); }

// One pen path: a move to (x0, y0) and steps to (x0 + j dx / den,
// y0 + j dy / den), j = 0..np.
void penpath(float x0, float y0, float dx, float dy, float den, int np) {
  // The first call has flag 0 and each step flag 1; j = 0 lands on the start point again, so np
  // segments take np + 1 steps.
  usplot(x0, y0, 0);
  for (int j = 0; j <= np; ++j) {
    const float fj = static_cast<float>(j);
    usplot(x0 + fj * dx / den, y0 + fj * dy / den, 1);
  }
}

}  // namespace

void readthree(std::initializer_list<std::string_view> request, float& a, float& b, float& c) {
  // more lets freeread fetch further lines when the first holds fewer than three numbers.
  auto more = [](std::string& l) {
    return readanswer(iocom.iti, l) == ansread::ok ? sys::rdst::ok : sys::rdst::eof;
  };
  for (;;) {
    for (std::string_view r : request) wito({r});
    std::string line;
    if (readanswer(iocom.iti, line) != ansread::ok) continue;
    // Reading into copies leaves a, b and c unchanged after a failed read, and the request is
    // printed again.
    float ta = a, tb = b, tc = c;
    if (sys::freeread(line, more, {ta, tb, tc}) == sys::rdst::ok) {
      a = ta;
      b = tb;
      c = tc;
      return;
    }
  }
}

void tickwarning(int igrid, int npg, int npt) {
  // Example: npg = 2 gives the limit max(0, 2) = 2, so npt = 3 on an outline type prints the
  // warning.
  if ((igrid == 2 || igrid == 3) && npt > std::max(npg / 3, 2)) {
    rule();
    wito({"WARNING:"});
    wito({"too many points for tick marks ?"});
    rule();
  }
}

void gridtypechoice(int& igrid) {
  wito({"no grid ..........0"});
  wito({"regular grid .....1"});
  wito({"ticks out grid ...2"});
  wito({"ticks in  grid....3"});
  askint(igrid, "your choice", 0, 3);
}

void gridnumber(float x, float y, float v, int ndec) {
  ftext<labroom> c;
  int n = 0;
  real2charf1(c, n, ndec, labroom, v);
  // The length reported by real2charf1 is clamped to 0..9 before the view is cut, so the text
  // stays inside the buffer.
  ustext2(x, y, c.view().substr(0, static_cast<std::size_t>(std::clamp(n, 0, labroom))));
}

void sxygrid2(float& xgrdmina, float& xgrdmaxa, float& ygrdmina, float& ygrdmaxa, float& dxgrda,
              float& dygrda, int& npga, float& ticsizea, int& npta, int& igrida, int& ivaldeca,
              int intera) {
  // The values passed survive only in modes that neither take the stored record nor load the
  // defaults.
  gridxy_t g{xgrdmina, xgrdmaxa, ygrdmina, ygrdmaxa, dxgrda, dygrda, ticsizea,
             npga,     npta,     igrida,   ivaldeca};
  if (takesstored(intera)) {
    g = gridxy;
  } else if (loadsdefaults(intera)) {
    g = griddefaults;
  }
  if (showsmenu(intera)) gridmenu(g);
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
  // mode_stored only reads the record, so gridxy is left as it was.
  if (intera != mode_stored) gridxy = g;
}

void drawxygrid() {
  submenuhead(id_drawxygrid);
  // A copy, so the resets of type and point counts below apply to this drawing only.
  gridxy_t g = gridxy;
  if (g.igrid == 0) {
    wito({"NO X-Y GRID"});
    menutail();
    return;
  }
  // A type outside 0..3 is drawn as type 1 after a warning.
  if (g.igrid < 0 || g.igrid > 3) {
    warnreset({"grid type =" + fint(g.igrid, 6), "==> RESET grid type = 1"});
    g.igrid = 1;
  }
  const float hx = g.xgrdmax - g.xgrdmin;
  const float hy = g.ygrdmax - g.ygrdmin;
  wito({"X-Y GRID TYPE =", fint(g.igrid, 4)});
  int nx = 0, ny = 0;
  // The && skips the Y check when X already fails.
  bool drawable = intervals(nx, hx, g.dxgrd, "X") && intervals(ny, hy, g.dygrd, "Y");
  // The maxima need no test of their own: a non-finite maximum makes the extent non-finite, and
  // intervals then returns false.
  if (drawable && !(std::isfinite(g.xgrdmin) && std::isfinite(g.ygrdmin) &&
                    std::isfinite(g.ticsize))) {
    warnreset({"edge or tic size not finite", "===> NO X-Y GRID"});
    drawable = false;
  }
  if (!drawable) {
    menutail();
    return;
  }
  wito({"nb of X = cte lines:", fint(nx + 1, 4)});
  atleastone(g.npg, "nb of pts per grid line");
  atleastone(g.npt, "nb of pts per tick");
  // Type 1 draws every line; the outline types draw only the two edge lines (nl = 1) plus the
  // ticks.
  const bool all = g.igrid == 1;
  // Each tick takes npt steps of s, so its length is ticsize. Type 3 points inward and type 2
  // outward: ticsize 0.5 with npt 2 gives steps of +0.25 or -0.25.
  const float s = (g.igrid == 3 ? g.ticsize : -g.ticsize) / static_cast<float>(g.npt);
  const float fpg = static_cast<float>(g.npg);

  // Lines X = constant, right to left, each drawn upwards.
  int nl = all ? nx : 1;
  for (int i = 0; i <= nl; ++i) {
    // Positions are i / nl of the extent from xgrdmax, so the first and last lines fall exactly on
    // both edges; nl = 20 over hx = 20 gives steps of 1.
    const float x = g.xgrdmax - (static_cast<float>(i) / static_cast<float>(nl)) * hx;
    penpath(x, g.ygrdmin, 0.f, hy, fpg, g.npg);
  }
  // Ticks and numbers of the bottom and top edges.
  setjust(-10);
  for (int i = 0; i <= nx; ++i) {
    const float x = g.xgrdmax - (static_cast<float>(i) / static_cast<float>(nx)) * hx;
    penpath(x, g.ygrdmin, 0.f, s, 1.f, g.npt);
    // The number printed is the coordinate itself, 1.5 tick sizes outside the edge.
    gridnumber(x, g.ygrdmin - 1.5f * g.ticsize, x, g.ivaldec);
  }
  setjust(-2);
  for (int i = 0; i <= nx; ++i) {
    const float x = g.xgrdmax - (static_cast<float>(i) / static_cast<float>(nx)) * hx;
    // The top edge uses -s so its ticks mirror those of the bottom edge.
    penpath(x, g.ygrdmax, 0.f, -s, 1.f, g.npt);
    gridnumber(x, g.ygrdmax + 1.5f * g.ticsize, x, g.ivaldec);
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
    // The right edge uses -s and the left edge +s, so ticks on opposite edges point the same way
    // relative to the box.
    penpath(g.xgrdmax, y, -s, 0.f, 1.f, g.npt);
    gridnumber(g.xgrdmax + 1.5f * g.ticsize, y, y, g.ivaldec);
  }
  setjust(-7);
  for (int i = 0; i <= ny; ++i) {
    const float y = g.ygrdmin + (static_cast<float>(i) / static_cast<float>(ny)) * hy;
    penpath(g.xgrdmin, y, s, 0.f, 1.f, g.npt);
    gridnumber(g.xgrdmin - 1.5f * g.ticsize, y, y, g.ivaldec);
  }
  menutail();
}

}  // namespace qel
