// Subplot selection, window and affine set-ups, the paper-to-device map, the
// composed and inverse maps, and the point conversions. Maps are the plt1blk
// fields: origin (i, s), matrix (row = output, column = input, s).
#include "plot/subplot.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "general/boxes.h"
#include "general/checks.h"
#include "general/console.h"
#include "general/mode.h"
#include "math/plane2d.h"
#include "plot/psstate.h"
#include "plot/winsetup.h"
#include "system/fmt.h"

namespace qel {
namespace {

constexpr procid id_ssubplot{"ssubplot", "1.0", "12-12-2026"};
constexpr procid id_sus2cm3{"sus2cm3", "1.0", "12-12-2026"};
constexpr procid id_sus2cm1{"sus2cm1", "1.0", "12-12-2026"};
constexpr procid id_splotunits{"splotunits", "1.0", "12-12-2026"};

// Current subplot as an index. Before the first selection there is none
// (isubplot 0): the maps of subplot 1, the one every plot file opening makes
// current, are used instead of an index outside the arrays.
int cursub() {
  const int s = plt1blk.isubplot;
  return (s >= 1 && s <= maxsubplot) ? s : 1;
}

bool finite(float v) { return std::isfinite(v); }

// Origin o(1..2, s) and matrix m(1..2, 1..2, s) of a map as pointers to
// contiguous 2-vectors and column-major 2 x 2 matrices.
template <class A2>
float* org(A2& o, int s) { return o.col(s); }
template <class A3>
float* mat(A3& m, int s) { return m.col(1, s); }

// out = o + M in, for np points; both outputs formed before storing.
void applymap(float* xo, float* yo, const float* xi, const float* yi, int np, const float* o,
              const float* m) {
  for (int i = 0; i < np; ++i) {
    const float x = xi[i];
    const float y = yi[i];
    const float xn = o[0] + m[0] * x + m[2] * y;
    const float yn = o[1] + m[1] * x + m[3] * y;
    xo[i] = xn;
    yo[i] = yn;
  }
}

// User-to-device map of subplot s: the paper-to-device map after the
// user-to-paper map.
void composede(int s) {
  m22x22(mat(plt1blk.ustode, s), plt1blk.cmtode.col(1), mat(plt1blk.ustocm, s));
  m22x21(org(plt1blk.us0tode, s), plt1blk.cmtode.col(1), org(plt1blk.us0tocm, s));
  vsum(org(plt1blk.us0tode, s), org(plt1blk.us0tode, s), org(plt1blk.cm0tode, s), 2);
}

// Paper-to-user map of subplot s, the inverse of its user-to-paper map:
// cmtous = ustocm^-1, cm0tous = -(cmtous us0tocm). A singular matrix is
// reported by the inversion and the previous inverse map is kept.
void invertmap(int s) {
  float inv[4] = {};
  float* m = mat(plt1blk.ustocm, s);
  float det = 0.f;
  detm22(det, m);
  minv2d(inv, m);   // reports a zero determinant itself
  bool ok = det != 0.f;
  for (float v : inv) ok = ok && finite(v);
  if (!ok) return;
  float o[2];
  m22x21(o, inv, org(plt1blk.us0tocm, s));
  if (!(finite(o[0]) && finite(o[1]))) return;
  for (int k = 0; k < 4; ++k) mat(plt1blk.cmtous, s)[k] = inv[k];
  org(plt1blk.cm0tous, s)[0] = -o[0];
  org(plt1blk.cm0tous, s)[1] = -o[1];
}

// The maps that depend on the user-to-paper map of s, while a plot file is open.
void recompute(int s) {
  if (!iocom.lop) return;
  composede(s);
  invertmap(s);
}

// A user range of zero width gives no scale: it is widened around its value
// after a warning box, so that every map stays finite.
void widenrange(float& umin, float& umax, std::string_view lo, std::string_view hi) {
  if (umax != umin) return;
  const float c = umin;
  const float h = 0.5f * std::fmax(1.f, std::fabs(c));
  warninghead(id_sus2cm3);
  wito({std::string(lo) + " = " + std::string(hi) + " =", sys::fG(c, 14, 6)});
  umin = c - h;
  umax = c + h;
  wito({"==> RANGE WIDENED TO", sys::fG(umin, 14, 6), sys::fG(umax, 14, 6)});
  warningtail00();
}

// A set-up whose map would not be finite keeps the previous map.
void notfinite(const procid& who) {
  warninghead(who);
  wito({"user to cm map is not finite"});
  wito({"==> PREVIOUS MAP KEPT"});
  warningtail00();
}

// The window record of subplot s in the order of the set-up's arguments:
// xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax (the switch apart).
constexpr int nwindow = 8;
std::array<float*, nwindow> windowrecord(int s) {
  return {&plt1blk.usmintocm(1, s), &plt1blk.usmintocm(2, s), &plt1blk.cmaxlength(1, s),
          &plt1blk.cmaxlength(2, s), &plt1blk.usextr(1, 1, s), &plt1blk.usextr(2, 1, s),
          &plt1blk.usextr(1, 2, s), &plt1blk.usextr(2, 2, s)};
}
constexpr float windowdefaults[nwindow] = {2.f, 2.f, 15.f, 15.f, -10.f, 10.f, -10.f, 10.f};
constexpr int windowixydefault = 1;

// The user-to-paper map of subplot s in the order of the affine set-up's
// arguments: origin x, y, then xx, xy, yx, yy.
constexpr int naffine = 6;
std::array<float*, naffine> affinerecord(int s) {
  return {&plt1blk.us0tocm(1, s),   &plt1blk.us0tocm(2, s),   &plt1blk.ustocm(1, 1, s),
          &plt1blk.ustocm(1, 2, s), &plt1blk.ustocm(2, 1, s), &plt1blk.ustocm(2, 2, s)};
}
constexpr float affinedefaults[naffine] = {10.f, 10.f, 1.f, 0.f, 0.f, 1.f};

template <std::size_t N>
void copyvals(const std::array<float*, N>& to, const float* from) {
  for (std::size_t k = 0; k < N; ++k) *to[k] = from[k];
}
template <std::size_t N>
void copyvals(float* to, const std::array<float*, N>& from) {
  for (std::size_t k = 0; k < N; ++k) to[k] = *from[k];
}

// Stores a window on subplot s and computes its user-to-paper map.
void windowmap(int s, float xcm0, float ycm0, float xlcm, float ylcm, float& xumin,
               float& xumax, float& yumin, float& yumax, int ixy) {
  widenrange(xumin, xumax, "xumin", "xumax");
  widenrange(yumin, yumax, "yumin", "yumax");
  float sx = xlcm / (xumax - xumin);
  float sy = ylcm / (yumax - yumin);
  if (ixy == 1) {
    // Equal scales: the smaller magnitude for both, each axis keeping its
    // sign (zero counts as positive).
    if (std::fabs(sx) > std::fabs(sy)) {
      sx = sx >= 0.f ? std::fabs(sy) : -std::fabs(sy);
    } else {
      sy = sy >= 0.f ? std::fabs(sx) : -std::fabs(sx);
    }
  }
  const float ox = xcm0 - sx * xumin;
  const float oy = ycm0 - sy * yumin;
  if (!(finite(sx) && finite(sy) && finite(ox) && finite(oy))) {
    notfinite(id_sus2cm3);
    return;
  }
  const float vals[nwindow] = {xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax};
  copyvals(windowrecord(s), vals);
  plt1blk.isoxy(s) = ixy;
  const float map[naffine] = {ox, oy, sx, 0.f, 0.f, sy};
  copyvals(affinerecord(s), map);
  recompute(s);
}

// Modes 6 and 7: the defaults for all 35 subplots.
bool allsubplots(int intera) { return withoutmenu(intera) == subplot_all; }
// The defaults, of the current subplot or of all.
bool takesdefaults(int intera) { return loadsdefaults(intera) || allsubplots(intera); }

// Subplot range of a set-up: all 35 in modes 6 and 7, else the current one.
void setuprange(int intera, int& s1, int& s2) {
  if (allsubplots(intera)) {
    s1 = 1;
    s2 = maxsubplot;
  } else {
    s1 = s2 = cursub();
  }
}

// Opening lines of a subplot reset: banner (not closed) and isa = 1.
void initsubplot(int& isa) {
  submenuhead(id_ssubplot);
  isa = 1;
  wito({"INITIALISING SUBPLOT =", sys::fI(isa, 2)});
}

// Information box of the selection; a number outside 1..35 has no title.
void subplotinfo(int isa) {
  submenuhead(id_ssubplot);
  const std::string bar = "|-----------------------------------|";
  wito({"|             SUBPLOTS              |"});
  wito({bar});
  wito({"|max nb ..........", sys::fI(maxsubplot, 2)});
  wito({"|last used .......", sys::fI(plt1blk.isubplot, 2)});
  wito({bar});
  wito({"|      SWITCHING TO SUBPLOT:         "});
  wito({bar});
  wito({"|number ..........", sys::fI(isa, 2)});
  const bool known = isa >= 1 && isa <= maxsubplot;
  wito({"|name ............", known ? pltcharblk.subplotitle(isa).view() : sys::blanks(20)});
  menutail();
}

}  // namespace

void ssubplot(int& isa, int intera) {
  if (takesstored(intera)) {
    isa = plt1blk.isubplot;
  } else if (takesdefaults(intera)) {
    initsubplot(isa);
  }
  if (showsmenu(intera)) subplotinfo(isa);
  int ierr = 0;
  cinvin(isa, 1, maxsubplot, id_ssubplot.name, "subplot nb.", ierr);
  if (ierr != 0) {
    initsubplot(isa);
    subplotinfo(isa);
  }
  plt1blk.isubplot = isa;
}

void sus2cm3(float& xcm0a, float& ycm0a, float& xlcma, float& ylcma, float& xumina,
             float& xumaxa, float& yumina, float& yumaxa, int& ixya, int intera) {
  const std::array<float*, nwindow> args = {&xcm0a,  &ycm0a,  &xlcma,  &ylcma,
                                             &xumina, &xumaxa, &yumina, &yumaxa};
  int s1 = 0, s2 = 0;
  setuprange(intera, s1, s2);
  for (int s = s1; s <= s2; ++s) {
    if (takesstored(intera)) {
      float rec[nwindow];
      copyvals(rec, windowrecord(s));
      copyvals(args, rec);
      ixya = plt1blk.isoxy(s);
      if (intera == mode_stored) return;
    } else if (takesdefaults(intera)) {
      copyvals(args, windowdefaults);
      ixya = windowixydefault;
    }
    if (showsmenu(intera)) mus2cm3(xcm0a, ycm0a, xlcma, ylcma, xumina, xumaxa, yumina, yumaxa, ixya);
    windowmap(s, xcm0a, ycm0a, xlcma, ylcma, xumina, xumaxa, yumina, yumaxa, ixya);
  }
}

void sus2cm1(float& xp0a, float& yp0a, float& xxa, float& xya, float& yxa, float& yya, int intera) {
  const std::array<float*, naffine> args = {&xp0a, &yp0a, &xxa, &xya, &yxa, &yya};
  int s1 = 0, s2 = 0;
  setuprange(intera, s1, s2);
  for (int s = s1; s <= s2; ++s) {
    if (takesstored(intera)) {
      float rec[naffine];
      copyvals(rec, affinerecord(s));
      copyvals(args, rec);
    } else if (takesdefaults(intera)) {
      copyvals(args, affinedefaults);
    }
    if (showsmenu(intera)) mus2cm1(xp0a, yp0a, xxa, xya, yxa, yya);
    float vals[naffine];
    copyvals(vals, args);
    bool ok = true;
    for (float v : vals) ok = ok && finite(v);
    if (!ok) {
      notfinite(id_sus2cm1);
      continue;
    }
    copyvals(affinerecord(s), vals);
    recompute(s);
  }
}

void scm2de() {
  plt1blk.rcmtode = cmtodefactor;
  for (int s = 1; s <= maxsubplot; ++s) {
    plt1blk.cm0tode(1, s) = 0.f;
    plt1blk.cm0tode(2, s) = 0.f;
  }
  plt1blk.cmtode(1, 1) = cmtodefactor;
  plt1blk.cmtode(2, 1) = 0.f;
  plt1blk.cmtode(1, 2) = 0.f;
  plt1blk.cmtode(2, 2) = cmtodefactor;
}

void sus2de() { composede(cursub()); }

void scm2us() { invertmap(cursub()); }

void us2cm(float* xcm, float* ycm, const float* xus, const float* yus, int np) {
  const int s = cursub();
  applymap(xcm, ycm, xus, yus, np, org(plt1blk.us0tocm, s), mat(plt1blk.ustocm, s));
}

void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int np) {
  const int s = cursub();
  applymap(xus, yus, xcm, ycm, np, org(plt1blk.cm0tous, s), mat(plt1blk.cmtous, s));
}

void us2de(float* xdev, float* ydev, const float* xus, const float* yus, int np) {
  const int s = cursub();
  applymap(xdev, ydev, xus, yus, np, org(plt1blk.us0tode, s), mat(plt1blk.ustode, s));
}

void cm2de(float* xdev, float* ydev, const float* xcm, const float* ycm, int np) {
  const int s = cursub();
  applymap(xdev, ydev, xcm, ycm, np, org(plt1blk.cm0tode, s), plt1blk.cmtode.col(1));
}

void lengthcm2de(float& del, float cml) { del = plt1blk.rcmtode * cml; }

void splotunits(float* v0tow, float* vtow, int imat, int intera) {
  if (!takesstored(intera) || (imat != 1 && imat != 3)) {
    warninghead(id_splotunits);
    wito({"inter =", sys::fI(intera, 6)});
    wito({"imat  =", sys::fI(imat, 6)});
    wito({"===> NO ACTION"});
    warningtail00();
    return;
  }
  const int s = cursub();
  const float* o = imat == 1 ? org(plt1blk.us0tocm, s) : org(plt1blk.us0tode, s);
  const float* m = imat == 1 ? mat(plt1blk.ustocm, s) : mat(plt1blk.ustode, s);
  for (int k = 0; k < 2; ++k) v0tow[k] = o[k];
  for (int k = 0; k < 4; ++k) vtow[k] = m[k];
}

}  // namespace qel
