// The stereonet frame: its settings and label set-ups, and the frame drawn
// (records read back): circle, diameters, the ticks in their order, the
// axis labels where the projection puts them, the corner labels cut to 10.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "projection/stereo/repstereo.h"
#include "stereodraw.h"
#include "support/linecheck.h"

namespace qel {
namespace {

using qeltest::inorder;
using qeltest::near;
using qeltest::pt;
using qeltest::record;

constexpr float texth = 0.5f;   // cm, the fixture's text height

class FrameDraw : public qeltest::stereodraw {
 protected:
  std::vector<record> frame() {
    {
      qeltest::console quiet;
      repstereo();
    }
    return records();
  }
  static void setlabel(int slot, const std::string& text, int on = 1) {
    qeltest::console quiet;
    std::string t = text;
    textref r(t.data(), static_cast<int>(t.size()));
    srepstereolabel1(r, on, slot, mode_caller);
  }
  // The text record of `s` anchored at (x, y) with alignment just.
  static void expecttext(const std::vector<record>& v, const std::string& s, float x, float y, int just) {
    for (const auto& r : qeltest::stereodraw::texts(v)) {
      if (r.str != s) continue;
      const pt want = textmove(x, y, just, 0, texth);
      EXPECT_TRUE(near(r.pts[0], want)) << s << " at " << r.pts[0].x << " " << r.pts[0].y;
      const int h = std::abs(just) % 4;
      EXPECT_EQ(r.halign, h == 0 ? 1 : h) << s;
      return;
    }
    ADD_FAILURE() << "no text " << s;
  }
};

// The circle of 200 points, the two diameters, then 40 ticks: for
// a = 0..40 by 10 the angles a, 90-a, 180-a, 270+a, 180+a, 270-a, 360-a,
// 90+a, each from radius 1.02 to 1.08.
TEST_F(FrameDraw, CircleDiametersAndTicksInOrder) {
  const std::vector<record> p = paths(frame());
  ASSERT_EQ(p.size(), 1u + 2u + 40u);
  EXPECT_EQ(p[0].pts.size(), 200u);
  EXPECT_TRUE(near(p[0].pts[0], {1, 0}));
  EXPECT_EQ(findline(p, {-1, 0}, {1, 0}), 1);
  EXPECT_EQ(findline(p, {0, -1}, {0, 1}), 2);
  std::size_t k = 3;
  for (int a = 0; a <= 40; a += 10) {
    for (int t : {a, 90 - a, 180 - a, 270 + a, 180 + a, 270 - a, 360 - a, 90 + a}) {
      const float c = std::cos(rad(float(t))), s = std::sin(rad(float(t)));
      SCOPED_TRACE(t);
      ASSERT_EQ(p[k].pts.size(), 2u);
      EXPECT_TRUE(near(p[k].pts[0], {1.02f * c, 1.02f * s}));
      EXPECT_TRUE(near(p[k].pts[1], {1.08f * c, 1.08f * s}));
      ++k;
    }
  }
}

// "North" and "East" follow the projection: retrograde puts North on +y
// (centred above (0, 1.1)), direct on +x (from (1.1, 0) rightward).
TEST_F(FrameDraw, AxisLabelsFollowTheProjection) {
  struct {
    int iproj;
    float nx, ny;
    int nj;
    float ex, ey;
    int ej;
  } const cases[] = {
      {proj_schmidt_retro, 0, 1.1f, -2, 1.1f, 0, -5},
      {proj_wulff_retro, 0, 1.1f, -2, 1.1f, 0, -5},
      {proj_wulff_direct, 1.1f, 0, -5, 0, 1.1f, -2},
      {proj_schmidt_direct, 1.1f, 0, -5, 0, 1.1f, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.iproj);
    projection(c.iproj);
    const std::vector<record> v = frame();
    reopen();
    EXPECT_EQ(texts(v).size(), 2u);
    expecttext(v, "North", c.nx, c.ny, c.nj);
    expecttext(v, "East", c.ex, c.ey, c.ej);
  }
}

// Corner labels: stored with 15 characters, drawn with 10 at their places;
// slots switched off are not drawn; the text angle and alignment come back.
TEST_F(FrameDraw, CornerLabelsCutToTenAndPlaced) {
  const std::string title80 = "TITLE OF THE FAULT DATA, NORTHERN BASIN" + std::string(41, '.');
  ASSERT_EQ(title80.size(), 80u);
  setlabel(slot_lowright, "FAULT & SLIP");
  setlabel(slot_lowleft, title80);
  setlabel(slot_upleft, "site.dat");
  setlabel(slot_upright, "N = 25");
  EXPECT_EQ(stefram2.label(slot_lowleft).str(), title80.substr(0, 15));
  EXPECT_EQ(stefram2.label(slot_lowright).str(), "FAULT & SLIP   ");
  float angle = 30.0f;
  int just = 3;
  {
    qeltest::console quiet;
    stextangle(angle, mode_caller);
    stextalign(just, mode_caller);
  }
  const std::vector<record> v = frame();
  EXPECT_EQ(texts(v).size(), 6u);
  expecttext(v, "FAULT & SL", 0.5f, -1, -5);
  expecttext(v, title80.substr(0, 10), -0.5f, -1, -7);
  expecttext(v, "site.dat", -0.5f, 1, -7);
  expecttext(v, "N = 25", 0.5f, 1, -5);
  EXPECT_EQ(plt2blk.txtangle, 30.0f);
  EXPECT_EQ(plt2blk.itxtjust, 3);

  // Mode 7 clears the corners only.
  reopen();
  {
    qeltest::console quiet;
    srepstereo0(stereo_clearcorners);
  }
  EXPECT_EQ(stefram2.label(slot_lowleft).str(), "None           ");
  EXPECT_EQ(texts(frame()).size(), 2u);
}

TEST_F(FrameDraw, WithoutDiametersAndTicks) {
  stefram2.laxis = false;
  stefram2.ltics = false;
  const std::vector<record> v = frame();
  EXPECT_EQ(paths(v).size(), 1u);
  EXPECT_EQ(texts(v).size(), 2u);
}

using FrameSetup = qeltest::stereodraw;

// Mode 7 keeps edited axis labels, mode 5 restores "North" and "East".
TEST_F(FrameSetup, ClearingAndDefaults) {
  qeltest::console con;
  std::string t = "Nord";
  int on = 1, slot = slot_north;
  srepstereolabel1(textref(t.data(), 4), on, slot, mode_caller);
  srepstereo0(stereo_clearcorners);
  EXPECT_EQ(stefram2.label(slot_north).str(), "Nord           ");
  srepstereo0(mode_defaults);
  EXPECT_EQ(stefram2.label(slot_north).str(), "North          ");
  EXPECT_EQ(stefram2.nps, 200);
  EXPECT_TRUE(stefram2.laxis && stefram2.ltics && stefram2.llabel(1) && stefram2.llabel(2));
  for (int i = 3; i <= 6; ++i) EXPECT_FALSE(stefram2.llabel(i));
}

// A bad slot: one error box, slot 6 and its stored label offered in the
// menu; what is left in the menu is stored and given back.
TEST_F(FrameSetup, BadSlotFallsBackToSixWithTheMenu) {
  std::string t = "TITLE";
  int on = 1, slot = 9;
  qeltest::console con("\n2\nEDITED\n99\n");
  srepstereolabel1(textref(t.data(), 5), on, slot, mode_caller);
  EXPECT_TRUE(inorder(con.out(), {" label number =    9", " label number must be in [1,6]",
                                  " ==> label number reset to =    6", " STEREO FRAME LABELS"}))
      << con.out();
  EXPECT_EQ(slot, 6);
  EXPECT_EQ(t, "EDITE");
  EXPECT_EQ(on, 0);
  EXPECT_EQ(stefram2.label(6).str(), "EDITE          ");
  EXPECT_FALSE(stefram2.llabel(6));
}

TEST_F(FrameSetup, BadSwitchResetToOffWithTheMenu) {
  std::string t = "N = 3";
  int on = 2, slot = slot_upright;
  qeltest::console con("\n99\n");
  srepstereolabel1(textref(t.data(), 5), on, slot, mode_caller);
  EXPECT_TRUE(inorder(con.out(), {" draw or not (0/1) =    2", " should be in [0,1]", " ==>reset to =    0",
                                  " STEREO FRAME LABELS"}))
      << con.out();
  EXPECT_EQ(on, 0);
  EXPECT_FALSE(stefram2.llabel(slot_upright));
  EXPECT_EQ(stefram2.label(slot_upright).str(), "N = 3          ");
}

// Points of the circle: 1000 accepted, 1001 refused by the prompt.
TEST_F(FrameSetup, PointsOfTheCircle) {
  qeltest::console con("10\n1001\n\n1000\n99\n");
  int n = 0;
  srepstereonp(n, mode_stored_menu);
  EXPECT_TRUE(inorder(con.out(), {" STEREO FRAME NUMBER OF POINT:              ",
                                  " nb of points to draw ..........10   200"}))
      << con.out();
  EXPECT_EQ(n, 1000);
  EXPECT_EQ(stefram2.nps, 1000);
}

// The frame menu lists the slots and switches and edits them.
TEST_F(FrameSetup, FrameMenu) {
  qeltest::console con("20\nn\n99\n");
  srepstereo0(mode_stored_menu);
  EXPECT_TRUE(inorder(con.out(), {" position   :     label     :?:command", " X axis     :North          :T:..1",
                                  " Upper Left :None           :F:..6",
                                  " nb of points to draw ..........10     200",
                                  " draw axis......................20 T"}))
      << con.out();
  EXPECT_FALSE(stefram2.laxis);
  EXPECT_TRUE(stefram2.ltics);
}

}  // namespace
}  // namespace qel
