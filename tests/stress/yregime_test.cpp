// The tectonic regime: values on the 0-3 scale, the frame settings kept by
// srepyregime, and the frame drawn by repyregime (records read back, a page
// rendered by Ghostscript).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "general/console.h"
#include "plot/attrib.h"
#include "plot/axes/drawrec.h"
#include "plot/pstest.h"
#include "plot/psstate.h"
#include "stress/yregime.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::inorder;

namespace {

// The frame's settings as srepyregime passes them, in its argument order.
struct frameargs {
  float xw1 = 0, xw2 = 0, xwd = 0;
  ftext<20> xwlab;
  int nxwdig = 0;
  float xwsiz = 0;
  int nxsubtic = 0;
  float yw1 = 0, yw2 = 0, ywd = 0;
  ftext<20> ywlab;
  int nywdig = 0;
  float ywsiz = 0;
  int nysubtic = 0;
  void call(int intera) {
    srepyregime(xw1, xw2, xwd, xwlab, nxwdig, xwsiz, nxsubtic, yw1, yw2, ywd, ywlab, nywdig, ywsiz,
                nysubtic, intera);
  }
};

void framedefaults() {
  console quiet;
  frameargs f;
  f.call(5);
}

}  // namespace

TEST(RegimeValue, BandsAndBoundaries) {
  struct {
    float r0;
    int isv;
    float y;
  } const rows[] = {{0, 1, 1}, {0, 2, 1}, {0, 3, 3}, {1, 1, 0}, {1, 2, 2}, {1, 3, 2},
                    {0.5f, 1, 0.5f}, {0.5f, 2, 1.5f}, {0.5f, 3, 2.5f}, {0.25f, 0, -0.2f}};
  std::vector<float> r0, y(std::size(rows), 9.0f);
  std::vector<int> isv;
  for (const auto& r : rows) {
    r0.push_back(r.r0);
    isv.push_back(r.isv);
  }
  console con("\n");
  yregime1(y.data(), r0.data(), isv.data(), static_cast<int>(y.size()));
  for (std::size_t i = 0; i < y.size(); ++i) EXPECT_EQ(y[i], rows[i].y) << "row " << i + 1;
  EXPECT_TRUE(has(con.out(), "subroutine yregime1 "));
  EXPECT_TRUE(inorder(con.out(), {" PB: isv  =     0", " data nb  =    10",
                                  " ==> setting:", " y regime =  -0.20"}));
}

TEST(RegimeFrame, DefaultsCallerValuesAndFetch) {
  console con;
  frameargs f;
  f.call(5);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine srepyregime", " INITIALIZING TECTONIC REGIMER FRAME PARAMETERS"}));
  EXPECT_EQ(f.xwlab.trim(), "r0");
  EXPECT_EQ(f.ywlab.trim(), "Tectonic regime");
  const float got[] = {f.xw1, f.xw2, f.xwd, f.xwsiz, f.yw1, f.yw2, f.ywd, f.ywsiz};
  const float want[] = {0, 1, 1, 0.5f, -3, 3, 2, 0.5f};
  EXPECT_TRUE(std::equal(got, got + 8, want));
  EXPECT_EQ(yregframw.nxwdig, 1);
  EXPECT_EQ(yregframw.nysubtic, 3);
  // Caller's values stored untested, labels cut to 5 and 15.
  f.xwd = -4.0f;
  f.nywdig = 7;
  f.xwlab = "r0 ratio";
  f.ywlab = "Tectonic regime y";
  f.call(1);
  frameargs back;
  back.call(3);
  EXPECT_EQ(back.xwd, -4.0f);
  EXPECT_EQ(back.nywdig, 7);
  EXPECT_EQ(back.xwlab.str(), "r0 ra" + std::string(15, ' '));
  EXPECT_EQ(back.ywlab.trim(), "Tectonic regime");
}

// The menu shows whatever the output level; the one-axis menu edits the
// annotation, while its user-space ends are copies that change nothing.
TEST(RegimeFrame, MenuEditsTheAxes) {
  framedefaults();
  console con("100\n1\n55\n20\n0.5\n26\nratio\n99\n200\n22\n1.5\n99\n99\n");
  iocom.lwito(2) = false;
  frameargs f;
  f.call(2);
  iocom.lwito(2) = true;
  EXPECT_TRUE(inorder(con.out(), {" r0 - Gamma BOX AXIS SET UP", " Horizontal  r0 axis .......100",
                                  "  X = r0 AXIS PARAMETERS", "  Y = gamma AXIS PARAMETERS"}));
  EXPECT_EQ(yregframw.xw1, 0.5f);
  EXPECT_EQ(yregframw.xw2, 1.0f);
  EXPECT_EQ(yregframw.xwlab.trim(), "ratio");
  EXPECT_EQ(yregframw.ywd, 1.5f);
  EXPECT_EQ(yregframw.ywlab.trim(), "Tectonic regime");
}

namespace {

class RegimeDraw : public qeltest::drawfixture {
 protected:
  void SetUp() override {
    qeltest::drawfixture::SetUp();
    framedefaults();
  }
};

int count(const qeltest::drawing& d, const std::string& text) {
  return static_cast<int>(std::count_if(d.texts.begin(), d.texts.end(),
                                        [&](const qeltest::textitem& t) { return t.text == text; }));
}

bool hasline(const qeltest::drawing& d, std::initializer_list<qeltest::pt> pts) {
  for (const auto& l : d.lines)
    if (l.size() == pts.size() &&
        std::equal(l.begin(), l.end(), pts.begin(), [](auto a, auto b) { return qeltest::near(a, b); }))
      return true;
  return false;
}

}  // namespace

// Column 1..2, box 2..6, heights 1..7 in centimetres: the zigzag in its
// point order, the band boundaries, the band labels at mid-band and "Sv"
// as the switches say; the text attributes come back as they were.
TEST_F(RegimeDraw, FrameRecords) {
  struct {
    int it, ib, il, ir;
  } const switches[] = {{1, 1, 1, 1}, {0, 0, 0, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}};
  for (const auto& s : switches) {
    float size = 0.3f, angle = 15.0f;
    int align = 3;
    {
      console quiet;
      stextsize(size, 1);
      stextangle(angle, 1);
      stextalign(align, 1);
      repyregime(1, 2, 6, 1, 7, s.it, s.ib, s.il, s.ir);
    }
    const qeltest::drawing d = drawn();
    reopen();
    EXPECT_TRUE(hasline(d, {{2, 7}, {6, 5}, {2, 3}, {6, 1}}));
    EXPECT_TRUE(hasline(d, {{1, 5}, {2, 5}}));
    EXPECT_TRUE(hasline(d, {{1, 3}, {2, 3}}));
    EXPECT_EQ(count(d, "Sv"), (s.it != 0) + (s.ib != 0));
    EXPECT_EQ(count(d, "r0"), (s.it != 0) + (s.ib != 0));
    EXPECT_EQ(count(d, "Tectonic regime"), (s.il != 0) + (s.ir != 0));
    for (const auto& t : d.texts) {
      // Where each text of the frame's own is anchored (heights in cm).
      qeltest::pt want{-1, -1};
      if (t.text == "S3") want = textmove(1.5f, 6, -6, 0, 0.5f);
      if (t.text == "S1") want = textmove(1.5f, 2, -6, 0, 0.5f);
      if (t.text == "Sv") want = t.y > 5 ? textmove(1.5f, 7.8f, -2, 0, 0.5f) : textmove(1.5f, 0.2f, -10, 0, 0.5f);
      if (want.x >= 0) {
        EXPECT_TRUE(qeltest::near(qeltest::pt{t.x, t.y}, want)) << t.text << " at " << t.x << " " << t.y;
      }
    }
    EXPECT_EQ(count(d, "S2"), 1);
    EXPECT_EQ(plt2blk.txtheight, 0.3f);
    EXPECT_EQ(plt2blk.txtangle, 15.0f);
    EXPECT_EQ(plt2blk.itxtjust, 3);
  }
}

// On a page of its own the frame renders.
using RegimePage = qeltest::psfixture;

TEST_F(RegimePage, Renders) {
  framedefaults();
  open("\n");
  qeltest::plotinsubplot1(3, 3, 1, 2);
  {
    console quiet;
    repyregime(0, 1, 5, 0, 6, 1, 1, 1, 1);
  }
  close();
  EXPECT_EQ(checkps(), "");
  EXPECT_TRUE(has(file(), "(Sv)"));
  EXPECT_TRUE(has(file(), "(S2)"));
}
