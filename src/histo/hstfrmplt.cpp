// Histogram frames. X boundaries of a rose are angles in degrees; the rose is
// centred on the user origin, its radius counting the histogram's counts.
#include "histo/hstfrmplt.h"

#include <cmath>

#include "general/boxes.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstbox.h"
#include "histo/hstmsg.h"
#include "histo/hstorient.h"
#include "math/angles.h"
#include "math/plane2d.h"
#include "plot/attrib.h"
#include "plot/axes/curvebuf.h"
#include "plot/usdraw.h"

namespace qel {
namespace {
constexpr procid id_hstfrmplt{"hstfrmplt", " 6.0", "06-10-2009"};
constexpr int npcircle = 90;          // points of a circle or a sector
constexpr int nparc = npcircle - 2;   // arc points of a sector
constexpr float fullturn = 359.9f;    // X span drawn as full circles
constexpr float tick0 = 1.02f;        // tick from 1.02 ymax ...
constexpr float tickmajor = 1.08f;    // ... to 1.08 ymax (major)
constexpr float tickminor = 1.05f;    // ... or 1.05 ymax (minor)

// Y tick steps by the truncated Y range, with the sub-intervals of the box.
struct tickrow {
  int rmax, step, nsub;
};
constexpr tickrow ticks[] = {
    {5, 1, 1},        {25, 5, 5},        {50, 10, 10},     {250, 50, 5},   {500, 100, 10},
    {2500, 500, 5},   {5000, 1000, 10},  {25000, 5000, 5},
};
constexpr tickrow tickbeyond{0, 10000, 10};

// Label places of a rose: position in units of ymax, alignment, characters.
struct roselabel {
  float fx, fy;
  int just;
  int nchar;
};
constexpr roselabel roselabels[mlabelhst0] = {
    {1.1f, 0.0f, -5, 25},  {0.0f, 1.1f, -2, 25},  {-1.1f, 0.0f, -7, 25}, {0.0f, -1.1f, -10, 25},
    {0.5f, -1.0f, -5, 10}, {0.5f, 1.0f, -5, 10},  {-0.5f, 1.0f, -7, 10}, {-0.5f, -1.0f, -7, 10},
};

}  // namespace

hstboxargs hstxyboxargs(int ih, int ytick, int nysub) {
  const auto& h = blkhst8;
  const int ix = h.ixhst0(ih);
  const int nbin = h.nbinhst0(ix);
  const int k = h.nxtichst0(ix);
  const float xmin = h.xbndhst0(1, ix), xmax = h.xbndhst0(nbin + 1, ix);
  const float ymin = h.yminhst0(ih), ymax = h.ymaxhst0(ih);
  float size = 0.0f;
  stextsize(size, mode_stored);
  hstboxargs a{};
  a.ux1 = xmin; a.ux2 = xmax; a.uy1 = ymin; a.uy2 = ymax;
  a.wx1 = xmin; a.wx2 = xmax;
  a.wxd = static_cast<float>(k) * (h.xbndhst0(2, ix) - h.xbndhst0(1, ix));
  a.wxlab = h.labelhst0(5, ih).view();
  a.nwxdig = 1; a.wxsiz = size; a.nxsubint = k; a.nxlabintk = h.nxlabhst0(ix);
  a.wy1 = ymin; a.wy2 = ymax; a.wyd = static_cast<float>(ytick);
  a.wylab = h.labelhst0(8, ih).view();
  a.nwydig = 0; a.wysiz = size; a.nysubint = nysub; a.nylabintk = h.nylabhst0(ih);
  a.i0 = 0; a.itop = 0; a.ibot = 1; a.ileft = 1; a.iright = 1;
  return a;
}

namespace {

// One circle of radius r, full or as a sector closed through the centre.
void roundframe(const hstorient& o, bool full, float a1, float a2, float r) {
  auto& c = cc2dbuff;
  if (full) {
    circle(c.xp(), c.yp(), npcircle, 0.0f, 0.0f, r);
    usline(c.xp(), c.yp(), npcircle);
    return;
  }
  arcircledeg(c.xp(), c.yp(), nparc, 0.0f, 0.0f, r, a1, a2);
  c.xp(nparc + 1) = 0.0f;
  c.yp(nparc + 1) = 0.0f;
  c.xp(npcircle) = c.xp(1);
  c.yp(npcircle) = c.yp(1);
  hstdrawcurve(o, npcircle, false);
}

// One radial tick at angle adeg (degrees) from r1 to r2.
void radialtick(const hstorient& o, float adeg, float r1, float r2) {
  const float a = rad(adeg);
  float dx = std::cos(a), dy = std::sin(a);
  if (o.lxminus) dx = -dx;
  if (o.lyminus) dy = -dy;
  auto& c = cc2dbuff;
  c.xp(1) = r1 * dx; c.yp(1) = r1 * dy;
  c.xp(2) = r2 * dx; c.yp(2) = r2 * dy;
  hstdrawcurve(o, 2, false);
}

void roseframe(int ih, int ytick) {
  const auto& h = blkhst8;
  const int itype = h.ipltypehst0(ih);
  const hstorient o = hstorientof(itype);
  const int ix = h.ixhst0(ih);
  const int nbin = h.nbinhst0(ix);
  const int k = h.nxtichst0(ix);
  const float xmin = h.xbndhst0(1, ix), xmax = h.xbndhst0(nbin + 1, ix);
  const float ymax = h.ymaxhst0(ih);

  // Circles at the tick radii not above ymax + 0.0001 truncated minus 1,
  // then at ymax.
  hstptnp(npcircle);
  const bool full = std::fabs(xmax - xmin) >= fullturn;
  const float a1 = hstpolarangle(itype, xmin), a2 = hstpolarangle(itype, xmax);
  const long long m = static_cast<long long>(satint(ymax + 0.0001f)) - 1;
  for (long long r = ytick; r <= m; r += ytick) roundframe(o, full, a1, a2, static_cast<float>(r));
  roundframe(o, full, a1, a2, ymax);

  // Radial ticks: major at every k-th boundary and the last, minor between.
  hstptnp(2);
  const int kstep = k < 1 ? 1 : k;
  for (int i = 1; i <= nbin; i += kstep) {
    radialtick(o, h.xbndhst0(i, ix), tick0 * ymax, tickmajor * ymax);
    for (int j = i + 1; j <= i + kstep - 1 && j <= nbin; ++j)
      radialtick(o, h.xbndhst0(j, ix), tick0 * ymax, tickminor * ymax);
  }
  radialtick(o, h.xbndhst0(nbin + 1, ix), tick0 * ymax, tickmajor * ymax);

  // Labels at fixed places, the text angle and alignment kept.
  float angle0 = 0.0f;
  int just0 = 0;
  stextangle(angle0, mode_stored);
  stextalign(just0, mode_stored);
  float zero = 0.0f;
  stextangle(zero, mode_caller);
  hstptnp(mlabelhst0);
  auto& c = cc2dbuff;
  for (int l = 1; l <= mlabelhst0; ++l) {
    const roselabel& p = roselabels[l - 1];
    c.xp(l) = p.fx * ymax;
    c.yp(l) = p.fy * ymax;
  }
  for (int l = 1; l <= mlabelhst0; ++l) {
    if (!h.onlabelhst0(l, ih)) continue;
    const roselabel& p = roselabels[l - 1];
    int just = p.just;
    stextalign(just, mode_caller);
    ustext2(c.xp(l), c.yp(l), h.labelhst0(l, ih).view().substr(0, p.nchar));
  }
  stextangle(angle0, mode_caller);
  stextalign(just0, mode_caller);
}

}  // namespace

int hstytick(float ymin, float ymax, int& nysub) {
  const int r = satint(ymax - ymin + 0.0001f);
  for (const tickrow& t : ticks) {
    if (r <= t.rmax) {
      nysub = t.nsub;
      return t.step;
    }
  }
  nysub = tickbeyond.nsub;
  return tickbeyond.step;
}

void hstfrmplt(int& ihisto) {
  if (!hstdrawnb(id_hstfrmplt, ihisto)) return;
  auto& h = blkhst8;
  int nysub = 1;
  const int ytick = hstytick(h.yminhst0(ihisto), h.ymaxhst0(ihisto), nysub);
  h.nytichst0(ihisto) = ytick;
  h.nylabhst0(ihisto) = 1;
  const int itype = h.ipltypehst0(ihisto);
  if (itype == 1) {
    hstbox(hstxyboxargs(ihisto, ytick, nysub));
  } else if (itype >= 2 && itype <= 9) {
    roseframe(ihisto, ytick);
  } else {
    warninghead(id_hstfrmplt);
    wito({"plot type =", fint(itype, 3)});
    wito({"is outside [", fint(1, 3), ",", fint(9, 3), "]"});
    wito({"==> NO ACTION"});
    warningtail00();
  }
}

}  // namespace qel
