// Whole fault-data stereonets: plot types and their titles, the order of
// slips and great circles, the corner labels, numbers, colours, frames and
// data in several subplots, the empty set; and two pages rendered by
// Ghostscript.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "general/console.h"
#include "math/angles.h"
#include "plot/plotparam.h"
#include "plot/pstest.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/spfsadri.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "stereodraw.h"
#include "support/linecheck.h"

namespace qel {
namespace {

using qeltest::has;
using qeltest::record;

constexpr int framepaths = 43;   // circle, 2 diameters, 40 ticks

// n fault-slip data, normal and reverse, numbered 101, 102, ...
struct faultset {
  std::vector<float> az, dip, rak;
  std::vector<int> id, col, sub;
  explicit faultset(int n) {
    for (int i = 0; i < n; ++i) {
      az.push_back(rad(14.4f * float(i)));
      dip.push_back(rad(10.0f + 3.0f * float(i % 27)));
      rak.push_back(rad(-170.0f + 13.0f * float(i)));
      id.push_back(101 + i);
      col.push_back(i < 2 ? 3 : 5);
      sub.push_back(1);
    }
  }
  int n() const { return static_cast<int>(az.size()); }
};

class FaultNet : public qeltest::stereodraw {
 protected:
  std::vector<record> net(const std::function<void()>& f) {
    std::vector<record> v = draw(f);
    reopen();
    return v;
  }
  static std::vector<std::string> textsof(const std::vector<record>& v) {
    std::vector<std::string> t;
    for (const record& r : texts(v)) t.push_back(r.str);
    return t;
  }
  // Paths after the frame: symbols (fewer than 40 points) and circles (40).
  static std::string shapes(const std::vector<record>& v) {
    std::string s;
    const std::vector<record> p = paths(v);
    for (std::size_t i = framepaths; i < p.size(); ++i) s += p[i].pts.size() == 40 ? 'C' : 'S';
    return s;
  }
};

// Each plot type: its title, what is drawn in which order; a type out of
// range is type 1 and comes back as 1.
TEST_F(FaultNet, PlotTypesOfPlanesWithSlip) {
  const faultset f(3);
  int pairs[2] = {3, 5};
  struct {
    int itype, back;
    const char* title;
    const char* shapes;
  } const cases[] = {{1, 1, "FAULT & SL", "SSSCCC"}, {7, 1, "FAULT & SL", "SSSCCC"},
                     {2, 2, "POLES OF P", "SSS"},    {3, 3, "SLIPS", "SSS"},
                     {4, 4, "FAULT PLAN", "CCC"},    {0, 1, "FAULT & SL", "SSSCCC"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.itype);
    int itype = c.itype;
    dspgcbk.npgc = 12;
    const std::vector<record> v = net([&] {
      spfsadri(itype, 1, pairs, 0, f.az.data(), f.dip.data(), f.rak.data(), f.id.data(), f.n(),
               "Data set title", "file.dat", 0);
    });
    EXPECT_EQ(itype, c.back);
    EXPECT_EQ(shapes(v), c.shapes);
    EXPECT_EQ(textsof(v), (std::vector<std::string>{"North", "East", "N = 3", c.title, "Data set t", "file.dat"}));
    EXPECT_EQ(dspgcbk.npgc, c.back == 1 || c.back == 4 ? 40 : 12);
  }
}

// Type 4 leaves the pair in force alone; the others store the caller's.
TEST_F(FaultNet, PairStoredOnlyWithPoints) {
  const faultset f(2);
  int pairs[2] = {3, 5};
  for (int t : {4, 2}) {
    pair(7, 8);
    int itype = t;
    net([&] { spfsadri(itype, 1, pairs, 0, f.az.data(), f.dip.data(), f.rak.data(), f.id.data(), 2, "", "", 0); });
    EXPECT_EQ(dspaxbk.iaxtyp1, t == 4 ? 7 : 3);
    EXPECT_EQ(dspaxbk.iaxtyp2, t == 4 ? 8 : 5);
  }
}

TEST_F(FaultNet, PlanesWithoutSlip) {
  const faultset f(2);
  int pairs[2] = {1, -1};
  struct {
    int itype, back;
    const char* title;
    const char* shapes;
  } const cases[] = {{1, 1, "FAULT PLAN", "CC"}, {3, 1, "FAULT PLAN", "CC"}, {2, 2, "POLES OF P", "SS"}};
  for (const auto& c : cases) {
    int itype = c.itype;
    const std::vector<record> v = net([&] {
      spfadi(itype, 1, pairs, 1, f.az.data(), f.dip.data(), f.id.data(), 2, "t", "u", 0);
    });
    EXPECT_EQ(itype, c.back);
    EXPECT_EQ(shapes(v), c.shapes);
    EXPECT_EQ(textsof(v)[3], c.title);
    // Numbers on the poles only.
    EXPECT_EQ(textsof(v).size(), c.back == 2 ? 8u : 6u);
  }
}

// Numbers with inb 1 (or 1 and 3 in the colour form); colours with 2, 3.
TEST_F(FaultNet, NumbersAndColours) {
  plt2blk.loncolor = true;
  plt2blk.itxtcolor = 1;
  for (int i = 1; i <= 12; ++i) plt2blk.red(i) = float(i);
  const faultset f(3);
  int pairs[2] = {1, -1};
  struct {
    int inb;
    bool numbers, colours;
  } const cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inb);
    int itype = 1;
    const std::vector<record> v = net([&] {
      spfsadric(itype, 1, pairs, c.inb, f.az.data(), f.dip.data(), f.rak.data(), f.id.data(),
                f.col.data(), 3, "", "", 0);
    });
    const std::vector<std::string> t = textsof(v);
    EXPECT_EQ(t.size(), c.numbers ? 9u : 6u);
    if (c.numbers) {
      EXPECT_EQ(t[6], "101");
    }
    // Colour records of the great circles (each follows the path it strokes):
    // to 3, then to 5.
    int colours = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
      colours += v[i].k == record::color && v[i - 1].k == record::path && v[i - 1].pts.size() == 40;
    EXPECT_EQ(colours, c.colours ? 2 : 0);
    EXPECT_EQ(plt2blk.ilinecolor, 1);
  }
  int itype = 1;
  const std::vector<record> v = net([&] {
    spfsadri(itype, 1, pairs, 1, f.az.data(), f.dip.data(), f.rak.data(), f.id.data(), 3, "", "", 0);
  });
  EXPECT_EQ(textsof(v).size(), 9u);
}

// Three frames, each with the whole count; each datum in its own subplot;
// the last datum's subplot stays current.
TEST_F(FaultNet, SeveralSubplots) {
  subplotsbeside(3);
  faultset f(3);
  f.sub = {3, 1, 2};
  const int frames[3] = {1, 2, 3};
  int pairs[2] = {1, -1};
  int itype = 3;
  const std::vector<record> v = net([&] {
    spfsadris(itype, frames, 3, pairs, 1, f.az.data(), f.dip.data(), f.rak.data(), f.id.data(),
              f.sub.data(), 3, "lower left", "upper left", 0);
  });
  EXPECT_EQ(plt1blk.isubplot, 2);
  const std::vector<std::string> t = textsof(v);
  ASSERT_EQ(t.size(), 3u * 6u + 3u);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(t[static_cast<std::size_t>(6 * j + 2)], "N = 3");
  // Datum 1 (number 101) in subplot 3, 5 cm * 2 to the right.
  const std::vector<record> tx = texts(v);
  EXPECT_EQ(tx[18].str, "101");
  EXPECT_GT(tx[18].pts[0].x, 8.5f);
  EXPECT_EQ(tx[19].str, "102");
  EXPECT_LT(tx[19].pts[0].x, 1.5f);
  EXPECT_EQ(tx[20].str, "103");
  EXPECT_GT(tx[20].pts[0].x, 3.5f);
  EXPECT_LT(tx[20].pts[0].x, 6.5f);
}

// The empty set: the net and "N = 0", nothing else, no box.
TEST_F(FaultNet, EmptySet) {
  const faultset f(1);
  int pairs[2] = {1, -1};
  for (int t = 1; t <= 4; ++t) {
    int itype = t;
    std::string out;
    std::vector<record> v;
    {
      qeltest::console con;
      spfsadri(itype, 1, pairs, 1, f.az.data(), f.dip.data(), f.rak.data(), f.id.data(), 0, "", "", 0);
      out = con.out();
    }
    v = records();
    reopen();
    EXPECT_EQ(out, "");
    EXPECT_EQ(paths(v).size(), static_cast<std::size_t>(framepaths));
    EXPECT_EQ(textsof(v)[2], "N = 0");
  }
}

TEST_F(FaultNet, CountOfAFullSet) {
  static const faultset f(1100);
  int pairs[2] = {1, -1};
  int itype = 4;
  const std::vector<record> v = net([&] {
    spfsadri(itype, 1, pairs, 0, f.az.data(), f.dip.data(), f.rak.data(), f.id.data(), 1100, "", "", 0);
  });
  EXPECT_EQ(textsof(v)[2], "N = 1100");
  EXPECT_EQ(shapes(v), std::string(1100, 'C'));
}

// Pages of the standard layout, rendered by Ghostscript.
class FaultNetPage : public qeltest::psfixture {
 protected:
  void SetUp() override {
    psfixture::SetUp();
    qeltest::console quiet;
    int iproj = proj_schmidt_retro;
    sspro(iproj, mode_caller);
    int i1 = 1, i2 = -1;
    sdspaxsymb(i1, i2, mode_defaults);
    int n = 40;
    sdspgc(n, mode_defaults);
  }
  void page(const char* name) {
    open("\n", name);
    qeltest::console quiet;
    splotparam2(mode_defaults);   // the attributes of a new plot file
    sqelplot(mode_defaults);
    srepstereo0(mode_defaults);
  }
};

TEST_F(FaultNetPage, FourPlotTypesOnOnePage) {
  const faultset f(25);
  page("types.ps");
  int pairs[2] = {3, -3};
  for (int t = 1; t <= 4; ++t) {
    qeltest::console quiet;
    int itype = t;
    spfsadri(itype, t, pairs, t == 2 ? 1 : 0, f.az.data(), f.dip.data(), f.rak.data(), f.id.data(), 25,
             "Twenty-five faults", "faults25.txt", 0);
  }
  close();
  EXPECT_EQ(checkps("types.ps"), "");
  const std::string ps = file("types.ps");
  EXPECT_TRUE(has(ps, "(N = 25)"));
  EXPECT_TRUE(has(ps, "(FAULT & SL)"));
  EXPECT_TRUE(has(ps, "(POLES OF P)"));
  EXPECT_TRUE(has(ps, "(125)"));
}

TEST_F(FaultNetPage, ThreeFramesOnOnePage) {
  faultset f(25);
  for (int i = 0; i < 25; ++i) f.sub[static_cast<std::size_t>(i)] = 1 + i % 3;
  page("frames.ps");
  const int frames[3] = {1, 2, 3};
  int pairs[2] = {1, -1};
  int itype = 1;
  {
    qeltest::console quiet;
    spfsadris(itype, frames, 3, pairs, 0, f.az.data(), f.dip.data(), f.rak.data(), f.id.data(),
              f.sub.data(), 25, "Twenty-five faults", "faults25.txt", 0);
  }
  close();
  EXPECT_EQ(checkps("frames.ps"), "");
  const std::string ps = file("frames.ps");
  EXPECT_EQ(qeltest::countsub(ps, "(N = 25)"), 3);
  EXPECT_EQ(qeltest::countsub(ps, "(FAULT & SL)"), 3);
}

}  // namespace
}  // namespace qel
