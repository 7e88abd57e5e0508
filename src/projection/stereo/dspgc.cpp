// Great-circle plotters: one sampling of the horizontal half circle
// (xp = cos t, yp = sin t) per call, turned into each plane, projected and
// drawn. North-East-Down frame, radians.
#include "projection/stereo/dspgc.h"

#include <cmath>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/matrix3.h"
#include "plot/attrib.h"
#include "plot/subplot.h"
#include "plot/usdraw.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/spron.h"

namespace qel {
namespace {

constexpr procid id_dspmg2gc{"dspmg2gc", "1.0", "12-12-2026"};

constexpr int polecolumn = 3;
constexpr float upwardpole = -1e-5f;   // a pole's Down component below this points up
constexpr int mgsize = 9;              // values per matrix

// The half circle in the curve buffer: npgc points of t from ti to tf;
// t counts from 0 (strike-and-dip plotters) or from ti (matrices).
void sample(float ti, float tf, bool fromti) {
  int n = dspgcbk.npgc;
  scptnp(n, mode_caller);
  scptif(ti, tf, mode_caller);
  scptend(101, mode_caller);
  const float t0 = fromti ? ptblock.pti : 0.0f;
  for (int k = 1; k <= ptblock.np; ++k) {
    const float t = t0 + ptblock.ptd * static_cast<float>(k - 1);
    cc2dbuff.xp(k) = std::cos(t);
    cc2dbuff.yp(k) = std::sin(t);
  }
}

void samplestrikedip() { sample(0.0f, anglerad.pi1o1, false); }

// Plane (s, d) projected into cc3dbuff (xe, ye the plot coordinates): the
// half circle turned by Rz(s) Rx(d).
void projectplane(float s, float d) {
  const int np = ptblock.np;
  const float cs = std::cos(s), ss = std::sin(s), cd = std::cos(d), sd = std::sin(d);
  for (int k = 1; k <= np; ++k) {
    const float x = cc2dbuff.xp(k), y = cc2dbuff.yp(k);
    cc3dbuff.xe(k) = cs * x - cd * ss * y;
    cc3dbuff.ye(k) = ss * x + cd * cs * y;
    cc3dbuff.ze(k) = sd * y;
  }
  float* xe = cc3dbuff.xe.ptr();
  float* ye = cc3dbuff.ye.ptr();
  cc2lln(xe, ye, xe, ye, cc3dbuff.ze.ptr(), np);
  spron(xe, ye, xe, ye, np);
}

void drawprojected() { usline(cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), ptblock.np); }

}  // namespace

void dspgcfadn(const float* az, const float* dip, int ngc) {
  samplestrikedip();
  for (int i = 0; i < ngc; ++i) {
    projectplane(az[i], dip[i]);
    drawprojected();
  }
}

void dspgcfadcn(const float* az, const float* dip, const int* icolor, int ngc) {
  samplestrikedip();
  int saved = 0;
  slinecolor(saved, mode_stored);
  int last = saved;
  for (int i = 0; i < ngc; ++i) {
    projectplane(az[i], dip[i]);
    if (icolor[i] != last) {
      int c = icolor[i];
      slinecolor(c, mode_caller);
      last = icolor[i];
    }
    drawprojected();
  }
  slinecolor(saved, mode_caller);
}

void dspgcfadsn(const float* az, const float* dip, const int* isubplt, int ngc) {
  samplestrikedip();
  for (int i = 0; i < ngc; ++i) {
    projectplane(az[i], dip[i]);
    int s = isubplt[i];
    ssubplot(s, mode_caller);
    drawprojected();
  }
}

void dspmg2gc(farr<int, mp>& iw1, const float* eg1, int ngc, int itype1) {
  if (itype1 != polecolumn) {
    warninghead(id_dspmg2gc);
    wito({"itype =", fint(itype1, 3)});
    wito({"NOT in [3,3]"});
    wito({"=> NO ACTION"});
    warningtail00();
    return;
  }
  sample(anglemargin, angleradi.pi1o1i, true);
  for (int i = 1; i <= ngc; ++i) {
    const float* eg = eg1 + (i - 1) * mgsize;
    const float e1z = m33(eg, 3, 1), e2z = m33(eg, 3, 2), e3z = m33(eg, 3, 3);
    if (e3z < upwardpole) {
      warninghead(id_dspmg2gc);
      wito({"data number=", fint(i, 3)});
      wito({"e3z =", freal(e3z, 10, 3)});
      wito({"=> unexpected e3z < 0"});
      wito({"=> circle in upper hemisphere ?"});
      warningtail00();
    }
    // Rz(-theta) brings column 1 horizontal and column 2 down into the plane.
    float theta = 0.0f;
    xy2t(&theta, &e2z, &e1z, 1);
    float rz[9], m[9];
    zrot(rz, -theta);
    m33x33(m, eg, rz);
    const int np = ptblock.np;
    for (int k = 1; k <= np; ++k) {
      const float x = cc2dbuff.xp(k), y = cc2dbuff.yp(k);
      cc3dbuff.xe(k) = x * m33(m, 1, 1) + y * m33(m, 1, 2);
      cc3dbuff.ye(k) = x * m33(m, 2, 1) + y * m33(m, 2, 2);
      cc3dbuff.ze(k) = x * m33(m, 3, 1) + y * m33(m, 3, 2);
    }
    float* xe = cc3dbuff.xe.ptr();
    float* ye = cc3dbuff.ye.ptr();
    spcc2cc(xe, ye, iw1.ptr(), xe, ye, cc3dbuff.ze.ptr(), np);
    drawprojected();
  }
}

}  // namespace qel
