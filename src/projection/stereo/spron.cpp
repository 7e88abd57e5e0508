// Stereonet kernels and the three projectors. Each projector first checks the
// projection in force; an unknown one is reported and the projection menu
// asked (default 4) before going on.
#include "projection/stereo/spron.h"

#include <cmath>
#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "projection/stereo/sspro.h"

namespace qel {
namespace {

constexpr procid id_spron{"spron", "1.0", "12-12-2026"};
constexpr procid id_spcc2cc{"spcc2cc", "1.0", "12-12-2026"};
constexpr procid id_spmg2cc{"spmg2cc", "1.0", "12-12-2026"};

// Values per matrix of spmg2cc's argument.
constexpr int mgsize = 9;

bool direct(int iproj) { return iproj == proj_wulff_direct || iproj == proj_schmidt_direct; }
bool wulff(int iproj) { return iproj == proj_wulff_direct || iproj == proj_wulff_retro; }

// The projection in force, after the box and the menu when it is unknown.
// `label` and `w` give the line the caller reports it with.
int projinforce(const procid& id, std::string_view label, int w) {
  while (sprojtype.iproj < 1 || sprojtype.iproj > nproj) {
    errorhead(id);
    wito({label, fint(sprojtype.iproj, w)});
    wito({"NO SUCH PROJECTION AVALAIBLE"});
    errortail00();
    int iproj = proj_schmidt_retro;
    sspro(iproj, mode_caller_menu);
  }
  return sprojtype.iproj;
}

// Colatitude of a plunge, limited by the kernel's largest one.
float colat(float plunge, float clatmax) {
  const float c = anglerad.pi1o2 - plunge;
  return c < clatmax ? c : clatmax;
}

// r(c) of a kernel, applied along the azimuths.
template <class Radius>
void kernel(float* x, float* y, const float* az, const float* lat, int np, float clatmax,
            Radius radius) {
  for (int i = 0; i < np; ++i) {
    const float r = radius(colat(lat[i], clatmax));
    const float a = az[i];
    const float xi = r * std::cos(a);
    const float yi = r * std::sin(a);
    x[i] = xi;
    y[i] = yi;
  }
}

// One unit vector (n, e, d): its flag and its point (upward ones turned over).
void projectvector(float& x, float& y, int& flag, float n, float e, float d, int iproj) {
  float s = 0.0f;
  if (d >= 0.0f) {
    flag = hemi_down;
    s = 1.0f + d;
  } else {
    flag = hemi_up;
    s = 1.0f - d;
    n = -n;
    e = -e;
  }
  if (!wulff(iproj)) s = std::sqrt(s);
  const float u = n / s;
  const float v = e / s;
  x = direct(iproj) ? u : v;
  y = direct(iproj) ? v : u;
}

}  // namespace

void wulfn(float* x, float* y, const float* lon, const float* lat, int np) {
  kernel(x, y, lon, lat, np, wulfparams.clatmax, [](float c) { return std::tan(0.5f * c); });
}

void schmidtn(float* x, float* y, const float* az, const float* lat, int np) {
  const float r2 = schmidtparams.r2;
  kernel(x, y, az, lat, np, schmidtparams.clatmax, [r2](float c) { return r2 * std::sin(0.5f * c); });
}

void spron(float* x, float* y, const float* lon, const float* lat, int np) {
  if (np < 1) return;
  const int iproj = projinforce(id_spron, "iproj = ", 5);
  // Retrograde: the same kernel with its two outputs exchanged.
  float* xo = direct(iproj) ? x : y;
  float* yo = direct(iproj) ? y : x;
  if (wulff(iproj)) {
    wulfn(xo, yo, lon, lat, np);
  } else {
    schmidtn(xo, yo, lon, lat, np);
  }
}

void spcc2cc(float* xp1, float* yp1, int* ip1, const float* xe, const float* ye, const float* ze,
             int ndat1) {
  if (ndat1 < 1) return;
  const int iproj = projinforce(id_spcc2cc, "iproj =", 3);
  for (int i = 0; i < ndat1; ++i) projectvector(xp1[i], yp1[i], ip1[i], xe[i], ye[i], ze[i], iproj);
}

void spmg2cc(float* xp1, float* yp1, int* ip1, const float* mg1, int ndat1, int itype1) {
  if (ndat1 < 1) return;
  const int iproj = projinforce(id_spmg2cc, "iproj =", 3);
  int k = itype1;
  if (k < 1 || k > 3) {
    errorhead(id_spmg2cc);
    wito({"itype =", fint(itype1, 3)});
    wito({"NO SUCH TYPE AVALAIBLE"});
    wito({"=> will do case itype = 1"});
    errortail00();
    k = 1;
  }
  for (int i = 0; i < ndat1; ++i) {
    const float* c = mg1 + i * mgsize + (k - 1) * 3;
    projectvector(xp1[i], yp1[i], ip1[i], c[0], c[1], c[2], iproj);
  }
}

}  // namespace qel
