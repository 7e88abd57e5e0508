// Annotated axis between paper points: increment and tick count, ticks and
// sub-ticks, numbers turned to read upright, the label beyond the numbers.
// Sizes derive from the label height s: numbers 0.8 s, ticks 0.4 s.
#include "plot/axes/axis.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "math/angles.h"
#include "plot/axes/axismsg.h"
#include "plot/axes/axtext.h"
#include "plot/usdraw.h"

namespace qel {
namespace {

constexpr procid id_cmaxis01{"cmaxis01", " 1.0", "12-12-2026"};
constexpr procid id_cmaxis11{"cmaxis11", " 1.0", "12-12-2026"};
constexpr procid id_cmtic2{"cmtic2", " 1.0", "12-12-2026"};

constexpr float rsubtic = 0.5f;     // sub-tick length / tick length
constexpr int numroom = 20;         // characters of one number

void line2(float xa, float ya, float xb, float yb) {
  const float x[2] = {xa, xb};
  const float y[2] = {ya, yb};
  cmline(x, y, 2);
}

// The number written at a tick: whole (truncated) or with nwdig decimals.
std::string numbertext(float x, int nwdig) {
  ftext<numroom> c;
  int n = 0;
  if (nwdig == 0) {
    intg2char(c, n, numroom, satint(x));
  } else {
    real2charf1(c, n, nwdig, numroom, x);
  }
  return std::string(c.view().substr(0, static_cast<std::size_t>(std::clamp(n, 0, numroom))));
}

// Width estimate of the widest number, in characters.
float numberwidth(float w1, float w2, int nwdig) {
  ftext<numroom> c;
  int n1 = 0, n2 = 0;
  float w = 0;
  if (nwdig == 0) {
    intg2char(c, n1, numroom, satint(std::fabs(w1)));
    intg2char(c, n2, numroom, satint(std::fabs(w2)));
    w = static_cast<float>(std::max(n1, n2));
  } else {
    real2charf1(c, n1, nwdig, numroom, std::fabs(w1));
    real2charf1(c, n2, nwdig, numroom, std::fabs(w2));
    w = static_cast<float>(std::max(n1, n2)) - 0.5f;
  }
  if (w1 < 0.f || w2 < 0.f) w -= 0.5f;
  return w;
}

// Angle in (-90, 90] and the justification of a text parallel to the axis:
// the middle of the baseline on the tick side, the middle of the top else.
void parallel(float& angle, int& just, float a, float t) {
  angle = a;
  na180(angle);
  const bool upright = angle > -90.f && angle <= 90.f;
  if (!upright) na90(angle);
  just = (t >= 0.f) == upright ? -2 : -10;
}

// The numbers at the ticks: along the ticks (left or right end at half
// height next to the tick) or parallel to the axis; h the number height,
// (ux, uy) the tick direction, d the paper vector of one increment.
void writenumbers(const axisspec& s, bool stepwise, int ntics, float inc, const float* d, float a,
                  float tang, float h, float ux, float uy) {
  float angle = 0.f;
  int just = 0;
  if (s.iwalign != 2) {
    angle = a + tang;
    na180(angle);
    just = -5;
    if (!(angle > -90.f && angle <= 90.f)) {
      na90(angle);
      just = -7;
    }
  } else {
    parallel(angle, just, a, tang);
  }
  axtext::set({h, angle, just});
  const float t = 0.5f * h;
  const float p0x = s.cmx1 + 1.5f * t * ux, p0y = s.cmy1 + 1.5f * t * uy;
  const int every = stepwise ? 1 : std::max(s.nblabintck, 1);
  float px = p0x, py = p0y;
  for (int i = 1; i <= ntics; i += every) {
    const float x = s.w1 + static_cast<float>(i - 1) * inc;
    if (!stepwise) {
      px = p0x + static_cast<float>(i - 1) * d[0];
      py = p0y + static_cast<float>(i - 1) * d[1];
    }
    cmtext2(px, py, numbertext(x, s.nwdiga));
    px += d[0];
    py += d[1];
  }
}

// stepwise: the number positions are kept by adding the tick spacing (one
// number per tick), else computed for every nblabintck-th tick.
void cmaxis(const procid& id, const axisspec& s, bool stepwise, axisparts parts) {
  const float cmx1 = s.cmx1, cmy1 = s.cmy1, cmx2 = s.cmx2, cmy2 = s.cmy2;
  const float w1 = s.w1, w2 = s.w2, wd = s.wd, cmwsize = s.cmwsize;
  const int nbsubticint = s.nbsubticint, nwdiga = s.nwdiga, iwalign = s.iwalign;
  const std::string_view wlab = s.wlab;
  const axtext::textstate saved = axtext::get();
  const float h = 0.8f * cmwsize;
  const float t = 0.5f * h;
  const float vx = cmx2 - cmx1, vy = cmy2 - cmy1;
  const float a = pangledeg(vx, vy);
  line2(cmx1, cmy1, cmx2, cmy2);

  float inc = wd == 0.f ? w2 - w1 : wd;
  float n = (w2 - w1) / inc;
  bool ticks = true;
  if (wd == 0.f || n < 0.f) {
    if (n < 0.f) {
      inc = -inc;
      n = -n;
    }
    warninghead(id);
    incrementlines(w1, w2, wd);
    resetincrementline(inc);
    warningtail00();
    // Equal bounds with no step leave no interval to count.
    ticks = inc != 0.f;
  } else if (n == 0.f) {
    warninghead(id);
    wito({"Identical annotation bounds:"});
    annotlines(w1, w2, wd);
    wito({"=> SKIPPING TICS"});
    warningtail00();
    ticks = false;
  }
  // A count that is not a number, or beyond the integers, draws no ticks.
  if (!(std::isfinite(n) && n < 2.0e9f)) ticks = false;

  float tang = s.ticangledega;
  na180(tang);
  const float ua = rad(a + tang);
  const float ux = std::cos(ua), uy = std::sin(ua);
  float wpaper = 0.f;

  if (ticks) {
    const int k = static_cast<int>(n + 1e-4f);
    const int ntics = k + 1;
    const int nbsubticend = satint((n - static_cast<float>(k)) *
                                                static_cast<float>(nbsubticint) + 1e-4f);
    const float d[2] = {vx / n, vy / n};
    const float orig[2] = {cmx1, cmy1};
    const float dtic[2] = {t * ux, t * uy};
    cmtic2(orig, d, dtic, rsubtic, ntics, nbsubticint, nbsubticend);
    if (parts != axisparts::ticksonly) {
      wpaper = 0.6f * h * numberwidth(w1, w2, nwdiga);
      writenumbers(s, stepwise, ntics, inc, d, a, tang, h, ux, uy);
    }
  }

  if (parts != axisparts::all) {
    axtext::set(saved);
    return;
  }
  float angle = 0.f;
  int just = 0;
  parallel(angle, just, a, tang);
  const float dist = iwalign != 2 ? wpaper + 2.f * t : h + 2.f * t;
  axtext::set({cmwsize, angle, just});
  int i1 = 0, i2 = 0;
  textlen(i1, i2, wlab);
  const std::string_view lab =
      i2 >= i1 ? wlab.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1))
               : std::string_view{};
  cmtext2(cmx1 + 0.5f * vx + dist * ux, cmy1 + 0.5f * vy + dist * uy, lab);
  axtext::set(saved);
}

}  // namespace

void cmaxis01p(const axisspec& s, axisparts parts) { cmaxis(id_cmaxis01, s, true, parts); }

void cmaxis11p(const axisspec& s, axisparts parts) { cmaxis(id_cmaxis11, s, false, parts); }

void cmaxis01(float cmx1, float cmy1, float cmx2, float cmy2, float ticangledega, int nbsubticint,
              float w1, float w2, float wd, int nwdiga, float cmwsize, int iwalign,
              std::string_view wlab) {
  cmaxis01p({cmx1, cmy1, cmx2, cmy2, ticangledega, nbsubticint, 1, w1, w2, wd, nwdiga, cmwsize,
             iwalign, wlab},
            axisparts::all);
}

void cmaxis11(float cmx1, float cmy1, float cmx2, float cmy2, float ticangledega, int nbsubticint,
              int nblabintck, float w1, float w2, float wd, int nwdiga, float cmwsize, int iwalign,
              std::string_view wlab) {
  cmaxis11p({cmx1, cmy1, cmx2, cmy2, ticangledega, nbsubticint, nblabintck, w1, w2, wd, nwdiga,
             cmwsize, iwalign, wlab},
            axisparts::all);
}

void cmtic2(const float* orig, const float* cmaxtic, const float* dtic, float rsubtic, int ntics,
            int nsubticint, int nbsubticend) {
  if (ntics < 1) {
    warninghead(id_cmtic2);
    wito({"ntics =", fint(ntics, 6), "< 1 ==> NO TICKMARKS"});
    warningtail00();
    return;
  }
  const float sx = nsubticint != 0 ? cmaxtic[0] / static_cast<float>(nsubticint) : 0.f;
  const float sy = nsubticint != 0 ? cmaxtic[1] / static_cast<float>(nsubticint) : 0.f;
  const float rx = rsubtic * dtic[0], ry = rsubtic * dtic[1];
  float fx = orig[0], fy = orig[1];
  for (int i = 1; i <= ntics; ++i) {
    line2(fx, fy, fx + dtic[0], fy + dtic[1]);
    const int m = i == ntics ? nbsubticend : nsubticint - 1;
    float qx = fx, qy = fy;
    for (int j = 1; j <= m; ++j) {
      qx += sx;
      qy += sy;
      line2(qx, qy, qx + rx, qy + ry);
    }
    fx += cmaxtic[0];
    fy += cmaxtic[1];
  }
}

}  // namespace qel
