// 3 x 3 rotations, products, vector arrays and the orthogonality check.
#include <cmath>
#include <string>

#include "math/angles.h"
#include "math/matrix3.h"
#include "math/mathtest.h"

using namespace qel;

namespace {

// Fixture; SetUp fills the angle constants first.
class matrix3 : public qeltest::mathtest {};

// y = m x, with m33(m, i, j) as element (i, j), 1-based.
void apply(float* y, const float* m, const float* x) {
  for (int i = 1; i <= 3; ++i) y[i - 1] = m33(m, i, 1) * x[0] + m33(m, i, 2) * x[1] + m33(m, i, 3) * x[2];
}

TEST_F(matrix3, rotationsTurnTheAxesRightHanded) {
  float r[9], y[3];
  const float north[3] = {1.0f, 0.0f, 0.0f}, east[3] = {0.0f, 1.0f, 0.0f};
  // x, y, z are North, East, Down. cos(pi/2) in float is not exactly 0, hence the near check on
  // y[0], while sin gives exactly 1.
  zrot(r, anglerad.pi1o2);
  apply(y, r, north);
  EXPECT_NEAR(y[0], 0.0f, 1e-7f);
  EXPECT_EQ(y[1], 1.0f) << "North to East";
  EXPECT_EQ(y[2], 0.0f);
  xrot(r, anglerad.pi1o2);
  apply(y, r, east);
  EXPECT_EQ(y[2], 1.0f) << "East to Down";
  yrot(r, anglerad.pi1o2);
  const float down[3] = {0.0f, 0.0f, 1.0f};
  apply(y, r, down);
  EXPECT_EQ(y[0], 1.0f) << "Down to North";
  // hrot about azimuth 0 is xrot; about azimuth pi/2 it is yrot.
  float h[9], x[9];
  for (float w : {0.4f, -2.0f}) {
    hrot(h, 0.0f, w);
    xrot(x, w);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(h[k], x[k], 1e-7f) << w << " " << k;
    hrot(h, anglerad.pi1o2, w);
    yrot(x, w);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(h[k], x[k], 1e-7f) << w << " " << k;
  }
}

TEST_F(matrix3, productsAndTransposesMayOverwriteAnInput) {
  float b[9], c[9], want[9], t[9];
  for (int k = 0; k < 9; ++k) {
    b[k] = static_cast<float>(k + 1);
    c[k] = static_cast<float>(2 * k - 5);
  }
  // Reference product from the element formula, used to check the aliased calls.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      m33(want, i, j) = m33(b, i, 1) * m33(c, 1, j) + m33(b, i, 2) * m33(c, 2, j) + m33(b, i, 3) * m33(c, 3, j);
  m33x33(t, b, c);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(t[k], want[k]);
  m33x33(b, b, c);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(b[k], want[k]) << "a = b";
  // The right factor aliases the result here, and in the next call both do.
  m33x33(c, want, c);
  m33x33(t, want, t);   // both written over
  mtrans(t, want);
  // In-place transpose must equal the out-of-place one.
  mtrans(want, want);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(t[k], want[k]);
  // b now holds the product, and want holds its transpose.
  EXPECT_EQ(m33(want, 1, 2), m33(b, 2, 1));
  float id[9];
  identity(id);
  m33x33(t, b, id);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(t[k], b[k]);
  float v[3];
  mat3x1(v, 1.0f, 2.0f, 3.0f);
  EXPECT_EQ(v[2], 3.0f);
}

TEST_F(matrix3, vectorProductsDotsAndNorms) {
  float u[6] = {1.0f, 2.0f, 3.0f, 1.0f, 0.0f, 0.0f};
  const float v[6] = {4.0f, 5.0f, 6.0f, 0.0f, 1.0f, 0.0f};
  float w[6];
  vecprod3d(w, u, v, 2);
  // (1,2,3) x (4,5,6) = (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3), and North x East = Down.
  const float want[6] = {-3.0f, 6.0f, -3.0f, 0.0f, 0.0f, 1.0f};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(w[k], want[k]) << k;
  vecprod3d(u, u, v, 2);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(u[k], want[k]) << "in place " << k;
  const float a[4] = {3.0f, 4.0f, 1.0f, 1.0f};
  float n[2];
  // The expected norms show two pairs, (3,4) giving 5 and (1,1) giving sqrt 2.
  vecnorm(n, a, 2, 2);
  EXPECT_EQ(n[0], 5.0f);
  EXPECT_EQ(n[1], std::sqrt(2.0f));
  float sp = 9.0f;
  // A count of 0 still writes 0 over the 9 placed in sp.
  scalprodn(&sp, a, a, 0, 1);
  EXPECT_EQ(sp, 0.0f);
  scalprodn(n, a, v, 2, 2);
  // Only the first two components of a and v enter: 3*4 + 4*5 = 32.
  EXPECT_EQ(n[0], 3.0f * 4.0f + 4.0f * 5.0f);
}

// A matrix whose first two columns have the dot product d.
void skewed(float* m, float d) {
  // Column 1 stays (1,0,0) and column 2 becomes (d,1,0), so their dot product is d.
  identity(m);
  m33(m, 1, 2) = d;
}

TEST_F(matrix3, orthogonalityCheckReportsSuspectMatrices) {
  const std::string head = " @ subroutine m33corth   \n";
  float m[27];
  identity(m);
  skewed(m + 9, 0.001f);
  skewed(m + 18, 0.1f);
  struct row {
    int it1, it2, ierr;
    std::string body;   // what follows the first line, up to "Done"
  };
  // The angle shown is acos of the raw dot product in degrees: acos(0.001) is 89.943 and acos(0.1)
  // is 84.261. A dot product of 0.001 exceeds 0.0005, so it is listed with ierr 1; one of 0.1
  // exceeds 0.05, giving a warning box and ierr 2.
  const row rows[] = {
      {1, 1, 0, ""},
      {2, 1, 0, ""},
      {2, 2, 1, " ---------------------------\n matrix number =    2\n angle (V1,V2) =   89.943\n"},
  };
  for (const row& r : rows) {
    qeltest::console con;
    int ierr = -1;
    m33corth2(m, r.it1, r.it2, 0.0005f, 0.05f, ierr);
    EXPECT_EQ(ierr, r.ierr);
    const std::string out = con.out();
    // The first subroutine line must be this header, with its leading space one character earlier.
    EXPECT_EQ(out.find(head), out.find("@ subroutine") - 1) << out;
    EXPECT_NE(out.find(" Checking [V1,V2,V3] orthogonality\n" + r.body + " Done\n"), std::string::npos)
        << out;
  }
  // The empty line answers the warning box for matrix 3.
  qeltest::console con("\n");
  int ierr = -1;
  m33corth2(m, 1, 3, 0.0005f, 0.05f, ierr);
  EXPECT_EQ(ierr, 2);
  const std::string out = con.out();
  EXPECT_NE(out.find("WARNING"), std::string::npos) << out;
  EXPECT_NE(out.find(" matrix number =    3\n angle (V1,V2) =   84.261\n"), std::string::npos) << out;
  EXPECT_LT(out.find("89.943"), out.find("WARNING")) << "matrix 2 listed before the box of 3";
  // A dot product beyond 1 has its angle clamped to 0.
  skewed(m, 1.5f);
  qeltest::console con2("\n");
  m33corth2(m, 1, 1, 0.0005f, 0.05f, ierr);
  EXPECT_NE(con2.out().find(" angle (V1,V2) =    0.000\n"), std::string::npos) << con2.out();
}

}  // namespace
