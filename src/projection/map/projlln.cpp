// Dispatch of the map projections: one route per projection number, in the
// table below. The oblique routes 6, 8 and 18 first turn the points into the
// frame of ab (the oblique centre at the pole, longitude counted from the
// south of the centre), then apply the polar kernel.
#include "projection/map/projlln.h"

#include "math/euler.h"

#include "general/boxes.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/frames.h"
#include "projection/map/albers.h"
#include "projection/map/azimuthal.h"
#include "projection/map/bonne.h"
#include "projection/map/lcc.h"
#include "projection/map/mapblocks.h"
#include "projection/map/mercator.h"
#include "projection/map/mollweide.h"
#include "projection/map/polar.h"
#include "projection/map/polyconic.h"
#include "projection/map/tmerc.h"
#include "projection/map/vandg.h"
#include "system/farray.h"

namespace qel {
namespace {

constexpr procid id_projlln{"projlln    ", "    ", "          "};

using route = void (*)(float* x, float* y, const float* lon, const float* lat, int n);

projsetuphook setuphook = nullptr;

// The polar kernels with the parameters of the blocks.
void stereo(float* x, float* y, const float* lon, const float* lat, int n) {
  inverspsll(x, y, lon, lat, n, llpparam.angle1, llorig.xp0, llorig.yp0);
}
void ortho(float* x, float* y, const float* lon, const float* lat, int n) {
  orthogpsll(x, y, lon, lat, n, llpparam.angle1, llorig.xp0, llorig.yp0);
}
void persp(float* x, float* y, const float* lon, const float* lat, int n) {
  perspvpsll2(x, y, lon, lat, n, llpparam.cte2, llpparam.cte1, llorig.xp0, llorig.yp0);
}
void gnomo(float* x, float* y, const float* lon, const float* lat, int n) {
  gnomopsll(x, y, lon, lat, n, llorig.xp0, llorig.yp0);
}

// A polar route applied in the oblique frame; x and y hold the turned
// longitude and latitude in between.
template <route polar>
void oblique(float* x, float* y, const float* lon, const float* lat, int n) {
  lla2llb(x, y, lon, lat, n);
  polar(x, y, x, y, n);
}

const farr<route, nproj> routes{{
    tm2,              // 1 transverse Mercator, sphere
    tme2,             // 2 transverse Mercator, ellipsoid
    lcc2,             // 3 Lambert conformal conic, sphere
    lcce2,            // 4 Lambert conformal conic, ellipsoid
    lazea2,           // 5 Lambert azimuthal equal-area, north polar
    oblique<lazea2>,  // 6 Lambert azimuthal equal-area, oblique
    stereo,           // 7 stereographic, north polar
    oblique<stereo>,  // 8 stereographic, oblique
    ortho,            // 9 orthographic, north polar
    orthobl2,         // 10 orthographic, oblique
    persp,            // 11 perspective, north polar
    persobl2,         // 12 perspective, oblique
    polyco2,          // 13 polyconic, sphere
    imwpoly2,         // 14 modified polyconic of the International Map of the World
    mersphe2,         // 15 Mercator, sphere
    merel2,           // 16 Mercator, ellipsoid
    gnomo,            // 17 gnomonic, north polar
    oblique<gnomo>,   // 18 gnomonic, oblique
    albesph2,         // 19 Albers equal-area conic, one standard parallel
    bonnesph2,        // 20 Bonne
    wernesphe2,       // 21 Werner
    sanflamsph2,      // 22 Sanson-Flamsteed (sinusoidal)
    lcnesphe2,        // 23 Lambert cylindrical equal-area
    mollw2,           // 24 Mollweide
    grinte2,          // 25 Van der Grinten
}};

void noprojection(int iproj) {
  errorhead(id_projlln);
  wito({"iproj = ", fint(iproj, 4)});
  wito({"NO SUCH PROJECTION AVALAIBLE"});
  wito({"==> RESET PROJECTION"});
  errortail00();
  if (setuphook) {
    int ip = iproj;
    setuphook(ip, mode_defaults_menu);
  } else {
    projtype.iproj = iproj_default;
  }
}

}  // namespace

void setprojsetuphook(projsetuphook h) { setuphook = h; }

bool llshown(float lon, float lat) {
  const int ip = projtype.iproj;
  const bool polar = ip == 9 || ip == 11 || ip == 17;
  const bool oblique = ip == 10 || ip == 12 || ip == 18;
  if (!polar && !oblique) return true;
  // Height z over the plane of the horizon of the centre, on the unit sphere.
  float v[3];
  ll2ccn(&v[0], &v[1], &v[2], &lon, &lat, 1);
  if (oblique) cca2ccb(v, v);
  const float z = v[2];
  if (ip == 17 || ip == 18) return z > 0.0f;
  if (ip == 11 || ip == 12) return z >= llpparam.cte1;   // the horizon seen from the view point
  return z >= 0.0f;
}

void projlln(float* x, float* y, const float* lon, const float* lat, int ndat) {
  while (projtype.iproj < 1 || projtype.iproj > nproj) noprojection(projtype.iproj);
  routes(projtype.iproj)(x, y, lon, lat, ndat);
}

}  // namespace qel
