// The reduced Mohr diagram: the settings kept by srepmohr, the diagram drawn
// by repmohr2 and the friction lines of s0line (records read back in
// centimetres, user units mapped 1:1).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "general/console.h"
#include "plot/attrib.h"
#include "plot/axes/curvebuf.h"
#include "plot/axes/drawrec.h"
#include "plot/psstate.h"
#include "stress/srepmohr.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::console;
using qeltest::inorder;
using qeltest::near;
using qeltest::pt;

namespace {

// The five settings in srepmohr's argument order, texts longer than kept.
struct mohrargs {
  ftext<20> xlab, ylab, label;
  int nps = 0, imo = 0;
  void call(int intera) { srepmohr(xlab, ylab, label, nps, imo, intera); }
};

void mohrsettings(int nps, int imo) {
  console quiet;
  mohrargs a;
  a.call(5);
  a.nps = nps;
  a.imo = imo;
  a.call(1);
}

}  // namespace

TEST(MohrSettings, DefaultsCallerValuesAndFetch) {
  console con;
  mohrargs a;
  a.call(5);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine srepmohr   ", " INITIALIZING MOHR FRAME PARAMETERS"}));
  EXPECT_FALSE(qeltest::has(con.out(), "your choice"));
  EXPECT_EQ(a.nps, 200);
  EXPECT_EQ(a.imo, 2);
  EXPECT_EQ(a.xlab.trim(), "Sn");
  EXPECT_EQ(a.ylab.trim(), "tau");
  EXPECT_EQ(a.label.trim(), "Reduced Mohr");
  // The caller's values are stored untested; texts cut to 3, 3 and 20.
  a.nps = 0;
  a.imo = 7;
  a.xlab = "Normal";
  a.ylab = "shear";
  a.label = "A long title for the diagram";
  a.call(1);
  EXPECT_EQ(mohfram.nps, 0);
  EXPECT_EQ(mohfram.imo, 7);
  EXPECT_EQ(mohfram.xlab.str(), "Nor");
  EXPECT_EQ(mohfram.ylab.str(), "she");
  EXPECT_EQ(mohfram.label.str(), "A long title for the");
  mohrargs back;
  back.call(3);
  EXPECT_EQ(back.nps, 0);
  EXPECT_EQ(back.xlab.trim(), "Nor");
  EXPECT_EQ(back.label.trim(), "A long title for the");
}

// The menu prints in full at every output level; its prompts keep their
// ranges; the texts are shown without a code.
TEST(MohrSettings, MenuAtEveryLevel) {
  mohrsettings(200, 2);
  console con("10\n1001\n\n50\n20\n3\n\n0\n30\n99\n");
  iocom.lwito(2) = false;
  mohrargs a;
  a.call(2);
  iocom.lwito(2) = true;
  EXPECT_TRUE(inorder(con.out(), {" MOHR FRAME PARAMETERS :",
                                  " nb of points for full circle ..10  200",
                                  " full or half Mohr .............20    2",
                                  " xlabel .......................... Sn",
                                  " ylabel .......................... tau",
                                  " general label ................... Reduced Mohr",
                                  " EXIT ..........................99",
                                  "  do not draw mohr frame .....0",
                                  " nb of points for full circle ..10   50",
                                  " full or half Mohr .............20    0"}));
  EXPECT_EQ(mohfram.nps, 50);
  EXPECT_EQ(mohfram.imo, 0);
  EXPECT_EQ(mohfram.label.trim(), "Reduced Mohr");
}

namespace {

class MohrDraw : public qeltest::drawfixture {
 protected:
  static constexpr float h = 0.5f;   // text height of the fixture, cm
  void SetUp() override {
    qeltest::drawfixture::SetUp();
    mohrsettings(200, 2);
  }
  // Sets angle and alignment that the drawing must give back.
  static void textstate(float angle, int align) {
    console quiet;
    stextangle(angle, mode_caller);
    stextalign(align, mode_caller);
  }
};

struct arcwant {
  float xc, r;
};

// Every point of the arc at distance r from (xc, 0), from angle 0 to pi
// (half) or 2 pi (full), nps/2 or nps points up to one lost by truncation.
void expectarc(const std::vector<pt>& l, arcwant a, int nps, bool fullturn) {
  const int want = fullturn ? nps : nps / 2;
  EXPECT_GE(static_cast<int>(l.size()), want - 1);
  EXPECT_LE(static_cast<int>(l.size()), want);
  for (const pt& p : l) {
    EXPECT_NEAR(std::hypot(p.x - a.xc, p.y), a.r, 2e-3f);
    if (!fullturn) {
      EXPECT_GE(p.y, -2e-3f);
    }
  }
  EXPECT_TRUE(near(l.front(), {a.xc + a.r, 0}));
  EXPECT_TRUE(near(l.back(), {fullturn ? a.xc + a.r : a.xc - a.r, 0}));
}

}  // namespace

// r0 0, 0.5 and 1 with half and full circles: the axes, the three arcs in
// their order, the four texts with their anchors, angles and alignments.
TEST_F(MohrDraw, DiagramRecords) {
  struct {
    float r0;
    int imo;
    const char* ratio;
    arcwant arcs[3];
  } const rows[] = {
      {0.5f, mohr_half, "r0 = 0.50", {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.25f}}},
      {0.0f, mohr_half, "r0 = 0.00", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.0f}}},
      {1.0f, mohr_half, "r0 = 1.00", {{0.0f, 0.0f}, {0.5f, 0.5f}, {0.5f, 0.5f}}},
      {0.5f, mohr_full, "r0 = 0.50", {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.25f}}},
      {0.0f, mohr_full, "r0 = 0.00", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.0f}}},
      {1.0f, mohr_full, "r0 = 1.00", {{0.0f, 0.0f}, {0.5f, 0.5f}, {0.5f, 0.5f}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("r0 " + std::to_string(r.r0) + " type " + std::to_string(r.imo));
    mohrsettings(200, r.imo);
    const bool fullturn = r.imo == mohr_full;
    textstate(30.0f, 5);
    reopen();
    {
      console con;
      repmohr2(r.r0);
      EXPECT_EQ(con.out(), "");
    }
    const qeltest::drawing d = drawn();
    ASSERT_EQ(d.lines.size(), 5u);
    EXPECT_EQ(d.lines[0].size(), 2u);
    EXPECT_TRUE(near(d.lines[0][0], {0, 0}) && near(d.lines[0][1], {1.05f, 0}));
    EXPECT_EQ(d.lines[1].size(), 2u);
    EXPECT_TRUE(near(d.lines[1][0], {0, fullturn ? -0.53f : 0.0f}) && near(d.lines[1][1], {0, 0.53f}));
    for (int k = 0; k < 3; ++k) expectarc(d.lines[static_cast<std::size_t>(k) + 2], r.arcs[k], 200, fullturn);
    struct {
      const char* text;
      float x, y, angle;
      int just, halign;
    } const texts[] = {{"Sn", 1.03f, -0.02f, 0, -9, 1},
                       {"tau", -0.03f, 0.455f, 90, -3, 3},
                       {r.ratio, 1.0f, 0.5f, 0, -7, 3},
                       {"Reduced Mohr", 0.5f, fullturn ? -0.55f : -0.05f, 0, -10, 2}};
    ASSERT_EQ(d.texts.size(), 4u);
    for (int k = 0; k < 4; ++k) {
      const auto& t = d.texts[static_cast<std::size_t>(k)];
      const auto& w = texts[k];
      EXPECT_EQ(t.text, w.text);
      EXPECT_TRUE(near({t.x, t.y}, qeltest::drawfixture::textmove(w.x, w.y, w.just, w.angle, h)))
          << w.text << " at " << t.x << " " << t.y;
      EXPECT_EQ(t.angle, w.angle) << w.text;
      EXPECT_EQ(t.halign, w.halign) << w.text;
    }
    EXPECT_EQ(plt2blk.txtangle, 30.0f);
    EXPECT_EQ(plt2blk.itxtjust, 5);
  }
}

// Frame type 0 draws nothing.
TEST_F(MohrDraw, NoFrame) {
  mohrsettings(200, mohr_none);
  {
    console con;
    repmohr2(0.5f);
  }
  const qeltest::drawing d = drawn();
  EXPECT_TRUE(d.lines.empty());
  EXPECT_TRUE(d.texts.empty());
}

// A small point count: arcs of fewer points, the third of one point at
// r0 = 0 (its warning), none of them left out.
TEST_F(MohrDraw, FewPointsPerCircle) {
  mohrsettings(4, mohr_half);
  std::string out;
  {
    console con("\n\n\n");
    repmohr2(0.5f);
    out = con.out();
  }
  const qeltest::drawing d = drawn();
  ASSERT_EQ(d.lines.size(), 5u);
  for (int k = 2; k < 5; ++k) EXPECT_LE(d.lines[static_cast<std::size_t>(k)].size(), 2u);
}

// Friction lines tau = tp0 (sn - 1 + 1/s0): each ends at sn = 1 or at the
// shear limit 0.53; with full circles each is drawn again mirrored; s0 = 0
// is reported and skipped; a flat line ends at (1, 0).
TEST_F(MohrDraw, FrictionLines) {
  struct line {
    pt a, b;
  };
  struct {
    int imo;
    float tp0;
    std::vector<float> s0;
    std::vector<line> want;
    bool box;
  } const rows[] = {
      {mohr_half, 0.6f, {1, 2, 0}, {{{0, 0}, {0.8830f, 0.53f}}, {{0, -0.3f}, {1, 0.3f}}}, true},
      {mohr_full, 0.6f, {1, 2}, {{{0, 0}, {0.8830f, 0.53f}}, {{0, 0}, {0.8830f, -0.53f}},
                                 {{0, -0.3f}, {1, 0.3f}}, {{0, 0.3f}, {1, -0.3f}}}, false},
      {mohr_none, 0.6f, {2}, {{{0, -0.3f}, {1, 0.3f}}}, false},
      {mohr_half, 0.0f, {1, -2}, {{{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}}, false},
      {mohr_half, 0.6f, {4}, {{{0, -0.45f}, {1, 0.15f}}}, false},   // below the axis at sn = 0
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("type " + std::to_string(r.imo) + " tp0 " + std::to_string(r.tp0));
    mohrsettings(200, r.imo);
    reopen();
    std::string out;
    {
      console con("\n");
      s0line(r.tp0, r.s0.data(), static_cast<int>(r.s0.size()));
      out = con.out();
    }
    EXPECT_EQ(ptblock.np, 2);
    const qeltest::drawing d = drawn();
    ASSERT_EQ(d.lines.size(), r.want.size());
    for (std::size_t k = 0; k < d.lines.size(); ++k) {
      ASSERT_EQ(d.lines[k].size(), 2u);
      EXPECT_TRUE(near(d.lines[k][0], r.want[k].a)) << k << ": " << d.lines[k][0].x << " " << d.lines[k][0].y;
      EXPECT_TRUE(near(d.lines[k][1], r.want[k].b)) << k << ": " << d.lines[k][1].x << " " << d.lines[k][1].y;
    }
    EXPECT_EQ(qeltest::has(out, "WARNING"), r.box);
    if (r.box) {
      EXPECT_TRUE(qeltest::has(out, "subroutine s0line "));
      EXPECT_TRUE(inorder(out, {" i=   3", " s0(i)=   0.000", " ===> skipping line plot"}));
    }
  }
}
