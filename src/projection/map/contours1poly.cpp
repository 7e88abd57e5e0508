// Selection polygons: one polygon or open polyline of n vertices (longitude,
// latitude in degrees, free format) whose sides are great-circle arcs,
// straight lines in longitude and latitude, or straight lines on the map.
// Unit vectors in the direction-cosine frame (cos lon cos lat, sin lon cos
// lat, sin lat); sides are sampled with the running point, rnp1deg points per
// degree of the great-circle angle.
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
#include "plot/axes/curvebuf.h"
#include "projection/map/contours1.h"
#include "projection/map/contours1int.h"
#include "projection/map/projlln.h"
#include "system/fmt.h"
#include "system/freeread.h"

namespace qel::contours {

namespace {

using sys::rdst;

enum sidekind { greatcircle = 1, lonlat = 2 };   // any other: straight on the map
constexpr int closedflag = 1;
constexpr int minside = 2;       // points of a side at least

// The unit vector of vertex i (radians in the curve buffer).
void unitvector(int i, float* v) { ll2ccn(&v[0], &v[1], &v[2], &cc2dbuff.xp(i), &cc2dbuff.yp(i), 1); }

// Points of a side a radians long at k points per radian: the integer part
// of k a, at least 2; above the buffer it is cut to one more than the
// buffer, so that the running point reports the cut.
int sidepoints(float k, float a) {
  const float m = k * a;
  if (!(m >= static_cast<float>(minside))) return minside;
  if (m > static_cast<float>(mp + 1)) return mp + 1;
  return static_cast<int>(m);
}

// The running point over [0, last] for m points, its caption and the side
// line when the second output level is on.
void sample(int s, float a, int m, float last) {
  int np = m;
  scptnp(np, mode_caller);
  float first = 0.0f;
  scptif(first, last, mode_caller);
  scptend(1, mode_caller);
  if (level2()) {
    wito({"Side # ", fint(s, 3), "Angle =", freal(deg(a), 10, 4)});
    wito({ptblock.ptinfo.view()});
  }
}

void degenerate(int s) {
  errorhead(id_contours1);
  wito({"INCONSISTENT POLYGON CONTOUR:"});
  wito({"Side # ", fint(s, 6)});
  wito({sys::fA("Vertex #", 8), sys::fA("longitude", 8), sys::fA("latitude", 8)});
  for (int i : {s, s + 1})
    wito({fint(i, 8), freal(deg(cc2dbuff.xp(i)), 8, 3), freal(deg(cc2dbuff.yp(i)), 8, 3)});
  wito({"||(OV1 x OV2) x OV1|| = 0"});
  wito({"V2 = V1 ?"});
  wito({"==> SKIPPING THIS SIDE"});
  errortail00();
}

// The angle between two unit vectors, the dot product kept to [-1, 1].
float angle(const float* ov1, const float* ov2) {
  float d = 0.0f;
  scalprodn(&d, ov1, ov2, 3, 1);
  return std::acos(std::clamp(d, -1.0f, 1.0f));
}

void projectdraw(int np) {
  drawline(cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), np);
}

void greatcircles(int nplot, float k) {
  if (level2()) wito({"Boundaries = great circles"});
  ftext<16> name("Angle (radians)");
  scptnam(name, mode_caller);
  for (int s = 1; s < nplot; ++s) {
    float ov1[3], ov2[3], w[3];
    unitvector(s, ov1);
    unitvector(s + 1, ov2);
    vecprod3d(w, ov1, ov2, 1);
    vecprod3d(w, w, ov1, 1);
    float len = 0.0f;
    vecnorm(&len, w, 3, 1);
    if (len == 0.0f) {
      degenerate(s);
      continue;
    }
    for (float& c : w) c /= len;
    const float a = angle(ov1, ov2);
    sample(s, a, sidepoints(k, a), a);
    auto& b = cc3dbuff;
    for (ptblock.ip = 1; ptblock.ip <= ptblock.np; ++ptblock.ip) {
      const int j = ptblock.ip;
      const float t = ptblock.pti + static_cast<float>(j - 1) * ptblock.ptd;
      const float ct = std::cos(t), st = std::sin(t);
      b.xe(j) = ct * ov1[0] + st * w[0];
      b.ye(j) = ct * ov1[1] + st * w[1];
      b.ze(j) = ct * ov1[2] + st * w[2];
    }
    cc2lln(b.xe.ptr(), b.ye.ptr(), b.xe.ptr(), b.ye.ptr(), b.ze.ptr(), ptblock.np);
    projectdraw(ptblock.np);
  }
}

void lonlatlines(int nplot, float k) {
  if (level2()) wito({"Boundaries = long,lat lines"});
  ftext<16> name("Barycentic coef");
  scptnam(name, mode_caller);
  for (int s = 1; s < nplot; ++s) {
    float ov1[3], ov2[3];
    unitvector(s, ov1);
    unitvector(s + 1, ov2);
    const float a = angle(ov1, ov2);
    sample(s, a, sidepoints(k, a), 1.0f);
    auto& b = cc3dbuff;
    for (ptblock.ip = 1; ptblock.ip <= ptblock.np; ++ptblock.ip) {
      const int j = ptblock.ip;
      const float t = ptblock.pti + static_cast<float>(j - 1) * ptblock.ptd;
      b.xe(j) = (1.0f - t) * cc2dbuff.xp(s) + t * cc2dbuff.xp(s + 1);
      b.ye(j) = (1.0f - t) * cc2dbuff.yp(s) + t * cc2dbuff.yp(s + 1);
    }
    projectdraw(ptblock.np);
  }
}

void maplines(int nplot) {
  if (level2()) {
    wito({"Boundaries = Xp-Yp lines"});
    wito({"Number of sides =", fint(nplot - 1, 6)});
  }
  drawline(cc2dbuff.xp(), cc2dbuff.yp(), cc2dbuff.xp(), cc2dbuff.yp(), nplot);
}

void vertexwarning(int n, long long nplot) {
  const auto line = [](std::string_view t, long long v) {
    wito({t, sys::fI(static_cast<int>(std::min<long long>(v, 2147483647LL)), 6)});
  };
  line("Number of vertices to read     =", n);
  line("Number of vertices to plot     =", nplot);
}

}  // namespace

lfend readpolygon(lfile& f) {
  if (level2()) {
    rule(listrule);
    wito({f.heading.view()});
    rule(listrule);
  }
  int n = 0, kind = 0, closed = 0;
  if (sys::freereadunit(lunit, {n, kind, closed, contblk.rnp1deg}) != rdst::ok) {
    errorhead(id_contours1);
    wito({"WHILE READING 1st LINE OF FILE", name30(f)});
    errortail00();
    return lfend::readerror;
  }
  f.nlines = 1;
  if (n <= 0) return lfend::drawn;
  const bool isclosed = closed == closedflag;
  const long long nwant = static_cast<long long>(n) + (isclosed ? 1 : 0);
  int nplot = static_cast<int>(std::min<long long>(nwant, mp));
  if (nwant > mp) {
    warninghead(id_contours1);
    vertexwarning(n, nwant);
    wito({"Max number of vertices to plot =", fint(mp, 6)});
    wito({"=> RESETTING TO:"});
    n = isclosed ? mp - 1 : mp;
    vertexwarning(n, nplot);
    warningtail00();
  }
  for (int i = 1; i <= n; ++i) {
    if (sys::freereadunit(lunit, {cc2dbuff.xp(i), cc2dbuff.yp(i)}) != rdst::ok) {
      errorhead(id_contours1);
      wito({"WHILE READING DATA LINE #", fint(i, 6)});
      wito({"IN FILE", name30(f)});
      errortail00();
      return lfend::readerror;
    }
  }
  if (isclosed) {
    cc2dbuff.xp(nplot) = cc2dbuff.xp(1);
    cc2dbuff.yp(nplot) = cc2dbuff.yp(1);
  }
  deg2rad(cc2dbuff.xp(), cc2dbuff.xp(), nplot);
  deg2rad(cc2dbuff.yp(), cc2dbuff.yp(), nplot);
  // Points per radian, in this order: 180 p over 180 degrees in radians.
  const float k = (180.0f * contblk.rnp1deg) / rad(180.0f);
  if (kind == greatcircle) greatcircles(nplot, k);
  else if (kind == lonlat) lonlatlines(nplot, k);
  else maplines(nplot);
  return lfend::drawn;
}

}  // namespace qel::contours
