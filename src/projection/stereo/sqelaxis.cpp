// Definitions of the standard axes, stored through the axis library.
#include "projection/stereo/sqelaxis.h"

#include "general/mode.h"
#include "math/angles.h"
#include "plot/axes/axismodel.h"
#include "system/ftext.h"

namespace qel {

namespace {

// One standard axis: user range, annotation and step, label, decimals,
// sub-intervals per tick, tick intervals per number.
struct stdaxis {
  float u1, u2, w1, w2, wd;
  const char* label;
  int ndig, nsint, nblabintck;
};

constexpr float axsize = 0.5f;   // annotation size in cm of every standard axis
constexpr int firstaxis = 3;

}  // namespace

void sqelaxis(int intera) {
  if (!loadsdefaults(intera)) return;
  const angleradblk& a = anglerad;
  const stdaxis table[] = {
      {0, 50, 0, 50, 5, "Fault nb", 0, 5, 2},
      {0, 50, 0, 50, 5, "Stress tensor nb", 0, 5, 2},
      {0, 1, 0, 1, 0.5f, "r0 = (s1-s2)/(s1-s3)", 1, 5, 1},
      {0.6f, 1.1f, 0.6f, 1.1f, 0.1f, "s0", 1, 0, 1},
      {0, 180, 0, 180, 30, "Angular Error", 0, 3, 1},
      {-180, 180, -180, 180, 30, "Rake", 0, 3, 1},
      {0, a.pi1o1, 0, 180, 30, "Strike mod[180]", 0, 3, 1},
      {0, a.pi2o1, 0, 360, 30, "Strike", 0, 3, 1},
      {0, a.pi1o2, 0, 90, 30, "Dip", 0, 3, 1},
      {-a.pi1o1, a.pi1o1, -180, 180, 30, "Rake", 0, 3, 1},
      {-180, 180, -180, 180, 30, "X-Longitude (Deg)", 0, 3, 1},
      {-90, 90, -90, 90, 30, "Y-Latitude (Deg)", 0, 3, 1},
      {0, 700, 0, 700, 50, "Z-Depth (km)", 0, 5, 2}};
  snaxis(mode_defaults);
  const int p = intera == mode_defaults ? mode_caller : mode_caller_menu;
  int iax = firstaxis;
  for (const stdaxis& d : table) {
    float u1 = d.u1, u2 = d.u2, w1 = d.w1, w2 = d.w2, wd = d.wd, wsiz = axsize;
    ftext<axislablen> wlab(d.label);
    int ndig = d.ndig, nsint = d.nsint, nblab = d.nblabintck;
    s1axis1(u1, u2, w1, w2, wd, wsiz, wlab, ndig, nsint, nblab, iax, p);
    ++iax;
  }
}

}  // namespace qel
