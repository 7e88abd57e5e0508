// Plane figures, 2-D transforms, symbol templates and 2 x 2 matrices.
#include <cmath>
#include <string>

#include "math/angles.h"
#include "math/mathtest.h"
#include "math/plane2d.h"
#include "system/fmt.h"

using namespace qel;

namespace {

// Fixture; SetUp fills the angle constants first.
class plane2d : public qeltest::mathtest {};

constexpr float tol = 1e-6f;

TEST_F(plane2d, circlesAndArcs) {
  float x[5], y[5];
  // Five points close the circle: the first and last both lie at angle 0, with steps of 2pi/4.
  circle(x, y, 5, 0.0f, 0.0f, 1.0f);
  const float wx[5] = {1.0f, 0.0f, -1.0f, 0.0f, 1.0f}, wy[5] = {0.0f, 1.0f, 0.0f, -1.0f, 0.0f};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(x[i], wx[i], tol) << i;
    EXPECT_NEAR(y[i], wy[i], tol) << i;
  }
  circle(x, y, 1, 2.0f, 3.0f, 1.0f);
  EXPECT_EQ(x[0], 3.0f) << "a single point lies at angle 0";
  EXPECT_EQ(y[0], 3.0f);
  float ax[3], ay[3], bx[3], by[3];
  // Three points from 0 to 90 degrees, centre (1,-1), radius 2. The middle one at 45 degrees is (1
  // + sqrt2, -1 + sqrt2).
  arcircledeg(ax, ay, 3, 1.0f, -1.0f, 2.0f, 0.0f, 90.0f);
  // Swapped ends give the same points in reverse order.
  arcircledeg(bx, by, 3, 1.0f, -1.0f, 2.0f, 90.0f, 0.0f);
  const float s = std::sqrt(2.0f);
  const float ex[3] = {3.0f, 1.0f + s, 1.0f}, ey[3] = {-1.0f, -1.0f + s, 1.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(ax[i], ex[i], 2 * tol) << i;
    EXPECT_NEAR(ay[i], ey[i], 2 * tol) << i;
    EXPECT_NEAR(bx[2 - i], ex[i], 2 * tol) << i;
    EXPECT_NEAR(by[2 - i], ey[i], 2 * tol) << i;
  }
  arcirclerad(ax, ay, 1, 0.0f, 0.0f, 1.0f, 0.5f, 0.5f);
  EXPECT_EQ(ax[0], std::cos(0.5f));
  const float rho[2] = {2.0f, 1.0f}, th[2] = {0.0f, anglerad.pi1o2};
  rt2xy(ax, ay, rho, th, 2);
  EXPECT_EQ(ax[0], 2.0f);
  EXPECT_EQ(ay[1], 1.0f);
}

TEST_F(plane2d, transformsOfPointLists) {
  float x[2] = {2.0f, 1.0f}, y[2] = {1.0f, 1.0f};
  // A turn of pi/2 about (1,1) takes (2,1) to (1,2). Input and output share arrays.
  rot2daff(x, y, x, y, 2, 1.0f, 1.0f, anglerad.pi1o2);
  EXPECT_NEAR(x[0], 1.0f, tol);
  EXPECT_NEAR(y[0], 2.0f, tol);
  EXPECT_NEAR(x[1], 1.0f, tol) << "the centre stays";
  EXPECT_NEAR(y[1], 1.0f, tol);
  transl2d1(x, y, x, y, 2, -1.0f, 0.5f);
  EXPECT_NEAR(x[0], 0.0f, tol);
  EXPECT_NEAR(y[0], 2.5f, tol);
  // Scales about the origin: y 2.5 becomes 5.
  homot02d1(x, y, x, y, 2, 2.0f);
  EXPECT_NEAR(y[0], 5.0f, 2 * tol);
  homot02d1(x, y, x, y, 0, 100.0f);
  EXPECT_NEAR(y[0], 5.0f, 2 * tol) << "count 0 does nothing";
}

TEST_F(plane2d, symbolTemplatesScaleAndTurn) {
  float x[7], y[7];
  int nv = 0;
  arrow2d(x, y, nv, 7);
  ASSERT_EQ(nv, 7);
  // The template has its tail at the origin and a flat end at x = 1 between y = +-3/28. Its exact
  // values are compared, so they must be produced by these same divisions.
  const float wx[7] = {0.0f, 3.0f / 7.0f, 5.0f / 14.0f, 1.0f, 1.0f, 5.0f / 14.0f, 3.0f / 7.0f};
  const float wy[7] = {0.0f, 3.0f / 14.0f, 1.0f / 14.0f, 3.0f / 28.0f,
                       -(3.0f / 28.0f), -(1.0f / 14.0f), -(3.0f / 14.0f)};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(x[i], wx[i]) << i;
    EXPECT_EQ(y[i], wy[i]) << i;
  }
  const float len = 2.5f, turn = 0.7f;
  homot02d1(x, y, x, y, nv, len);
  rot2daff(x, y, x, y, nv, 0.0f, 0.0f, turn);
  EXPECT_EQ(x[0], 0.0f);
  EXPECT_EQ(y[0], 0.0f);
  // The midpoint of the flat end started at (1,0), so after scaling and turning it lies len away
  // in direction turn.
  EXPECT_NEAR(std::hypot(0.5f * (x[3] + x[4]), 0.5f * (y[3] + y[4])), len, 4 * tol);
  EXPECT_NEAR(std::atan2(y[3] + y[4], x[3] + x[4]), turn, 4 * tol);
  rectangle1(x, y, nv, 4);
  ASSERT_EQ(nv, 4);
  EXPECT_EQ(y[0], -(3.0f / 28.0f));
  EXPECT_EQ(x[2], 1.0f);
  homot02d1(x, y, x, y, nv, len);
  rot2daff(x, y, x, y, nv, 0.0f, 0.0f, turn);
  EXPECT_NEAR(std::hypot(x[1] - x[0], y[1] - y[0]), len, 4 * tol);
  // The rectangle is 1 by 3/14, matching the arrow's flat end, and scales with it.
  EXPECT_NEAR(std::hypot(x[3] - x[0], y[3] - y[0]), 3.0f * len / 14.0f, 4 * tol);
}

// Arrays too small: the size check's error box and STOP question; going on
// writes only the room there is.
TEST_F(plane2d, templatesNeverWriteBeyondTheArrays) {
  float x[8], y[8];
  // A -9 sentinel shows which entries were written.
  for (float& v : x) v = -9.0f;
  int nv = 0;
  {
    // "n" declines the STOP question, and the empty line answers the prompt that follows.
    qeltest::console con("n\n\n");
    arrow2d(x, y, nv, 3);
    const std::string out = con.out();
    EXPECT_NE(out.find("cinmax"), std::string::npos) << out;
    EXPECT_NE(out.find("plot array dimension ="), std::string::npos) << out;
    EXPECT_NE(out.find("subroutine: arrow2d"), std::string::npos) << out;
  }
  EXPECT_EQ(nv, 3);
  // Room for 3 gives the first three vertices, the third being 5/14. The fourth keeps its
  // sentinel.
  EXPECT_EQ(x[2], 5.0f / 14.0f);
  EXPECT_EQ(x[3], -9.0f);
  // Answering "y" to the STOP question stops the run, seen as runstopped.
  qeltest::console con("y\n");
  EXPECT_THROW(rectangle1(x, y, nv, 2), qeltest::runstopped);
  EXPECT_NE(con.out().find("subroutine: rectangle1"), std::string::npos) << con.out();
}

TEST_F(plane2d, twoByTwoAlgebra) {
  float r[4];
  matrot2drad(r, 0.3f);
  EXPECT_EQ(m22(r, 1, 1), std::cos(0.3f));
  EXPECT_EQ(m22(r, 1, 2), -std::sin(0.3f));
  EXPECT_EQ(m22(r, 2, 1), std::sin(0.3f));
  float d;
  // Storage is by columns: m22(a, i, j) reads a[(j-1)*2 + i-1]. The determinant is 1*4 - 2*3 = -2.
  const float a[4] = {1.0f, 3.0f, 2.0f, 4.0f};   // rows (1, 2), (3, 4)
  detm22(d, a);
  EXPECT_EQ(d, -2.0f);
  float b[4] = {1.0f, 3.0f, 2.0f, 4.0f};
  const float c[4] = {5.0f, 7.0f, 6.0f, 8.0f};   // rows (5, 6), (7, 8)
  // In place: [[1,2],[3,4]] times [[5,6],[7,8]] gives [[19,22],[43,50]].
  m22x22(b, b, c);
  EXPECT_EQ(m22(b, 1, 1), 19.0f);
  EXPECT_EQ(m22(b, 1, 2), 22.0f);
  EXPECT_EQ(m22(b, 2, 1), 43.0f);
  EXPECT_EQ(m22(b, 2, 2), 50.0f);
  float v[2] = {1.0f, 1.0f};
  // In place: (1 + 2, 3 + 4) = (3, 7).
  m22x21(v, a, v);
  EXPECT_EQ(v[0], 3.0f);
  EXPECT_EQ(v[1], 7.0f);
  float m[4] = {2.0f, 0.0f, 0.0f, 4.0f}, inv[4];
  minv2d(inv, m);
  minv2d(m, m);
  const float want[4] = {0.5f, 0.0f, 0.0f, 0.25f};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(inv[k], want[k]);
    EXPECT_EQ(m[k], want[k]) << "in place";
  }
  const float u[3] = {1.0f, 2.0f, 3.0f};
  float w[3] = {10.0f, 20.0f, 30.0f};
  // w = u + w in place.
  vsum(w, u, w, 3);
  EXPECT_EQ(w[2], 33.0f);
}

// A zero determinant: the box, its lines, the recoverable outcome; nothing is
// divided and the result array is left as it was.
TEST_F(plane2d, singularMatrixIsReportedNotDivided) {
  // Rows (1,2) and (2,4) give a determinant of 1*4 - 2*2 = 0.
  const float b[4] = {1.0f, 2.0f, 2.0f, 4.0f};
  float a[4] = {7.0f, 7.0f, 7.0f, 7.0f};
  {
    // The empty answer chooses to resume after the box.
    qeltest::console con("\n");
    minv2d(a, b);
    const std::string out = con.out();
    EXPECT_NE(out.find("ERROR"), std::string::npos);
    EXPECT_NE(out.find("subroutine minv2d"), std::string::npos) << out;
    // Formats each value through qel::sys::fG with 15 and 3, as the message is expected to.
    const auto g = [](float v) { return qel::sys::fG(v, 15, 3); };
    EXPECT_NE(out.find(" det(B) = " + g(0.0f) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" b(1,1) = " + g(1.0f) + " b(1,2) = " + g(2.0f) + "\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find(" b(2,1) = " + g(2.0f) + " b(2,2) = " + g(4.0f) + "\n => Cannot Invert B\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED"), std::string::npos) << out;
    EXPECT_NE(out.find("RESUMING EXECUTION\n"), std::string::npos) << out;
  }
  for (float v : a) EXPECT_EQ(v, 7.0f);
  qeltest::console con("n\n");
  // Answering "n" to the same box stops the run instead.
  EXPECT_THROW(minv2d(a, b), qeltest::runstopped);
  // A determinant that is not a number is not zero: divided as it comes.
  const float n[4] = {std::nanf(""), 0.0f, 0.0f, 1.0f};
  // The determinant is NaN*1 - 0*0 = NaN. NaN never compares equal to 0, so the inverse is
  // computed and a[0] becomes NaN.
  minv2d(a, n);
  EXPECT_TRUE(std::isnan(a[0]));
}

}  // namespace
