// The distribution, coordinate, regime and triangle pages of the
// stress-tensor display: upward axes turned down, the listings of each code,
// the boxes and windows of each picture, the area-corrected overlay and its
// refusal, the axes against a coordinate (S2 with its two symbols), the
// coordinate histograms, and the regime and triangle pages.
#include <sstream>

#include "display/sttdisptest.h"
#include "histo/blkhst8.h"
#include "plot/psstate.h"

namespace qeltest {
namespace {

using qel::blkhst8;
using qel::qelhisblk;
using win = std::vector<float>;

class stthist : public sttdisp {
 protected:
  // Four tensors of type 262 (two coordinates): S1 of tensor 2 and S2 of
  // tensor 2 point upward. Plunges keep clear of the 5-degree bin bounds.
  void axesset() {
    settype(262);
    const float a[4][3][2] = {{{10, 81}, {100, 1}, {190, 9}},
                              {{200, -31}, {300, -20}, {110, 2}},
                              {{45, 86}, {135, 4}, {315, 3}},
                              {{300, 6}, {30, 21}, {210, 69}}};
    for (int i = 1; i <= 4; ++i) {
      for (int k = 1; k <= 3; ++k) angles(i, k, a[i - 1][k - 1][0], a[i - 1][k - 1][1]);
      b.rstt(i, col(b.ivccstt(1))) = -170.0f + 10.0f * static_cast<float>(i);   // longitude
      b.rstt(i, col(b.ivccstt(2))) = 40.0f + static_cast<float>(i);             // latitude
    }
  }
  // The texts drawn in the plot file, in order.
  static std::vector<std::string> texts(const std::string& file) {
    std::vector<std::string> t;
    std::istringstream in(readfile(file));
    for (std::string l; std::getline(in, l);)
      if (!l.empty() && l[0] == '(') t.push_back(l.substr(1, l.rfind(')') - 1));
    return t;
  }
  static bool drawn(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  // The histogram numbers of the listings written, in order.
  static std::vector<int> listed(const std::string& out) {
    std::vector<int> v;
    const std::string head = " Histogram number   =";
    for (const std::string& l : lines(out))
      if (l.rfind(head, 0) == 0) v.push_back(std::stoi(l.substr(head.size())));
    return v;
  }
  static win square(float r) { return {-r, r, -r, r}; }
};

// Check that an upward axis is counted at its opposite direction.
TEST(sttdispdown, UpwardAxesTurnDown) {
  struct {
    float a, p, wanta, wantp;
  } const cases[] = {
      {200, -30, 20, 30}, {180, -10, 0, 10}, {0, -10, 180, 10}, {90, 0, 90, 0},
      {359, -89, 179, 89}, {270, 45, 270, 45},
  };
  for (const auto& c : cases) {
    float a = c.a, p = c.p;
    qel::sttdispdownward(a, p);
    EXPECT_EQ(a, c.wanta) << c.a << " " << c.p;
    EXPECT_EQ(p, c.wantp) << c.a << " " << c.p;
  }
}

// With the listing switch on each code lists its slots per axis in step
// order (4 azimuth, 5 plunge, 10 corrected); off, nothing is listed.
TEST_F(stthist, ListingsOfEachCode) {
  const std::vector<int> az = {4, 5, 4, 5, 4, 5}, cmp = {4, 5, 10, 4, 5, 10, 4, 5, 10},
                         corr = {5, 10, 5, 10, 5, 10};
  struct {
    int code;
    bool on;
    std::vector<int> want;
  } const cases[] = {
      {200, true, az},   {201, true, cmp},  {205, true, az}, {206, true, cmp},
      {210, true, corr}, {215, true, corr}, {201, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    axesset();
    qel::sttdispset.lhistowrite = c.on;
    const std::string out = run(std::to_string(c.code) + "\n\n\n20\n\n99\n");
    EXPECT_EQ(listed(out), c.want);
    rendered("stt.ps", 1);
    std::filesystem::remove("stt.ps");
  }
}

// The pictures of each code: S1 in subplots 7 and 10 (one azimuth per
// 5-degree bin; plunges 6, 31, 81, 86 one per bin, corrected 1, 1, 8, 23),
// plot types, titles of S3 and the rose's count.
TEST_F(stthist, PicturesOfEachCode) {
  const win azxy = {0, 360, 0, 1}, plxy = {0, 90, 0, 1}, corrxy = {0, 90, 0, 23};
  struct {
    int code;
    win left, right;
    int azt, plt;   // plot types left in the azimuth and plunge slots (0: not checked)
  } const cases[] = {
      {200, azxy, plxy, 1, 1},          {201, azxy, corrxy, 1, 1},
      {205, square(1), square(1), 5, 3}, {206, square(1), square(23), 5, 3},
      {210, corrxy, plxy, 0, 1},        {215, square(23), square(1), 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    axesset();
    run(std::to_string(c.code) + "\n\n\n20\n\n99\n");
    EXPECT_EQ(window(7), c.left);
    EXPECT_EQ(window(10), c.right);
    if (c.azt != 0) {
      EXPECT_EQ(blkhst8.ipltypehst0(qelhisblk.ihaz), c.azt);
    }
    EXPECT_EQ(blkhst8.ipltypehst0(qelhisblk.ihdip), c.plt);
    EXPECT_EQ(blkhst8.labelhst0(5, qelhisblk.ihaz).trim(), "Azimuth S3");
    EXPECT_EQ(blkhst8.labelhst0(5, qelhisblk.ihdip).trim(), "Plunge S3");
    const bool rose = c.code == 205 || c.code == 206 || c.code == 215;
    EXPECT_EQ(drawn(texts("stt.ps"), "N = 4"), rose);
    rendered("stt.ps", 1);
    std::filesystem::remove("stt.ps");
  }
}

// The overlay: the corrected frame and values first, then the plain plunge
// frame and values over them, both on the corrected Y extent; every axis
// (S1 before S2) gets all its pictures before the next.
TEST_F(stthist, OverlayOrderAndCommonExtent) {
  axesset();
  run("201\n\n\n20\n\n99\n");
  EXPECT_EQ(blkhst8.itypehst0(qelhisblk.ihdipcmp), qel::hstplungeweighted);
  EXPECT_EQ(blkhst8.ymaxhst0(qelhisblk.ihdip), blkhst8.ymaxhst0(qelhisblk.ihdipcmp));
  EXPECT_EQ(blkhst8.yminhst0(qelhisblk.ihdip), blkhst8.yminhst0(qelhisblk.ihdipcmp));
  const std::vector<std::string> t = texts("stt.ps");
  std::string seq;
  for (const std::string& s : t)
    if (s.rfind("Azimuth S", 0) == 0 || s.rfind("Plunge", 0) == 0) seq += s + ";";
  EXPECT_EQ(seq,
            "Azimuth S1;Plunge S1;Plunge weighted N;Plunge weighted N;Plunge S1;"
            "Azimuth S2;Plunge S2;Plunge weighted N;Plunge weighted N;Plunge S2;"
            "Azimuth S3;Plunge S3;Plunge weighted N;Plunge weighted N;Plunge S3;");
  // The corrected bars (white) come before the plain frame, the plain bars
  // (its fill colour) after it.
  const std::string ps = readfile("stt.ps");
  const auto wtitle = ps.find("(Plunge weighted N)");
  const auto plain = ps.find("(Plunge S1)", wtitle);
  const std::string white = " 1.000  1.000  1.000 setrgbcolor fill";
  const auto bar = ps.find(white, wtitle);
  EXPECT_LT(bar, plain);
  EXPECT_NE(ps.find("setrgbcolor fill", plain), std::string::npos);
  EXPECT_EQ(ps.find(white, plain) > ps.find("(Azimuth S2)"), true);
}

// A weighting refused (the corrected slot on another X axis): its box for
// every axis, and the plain plunge alone on its own extent, the corrected
// slot never drawn.
TEST_F(stthist, RefusedWeightingDrawsThePlainPlunge) {
  for (int code : {201, 215}) {
    SCOPED_TRACE(code);
    axesset();
    blkhst8.ixhst0(qelhisblk.ihdipcmp) = blkhst8.ixhst0(qelhisblk.ihaz);
    const std::string out = run(std::to_string(code) + "\n\n\n\n\n\n20\n\n99\n");
    EXPECT_EQ(countof(out, " ==> DIFFERENT X AXIS "), 3);
    const win plain = code == 201 ? win{0, 90, 0, 1} : square(1);
    EXPECT_EQ(window(code == 201 ? 10 : 7), plain);
    EXPECT_FALSE(drawn(texts("stt.ps"), "Plunge weighted N"));
    rendered("stt.ps", 1);
    std::filesystem::remove("stt.ps");
    blkhst8.ixhst0(qelhisblk.ihdipcmp) = blkhst8.ixhst0(qelhisblk.ihdip);
  }
}

// One tensor: one value per slot, rose radius its count, "N = 1".
TEST_F(stthist, OneTensorRose) {
  axesset();
  run("62\n1\n206\n\n\n20\n\n99\n");
  EXPECT_EQ(window(7), square(1));
  EXPECT_EQ(window(10), square(8));   // plunge 81: 1 x 7.654
  EXPECT_EQ(blkhst8.labelhst0(6, qelhisblk.ihaz).trim(), "N = 1");
  EXPECT_EQ(blkhst8.labelhst0(6, qelhisblk.ihdipcmp).trim(), "N = 1");
  EXPECT_EQ(blkhst8.ntothst0(qelhisblk.ihdip), 1);
  rendered("stt.ps", 1);
}

// An empty set: empty slots get a window of height 1 (rose radius 1); the
// frames of the empty X-Y slots pause on their flat Y annotation.
TEST_F(stthist, EmptySlotsGetAUnitWindow) {
  for (int code : {205, 206, 201}) {
    SCOPED_TRACE(code);
    settype(262);
    b.nstt = 0;
    // The entry box, the code, the file opening, the pauses, then closing.
    run("\n" + std::to_string(code) + "\n\n\n" + std::string(40, '\n') + "20\n\n99\n");
    EXPECT_EQ(window(7), code == 201 ? (win{0, 360, 0, 1}) : square(1));
    EXPECT_EQ(window(12), code == 201 ? (win{0, 90, 0, 1}) : square(1));
    rendered("stt.ps", 1);
    std::filesystem::remove("stt.ps");
  }
}

// Coordinate plots without a coordinate chosen: the box, nothing drawn.
TEST_F(stthist, CoordinatePlotNeedsACoordinate) {
  axesset();
  qel::sttdispset.iplccstt = 0;
  const std::string out = run("221\n\n\n\n20\n\n99\n");
  EXPECT_TRUE(has(out, " IMPROPER COORD SET UP\n"
                       " Coord to plot   =   0\n"
                       " Coord available =   2\n"
                       " NEED TO SET THE COORD TO USE\n"
                       " ===> NO ACTION\n"));
  EXPECT_FALSE(drawn(texts("stt.ps"), "S1 Azimuth"));
  rendered("stt.ps", 1);
}

// Code 221 against latitude: the axes' own bounds, not the data's; ids at
// every symbol of both strips when asked; S1 drawn as stored (tensor 2 at
// its negative plunge, downward symbol); the symbol type restored.
TEST_F(stthist, AxesAgainstACoordinate) {
  for (int ids : {1, 0}) {
    SCOPED_TRACE(ids);
    axesset();
    b.isymbstt(1) = 4;
    b.isymbstt(2) = -4;
    qel::sttdispset.iplidstt = ids;
    run("67\n2\n221\n\n\n20\n\n99\n");
    const float twopi = qel::anglerad.pi2o1, halfpi = qel::anglerad.pi1o2;
    EXPECT_EQ(window(15), (win{-90, 90, 0, twopi}));
    EXPECT_EQ(window(14), (win{-90, 90, 0, halfpi}));
    const std::vector<std::string> t = texts("stt.ps");
    EXPECT_TRUE(drawn(t, "S1 Azimuth"));
    EXPECT_TRUE(drawn(t, "S1 Plunge"));
    EXPECT_EQ(std::count(t.begin(), t.end(), "12"), ids == 1 ? 2 : 0);
    EXPECT_EQ(countsub(readfile("stt.ps"), "setrgbcolor fill"), 0);   // no upward symbol
    EXPECT_EQ(qel::plt2blk.isymbtype, 1);   // as the file was opened, not 4
    rendered("stt.ps", 1);
    std::filesystem::remove("stt.ps");
  }
}

// Code 222: S2 turned down through the work columns (300/-20 to 120/20,
// flag 1) and drawn with its upward symbol (filled here); downward axes
// keep their angles and the downward symbol.
TEST_F(stthist, SecondAxisReversedWithItsTwoSymbols) {
  axesset();
  b.isymbstt(3) = 4;
  b.isymbstt(4) = -4;
  qel::sttdispset.iplccstt = 1;
  run("222\n\n\n20\n\n99\n");
  EXPECT_NEAR(qel::deg(work1(2)), 120.0f, 1e-3f);
  EXPECT_NEAR(qel::deg(work2(2)), 20.0f, 1e-3f);
  EXPECT_EQ(b.istt(2, qel::jisttwsp1), 1);
  EXPECT_NEAR(qel::deg(work1(4)), 30.0f, 1e-3f);
  EXPECT_NEAR(qel::deg(work2(4)), 21.0f, 1e-3f);
  EXPECT_EQ(b.istt(4, qel::jisttwsp1), 0);
  EXPECT_EQ(window(15), (win{-180, 180, 0, qel::anglerad.pi2o1}));
  // One filled square per strip, each just before the id of tensor 2.
  const std::string ps = readfile("stt.ps");
  EXPECT_EQ(countsub(ps, "setrgbcolor fill"), 2);
  for (auto p = ps.find("setrgbcolor fill"); p != std::string::npos; p = ps.find("setrgbcolor fill", p + 1)) {
    const auto id = ps.find("\n(", p);
    EXPECT_EQ(ps.substr(id, 5), "\n(12)");
  }
  EXPECT_TRUE(drawn(texts("stt.ps"), "S2 Plunge"));
  rendered("stt.ps", 1);
}

// Code 230 with two coordinates: longitude in subplot 15, latitude in 14,
// subplot 13 left alone; no listing, no label changed.
TEST_F(stthist, CoordinateHistograms) {
  axesset();
  qel::sttdispset.lhistowrite = true;
  const win before = window(13);
  const std::string out = run("230\n\n\n20\n\n99\n");
  EXPECT_EQ(window(15), (win{-180, 180, 0, 1}));
  EXPECT_EQ(window(14), (win{-90, 90, 0, 4}));   // 41 to 44: one bin
  EXPECT_EQ(window(13), before);
  EXPECT_EQ(blkhst8.ntothst0(qelhisblk.ihxlong), 4);
  EXPECT_EQ(blkhst8.ipltypehst0(qelhisblk.ihylat), 1);
  EXPECT_TRUE(listed(out).empty());
  const std::vector<std::string> t = texts("stt.ps");
  EXPECT_TRUE(drawn(t, "Longitude = X"));
  EXPECT_TRUE(drawn(t, "Latitude = Y"));
  EXPECT_FALSE(drawn(t, "Depth = Z"));
  rendered("stt.ps", 1);
}

// Codes 600 and 700 in the large box: the regime values and the triangle
// points of known tensors, box 1 reset after the regime page.
TEST_F(stthist, RegimeAndTrianglePages) {
  regimeset();
  std::string out = run("600\n\n\n20\n\n99\n");
  EXPECT_EQ(window(20), (win{0, 3, 0, 3}));
  const float regime[] = {0.0f, 1.5f, 3.0f, 0.75f};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(work1(i), 1.0f);
    EXPECT_NEAR(work2(i), regime[i - 1], tol) << i;
  }
  EXPECT_TRUE(inorder(out, {" New value =           600", " INITIALIZING BOX NB    1"})) << out;
  EXPECT_TRUE(drawn(texts("stt.ps"), "Tectonic regime"));
  rendered("stt.ps", 1);

  out = run("700\n\n\n20\n\n99\n");
  EXPECT_TRUE(has(out, " plotting data\n"));
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  qel::sttdisptriwindow(x1, x2, y1, y2);
  EXPECT_EQ(window(20), (win{x1, x2, y1, y2}));
  float vx = 0, vy = 0, zero = 0, one = 1, zero2 = 0;
  qel::frohprojxyz(&vx, &vy, &zero, &one, &zero2, 1);   // vertical S1: the Y vertex
  EXPECT_NEAR(work1(1), vx, tol);
  EXPECT_NEAR(work2(1), vy, tol);
  EXPECT_NEAR(work1(4), 0.0f, 1e-4f);   // equal Down components: the centre
  EXPECT_NEAR(work2(4), 0.0f, 1e-4f);
  rendered("stt.ps", 1);

  // The origin moved so that the Z vertex is not above it: the square
  // around the three vertices, finite.
  {
    console quiet;
    float lon = 45, lat = 90;
    qel::sfrohllorig(lon, lat, qel::mode_caller);
  }
  run("700\n\n\n20\n\n99\n");
  qel::sttdisptriwindow(x1, x2, y1, y2);
  EXPECT_EQ(window(20), (win{x1, x2, y1, y2}));
  EXPECT_TRUE(std::isfinite(x1) && std::isfinite(x2) && x2 > x1);
  rendered("stt.ps", 1);
}

// Code 600 without the horizontal-stress columns and 230 without
// coordinates give pages holding their caption only.
TEST_F(stthist, CaptionOnlyPages) {
  settype(250);
  put(1, {0, 0, 1}, {1, 0, 0}, 1.0f);
  run("600\n\n\n230\n\n20\n\n99\n");
  const std::vector<std::string> t = texts("stt.ps");
  EXPECT_TRUE(drawn(t, "Command =  600"));
  EXPECT_TRUE(drawn(t, "Command =  230"));
  EXPECT_FALSE(drawn(t, "Tectonic regime"));
  EXPECT_FALSE(drawn(t, "Longitude = X"));
  rendered("stt.ps", 2);
}

}  // namespace
}  // namespace qeltest
