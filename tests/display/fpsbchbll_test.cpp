// Beach-ball pages: the P, B, T axes of a plane (worked cases, the defining
// vectors, published GCMT axes), the module's start-up values and menu, and
// whole plot files drawn through the menu, read back and rendered by
// Ghostscript.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/fpsbchbll.h"
#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/euler.h"
#include "plot/colortable.h"
#include "plot/pstest.h"
#include "plot/psstate.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/sspro.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::inorder;

namespace {

constexpr float radpd = 3.14159265f / 180.0f;

struct axis {
  float az, pl;   // degrees
};

// Unit vector (North, East, Down) of an axis given in degrees.
void tovec(float* v, axis a) {
  const float az = a.az * radpd, pl = a.pl * radpd;
  v[0] = std::cos(az) * std::cos(pl);
  v[1] = std::sin(az) * std::cos(pl);
  v[2] = std::sin(pl);
}

// Angle in degrees between the lines of two axes (senses ignored).
float lineangle(axis a, axis b) {
  float u[3], v[3];
  tovec(u, a);
  tovec(v, b);
  const float c = std::fabs(u[0] * v[0] + u[1] * v[1] + u[2] * v[2]);
  return std::acos(std::fmin(c, 1.0f)) / radpd;
}

// P, B, T of a plane given in degrees.
void pbt(axis* out, float strike, float dip, float rake, float phi0) {
  float az[3], pl[3];
  fsadr2steff(az, pl, strike * radpd, dip * radpd, rake * radpd, phi0 * radpd);
  for (int i = 0; i < 3; ++i) out[i] = {az[i] / radpd, pl[i] / radpd};
}

class AxesOfAPlane : public ::testing::Test {
 protected:
  void SetUp() override {
    console quiet;
    trigoset();
  }
};

}  // namespace

// The worked cases: an oblique fault with phi0 0 and 30 degrees (B does not
// move), a thrust dipping east (P East-West, B North-South, T vertical).
TEST_F(AxesOfAPlane, WorkedCases) {
  struct {
    float strike, dip, rake, phi0;
    axis want[3];
  } const rows[] = {
      {30, 60, 45, 0, {{-29.90f, -4.56f}, {56.57f, 37.76f}, {-114.07f, 51.87f}}},
      {30, 60, 45, 30, {{-20.36f, -16.28f}, {56.57f, 37.76f}, {-91.67f, 47.66f}}},
  };
  for (const auto& r : rows) {
    axis got[3];
    pbt(got, r.strike, r.dip, r.rake, r.phi0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(got[i].az, r.want[i].az, 0.01f) << "phi0 " << r.phi0 << " axis " << i + 1;
      EXPECT_NEAR(got[i].pl, r.want[i].pl, 0.01f) << "phi0 " << r.phi0 << " axis " << i + 1;
    }
  }
  axis t[3];
  pbt(t, 0, 45, 90, 0);
  EXPECT_NEAR(lineangle(t[0], {90, 0}), 0, 0.01f);
  EXPECT_NEAR(lineangle(t[1], {0, 0}), 0, 0.01f);
  // Near the vertical the arc sine of a rounded component is good to a few
  // hundredths of a degree.
  EXPECT_NEAR(t[2].pl, 90, 0.05f);
  for (const axis& a : t) EXPECT_TRUE(std::isfinite(a.az) && std::isfinite(a.pl));
}

// With phi0 = 0, P = (slip + normal)/sqrt 2, B = normal x slip and
// T = (normal - slip)/sqrt 2, from the EG matrix of (strike, dip, -rake);
// flat, vertical and pure dip-slip or strike-slip planes included. The
// tolerance is that of a plunge near 90 degrees taken from its sine.
TEST_F(AxesOfAPlane, FromSlipAndNormal) {
  const float planes[][3] = {{0, 0, 0},     {0, 90, 0},    {120, 90, 180}, {200, 35, -90},
                             {10, 45, 90},  {359, 89, -180}, {75, 20, 170}, {300, 70, -35}};
  for (const auto& p : planes) {
    float th = p[0] * radpd, ph = p[1] * radpd, ps = -p[2] * radpd, eg[9];
    eu2se123(eg, &th, &ph, &ps, 1, 1);
    const float* slip = eg;
    const float* bvec = eg + 3;
    const float* normal = eg + 6;
    float az[3], pl[3];
    fsadr2steff(az, pl, p[0] * radpd, p[1] * radpd, p[2] * radpd, 0.0f);
    const float s = 1.0f / std::sqrt(2.0f);
    const float want[3][3] = {{(slip[0] + normal[0]) * s, (slip[1] + normal[1]) * s, (slip[2] + normal[2]) * s},
                              {bvec[0], bvec[1], bvec[2]},
                              {(normal[0] - slip[0]) * s, (normal[1] - slip[1]) * s, (normal[2] - slip[2]) * s}};
    for (int i = 0; i < 3; ++i) {
      float v[3];
      tovec(v, {az[i] / radpd, pl[i] / radpd});
      for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(v[c], want[i][c], 5e-4f) << p[0] << "/" << p[1] << "/" << p[2] << " axis " << i + 1;
    }
  }
}

namespace {

// One GCMT event: published T, N (B) and P axes and both nodal planes, all
// from line 5 of its five lines.
struct ndkevent {
  std::string name;
  axis t, n, p;
  float planes[2][3];
};

std::vector<ndkevent> readndk(const std::string& path) {
  std::vector<ndkevent> ev;
  std::ifstream f(path);
  std::string l[5];
  while (std::getline(f, l[0]) && std::getline(f, l[1]) && std::getline(f, l[2]) &&
         std::getline(f, l[3]) && std::getline(f, l[4])) {
    std::istringstream in(l[4]);
    std::string version;
    float val = 0, m0 = 0;
    ndkevent e;
    e.name = l[1].substr(0, l[1].find(' '));
    in >> version >> val >> e.t.pl >> e.t.az >> val >> e.n.pl >> e.n.az >> val >> e.p.pl >> e.p.az >> m0;
    for (auto& pl : e.planes) in >> pl[0] >> pl[1] >> pl[2];
    if (in) ev.push_back(e);
  }
  return ev;
}

}  // namespace

// Published focal mechanisms: either nodal plane gives the published P, B
// and T lines within a few degrees (the planes are rounded to degrees, the
// axes come from the full moment tensor; the largest difference is 1.4).
TEST_F(AxesOfAPlane, GcmtEvents) {
  const std::string dir = std::string(QEL_SHARED_TESTDATA) + "/01_ndk/";
  if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no shared test data";
  std::vector<ndkevent> ev;
  for (const char* f : {"obspy_C200604092050A.ndk", "obspy_multiple_events.ndk", "oqmbtk_gcmt_sample.ndk",
                        "strec_test.ndk", "gcmt3d_qcmt.ndk"}) {
    const auto e = readndk(dir + f);
    ev.insert(ev.end(), e.begin(), e.end());
  }
  ASSERT_EQ(ev.size(), 877u);
  for (const ndkevent& e : ev) {
    for (const auto& plane : e.planes) {
      axis got[3];
      pbt(got, plane[0], plane[1], plane[2], 0);
      const axis want[3] = {e.p, e.n, e.t};
      for (int i = 0; i < 3; ++i) {
        EXPECT_LE(lineangle(got[i], want[i]), 3.0f) << e.name << " plane " << plane[0] << "/" << plane[1] << "/" << plane[2]
                           << " axis " << i + 1;
      }
    }
  }
}

namespace {

// The module's tests: a fresh run's projection, symbol pair and start-up
// values in a temporary working folder, and a set of 41 mechanisms (a
// published pair of nodal planes turned about the vertical), in degrees.
class BeachBalls : public qeltest::psfixture {
 protected:
  static constexpr int mdata = 41;
  std::vector<float> az1, dip1, rak1, az2, dip2, rak2;
  std::vector<ftext<35>> label;

  void SetUp() override {
    psfixture::SetUp();
    console quiet;
    scolortable(mode_defaults);   // the colour table of a fresh run
    int iproj = proj_schmidt_retro;
    sspro(iproj, mode_caller);
    int i1 = 1, i2 = -1;
    sdspaxsymb(i1, i2, mode_defaults);
    startup();
    for (int k = 1; k <= mdata; ++k) {
      const float turn = static_cast<float>(7 * k);
      az1.push_back(std::fmod(49.0f + turn, 360.0f));
      dip1.push_back(30.0f);
      rak1.push_back(106.0f);
      az2.push_back(std::fmod(211.0f + turn, 360.0f));
      dip2.push_back(61.0f);
      rak2.push_back(81.0f);
      label.emplace_back("ev" + std::to_string(k));
    }
  }
  static void startup() {
    float a = 0;
    ftext<35> l;
    fpsbchbll(&a, &a, &a, &a, &a, &a, &l, 1, 1, 32, 0, mode_defaults);
  }
  // One visit with the typed answers; its console output.
  std::string visit(const std::string& answers, int ndata, int itypea = 1, int m = mdata) {
    console con(answers);
    fpsbchbll(az1.data(), dip1.data(), rak1.data(), az2.data(), dip2.data(), rak2.data(), label.data(), m,
              ndata, 32, itypea, mode_caller_menu);
    return con.out();
  }
};

// A text of the plot file: its body and move point in cm, on its page.
struct pstext {
  std::string text;
  float x, y;
  int page;
};

// The texts of a plot file of type 1 or 2 and its number of pages.
std::vector<pstext> textsof(const std::string& ps, int* pages = nullptr) {
  std::vector<pstext> v;
  int page = 0;
  bool inpath = false;
  float mx = 0, my = 0;
  for (const std::string& l : qeltest::lines(ps)) {
    float a = 0, b = 0;
    char op[16] = {};
    const bool point = std::sscanf(l.c_str(), "%f %f %15s", &a, &b, op) == 3;
    if (l.rfind("%%Page:", 0) == 0) ++page;
    if (l == "np" || l == "newpath") inpath = true;
    else if (l == "sk" || l == "stroke") inpath = false;
    else if (!inpath && point && (std::string(op) == "M" || std::string(op) == "moveto")) mx = a, my = b;
    else if (!inpath && !l.empty() && l[0] == '(')
      v.push_back({l.substr(1, l.rfind(')') - 1), mx / 28.35f, my / 28.35f, page});
  }
  if (pages) *pages = page;
  return v;
}

const pstext* find(const std::vector<pstext>& v, const std::string& text, int page) {
  for (const pstext& t : v)
    if (t.text == text && t.page == page) return &t;
  return nullptr;
}

}  // namespace

TEST_F(BeachBalls, StartUpValues) {
  console con;
  startup();
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine fpsbchbll  ", " INITIALIZING FPS PLOT PARAMETERS"}));
  const fpsbchbllblk_t& b = fpsbchbllblk;
  EXPECT_EQ(b.pfnam.trim(), "fps_bb.ps");
  const int pairs[3][2] = {{1, -1}, {4, -4}, {3, -3}};
  for (int a = 1; a <= 3; ++a)
    for (int s = 1; s <= 2; ++s) EXPECT_EQ(b.ipbtsymb(s, a), pairs[a - 1][s - 1]);
  const float sc1[6] = {4, 4, 1.5f, 0, 0, 1.5f};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(b.sc1(i), sc1[i - 1]);
  EXPECT_EQ(b.sysiz1, 0.3f);
}

// The menu in full at the second output level, only the banner and the
// prompt without it; the frame settings reset on entry; leaving with the
// plot file closed touches no attribute.
TEST_F(BeachBalls, MenuAndLevels) {
  const std::string out = visit("99\n", 41, 0);
  EXPECT_TRUE(inorder(out, {" @ subroutine srepstereo0", " @ subroutine fpsbchbll  ", " SET UP:",
                            " DATA:", " maximum nb of data =     41", " current nb of data =     41",
                            " angles in radians  : T", " PLOT:", " plot file name: fps_bb.ps           ",
                            " open plot file  ..............10", " stereo type..................300",
                            " symbol types ................310", " RUN = PLOT FPS .............1000",
                            " EXIT .........................99", " Enter your choice"}));
  EXPECT_FALSE(has(out, "WARNING"));
  iocom.lwito(2) = false;
  const std::string quiet = visit("99\n", 41);
  iocom.lwito(2) = true;
  EXPECT_TRUE(has(quiet, " @ subroutine fpsbchbll  "));
  EXPECT_TRUE(has(quiet, " Enter your choice"));
  EXPECT_FALSE(has(quiet, "SET UP:"));
  EXPECT_FALSE(has(quiet, "RUN = PLOT FPS"));
}

// 41 data: three pages with their captions on the console and in the file,
// the first column of balls filled bottom-up, the last page holding datum
// 41 alone; the next-plot menu before pages 2 and 3 only; Ghostscript
// renders the three pages.
TEST_F(BeachBalls, FortyOneData) {
  const std::string out = visit("1000\n\n\n\n\n99\n", 41);
  EXPECT_TRUE(inorder(out, {" PLOTTING Page 1/3", " Data 1 -> 20", " IT IS SUGGESTED TO CLEAR THE PLOT",
                            " PLOTTING Page 2/3", " Data 21 -> 40", " IT IS SUGGESTED TO CLEAR THE PLOT",
                            " PLOTTING Page 3/3", " Data 41 -> 41"}));
  EXPECT_EQ(qeltest::countof(out, " IT IS SUGGESTED TO CLEAR THE PLOT"), 2);
  EXPECT_TRUE(iocom.lop);
  close();
  EXPECT_EQ(checkps("fps_bb.ps"), "");
  int pages = 0;
  const std::vector<pstext> t = textsof(file("fps_bb.ps"), &pages);
  EXPECT_EQ(pages, 3);
  for (const char* c : {"Page 1/3", "Data 1 -> 20"}) EXPECT_TRUE(find(t, c, 1)) << c;
  for (const char* c : {"Page 3/3", "Data 41 -> 41"}) EXPECT_TRUE(find(t, c, 3)) << c;
  EXPECT_EQ(qeltest::countsub(file("fps_bb.ps"), "Subroutine fpsbchbll v 7.0 on 01-05-2010"), 3);
  // Labels 1.8 cm below the centre, centred at mid height (0.2 cm lower).
  struct {
    const char* label;
    int page;
    float x, y;   // centre of the ball, cm
  } const balls[] = {{"ev1", 1, 4, 4},   {"ev5", 1, 4, 22},     {"ev6", 1, 8.5f, 4},
                     {"ev20", 1, 17.5f, 22}, {"ev21", 2, 4, 4}, {"ev41", 3, 4, 4}};
  for (const auto& b : balls) {
    const pstext* l = find(t, b.label, b.page);
    ASSERT_TRUE(l) << b.label;
    EXPECT_NEAR(l->x, b.x, 2e-3f) << b.label;
    EXPECT_NEAR(l->y, b.y - 1.8f - 0.2f, 2e-3f) << b.label;
  }
  EXPECT_FALSE(find(t, "ev21", 1));
  EXPECT_FALSE(find(t, "ev42", 3));
}

// No data: the plot file is opened and nothing drawn; with the file already
// open, the next-plot menu comes first. Leaving sets back the attributes the
// file had.
TEST_F(BeachBalls, NoData) {
  const std::string out = visit("1000\n\n\n99\n", 0);
  EXPECT_TRUE(iocom.lop);
  EXPECT_FALSE(has(out, "PLOTTING"));
  EXPECT_FALSE(has(out, "IT IS SUGGESTED TO CLEAR THE PLOT"));
  const std::string again = visit("1000\n\n99\n", -3);
  EXPECT_TRUE(has(again, " current nb of data =      0"));
  EXPECT_TRUE(has(again, "IT IS SUGGESTED TO CLEAR THE PLOT"));
  EXPECT_FALSE(has(again, "PLOTTING"));
  EXPECT_EQ(plt2blk.txtheight, 0.5f);
  EXPECT_EQ(plt2blk.symbsize, 0.4f);
  EXPECT_EQ(plt2blk.itxtjust, -1);
  close();
  EXPECT_EQ(checkps("fps_bb.ps"), "");
  int pages = 0;
  EXPECT_TRUE(textsof(file("fps_bb.ps"), &pages).empty());
  EXPECT_EQ(pages, 2);
  for (const std::string& l : body("fps_bb.ps")) EXPECT_NE(l, "newpath");
}

// More data than the arrays hold: a warning and the arrays' data only.
TEST_F(BeachBalls, CountBeyondTheArrays) {
  const std::string out = visit("\n1000\n\n\n99\n", 30, 1, 12);
  EXPECT_TRUE(has(out, "WARNING"));
  EXPECT_TRUE(inorder(out, {" current nb of data =     30", " maximum nb of data =     12",
                            " ===> plotting only     12 data", " current nb of data =     12",
                            " Data 1 -> 12"}));
  close();
  const std::vector<pstext> t = textsof(file("fps_bb.ps"));
  EXPECT_TRUE(find(t, "ev12", 1));
  EXPECT_FALSE(find(t, "ev13", 1));
}

// Angles in degrees (itypea 1) and the same angles in radians (any other
// itypea) draw the same page.
TEST_F(BeachBalls, DegreesAndRadians) {
  visit("1000\n\n\n99\n", 3, 1);
  close();
  const std::string degrees = file("fps_bb.ps");
  std::filesystem::remove(dir.file("fps_bb.ps"));
  for (auto* col : {&az1, &dip1, &rak1, &az2, &dip2, &rak2})
    for (float& x : *col) x = rad(x);
  visit("1000\n\n\n99\n", 3, 2);
  close();
  EXPECT_EQ(file("fps_bb.ps"), degrees);
}

// The symbol pairs are edited in place for later pages; the stereonet pair
// is left at the pair of the last axis drawn (T).
TEST_F(BeachBalls, SymbolPairs) {
  const std::string out = visit("310\n10\n5\n99\n99\n20\n-7\n99\n99\n", 1);
  EXPECT_TRUE(inorder(out, {" choose symbols for P", " choose symbols for B", " choose symbols for T"}));
  EXPECT_EQ(fpsbchbllblk.ipbtsymb(1, 1), 5);
  EXPECT_EQ(fpsbchbllblk.ipbtsymb(2, 3), -7);
  EXPECT_EQ(dspaxbk.iaxtyp1, 1);
  visit("1000\n\n\n99\n", 1);
  EXPECT_EQ(dspaxbk.iaxtyp1, 3);
  EXPECT_EQ(dspaxbk.iaxtyp2, -7);
  close();
  EXPECT_EQ(checkps("fps_bb.ps"), "");
}

// The scaling menu edits the lower-left ball's map: left unchanged it keeps
// the start-up map; changed, the next pages follow it.
TEST_F(BeachBalls, Scaling) {
  const std::string out = visit("11\n\n99\n", 1);
  EXPECT_TRUE(inorder(out, {" ===============================", "  SCALING FOR LOWER LEFT STEREO ",
                            " ==============================="}));
  const float start[6] = {4, 4, 1.5f, 0, 0, 1.5f};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(fpsbchbllblk.sc1(i), start[i - 1]);
  visit("11\ny\n2\n3\n1\n0\n0\n1\n1000\n\n\n99\n", 6);
  const float changed[6] = {2, 3, 1, 0, 0, 1};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(fpsbchbllblk.sc1(i), changed[i - 1]);
  close();
  const std::vector<pstext> t = textsof(file("fps_bb.ps"));
  struct {
    const char* label;
    float x, y;
  } const balls[] = {{"ev1", 2, 3}, {"ev5", 2, 15}, {"ev6", 5, 3}};
  for (const auto& b : balls) {
    const pstext* l = find(t, b.label, 1);
    ASSERT_TRUE(l) << b.label;
    EXPECT_NEAR(l->x, b.x, 2e-3f) << b.label;
    EXPECT_NEAR(l->y, b.y - 1.2f - 0.2f, 2e-3f) << b.label;
  }
}
