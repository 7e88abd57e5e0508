// Principal-axis matrices and axis azimuths and plunges of the tensors.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "math/angles.h"
#include "math/euler.h"
#include "math/mathtest.h"
#include "math/matrix3.h"
#include "stress/sg2ap2.h"
#include "stress/stresstest.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;

namespace {

// b refers to sttblk1 itself, so every helper and test below reads and writes the shared tensor
// block directly.
auto& b = sttblk1;

// Azimuth and plunge of Sk of tensor i, degrees, in and out of the set.
void putaxis(int i, int k, float az, float pl) {
  // Degrees are stored as radians. The column comes through the variable table: ivazstt(k) names
  // the azimuth variable of axis k and jsttacol gives its column, so the same helper serves any
  // tensor type.
  b.rstt(i, b.jsttacol(b.ivazstt(k))) = rad(az);
  b.rstt(i, b.jsttacol(b.ivplstt(k))) = rad(pl);
}
float azof(int i, int k) { return b.rstt(i, b.jsttacol(b.ivazstt(k))); }
float plof(int i, int k) { return b.rstt(i, b.jsttacol(b.ivplstt(k))); }

// Column k of tensor i's matrix holds axis Sk, indexed as sgstt(component, axis, tensor).
void setaxis(int i, int k, float x, float y, float z) {
  b.sgstt(1, k, i) = x;
  b.sgstt(2, k, i) = y;
  b.sgstt(3, k, i) = z;
}

}  // namespace

// Type 250 lists azimuth and plunge axis by axis, type 200 azimuths first:
// both reach their columns through the variable table.
TEST(PrincipalAxes, AxesFromMatrices) {
  // Tensor 1 is the identity: S1 (1,0,0) gives azimuth 0 and plunge 0, S2 (0,1,0) gives azimuth 90
  // degrees and S3 (0,0,1) gives plunge 90. In tensor 2, S1 (0,-1,0) gives azimuth 270, S2
  // (0,0,-1) gives plunge -90 (upward) and S3 (-1,0,0) gives azimuth 180.
  for (int id : {200, 250}) {
    qeltest::tensorset(id);
    identity(&b.sgstt(1, 1, 1));
    setaxis(2, 1, 0, -1, 0);
    setaxis(2, 2, 0, 0, -1);
    setaxis(2, 3, -1, 0, 0);
    // A sentinel in tensor 3's S1 azimuth shows whether the conversion reaches past its last
    // index.
    b.rstt(3, b.jsttacol(b.ivazstt(1))) = 9.0f;
    qeltest::console con;
    sg2ap2(1, 2);
    EXPECT_EQ(con.out(), "");
    const float h = anglerad.pi1o2;
    const float want[2][6] = {{0, 0, h, 0, 0, h}, {3 * h, 0, 0, -h, 2 * h, 0}};
    for (int i = 1; i <= 2; ++i) {
      for (int k = 1; k <= 3; ++k) {
        const std::string what = std::to_string(id) + " tensor " + std::to_string(i) + " S";
        EXPECT_NEAR(azof(i, k), want[i - 1][2 * k - 2], 1e-6f) << what << k;
        EXPECT_NEAR(plof(i, k), want[i - 1][2 * k - 1], 1e-6f) << what << k;
      }
    }
    EXPECT_EQ(b.rstt(3, b.jsttacol(b.ivazstt(1))), 9.0f) << "rows after it2 untouched";
    sg2ap2(3, 2);
    EXPECT_EQ(b.rstt(3, b.jsttacol(b.ivazstt(1))), 9.0f) << "it1 > it2 converts nothing";
  }
}

// Components follow x = cos pl cos az, y = cos pl sin az, z = sin pl. S1 at 90/30 becomes (0, cos
// 30, 0.5), S2 at 0/0 becomes (1, 0, 0) and S3 at 270/60 becomes (0, -0.5, sin 60), an orthonormal
// frame.
TEST(PrincipalAxes, MatricesFromAxes) {
  qeltest::tensorset(200);
  putaxis(1, 1, 90, 30);
  putaxis(1, 2, 0, 0);
  putaxis(1, 3, 270, 60);
  b.sgstt(1, 1, 2) = 5.0f;
  ap2sg2(1, 1);
  EXPECT_NEAR(b.sgstt(1, 1, 1), 0.0f, 1e-7f);
  EXPECT_NEAR(b.sgstt(2, 1, 1), std::cos(rad(30.0f)), 1e-7f);
  EXPECT_NEAR(b.sgstt(3, 1, 1), 0.5f, 1e-7f);
  EXPECT_NEAR(b.sgstt(1, 2, 1), 1.0f, 1e-7f);
  EXPECT_NEAR(b.sgstt(2, 3, 1), -0.5f, 1e-7f);
  EXPECT_EQ(b.sgstt(1, 1, 2), 5.0f) << "only the rows asked";

  // Random frames, upward axes included: matrices -> axes -> matrices.
  std::mt19937 gen(7);
  // The fixed seed gives the same 300 frames on every run, and angles spanning almost a full turn
  // give axes pointing both up and down.
  std::uniform_real_distribution<float> ang(-3.1f, 3.1f);
  const int n = 300;
  for (int i = 1; i <= n; ++i) {
    const float th = ang(gen), ph = ang(gen), ps = ang(gen);
    eu2se231(&b.sgstt(1, 1, i), &th, &ph, &ps, 1, 1);
  }
  // The copy treats the n matrices as one run of 9n floats, one tensor after another.
  float before[n * 9];
  std::copy(&b.sgstt(1, 1, 1), &b.sgstt(1, 1, 1) + n * 9, before);
  qeltest::console con;
  sg2ap2(1, n);
  int upward = 0;
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= 3; ++k) {
      // Azimuths must fall in [0, 2 pi) while upward axes keep negative plunges; more than 100 of
      // the 900 axes must be upward for the round trip to cover them.
      upward += plof(i, k) < 0.0f;
      EXPECT_GE(azof(i, k), 0.0f);
      EXPECT_LT(azof(i, k), anglerad.pi2o1);
    }
  }
  EXPECT_GT(upward, 100);
  ap2sg2(1, n);
  const float* after = &b.sgstt(1, 1, 1);
  // The reported k / 9 + 1 is the tensor number.
  for (int k = 0; k < n * 9; ++k) EXPECT_NEAR(after[k], before[k], 2e-6f) << k / 9 + 1;
  EXPECT_EQ(con.out(), "");
}

TEST(PrincipalAxes, MatricesFromS1AndS3) {
  qeltest::tensorset(250);
  putaxis(1, 1, 30, 20);   // S3 = S1: no S2
  putaxis(1, 3, 30, 20);
  putaxis(2, 1, 0, 0);     // S1 North, S3 down: S2 East
  putaxis(2, 3, 0, 90);
  putaxis(3, 1, 0, 0);     // 60 degrees apart
  putaxis(3, 3, 60, 0);
  // The blank lines answer the pause after each error report.
  qeltest::console con("\n\n");
  ap132sg(1, 3);
  const std::string out = con.out();
  for (int i = 1; i <= 3; ++i)
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(b.sgstt(i, k, 1), i == k ? 1.0f : 0.0f) << "identity after a zero S2";
  // Tensor 2 gives S3 x S1 = (0,0,1) x (1,0,0) = (0,1,0), so S2 points east and nothing is
  // reported.
  EXPECT_NEAR(b.sgstt(1, 2, 2), 0.0f, 1e-7f);
  EXPECT_NEAR(b.sgstt(2, 2, 2), 1.0f, 1e-7f);
  EXPECT_NEAR(b.sgstt(3, 2, 2), 0.0f, 1e-7f);
  // S2 of unit length, perpendicular to S1 and S3, which keep their
  // directions; the azimuth and plunge columns of S2 are not written.
  float s2len = 0, d1 = 0, d3 = 0;
  // Tensor 3 has S3 at azimuth 60, i.e. (0.5, sin 60, 0), so S3 x S1 = (0, 0, -sin 60). Its length
  // 0.86603 is reported and divided out, leaving S2 = (0, 0, -1).
  for (int c = 1; c <= 3; ++c) {
    s2len += b.sgstt(c, 2, 3) * b.sgstt(c, 2, 3);
    d1 += b.sgstt(c, 2, 3) * b.sgstt(c, 1, 3);
    d3 += b.sgstt(c, 2, 3) * b.sgstt(c, 3, 3);
  }
  EXPECT_NEAR(s2len, 1.0f, 1e-6f);
  EXPECT_NEAR(d1, 0.0f, 1e-6f);
  EXPECT_NEAR(d3, 0.0f, 1e-6f);
  // S3's y component is still sin 60, because only S2 is rescaled.
  EXPECT_NEAR(b.sgstt(2, 3, 3), std::sin(rad(60.0f)), 1e-6f);
  EXPECT_EQ(qeltest::countof(out, " ***                ERROR                ***"), 2) << out;
  EXPECT_TRUE(qeltest::inorder(out, {" S2 = S3 x S1", " index =      1", " ||S2|| =    0.00000",
                                     " => S3 & S1 ARE NOT PERPENDICULAR",
                                     " => S3 // S1 OR S1 = 0 OR S3 = 0 ?", " => RESETTING SG = I",
                                     " ===> HIT RETURN TO CONTINUE", " S2 = S3 x S1",
                                     " index =      3", " ||S2|| =    0.86603",
                                     " => S3 & S1 ARE NOT PERPENDICULAR",
                                     " => CORRECTING S2 = S2/||S2||"}))
      << out;
  EXPECT_FALSE(qeltest::has(out, "index =      2")) << out;
}
