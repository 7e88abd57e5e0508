// Histogram bars. Each path is built in the curve buffer as (X value, count)
// points; on a rose the X value is an angle in degrees and the count the
// radius, converted to the plane before drawing.
#include "histo/hstvalplt.h"

#include "general/boxes.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstbox.h"
#include "histo/hstmsg.h"
#include "histo/hstorient.h"
#include "histo/shstplotstyle.h"
#include "histo/shstplotype.h"
#include "math/angles.h"
#include "math/plane2d.h"
#include "plot/attrib.h"
#include "plot/axes/curvebuf.h"

namespace qel {
namespace {
constexpr procid id_hstvalplt{"hstvalplt  ", " 5.0", "06-10-2009"};
constexpr int npcell = 5;   // a closed rectangle

bool validstyle(int s) { return s == 0 || s == 1 || s == 10 || s == 11 || s == 12; }

// Rose conversion of points 1 to n: angle and radius to the plane, then the
// sign changes of the orientation.
void topolar(const hstorient& o, int n) {
  if (!o.lpolar) return;
  auto& c = cc2dbuff;
  deg2rad(c.xp(), c.xp(), n);
  rt2xy(c.xp(), c.yp(), c.yp(), c.xp(), n);
  for (ptblock.ip = 1; ptblock.ip <= n; ++ptblock.ip) {
    if (o.lxminus) c.xp(ptblock.ip) = -c.xp(ptblock.ip);
  }
  for (ptblock.ip = 1; ptblock.ip <= n; ++ptblock.ip) {
    if (o.lyminus) c.yp(ptblock.ip) = -c.yp(ptblock.ip);
  }
  ptblock.ip = n;
}

void setpoint(int p, float x, float y) {
  auto& c = cc2dbuff;
  ptblock.ip = p;
  c.xp(p) = x;
  c.yp(p) = y;
}

// Styles 0 and 10: up the left edge, along the tops, down the right edge and
// back to the start.
void outline(const hstorient& o, int ih, int ix, int nbin, bool polygon) {
  const auto& h = blkhst8;
  const int np = 2 * nbin + 3;
  hstptnp(np);
  setpoint(1, h.xbndhst0(1, ix), 0.0f);
  for (int i = 1; i <= nbin; ++i) {
    const float n = static_cast<float>(h.nycthst0(i, ih));
    setpoint(2 * i, h.xbndhst0(i, ix), n);
    setpoint(2 * i + 1, h.xbndhst0(i + 1, ix), n);
  }
  setpoint(2 * nbin + 2, h.xbndhst0(nbin + 1, ix), 0.0f);
  setpoint(2 * nbin + 3, h.xbndhst0(1, ix), 0.0f);
  topolar(o, np);
  hstdrawcurve(o, polygon ? np : np - 1, polygon);
}

// Style 1: every bin an inverted U standing on the baseline.
void tozero(const hstorient& o, int ih, int ix, int nbin) {
  const auto& h = blkhst8;
  const int np = 3 * nbin + 1;
  hstptnp(np);
  for (int i = 1; i <= nbin; ++i) {
    const float n = static_cast<float>(h.nycthst0(i, ih));
    setpoint(3 * i - 2, h.xbndhst0(i, ix), 0.0f);
    setpoint(3 * i - 1, h.xbndhst0(i, ix), n);
    setpoint(3 * i, h.xbndhst0(i + 1, ix), n);
  }
  setpoint(3 * nbin + 1, h.xbndhst0(nbin + 1, ix), 0.0f);
  topolar(o, np);
  hstdrawcurve(o, np, false);
}

// The five x values (left, left, right, right, left) of bin i.
void cellx(int ix, int i) {
  const auto& h = blkhst8;
  auto& c = cc2dbuff;
  const float x1 = h.xbndhst0(i, ix), x2 = h.xbndhst0(i + 1, ix);
  c.xp(1) = x1; c.xp(2) = x1; c.xp(3) = x2; c.xp(4) = x2; c.xp(5) = x1;
}

// The five y values of a rectangle from y1 to y2.
void celly(float y1, float y2) {
  auto& c = cc2dbuff;
  c.yp(1) = y1; c.yp(2) = y2; c.yp(3) = y2; c.yp(4) = y1; c.yp(5) = y1;
}

// Style 11: one rectangle per bin, empty bins included.
void perbin(const hstorient& o, int ih, int ix, int nbin) {
  hstptnp(npcell);
  for (int i = 1; i <= nbin; ++i) {
    cellx(ix, i);
    celly(0.0f, static_cast<float>(blkhst8.nycthst0(i, ih)));
    topolar(o, npcell);
    hstdrawcurve(o, npcell, true);
  }
}

// Style 12: one unit cell per datum. On a rose the orientation is applied to
// the angles once per bin, so no sign change follows the conversion.
void perdatum(const hstorient& o, int itype, int ih, int ix, int nbin) {
  hstptnp(npcell);
  auto& c = cc2dbuff;
  farr<float, npcell> xpangle{};
  for (int i = 1; i <= nbin; ++i) {
    cellx(ix, i);
    if (o.lpolar) {
      for (ptblock.ip = 1; ptblock.ip <= npcell; ++ptblock.ip) c.xp(ptblock.ip) = hstpolarangle(itype, c.xp(ptblock.ip));
      deg2rad(xpangle.ptr(), c.xp(), npcell);
    }
    const int n = blkhst8.nycthst0(i, ih);
    for (int k = 1; k <= n; ++k) {
      celly(static_cast<float>(k - 1), static_cast<float>(k));
      if (o.lpolar) rt2xy(c.xp(), c.yp(), c.yp(), xpangle.ptr(), npcell);
      hstdrawcurve(o, npcell, true);
    }
  }
}

}  // namespace

void hstvalplt(int& ihisto) {
  if (!hstdrawnb(id_hstvalplt, ihisto)) return;
  auto& h = blkhst8;
  const int ix = h.ixhst0(ihisto);
  int i1 = 0;
  if (h.ipltypehst0(ihisto) < 1 || h.ipltypehst0(ihisto) > 9) {
    warninghead(id_hstvalplt);
    wito({"Plot type =", fint(h.ipltypehst0(ihisto), 3)});
    wito({"is outside [", fint(1, 3), ",", fint(9, 3), "]"});
    shstplotype(i1, ihisto, mode_defaults);
    wito({"==> RESET plot type =", fint(h.ipltypehst0(ihisto), 3)});
    warningtail00();
  }
  const int itype = h.ipltypehst0(ihisto);
  const hstorient o = hstorientof(itype);
  if (!validstyle(h.iplstylehst0(ihisto))) {
    warninghead(id_hstvalplt);
    wito({"Plot style =", fint(h.iplstylehst0(ihisto), 3)});
    wito({"is outside [", fint(0, 3), ",", fint(1, 3), "]U[", fint(10, 3), ",", fint(12, 3), "]"});
    shstplotstyle(i1, ihisto, mode_defaults);
    wito({"==> RESET plot style =", fint(h.iplstylehst0(ihisto), 3)});
    warningtail00();
  }
  const int istyle = h.iplstylehst0(ihisto);
  const bool filled = istyle >= 10;
  int isavecolor = 0;
  if (filled) {
    sfillcolor(isavecolor, mode_stored);
    sfillcolor(h.iplflcolhst0(ihisto), mode_caller);
  }
  const int nbin = h.nbinhst0(ix);
  switch (istyle) {
    case 0: outline(o, ihisto, ix, nbin, false); break;
    case 10: outline(o, ihisto, ix, nbin, true); break;
    case 1: tozero(o, ihisto, ix, nbin); break;
    case 11: perbin(o, ihisto, ix, nbin); break;
    default: perdatum(o, itype, ihisto, ix, nbin); break;
  }
  if (filled) sfillcolor(isavecolor, mode_caller);
}

}  // namespace qel
