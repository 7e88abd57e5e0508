// Drawing of the triangular frame in the user units of the current subplot,
// one polyline per curve: the triangle, the small circles around the
// vertices, the great circles through them, the ticks and the vertex labels.
// Curves are built in the shared buffers (cc3dbuff for the parameter run and
// unit vectors, cc2dbuff for longitudes and latitudes, then the plane).
#include <string_view>

#include "general/mode.h"
#include "math/angles.h"
#include "math/frames.h"
#include "plot/attrib.h"
#include "plot/axes/curvebuf.h"
#include "plot/usdraw.h"
#include "projection/triangle/frohproj.h"
#include "projection/triangle/frohrep.h"

namespace qel {

namespace {

constexpr int labeljust = -6;   // centred on the point, blanks ignored
constexpr int onturn = 0;       // circle points counted per full turn
constexpr int twopoints = 1;    // circle points as given
// Ticks: the stretch beyond the side, degrees along the great circle.
constexpr float tickfar1 = 90.9f, tickfar2 = 93.6f;     // fans through X and Y
constexpr float ticknear1 = -0.9f, ticknear2 = -3.6f;   // fan through Z

// The axes as (longitude, latitude) in degrees: X, Y, Z.
struct vertex {
  float lon, lat;
};
constexpr vertex vx{0.0f, 0.0f}, vy{90.0f, 0.0f}, vz{45.0f, 90.0f};

// The number of points of the next curves, limited to 1..1000 (with the
// running point's warnings).
int curvepoints() {
  int np = frohprojblk.npf;
  scptnp(np, mode_caller);
  return np;
}

// Projects the n unit vectors of cc3dbuff and draws them.
void drawvectors(int n) {
  frohprojxyz(cc2dbuff.xp(), cc2dbuff.yp(), cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), cc3dbuff.ze.ptr(), n);
  usline(cc2dbuff.xp(), cc2dbuff.yp(), n);
}

// Projects the n longitudes and latitudes of cc2dbuff in place and draws them.
void drawlonglat(int n) {
  frohprojll(cc2dbuff.xp(), cc2dbuff.yp(), cc2dbuff.xp(), cc2dbuff.yp(), n);
  usline(cc2dbuff.xp(), cc2dbuff.yp(), n);
}

// Sides of the triangle: straight in the gnomonic type (one closed
// polyline X, Z, Y, X), arcs of np points otherwise (Y to Z, X to Z, X to Y).
void triangle(int np) {
  if (frohprojblk.iproj == 1) {
    const vertex v[4] = {vx, vz, vy, vx};
    for (int i = 1; i <= 4; ++i) {
      cc2dbuff.xp(i) = rad(v[i - 1].lon);
      cc2dbuff.yp(i) = rad(v[i - 1].lat);
    }
    drawlonglat(4);
    return;
  }
  for (int side = 1; side <= 3; ++side) {
    for (int i = 1; i <= np; ++i) {
      const float t = cc3dbuff.xe(i);
      cc2dbuff.xp(i) = side == 1 ? rad(90.0f) : side == 2 ? 0.0f : t;
      cc2dbuff.yp(i) = side == 3 ? 0.0f : t;
    }
    drawlonglat(np);
  }
}

// The quarter inside the triangle of the circles of radius 0, d, 2d, ...
// (below 90 degrees) around each vertex.
void smallcircles() {
  struct around {
    float az, pl, t1, t2;   // the axis and the parameter range, degrees
  };
  constexpr around vertices[3] = {{0, 0, 90, 180}, {90, 0, 180, 270}, {0, 90, 0, 90}};
  const int np = curvepoints();
  for (const around& v : vertices) {
    float g[9];
    ll2g2g1(g, rad(v.az), rad(v.pl));
    for (int h = 0; h <= 89; h += frohprojblk.idsmallc) {
      int n = np;
      smcrcm2xyz2(cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), cc3dbuff.ze.ptr(), n, g, rad(static_cast<float>(h)),
                  rad(v.t1), rad(v.t2), onturn);
      drawvectors(n);
    }
  }
}

// The three fans of great circles, spacing d degrees, each circle drawn
// from parameter t1 to t2 (degrees) with npa points of type itype: through
// X (poles (-90, p), p = 0..90) and through Y (poles (0, p), p = -90..0)
// over [t1, t2], through Z (poles (l, 0), l = -90..0) over [z1, z2].
void fans(int d, float t1, float t2, float z1, float z2, int npa, int itype) {
  auto arc = [&](float lon, float lat, float a1, float a2) {
    int n = npa;
    gtcrcll2xyz2(cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), cc3dbuff.ze.ptr(), n, rad(lon), rad(lat), rad(a1),
                 rad(a2), itype);
    drawvectors(n);
  };
  for (int p = 0; p <= 90; p += d) arc(-90.0f, static_cast<float>(p), t1, t2);
  for (int p = -90; p <= 0; p += d) arc(0.0f, static_cast<float>(p), t1, t2);
  for (int l = -90; l <= 0; l += d) arc(static_cast<float>(l), 0.0f, z1, z2);
}

void labels() {
  const vertex v[3] = {vx, vy, vz};
  float x[3], y[3];
  for (int i = 0; i < 3; ++i) {
    x[i] = rad(v[i].lon);
    y[i] = rad(v[i].lat);
  }
  frohprojll(x, y, x, y, 3);
  const float delta = (x[1] - x[0]) / 20.0f;
  int just = labeljust;
  stextalign(just, mode_caller);
  ustext2(x[0], y[0] - delta, frohprojblk.flabel(1));
  ustext2(x[1], y[1] - delta, frohprojblk.flabel(2));
  ustext2(x[2], y[2] + delta, frohprojblk.flabel(3));
}

}  // namespace

void frohrep() {
  const frohprojblk_t& b = frohprojblk;
  int saved = 0;
  stextalign(saved, mode_stored);
  // The parameter run 0 to 90 degrees in xe.
  const int np = curvepoints();
  float t1 = 0.0f, t2 = rad(90.0f);
  scptif(t1, t2, mode_caller);
  scptend(1, mode_caller);
  for (int i = 1; i <= np; ++i) cc3dbuff.xe(i) = ptblock.pti + static_cast<float>(i - 1) * ptblock.ptd;

  const bool framed = b.iftype >= 1 && b.iftype <= 3;
  const bool full = b.iftype == 2 || b.iftype == 3;
  if (framed) triangle(np);
  if (full || (b.iftype == 1 && b.lsmallc)) smallcircles();
  if (full || (b.iftype == 1 && b.lgreatc)) fans(b.idgreatc, 0.0f, 90.0f, 0.0f, 90.0f, curvepoints(), onturn);
  if (b.ltics) fans(b.idsmallc, tickfar1, tickfar2, ticknear1, ticknear2, 2, twopoints);
  if (framed) labels();
  stextalign(saved, mode_caller);
}

}  // namespace qel
