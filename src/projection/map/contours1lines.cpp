// Readers of the line-file layouts UTIG, IGN, GEBCO, USGS ascii dump and
// GSHHS ascii: each line is counted and listed as it begins and drawn in
// degrees through the pen (point by point) or as a whole polyline (radians
// in the curve buffer, projected into the 3-D buffer).
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "math/angles.h"
#include "plot/axes/curvebuf.h"
#include "projection/map/contours1int.h"
#include "projection/map/projlln.h"
#include "system/fmt.h"
#include "system/freeread.h"

namespace qel::contours {

namespace {

using sys::rdst;

// The outcome of a read that did not give a record or values.
lfend ending(rdst st) { return st == rdst::eof ? lfend::drawn : lfend::readerror; }

// Converts n points of the curve buffer to radians, projects them into the
// 3-D buffer and draws them as one polyline.
void wholeline(int n) {
  if (n < 1) return;
  float* x = cc2dbuff.xp();
  float* y = cc2dbuff.yp();
  deg2rad(x, x, n);
  deg2rad(y, y, n);
  drawline(x, y, cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), n);
}

// UTIG: the header carries the count, point 1 and the step codes of points
// 2 to 17; further records carry 20 points each.
constexpr int utighead = 17;     // points of the header record
constexpr int utigrecord = 20;   // points of a further record
constexpr float utigzero = 5.0f; // the code that keeps a coordinate

// Step codes of points k0 .. k1 from the record, the latitude code of point
// k at column c0 + 4 (k - k0), its longitude code two columns on.
bool utigcodes(const std::string& rec, int k0, int k1, int c0) {
  for (int k = k0; k <= k1; ++k) {
    const int c = c0 + 4 * (k - k0);
    if (!fixreal(rec, c, c + 1, 1, cc2dbuff.yp(k)) || !fixreal(rec, c + 2, c + 3, 1, cc2dbuff.xp(k))) return false;
  }
  return true;
}

}  // namespace

lfend readutig(lfile& f) {
  headblock(f, {"line #", "# points"}, false);
  for (std::string rec;;) {
    if (const rdst st = record(rec); st != rdst::ok) return ending(st);
    int count = 0;
    if (!fixint(rec, 1, 3, count) || !fixreal(rec, 4, 9, 1, cc2dbuff.yp(1)) || !fixreal(rec, 10, 16, 1, cc2dbuff.xp(1)))
      return lfend::readerror;
    const int n = count / 2;
    if (!utigcodes(rec, 2, std::min(n, utighead), 17)) return lfend::readerror;
    ++f.nlines;
    if (level2()) listrow(celli6(f.nlines) + celli6(n));
    for (int k0 = utighead + 1; k0 <= n; k0 += utigrecord) {
      if (const rdst st = record(rec); st != rdst::ok) return ending(st);
      if (!utigcodes(rec, k0, std::min(n, k0 + utigrecord - 1), 1)) return lfend::readerror;
    }
    for (int k = 2; k <= n; ++k) {
      cc2dbuff.yp(k) = cc2dbuff.yp(k - 1) + (utigzero - cc2dbuff.yp(k));
      cc2dbuff.xp(k) = cc2dbuff.xp(k - 1) + (utigzero - cc2dbuff.xp(k));
    }
    if (f.clip) {
      clipper c(f.longmin, f.longmax, f.latmin, f.latmax);
      for (int k = 1; k <= n; ++k) {
        if (k == 1) c.first(cc2dbuff.xp(k), cc2dbuff.yp(k));
        else c.step(cc2dbuff.xp(k), cc2dbuff.yp(k));
      }
    } else {
      wholeline(n);
    }
  }
}

namespace {

// IGN: two codes in columns 1 and 2, longitude 4-12 and latitude 14-22.
struct ignrec {
  int c1 = 0, c2 = 0;
  float lon = 0, lat = 0;
};
bool ignparse(const std::string& rec, ignrec& r) {
  return fixint(rec, 1, 1, r.c1) && fixint(rec, 2, 2, r.c2) && fixreal(rec, 4, 12, 4, r.lon) &&
         fixreal(rec, 14, 22, 4, r.lat);
}
// Codes 3 and 4 make a line of one point.
bool ignsingle(int c1) { return c1 == 3 || c1 == 4; }

}  // namespace

lfend readign(lfile& f) {
  headblock(f, {"line #"}, true);
  std::string rec;
  if (const rdst st = record(rec); st != rdst::ok) return ending(st);
  ignrec r;
  if (!ignparse(rec, r)) return lfend::readerror;
  for (;;) {
    const ignrec line = r;
    ++f.nlines;
    if (level2()) listrow(celli6(f.nlines));
    clipper c(f.longmin, f.longmax, f.latmin, f.latmax);
    pen p;
    if (f.clip) c.first(r.lon, r.lat);
    else p.move(r.lon, r.lat);
    for (;;) {
      if (const rdst st = record(rec); st != rdst::ok) return ending(st);
      if (!ignparse(rec, r)) return lfend::readerror;
      if (r.c1 != line.c1 || r.c2 != line.c2 || ignsingle(r.c1)) break;
      if (f.clip) c.step(r.lon, r.lat);
      else p.draw(r.lon, r.lat);
    }
  }
}

namespace {

// Free-format values from the file: each read starts on a new record.
rdst freerec(std::initializer_list<sys::fitem> items) { return sys::freereadunit(lunit, items); }

}  // namespace

lfend readgebco(lfile& f) {
  headblock(f, {"line #", "code", "# points"}, true);
  for (;;) {
    int code = 0, n = 0;
    if (const rdst st = freerec({code, n}); st != rdst::ok) return ending(st);
    ++f.nlines;
    if (level2()) listrow(celli6(f.nlines) + celli6(code) + celli7(n));
    pen p;
    for (int i = 1; i <= n; ++i) {
      float lat = 0, lon = 0;
      if (const rdst st = freerec({lat, lon}); st != rdst::ok) return ending(st);
      if (i == 1) p.move(lon, lat);
      else p.draw(lon, lat);
    }
  }
}

namespace {

// USGS: latitude 1-10 and longitude 16-25, 5 implied decimals; a blank
// record or a latitude of -998 or less ends a line.
constexpr int usgswidth = 25;
constexpr float usgsmarker = -998.0f;
bool usgsparse(const std::string& rec, float& lat, float& lon) {
  return fixreal(rec, 1, 10, 5, lat) && fixreal(rec, 16, 25, 5, lon);
}

}  // namespace

lfend readusgs(lfile& f) {
  headblock(f, {"line #"}, true);
  std::string rec;
  for (;;) {
    do {
      if (const rdst st = record(rec); st != rdst::ok) return ending(st);
    } while (fixblank(rec, 1, usgswidth));
    float lat = 0, lon = 0;
    if (!usgsparse(rec, lat, lon)) return lfend::readerror;
    ++f.nlines;
    if (level2()) listrow(celli6(f.nlines));
    if (lat <= usgsmarker) continue;
    pen p;
    p.move(lon, lat);
    for (;;) {
      if (const rdst st = record(rec); st != rdst::ok) return ending(st);
      if (fixblank(rec, 1, usgswidth)) break;
      if (!usgsparse(rec, lat, lon)) return lfend::readerror;
      if (lat <= usgsmarker) break;
      p.draw(lon, lat);
    }
  }
}

}  // namespace qel::contours
