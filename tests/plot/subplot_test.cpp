// Subplot selection, window and affine set-ups and the point conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "general/console.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

namespace qel {
namespace {

constexpr float tol = 1e-5f;

class SubplotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plt1blk = plt1blk_t{};
    iocom.lop = false;
    iocom.lwito(2) = true;
  }
  void TearDown() override { iocom.lop = false; }

  // Opens the "plot file" as far as the maps are concerned.
  static void plotopen() {
    scm2de();
    iocom.lop = true;
  }
  static void select(int s) {
    qeltest::console con;
    ssubplot(s, 1);
  }
  static void window(float xcm0, float ycm0, float xl, float yl, float x0, float x1, float y0,
                     float y1, int ixy) {
    sus2cm3(xcm0, ycm0, xl, yl, x0, x1, y0, y1, ixy, 1);
  }
  static void tocm(float xu, float yu, float& xc, float& yc) { us2cm(&xc, &yc, &xu, &yu, 1); }
};

TEST_F(SubplotTest, DefaultWindowMapsCornersAndCentre) {
  select(3);
  qeltest::console con;
  float a, b, c, d, e, f, g, h;
  int ixy = 0;
  sus2cm3(a, b, c, d, e, f, g, h, ixy, 5);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(ixy, 1);
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1, 1, 3), 0.75f);
  EXPECT_FLOAT_EQ(plt1blk.ustocm(2, 2, 3), 0.75f);
  EXPECT_FLOAT_EQ(plt1blk.us0tocm(1, 3), 9.5f);
  EXPECT_FLOAT_EQ(plt1blk.us0tocm(2, 3), 9.5f);
  struct { float xu, yu, xc, yc; } cases[] = {{0, 0, 9.5f, 9.5f}, {-10, -10, 2, 2}, {10, 10, 17, 17}};
  for (const auto& k : cases) {
    float xc = 0, yc = 0;
    tocm(k.xu, k.yu, xc, yc);
    EXPECT_NEAR(xc, k.xc, tol);
    EXPECT_NEAR(yc, k.yc, tol);
  }
  // No plot file: the dependent maps were not computed.
  EXPECT_EQ(plt1blk.ustode(1, 1, 3), 0.f);
  EXPECT_EQ(plt1blk.cmtous(1, 1, 3), 0.f);
  // With a plot file open, user (0, 0) lands on 28.35 x 9.5 points.
  plotopen();
  sus2cm3(a, b, c, d, e, f, g, h, ixy, 5);
  float x0 = 0, y0 = 0, xd, yd;
  us2de(&xd, &yd, &x0, &y0, 1);
  EXPECT_NEAR(xd, 269.325f, 1e-3f);
  EXPECT_NEAR(yd, 269.325f, 1e-3f);
}

// Windows with reversed and unequal ranges, with and without equal scales:
// the corner (xumin, yumin) stays on (xcm0, ycm0), each axis keeps its sign.
TEST_F(SubplotTest, WindowScalesAndEqualScaleRule) {
  struct Case {
    float xumin, xumax, yumin, yumax, xlcm, ylcm;
    int ixy;
    float sx, sy;
  } cases[] = {
      {0, 20, 0, 10, 15, 15, 1, 0.75f, 0.75f},      // y reduced: 15 x 7.5 cm
      {0, 20, 0, 10, 15, 15, 0, 0.75f, 1.5f},       // fills the square
      {0, 20, 0, 10, 15, 15, 2, 0.75f, 1.5f},       // other switch: independent
      {10, -10, -10, 10, 15, 15, 1, -0.75f, 0.75f}, // mirrored x kept
      {0, 10, 0, -20, 15, 15, 1, 0.75f, -0.75f},    // x reduced, y mirrored
      {0, 10, 0, -20, 15, 15, 0, 1.5f, -0.75f},
      {0, 10, 0, 10, -15, 15, 1, -1.5f, 1.5f},      // negative paper length
      {0, 10, 0, 10, 0, 15, 1, 0.f, 0.f},           // zero length: zero scale
  };
  select(7);
  for (const auto& k : cases) {
    window(3, 4, k.xlcm, k.ylcm, k.xumin, k.xumax, k.yumin, k.yumax, k.ixy);
    SCOPED_TRACE(std::to_string(k.xumin) + " " + std::to_string(k.xumax) + " " +
                 std::to_string(k.yumin) + " " + std::to_string(k.yumax) + " ixy " +
                 std::to_string(k.ixy));
    EXPECT_FLOAT_EQ(plt1blk.ustocm(1, 1, 7), k.sx);
    EXPECT_FLOAT_EQ(plt1blk.ustocm(2, 2, 7), k.sy);
    EXPECT_EQ(plt1blk.ustocm(1, 2, 7), 0.f);
    EXPECT_EQ(plt1blk.ustocm(2, 1, 7), 0.f);
    float xc, yc;
    tocm(k.xumin, k.yumin, xc, yc);
    EXPECT_NEAR(xc, 3.f, tol);
    EXPECT_NEAR(yc, 4.f, tol);
    tocm(k.xumax, k.yumax, xc, yc);
    EXPECT_NEAR(xc, 3.f + k.sx * (k.xumax - k.xumin), tol);
    EXPECT_NEAR(yc, 4.f + k.sy * (k.yumax - k.yumin), tol);
  }
}

TEST_F(SubplotTest, RoundTripCmUserCmAndConversionsInPlace) {
  plotopen();
  select(12);
  window(2, 3, 10, 6, -5, 45, 100, -20, 0);
  const float xcm[4] = {2.f, 7.5f, 12.f, -1.25f};
  const float ycm[4] = {3.f, 9.f, 4.4f, 20.f};
  float xu[4], yu[4], xb[4], yb[4];
  cm2us(xu, yu, xcm, ycm, 4);
  us2cm(xb, yb, xu, yu, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(xb[i], xcm[i], 1e-4f);
    EXPECT_NEAR(yb[i], ycm[i], 1e-4f);
  }
  EXPECT_NEAR(xu[0], -5.f, 1e-4f);
  EXPECT_NEAR(yu[0], 100.f, 1e-4f);
  // An affine map with a rotation and a shear: same round trip.
  float x0 = 4, y0 = 5, xx = 0.6f, xy = -0.8f, yx = 0.9f, yy = 0.3f;
  sus2cm1(x0, y0, xx, xy, yx, yy, 1);
  cm2us(xu, yu, xcm, ycm, 4);
  // Output arrays equal to the input arrays give the same result.
  for (int i = 0; i < 4; ++i) { xb[i] = xu[i]; yb[i] = yu[i]; }
  us2cm(xb, yb, xb, yb, 4);
  float xs[4], ys[4];
  us2cm(xs, ys, xu, yu, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(xb[i], xs[i]);
    EXPECT_EQ(yb[i], ys[i]);
    EXPECT_NEAR(xb[i], xcm[i], 1e-4f);
    EXPECT_NEAR(yb[i], ycm[i], 1e-4f);
  }
  // np <= 0 changes nothing.
  float keepx[1] = {-7.f}, keepy[1] = {-8.f};
  us2de(keepx, keepy, xcm, ycm, 0);
  cm2de(keepx, keepy, xcm, ycm, -3);
  EXPECT_EQ(keepx[0], -7.f);
  EXPECT_EQ(keepy[0], -8.f);
  // Paper to device: 28.35 points per cm from the origin.
  float xd, yd;
  cm2de(&xd, &yd, &xcm[1], &ycm[1], 1);
  EXPECT_NEAR(xd, 28.35f * 7.5f, 1e-3f);
  EXPECT_NEAR(yd, 28.35f * 9.f, 1e-3f);
  float len = 0;
  lengthcm2de(len, 2.f);
  EXPECT_NEAR(len, 56.7f, 1e-4f);
}

TEST_F(SubplotTest, DependentMapsOnlyWhileAPlotFileIsOpen) {
  select(2);
  window(2, 2, 15, 15, 0, 10, 0, 10, 1);
  EXPECT_EQ(plt1blk.ustode(1, 1, 2), 0.f);
  EXPECT_EQ(plt1blk.cmtous(2, 2, 2), 0.f);
  plotopen();
  // Composing by hand (as the plot-file opening does) leaves the inverse.
  sus2de();
  EXPECT_NEAR(plt1blk.ustode(1, 1, 2), 28.35f * 1.5f, 1e-4f);
  EXPECT_NEAR(plt1blk.us0tode(1, 2), 28.35f * 2.f, 1e-4f);
  EXPECT_EQ(plt1blk.cmtous(2, 2, 2), 0.f);
  scm2us();
  EXPECT_NEAR(plt1blk.cmtous(2, 2, 2), 1.f / 1.5f, 1e-6f);
  EXPECT_NEAR(plt1blk.cm0tous(1, 2), -2.f / 1.5f, 1e-5f);
  // Another subplot stays current after set-ups of all 35.
  float a, b, c, d;
  float e, f;
  qeltest::console con;
  sus2cm1(a, b, c, d, e, f, 7);
  EXPECT_EQ(plt1blk.isubplot, 2);
  for (int s : {1, 2, 35}) {
    EXPECT_EQ(plt1blk.ustocm(1, 1, s), 1.f);
    EXPECT_EQ(plt1blk.us0tocm(2, s), 10.f);
    EXPECT_NEAR(plt1blk.us0tode(1, s), 283.5f, 1e-3f);
    EXPECT_NEAR(plt1blk.cm0tous(1, s), -10.f, 1e-5f);
  }
  EXPECT_EQ(con.out(), "");
}

TEST_F(SubplotTest, StoredWindowRecordAndQueryModes) {
  select(4);
  window(1, 2, 3, 4, 5, 6, 7, 8, 0);
  float xp0 = 1, yp0 = 2, xx = 2, xy = 0, yx = 0, yy = 2;
  sus2cm1(xp0, yp0, xx, xy, yx, yy, 1);
  // Mode 3 gives the older window record back and changes nothing.
  float v[8] = {};
  int ixy = 9;
  sus2cm3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], ixy, 3);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v[i], static_cast<float>(i + 1));
  EXPECT_EQ(ixy, 0);
  EXPECT_EQ(plt1blk.ustocm(1, 1, 4), 2.f);
  // Never stored on subplot 5: all zero.
  select(5);
  sus2cm3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], ixy, 3);
  for (float x : v) EXPECT_EQ(x, 0.f);
  // The affine set-up in mode 3 gives back the stored map.
  select(4);
  float m[6] = {};
  sus2cm1(m[0], m[1], m[2], m[3], m[4], m[5], 3);
  EXPECT_EQ(m[0], 1.f);
  EXPECT_EQ(m[1], 2.f);
  EXPECT_EQ(m[2], 2.f);
  EXPECT_EQ(m[5], 2.f);
  // splotunits: user-to-paper and user-to-device copies, column-major.
  plotopen();
  xy = 0.5f;
  sus2cm1(xp0, yp0, xx, xy, yx, yy, 1);
  float o[2] = {}, mm[4] = {};
  splotunits(o, mm, 1, 3);
  EXPECT_EQ(o[0], 1.f);
  EXPECT_EQ(mm[2], 0.5f);   // element (1, 2)
  splotunits(o, mm, 3, 2);
  EXPECT_NEAR(o[1], 56.7f, 1e-4f);
  EXPECT_NEAR(mm[2], 14.175f, 1e-4f);
  // Any other matrix or mode: a warning and nothing returned.
  struct { int imat, inter; } bad[] = {{2, 3}, {1, 1}, {3, 4}};
  for (const auto& k : bad) {
    float o2[2] = {-1, -1}, m2[4] = {-1, -1, -1, -1};
    qeltest::console con("\n");
    splotunits(o2, m2, k.imat, k.inter);
    const std::string out = con.out();
    EXPECT_NE(out.find("WARNING"), std::string::npos);
    EXPECT_NE(out.find(" inter = " + std::string(6 - std::to_string(k.inter).size(), ' ') +
                       std::to_string(k.inter)), std::string::npos);
    EXPECT_NE(out.find(" imat  = "), std::string::npos);
    EXPECT_NE(out.find("===> NO ACTION"), std::string::npos);
    EXPECT_EQ(o2[0], -1.f);
    EXPECT_EQ(m2[3], -1.f);
  }
}

TEST_F(SubplotTest, AllSubplotsDefaultsInModesSixAndSeven) {
  float v[8];
  int ixy = 0;
  {
    qeltest::console con;
    sus2cm3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], ixy, 7);
    EXPECT_EQ(con.out(), "");
  }
  for (int s : {1, 17, 35}) {
    EXPECT_EQ(plt1blk.usextr(2, 1, s), 10.f);
    EXPECT_EQ(plt1blk.cmaxlength(2, s), 15.f);
    EXPECT_EQ(plt1blk.isoxy(s), 1);
    EXPECT_FLOAT_EQ(plt1blk.ustocm(2, 2, s), 0.75f);
  }
  // Mode 6 shows the window menu once per subplot, each with the defaults.
  iocom.lwito(2) = false;
  qeltest::console con(std::string(35, '\n'));
  sus2cm3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], ixy, 6);
  EXPECT_EQ(qeltest::countsub(con.out(), "@ subroutine mus2cm3    "), 35);
}

TEST_F(SubplotTest, MenuEditsReachTheStoredMap) {
  select(9);
  window(2, 2, 15, 15, -10, 10, -10, 10, 1);
  iocom.lwito(2) = false;
  // Mode 2: the stored window in the menu; xumax becomes 20, the rest kept.
  qeltest::console con("y\n\n20\n" + std::string(7, '\n'));
  float v[8];
  int ixy = 0;
  sus2cm3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], ixy, 2);
  EXPECT_NE(con.out().find("@ subroutine mus2cm3    "), std::string::npos);
  EXPECT_EQ(plt1blk.usextr(2, 1, 9), 20.f);
  EXPECT_EQ(plt1blk.isoxy(9), 1);
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1, 1, 9), 0.5f);
  EXPECT_FLOAT_EQ(plt1blk.ustocm(2, 2, 9), 0.5f);
  // The affine menu in mode 2 answered no stores the same map back.
  con.feed("n\n");
  float m[6];
  sus2cm1(m[0], m[1], m[2], m[3], m[4], m[5], 2);
  EXPECT_NE(con.out().find("@ subroutine mus2cm1    "), std::string::npos);
  EXPECT_FLOAT_EQ(plt1blk.ustocm(1, 1, 9), 0.5f);
  EXPECT_FLOAT_EQ(m[0], 7.f);
}

TEST_F(SubplotTest, SelectionAndInformationBox) {
  int isa = 0;
  {
    qeltest::console con;
    ssubplot(isa, 4);
    EXPECT_EQ(isa, 1);
    const std::string expect =
        " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
        " @ subroutine ssubplot   \n"
        " @==========================================\n"
        " INITIALISING SUBPLOT =  1\n"
        " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
        " @ subroutine ssubplot   \n"
        " @==========================================\n"
        " |             SUBPLOTS              |\n"
        " |-----------------------------------|\n"
        " |max nb .......... 35\n"
        " |last used .......  0\n"
        " |-----------------------------------|\n"
        " |      SWITCHING TO SUBPLOT:         \n"
        " |-----------------------------------|\n"
        " |number ..........  1\n"
        " |name ............                     \n"
        " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n";
    EXPECT_EQ(con.out(), expect);
  }
  isa = 9;
  {
    qeltest::console con;
    ssubplot(isa, 1);
    ssubplot(isa, 3);
    EXPECT_EQ(con.out(), "");
    EXPECT_EQ(isa, 9);
    EXPECT_EQ(plt1blk.isubplot, 9);
  }
  // Out of range: the error box names "subplot nb.", the information box
  // shows no title of a subplot that does not exist, and subplot 1 follows.
  for (int bad : {0, 36, -4}) {
    qeltest::console con("n\n\n");
    isa = bad;
    ssubplot(isa, 0);
    const std::string out = con.out();
    EXPECT_NE(out.find("subplot nb."), std::string::npos);
    EXPECT_NE(out.find("INITIALISING SUBPLOT =  1"), std::string::npos);
    EXPECT_EQ(isa, 1);
    EXPECT_EQ(plt1blk.isubplot, 1);
  }
  // Answering STOP ends the run.
  qeltest::console con("y\n");
  isa = 40;
  EXPECT_THROW(ssubplot(isa, 1), qeltest::runstopped);
}

TEST_F(SubplotTest, NoSelectionYetUsesSubplotOne) {
  // Before any selection isubplot is 0; set-ups and conversions work on
  // subplot 1 instead of reading outside the arrays.
  ASSERT_EQ(plt1blk.isubplot, 0);
  window(0, 0, 10, 10, 0, 10, 0, 10, 0);
  EXPECT_EQ(plt1blk.ustocm(1, 1, 1), 1.f);
  float xc, yc;
  tocm(3, 4, xc, yc);
  EXPECT_EQ(xc, 3.f);
  float o[2], m[4];
  splotunits(o, m, 1, 3);
  EXPECT_EQ(m[3], 1.f);
  sus2de();
  scm2us();
  EXPECT_EQ(plt1blk.isubplot, 0);
}

// Degenerate windows never leave infinite or not-a-number maps.
TEST_F(SubplotTest, DegenerateWindowsKeepFiniteMaps) {
  plotopen();
  select(6);
  auto allfinite = [] {
    for (int i = 1; i <= 2; ++i) {
      if (!std::isfinite(plt1blk.us0tocm(i, 6)) || !std::isfinite(plt1blk.us0tode(i, 6)) ||
          !std::isfinite(plt1blk.cm0tous(i, 6)))
        return false;
      for (int j = 1; j <= 2; ++j)
        if (!std::isfinite(plt1blk.ustocm(i, j, 6)) || !std::isfinite(plt1blk.ustode(i, j, 6)) ||
            !std::isfinite(plt1blk.cmtous(i, j, 6)))
          return false;
    }
    return true;
  };
  {
    // Equal x bounds: warning, range widened around the value, stored so.
    qeltest::console con("\n");
    float xcm0 = 2, ycm0 = 2, xl = 10, yl = 10, x0 = 5, x1 = 5, y0 = 0, y1 = 10;
    int ixy = 0;
    sus2cm3(xcm0, ycm0, xl, yl, x0, x1, y0, y1, ixy, 1);
    const std::string out = con.out();
    EXPECT_NE(out.find("WARNING"), std::string::npos);
    EXPECT_NE(out.find("xumin = xumax ="), std::string::npos);
    EXPECT_NE(out.find("==> RANGE WIDENED TO"), std::string::npos);
    EXPECT_FLOAT_EQ(x0, 2.5f);
    EXPECT_FLOAT_EQ(x1, 7.5f);
    EXPECT_FLOAT_EQ(plt1blk.usextr(1, 1, 6), 2.5f);
    EXPECT_FLOAT_EQ(plt1blk.ustocm(1, 1, 6), 2.f);
    EXPECT_TRUE(allfinite());
    float xc, yc;
    tocm(5, 0, xc, yc);
    EXPECT_NEAR(xc, 7.f, tol);   // the value sits mid-window
  }
  {
    // Both axes equal, with equal scales: two warnings, still finite.
    qeltest::console con("\n\n");
    window(2, 2, 10, 10, 0, 0, -3, -3, 1);
    EXPECT_TRUE(allfinite());
    EXPECT_FLOAT_EQ(plt1blk.ustocm(2, 2, 6), 10.f / 3.f);
  }
  {
    // A good window, then a zero paper length: the inversion reports the
    // singular matrix and the previous inverse map stays.
    window(2, 2, 10, 10, 0, 10, 0, 10, 0);
    const float keep = plt1blk.cmtous(1, 1, 6);
    const float keep0 = plt1blk.cm0tous(1, 6);
    qeltest::console con("\n");
    window(2, 2, 0, 10, 0, 10, 0, 10, 0);
    EXPECT_NE(con.out().find("ERROR"), std::string::npos);
    EXPECT_EQ(plt1blk.ustocm(1, 1, 6), 0.f);
    EXPECT_EQ(plt1blk.cmtous(1, 1, 6), keep);
    EXPECT_EQ(plt1blk.cm0tous(1, 6), keep0);
    EXPECT_TRUE(allfinite());
  }
  {
    // A singular affine matrix: the same.
    window(2, 2, 10, 10, 0, 10, 0, 10, 0);
    const float keep = plt1blk.cmtous(2, 2, 6);
    qeltest::console con("\n");
    float x0 = 1, y0 = 1, xx = 1, xy = 2, yx = 2, yy = 4;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    EXPECT_NE(con.out().find("ERROR"), std::string::npos);
    EXPECT_EQ(plt1blk.ustocm(1, 2, 6), 2.f);
    EXPECT_EQ(plt1blk.cmtous(2, 2, 6), keep);
    EXPECT_TRUE(allfinite());
  }
  {
    // A caller's value that is not finite: warning, previous map kept.
    const float keep = plt1blk.ustocm(1, 1, 6);
    qeltest::console con("\n\n");
    window(2, 2, INFINITY, 10, 0, 10, 0, 10, 0);
    float x0 = NAN, y0 = 1, xx = 1, xy = 0, yx = 0, yy = 1;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    EXPECT_NE(con.out().find("==> PREVIOUS MAP KEPT"), std::string::npos);
    EXPECT_EQ(plt1blk.ustocm(1, 1, 6), keep);
    EXPECT_TRUE(allfinite());
  }
}

}  // namespace
}  // namespace qel
