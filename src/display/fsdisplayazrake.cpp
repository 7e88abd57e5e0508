// Scatter and coordinate pages of the fault-slip display. Angles of the set
// are radians in rfs; coordinates are drawn as the set holds them. Subplots
// of the standard page: 21 the azimuth-rake box, 15, 14, 13 the page-wide
// strips from the top; box 1 of the axis record frames every scatter.
#include "display/fsdisplayazrake.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/fsdisplay.h"
#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/hstadd.h"
#include "histo/hstclear.h"
#include "histo/hstcompend.h"
#include "math/angles.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "projection/stereo/sqelhst.h"
#include "system/fmt.h"

namespace qel {
namespace {

constexpr procid id_fsdisplay{"fsdisplay", " 9.1", "20-03-2007"};

constexpr int azrakesubplot = 21;
// Standard axes: 9 strike on a half turn, 10 strike, 11 dip, 12 rake; the
// coordinate k is axis 12 + k.
constexpr int axstrike180 = 9, axstrike = 10, axdip = 11, axrake = 12;
// Strips from the top of the page: strike, dip, rake; coordinates 1, 2, 3.
constexpr int stripsubplot[3] = {15, 14, 13};
constexpr int azsh1width = 9;     // characters of the reference azimuth
constexpr int azsh1decimals = 2;
constexpr float verticalcos = 1e-6f;   // |cos dip| below this: a vertical plane

void setlabel(int iax, std::string_view text) {
  ftext<axislablen> lab(text);
  s1axlabel(lab, iax, mode_caller);
}

// Box 1 on axes ix and iy in the current subplot, its window the user
// ranges of the two axes on the subplot's own paper frame and scale flag,
// then drawn.
void axisbox(int ix, int iy) {
  int x = ix, y = iy;
  s1bx2ax(x, y, 1, mode_caller);
  float x0 = 0, y0 = 0, w = 0, h = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
  int ixy = 0;
  sus2cm3(x0, y0, w, h, u1, u2, v1, v2, ixy, mode_stored);
  g1axbd(u1, u2, ix);
  g1axbd(v1, v2, iy);
  sus2cm3(x0, y0, w, h, u1, u2, v1, v2, ixy, mode_caller);
  d1bx2d(1);
}

void selectsubplot(int s) {
  int sp = s;
  ssubplot(sp, mode_caller);
}

// Runs f with the current symbol type, restoring it afterwards.
template <class F>
void keepsymbol(F f) {
  int saved = 0;
  ssymboltype(saved, mode_stored);
  f();
  ssymboltype(saved, mode_caller);
}

void setsymbol(int isymb) {
  int s = isymb;
  ssymboltype(s, mode_caller);
}

// Codes 200 and 210: the strike folded onto a half turn against the rake
// (200) or the rake guide (210) of the active plane; every datum numbered.
void azimuthrake(bool guide, const fsdispcols& c) {
  const fsblk1_t& b = fsblk1;
  const fsdispblk& s = fsdispcom;
  selectsubplot(azrakesubplot);
  ftext<azsh1width> az;
  int nt = 0;
  careafmp(az, nt, azsh1decimals, azsh1width, s.azsh1);
  setlabel(axstrike180, "Strike relative to " + std::string(az.view().substr(0, static_cast<std::size_t>(nt))) +
                            " North");
  setlabel(axrake, guide ? "Rake Guide" : "Rake");
  axisbox(axstrike180, axrake);
  const int k = b.imultfs;
  const float azsh1r = rad(s.azsh1);
  keepsymbol([&] {
    for (int i = 1; i <= b.nfs; ++i) {
      const foldedstrike f = fsfoldstrike(b.rfs(i, c.jazi(k)), azsh1r);
      setsymbol(b.isymbfs(f.upper ? 8 : 7));
      const float rake = b.rfs(i, c.jrak(k));
      float y = 0;
      if (guide) {
        if (!fsrakeguide(rake, b.rfs(i, c.jdip(k)), y)) {
          wito({"skipped vertical plane"});
          wito({"fault plane id =", fint(b.ifs(i, c.jid), 6)});
          continue;
        }
      } else {
        moducr(&y, &rake, anglerad.pi2o1, 1);
      }
      ussymnb(&f.a, &y, b.ifs.col(c.jid, i), 1);
    }
  });
}

// Codes 220 and 320: strike, dip and (with rake) rake of the planes against
// coordinate iplccfs, one strip each; 320 both planes, 220 the active one.
void coordplots(bool both, const fsdispcols& c) {
  const fsblk1_t& b = fsblk1;
  const fsdispblk& s = fsdispcom;
  if (s.iplccfs == 0) {
    warninghead(id_fsdisplay);
    wito({"IMPROPER COORD SET UP"});
    wito({"Coord to plot   =", fint(s.iplccfs, 3)});
    wito({"Coord available =", fint(b.nccfs, 3)});
    wito({"NEED TO SET THE COORD TO USE"});
    wito({"===> NO ACTION"});
    warningtail00();
    return;
  }
  keepsymbol([&] {
    setsymbol(b.isymbfs(7));
    int p1 = 1, p2 = std::min(b.nmultfs, 2);
    if (!both) {
      p1 = p2 = b.imultfs;
      if (b.imultfs != 1 && b.imultfs != 2) {
        warninghead(id_fsdisplay);
        wito({"UNEXPECTED NODAL PLANE"});
        wito({"Nodal plane # =", fint(b.imultfs, 3)});
        wito({"===> WILL PLOT 1st PLANE"});
        warningtail00();
        p1 = p2 = 1;
      }
    }
    const int ixax = axrake + s.iplccfs;
    const float* x = b.rfs.col(b.jfsacol(b.ivccfs(s.iplccfs)));
    setlabel(axstrike, "Strike");
    setlabel(axdip, "Dip");
    if (b.lfsadri) setlabel(axrake, "Rake");
    const int npanel = b.lfsadri ? 3 : 2;
    for (int panel = 1; panel <= npanel; ++panel) {
      selectsubplot(stripsubplot[panel - 1]);
      axisbox(ixax, axstrike + panel - 1);
      for (int p = p1; p <= p2; ++p) {
        const int jcol = panel == 1 ? c.jazi(p) : panel == 2 ? c.jdip(p) : c.jrak(p);
        const float* y = b.rfs.col(jcol);
        if (s.iplidfs == 1) ussymnb(x, y, b.ifs.col(c.jid), b.nfs);
        else ussymbol(x, y, b.nfs);
      }
    }
  });
}

// Code 230: one histogram per coordinate, X in the top strip, Y, Z below.
void coordhistograms() {
  const fsblk1_t& b = fsblk1;
  const qelhisblk_t& q = qelhisblk;
  const int hist[3] = {q.ihxlong, q.ihylat, q.ihzdepth};
  for (int k = 1; k <= b.nccfs; ++k) {
    const int h = hist[k - 1];
    hstclear(h);
    hstadd(b.rfs.col(b.jfsacol(b.ivccfs(k))), b.nfs, h);
    hstcompend(h);
    fshstxy(h, stripsubplot[k - 1]);
  }
}

}  // namespace

foldedstrike fsfoldstrike(float strike, float azsh1r) {
  const float x = strike - azsh1r;
  float a = 0;
  modulr(&a, &x, anglerad.pi2o1, 1);
  if (!(a < anglerad.pi2o1)) a = 0.0f;
  if (a < anglerad.pi1o1) return {a, false};
  return {a - anglerad.pi1o1, true};
}

bool fsrakeguide(float rake, float dip, float& guide) {
  const float d = std::cos(dip);
  if (std::fabs(d) < verticalcos) return false;
  float g = panglerad(std::cos(rake), std::sin(rake) / d);
  // The guide lies on the rake's side of the rake axis. At 180 degrees the
  // single-precision rake lies just beyond pi, its sine rounds negative and
  // the guide would jump to the other end of the axis: keep the rake's end.
  if ((rake > 0.0f && g < 0.0f) || (rake < 0.0f && g > 0.0f)) g = -g;
  guide = g;
  return true;
}

bool fsazrakecode(int code) {
  return code == 200 || code == 210 || code == 220 || code == 230 || code == 320;
}

void fsazrakepage(int code, const fsdispcols& c) {
  const fsblk1_t& b = fsblk1;
  switch (code) {
    case 200:
    case 210:
      if (b.lfsadri) azimuthrake(code == 210, c);
      return;
    case 220:
    case 320:
      if (b.lfsadi) coordplots(code == 320, c);
      return;
    case 230:
      if (b.nccfs >= 1 && b.nccfs <= 3) coordhistograms();
      return;
    default:
      return;
  }
}

}  // namespace qel
