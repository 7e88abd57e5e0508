// Histogram frames and bars: the paths and texts written into a plot file on
// a subplot whose user units are centimetres.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "histo/hstbox.h"
#include "histo/hstfrmplt.h"
#include "histo/hstvalplt.h"
#include "hstfixture.h"
#include "math/angles.h"
#include "plot/axes/curvebuf.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "support/plotscratch.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::inorder;

namespace {

// Unit number of the scratch plot file; SetUp points psparams.lun at it.
constexpr int plotunit = 50;
// Points per centimetre: SetUp gives it to plt1blk.rcmtode, and paths() divides the recorded
// coordinates by it to return to centimetres, which are the user units here.
constexpr float pointspercm = 28.35f;
constexpr float tol = 2e-3f;   // user units: records hold points to 0.01

// A point in user units.
struct pt {
  float x, y;
};
// One path from "np" to "sk": polygon is set by a "cp" record inside it, filled by a record ending
// "fill gr".
struct path {
  std::vector<pt> pts;
  bool polygon = false;
  bool filled = false;
};

// The fixture starts from a fresh histogram store, resets every plot block, sets one font, text
// size and non-default text and fill settings, then opens the scratch file; the tests check some
// of these settings are back in force after drawing.
class drawtest : public qeltest::histo {
 protected:
  qeltest::tempdir tmp;
  void SetUp() override {
    qeltest::histo::SetUp();
    {
      console con;
      // trigoset runs under a console so its output is captured and not printed.
      trigoset();
    }
    // Plot blocks are global, so they are reset to their defaults to keep earlier tests from
    // leaking into this one.
    plt1blk = plt1blk_t{};
    plt2blk = plt2blk_t{};
    psparams = psparams_t{};
    plt1blk.rcmtode = pointspercm;
    psparams.lun = plotunit;
    psparams.ips = 1;
    psparams.npage = 1;
    psparams.ipsfont = 1;
    psparams.fonts(1) = "Fn";
    psparams.pstxtheight = 12.f;
    plt2blk.ncolor = 12;
    plt2blk.itxtjust = 1;
    // Angle 15 and justification 1 differ from what a rose uses, so the rose test can see that
    // both are restored.
    plt2blk.txtangle = 15.0f;
    plt2blk.ifillstyle = 1;
    // Fill colour 2 is the value the bar tests expect back after each draw.
    plt2blk.ifillcolor = 2;
    // An ASSERT here stops the test before any drawing if the file cannot be opened.
    ASSERT_TRUE(qeltest::openscratchplot(plotunit, tmp.file("t.ps")));
  }
  void TearDown() override {
    qeltest::closescratchplot(plotunit);
    qeltest::histo::TearDown();
  }
  // The records written so far, a new file opened for what follows.
  std::vector<std::string> records() {
    // Closing the unit writes out every record before the file is read; the file is removed before
    // it is opened again with status "new".
    sys::uclose(plotunit);
    std::vector<std::string> v;
    std::istringstream in(qeltest::readfile(tmp.file("t.ps")));
    for (std::string l; std::getline(in, l);) v.push_back(l);
    std::filesystem::remove(tmp.file("t.ps"));
    EXPECT_TRUE(sys::uopen(plotunit, tmp.file("t.ps"), "new"));
    return v;
  }
  // Paths from "np" to their stroke; a move outside a path places a text.
  std::vector<path> paths() {
    // Records outside an np..sk pair are ignored, so text placements never add points; M and L
    // records give x and y in points, turned into centimetres.
    std::vector<path> ps;
    bool open = false;
    for (const std::string& r : records()) {
      if (r == "np") {
        ps.emplace_back();
        open = true;
      } else if (r == "sk") {
        open = false;
      } else if (open && (r.ends_with(" M") || r.ends_with(" L"))) {
        std::istringstream in(r);
        float x = 0, y = 0;
        in >> x >> y;
        ps.back().pts.push_back({x / pointspercm, y / pointspercm});
      } else if (open && r.starts_with("cp")) {
        ps.back().polygon = true;
      } else if (open && r.ends_with("fill gr")) {
        ps.back().filled = true;
      }
    }
    return ps;
  }
  // Text records begin with "("; the text is everything up to the first ")".
  std::vector<std::string> texts() {
    std::vector<std::string> t;
    for (const std::string& r : records())
      if (r.starts_with("(")) t.push_back(r.substr(1, r.find(')') - 1));
    return t;
  }
};

::testing::AssertionResult samepoints(const path& p, std::initializer_list<pt> want) {
  // The point count is checked first, then each point within tol, and the first mismatch is
  // reported with its 1-based number.
  if (p.pts.size() != want.size())
    return ::testing::AssertionFailure() << p.pts.size() << " points, want " << want.size();
  int i = 0;
  for (const pt& w : want) {
    const pt& g = p.pts[i++];
    if (std::fabs(g.x - w.x) > tol || std::fabs(g.y - w.y) > tol)
      return ::testing::AssertionFailure()
             << "point " << i << ": (" << g.x << ", " << g.y << ") want (" << w.x << ", " << w.y << ")";
  }
  return ::testing::AssertionSuccess();
}

// Distance from the rose centre, which is the origin.
float radius(const pt& p) { return std::hypot(p.x, p.y); }

// ---------------------------------------------------------------- frames

TEST(hstytick, StepAndSubIntervalsByYRange) {
  // As the rows show, the step grows with the Y range: up to 5 gives 1, up to 25 gives 5, up to 50
  // gives 10, then 50, 100, 500, 1000, 5000, and 10000 above 25000. Steps starting with 5 get 5
  // sub-intervals, the others 10, except step 1 with 1; empty, reversed and NaN ranges give 1,
  // 1e30 is capped at 10000.
  struct row {
    float ymin, ymax;
    int step, nsub;
  } rows[] = {
      {0, 5, 1, 1},        {0, 6, 5, 5},          {0, 25, 5, 5},          {0, 26, 10, 10},
      {0, 50, 10, 10},     {0, 51, 50, 5},        {0, 250, 50, 5},        {0, 251, 100, 10},
      {0, 2500, 500, 5},   {0, 5000, 1000, 10},   {0, 25000, 5000, 5},    {0, 25001, 10000, 10},
      {0, 9.99995f, 5, 5}, {0, 0, 1, 1},          {7, 3, 1, 1},           {3, 10, 5, 5},
      {0, NAN, 1, 1},      {0, 1e30f, 10000, 10},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.ymax);
    int nsub = -1;
    EXPECT_EQ(hstytick(r.ymin, r.ymax, nsub), r.step);
    EXPECT_EQ(nsub, r.nsub);
  }
}

TEST_F(drawtest, XYFrameHandsItsSettingsToTheBox) {
  qeltest::defineaxis(3, 0.0f, 90.0f, 18, 3, "Dip");
  blkhst8.nxlabhst0(3) = 2;
  blkhst8.onlabelhst0(5, 3) = false;   // the titles are drawn all the same
  blkhst8.onlabelhst0(8, 3) = false;
  blkhst8.ymaxhst0(3) = 30.0f;
  blkhst8.yminhst0(3) = 2.0f;
  plt2blk.txtheight = 0.3f;
  int ih = 3;
  hstfrmplt(ih);
  // The Y range 2 to 30 gives step 10 with 10 sub-intervals, as for the 0 to 26..50 rows of
  // hstytick.
  EXPECT_EQ(blkhst8.nytichst0(3), 10);
  EXPECT_EQ(blkhst8.nylabhst0(3), 1);
  // Both titles are drawn, switched off or not.
  const auto t = texts();
  for (const char* want : {"Dip", "N"})
    EXPECT_NE(std::find(t.begin(), t.end(), want), t.end()) << want;
  const hstboxargs a = hstxyboxargs(3, 10, 10);
  EXPECT_EQ(a.ux1, 0.0f);
  EXPECT_EQ(a.ux2, 90.0f);
  EXPECT_EQ(a.uy1, 2.0f);
  EXPECT_EQ(a.uy2, 30.0f);
  EXPECT_EQ(a.wx1, 0.0f);
  EXPECT_EQ(a.wx2, 90.0f);
  // 18 bins over 0 to 90 are 5 wide, and 3 bins per major tick make 15.
  EXPECT_EQ(a.wxd, 15.0f);
  EXPECT_EQ(a.wxlab, "Dip                      ");
  EXPECT_EQ(a.nwxdig, 1);
  EXPECT_EQ(a.wxsiz, 0.3f);
  EXPECT_EQ(a.nxsubint, 3);
  EXPECT_EQ(a.nxlabintk, 2);
  EXPECT_EQ(a.wy1, 2.0f);
  EXPECT_EQ(a.wy2, 30.0f);
  EXPECT_EQ(a.wyd, 10.0f);
  EXPECT_EQ(a.wylab, "N                        ");
  EXPECT_EQ(a.nwydig, 0);
  EXPECT_EQ(a.wysiz, 0.3f);
  EXPECT_EQ(a.nysubint, 10);
  EXPECT_EQ(a.nylabintk, 1);
  EXPECT_EQ(a.i0, 0);
  EXPECT_EQ(a.itop, 0);
  EXPECT_EQ(a.ibot, 1);
  EXPECT_EQ(a.ileft, 1);
  EXPECT_EQ(a.iright, 1);
}

// Type 5 rose with Y maximum 10: step 5 puts circles at 5 and 10; its ticks run outward from 10.2.
TEST_F(drawtest, RoseOfFullCirclesTicksAndLabels) {
  // 36 bins of 10 degrees, 9 per major tick; Y extent 0 to 10: step 5.
  qeltest::defineaxis(2, 0.0f, 360.0f, 36, 9, "Azimuth");
  auto& h = blkhst8;
  h.ipltypehst0(2) = 5;
  h.labelhst0(1, 2) = "East";
  h.onlabelhst0(1, 2) = true;
  h.labelhst0(2, 2) = "North";
  h.onlabelhst0(2, 2) = true;
  h.labelhst0(5, 2) = "Azimuth of the axes";   // corners: first 10 characters
  h.onlabelhst0(8, 2) = false;
  int ih = 2;
  hstfrmplt(ih);
  EXPECT_EQ(h.nytichst0(2), 5);
  EXPECT_EQ(ptblock.np, 8);
  EXPECT_EQ(plt2blk.txtangle, 15.0f);   // text angle and alignment restored
  EXPECT_EQ(plt2blk.itxtjust, 1);
  const auto ps = paths();
  // Two circles, then one tick per bin boundary: 36 bins give 37 boundaries.
  ASSERT_EQ(ps.size(), 2u + 37u);
  // Full circles of radius 5 and 10 from +X counter-clockwise, never exchanged.
  for (int c = 0; c < 2; ++c) {
    const float r = 5.0f * static_cast<float>(c + 1);
    // Each circle is drawn with 90 points.
    ASSERT_EQ(ps[c].pts.size(), 90u);
    EXPECT_NEAR(ps[c].pts[0].x, r, tol);
    EXPECT_NEAR(ps[c].pts[0].y, 0.0f, tol);
    EXPECT_GT(ps[c].pts[1].y, 0.0f);
    for (const pt& p : ps[c].pts) EXPECT_NEAR(radius(p), r, tol);
  }
  // Ticks: type 5 puts angle 0 up and turns clockwise; majors at 0, 90, 180,
  // 270 and 360 degrees reach 10.8, minors 10.5.
  int majors = 0, minors = 0;
  // Ticks start at 1.02 × 10 = 10.2; majors end at 1.08 × 10 = 10.8, minors at 1.05 × 10 = 10.5.
  for (std::size_t k = 2; k < ps.size(); ++k) {
    ASSERT_EQ(ps[k].pts.size(), 2u);
    EXPECT_NEAR(radius(ps[k].pts[0]), 10.2f, tol);
    const float r2 = radius(ps[k].pts[1]);
    if (std::fabs(r2 - 10.8f) < tol) ++majors;
    else if (std::fabs(r2 - 10.5f) < tol) ++minors;
  }
  // Every 9th boundary is major: boundaries 0, 9, 18, 27 and 36 give 5 majors, the other 32 are
  // minors.
  EXPECT_EQ(majors, 5);
  EXPECT_EQ(minors, 32);
  EXPECT_TRUE(samepoints(ps[2], {{0.0f, 10.2f}, {0.0f, 10.8f}}));      // 0 degrees: up
  // Ten degrees clockwise from up: (10.2 sin 10°, 10.2 cos 10°) = (1.771, 10.045).
  EXPECT_TRUE(samepoints(ps[3], {{1.771f, 10.045f}, {1.823f, 10.340f}}));   // 10: clockwise
  EXPECT_TRUE(samepoints(ps[11], {{10.2f, 0.0f}, {10.8f, 0.0f}}));     // 90: right
}

// Label 3 is off and not drawn, label 5 is cut to its first 10 characters. With Y maximum 4, East
// sits at x = 1.1 × 4 = 4.4, South at y = -4.4, and label 8 at (-0.5 × 4, -4) = (-2, -4).
TEST_F(drawtest, RoseLabelsAtTheirPlaces) {
  auto& h = blkhst8;
  h.ipltypehst0(1) = 2;
  h.ymaxhst0(1) = 4.0f;
  const char* names[8] = {"East", "North", "West", "South", "LowerRight-cut", "UpperRight", "UpperLeft", "LowerLeft"};
  for (int l = 1; l <= 8; ++l) {
    h.labelhst0(l, 1) = names[l - 1];
    h.onlabelhst0(l, 1) = l != 3;
  }
  int ih = 1;
  hstfrmplt(ih);
  EXPECT_EQ(texts(), (std::vector<std::string>{"East", "North", "South", "LowerRight", "UpperRight",
                                               "UpperLeft", "LowerLeft"}));
  // The positions are in the curve buffer: (1.1 ymax, 0) ... (-0.5 ymax, -ymax).
  auto& c = cc2dbuff;
  EXPECT_EQ(c.xp(1), 4.4f);
  EXPECT_EQ(c.yp(4), -4.4f);
  EXPECT_EQ(c.xp(8), -2.0f);
  EXPECT_EQ(c.yp(8), -4.0f);
}

// Rows in the table show even types turning counter-clockwise and odd types clockwise; the pairs
// 2-3, 4-5, 6-7 and 8-9 start at +X, +Y, -X and -Y. The sector path has 88 arc points, then the
// centre, then its first point again.
TEST_F(drawtest, RoseSectorsAndTickSpacing) {
  // 0 to 180 degrees in 10 bins, 4 per major tick; Y maximum 10.5: circles
  // at 5 and 10.5 only.
  qeltest::defineaxis(4, 0.0f, 180.0f, 10, 4);
  auto& h = blkhst8;
  h.ymaxhst0(4) = 10.5f;
  struct orient {
    int type;
    pt first, mid, last;   // angles 0, about 90 and 180 at radius 5
  } cases[] = {
      {2, {5, 0}, {0, 5}, {-5, 0}},  {3, {5, 0}, {0, -5}, {-5, 0}}, {4, {0, 5}, {-5, 0}, {0, -5}},
      {5, {0, 5}, {5, 0}, {0, -5}},  {6, {-5, 0}, {0, -5}, {5, 0}}, {7, {-5, 0}, {0, 5}, {5, 0}},
      {8, {0, -5}, {5, 0}, {0, 5}},  {9, {0, -5}, {-5, 0}, {0, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    h.ipltypehst0(4) = c.type;
    int ih = 4;
    hstfrmplt(ih);
    const auto ps = paths();
    ASSERT_EQ(ps.size(), 2u + 11u);
    const path& s = ps[0];
    ASSERT_EQ(s.pts.size(), 90u);
    EXPECT_NEAR(s.pts[0].x, c.first.x, tol);
    EXPECT_NEAR(s.pts[0].y, c.first.y, tol);
    EXPECT_NEAR(s.pts[43].x, c.mid.x, 0.1f);   // 88.97 degrees
    EXPECT_NEAR(s.pts[43].y, c.mid.y, 0.1f);
    EXPECT_NEAR(s.pts[87].x, c.last.x, tol);
    EXPECT_NEAR(s.pts[87].y, c.last.y, tol);
    EXPECT_NEAR(radius(s.pts[88]), 0.0f, tol);   // through the centre
    EXPECT_NEAR(s.pts[89].x, s.pts[0].x, tol);   // closed on its first point
    EXPECT_NEAR(s.pts[89].y, s.pts[0].y, tol);
    // The second path is the outer circle at the Y maximum 10.5 rather than at a multiple of the
    // step 5.
    EXPECT_NEAR(radius(ps[1].pts[40]), 10.5f, tol);
    // Majors at boundaries 1, 5, 9 and 11, minors at 2-4, 6-8 and 10.
    std::vector<int> major;
    // A tick is major when its outer end lies at 1.08 × 10.5 = 11.34.
    for (int k = 2; k < 13; ++k) major.push_back(std::fabs(radius(ps[k].pts[1]) - 1.08f * 10.5f) < tol);
    EXPECT_EQ(major, (std::vector<int>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}));
  }
}

// Histogram 0 is reset to 10, the number in use, and its frame is drawn with Y maximum 4, giving
// 1; the Y ticks of the refused plot type 10 are still set from the maximum 40.
TEST_F(drawtest, FrameRefusalsAndResets) {
  blkhst8.ymaxhst0(10) = 4.0f;
  {
    console con;
    int ih = 0;
    hstfrmplt(ih);
    EXPECT_EQ(ih, 10);
    EXPECT_TRUE(inorder(con.out(), {" histogram nb =   0", " current number of histograms =  10",
                                    " maximum number of histograms =  10", " nb is outside [   1 ,  10 ]",
                                    " ==> RESET histogram nb =  10"}));
    EXPECT_EQ(blkhst8.nytichst0(10), 1);
    EXPECT_FALSE(paths().empty());
  }
  blkhst8.ipltypehst0(10) = 10;
  blkhst8.ymaxhst0(10) = 40.0f;
  console con;
  int ih = 10;
  hstfrmplt(ih);
  EXPECT_TRUE(inorder(con.out(), {" plot type =  10", " is outside [   1 ,   9 ]", " ==> NO ACTION"}));
  EXPECT_EQ(countsub(con.out(), "WARNING"), 1);
  EXPECT_EQ(blkhst8.nytichst0(10), 10);
  EXPECT_TRUE(paths().empty());
}

// ---------------------------------------------------------------- bars

class bartest : public drawtest {
 protected:
  // Histogram 1 gets three 10-wide bins over 0 to 30 holding 2, 0 and 1.
  void SetUp() override {
    drawtest::SetUp();
    qeltest::defineaxis(1, 0.0f, 30.0f, 3);
    qeltest::setcounts(1, {2, 0, 1});
  }
  // Only the values are drawn, without a frame, and the paths are read back.
  std::vector<path> draw(int style, int type = 1) {
    blkhst8.iplstylehst0(1) = style;
    blkhst8.ipltypehst0(1) = type;
    int ih = 1;
    hstvalplt(ih);
    return paths();
  }
};

TEST_F(bartest, XYStyles) {
  // Style 0 is one open outline stepping over the bins, the empty bin lying along 0.
  auto ps = draw(0);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_FALSE(ps[0].polygon);
  EXPECT_TRUE(samepoints(ps[0], {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {20, 0}, {20, 1}, {30, 1}, {30, 0}}));
  EXPECT_EQ(ptblock.np, 9);

  // Style 10 is the same outline closed back on its start and filled.
  ps = draw(10);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_TRUE(ps[0].polygon);
  EXPECT_TRUE(ps[0].filled);
  EXPECT_TRUE(samepoints(ps[0], {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {20, 0}, {20, 1}, {30, 1}, {30, 0}, {0, 0}}));

  // Style 1 drops back to 0 between bins, so the corners of the empty bin repeat.
  ps = draw(1);
  ASSERT_EQ(ps.size(), 1u);
  EXPECT_TRUE(samepoints(ps[0], {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {10, 0}, {20, 0}, {20, 0}, {20, 1}, {30, 1}, {30, 0}}));

  // Style 11 gives one closed rectangle per bin; the empty bin's rectangle has no height.
  ps = draw(11);
  ASSERT_EQ(ps.size(), 3u);
  EXPECT_TRUE(samepoints(ps[0], {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {0, 0}}));
  EXPECT_TRUE(samepoints(ps[1], {{10, 0}, {10, 0}, {20, 0}, {20, 0}, {10, 0}}));
  EXPECT_TRUE(samepoints(ps[2], {{20, 0}, {20, 1}, {30, 1}, {30, 0}, {20, 0}}));

  // Style 12 gives one cell per unit of count: the bin of 2 has two stacked cells, the empty bin
  // none.
  ps = draw(12);
  ASSERT_EQ(ps.size(), 3u);
  EXPECT_TRUE(samepoints(ps[0], {{0, 0}, {0, 1}, {10, 1}, {10, 0}, {0, 0}}));
  EXPECT_TRUE(samepoints(ps[1], {{0, 1}, {0, 2}, {10, 2}, {10, 1}, {0, 1}}));
  EXPECT_TRUE(samepoints(ps[2], {{20, 0}, {20, 1}, {30, 1}, {30, 0}, {20, 0}}));
  EXPECT_TRUE(ps[2].filled);
}

// One 30-degree petal of count 4: 4 cos 30° = 3.4641 and 4 sin 30° = 2.
TEST_F(bartest, RoseRectanglesInEveryOrientation) {
  // One bin of 0 to 30 degrees with count 4: the triangle centre, (4, 0),
  // (4, 30) placed by the orientation table.
  qeltest::defineaxis(1, 0.0f, 30.0f, 1);
  qeltest::setcounts(1, {4});
  const float c = 3.4641f, s = 2.0f;
  struct orient {
    int type;
    pt p0, p30;
  } cases[] = {
      {2, {4, 0}, {c, s}},   {3, {4, 0}, {c, -s}},  {4, {0, 4}, {-s, c}},  {5, {0, 4}, {s, c}},
      {6, {-4, 0}, {-c, -s}}, {7, {-4, 0}, {-c, s}}, {8, {0, -4}, {s, -c}}, {9, {0, -4}, {-s, -c}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.type);
    auto ps = draw(11, k.type);
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_TRUE(samepoints(ps[0], {{0, 0}, k.p0, k.p30, {0, 0}, {0, 0}}));
    // Style 12 turns the angles first and lands on the same places: the
    // outer corners of the fourth cell are those of the rectangle.
    ps = draw(12, k.type);
    ASSERT_EQ(ps.size(), 4u);
    // Cell 4 spans radius 3 to 4, so its inner corners are 3/4 of the outer ones; cell 1 runs from
    // the centre to radius 1, a quarter of the petal.
    const pt q0{k.p0.x * 0.75f, k.p0.y * 0.75f}, q30{k.p30.x * 0.75f, k.p30.y * 0.75f};
    EXPECT_TRUE(samepoints(ps[3], {q0, k.p0, k.p30, q30, q0}));
    EXPECT_TRUE(samepoints(ps[0], {{0, 0}, {k.p0.x / 4, k.p0.y / 4}, {k.p30.x / 4, k.p30.y / 4}, {0, 0}, {0, 0}}));
    // Outlines: style 0 runs out from the centre along the petal and back.
    ps = draw(0, k.type);
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_TRUE(samepoints(ps[0], {{0, 0}, k.p0, k.p30, {0, 0}}));
    ps = draw(1, k.type);
    EXPECT_TRUE(samepoints(ps[0], {{0, 0}, k.p0, k.p30, {0, 0}}));
  }
}

// Histogram 1 fills in colour 3 while the core's fill colour is 2 before each draw.
TEST_F(bartest, ResetsKeepTheFillColour) {
  blkhst8.iplflcolhst0(1) = 3;
  {
    console con;
    // Style 5 lies outside the allowed sets and is reset to 11 in the store, then drawn as filled
    // rectangles.
    auto ps = draw(5);
    EXPECT_TRUE(inorder(con.out(), {" Plot style =   5", " is outside [   0 ,   1 ]U[  10 ,  12 ]",
                                    " ==> RESET plot style =  11"}));
    EXPECT_EQ(blkhst8.iplstylehst0(1), 11);
    EXPECT_EQ(ps.size(), 3u);
    EXPECT_TRUE(ps[0].filled);
    EXPECT_EQ(plt2blk.ifillcolor, 2);   // the colour in force before the call
  }
  {
    console con;
    // Plot type 12 is reset to 1, the X-Y type, so the first rectangle is the 0 to 10 bin of count
    // 2.
    auto ps = draw(11, 12);
    EXPECT_TRUE(inorder(con.out(), {" Plot type =  12", " is outside [   1 ,   9 ]", " ==> RESET plot type =   1"}));
    EXPECT_EQ(blkhst8.ipltypehst0(1), 1);
    EXPECT_TRUE(samepoints(ps[0], {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {0, 0}}));
  }
  {
    // A fill colour beyond the colour table: the core's correction is kept.
    console con;
    blkhst8.iplflcolhst0(1) = 20;
    draw(10);
    EXPECT_TRUE(inorder(con.out(), {" trying to set color nb =     20"}));
    // Colour 20 lies beyond the 12 colours set in SetUp; the store keeps the value 7 that drawing
    // left.
    EXPECT_EQ(blkhst8.iplflcolhst0(1), 7);
    EXPECT_EQ(plt2blk.ifillcolor, 2);
  }
  console con;
  int ih = 0;
  blkhst8.iplstylehst0(10) = 12;
  // Histogram 0 is reset to 10, whose style 12 has no counts to draw.
  hstvalplt(ih);
  EXPECT_EQ(ih, 10);
  EXPECT_TRUE(inorder(con.out(), {" histogram nb =   0", " ==> RESET histogram nb =  10"}));
  EXPECT_TRUE(paths().empty());   // histogram 10 holds no data: no cell
}

// Style 1 takes 3 points per bin plus a start: 3 × 180 + 1 = 541; the two pieces share one point,
// giving 542.
TEST_F(bartest, LongOutlineAndBigStacks) {
  // Style 1 with 180 bins: 541 points in one outline, stroked in two pieces.
  qeltest::defineaxis(1, 0.0f, 180.0f, 180);
  hstclear(1);
  blkhst8.nycthst0(180, 1) = 1200;
  auto ps = draw(1);
  EXPECT_EQ(ptblock.np, 541);
  ASSERT_EQ(ps.size(), 2u);
  EXPECT_EQ(ps[0].pts.size() + ps[1].pts.size(), 542u);
  // Style 12: every datum a cell of its own.
  ps = draw(12);
  EXPECT_EQ(ps.size(), 1200u);
  // The last of 1200 cells in bin 180 (179 to 180) spans counts 1199 to 1200.
  EXPECT_TRUE(samepoints(ps.back(), {{179, 1199}, {179, 1200}, {180, 1200}, {180, 1199}, {179, 1199}}));
}

}  // namespace

// A whole plot file with an X-Y histogram and a rose in every style renders
// in Ghostscript.
#include "plot/pstest.h"

namespace {

using plotfile = qeltest::psfixture;

// Five rose subplots with styles 0, 1, 10, 11 and 12 on a grid of 3 columns: x0 = 4 + 3.5 (k mod
// 3), y0 = 20 - 6 (k div 3), so k = 4 lands at (7.5, 14), at 0.25 cm per unit.
TEST_F(plotfile, HistogramsRenderInGhostscript) {
  qeltest::freshstore(10);
  qel::iocom.lcrerr = false;
  qeltest::defineaxis(1, 0.0f, 360.0f, 36, 9, "Azimuth");
  qeltest::defineaxis(2, 0.0f, 90.0f, 18, 3, "Dip");
  qeltest::setcounts(1, {1, 2, 3, 0, 5, 1, 1, 2, 0, 4, 1, 1, 3, 2, 1, 0, 0, 1});
  qeltest::setcounts(2, {1, 2, 3, 0, 5, 1});
  qel::blkhst8.ymaxhst0(1) = 5.0f;
  qel::blkhst8.ymaxhst0(2) = 5.0f;
  qel::blkhst8.ipltypehst0(1) = 5;
  qel::blkhst8.onlabelhst0(2, 1) = true;
  qel::blkhst8.labelhst0(2, 1) = "North (N)";
  opentype(1);
  qel::plt2blk.txtheight = 0.3f;
  qel::intstextsize(0.3f);
  const int styles[] = {0, 1, 10, 11, 12};
  for (int k = 0; k < 5; ++k) {
    int s = 1;
    qel::ssubplot(s, 1);
    float x0 = 4.0f + 3.5f * static_cast<float>(k % 3), y0 = 20.0f - 6.0f * static_cast<float>(k / 3);
    float xx = 0.25f, xy = 0, yx = 0, yy = 0.25f;
    qel::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    qel::blkhst8.iplstylehst0(1) = styles[k];
    int ih = 1;
    qel::hstfrmplt(ih);
    qel::hstvalplt(ih);
  }
  // The X-Y histogram uses 0.1 cm per degree and 1 cm per count.
  float x0 = 3.0f, y0 = 3.0f, xx = 0.1f, xy = 0, yx = 0, yy = 1.0f;
  qel::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
  int ih = 2;
  qel::hstfrmplt(ih);
  qel::hstvalplt(ih);
  close();
  const std::string ps = file();
  // The parentheses of the label are escaped in the file.
  EXPECT_NE(ps.find("(North \\(N\\))"), std::string::npos);
  // checkps is expected to return an empty text for a file that renders.
  EXPECT_EQ(checkps(), "");
  qel::iocom.lcrerr = true;
}

}  // namespace
