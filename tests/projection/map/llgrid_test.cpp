// Longitude-latitude grid: set-up modes and menu, interval counts, the pen
// sequence and label placing of a small box, points the projection cannot
// place, the sampled extent against the closed formulas, and a
// rendered page.
#include <cmath>
#include <string>
#include <vector>

#include "plot/axes/drawrec.h"
#include "plot/pstest.h"
#include "projection/map/lcc.h"
#include "projection/map/llgrid.h"
#include "projection/map/projlln.h"
#include "projection/map/maptest.h"
#include "system/fmt.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::has;
using qeltest::near;
using qeltest::pt;

namespace {

constexpr double d2r = 3.14159265358979323846 / 180.0;
constexpr float ucm = 10.0f;   // centimetres per map unit in the drawing tests

// Spherical Mercator of the unit sphere (PROJ +proj=merc +R=1) less the
// start-up origin (0, 45).
pt mercator(double lond, double latd) {
  auto y = [](double p) { return std::log(std::tan(M_PI / 4 + p * d2r / 2)); };
  return {static_cast<float>(lond * d2r), static_cast<float>(y(latd) - y(45.0))};
}

// Spherical Lambert conformal conic, standard parallels 30 and 60, central
// meridian 0 (PROJ +proj=lcc +R=1 +lat_1=30 +lat_2=60), less the origin (0, 45).
pt conic(double lond, double latd) {
  const double p1 = 30 * d2r, p2 = 60 * d2r;
  auto t = [](double p) { return std::tan(M_PI / 4 + p / 2); };
  const double n = std::log(std::cos(p1) / std::cos(p2)) / std::log(t(p2) / t(p1));
  const double f = std::cos(p1) * std::pow(t(p1), n) / n;
  auto rho = [&](double p) { return f / std::pow(t(p), n); };
  const double r = rho(latd * d2r), a = n * lond * d2r;
  return {static_cast<float>(r * std::sin(a)), static_cast<float>(rho(45 * d2r) - r * std::cos(a))};
}

pt cm(pt u) { return {ucm * u.x, ucm * u.y}; }

struct gridargs {
  float latmin = -80, latmax = 80, longmin = -80, longmax = 80, dlat = 10, dlong = 10;
  int npg = 3;
  float ticsize = 1;
  int npt = 2, igrid = 1, ivaldec = 1;
};

// A box (degrees) with the other settings at their start-up values.
gridargs box(float latmin, float latmax, float dlat, float longmin, float longmax, float dlong) {
  gridargs g;
  g.latmin = latmin;
  g.latmax = latmax;
  g.dlat = dlat;
  g.longmin = longmin;
  g.longmax = longmax;
  g.dlong = dlong;
  return g;
}

// Stores a grid silently (mode 1).
void setgrid(gridargs g) {
  sllgrid3(g.latmin, g.latmax, g.longmin, g.longmax, g.dlat, g.dlong, g.npg, g.ticsize, g.npt, g.igrid, g.ivaldec,
           mode_caller);
}

class llgrid : public qeltest::drawfixture {
 protected:
  void SetUp() override {
    drawfixture::SetUp();
    usemap(15);
    setgrid({});
  }
  // Projection ip with its start-up parameters, drawn at ucm centimetres
  // per map unit.
  void usemap(int ip) {
    qeltest::mapdefaults(ip);
    iocom.lop = true;
    usermap(0, 0, ucm, 0, 0, ucm);
  }
  void TearDown() override {
    drawfixture::TearDown();
    qeltest::resetconsole();
  }
  qeltest::drawing draw(std::string* out = nullptr) {
    reopen();
    console con;
    drawllgrid();
    if (out) *out = con.out();
    return drawn();
  }
};

TEST_F(llgrid, StartupGrid) {
  std::string out;
  const auto d = draw(&out);
  EXPECT_TRUE(has(out, " @ subroutine drawllgrid \n @==========================================\n"
                       " LAT-LONG GRID TYPE =    1\n nb of meridians =   17\n nb of parallels =   17\n @@@@"))
      << out;
  // 17 meridians, 17 ticks on the southern and northern sides, 17
  // parallels, 17 ticks on the eastern and western sides.
  ASSERT_EQ(d.lines.size(), 6u * 17u);
  ASSERT_EQ(d.texts.size(), 4u * 17u);
  // A meridian: the move, the first draw repeating it, then 3 segments.
  ASSERT_EQ(d.lines[0].size(), 5u);
  EXPECT_TRUE(near(d.lines[0][0], cm(mercator(80, -80))) && near(d.lines[0][1], cm(mercator(80, -80))));
  EXPECT_TRUE(near(d.lines[0][4], cm(mercator(80, 80)), 5e-3f));
  EXPECT_TRUE(near(d.lines[16][0], cm(mercator(-80, -80))));
  EXPECT_EQ(d.texts[0].text, "80.0");
  EXPECT_EQ(d.texts[16].text, "-80.0");
  EXPECT_EQ(d.texts[17].text, "80.0");
  EXPECT_EQ(d.texts[34].text, "-80.0");   // eastern side, south to north
  EXPECT_EQ(d.texts[50].text, "80.0");
  EXPECT_EQ(d.texts[67].text, "80.0");
  EXPECT_EQ(plt2blk.itxtjust, -7);
}

// Interval counts in single precision, and what a count below one draws.
// Far more lines than a page can show (bounds or a spacing typed wildly
// wrong) would draw for hours into an ever larger file: one interval, after a
// warning, for each family that asks for more than 10000.
TEST_F(llgrid, TooManyLinesGiveOneInterval) {
  struct row {
    float latmin, latmax, dlat, longmin, longmax, dlong;
    int boxes;
  };
  const row rows[] = {{0, 20, 10, 0, 20, 1e-6f, 1},
                      {0, 20, 1e-6f, 0, 20, 10, 1},
                      {-80, 80, 1e-6f, -170, 170, 1e-6f, 2},
                      {0, 20, 10, 0, 100000, 10, 0}};   // exactly 10000 intervals stay
  for (const row& r : rows) {
    setgrid(box(r.latmin, r.latmax, r.dlat, r.longmin, r.longmax, r.dlong));
    reopen();
    console con(std::string(r.boxes, '\n'));   // each box waits for a return
    drawllgrid();
    const std::string out = con.out();
    const auto d = drawn();
    EXPECT_EQ(qeltest::countof(out, " intervals outside [1,10000]"), r.boxes) << out;
    EXPECT_EQ(qeltest::countof(out, " ==> RESET nb of intervals = 1"), r.boxes) << out;
    EXPECT_LT(d.lines.size(), 70000u);
  }
}

TEST_F(llgrid, IntervalCounts) {
  struct row {
    float longmin, longmax, dlong;
    int igrid;
    int printed;       // "nb of meridians ="
    int meridians;     // lines drawn
    int ticks;         // ticks per side
  };
  const row rows[] = {
      {-80, 80, 10, 1, 17, 17, 17},
      {0, 25, 10, 1, 3, 3, 3},        // 12.5 degrees apart
      {0, 29.99f, 10, 1, 3, 3, 3},
      {0, 29.996f, 10, 1, 4, 4, 4},
      {10, -10, 10, 1, 0, 0, 0},      // a minimum above the maximum
      {10, -10, 10, 2, 0, 2, 0},      // only the two sides
      {0, 20, -10, 3, 0, 2, 0},       // a negative spacing
      {0, 5, 10, 1, 1, 1, 1},         // less than one spacing: the eastern line
      {0, 5, 10, 2, 1, 2, 1},
      {0, 20, 0, 1, 0, 0, 0},         // a spacing of 0
      {0, 20, 0, 2, 0, 2, 0},
  };
  for (const row& r : rows) {
    gridargs g = box(0, 20, 10, r.longmin, r.longmax, r.dlong);
    g.igrid = r.igrid;
    setgrid(g);
    std::string out;
    const auto d = draw(&out);
    const std::string tag = std::to_string(r.longmax) + " by " + std::to_string(r.dlong) + " type " +
                            std::to_string(r.igrid);
    EXPECT_TRUE(has(out, " nb of meridians =" + sys::fI(r.printed, 5) + "\n")) << tag << out;
    const int parallels = r.igrid == 1 ? 3 : 2;
    EXPECT_EQ(d.lines.size(), static_cast<std::size_t>(r.meridians + 2 * r.ticks + parallels + 2 * 3)) << tag;
    EXPECT_EQ(d.texts.size(), static_cast<std::size_t>(2 * r.ticks + 2 * 3)) << tag;
    for (const auto& l : d.lines)
      for (const pt& q : l) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y)) << tag;
    if (r.longmax == 25) {
      EXPECT_TRUE(near(d.lines[1][0].x, ucm * mercator(12.5, 0).x)) << tag;
      EXPECT_EQ(d.texts[1].text, "12.5");
    }
    if (r.printed == 1) {
      EXPECT_TRUE(near(d.lines[0][0].x, ucm * mercator(5, 0).x)) << tag;
      EXPECT_EQ(d.texts[0].text, "5.0");
    }
  }
}

// A small box: every pen step in order, the tick directions by type and
// the labels 1.5 tick lengths beyond each side with their justifications.
TEST_F(llgrid, PenSequenceAndLabels) {
  gridargs g = box(0, 10, 10, 0, 10, 10);
  g.npg = 2;
  g.npt = 1;
  g.ivaldec = 0;
  for (int type : {1, 3}) {
    g.igrid = type;
    setgrid(g);
    const auto d = draw();
    ASSERT_EQ(d.lines.size(), 12u);
    auto same = [&](std::size_t k, std::vector<std::vector<float>> want) {
      ASSERT_EQ(d.lines[k].size(), want.size()) << k;
      for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(near(d.lines[k][i], cm(mercator(want[i][0], want[i][1])))) << "type " << type << " line " << k
                                                                                << " point " << i;
    };
    const float s = type == 3 ? 1.0f : -1.0f;   // southward for ticks out
    same(0, {{10, 0}, {10, 0}, {10, 5}, {10, 10}});    // meridians east to west, northward
    same(1, {{0, 0}, {0, 0}, {0, 5}, {0, 10}});
    same(2, {{10, 0}, {10, 0}, {10, s}});             // southern ticks
    same(3, {{0, 0}, {0, 0}, {0, s}});
    same(4, {{10, 10}, {10, 10}, {10, 10 - s}});      // northern ticks
    same(6, {{10, 0}, {10, 0}, {5, 0}, {0, 0}});       // parallels south to north, westward
    same(7, {{10, 10}, {10, 10}, {5, 10}, {0, 10}});
    same(8, {{10, 0}, {10, 0}, {10 - s, 0}});         // eastern ticks
    same(11, {{0, 10}, {0, 10}, {s, 10}});            // western ticks
    ASSERT_EQ(d.texts.size(), 8u);
    const float h = plt2blk.txtheight;
    struct lab {
      std::size_t k;
      const char* text;
      double lon, lat;
      int just, halign;
    };
    const lab labs[] = {{0, "10.", 10, -1.5, -10, 2}, {1, "0.", 0, -1.5, -10, 2}, {2, "10.", 10, 11.5, -2, 2},
                        {4, "0.", 11.5, 0, -5, 1},     {5, "10.", 11.5, 10, -5, 1}, {7, "10.", -1.5, 10, -7, 3}};
    for (const lab& l : labs) {
      const pt at = cm(mercator(l.lon, l.lat));
      EXPECT_EQ(d.texts[l.k].text, l.text) << l.k;
      EXPECT_EQ(d.texts[l.k].halign, l.halign) << l.k;
      EXPECT_TRUE(near({d.texts[l.k].x, d.texts[l.k].y}, textmove(at.x, at.y, l.just, 0, h))) << "type " << type
                                                                                              << " label " << l.k;
    }
  }
  g.igrid = 0;
  setgrid(g);
  std::string out;
  const auto d = draw(&out);
  EXPECT_TRUE(has(out, " NO LAT-LONG GRID\n @@@@"));
  EXPECT_TRUE(d.lines.empty() && d.texts.empty());
}

// Points the projection cannot place (Mercator at the pole, the polar
// gnomonic on the equator) lift the pen; counts of 0 segments draw one.
TEST_F(llgrid, UnplacedPointsLiftThePen) {
  gridargs g = box(0, 90, 30, 0, 60, 30);
  g.npg = 0;
  g.npt = -2;
  for (int ip : {15, 17}) {
    usemap(ip);
    setgrid(g);
    std::string out;
    const auto d = draw(&out);
    EXPECT_TRUE(has(out, " nb of parallels =    4\n")) << ip;
    const std::string file = qeltest::readfile(tmp.file("d" + std::to_string(files) + ".ps"));
    EXPECT_FALSE(has(file, "nan") || has(file, "inf")) << ip;
    for (const auto& l : d.lines)
      for (const pt& q : l) EXPECT_LT(std::fabs(q.x) + std::fabs(q.y), 1000.0f) << ip;
    // Meridians in one segment: Mercator keeps the move and its repeat at
    // the equator and loses the pole, and draws neither the northern ticks
    // nor the parallel at the pole; the gnomonic loses the equator, so each
    // meridian is a lone move to the pole, and the parallel at 0 goes; the
    // southern ticks and labels lie beyond the equator, out of its sight.
    ASSERT_EQ(d.lines.size(), ip == 15 ? 3u + 3u + 0u + 3u + 3u + 3u : 3u + 0u + 3u + 3u + 3u + 3u) << ip;
    EXPECT_EQ(d.lines[0].size(), ip == 15 ? 2u : 1u) << ip;
    EXPECT_EQ(d.texts.size(), ip == 15 ? 3u + 0u + 3u + 3u : 0u + 3u + 3u + 3u) << ip;
  }
}

// The extent is that of what the map shows of the box, sampled: the
// corners where the box is a rectangle on the map (Mercator), the middle of
// a curved side beyond them (the conic's southern side, Mollweide's
// equator), and only the visible hemisphere of the orthographic, its disc
// of radius 1 (the hidden corners of the box left out).
TEST_F(llgrid, ExtentOfWhatTheMapShows) {
  auto proj = [](double lond, double latd) {
    const float lon = static_cast<float>(lond * d2r), lat = static_cast<float>(latd * d2r);
    float x = 0, y = 0;
    projlln(&x, &y, &lon, &lat, 1);
    return pt{x, y};
  };
  struct row {
    int iproj;
    gridargs g;
    float xmin, xmax, ymin, ymax;
    float tol;
  };
  const gridargs world = box(-80, 80, 20, -180, 180, 30);
  const pt sw = mercator(-80, -80), ne = mercator(80, 80);
  for (int ip : {15, 3, 24, 10}) {
    usemap(ip);
    if (ip == 3) {
      slcc2();
      qeltest::setorigin(0, 45);
    }
    row r{};
    switch (ip) {
      case 15: r = {15, {}, sw.x, ne.x, sw.y, ne.y, 2e-5f * std::fabs(sw.y)}; break;
      case 3: {
        const pt a = conic(-80, -80), b = conic(80, -80), c = conic(-80, 80), d = conic(80, 80);
        r = {3, {}, a.x, b.x, static_cast<float>(conic(0, -80).y), std::max(c.y, d.y), 1e-4f};
        EXPECT_LT(r.ymin, std::min(a.y, b.y) - 0.1f);
        break;
      }
      case 24: {
        const pt e = proj(180, 0), c = proj(180, 80), f = proj(0, -80);
        r = {24, world, -e.x, e.x, f.y, proj(0, 80).y, 1e-4f};
        EXPECT_GT(e.x, c.x + 1.0f);
        break;
      }
      case 10: r = {10, world, -1, 1, -1, 1, 1e-3f}; break;
    }
    SCOPED_TRACE(ip);
    setgrid(r.g);
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    extrllgrid(xmin, ymin, xmax, ymax);
    EXPECT_NEAR(xmin, r.xmin, r.tol);
    EXPECT_NEAR(xmax, r.xmax, r.tol);
    EXPECT_NEAR(ymin, r.ymin, r.tol);
    EXPECT_NEAR(ymax, r.ymax, r.tol);
  }
}

TEST_F(llgrid, SetupModes) {
  console con;
  gridargs a;
  a.dlong = 99;
  // 5: the start-up values, stored in radians.
  sllgrid3(a.latmin, a.latmax, a.longmin, a.longmax, a.dlat, a.dlong, a.npg, a.ticsize, a.npt, a.igrid, a.ivaldec, 5);
  EXPECT_EQ(a.dlong, 10.0f);
  EXPECT_EQ(gridll.longmin, rad(-80.0f));
  EXPECT_EQ(gridll.ticsize, rad(1.0f));
  EXPECT_EQ(gridll.npg, 3);
  EXPECT_EQ(gridll.npt, 2);
  // 1: taken untested; 3: read back in degrees, nothing stored.
  gridargs b;
  b.latmin = 50;
  b.latmax = -50;
  b.dlat = 0;
  b.igrid = 7;
  b.ivaldec = 9;
  setgrid(b);
  EXPECT_EQ(gridll.igrid, 7);
  EXPECT_EQ(gridll.ivaldec, 9);
  gridargs c;
  c.latmin = 1;
  c.dlong = 1;
  sllgrid3(c.latmin, c.latmax, c.longmin, c.longmax, c.dlat, c.dlong, c.npg, c.ticsize, c.npt, c.igrid, c.ivaldec, 3);
  EXPECT_NEAR(c.latmin, 50.0f, 1e-4f);
  EXPECT_NEAR(c.dlong, 10.0f, 1e-5f);
  EXPECT_EQ(c.igrid, 7);
  c.dlong = 1;
  sllgrid3(c.latmin, c.latmax, c.longmin, c.longmax, c.dlat, c.dlong, c.npg, c.ticsize, c.npt, c.igrid, c.ivaldec, 3);
  EXPECT_NEAR(gridll.dlong, rad(10.0f), 1e-7f);
  EXPECT_EQ(con.out(), "");
}

TEST_F(llgrid, MenuLinesAndAnswers) {
  // 0: the menu over the caller's values; 10: an unreadable answer, then
  // three numbers over two lines; 20 on one line; 34 out of range then 2;
  // 40: 5 refused then 2; 31 and 32 make the tick warning; an unknown code.
  gridargs a;
  console con("10\nx y z\n-30, 30\n5\n20\n-20 40 15\n34\n5\n\n2\n40\n5\n\n2\n31\n3\n32\n3\n77\n99\n");
  sllgrid3(a.latmin, a.latmax, a.longmin, a.longmax, a.dlat, a.dlong, a.npg, a.ticsize, a.npt, a.igrid, a.ivaldec,
           mode_caller_menu);
  const std::string out = con.out();
  EXPECT_EQ(a.latmin, -30.0f);
  EXPECT_EQ(a.dlat, 5.0f);
  EXPECT_EQ(a.longmax, 40.0f);
  EXPECT_EQ(a.dlong, 15.0f);
  EXPECT_EQ(a.ivaldec, 2);
  EXPECT_EQ(a.igrid, 2);
  EXPECT_NEAR(gridll.latmin, rad(-30.0f), 1e-7f);
  EXPECT_EQ(countsub(out, " enter latitude mini, maxi and increment\n                              in degrees\n"), 2);
  EXPECT_EQ(countsub(out, " enter longitude mini, maxi and increment\n                               in degrees\n"), 1);
  EXPECT_EQ(countsub(out, " no grid ..........0\n regular grid .....1\n ticks out grid ...2\n ticks in  grid....3\n"),
            1);
  const std::string body =
      " -------------------------------------------\n"
      " LATITUDE-LONGITUDE GRID PARAMETERS\n"
      " -------------------------------------------\n"
      " latitude min, max and inc .....10\n"
      " latitude minimum ..............11  -30.000\n"
      " latitude maximum ..............12   30.000\n"
      " latitude increment ............13    5.000\n"
      " longitude min, max and inc ....20\n"
      " longitude minimum .............21  -20.000\n"
      " longitude maximum .............22   40.000\n"
      " longitude increment ...........23   15.000\n"
      " nb of points to draw grid......31      3\n"
      " nb of points to draw tick......32      3\n"
      " tic size (degrees) ............33    1.000\n"
      " nb of decimals ................34      2\n"
      " grid type .....................40      2\n"
      " -------------------------------------------\n"
      " WARNING:\n"
      " too many points for tick marks ?\n"
      " -------------------------------------------\n"
      " -------------------------------------------\n"
      " EXIT ..........................99\n"
      " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n";
  EXPECT_EQ(countsub(out, body), 2) << out;   // after 32 and after the unknown code
  EXPECT_EQ(countsub(out, " WARNING:\n"), 2);   // npt 3 > max(2, 3 / 3); not with npt 2
}

TEST_F(llgrid, SecondLevelOffKeepsTheRequests) {
  iocom.lwito(2) = false;
  gridargs a;
  console con("10\n1 2 3\n40\n3\n99\n");
  sllgrid3(a.latmin, a.latmax, a.longmin, a.longmax, a.dlat, a.dlong, a.npg, a.ticsize, a.npt, a.igrid, a.ivaldec,
           mode_stored_menu);
  const std::string out = con.out();
  EXPECT_EQ(countsub(out, " @ subroutine sllgrid3   \n"), 3);
  EXPECT_FALSE(has(out, "LATITUDE-LONGITUDE"));
  EXPECT_TRUE(has(out, " enter latitude mini, maxi and increment\n"));
  EXPECT_TRUE(has(out, " ticks in  grid....3\n"));
  EXPECT_EQ(gridll.igrid, 3);
  EXPECT_NEAR(gridll.dlat, rad(3.0f), 1e-7f);
}

// A command file that ends within the three numbers: the keyboard is asked
// for them again.
TEST_F(llgrid, CommandFileEndsWithinTheNumbers) {
  ASSERT_TRUE(qeltest::usecmdfile(tmp.file("cmd.txt"), "10\n-10 10\n"));
  gridargs a;
  console con("-5 5 1\n99\n");
  sllgrid3(a.latmin, a.latmax, a.longmin, a.longmax, a.dlat, a.dlong, a.npg, a.ticsize, a.npt, a.igrid, a.ivaldec,
           mode_stored_menu);
  EXPECT_EQ(iocom.iti, keyboard_unit);
  EXPECT_EQ(countsub(con.out(), " enter latitude mini, maxi and increment\n"), 2);
  EXPECT_EQ(a.latmin, -5.0f);
  EXPECT_EQ(a.dlat, 1.0f);
}

// The start-up grid under Mercator on a page, rendered.
using llgridfile = qeltest::psfixture;

TEST_F(llgridfile, StartupGridRenders) {
  qeltest::mapdefaults(15);
  gridargs g;
  setgrid(g);
  open("\n");
  qeltest::plotinsubplot1(10, 14, 3.0f, 3.0f);
  {
    console con;
    drawllgrid();
  }
  close();
  EXPECT_EQ(checkps(), "");
  EXPECT_TRUE(has(file(), "(-80.0)"));
}

}  // namespace
