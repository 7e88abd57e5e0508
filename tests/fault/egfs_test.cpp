// EG matrices of fault planes: their columns, the way back to angles, the
// auxiliary plane, the turn of upward normals, and the nodal planes of
// published focal mechanisms.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "fault/fstype.h"
#include "math/angles.h"
#include "math/euler.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::angdiff;
using qeltest::getplane;
using qeltest::putplane;
using qeltest::sdr;

namespace {

class egfstest : public ::testing::Test {
 protected:
  void SetUp() override { qeltest::faultset300(); }
};

float* eg(int ip, int i = 1) { return &fsblk1.egfs(ip)(1, 1, i); }

// Aux plane of plane 1 for rows 1..n, back to angles in plane 2.
void auxplanes(int n) {
  p1eg2p2(eg(2), eg(1), n, mfs);
  egfs2sdr(2, 1, n);
}

void expectplane(sdr got, sdr want, float tol, const std::string& what) {
  EXPECT_NEAR(angdiff(got.strike, want.strike), 0.0f, tol) << what << " strike " << got.strike;
  EXPECT_NEAR(got.dip, want.dip, tol) << what;
  EXPECT_NEAR(angdiff(got.rake, want.rake), 0.0f, tol) << what << " rake " << got.rake;
}

}  // namespace

// The three columns against their closed forms (slip, normal x slip, normal).
TEST_F(egfstest, ColumnsAreSlipInPlaneAndNormal) {
  const sdr planes[] = {{30, 60, 45},  {0, 0, 0},     {200, 90, 90}, {300, 45, -90},
                        {10, 20, 180}, {75, 80, -180}, {359, 5, -30}};
  const int n = 7;
  for (int i = 1; i <= n; ++i) putplane(i, 1, planes[i - 1]);
  sdr2egfs(1, 1, n);
  for (int i = 1; i <= n; ++i) {
    const double d2r = M_PI / 180.0;
    const double a = planes[i - 1].strike * d2r, d = planes[i - 1].dip * d2r,
                 r = planes[i - 1].rake * d2r;
    const double want[3][3] = {
        {cos(r) * cos(a) + sin(r) * cos(d) * sin(a), cos(r) * sin(a) - sin(r) * cos(d) * cos(a),
         -sin(r) * sin(d)},
        {cos(a) * sin(r) - cos(d) * sin(a) * cos(r), sin(a) * sin(r) + cos(d) * cos(a) * cos(r),
         sin(d) * cos(r)},
        {sin(a) * sin(d), -cos(a) * sin(d), cos(d)}};
    for (int j = 1; j <= 3; ++j)
      for (int c = 1; c <= 3; ++c)
        EXPECT_NEAR(fsblk1.egfs(1)(c, j, i), want[j - 1][c - 1], 2e-6) << i << " col " << j;
    EXPECT_EQ(fsblk1.rfs(i, jrfswork1), -fsblk1.rfs(i, 3)) << "minus the rake in the work column";
  }
}

// Rows from i0 only; the others are not touched.
TEST_F(egfstest, BuildsAndConvertsTheRowsAsked) {
  for (int i = 1; i <= 4; ++i) putplane(i, 1, {40.0f * i, 10.0f * i, -20.0f * i});
  fsblk1.egfs(1).fill(7.0f);
  sdr2egfs(1, 2, 2);
  EXPECT_EQ(fsblk1.egfs(1)(3, 3, 1), 7.0f);
  EXPECT_EQ(fsblk1.egfs(1)(3, 3, 4), 7.0f);
  EXPECT_NEAR(fsblk1.egfs(1)(3, 3, 3), std::cos(rad(30.0f)), 1e-6f);
  putplane(2, 1, {0, 0, 0});
  putplane(3, 1, {0, 0, 0});
  egfs2sdr(1, 2, 2);
  expectplane(getplane(2, 1), {80, 20, -40}, 1e-3f, "row 2");
  expectplane(getplane(3, 1), {120, 30, -60}, 1e-3f, "row 3");
  expectplane(getplane(1, 1), {40, 10, -20}, 1e-4f, "row 1 untouched");
}

TEST_F(egfstest, AuxiliaryPlanes) {
  struct row {
    sdr p1, p2;
  };
  const row rows[] = {{{0, 45, 90}, {180, 45, 90}},
                      {{0, 45, -90}, {180, 45, -90}},
                      {{30, 60, 45}, {273.43f, 52.24f, 140.77f}},
                      {{30, 60, -120}, {259.11f, 41.41f, -49.11f}},
                      {{0, 90, 0}, {90, 90, 180}}};
  const int n = 5;
  for (int i = 1; i <= n; ++i) putplane(i, 1, rows[i - 1].p1);
  sdr2egfs(1, 1, n);
  auxplanes(n);
  for (int i = 1; i <= n; ++i) {
    expectplane(getplane(i, 2), rows[i - 1].p2, 0.01f, "datum " + std::to_string(i));
    EXPECT_GE(fsblk1.egfs(2)(3, 3, i), 0.0f) << "new normal points down";
  }
  // Pure strike slip (slip Down component 0) takes the first branch: the
  // new normal is the old slip, not its opposite.
  EXPECT_NEAR(fsblk1.egfs(2)(2, 3, 5), fsblk1.egfs(1)(2, 1, 5), 1e-7f);
  // Applied again, in place, to the non-vertical planes: the first back.
  float again[4 * 9];
  std::copy(eg(2), eg(2) + 4 * 9, again);
  p1eg2p2(again, again, 4, 4);
  for (int k = 0; k < 4 * 9; ++k) EXPECT_NEAR(again[k], eg(1)[k], 2e-7f) << k;
}

// Dip 0: strike 0 comes back and the rake carries the strike.
TEST_F(egfstest, HorizontalPlaneComesBackWithStrikeZero) {
  putplane(1, 1, {10, 0, 30});
  putplane(2, 1, {250, 0, -100});
  sdr2egfs(1, 1, 2);
  qeltest::console con;
  egfs2sdr(1, 1, 2);
  EXPECT_EQ(con.out(), "");
  const sdr p = getplane(1, 1);
  EXPECT_EQ(p.strike, 0.0f);
  EXPECT_EQ(p.dip, 0.0f);
  EXPECT_NEAR(p.rake, 20.0f, 1e-4f);
  // 250 + 100: the rake -350 comes back as 10, inside (-180, 180].
  expectplane(getplane(2, 1), {0, 0, 10}, 1e-3f, "second");
  EXPECT_EQ(getplane(2, 1).strike, 0.0f);
  // A normal pushed just beyond the vertical by rounding: reset, reported,
  // and taken as horizontal.
  sdr2egfs(1, 1, 1);
  fsblk1.egfs(1)(3, 3, 1) = 1.0000001f;
  qeltest::console box("\n");
  egfs2sdr(1, 1, 1);
  EXPECT_TRUE(qeltest::has(box.out(), "subroutine se1232eu")) << box.out();
  EXPECT_EQ(fsblk1.egfs(1)(3, 3, 1), 1.0f);
  expectplane(getplane(1, 1), {0, 0, 20}, 1e-4f, "reset");
}

TEST_F(egfstest, UpwardNormalsTurnedDown) {
  // Three matrices: (3,3) = -0.5, 0 and 0.5 (any values elsewhere).
  float m[3 * 9];
  for (int k = 0; k < 27; ++k) m[k] = 0.1f * static_cast<float>(k + 1);
  se33(m, 3, 3, 1) = -0.5f;
  se33(m, 3, 3, 2) = 0.0f;
  se33(m, 3, 3, 3) = 0.5f;
  float norm[27];
  std::copy(m, m + 27, norm);
  normegfs(norm, 3, 3);
  int changed = 0;
  for (int k = 0; k < 27; ++k) changed += norm[k] != m[k];
  EXPECT_EQ(changed, 6);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(se33(norm, i, 1, 1), -se33(m, i, 1, 1));
    EXPECT_EQ(se33(norm, i, 2, 1), se33(m, i, 2, 1));
    EXPECT_EQ(se33(norm, i, 3, 1), -se33(m, i, 3, 1));
  }
  // Into another array: only the matrix changed is written.
  float out[27];
  for (float& v : out) v = 99.0f;
  eg2eg3up(out, m, 3, 3);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(out[k], norm[k]);
  for (int k = 9; k < 27; ++k) EXPECT_EQ(out[k], 99.0f);
  // In place it is normegfs.
  eg2eg3up(m, m, 3, 3);
  for (int k = 0; k < 27; ++k) EXPECT_EQ(m[k], norm[k]);
}

// Random planes: angles -> EG -> angles; the auxiliary plane, through its
// angles, is the other plane of the same double couple (same moment tensor
// s n' + n s'), and the auxiliary plane of it is the first plane again.
TEST_F(egfstest, RandomPlanesRoundTrip) {
  std::mt19937 gen(12345);
  std::uniform_real_distribution<float> az(0.0f, 359.99f), dp(1.0f, 89.0f), rk(-179.99f, 180.0f);
  const int n = 500;
  std::vector<sdr> in(n + 1);
  for (int i = 1; i <= n; ++i) {
    in[i] = {az(gen), dp(gen), rk(gen)};
    putplane(i, 1, in[i]);
  }
  sdr2egfs(1, 1, n);
  qeltest::console con;
  egfs2sdr(1, 1, n);
  for (int i = 1; i <= n; ++i) expectplane(getplane(i, 1), in[i], 2e-3f, std::to_string(i));
  sdr2egfs(1, 1, n);
  auxplanes(n);
  sdr2egfs(2, 1, n);
  for (int i = 1; i <= n; ++i) {
    const float* a = eg(1, i);
    const float* b = eg(2, i);
    for (int j = 1; j <= 3; ++j) {
      for (int k = 1; k <= 3; ++k) {
        const float m1 = se33(a, j, 1, 1) * se33(a, k, 3, 1) + se33(a, j, 3, 1) * se33(a, k, 1, 1);
        const float m2 = se33(b, j, 1, 1) * se33(b, k, 3, 1) + se33(b, j, 3, 1) * se33(b, k, 1, 1);
        EXPECT_NEAR(m1, m2, 2e-5f) << i << " (" << j << "," << k << ")";
      }
    }
  }
  static float twice[mfs * 9];
  p1eg2p2(twice, eg(2), n, mfs);
  for (int k = 0; k < n * 9; ++k) EXPECT_NEAR(twice[k], eg(1)[k], 2e-5f) << k / 9 + 1;
  EXPECT_EQ(con.out(), "");
}

namespace {

struct ndkplanes {
  std::string name;
  sdr np1, np2;
};

// Nodal planes of every event of a GCMT ndk file (five lines per event:
// the name opens line 2, the planes close line 5 in columns 58 to 80).
std::vector<ndkplanes> readndk(const std::string& path) {
  std::vector<ndkplanes> ev;
  std::ifstream f(path);
  std::vector<std::string> l(5);
  while (std::getline(f, l[0]) && std::getline(f, l[1]) && std::getline(f, l[2]) &&
         std::getline(f, l[3]) && std::getline(f, l[4])) {
    std::istringstream p(l[4].size() > 57 ? l[4].substr(57) : "");
    ndkplanes e;
    e.name = l[1].substr(0, l[1].find(' '));
    if (p >> e.np1.strike >> e.np1.dip >> e.np1.rake >> e.np2.strike >> e.np2.dip >> e.np2.rake)
      ev.push_back(e);
  }
  return ev;
}

// Largest angle difference between two planes in degrees; a near-vertical
// plane may be published from either side: (strike + 180, dip, -rake).
float planediff(sdr a, sdr b) {
  auto d = [](sdr x, sdr y) {
    return std::max(
        {angdiff(x.strike, y.strike), std::fabs(x.dip - y.dip), angdiff(x.rake, y.rake)});
  };
  float e = d(a, b);
  if (a.dip >= 88.0f && b.dip >= 88.0f) e = std::min(e, d(a, {b.strike + 180.0f, b.dip, -b.rake}));
  return e;
}

}  // namespace

// Published focal mechanisms: nodal plane 1 through the auxiliary plane and
// back to angles gives nodal plane 2 within the rounding of the whole degrees.
TEST_F(egfstest, NodalPlanesOfGcmtEvents) {
  const std::string dir = std::string(QEL_SHARED_TESTDATA) + "/01_ndk/";
  if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no shared test data";
  const char* files[] = {"obspy_C200604092050A.ndk", "obspy_multiple_events.ndk",
                         "oqmbtk_gcmt_sample.ndk", "strec_test.ndk", "gcmt3d_qcmt.ndk"};
  std::vector<ndkplanes> ev;
  for (const char* f : files) {
    auto e = readndk(dir + f);
    ev.insert(ev.end(), e.begin(), e.end());
  }
  ASSERT_EQ(ev.size(), 877u);
  const int n = static_cast<int>(ev.size());
  ASSERT_LE(n, mfs);
  for (int i = 1; i <= n; ++i) putplane(i, 1, ev[i - 1].np1);
  sdr2egfs(1, 1, n);
  auxplanes(n);
  for (int i = 1; i <= n; ++i) {
    const sdr p = getplane(i, 2);
    EXPECT_LE(planediff(p, ev[i - 1].np2), 2.0f)
        << ev[i - 1].name << ": " << p.strike << " " << p.dip << " " << p.rake;
  }
}
