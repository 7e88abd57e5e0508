// Record fields of the fixed-column line files and the pen of the line
// files: points projected one at a time (degrees in, radians to projlln),
// polylines broken where the projection cannot place a point, and the
// clipping of a point sequence to the grid box.
#include <cmath>
#include <cstdint>
#include <string>

#include "general/checks.h"
#include "math/angles.h"
#include "plot/usdraw.h"
#include "projection/map/contours1int.h"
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

struct xy {
  float x, y;
};
xy project(float londeg, float latdeg) {
  const float lon = rad(londeg), lat = rad(latdeg);
  xy p{};
  projlln(&p.x, &p.y, &lon, &lat, 1);
  return p;
}

}  // namespace

void pen::move(float londeg, float latdeg) {
  const xy p = project(londeg, latdeg);
  down_ = placeable(p.x, p.y);
  if (down_) usplot(p.x, p.y, 0);
}

void pen::draw(float londeg, float latdeg) {
  const xy p = project(londeg, latdeg);
  if (!placeable(p.x, p.y)) {
    down_ = false;
    return;
  }
  usplot(p.x, p.y, down_ ? 1 : 0);
  down_ = true;
}

void drawline(const float* x, const float* y, int n) {
  int start = 0;
  for (int i = 0; i <= n; ++i) {
    if (i < n && placeable(x[i], y[i])) continue;
    if (i > start) usline(x + start, y + start, i - start);
    start = i + 1;
  }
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
