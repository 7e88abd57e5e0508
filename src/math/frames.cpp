// Frame changes and circles on the unit sphere, North-East-Down, radians,
// single precision; matrices column by column.
#include "math/frames.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/matrix3.h"
#include "system/fmt.h"

namespace qel {

// The shared frame change a -> b. smatab33 writes it; cca2ccb reads it, and lla2llb reads it
// through cca2ccb.
a2bblk a2b{};

namespace {

constexpr procid id_smatab33{"smatab33   ", "    ", "          "};

// Lists the nine elements row by row, with codes 3(i-1)+j (Ab(2,3) is code 6). The loop ends only
// when the answer equals code_exit; every other answer redraws the menu.
void smatab33menu(float* aba) {
  for (;;) {
    submenuhead(id_smatab33);
    ruled({"Ab MATRIX SET UP"});
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        const int code = 3 * (i - 1) + j;
        const std::string label =
            "Ab(" + std::to_string(i) + "," + std::to_string(j) + ")....." + std::to_string(code);
        wito({label, sys::fF(m33(aba, i, j), 8, 3)});
      }
    }
    rule();
    wito({"UPDATE & EXIT ........99"});
    menutail();
    const int irep = yourchoice();
    if (irep == code_exit) return;
    if (irep >= 1 && irep <= 9) {
      // Decodes the code back to (i, j): irep 6 gives i = 5/3+1 = 2 and j = 5%3+1 = 3.
      const int i = (irep - 1) / 3 + 1, j = (irep - 1) % 3 + 1;
      const std::string vnam = "aba(" + std::to_string(i) + "," + std::to_string(j) + ")";
      // askreal writes straight into the caller's aba, so the new value shows at the next pass of
      // the loop.
      askreal(m33(aba, i, j), vnam);
      continue;
    }
    // Any answer outside 1..9 that is not code_exit changes nothing and shows this warning.
    warninghead(id_smatab33);
    wito({"UNKNOWN ANSWER !"});
    wito({"==> BACK TO MENU WITHOUT ACTION"});
    warningtail00();
  }
}

// Point count of the circle procedures: npa points (itype 1) or the share
// of a full turn of npa points, never more than npa, at least 2.
int circlepoints(int npa, float t1, float t2, int itype) {
  // For other itype values, f is the share of npa that the arc covers. With npa 101 over a half
  // turn (pi), f = 100*pi/2pi = 50, so npa becomes min(101, satint(50)+1). An arc of a full turn
  // or more keeps npa.
  if (itype != 1) {
    const float f = std::fabs(t2 - t1) * static_cast<float>(npa - 1) / anglerad.pi2o1;
    if (f < static_cast<float>(npa)) npa = std::min(npa, satint(f) + 1);
  }
  // At least 2 points, so the step (t2-t1)/(npa-1) never divides by zero.
  return std::max(npa, 2);
}

}  // namespace

// A stored mode copies the current ab into aba. A default mode resets aba to the identity and says
// so. Any other mode keeps aba as passed. The menu then edits aba for the modes that show it.
void smatab33(float* aba, int intera) {
  if (takesstored(intera)) {
    std::copy(a2b.ab.a_, a2b.ab.a_ + 9, aba);
  } else if (loadsdefaults(intera)) {
    identity(aba);
    submenuhead(id_smatab33);
    wito({"INITIALIZING Ab matrix: Ab = Identity"});
  }
  if (showsmenu(intera)) smatab33menu(aba);
  // Runs after every branch, so ab always ends equal to aba.
  std::copy(aba, aba + 9, a2b.ab.a_);
}

void cca2ccb(float* xb, const float* xa) {
  float t[3];
  // Builds the product in t before copying, so xb may be the same array as xa.
  for (int i = 1; i <= 3; ++i) t[i - 1] = a2b.ab(i, 1) * xa[0] + a2b.ab(i, 2) * xa[1] + a2b.ab(i, 3) * xa[2];
  std::copy(t, t + 3, xb);
}

void cca2ccbm(float* xb, float* yb, float* zb, const float* xa, const float* ya, const float* za,
              int nd, const float* abmat) {
  // Point k is multiplied by abmat row by row. The temporary t lets the outputs be the input
  // arrays.
  for (int k = 0; k < nd; ++k) {
    const float v[3] = {xa[k], ya[k], za[k]};
    float t[3];
    for (int i = 1; i <= 3; ++i)
      t[i - 1] = m33(abmat, i, 1) * v[0] + m33(abmat, i, 2) * v[1] + m33(abmat, i, 3) * v[2];
    xb[k] = t[0];
    yb[k] = t[1];
    zb[k] = t[2];
  }
}

void lla2llb(float* newlong, float* newlat, const float* oldlong, const float* oldlat, int nd) {
  for (int k = 0; k < nd; ++k) {
    float v[3];
    // Each pair goes to cosines, is turned by ab and comes back. cc2lln renormalises a drifted
    // vector, and its warning shows loop index 1 because it is called with one point at a time.
    ll2ccn(&v[0], &v[1], &v[2], &oldlong[k], &oldlat[k], 1);
    cca2ccb(v, v);
    cc2lln(&newlong[k], &newlat[k], &v[0], &v[1], &v[2], 1);
  }
}

// Azimuth 0, plunge 0 gives g1 = (0,0,-1), pointing up since z is Down, g2 = East (0,1,0) and the
// axis g3 = North (1,0,0).
void ll2g2g1(float* g2g1, float azimuth, float plunge) {
  const float ca = std::cos(azimuth), sa = std::sin(azimuth);
  const float cp = std::cos(plunge), sp = std::sin(plunge);
  m33(g2g1, 1, 1) = sp * ca;
  m33(g2g1, 2, 1) = sp * sa;
  m33(g2g1, 3, 1) = -cp;
  m33(g2g1, 1, 2) = -sa;
  m33(g2g1, 2, 2) = ca;
  m33(g2g1, 3, 2) = 0.0f;
  m33(g2g1, 1, 3) = cp * ca;
  m33(g2g1, 2, 3) = cp * sa;
  m33(g2g1, 3, 3) = sp;
}

// point(t) = ch g3 + sh (cos t g1 + sin t g2).
void smcrcm2xyz2(float* xe, float* ye, float* ze, int& npa, const float* g2g1, float hangle1,
                 float t1, float t2, int itype) {
  // npa is overwritten before the step is taken, so the caller learns how many points were
  // written.
  npa = circlepoints(npa, t1, t2, itype);
  // The step covers t1 to t2 with both ends included. The last point lies exactly at t2, up to
  // rounding.
  const float dt = (t2 - t1) / static_cast<float>(npa - 1);
  const float ch = std::cos(hangle1), sh = std::sin(hangle1);
  float* out[3] = {xe, ye, ze};
  for (int k = 1; k <= npa; ++k) {
    const float t = t1 + dt * static_cast<float>(k - 1);
    const float ct = std::cos(t), st = std::sin(t);
    for (int i = 1; i <= 3; ++i)
      out[i - 1][k - 1] = ch * m33(g2g1, i, 3) + sh * (ct * m33(g2g1, i, 1) + st * m33(g2g1, i, 2));
  }
}

// With L = long, B = lat: x = -sin L cos t - cos L sin B sin t,
// y = cos L cos t - sin L sin B sin t, z = cos B sin t.
void gtcrcll2xyz2(float* xe, float* ye, float* ze, int& npa, float lon, float lat, float t1,
                  float t2, int itype) {
  // Uses the same point-count rule as the small circle.
  npa = circlepoints(npa, t1, t2, itype);
  const float dt = (t2 - t1) / static_cast<float>(npa - 1);
  const float cl = std::cos(lon), sl = std::sin(lon);
  const float cb = std::cos(lat), sb = std::sin(lat);
  for (int k = 1; k <= npa; ++k) {
    const float t = t1 + dt * static_cast<float>(k - 1);
    const float ct = std::cos(t), st = std::sin(t);
    // At t = 0 the point is (-sin L, cos L, 0), a horizontal vector at right angles to the pole's
    // azimuth.
    xe[k - 1] = -sl * ct - cl * sb * st;
    ye[k - 1] = cl * ct - sl * sb * st;
    ze[k - 1] = cb * st;
  }
}

}  // namespace qel
