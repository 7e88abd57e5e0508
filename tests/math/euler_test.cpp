// Direction cosines, Euler angles of axis matrices and their foldings.
#include <cmath>
#include <string>

#include "math/angles.h"
#include "math/euler.h"
#include "math/mathtest.h"
#include "math/sortrand.h"

using namespace qel;

namespace {

// Fixture for the tests below; the base class's SetUp calls qel::trigoset with its output
// captured, so every anglerad value is filled before a test body reads it.
class euler : public qeltest::mathtest {};

constexpr float tol = 2e-6f;

// Compares the nine stored elements in flat order, each within t, and labels a failure with what
// and the index 0 to 8.
void expectsamematrix(const float* a, const float* b, float t, const std::string& what) {
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(a[k], b[k], t) << what << " element " << k;
}

TEST_F(euler, directionCosinesRoundTrip) {
  const float p1 = anglerad.pi1o1, p2 = anglerad.pi1o2;
  // Every azimuth lies inside (-pi, pi) and every plunge inside (-pi/2, pi/2), so the round trip
  // is expected to return each value as given rather than folded.
  const float az[6] = {0.0f, 1.0f, -2.5f, p1 - 0.01f, -p2 + 0.1f, 3.0f};
  const float pl[6] = {0.0f, 0.5f, -1.2f, 0.3f, 1.5f, -0.01f};
  float x[6], y[6], z[6], az2[6], pl2[6];
  ll2ccn(x, y, z, az, pl, 6);
  EXPECT_EQ(x[0], 1.0f);
  // Exact equality: the third cosine is the sine of the plunge, computed the same way, with no
  // rounding step in between.
  EXPECT_EQ(z[1], std::sin(0.5f));
  // The string given to a console is the input the call reads, such as answers to prompts. out()
  // returns what was printed while the console was alive.
  qeltest::console con;
  cc2lln(az2, pl2, x, y, z, 6);
  EXPECT_EQ(con.out(), "") << "unit vectors are converted silently";
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(az2[i], az[i], 4e-6f) << i;
    EXPECT_NEAR(pl2[i], pl[i], 4e-6f) << i;
  }
  // In place: the azimuth and plunge arrays may be the inputs.
  ll2ccn(x, y, z, az, pl, 6);
  // The azimuth output aliases x and the plunge output aliases y. Element i must therefore be read
  // before it is written, and x[2] then holds the azimuth -2.5.
  cc2lln(x, y, x, y, z, 6);
  EXPECT_NEAR(x[2], -2.5f, 4e-6f);
}

TEST_F(euler, specialDirectionsGiveTheirAzimuths) {
  struct row {
    float x, y, z, az, pl;
  };
  const float p1 = anglerad.pi1o1, p2 = anglerad.pi1o2;
  // Exact expectations. Vertical vectors give azimuth 0. (-1,0,0) gives +pi, not -pi. The last row
  // lies in the third quadrant, so its azimuth is atan(4/3) - pi, about 0.927 - 3.142 = -2.214.
  const row rows[] = {
      {0.0f, 0.0f, 1.0f, 0.0f, p2},   {-1.0f, 0.0f, 0.0f, p1, 0.0f},
      {0.0f, -1.0f, 0.0f, -p2, 0.0f}, {0.0f, 1.0f, 0.0f, p2, 0.0f},
      {0.0f, 0.0f, -1.0f, 0.0f, -p2}, {-0.6f, -0.8f, 0.0f, std::atan(0.8f / 0.6f) - p1, 0.0f},
  };
  // Captures any message so the loop prints nothing; the text is not checked.
  qeltest::console con;
  for (const row& r : rows) {
    float az, pl;
    cc2lln(&az, &pl, &r.x, &r.y, &r.z, 1);
    EXPECT_EQ(az, r.az) << r.x << "," << r.y << "," << r.z;
    EXPECT_EQ(pl, r.pl) << r.x << "," << r.y << "," << r.z;
  }
}

// Squared length within 5e-5 of 1: used as it is; beyond: scaled; length
// beyond 1e-4 of 1: scaled and reported.
TEST_F(euler, renormalisationThresholds) {
  struct row {
    float f;
    bool scaled, reported;
  };
  // Worked cases with the squared length near f^2. 1.00002 gives about 1.00004, inside 5e-5, so it
  // is used as it is. 1.00004 gives about 1.00008, so it is scaled, but its length is only 4e-5
  // off, so it is silent. 0.99996 gives about 0.99992, scaled and silent. 0.9998 is 2e-4 off in
  // length, so it is reported. 1.0001 sits at the 1e-4 edge and is expected to be reported.
  const row rows[] = {{1.00002f, false, false}, {1.00004f, true, false}, {1.0001f, true, true},
                      {0.99996f, true, false},  {0.9998f, true, true}};
  for (const row& r : rows) {
    const float x = 0.6f * r.f, y = 0.0f, z = 0.8f * r.f;
    float az, pl;
    // One empty input line, read by a reported case before it goes on.
    qeltest::console con("\n");
    cc2lln(&az, &pl, &x, &y, &z, 1);
    const float n = std::sqrt(x * x + y * y + z * z);
    // The comparison is exact, so the plunge must be the arcsine of either the raw z or z over a
    // length taken as the float square root of the summed squares.
    const float want = r.scaled ? std::asin(z / n) : std::asin(z);
    EXPECT_EQ(pl, want) << r.f;
    EXPECT_EQ(con.out().find("WARNING") != std::string::npos, r.reported) << r.f << con.out();
  }
  const float x[2] = {0.0f, 2.0f}, y[2] = {0.0f, 0.0f}, z[2] = {0.0f, 0.0f};
  float az[2], pl[2];
  // Two reports are expected, one per bad vector, and each reads one empty line.
  qeltest::console con("\n\n");
  cc2lln(az, pl, x, y, z, 2);
  const std::string out = con.out();
  // The block of the second vector: the loop's final and current index are both 2, the indices are
  // 1-based, and its length of 2 is printed before it is normalised.
  EXPECT_NE(out.find(" Expecting unitary V = (Vx,Vy,Vz)\n"
                     " Loop final   index =      2\n"
                     " Loop current index =      2\n"
                     " Vx =   2.0000 Vy =   0.0000 Vz =   0.0000\n"
                     " ||V|| =   2.0000\n"
                     " V is not unitary\n"
                     " ==> Normalizing it to 1\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("subroutine cc2lln"), std::string::npos);
  EXPECT_NE(out.find(" Vx =   0.0000 Vy =   0.0000 Vz =   0.0000\n ||V|| =   0.0000\n"),
            std::string::npos)
      << "the zero vector is reported";
  // The zero vector is reported yet yields azimuth 0 and plunge 0. (2,0,0) is scaled to (1,0,0),
  // giving 0 and 0 as well.
  EXPECT_EQ(az[0], 0.0f);
  EXPECT_EQ(pl[0], 0.0f);
  EXPECT_EQ(az[1], 0.0f);
  EXPECT_EQ(pl[1], 0.0f);
  // A component a little beyond 1 that escapes the tolerance: plunge pi/2.
  const float zx = 0.0f, zz = 1.00001f;
  qeltest::console quiet;
  // z = 1.00001 has a squared length near 1.00002, inside the tolerance, so it is not scaled. The
  // arcsine of a value above 1 would be NaN, so the exact pi/2 expected shows the sine is held at
  // 1.
  cc2lln(az, pl, &zx, &zx, &zz, 1);
  EXPECT_EQ(pl[0], anglerad.pi1o2);
}

TEST_F(euler, eulerAnglesRoundTripInBothOrders) {
  const float th[3] = {0.3f, -2.0f, 3.0f}, ph[3] = {0.7f, 2.5f, 0.01f},
              ps[3] = {1.1f, -0.4f, -3.0f};
  // Three 3 x 3 matrices stored one after another. se33(se, i, j, k) is element (i, j) of matrix
  // k, all 1-based.
  float se[27], t[3], p[3], s[3];
  eu2se123(se, th, ph, ps, 3, 3);
  // Column 3 of the 1-2-3 order is (s1 s2, -c1 s2, c2).
  EXPECT_EQ(se33(se, 1, 3, 1), std::sin(0.3f) * std::sin(0.7f));
  // Matrix 2 has phi = 2.5, and element (3,3) is c2 = cos(phi).
  EXPECT_EQ(se33(se, 3, 3, 2), std::cos(2.5f));
  qeltest::console con;
  se1232eu(t, p, s, se, 3, 3);
  for (int i = 0; i < 3; ++i) {
    // The third triple has phi = 0.01. Theta and psi are recovered from components scaled by
    // sin(phi), about 0.01, hence the looser 1e-4 for them than tol for phi.
    EXPECT_NEAR(t[i], th[i], 1e-4f) << i;
    EXPECT_NEAR(p[i], ph[i], tol) << i;
    EXPECT_NEAR(s[i], ps[i], 1e-4f) << i;
  }
  float se2[27];
  eu2se231(se2, th, ph, ps, 3, 3);
  // Exact comparisons show the 2-3-1 matrix is the 1-2-3 matrix with its columns shifted
  // cyclically: column 1 is the old column 3, column 2 the old column 1, and column 3 the old
  // column 2.
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(se33(se2, i, 1, k), se33(se, i, 3, k));
      EXPECT_EQ(se33(se2, i, 2, k), se33(se, i, 1, k));
      EXPECT_EQ(se33(se2, i, 3, k), se33(se, i, 2, k));
    }
  se2312eu(t, p, s, se2, 3, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(t[i], th[i], 1e-4f) << i;
    EXPECT_NEAR(p[i], ph[i], tol) << i;
    EXPECT_NEAR(s[i], ps[i], 1e-4f) << i;
  }
  // None of the four conversions above printed anything.
  EXPECT_EQ(con.out(), "");
  float x[3];
  const float e[3] = {th[1], ph[1], ps[1]};
  // euler2 takes one (theta, phi, psi) triple and returns exactly column 1 of that triple's 1-2-3
  // matrix, here triple 2.
  euler2(x, e);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(x[i - 1], se33(se, i, 1, 2));
}

// The vertical third axis: the cosine reset to +-1 in the caller's matrix
// with a warning (within 1.000001) or an error box, the angles rebuilding the
// matrix in both directions.
TEST_F(euler, verticalAxisResetBoxes) {
  // 0x3F800000 is the pattern of 1.0f, so 1.000001f lies eight steps of 2^-23 above 1. The warning
  // rows stay under that bound and the error rows lie beyond it.
  EXPECT_EQ(qeltest::bits(1.000001f), 0x3F800008u);
  struct row {
    float cz;
    const char* box;   // "" none
    const char* line;
  };
  // Values print with five decimals, so 1.0000005 shows as 1.00000 in the warning line, while 1.01
  // falls in the error box.
  const row rows[] = {
      {1.0f, "", ""},
      {-1.0f, "", ""},
      {1.0000005f, "WARNING", " 1 < se(3,3) =  1.00000 < 1+eps\n ===> reset se(3,3) =  1.00000\n"},
      {1.01f, "ERROR", " 1 < se(3,3) =  1.01000\n ===> reset se(3,3) =  1.00000\n"},
      {-1.0000005f, "WARNING",
       " -1-eps < se(3,3) = -1.00000 < -1\n ===> reset se(3,3) = -1.00000\n"},
      {-1.01f, "ERROR", " se(3,3) = -1.01000 < -1\n ===> reset se(3,3) = -1.00000\n"},
  };
  for (const row& r : rows) {
    // Phi 0 makes element (3,3) equal cos 0 = 1, and phi pi makes it -1. The overwrite then sets
    // the row's value on the matching side.
    const float up = r.cz > 0.0f ? 0.0f : anglerad.pi1o1;
    const float th = 0.0f, ph = up, ps = 0.9f;
    float se[9];
    eu2se123(se, &th, &ph, &ps, 1, 1);
    float want[9];
    std::copy(se, se + 9, want);
    // Only the cosine changes; want keeps the unaltered matrix for the rebuild check.
    se33(se, 3, 3, 1) = r.cz;
    float t, p, s;
    qeltest::console con("\n");
    se1232eu(&t, &p, &s, se, 1, 1);
    const std::string out = con.out();
    // The reset is written back into the caller's matrix, not only used internally.
    EXPECT_EQ(se33(se, 3, 3, 1), r.cz > 0.0f ? 1.0f : -1.0f) << r.cz;
    // With the third axis vertical, theta and psi cannot be told apart. The expectations put theta
    // at 0 and the whole 0.9 turn into psi.
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(p, r.cz > 0.0f ? 0.0f : anglerad.pi1o1);
    EXPECT_NEAR(s, 0.9f, tol) << r.cz;
    // The angles rebuild the matrix (with the cosine reset).
    float back[9];
    eu2se123(back, &t, &p, &s, 1, 1);
    expectsamematrix(back, want, tol, std::to_string(r.cz));
    // Rows with an empty box must print nothing at all.
    if (*r.box == '\0') {
      EXPECT_EQ(out, "") << r.cz;
      continue;
    }
    EXPECT_NE(out.find(r.box), std::string::npos) << out;
    EXPECT_NE(out.find("subroutine se1232eu"), std::string::npos) << out;
    EXPECT_NE(out.find(" data number =      1\n Vertical s3\n" + std::string(r.line)),
              std::string::npos)
        << out;
    // The prompt is answered by the console's single empty line.
    EXPECT_NE(out.find("HIT RETURN TO CONTINUE"), std::string::npos);
  }
}

TEST_F(euler, verticalFirstAxisOfTensorMatrices) {
  for (float ph : {0.0f, anglerad.pi1o1}) {
    const float th = 1.0f, ps = -2.0f;
    float se[18];
    // The last count matches the room of se in matrices, two here, while one matrix is filled. The
    // rebuild below uses 1 and 1 for back[9].
    eu2se231(se, &th, &ph, &ps, 1, 2);
    float want[9];
    std::copy(se, se + 9, want);
    // In the 2-3-1 order the vertical cosine is element (3,1). Phi 0 gets a slight overshoot that
    // warns; phi pi gets -1.01, which is an error.
    se33(se, 3, 1, 1) = ph == 0.0f ? 1.0000005f : -1.01f;
    float t, p, s;
    qeltest::console con("\n");
    se2312eu(&t, &p, &s, se, 1, 2);
    const std::string out = con.out();
    EXPECT_NE(out.find("subroutine se2312eu"), std::string::npos) << out;
    EXPECT_NE(out.find(" Vertical s1\n"), std::string::npos) << out;
    EXPECT_NE(out.find(ph == 0.0f ? " 1 < se(3,1) =  1.00000 < 1+eps\n"
                                  : " se(3,1) = -1.01000 < -1\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(t, 0.0f);
    float back[9];
    eu2se231(back, &t, &p, &s, 1, 1);
    expectsamematrix(back, want, tol, "phi " + std::to_string(ph));
  }
}

TEST_F(euler, foldingsKeepTheRotationOrTheAxes) {
  // Here p2 is 2pi, not pi/2 as in the tests above.
  const float p1 = anglerad.pi1o1, p2 = anglerad.pi2o1;
  float t = p1, p = 4.0f, s = 0.1f;
  // Phi 4 exceeds pi, so phi is expected to become 2pi - 4, about 2.283, with theta and psi each
  // moved by pi. Theta pi + pi stays at 2pi rather than 0, and psi 0.1 + pi, about 3.242, wraps to
  // about -3.042.
  eu2neu(&t, &p, &s, 1);
  EXPECT_EQ(t, p2) << "a theta of exactly pi ends as 2pi";
  EXPECT_EQ(p, p2 - 4.0f);
  EXPECT_EQ(s, (0.1f + p1) - p2);
  t = p1, p = 2.0f, s = 0.1f;
  // Theta pi maps to 0, phi 2 to pi - 2 (about 1.142), and psi changes sign.
  eu2s13upeu(&t, &p, &s, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(p, p1 - 2.0f);
  EXPECT_EQ(s, -0.1f);
  float ts[2] = {1.0f, 1.0f}, pp[2] = {0.5f, 0.5f}, ss[2] = {-anglerad.pi1o2, anglerad.pi1o2};
  // Psi at exactly -pi/2 and +pi/2 is left as it is.
  eu2s13upeu(ts, pp, ss, 2);
  EXPECT_EQ(ss[0], -anglerad.pi1o2);
  EXPECT_EQ(ss[1], anglerad.pi1o2);
  // A general case: eu2neu keeps R; eu2s13upeu keeps each axis on its line
  // with S1 and S3 pointing down.
  const float th[4] = {-7.0f, 2.0f, 5.5f, 0.2f}, ph[4] = {5.0f, -1.0f, 2.0f, 3.0f},
              ps[4] = {4.0f, -3.5f, 1.8f, -1.2f};
  float a[36], b[36];
  eu2se231(a, th, ph, ps, 4, 4);
  float t2[4], p2a[4], s2[4];
  std::copy(th, th + 4, t2);
  std::copy(ph, ph + 4, p2a);
  std::copy(ps, ps + 4, s2);
  eu2neu(t2, p2a, s2, 4);
  eu2se231(b, t2, p2a, s2, 4, 4);
  // eu2neu only changes the angles' ranges: the rebuilt matrices match the originals, so the
  // rotation is kept.
  for (int k = 0; k < 36; ++k) EXPECT_NEAR(a[k], b[k], 1e-5f) << k;
  for (int i = 0; i < 4; ++i) {
    EXPECT_GE(t2[i], 0.0f);
    EXPECT_LE(t2[i], p2);
    EXPECT_GE(p2a[i], 0.0f);
    EXPECT_LE(p2a[i], p1);
  }
  eu2s13upeu(t2, p2a, s2, 4);
  eu2se231(b, t2, p2a, s2, 4, 4);
  for (int k = 1; k <= 4; ++k) {
    for (int j = 1; j <= 3; ++j) {
      float dot = 0.0f;
      // A dot product of +-1 between matching columns means each axis stays on its line, possibly
      // reversed.
      for (int i = 1; i <= 3; ++i) dot += se33(a, i, j, k) * se33(b, i, j, k);
      EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f) << k << " axis " << j;
    }
    // The third component is the downward one, so non-negative values mean S1 and S3 point down.
    EXPECT_GE(se33(b, 3, 1, k), -1e-6f) << "S1 down";
    EXPECT_GE(se33(b, 3, 3, k), -1e-6f) << "S3 down";
  }
}

// S1 and S2 of random tensors, each given in either direction: the Euler
// angles rebuild both axes on their lines, on both sides of phi = 60 degrees.
TEST_F(euler, anglesFromTwoAxesRebuildTheAxes) {
  // The generator state is copied here and restored after the draws, so other tests see the same
  // sequence.
  const randblk saved = randcom;
  constexpr int n = 400;
  float th[n], ph[n], ps[n], se[9 * n];
  for (int i = 0; i < n; ++i) {
    th[i] = anglerad.pi2o1 * qel::rand(0);
    ph[i] = anglerad.pi1o1 * qel::rand(0);
    ps[i] = anglerad.pi2o1 * qel::rand(0) - anglerad.pi1o1;
  }
  randcom = saved;
  eu2se231(se, th, ph, ps, n, n);
  float az1[n], pl1[n], az2[n], pl2[n];
  qeltest::console con;
  for (int k = 1; k <= n; ++k) {
    float v1[3], v2[3];
    // Axis 1 is reversed for even k and axis 2 for multiples of 3, so all four sign pairs occur: k
    // = 1 (+,+), 2 (-,+), 3 (+,-), 6 (-,-).
    const float sg1 = k % 2 ? 1.0f : -1.0f, sg2 = k % 3 ? 1.0f : -1.0f;
    for (int i = 1; i <= 3; ++i) {
      v1[i - 1] = sg1 * se33(se, i, 1, k);
      v2[i - 1] = sg2 * se33(se, i, 2, k);
    }
    cc2lln(&az1[k - 1], &pl1[k - 1], &v1[0], &v1[1], &v1[2], 1);
    cc2lln(&az2[k - 1], &pl2[k - 1], &v2[0], &v2[1], &v2[2], 1);
  }
  float t[n], p[n], s[n];
  ap2eu231(t, p, s, az1, pl1, az2, pl2, n, n);
  float back[9 * n];
  eu2se231(back, t, p, s, n, n);
  int low = 0;
  for (int k = 1; k <= n; ++k) {
    // Counts tensors with phi at or below pi/3 (60 degrees). The bounds below require more than 20
    // on each side, so both cases of ap2eu231 are exercised.
    low += p[k - 1] <= anglerad.pi1o3;
    EXPECT_GE(t[k - 1], 0.0f);
    EXPECT_LT(t[k - 1], anglerad.pi2o1);
    EXPECT_GE(p[k - 1], 0.0f);
    EXPECT_LE(p[k - 1], anglerad.pi1o1);
    for (int j = 1; j <= 2; ++j) {
      float dot = 0.0f;
      for (int i = 1; i <= 3; ++i) dot += se33(se, i, j, k) * se33(back, i, j, k);
      EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f) << "tensor " << k << " axis " << j;
    }
    EXPECT_GE(pl2[k - 1], -anglerad.pi1o2);
    EXPECT_LE(pl2[k - 1], anglerad.pi1o2);
  }
  EXPECT_GT(low, 20);
  EXPECT_LT(low, n - 20);
  EXPECT_EQ(con.out(), "");
}

}  // namespace
