// Axis, pole, slip and projected-point plotters of the stereonet. Each
// family goes through one drawing routine; the members differ in the
// upper-hemisphere symbol, the numbers and the subplot per datum.
#include "projection/stereo/dspax.h"

#include <cmath>
#include <cstdlib>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/matrix3.h"
#include "plot/axes/arrows.h"
#include "plot/axes/curvebuf.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "plot/usdraw.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/spron.h"

namespace qel {
namespace {

constexpr procid id_daxi1{"daxi1", "1.0", "12-12-2026"};
constexpr procid id_dax1{"dax1", "1.0", "12-12-2026"};

constexpr int maxsymbnumber = 99;   // beyond: 100 line, 101 arrow

// The symbol of an upward direction: the alternate one, or the standard
// one negated.
enum class upper { alternate, negstandard };

int uppersymbol(upper u) { return u == upper::alternate ? dspaxbk.iaxtyp2 : -dspaxbk.iaxtyp1; }

// What a plotter is given besides its directions: numbers, subplots.
struct extras {
  const int* id;        // numbers on the symbols, or none
  const int* isubplt;   // a subplot per datum, or none
};

void tosubplot(const extras& ex, int i) {
  if (!ex.isubplt) return;
  int s = ex.isubplt[i];
  ssubplot(s, mode_caller);
}

// The symbol of datum i at (x, y), its number on it when there are numbers.
void symbolat(float x, float y, const extras& ex, int i) {
  if (ex.id) {
    ussymnb(&x, &y, ex.id + i, 1);
  } else {
    ussymbol(&x, &y, 1);
  }
}

// The radial stroke of signed length l from (x1, y1): a line or an arrow as
// the standard symbol says.
void strokeat(float x1, float y1, float l) {
  const float r = std::sqrt(x1 * x1 + y1 * y1);
  float x2 = x1, y2 = y1;
  if (r != 0.0f) {
    const float f = 1.0f + l / r;
    x2 = f * x1;
    y2 = f * y1;
  }
  if (dspaxbk.iaxtyp1 == axsymb_arrow) {
    usarrow1(&x1, &y1, &x2, &y2, 1);
  } else {
    const float xs[2] = {x1, x2}, ys[2] = {y1, y2};
    usline(xs, ys, 2);
  }
}

// Saves the symbol type of the plotting core for the life of a drawing.
struct keepsymboltype {
  int saved = 0;
  keepsymboltype() { ssymboltype(saved, mode_stored); }
  ~keepsymboltype() { ssymboltype(saved, mode_caller); }
  keepsymboltype(const keepsymboltype&) = delete;
  keepsymboltype& operator=(const keepsymboltype&) = delete;
};

void setsymbol(int isymb) { ssymboltype(isymb, mode_caller); }

// The axis plotters: an upward axis (plunge < 0) turned over.
void axes(const float* az, const float* plunge, int nax, upper u, const extras& ex) {
  const bool symbols = std::abs(dspaxbk.iaxtyp1) <= maxsymbnumber;
  if (symbols) {
    keepsymboltype keep;
    for (int i = 0; i < nax; ++i) {
      const bool up = plunge[i] < 0.0f;
      float a = up ? az[i] + anglerad.pi1o1 : az[i];
      float p = up ? -plunge[i] : plunge[i];
      setsymbol(up ? uppersymbol(u) : dspaxbk.iaxtyp1);
      float x = 0.0f, y = 0.0f;
      spron(&x, &y, &a, &p, 1);
      tosubplot(ex, i);
      symbolat(x, y, ex, i);
    }
    return;
  }
  for (int i = 0; i < nax; ++i) {
    const bool up = plunge[i] < 0.0f;
    float a = up ? az[i] + anglerad.pi1o1 : az[i];
    float p = up ? -plunge[i] : plunge[i];
    float x = 0.0f, y = 0.0f;
    spron(&x, &y, &a, &p, 1);
    tosubplot(ex, i);
    strokeat(x, y, up ? -axstroke : axstroke);
  }
}

// The pole plotters: the pole points away from the dip direction; an
// overturned plane's pole is turned over.
void poles(const float* az, const float* dip, int nax, upper u, const extras& ex) {
  keepsymboltype keep;
  for (int i = 0; i < nax; ++i) {
    float p = anglerad.pi1o2 - dip[i];
    float a = az[i] + anglerad.pi3o2;
    const bool up = p < 0.0f;
    if (up) {
      p = -p;
      a += anglerad.pi1o1;
    }
    setsymbol(up ? uppersymbol(u) : dspaxbk.iaxtyp1);
    float x = 0.0f, y = 0.0f;
    spron(&x, &y, &a, &p, 1);
    tosubplot(ex, i);
    symbolat(x, y, ex, i);
  }
}

// The slip plotters: slip vectors into the curve buffer as azimuth and
// plunge, then drawn by the axis plotter of the family.
void slips(const float* az, const float* dip, const float* rake, int naxa, upper u,
           const extras& ex) {
  if (naxa < 1) return;   // nothing to draw: no stale entry either
  int n = naxa;
  scptnp(n, mode_scptnp_onepoint);
  for (int i = 0; i < n; ++i) {
    float e[3], v[3];
    mat3x1(e, az[i], dip[i], -rake[i]);
    euler2(v, e);
    cc2lln(&cc2dbuff.xp(i + 1), &cc2dbuff.yp(i + 1), v, v + 1, v + 2, 1);
  }
  axes(cc2dbuff.xp(), cc2dbuff.yp(), n, u, ex);
}

// Projected points with their flags.
void points(const procid& pid, const float* xw1, const float* yw1, const int* iw1, int nax,
            const extras& ex) {
  if (std::abs(dspaxbk.iaxtyp1) > maxsymbnumber) {
    for (int i = 0; i < nax; ++i) strokeat(xw1[i], yw1[i], iw1[i] == hemi_up ? -axstroke : axstroke);
    return;
  }
  keepsymboltype keep;
  for (int i = 0; i < nax; ++i) {
    int isymb = dspaxbk.iaxtyp1;
    if (iw1[i] == hemi_up) {
      isymb = dspaxbk.iaxtyp2;
    } else if (iw1[i] != hemi_down) {
      warninghead(pid);
      wito({"hemiphere =", fint(iw1[i], 3)});
      wito({"NOT in [1,2]"});
      wito({"=> using lower hemisphere symbol"});
      warningtail00();
    }
    setsymbol(isymb);
    symbolat(xw1[i], yw1[i], ex, i);
  }
}

}  // namespace

void dspaxfapin(const float* az, const float* plunge, const int* id, int nax) {
  axes(az, plunge, nax, upper::alternate, {id, nullptr});
}
void dspaxfapn(const float* az, const float* plunge, int nax) {
  axes(az, plunge, nax, upper::negstandard, {nullptr, nullptr});
}
void dspaxfapn2(const float* az, const float* plunge, int nax) {
  axes(az, plunge, nax, upper::alternate, {nullptr, nullptr});
}
void dspaxfapisn(const float* az, const float* plunge, const int* id, const int* isubplt, int nax) {
  axes(az, plunge, nax, upper::alternate, {id, isubplt});
}
void dspaxfapsn2(const float* az, const float* plunge, const int* isubplt, int nax) {
  axes(az, plunge, nax, upper::alternate, {nullptr, isubplt});
}

void dsppolfadin(const float* az, const float* dip, const int* id, int nax) {
  poles(az, dip, nax, upper::alternate, {id, nullptr});
}
void dsppolfadn(const float* az, const float* dip, int nax) {
  poles(az, dip, nax, upper::negstandard, {nullptr, nullptr});
}
void dsppolfadisn(const float* az, const float* dip, const int* id, const int* isubplt, int nax) {
  poles(az, dip, nax, upper::alternate, {id, isubplt});
}
void dsppolfadsn(const float* az, const float* dip, const int* isubplt, int nax) {
  poles(az, dip, nax, upper::negstandard, {nullptr, isubplt});
}

void dspaxfadrin(const float* az, const float* dip, const float* rake, const int* id, int naxa) {
  slips(az, dip, rake, naxa, upper::alternate, {id, nullptr});
}
void dspaxfadrn2(const float* az, const float* dip, const float* rake, int naxa) {
  slips(az, dip, rake, naxa, upper::alternate, {nullptr, nullptr});
}
void dspaxfadrisn(const float* az, const float* dip, const float* rake, const int* id,
                  const int* isubplt, int naxa) {
  slips(az, dip, rake, naxa, upper::alternate, {id, isubplt});
}
void dspaxfadrsn2(const float* az, const float* dip, const float* rake, const int* isubplt,
                  int naxa) {
  slips(az, dip, rake, naxa, upper::alternate, {nullptr, isubplt});
}

void daxi1(const float* xw1, const float* yw1, const int* iw1, const int* id, int nax) {
  points(id_daxi1, xw1, yw1, iw1, nax, {id, nullptr});
}
void dax1(const float* xw1, const float* yw1, const int* iw1, int nax) {
  points(id_dax1, xw1, yw1, iw1, nax, {nullptr, nullptr});
}

}  // namespace qel
