// Drawing in user and paper units: pieces of at most 501 points sharing one
// point, polygon warnings between pieces, pen steps and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "general/console.h"
#include "pstest.h"
#include "plot/psdriver.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "plot/usdraw.h"
#include "support/linecheck.h"
#include "support/plotscratch.h"
#include "support/testsupport.h"
#include "system/units.h"

namespace qel {
namespace {

using qeltest::countof;
using qeltest::countsub;
using qeltest::countsuffix;
using qeltest::lines;

constexpr int plotunit = 50;

// A plot file of type 1 on unit 50 without the prolog: only the records the
// drawing writes. Subplot 1 maps user units 1:1 onto centimetres.
class UsdrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plt1blk = plt1blk_t{};
    plt2blk = plt2blk_t{};
    psparams = psparams_t{};
    psparams.lun = plotunit;
    psparams.ips = 1;
    psparams.npage = 1;
    psparams.ipsfont = 1;
    psparams.fonts(1) = "Fn";
    psparams.pstxtheight = 12.f;
    plt2blk.loncolor = false;
    plt2blk.itxtjust = 1;
    plt2blk.ifillstyle = 1;
    ASSERT_TRUE(qeltest::openscratchplot(plotunit, tmp.file("t.ps")));
  }
  void TearDown() override {
    qeltest::closescratchplot(plotunit);
  }
  // The records written, as the text of the file.
  std::string records() {
    sys::uclose(plotunit);
    return qeltest::readfile(tmp.file("t.ps"));
  }
  static std::vector<float> ramp(int n, float step) {
    std::vector<float> v(n);
    for (int i = 0; i < n; ++i) v[i] = step * static_cast<float>(i + 1);
    return v;
  }
  qeltest::tempdir tmp;
};

TEST(Buffer2Test, PiecesShareTheirEndPoints) {
  struct Case { int np; std::vector<std::pair<int, int>> pieces; } cases[] = {
      {1, {{1, 1}}},
      {501, {{1, 501}}},
      {502, {{1, 501}, {501, 2}}},
      {1001, {{1, 501}, {501, 501}}},
      {1002, {{1, 501}, {501, 501}, {1001, 2}}},
  };
  std::vector<float> x(1002), y(1002);
  for (int i = 0; i < 1002; ++i) { x[i] = static_cast<float>(i + 1); y[i] = -x[i]; }
  for (const auto& k : cases) {
    SCOPED_TRACE(k.np);
    std::vector<std::pair<int, int>> got;
    float xb[501], yb[501];
    int is = 1;
    do {
      int ibe = 0;
      const int start = is;
      buffer2(xb, yb, 501, ibe, x.data(), y.data(), k.np, is);
      got.emplace_back(start, ibe);
      EXPECT_EQ(xb[0], static_cast<float>(start));
      EXPECT_EQ(yb[ibe - 1], -static_cast<float>(start + ibe - 1));
      EXPECT_EQ(is, start + ibe - 1);
    } while (is < k.np);
    EXPECT_EQ(got, k.pieces);
  }
  // Nothing left to copy: an error box, nothing copied.
  qeltest::console con("\n");
  float xb[1] = {7.f}, yb[1] = {7.f};
  int is = 3, ibe = -1;
  buffer2(xb, yb, 501, ibe, x.data(), y.data(), 2, is);
  EXPECT_EQ(ibe, 0);
  EXPECT_EQ(xb[0], 7.f);
  EXPECT_NE(con.out().find("ERROR"), std::string::npos);
  EXPECT_NE(con.out().find("attempt to read past array"), std::string::npos);
}

TEST_F(UsdrawTest, LineOf502PointsIsTwoPathsSharingPoint501) {
  const auto x = ramp(502, 0.2f);
  const auto y = ramp(502, 0.05f);
  {
    qeltest::console con;
    usline(x.data(), y.data(), 502);
    EXPECT_EQ(con.out(), "");
  }
  const std::string f = records();
  const auto r = lines(f);
  ASSERT_EQ(r.size(), 503u + 4u);   // np, move, 500 lines, sk; np, move, line, sk
  EXPECT_EQ(r[0], "np");
  EXPECT_EQ(r[1], "5.67 1.42 M");   // point 1: 0.2 and 0.05 cm
  EXPECT_EQ(r[502], "sk");
  EXPECT_EQ(r[503], "np");
  // The second path starts where the first ended: point 501.
  const std::string last1 = r[501].substr(0, r[501].size() - 1);
  EXPECT_EQ(r[504], last1 + "M");
  EXPECT_EQ(countsuffix(f, " L"), 501);
  EXPECT_EQ(r[506], "sk");
  // A polyline of 501 points is one path.
  ASSERT_TRUE(sys::uopen(plotunit, tmp.file("u.ps"), "new"));
  cmline(x.data(), y.data(), 501);
  sys::uclose(plotunit);
  const std::string f2 = qeltest::readfile(tmp.file("u.ps"));
  EXPECT_EQ(countof(f2, "np"), 1);
  EXPECT_EQ(lines(f2).size(), 503u);
}

TEST_F(UsdrawTest, FilledPolygonOf1200VerticesIsThreePolygonsWithTwoWarnings) {
  const auto x = ramp(1200, 0.01f);
  std::vector<float> y(1200);
  for (int i = 0; i < 1200; ++i) y[i] = static_cast<float>(i % 7);
  qeltest::console con("\n\n");
  uspolygon(x.data(), y.data(), 1200);
  const std::string out = con.out();
  const std::string f = records();
  const auto r = lines(f);
  // Three closed and filled polygons: 501, 501 and 200 vertices.
  EXPECT_EQ(countof(f, "np"), 3);
  EXPECT_EQ(countof(f, "cp gs"), 3);
  EXPECT_EQ(countof(f, " 0.500 stg fill gr"), 3);
  EXPECT_EQ(countof(f, "sk"), 3);
  EXPECT_EQ(countsuffix(f, " L"), 500 + 500 + 199);
  std::vector<std::size_t> moves;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (r[i].size() > 2 && r[i].compare(r[i].size() - 2, 2, " M") == 0) moves.push_back(i);
  ASSERT_EQ(moves.size(), 3u);
  // Each piece starts on the last vertex of the one before.
  for (int k = 1; k < 3; ++k) {
    const std::string& prev = r[moves[k] - 5];   // last line before cp gs, fill, sk, np
    EXPECT_EQ(r[moves[k]], prev.substr(0, prev.size() - 1) + "M") << k;
  }
  // Two warning boxes, each with the count and the buffer size.
  int warn = 0;
  for (auto p = out.find("Polygone vertices ="); p != std::string::npos;
       p = out.find("Polygone vertices =", p + 1)) {
    ++warn;
    const std::string tail = out.substr(p, 200);
    EXPECT_NE(tail.find("1200"), std::string::npos);
    EXPECT_NE(tail.find("Plot buffer size  ="), std::string::npos);
    EXPECT_NE(tail.find("501"), std::string::npos);
    EXPECT_NE(tail.find("==> Decomposing in smaller polygons"), std::string::npos);
  }
  EXPECT_EQ(warn, 2);
  EXPECT_EQ(countsub(out, "uspolygon"), 2);
}

TEST_F(UsdrawTest, WarningComesBetweenPieces) {
  // The pause of the warning box ends the input: the second piece must not be
  // drawn before the box, so the file then holds exactly one polygon.
  const auto x = ramp(600, 0.01f);
  const auto y = ramp(600, 0.01f);
  qeltest::console con("");
  EXPECT_THROW(cmpolygon(x.data(), y.data(), 600), qeltest::runstopped);
  EXPECT_NE(con.out().find("cmpolygon"), std::string::npos);
  EXPECT_EQ(countof(records(), "np"), 1);
}

TEST_F(UsdrawTest, NoPointsDrawsNothing) {
  const float x[1] = {1.f}, y[1] = {1.f};
  for (int np : {0, -2}) {
    qeltest::console con("\n\n");
    usline(x, y, np);
    uspolygon(x, y, np);
    const std::string out = con.out();
    EXPECT_NE(out.find("attempt to read past array"), std::string::npos);
    EXPECT_NE(out.find("buffer2"), std::string::npos);
  }
  EXPECT_TRUE(records().empty());
}

TEST_F(UsdrawTest, PenStepsMakeOnePathAndTextKeepsTrailingBlanks) {
  usplot(1.f, 2.f, 0);
  usplot(3.f, 2.f, 1);
  usplot(3.f, 4.f, 1);
  usplot(9.f, 9.f, 2);   // draws nothing
  cmtext2(1.f, 1.f, "ab  ");
  ustext2(2.f, 0.f, "c");
  const auto r = lines(records());
  const std::vector<std::string> expect = {
      "np", "28.35 56.70 M", "85.05 56.70 L", "85.05 113.40 L", "sk",
      "28.35 28.35 M", "12 Fn sym", "(ab  ) show",
      "56.70 0.00 M", "12 Fn sym", "(c) show"};
  EXPECT_EQ(r, expect);
}

// A whole plot file: a window set while the file is open, a long line and a
// long filled polygon in user units; Ghostscript renders it.
using UsdrawFile = qeltest::psfixture;

TEST_F(UsdrawFile, LongLineAndPolygonInAWindowRender) {
  open("\n");
  scm2de();
  int s = 8;
  ssubplot(s, 1);
  float xcm0 = 0, ycm0 = 0, xl = 0, yl = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xl, yl, x0, x1, y0, y1, ixy, 3);
  xcm0 = 3;
  ycm0 = 5;
  xl = 12;
  yl = 12;
  x0 = 0;
  x1 = 1200;
  y0 = -1;
  y1 = 1;
  ixy = 0;
  sus2cm3(xcm0, ycm0, xl, yl, x0, x1, y0, y1, ixy, 1);
  std::vector<float> x(1200), y(1200);
  for (int i = 0; i < 1200; ++i) {
    x[i] = static_cast<float>(i);
    y[i] = std::sin(0.01f * static_cast<float>(i));
  }
  qel::plt2blk.ifillstyle = 1;
  {
    qeltest::console con("\n\n");
    usline(x.data(), y.data(), 1200);
    uspolygon(x.data(), y.data(), 1200);
  }
  close();
  const auto b = body();
  EXPECT_EQ(std::count(b.begin(), b.end(), "newpath"), 6);
  EXPECT_EQ(std::count(b.begin(), b.end(), "closepath gsave"), 3);
  // The first point, user (0, 0), sits at (3 cm, 11 cm).
  EXPECT_EQ(b[1], "85.05 311.85 moveto");
  EXPECT_EQ(checkps(), "");
}

}  // namespace
}  // namespace qel
