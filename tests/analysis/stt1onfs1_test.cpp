// The study of one datum under one tensor: the traction coefficients
// against the traction of the full reduced tensor, the trial ratios, the
// curves where the shear traction vanishes, the rake wrap, and the refusal
// of data sets of the wrong type before anything is printed or drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/fsnx1stanalyse1.h"
#include "analysis/fsxsttanalysepages.h"
#include "analysis/misfittest.h"
#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "fault/fstype.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/euler.h"
#include "stress/stttype.h"
#include "support/linecheck.h"

using namespace qel;
using qeltest::console;

namespace {

struct eulerdeg {
  float theta, phi, psi, r0;
};

// Axis matrix (columns S1, S2, S3) of the Euler angles in degrees.
void axes(const eulerdeg& e, float* sg) {
  float th = rad(e.theta), ph = rad(e.phi), ps = rad(e.psi);
  eu2se231(sg, &th, &ph, &ps, 1, 1);
}

// Component i (1 slip, 2, 3 normal) of the traction of S diag(1, 1-R, 0) S^T
// on the plane of frame eg.
double traction(const float* eg, const float* sg, float r, int i) {
  const double lam[3] = {1.0, 1.0 - r, 0.0};
  double t = 0;
  for (int k = 0; k < 3; ++k) {
    double ei = 0, e3 = 0;
    for (int a = 0; a < 3; ++a) {
      ei += eg[(i - 1) * 3 + a] * sg[k * 3 + a];
      e3 += eg[2 * 3 + a] * sg[k * 3 + a];
    }
    t += lam[k] * ei * e3;
  }
  return t;
}

class study : public ::testing::Test {
 protected:
  void SetUp() override { qeltest::misfitstart(100, 1, 1); }
  // Frame of a plane (degrees) as the data set builds it.
  static const float* frame(qeltest::sdr p) {
    qeltest::putplane(1, 1, p);
    sdr2egfs(1, 1, 1);
    return &fsblk1.egfs(1)(1, 1, 1);
  }
};

}  // namespace

// a and a - b are the traction at R = 0 and R = 1; the trial ratios hit 0
// and 1 exactly; the curves follow from the coefficients.
TEST_F(study, CoefficientsAgainstTheTraction) {
  const qeltest::sdr planes[] = {{10, 60, -90}, {120, 40, 30}, {275, 85, 170}, {0, 0.5f, 10}};
  const eulerdeg tensors[] = {{0, 0, 0, 0.5f}, {30, 60, 20, 0.25f}, {200, 45, -70, 0.75f}};
  for (const auto& p : planes) {
    for (const auto& e : tensors) {
      float sg[9];
      axes(e, sg);
      const float* eg = frame(p);
      farr<float, 3> a{}, b{};
      stt1coef(eg, sg, a, b);
      stt1curves c{};
      stt1sample(a, b, rad(p.rake), 0.6f, c);
      EXPECT_EQ(c.r[0], 0.0f);
      EXPECT_EQ(c.r[mval - 1], 1.0f);
      for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(a(i), traction(eg, sg, 0.0f, i), 2e-6) << p.strike << " " << e.theta << " " << i;
        EXPECT_NEAR(a(i) - b(i), traction(eg, sg, 1.0f, i), 2e-6) << p.strike << " " << e.theta << " " << i;
      }
      const int j = 40;
      EXPECT_NEAR(c.t3[j], traction(eg, sg, c.r[j], 3), 2e-6);
      EXPECT_NEAR(c.tau[j], std::hypot(traction(eg, sg, c.r[j], 1), traction(eg, sg, c.r[j], 2)), 2e-6);
      EXPECT_FLOAT_EQ(c.s0[j], s0activ(c.tau[j], c.t3[j], 0.6f));
      for (float rk : c.rake) {
        EXPECT_GT(rk, -anglerad.pi1o1 - 1e-6f);
        EXPECT_LE(rk, anglerad.pi1o1 + 1e-6f);
      }
    }
  }
}

// Planes normal to S1 or S3 carry no shear: the predicted rake is the
// observed one minus pi/2, wrapped; s0 is the flag on the S1 plane
// (denominator 0) and 1 on the S3 plane.
TEST_F(study, NoShear) {
  const struct {
    float phi;   // 0: plane normal along S1, 90: along S3
    float rakeobs, rake;
    float t3, s0;
  } cases[] = {{0, -170, 100, 1, 1.08f}, {0, 120, 30, 1, 1.08f}, {90, -100, 170, 0, 1.0f}};
  float sg[9];
  axes({0, 0, 0, 0.5f}, sg);   // S1 down, S2 north, S3 east
  for (const auto& c : cases) {
    // Exact frames: normal down (S1) or east (S3).
    if (c.phi == 0) qeltest::putegfs(1, 1, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    else qeltest::putegfs(1, 1, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    const float* eg = &fsblk1.egfs(1)(1, 1, 1);
    farr<float, 3> a{}, b{};
    stt1coef(eg, sg, a, b);
    stt1curves cv{};
    stt1sample(a, b, rad(c.rakeobs), 0.6f, cv);
    for (int j : {0, 50, mval - 1}) {
      EXPECT_NEAR(cv.tau[j], 0.0f, 1e-6f) << c.rakeobs;
      EXPECT_NEAR(cv.t3[j], c.t3, 1e-6f) << c.rakeobs;
      EXPECT_NEAR(deg(cv.rake[j]), c.rake, 1e-3f) << c.rakeobs;
      EXPECT_FLOAT_EQ(cv.s0[j], c.s0) << c.rakeobs;
    }
  }
}

// A set of the wrong type: one box, nothing else printed or drawn; the
// fault set is tested first.
TEST_F(study, WrongTypes) {
  const struct {
    int fsid, sttid;
    std::vector<std::string> lines;
  } cases[] = {{400, 200, {" Data ID   =  400", " INCORRECT DATA TYPE", " NEED FAULT + SLIP DATA"}},
               {400, 0, {" Data ID   =  400", " NEED FAULT + SLIP DATA"}},
               {100, 0, {" Data ID   =    0", " INCORRECT DATA TYPE", " Si AXIS + R0 REQUIRED"}}};
  for (const auto& c : cases) {
    qeltest::misfitstart(100, 1, 1);
    int id = c.fsid;
    fstype(id, mode_caller);
    id = c.sttid;
    stttype(id, mode_caller);
    console con("\n");
    stt1onfs1(1, 1, 1, 1, 0.6f, 1);
    std::vector<std::string> want = c.lines;
    want.push_back(" ===> EXITING WITHOUT ACTION");
    EXPECT_TRUE(qeltest::inorder(con.out(), want)) << con.out();
    EXPECT_EQ(qeltest::countof(con.out(), " INCORRECT DATA TYPE"), 1) << con.out();
    EXPECT_FALSE(qeltest::has(con.out(), "|i|")) << con.out();
  }
}
