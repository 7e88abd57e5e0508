// The scatter and coordinate pages of the fault-slip display: the folding of
// the strike and the rake guide, the azimuth-rake pages (labels, where each
// datum lands, ids always written, vertical planes), strike, dip and rake
// against a coordinate, and the coordinate histograms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "display/displaytest.h"
#include "display/fsdisplayazrake.h"
#include "histo/blkhst8.h"
#include "plot/axes/axismodel.h"
#include "plot/symbols.h"
#include "support/linecheck.h"

namespace qel {
namespace {

using qeltest::countof;
using qeltest::has;
using qeltest::inorder;

constexpr float tolrad = 2e-6f;
constexpr float toldeg = 0.01f;
constexpr float toldev = 0.011f;   // device points are written with 2 decimals

using point = std::pair<float, float>;

// Device points at which the text t is written in the plot file: the
// moveto before each "(t)".
std::vector<point> placesof(const std::string& ps, const std::string& t) {
  std::vector<point> at;
  std::istringstream in(ps);
  point last{0, 0};
  for (std::string l; std::getline(in, l);) {
    if (l.size() > 7 && l.compare(l.size() - 7, 7, " moveto") == 0) {
      std::istringstream xy(l);
      xy >> last.first >> last.second;
    } else if (l == "(" + t + ")") {
      at.push_back(last);
    }
  }
  return at;
}

// The device point of user point (x, y) in subplot s, as it is mapped now.
point device(int s, float x, float y) {
  int sp = s;
  ssubplot(sp, mode_caller);
  point p;
  us2de(&p.first, &p.second, &x, &y, 1);
  return p;
}

// The places of the ids against the user points mapped to the device: ids
// are written centred on their symbol, so one vertical shift (under half a
// text height) separates all of them from their points.
::testing::AssertionResult near(const std::vector<point>& got, const std::vector<point>& want, float shift) {
  if (got.size() != want.size())
    return ::testing::AssertionFailure() << got.size() << " places, expected " << want.size();
  for (std::size_t i = 0; i < got.size(); ++i)
    if (std::fabs(got[i].first - want[i].first) > toldev ||
        std::fabs(got[i].second - want[i].second - shift) > toldev)
      return ::testing::AssertionFailure() << "place " << i << ": (" << got[i].first << ", " << got[i].second
                                           << "), expected (" << want[i].first << ", " << want[i].second
                                           << ") shifted by " << shift;
  return ::testing::AssertionSuccess();
}

// The vertical shift of the id places of a page, from one of them.
float shiftof(const std::vector<point>& got, point want) {
  if (got.empty()) return 0;
  const float d = got[0].second - want.second;
  EXPECT_LT(std::fabs(d), 5.0f);
  return d;
}

// Coordinates (as the set holds them) of datum i, X, Y, Z.
void setcoords(const std::vector<std::vector<float>>& xyz) {
  fsblk1_t& b = fsblk1;
  for (std::size_t i = 0; i < xyz.size(); ++i)
    for (std::size_t k = 0; k < xyz[i].size(); ++k)
      b.rfs(static_cast<int>(i) + 1, b.jfsacol(b.ivccfs(static_cast<int>(k) + 1))) = xyz[i][k];
}

}  // namespace

// Strike minus the reference azimuth, on a half turn: below 180 degrees
// with symbol 7, from 180 on at a - 180 with symbol 8.
TEST(FoldStrike, Cases) {
  trigoset();
  struct {
    float strike, azsh1, a;
    bool upper;
  } const cases[] = {
      {0, 0, 0, false},     {90, 0, 90, false},     {179.9f, 0, 179.9f, false}, {180, 0, 0, true},
      {270, 0, 90, true},   {359, 0, 179, true},    {45, 90, 135, true},        {100, 90, 10, false},
      {0, 123.5f, 56.5f, true}, {350, -60, 50, false}, {10, 400, 150, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.strike) + " from " + std::to_string(c.azsh1));
    const foldedstrike f = fsfoldstrike(rad(c.strike), rad(c.azsh1));
    EXPECT_NEAR(deg(f.a), c.a, toldeg);
    EXPECT_EQ(f.upper, c.upper);
  }
  // Just below the reference azimuth: the reduction would round to 2 pi,
  // which becomes 0; nothing lands outside [0, pi).
  const foldedstrike f = fsfoldstrike(0.0f, 1e-8f);
  EXPECT_EQ(f.a, 0.0f);
  EXPECT_FALSE(f.upper);
  for (float s = -7.0f; s < 7.0f; s += 0.001f) {
    const foldedstrike g = fsfoldstrike(s, 0.3f);
    ASSERT_GE(g.a, 0.0f) << s;
    ASSERT_LT(g.a, anglerad.pi1o1) << s;
  }
}

// The rake guide keeps the rake on a horizontal plane and the rakes 0, 90,
// -90 and 180, moves the others towards +-90 as the dip grows, and has no
// value on a vertical plane (the single-precision 90 degrees included).
TEST(RakeGuide, Cases) {
  trigoset();
  struct {
    float rake, dip, guide;
  } const cases[] = {
      {45, 0, 45},     {-135, 0, -135},  {180, 0, 180},  {0, 0, 0},       {45, 60, 63.43f},
      {-135, 60, -116.57f}, {90, 60, 90}, {-90, 60, -90}, {0, 60, 0},      {180, 60, 180},
      {180, 89, 180},  {30, 89.9f, 89.83f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rake) + " on " + std::to_string(c.dip));
    float g = 99;
    ASSERT_TRUE(fsrakeguide(rad(c.rake), rad(c.dip), g));
    EXPECT_NEAR(deg(g), c.guide, toldeg);
  }
  for (float rake : {0.0f, 45.0f, 90.0f, 180.0f}) {
    float g = 99;
    EXPECT_FALSE(fsrakeguide(rad(rake), rad(90.0f), g)) << rake;
    EXPECT_FALSE(fsrakeguide(rad(rake), anglerad.pi1o2, g)) << rake;
    EXPECT_EQ(g, 99.0f);
  }
  EXPECT_NEAR(std::cos(rad(90.0f)), 0.0f, tolrad);
}

// Codes 200 and 210: the labels, each datum numbered where its folded strike
// and rake (or guide) put it, whatever iplidfs says; a vertical plane is
// skipped on 210 with two lines. The symbol type is restored; box 1 keeps
// axes 9 and 12 with their labels.
TEST_F(display, AzimuthRakePages) {
  loadset(100, {{0, 60, 90}, {45, 30, -45}, {120, 80, 180}, {200, 90, 30}});
  fsdispcom.azsh1 = 123.5f;
  fsdispcom.iplidfs = 0;
  run("10\n" + opening + "99\n");
  int symbol = 6;
  ssymboltype(symbol, mode_caller);
  const std::string out = run("200\n\n210\n\n99\n");
  EXPECT_TRUE(inorder(out, {" New value =           210", " skipped vertical plane", " fault plane id =     14"}));
  EXPECT_EQ(countof(out, " skipped vertical plane"), 1);
  symbol = 0;
  ssymboltype(symbol, mode_stored);
  EXPECT_EQ(symbol, 6);
  EXPECT_EQ(axisblk7b.walab(9), "Strike relative to 123.50 Nort");
  EXPECT_EQ(axisblk7b.walab(12), "Rake Guide");
  EXPECT_EQ(axisblk7a.ibax(1), 9);
  EXPECT_EQ(axisblk7a.ibay(1), 12);
  EXPECT_EQ(window(21), (std::vector<float>{0, anglerad.pi1o1, -anglerad.pi1o1, anglerad.pi1o1}));

  const std::vector<std::string> t = closedtexts();
  EXPECT_TRUE(drawn(t, "Strike relative to 123.50 Nort"));
  EXPECT_FALSE(drawn(t, "Strike relative to 123.50 North"));
  EXPECT_TRUE(drawn(t, "Rake"));
  EXPECT_TRUE(drawn(t, "Rake Guide"));
  const std::string ps = qeltest::readfile(dir.file("fs.ps"));
  // Page 1 opened by code 10, page 2 code 200, page 3 code 210.
  const std::string page1 = ps.substr(ps.find("%%Page:   2"), ps.find("%%Page:   3") - ps.find("%%Page:   2"));
  const std::string page2 = ps.substr(ps.find("%%Page:   3"));
  auto at = [](float a, float r) { return device(21, rad(a), rad(r)); };
  // Folded strikes: 236.5, 281.5, 356.5 and 76.5 degrees from 123.5.
  const float dy = shiftof(placesof(page1, "11"), at(56.5f, 90));
  EXPECT_TRUE(near(placesof(page1, "11"), {at(56.5f, 90)}, dy));
  EXPECT_TRUE(near(placesof(page1, "12"), {at(101.5f, -45)}, dy));
  EXPECT_TRUE(near(placesof(page1, "13"), {at(176.5f, 180)}, dy));
  EXPECT_TRUE(near(placesof(page1, "14"), {at(76.5f, 30)}, dy));
  EXPECT_TRUE(near(placesof(page2, "11"), {at(56.5f, 90)}, dy));
  EXPECT_TRUE(near(placesof(page2, "12"), {at(101.5f, -49.1066f)}, dy));
  EXPECT_TRUE(near(placesof(page2, "13"), {at(176.5f, 180)}, dy));
  EXPECT_TRUE(placesof(page2, "14").empty());
  EXPECT_EQ(checkps(), "");
}

// A reference azimuth too wide for its 9 characters is written with fewer
// decimals; the label stays within the 30 characters of an axis label.
TEST_F(display, AzimuthLabelWidths) {
  struct {
    float azsh1;
    const char* label;
  } const cases[] = {
      {0, "Strike relative to 0.00 North"},
      {-20, "Strike relative to -20.00 North"},
      {123456.7f, "Strike relative to 123456.70 Nort"},
  };
  loadset(100, three);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fsdispcom.azsh1 = c.azsh1;
    std::filesystem::remove(dir.file("fs.ps"));
    run("200\n" + opening + "99\n");
    EXPECT_EQ(axisblk7b.walab(9), std::string(c.label).substr(0, axislablen));
    closedtexts();
  }
}

// Codes 220 and 320: no coordinate chosen gives the box and no drawing;
// otherwise a strip per angle against the coordinate's axis, the rake strip
// only with rake, the active plane (plane 1 after the box for an unexpected
// one) or both planes, numbered when iplidfs is 1.
TEST_F(display, CoordinatePlots) {
  const float pi = anglerad.pi1o1, pi2 = anglerad.pi1o2;
  struct {
    int id, code, coord, iplidfs, active;
    std::vector<std::string> lines, shown, hidden;
    int ids;   // times the first id is written
    std::vector<float> window15;
  } const cases[] = {
      {313, 220, 0, 1, 1, {" IMPROPER COORD SET UP", " Coord to plot   =   0", " Coord available =   3",
                           " NEED TO SET THE COORD TO USE", " ===> NO ACTION", " ===> HIT RETURN TO CONTINUE"},
       {"1st nodal plane"}, {"Strike", "Dip", "Rake", "X-Longitude \\(Deg\\)"}, 0, {}},
      {313, 220, 1, 1, 1, {}, {"Strike", "Dip", "Rake", "X-Longitude \\(Deg\\)", "1st nodal plane"}, {}, 3,
       {-180, 180, 0, 4 * pi2}},
      {313, 220, 2, 0, 2, {}, {"Y-Latitude \\(Deg\\)", "2nd nodal plane"}, {}, 0, {-90, 90, 0, 4 * pi2}},
      {313, 220, 1, 1, 3, {" UNEXPECTED NODAL PLANE", " Nodal plane # =   3", " ===> WILL PLOT 1st PLANE"},
       {"Strike"}, {}, 3, {-180, 180, 0, 4 * pi2}},
      {313, 320, 3, 1, 1, {}, {"Z-Depth \\(km\\)", "Both nodal planes together"}, {"1st nodal plane"}, 6,
       {0, 700, 0, 4 * pi2}},
      {411, 220, 1, 1, 1, {}, {"Strike", "Dip", "X-Longitude \\(Deg\\)"}, {"Rake"}, 2, {-180, 180, 0, 4 * pi2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " code " + std::to_string(c.code) + " coord " + std::to_string(c.coord));
    loadset(c.id, three);
    setcoords({{10.5f, 45.2f, 12}, {-20, 30, 150}, {100, -10, 35}});
    fsblk1.imultfs = c.active;
    fsdispcom.iplccfs = c.coord;
    fsdispcom.iplidfs = c.iplidfs;
    std::filesystem::remove(dir.file("fs.ps"));
    const std::string out = run(std::to_string(c.code) + "\n" + opening + (c.lines.empty() ? "" : "\n") + "99\n");
    EXPECT_TRUE(inorder(out, c.lines)) << out;
    if (!c.window15.empty()) {
      EXPECT_EQ(window(15), c.window15);
      EXPECT_EQ(window(14), (std::vector<float>{c.window15[0], c.window15[1], 0, pi2}));
    }
    fsblk1.imultfs = 1;
    const std::vector<std::string> t = closedtexts();
    for (const std::string& s : c.shown) EXPECT_TRUE(drawn(t, s)) << s;
    for (const std::string& s : c.hidden) EXPECT_FALSE(drawn(t, s)) << s;
    EXPECT_EQ(std::count(t.begin(), t.end(), "11"), c.ids);
    EXPECT_EQ(checkps(), "");
  }
  // Both planes of a datum at its coordinate in the strike strip.
  loadset(313, {{30, 60, 90}});
  setcoords({{10.5f, 45.2f, 12}});
  fsdispcom.iplccfs = 1;
  fsdispcom.iplidfs = 1;
  std::filesystem::remove(dir.file("fs.ps"));
  run("320\n" + opening + "99\n");
  EXPECT_EQ(window(13), (std::vector<float>{-180, 180, -pi, pi}));
  const float s2 = fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivazi(2)));
  const float d2 = fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivdip(2)));
  const float r2 = fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivrak(2)));
  const std::vector<point> want = {device(15, 10.5f, rad(30)), device(15, 10.5f, s2), device(14, 10.5f, rad(60)),
                                   device(14, 10.5f, d2),      device(13, 10.5f, rad(90)), device(13, 10.5f, r2)};
  closedtexts();
  const std::vector<point> got = placesof(qeltest::readfile(dir.file("fs.ps")), "11");
  EXPECT_TRUE(near(got, want, shiftof(got, want[0])));
}

// Code 230: one histogram per coordinate, X, Y, Z from the top strip down,
// on the bins and counts; no listing; empty histograms get a Y extent of 1;
// a value outside the bins is refused by the histogram library.
TEST_F(display, CoordinateHistograms) {
  const qelhisblk_t& q = qelhisblk;
  fsdispcom.lhistowrite = true;
  loadset(313, three);
  setcoords({{10.5f, 45.2f, 12}, {-20, 30, 150}, {-20, -10, 35}});
  std::string out = run("230\n" + opening + "99\n");
  EXPECT_FALSE(has(out, "Histogram number"));
  EXPECT_EQ(blkhst8.ntothst0(q.ihxlong), 3);
  EXPECT_EQ(blkhst8.ntothst0(q.ihylat), 3);
  EXPECT_EQ(blkhst8.ntothst0(q.ihzdepth), 3);
  EXPECT_EQ(window(15), (std::vector<float>{-180, 180, 0, 2}));
  EXPECT_EQ(window(14), (std::vector<float>{-90, 90, 0, 1}));
  EXPECT_EQ(window(13), (std::vector<float>{0, 700, 0, 1}));
  std::vector<std::string> t = closedtexts();
  for (const char* s : {"Longitude = X", "Latitude = Y", "Depth = Z"}) EXPECT_TRUE(drawn(t, s)) << s;
  EXPECT_FALSE(drawn(t, "1st nodal plane"));
  EXPECT_EQ(checkps(), "");

  // One coordinate, one value out of the bins, the rest counted.
  loadset(411, {{0, 60, 0}, {45, 30, 0}});
  setcoords({{-1234.5f}, {12}});
  std::filesystem::remove(dir.file("fs.ps"));
  out = run("230\n" + opening + "\n99\n");
  EXPECT_TRUE(inorder(out, {" VALUE BELOW LOWEST HISTOGRAM BIN", " ==> Value is discarded"}));
  EXPECT_EQ(blkhst8.ntothst0(q.ihxlong), 1);
  t = closedtexts();
  EXPECT_TRUE(drawn(t, "Longitude = X"));
  EXPECT_FALSE(drawn(t, "Latitude = Y"));

  // No data: the windows stay finite.
  loadset(313, {});
  std::filesystem::remove(dir.file("fs.ps"));
  iocom.lcrerr = false;
  run("230\n" + opening + "99\n");
  iocom.lcrerr = true;
  EXPECT_EQ(window(13), (std::vector<float>{0, 700, 0, 1}));
  closedtexts();
  EXPECT_EQ(checkps(), "");

  // No coordinates: the header only.
  loadset(100, three);
  std::filesystem::remove(dir.file("fs.ps"));
  run("230\n" + opening + "99\n");
  t = closedtexts();
  EXPECT_TRUE(drawn(t, "Command =  230"));
  EXPECT_FALSE(drawn(t, "Longitude = X"));
}

}  // namespace qel
