// The map of located faults and tensors: the tensor location listing, the
// projected locations and grid against spherical Mercator, the selection
// and the work columns, the planes drawn, places the projection cannot
// reach, a grid without extent, and the menu visit's boxes, levels and text
// height.
#include <cmath>
#include <string>
#include <vector>

#include "display/fsxsttmap.h"
#include "fault/fstype.h"
#include "plot/axes/drawrec.h"
#include "plot/axes/gridxy.h"
#include "projection/map/llgrid.h"
#include "projection/map/mapfs.h"
#include "projection/map/maptest.h"
#include "stress/stttype.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::near;
using qeltest::pt;

namespace {

constexpr double d2r = 3.14159265358979323846 / 180.0;
constexpr float sentinel = -777.0f;

// Spherical Mercator of the unit sphere (PROJ +proj=merc +R=1) less the
// start-up origin (0, 45).
pt mercator(double lond, double latd) {
  auto y = [](double p) { return std::log(std::tan(M_PI / 4 + p * d2r / 2)); };
  return {static_cast<float>(lond * d2r), static_cast<float>(y(latd) - y(45.0))};
}

struct located {
  float x, y, azsh;
  int isv;
};

// A tensor set of type id with these locations (and Shmax, vertical axis
// when the type has them); the work columns hold the sentinel.
void tensors(int id, const std::vector<located>& t) {
  console quiet("\n\n\n\n");
  int i0 = 0;
  stttype(i0, mode_defaults);
  // A type with Shmax columns extends its base type.
  int base = id >= 210 && id < 220 ? id - 10 : id;
  stttype(base, mode_caller);
  if (base != id) stttype(id, stttype_extend);
  auto& s = sttblk1;
  s.nstt = static_cast<int>(t.size());
  for (int i = 1; i <= s.nstt; ++i) {
    const located& l = t[static_cast<std::size_t>(i - 1)];
    s.rstt(i, s.jsttacol(s.ivccstt(1))) = l.x;
    s.rstt(i, s.jsttacol(s.ivccstt(2))) = l.y;
    if (s.lsttshv) {
      s.rstt(i, s.jsttacol(s.ivazsh)) = l.azsh;
      s.istt(i, s.jsttacol(s.ivsv)) = l.isv;
    }
    s.rstt(i, jrsttwork) = sentinel;
    s.rstt(i, jrsttregime) = sentinel;
  }
}

struct planes {
  float x, y, s1, d1, r1, s2, d2, r2;   // degrees
};

// A type 323 set (two planes and three coordinates per datum).
void faults(const std::vector<planes>& f) {
  console quiet("\n\n\n\n");
  int i0 = 0, id = 323;
  fstype(i0, mode_defaults);
  fstype(id, mode_caller);
  auto& b = fsblk1;
  b.nfs = static_cast<int>(f.size());
  for (int i = 1; i <= b.nfs; ++i) {
    const planes& p = f[static_cast<std::size_t>(i - 1)];
    auto set = [&](int iv, float v) { b.rfs(i, b.jfsacol(iv)) = v; };
    set(b.ivccfs(1), p.x);
    set(b.ivccfs(2), p.y);
    set(b.ivazi(1), rad(p.s1));
    set(b.ivdip(1), rad(p.d1));
    set(b.ivrak(1), rad(p.r1));
    set(b.ivazi(2), rad(p.s2));
    set(b.ivdip(2), rad(p.d2));
    set(b.ivrak(2), rad(p.r2));
  }
}

// Only the steps named switched on.
void only(bool locfs, bool lfsdir, bool lslip, bool locstt, bool lshdir, bool lsttscreen) {
  auto& p = fsxsttmappar;
  p.locfs = locfs;
  p.lfsdir = lfsdir;
  p.lslip = lslip;
  p.locstt = locstt;
  p.lshdir = lshdir;
  p.lsttscreen = lsttscreen;
}

class fsxsttmaptest : public qeltest::drawfixture {
 protected:
  void SetUp() override {
    drawfixture::SetUp();
    qeltest::mapdefaults();
    iocom.lop = true;
    console quiet;
    fsxsttmap(mode_defaults);
    int i0 = 0;
    fstype(i0, mode_defaults);
    stttype(i0, mode_defaults);
  }
  void TearDown() override {
    drawfixture::TearDown();
    qeltest::resetconsole();
  }
  // The whole visit selection, as an entry builds it (boxes answered).
  static std::string enter() {
    console con("\n\n\n\n");
    auto& v = fsxsttmapvis;
    v.lfs0 = fsblk1.nccfs >= 2 && fsblk1.nfs >= 1;
    v.ifs01 = 1;
    v.ifs02 = std::max(fsblk1.nfs, 1);
    v.nfs2d = v.ifs02;
    v.lst0 = sttblk1.nccstt >= 2 && sttblk1.nstt >= 1;
    v.ist01 = 1;
    v.ist02 = std::max(sttblk1.nstt, 1);
    v.nst2d = v.ist02;
    return con.out();
  }
  // One drawing into a fresh file; the console answers the box pauses.
  qeltest::drawing draw(std::string* out = nullptr) {
    reopen();
    console con(std::string(8, '\n'));
    drawfsxsttmap();
    if (out) *out = con.out();
    return drawn();
  }
  static void nogrid() {
    gridll.igrid = 0;
    gridxy.igrid = 0;
  }
};

// The centre of a symbol: the mean of its distinct points.
pt centre(const std::vector<pt>& p) {
  std::size_t n = p.size();
  if (n > 1 && near(p.front(), p.back(), 1e-4f)) --n;
  pt c{0, 0};
  for (std::size_t i = 0; i < n; ++i) {
    c.x += p[i].x / static_cast<float>(n);
    c.y += p[i].y / static_cast<float>(n);
  }
  return c;
}

TEST(sttloclist, ColumnsNamesAndWideValues) {
  qeltest::resetconsole();
  struct row {
    int id;
    std::vector<located> t;
    int i1, i2;
    std::string want;
  };
  const std::string eq = " " + std::string(36, '=') + "\n";
  const std::string head = eq + " Selected stress tensor spatial data\n" + eq;
  std::vector<located> many(1000, located{1.0f, 2.0f, 0.5f, 2});
  many[999] = {123456.0f, -99999.0f, 3.1f, 3};
  const row rows[] = {
      {202, {{2.0f, 44.0f, 0, 0}, {-3.5f, 47.25f, 0, 0}}, 1, 2,
       head + " | nb|X-longit|Y-latitu|\n |  1|   2.000|  44.000|\n |  2|  -3.500|  47.250|\n" + eq},
      {212, {{2.0f, 44.0f, 1.464f, 3}, {-3.5f, 47.25f, 0.0f, 1}}, 2, 2,
       head + " | nb|X-longit|Y-latitu|AzShmax |iSv|\n |  2|  -3.500|  47.250|   0.000| 1 |\n" + eq},
      // An index above 999 and values wider than their fields.
      {212, many, 1000, 1000,
       head + " | nb|X-longit|Y-latitu|AzShmax |iSv|\n |***|********|********|   3.100| 3 |\n" + eq},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.id);
    tensors(r.id, r.t);
    fsxsttmapvis.ist01 = r.i1;
    fsxsttmapvis.ist02 = r.i2;
    console con;
    sttloclist();
    EXPECT_EQ(con.out(), r.want);
  }
}

// Tensors 2 and 3 of four selected, on the start-up Mercator map: the work
// columns of those rows hold their Mercator positions and the others are
// untouched; the epicentre symbols stand at those positions on the page,
// scaled from the grid's corners to the 17 x 26 cm box at (2, 2) cm.
TEST_F(fsxsttmaptest, ProjectedLocationsAgainstMercator) {
  const std::vector<located> t = {{0, 0, 0, 3}, {2.0f, 44.0f, 0, 3}, {-3.5f, 47.25f, 0, 3}, {50, 50, 0, 3}};
  tensors(212, t);
  enter();
  fsxsttmapvis.ist01 = 2;
  fsxsttmapvis.ist02 = 3;
  fsxsttmapvis.nst2d = 2;
  fsxsttmappar.lprojll = true;
  only(false, false, false, true, false, false);
  nogrid();
  std::string out;
  const auto d = draw(&out);
  EXPECT_TRUE(has(out, " PROJECTING STRESS LOCATIONS\n")) << out;
  for (int i : {1, 4}) {
    EXPECT_EQ(sttblk1.rstt(i, jrsttwork), sentinel);
    EXPECT_EQ(sttblk1.rstt(i, jrsttregime), sentinel);
  }
  // Grid corners at +-80 degrees: the y range decides the scale.
  const pt lo = mercator(-80, -80), hi = mercator(80, 80);
  const float scale = 26.0f / (hi.y - lo.y);
  ASSERT_EQ(d.lines.size(), 2u);
  for (int i = 2; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const located& l = t[static_cast<std::size_t>(i - 1)];
    const pt m = mercator(l.x, l.y);
    EXPECT_NEAR(sttblk1.rstt(i, jrsttwork), m.x, 1e-5f);
    EXPECT_NEAR(sttblk1.rstt(i, jrsttregime), m.y, 1e-5f);
    const pt c = centre(d.lines[static_cast<std::size_t>(i - 2)]);
    EXPECT_TRUE(near(c, {2.0f + scale * (m.x - lo.x), 2.0f + scale * (m.y - lo.y)}, 0.02f))
        << c.x << " " << c.y;
  }
}

// The meridians and parallels of the start-up grid drawn by the map stand
// where Mercator puts them, the lowest parallel at 2 cm, the highest at 28.
TEST_F(fsxsttmaptest, GridLinesAgainstMercator) {
  fsxsttmappar.lprojll = true;
  only(false, false, false, false, false, false);
  enter();
  const auto d = draw();
  const pt lo = mercator(-80, -80), hi = mercator(80, 80);
  const float scale = 26.0f / (hi.y - lo.y);
  auto page = [&](pt m) { return pt{2.0f + scale * (m.x - lo.x), 2.0f + scale * (m.y - lo.y)}; };
  // Meridians from 80 E westwards, then (after their ticks) parallels.
  ASSERT_GE(d.lines.size(), 6u * 17u);
  for (int k = 0; k < 17; ++k) {
    const float lon = 80.0f - 10.0f * static_cast<float>(k);
    EXPECT_TRUE(near(d.lines[static_cast<std::size_t>(k)].front(), page(mercator(lon, -80)), 5e-3f)) << lon;
    EXPECT_TRUE(near(d.lines[static_cast<std::size_t>(k)].back(), page(mercator(lon, 80)), 5e-3f)) << lon;
  }
  EXPECT_NEAR(page(mercator(0, -80)).y, 2.0f, 1e-4f);
  EXPECT_NEAR(page(mercator(0, 80)).y, 28.0f, 1e-3f);
}

// A location the projection cannot place (a pole on Mercator, a
// coordinate that is not finite) is left out; nothing non-finite is drawn.
TEST_F(fsxsttmaptest, UnplaceableLocationsAreNotDrawn) {
  tensors(212, {{2.0f, 90.0f, 0, 3}, {5.0f, 40.0f, 0.3f, 3}, {NAN, 40.0f, 0, 3}});
  enter();
  fsxsttmappar.lprojll = true;
  only(false, false, false, true, true, false);
  nogrid();
  const auto d = draw();
  // One epicentre, then the Shmax and Shmin symbols of that one tensor.
  ASSERT_FALSE(d.lines.empty());
  const pt lo = mercator(-80, -80), hi = mercator(80, 80);
  const float scale = 26.0f / (hi.y - lo.y);
  const pt m = mercator(5, 40);
  EXPECT_TRUE(near(centre(d.lines[0]), {2.0f + scale * (m.x - lo.x), 2.0f + scale * (m.y - lo.y)}, 0.02f));
  for (const auto& l : d.lines)
    for (const pt& p : l) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < 100.0f);
  // Every symbol after the epicentre lies within a few centimetres of it.
  for (std::size_t k = 1; k < d.lines.size(); ++k)
    EXPECT_LT(std::fabs(centre(d.lines[k]).x - centre(d.lines[0]).x), 5.0f);
}

// The strike and dip-rake symbols of the planes chosen, as the symbol
// drawer draws them for those planes alone; locations are not affected by
// the choice.
TEST_F(fsxsttmaptest, PlanesDrawn) {
  faults({{1, 2, 30, 60, 90, 210, 60, 90}, {-3, 4, 120, 45, -90, 300, 45, -90}});
  enter();
  nogrid();
  float x0 = 10, y0 = 10, xx = 1, xy = 0, yx = 0, yy = 1;
  {
    int s = 31;
    console quiet;
    ssubplot(s, mode_caller);
    sus2cm1(x0, y0, xx, xy, yx, yy, mode_caller);
  }
  fsxsttmappar.lscalgrd = false;
  only(false, true, false, false, false, false);
  auto& b = fsblk1;
  auto symbols = [&](std::vector<int> ps) {
    reopen();
    for (int p : ps)
      dmapfs(b.rfs.col(b.jfsacol(b.ivccfs(1))), b.rfs.col(b.jfsacol(b.ivccfs(2))),
             b.rfs.col(b.jfsacol(b.ivazi(p))), b.rfs.col(b.jfsacol(b.ivdip(p))),
             b.rfs.col(b.jfsacol(b.ivrak(p))), 2);
    return drawn().lines;
  };
  struct row {
    int inodal;
    std::vector<int> planes;
  };
  for (const row& r : {row{0, {1, 2}}, row{1, {1}}, row{2, {2}}}) {
    SCOPED_TRACE(r.inodal);
    fsxsttmappar.inodal = r.inodal;
    const auto got = draw().lines;
    const auto want = symbols(r.planes);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
      ASSERT_EQ(got[k].size(), want[k].size());
      for (std::size_t j = 0; j < want[k].size(); ++j) EXPECT_TRUE(near(got[k][j], want[k][j]));
    }
  }
  // Fault locations: one symbol per datum whatever the planes.
  only(true, false, false, false, false, false);
  fsxsttmappar.inodal = 2;
  EXPECT_EQ(draw().lines.size(), 2u);
}

// A grid without width (or not finite) is refused: subplot 31 keeps its map.
TEST_F(fsxsttmaptest, GridWithoutExtentKeepsTheMap) {
  float x0 = 3, y0 = 4, xx = 2, xy = 0, yx = 0, yy = 2;
  {
    int s = 31;
    console quiet;
    ssubplot(s, mode_caller);
    sus2cm1(x0, y0, xx, xy, yx, yy, mode_caller);
  }
  only(false, false, false, false, false, false);
  enter();
  for (float top : {-10.0f, INFINITY}) {
    SCOPED_TRACE(top);
    gridxy.xgrdmin = -10.0f;
    gridxy.xgrdmax = top;
    std::string out;
    draw(&out);
    EXPECT_TRUE(has(out, " GRID EXTENT HAS NO WIDTH OR HEIGHT\n => NO SCALING\n")) << out;
    EXPECT_EQ(plt1blk.us0tocm(1, 31), 3.0f);
    EXPECT_EQ(plt1blk.us0tocm(2, 31), 4.0f);
    EXPECT_EQ(plt1blk.ustocm(1, 1, 31), 2.0f);
    EXPECT_EQ(plt1blk.ustocm(2, 2, 31), 2.0f);
  }
}

// Entering the module: the planes to map reset with their box when the set
// has fewer; with level 2 off a pass is the banner and the prompt; the text
// height is 0.5 cm during the visit and given back at 99.
TEST_F(fsxsttmaptest, Visit) {
  tensors(202, {{1, 2, 0, 0}});
  fsxsttmappar.inodal = 2;
  float h = 0.3f;
  {
    console quiet;
    stextsize(h, mode_caller);
  }
  iocom.lwito(2) = false;
  console con("\n\n99\n");
  fsxsttmap(mode_caller_menu);
  const std::string out = con.out();
  EXPECT_EQ(fsxsttmappar.inodal, 0);
  EXPECT_TRUE(has(out, " Nodal planes to plot > total\n => RESETTING:\n Nodal planes to plot   =      0\n")) << out;
  EXPECT_FALSE(has(out, "PLOT PARAMS"));
  EXPECT_TRUE(has(out, " @ subroutine fsxsttmap  \n @==========================================\n"));
  float now = 0;
  stextsize(now, mode_stored);
  EXPECT_EQ(now, 0.3f);
  iocom.lwito(2) = true;
}

}  // namespace
