// Longitude-latitude grid: its set-up menu, the extent of what the map
// shows of its box, and its drawing. Interval counts are trunc(span / spacing + 0.0005); lines are
// spaced span / count, so they reach both sides. Each point is projected
// alone and drawn with one pen step.
#include "projection/map/llgrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/menu.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/gridxy.h"
#include "plot/usdraw.h"
#include "projection/map/contours1int.h"
#include "projection/map/projlln.h"

namespace qel {

gridllblk gridll{};
mapframeblk mapframe{};

namespace {

constexpr procid id_sllgrid3{"sllgrid3   ", "    ", "          "};
constexpr procid id_drawllgrid{"drawllgrid ", "    ", "          "};

// The start-up grid, degrees.
constexpr gridllblk griddefaults{-80.0f, 80.0f, -80.0f, 80.0f, 10.0f, 10.0f, 1.0f, 3, 2, 1, 1};
constexpr float labgap = 1.5f;        // labels stand this many tick lengths beyond the side
constexpr float countslack = 0.0005f; // of an interval, added before truncating the count
constexpr int maxgridint = 10000;      // intervals drawn at most in one family, as on the X-Y grid
constexpr float turn = 360.0f;          // degrees of longitude of a turn
constexpr float sampledeg = 1.0f;       // the extent samples the box at least every degree
constexpr int maxsamples = 3600;        // intervals sampled at most along a side

using contours::placeable;

// Intervals sampled over a span (radians): one a degree, more when the grid
// draws its lines in finer steps (span / npg).
int samples(float span, int npg) {
  const float a = std::fabs(span);
  if (!std::isfinite(a)) return 1;
  const float perdeg = std::ceil(a / rad(sampledeg));
  const float n = std::max(perdeg, static_cast<float>(std::max(npg, 1)));
  return static_cast<int>(std::clamp(n, 1.0f, static_cast<float>(maxsamples)));
}

// Sample i of n from a to b, b itself at the end.
float sampleat(float a, float b, int i, int n) {
  return i == n ? b : a + static_cast<float>(i) * (b - a) / static_cast<float>(n);
}

// ---- set-up

void valline(std::string_view item, float v) { wito({item, freal(v, 8, 3)}); }
void intline(std::string_view item, int v) { wito({item, fint(v, 6)}); }

void gridmenu(gridllblk& g) {
  auto body = [&g] {
    ruled({"LATITUDE-LONGITUDE GRID PARAMETERS"});
    wito({"latitude min, max and inc .....10"});
    valline("latitude minimum ..............11", g.latmin);
    valline("latitude maximum ..............12", g.latmax);
    valline("latitude increment ............13", g.dlat);
    wito({"longitude min, max and inc ....20"});
    valline("longitude minimum .............21", g.longmin);
    valline("longitude maximum .............22", g.longmax);
    valline("longitude increment ...........23", g.dlong);
    intline("nb of points to draw grid......31", g.npg);
    intline("nb of points to draw tick......32", g.npt);
    valline("tic size (degrees) ............33", g.ticsize);
    intline("nb of decimals ................34", g.ivaldec);
    intline("grid type .....................40", g.igrid);
    tickwarning(g.igrid, g.npg, g.npt);
    rule();
    wito({"EXIT ..........................99"});
  };
  menurun(id_sllgrid3, body, [&g](int irep) {
    switch (irep) {
      case 10:
        readthree({"enter latitude mini, maxi and increment", "                             in degrees"},
                  g.latmin, g.latmax, g.dlat);
        break;
      case 11: askreal(g.latmin, "latitude minimum"); break;
      case 12: askreal(g.latmax, "latitude maximum"); break;
      case 13: askreal(g.dlat, "latitude increment"); break;
      case 20:
        readthree({"enter longitude mini, maxi and increment", "                              in degrees"},
                  g.longmin, g.longmax, g.dlong);
        break;
      case 21: askreal(g.longmin, "longitude minimum"); break;
      case 22: askreal(g.longmax, "longitude maximum"); break;
      case 23: askreal(g.dlong, "longitude increment"); break;
      case 31: askint(g.npg, "nb of pts per grid line"); break;
      case 32: askint(g.npt, "nb of pts per tick"); break;
      case 33: askreal(g.ticsize, "tic size in degrees"); break;
      case 34: askint(g.ivaldec, "nb of tick labels decimals", 0, 4); break;
      case 40: gridtypechoice(g.igrid); break;
      default: break;
    }
  });
}

// The seven angles of a grid record converted by f (deg or rad).
gridllblk angles(gridllblk g, float (*f)(float)) {
  for (float* a : {&g.latmin, &g.latmax, &g.longmin, &g.longmax, &g.dlat, &g.dlong, &g.ticsize}) *a = f(*a);
  return g;
}

// ---- drawing

// Each point projected alone; one the projection cannot place or does not
// show lifts the pen, and the next placed point starts a new line. The
// lines of the grid (not its ticks, which stand outside the box) are cut to
// the map frame, where the gnomonic runs off towards its horizon.
class pen {
 public:
  // ia 0 moves, 1 draws.
  void step(float lon, float lat, int ia) {
    float x = 0.0f, y = 0.0f;
    if (!project(lon, lat, x, y) || !llshown(lon, lat)) {
      lifted_ = true;
      return;
    }
    const bool draws = !lifted_ && ia == 1;
    lifted_ = false;
    const float x0 = x_, y0 = y_;
    x_ = x;
    y_ = y;
    if (!framed_ || !mapframe.set) {
      usplot(x, y, draws ? 1 : 0);
      return;
    }
    if (!draws) {
      at_ = inmapframe(x, y);
      if (at_) usplot(x, y, 0);
      return;
    }
    contours::framedsegment(x0, y0, x, y, at_);
  }
  // A move to (lon0, lat0), then draws to the points k steps (dlon, dlat)
  // from it, k = 0..n; a grid line (framed) is cut to the map frame.
  void path(float lon0, float lat0, float dlon, float dlat, int n, bool framed = false) {
    framed_ = framed;
    step(lon0, lat0, 0);
    for (int k = 0; k <= n; ++k) {
      const float fk = static_cast<float>(k);
      step(lon0 + fk * dlon, lat0 + fk * dlat, 1);
    }
  }
  static bool project(float lon, float lat, float& x, float& y) {
    projlln(&x, &y, &lon, &lat, 1);
    return placeable(x, y);
  }

 private:
  bool lifted_ = true;
  bool framed_ = false;
  bool at_ = false;   // the plot pen stands at the last point
  float x_ = 0.0f, y_ = 0.0f;
};

// The label of value v (radians) in degrees at the projection of (lon, lat).
void label(float lon, float lat, float v, int ndec) {
  float x = 0.0f, y = 0.0f;
  if (pen::project(lon, lat, x, y) && llshown(lon, lat)) gridnumber(x, y, deg(v), ndec);
}

void setjust(int just) { stextalign(just, mode_caller); }

// Intervals of a family: trunc(span / spacing + 0.0005). A spacing of 0 or
// a quotient that is not finite counts as no interval at all. More than
// the limit (a spacing typed far too small, or bounds far too wide) would
// draw for hours into an ever larger file: one interval after a warning.
int intervals(float span, float spacing, std::string_view family) {
  const float q = span / spacing;
  if (spacing == 0.0f || !std::isfinite(q)) return -1;
  const int m = satint(q + countslack);
  if (m <= maxgridint) return m;
  warninghead(id_drawllgrid);
  wito({std::string(family) + " increment =" + freal(deg(spacing), 9, 3) + " for extent" +
        freal(deg(span), 9, 3)});
  wito({"intervals outside [1," + std::to_string(maxgridint) + "]"});
  wito({"==> RESET nb of intervals = 1"});
  warningtail00();
  return 1;
}

// The lines of m intervals, m + 1 (the largest count stays as it is).
int linecount(int m) { return m < std::numeric_limits<int>::max() ? m + 1 : m; }

// Position i of the family lines from `first` over `span` (signed) in m
// intervals; with no interval only `first`.
float position(float first, float span, long long i, int m) {
  if (m <= 0) return first;
  return first + static_cast<float>(i) * span / static_cast<float>(m);
}

}  // namespace

void sllgrid3(float& latmina, float& latmaxa, float& longmina, float& longmaxa, float& dlata,
              float& dlonga, int& npga, float& ticsizea, int& npta, int& igrida, int& ivaldeca,
              int inter) {
  gridllblk g{latmina, latmaxa, longmina, longmaxa, dlata, dlonga, ticsizea, npga, npta, igrida, ivaldeca};
  if (takesstored(inter)) {
    g = angles(gridll, deg);
  } else if (loadsdefaults(inter)) {
    g = griddefaults;
  }
  if (showsmenu(inter)) gridmenu(g);
  latmina = g.latmin;
  latmaxa = g.latmax;
  longmina = g.longmin;
  longmaxa = g.longmax;
  dlata = g.dlat;
  dlonga = g.dlong;
  npga = g.npg;
  ticsizea = g.ticsize;
  npta = g.npt;
  igrida = g.igrid;
  ivaldeca = g.ivaldec;
  if (inter != mode_stored) gridll = angles(g, rad);
}

void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax) {
  const gridllblk& g = gridll;
  const int nlon = samples(g.longmax - g.longmin, g.npg);
  const int nlat = samples(g.latmax - g.latmin, g.npg);
  bool any = false;
  auto take = [&](float x, float y) {
    if (!any) {
      xmin = xmax = x;
      ymin = ymax = y;
      any = true;
      return;
    }
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  };
  for (int i = 0; i <= nlon; ++i) {
    const float lon = sampleat(g.longmin, g.longmax, i, nlon);
    for (int j = 0; j <= nlat; ++j) {
      const float lat = sampleat(g.latmin, g.latmax, j, nlat);
      float x = 0.0f, y = 0.0f;
      if (pen::project(lon, lat, x, y) && llshown(lon, lat)) take(x, y);
    }
  }
  if (any) return;
  const float lon[4] = {g.longmin, g.longmax, g.longmax, g.longmin};
  const float lat[4] = {g.latmin, g.latmin, g.latmax, g.latmax};
  for (int k = 0; k < 4; ++k) {
    float x = 0.0f, y = 0.0f;
    projlln(&x, &y, &lon[k], &lat[k], 1);
    take(x, y);
  }
}

bool inmapframe(float x, float y) {
  const mapframeblk& f = mapframe;
  return !f.set || (x >= f.xmin && x <= f.xmax && y >= f.ymin && y <= f.ymax);
}

bool mapsymbolshown(bool projected, float xin, float yin, float x, float y) {
  if (!placeable(x, y) || !inmapframe(x, y)) return false;
  if (!projected) {
    const gridxy_t& b = gridxy;
    return xin >= std::min(b.xgrdmin, b.xgrdmax) && xin <= std::max(b.xgrdmin, b.xgrdmax) &&
           yin >= std::min(b.ygrdmin, b.ygrdmax) && yin <= std::max(b.ygrdmin, b.ygrdmax);
  }
  const gridllblk g = angles(gridll, deg);
  if (!(yin >= g.latmin && yin <= g.latmax)) return false;
  float lon = 0.0f;
  modulro(&lon, &xin, turn, g.longmin, 1);
  if (!((xin >= g.longmin && xin <= g.longmax) || lon <= g.longmax)) return false;
  return llshown(rad(xin), rad(yin));
}

void drawllgrid() {
  const gridllblk& g = gridll;
  submenuhead(id_drawllgrid);
  if (g.igrid == 0) {
    wito({"NO LAT-LONG GRID"});
    menutail();
    return;
  }
  wito({labelint("LAT-LONG GRID TYPE =", g.igrid, 4)});
  const bool all = g.igrid == 1;
  const int npg = std::max(g.npg, 1);
  const int npt = std::max(g.npt, 1);
  const float latspan = g.latmax - g.latmin;
  const float longspan = g.longmax - g.longmin;
  const float fpg = static_cast<float>(npg);
  const float t = (g.igrid == 3 ? g.ticsize : -g.ticsize) / static_cast<float>(npt);
  const float gap = labgap * g.ticsize;
  pen p;

  // Meridians, east to west, each drawn northward.
  const int m = intervals(longspan, g.dlong, "meridian");
  wito({labelint("nb of meridians =", linecount(m), 4)});
  auto meridian = [&](long long i) { return position(g.longmax, -longspan, i, m); };
  if (all) {
    for (long long i = 0; i <= m; ++i) p.path(meridian(i), g.latmin, 0.0f, latspan / fpg, npg, true);
  } else {
    for (float lon : {g.longmax, g.longmin}) p.path(lon, g.latmin, 0.0f, latspan / fpg, npg, true);
  }
  setjust(-10);
  for (long long i = 0; i <= m; ++i) {
    const float lon = meridian(i);
    p.path(lon, g.latmin, 0.0f, t, npt);
    label(lon, g.latmin - gap, lon, g.ivaldec);
  }
  setjust(-2);
  for (long long i = 0; i <= m; ++i) {
    const float lon = meridian(i);
    p.path(lon, g.latmax, 0.0f, -t, npt);
    label(lon, g.latmax + gap, lon, g.ivaldec);
  }

  // Parallels, south to north, each drawn westward.
  const int n = intervals(latspan, g.dlat, "parallel");
  wito({labelint("nb of parallels =", linecount(n), 4)});
  auto parallel = [&](long long j) { return position(g.latmin, latspan, j, n); };
  if (all) {
    for (long long j = 0; j <= n; ++j) p.path(g.longmax, parallel(j), -longspan / fpg, 0.0f, npg, true);
  } else {
    for (float lat : {g.latmin, g.latmax}) p.path(g.longmax, lat, -longspan / fpg, 0.0f, npg, true);
  }
  setjust(-5);
  for (long long j = 0; j <= n; ++j) {
    const float lat = parallel(j);
    p.path(g.longmax, lat, -t, 0.0f, npt);
    label(g.longmax + gap, lat, lat, g.ivaldec);
  }
  setjust(-7);
  for (long long j = 0; j <= n; ++j) {
    const float lat = parallel(j);
    p.path(g.longmin, lat, t, 0.0f, npt);
    label(g.longmin - gap, lat, lat, g.ivaldec);
  }
  menutail();
}

}  // namespace qel
