// Record fields of the fixed-column line files and the pen of the line
// files: points projected one at a time (degrees in, radians to projlln),
// lines broken where the projection cannot place or show a point and at the
// seam, cut to the map frame, and the clipping of a point sequence to the
// grid box.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "general/checks.h"
#include "math/angles.h"
#include "plot/usdraw.h"
#include "projection/map/contours1int.h"
#include "projection/map/llgrid.h"
#include "projection/map/projlln.h"
#include "system/freeread.h"

namespace qel::contours {

namespace {

constexpr float unplaced = 1e19f;   // projected coordinates from here on are not drawn
constexpr int maxdigits = 15;       // digits a double holds exactly

// Columns c1..c2 without their blanks; a short record reads as blanks.
std::string packed(const std::string& rec, int c1, int c2) {
  std::string s;
  for (int c = c1; c <= c2 && c <= static_cast<int>(rec.size()); ++c) {
    if (rec[c - 1] != ' ') s.push_back(rec[c - 1]);
  }
  return s;
}

// Plain [sign]digits, exactly: the usual form of an implied-decimal field.
bool plaindigits(const std::string& s, double& v) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  if (i == s.size() || s.size() - i > maxdigits) return false;
  std::int64_t m = 0;
  for (std::size_t k = i; k < s.size(); ++k) {
    if (s[k] < '0' || s[k] > '9') return false;
    m = 10 * m + (s[k] - '0');
  }
  v = static_cast<double>(s[0] == '-' ? -m : m);
  return true;
}

}  // namespace

bool fixblank(const std::string& rec, int c1, int c2) { return packed(rec, c1, c2).empty(); }

bool fixint(const std::string& rec, int c1, int c2, int& v) {
  const std::string s = packed(rec, c1, c2);
  if (s.empty()) {
    v = 0;
    return true;
  }
  return sys::parseint(s, v);
}

bool fixreal(const std::string& rec, int c1, int c2, int ndec, float& v) {
  const std::string s = packed(rec, c1, c2);
  if (s.empty()) {
    v = 0.0f;
    return true;
  }
  float r = 0.0f;
  if (!sys::parsereal(s, r)) return false;
  if (s.find('.') != std::string::npos) {
    v = r;
    return true;
  }
  const double scale = std::pow(10.0, ndec);
  double d = 0.0;
  v = plaindigits(s, d) ? static_cast<float>(d / scale) : static_cast<float>(r / scale);
  return true;
}

bool placeable(float x, float y) {
  return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < unplaced && std::fabs(y) < unplaced;
}

namespace {

constexpr float halfturn = 180.0f;   // degrees: consecutive points farther apart in longitude lie across the seam

}  // namespace

bool framecut(float& ax, float& ay, float& bx, float& by) {
  const mapframeblk& f = mapframe;
  const float dx = bx - ax, dy = by - ay;
  float t0 = 0.0f, t1 = 1.0f;
  const float p[4] = {-dx, dx, -dy, dy};
  const float q[4] = {ax - f.xmin, f.xmax - ax, ay - f.ymin, f.ymax - ay};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0f) {
      if (q[k] < 0.0f) return false;
      continue;
    }
    const float t = q[k] / p[k];
    if (p[k] < 0.0f) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const float x0 = ax, y0 = ay;
  if (t1 < 1.0f) {
    bx = x0 + t1 * dx;
    by = y0 + t1 * dy;
  }
  if (t0 > 0.0f) {
    ax = x0 + t0 * dx;
    ay = y0 + t0 * dy;
  }
  return true;
}

void framedsegment(float ax, float ay, float bx, float by, bool& at) {
  const float x0 = ax, y0 = ay, x1 = bx, y1 = by;
  const bool wasat = at;
  at = false;
  if (!framecut(ax, ay, bx, by)) return;
  if (!wasat || ax != x0 || ay != y0) usplot(ax, ay, 0);
  usplot(bx, by, 1);
  at = bx == x1 && by == y1;
}

tracer::course tracer::step(float lon, float lonr, float latr, bool join) {
  course c{};
  projlln(&c.x, &c.y, &lonr, &latr, 1);
  if (!placeable(c.x, c.y) || !llshown(lonr, latr)) {
    have_ = false;
    c.kind = course::none;
    return c;
  }
  const bool connect = join && have_ && std::fabs(lon - lon_) <= half_;
  c.kind = connect ? course::segment : course::start;
  c.fx = x_;
  c.fy = y_;
  have_ = true;
  lon_ = lon;
  x_ = c.x;
  y_ = c.y;
  return c;
}

void pen::step(float londeg, float latdeg, bool join) {
  const tracer::course c = t_.step(londeg, rad(londeg), rad(latdeg), join);
  if (c.kind == tracer::course::none) return;
  if (c.kind == tracer::course::start) {
    at_ = inmapframe(c.x, c.y);
    if (at_) usplot(c.x, c.y, 0);
    return;
  }
  if (!mapframe.set) {
    usplot(c.x, c.y, 1);
    return;
  }
  framedsegment(c.fx, c.fy, c.x, c.y, at_);
}

pen::pen() : t_(halfturn) {}
void pen::move(float londeg, float latdeg) { step(londeg, latdeg, false); }
void pen::draw(float londeg, float latdeg) { step(londeg, latdeg, true); }

void drawline(const float* lon, const float* lat, float* x, float* y, int n) {
  std::vector<float> rx, ry;   // the piece being gathered
  auto flush = [&] {
    if (!rx.empty()) usline(rx.data(), ry.data(), static_cast<int>(rx.size()));
    rx.clear();
    ry.clear();
  };
  auto add = [&](float px, float py) {
    rx.push_back(px);
    ry.push_back(py);
  };
  tracer t(anglerad.pi1o1);
  for (int i = 0; i < n; ++i) {
    const float l = lon[i], p = lat[i];   // read before x, y (they may be the same arrays) are written
    const tracer::course c = t.step(l, l, p, true);
    x[i] = c.x;
    y[i] = c.y;
    if (c.kind == tracer::course::none) continue;
    if (c.kind == tracer::course::start) {
      flush();
      if (inmapframe(c.x, c.y)) add(c.x, c.y);
      continue;
    }
    if (!mapframe.set) {
      add(c.x, c.y);
      continue;
    }
    float ax = c.fx, ay = c.fy, bx = c.x, by = c.y;
    if (!framecut(ax, ay, bx, by)) {
      flush();
      continue;
    }
    if (rx.empty() || rx.back() != ax || ry.back() != ay) {
      flush();
      add(ax, ay);
    }
    add(bx, by);
    if (bx != c.x || by != c.y) flush();
  }
  flush();
}

bool clipper::inside(float londeg, float latdeg) const {
  int loc = 0;
  locate2dbox(&loc, xmin_, xmax_, ymin_, ymax_, &londeg, &latdeg, 1);
  return loc == 0;
}

void clipper::first(float londeg, float latdeg) {
  qin_ = inside(londeg, latdeg);
  if (qin_) pen_.move(londeg, latdeg);
  qlon_ = londeg;
  qlat_ = latdeg;
}

void clipper::step(float londeg, float latdeg) {
  const bool pin = inside(londeg, latdeg);
  if (pin && !qin_) pen_.move(qlon_, qlat_);
  if (pin || qin_) pen_.draw(londeg, latdeg);
  qin_ = pin;
  qlon_ = londeg;
  qlat_ = latdeg;
}

}  // namespace qel::contours
