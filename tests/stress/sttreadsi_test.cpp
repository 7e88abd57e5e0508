// Completion of the stress-tensor set after a read: Euler input normalised,
// axis input turned into a frame from S1 and one angle of S2, the check of
// axes that are not orthogonal, and the agreement of Euler angles, matrices
// and axis angles for every input kind.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "math/angles.h"
#include "math/euler.h"
#include "stress/stresstest.h"
#include "stress/sttreadsi.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::inorder;

namespace {

constexpr float eps1 = 0.0174f, eps2 = 0.0262f;
constexpr float tolang = 2e-3f;   // degrees
constexpr float tolvec = 2e-5f;

auto& b = sttblk1;
float* rcol(int iv) { return b.rstt.col(b.jsttacol(iv)); }

// A set of type id holding rows of degrees as a reader leaves them: theta,
// phi, psi (Euler kind) or azimuth and plunge of S1, S2, S3 (axis kinds;
// the S2 pair of the P,T kind is left as garbage).
void fill(int id, sttinkind kind, const std::vector<std::array<float, 6>>& rows) {
  qeltest::tensorset(id);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    if (kind == sttinkind::euler) {
      rcol(b.ivtheta)[i] = r[0];
      rcol(b.ivphi)[i] = r[1];
      rcol(b.ivpsi)[i] = r[2];
      continue;
    }
    for (int k = 1; k <= 3; ++k) {
      rcol(b.ivazstt(k))[i] = r[2 * k - 2];
      rcol(b.ivplstt(k))[i] = r[2 * k - 1];
    }
    if (kind == sttinkind::ptonly) rcol(b.ivazstt(2))[i] = rcol(b.ivplstt(2))[i] = -999.0f;
  }
  b.nstt = static_cast<int>(rows.size());
}

std::string run(sttinkind kind, const std::string& keyboard = "") {
  console con(keyboard);
  sttreadsi(kind, eps1, eps2);
  return con.out();
}

float azdeg(int k, int i) { return deg(rcol(b.ivazstt(k))[i - 1]); }
float pldeg(int k, int i) { return deg(rcol(b.ivplstt(k))[i - 1]); }

// Unit vector of an axis given in degrees.
std::array<float, 3> unit(float az, float pl) {
  std::array<float, 3> v{};
  const float a = rad(az), p = rad(pl);
  ll2ccn(&v[0], &v[1], &v[2], &a, &p, 1);
  return v;
}

float dot(const float* u, const float* v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

// Every tensor of the set: angles in their ranges, an orthonormal matrix
// that is the one of its Euler angles, axis angles those of its columns,
// S1 and S3 not upward, ids 1..nstt.
void expectagreement() {
  for (int i = 1; i <= b.nstt; ++i) {
    SCOPED_TRACE("tensor " + std::to_string(i));
    const float th = rcol(b.ivtheta)[i - 1], ph = rcol(b.ivphi)[i - 1], ps = rcol(b.ivpsi)[i - 1];
    EXPECT_GE(th, 0.0f);
    EXPECT_LT(th, anglerad.pi2o1);
    EXPECT_GE(ph, 0.0f);
    EXPECT_LE(ph, anglerad.pi1o2);
    EXPECT_GE(ps, -anglerad.pi1o2);
    EXPECT_LE(ps, anglerad.pi1o2);
    float se[9];
    eu2se231(se, &th, &ph, &ps, 1, 1);
    for (int j = 0; j < 9; ++j) EXPECT_EQ(se[j], (&b.sgstt(1, 1, i))[j]);
    for (int k = 1; k <= 3; ++k) {
      const float* s = &b.sgstt(1, k, i);
      for (int l = 1; l <= 3; ++l)
        EXPECT_NEAR(dot(s, &b.sgstt(1, l, i)), k == l ? 1.0f : 0.0f, tolvec);
      const float az = rcol(b.ivazstt(k))[i - 1], pl = rcol(b.ivplstt(k))[i - 1];
      EXPECT_GE(az, 0.0f);
      EXPECT_LT(az, anglerad.pi2o1);
      const auto v = unit(deg(az), deg(pl));
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(v[c], s[c], tolvec);
    }
    EXPECT_GE(pldeg(1, i), -tolang);
    EXPECT_GE(pldeg(3, i), -tolang);
    EXPECT_EQ(b.istt(i, b.jsttacol(b.ivsttid)), i);
  }
}

// Axis k of tensor i lies along the line of v.
void expectline(int k, int i, const std::array<float, 3>& v) {
  EXPECT_NEAR(std::fabs(dot(&b.sgstt(1, k, i), v.data())), 1.0f, tolvec) << "axis " << k << " tensor " << i;
}

struct eulercase {
  float in[3];
  float out[3];
};

}  // namespace

class sttreadsitest : public ::testing::Test {
 protected:
  void SetUp() override { qeltest::fillangles(); }
};

// Euler input in degrees: normalised ranges, the same three axes.
TEST_F(sttreadsitest, EulerNormalised) {
  const std::vector<eulercase> cases = {
      {{10, 120, 30}, {190, 60, -30}},   // phi beyond pi/2: theta + 180, psi negated
      {{370, 30, 20}, {10, 30, 20}},     // theta beyond a turn
      {{50, 40, 100}, {50, 40, -80}},    // psi beyond pi/2
      {{20, 200, 10}, {20, 20, -10}},    // phi beyond pi
      {{-30, 90, -90}, {330, 90, -90}},  // bounds kept
      {{0, 0, 0}, {0, 0, 0}},
  };
  std::vector<std::array<float, 6>> rows;
  for (const auto& c : cases) rows.push_back({c.in[0], c.in[1], c.in[2], 0, 0, 0});
  fill(200, sttinkind::euler, rows);
  run(sttinkind::euler);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    const int t = static_cast<int>(i) + 1;
    EXPECT_NEAR(deg(rcol(b.ivtheta)[i]), cases[i].out[0], tolang);
    EXPECT_NEAR(deg(rcol(b.ivphi)[i]), cases[i].out[1], tolang);
    EXPECT_NEAR(deg(rcol(b.ivpsi)[i]), cases[i].out[2], tolang);
    float th = rad(cases[i].in[0]), ph = rad(cases[i].in[1]), ps = rad(cases[i].in[2]);
    float se[9];
    eu2se231(se, &th, &ph, &ps, 1, 1);
    for (int k = 1; k <= 3; ++k) expectline(k, t, {se[3 * k - 3], se[3 * k - 2], se[3 * k - 1]});
  }
  EXPECT_NEAR(azdeg(1, 1), 100.0f, tolang);
  EXPECT_NEAR(pldeg(1, 1), 30.0f, tolang);
  expectagreement();
  EXPECT_EQ(sttblk2.isttcolnam(b.jsttacol(b.ivsttid)), "ID_generat");
}

// Three axes: S1 kept as a line and turned downward; S2 one of its angles.
TEST_F(sttreadsitest, ThreeAxes) {
  fill(253, sttinkind::axes3,
       {{30, -20, 120, 0, 30, 70},      // S1 upward
        {0, 0, 90, 0, 0, 90},           // horizontal S1, vertical S3
        {100, 90, 10, 0, 100, 0},       // vertical S1
        {200, 35, 290, 0, 20, 55}});
  const std::string out = run(sttinkind::axes3);
  EXPECT_FALSE(has(out, "Found non orthogonal"));
  EXPECT_NEAR(azdeg(1, 1), 210.0f, tolang);
  EXPECT_NEAR(pldeg(1, 1), 20.0f, tolang);
  EXPECT_NEAR(azdeg(3, 1), 30.0f, tolang);
  EXPECT_NEAR(pldeg(3, 1), 70.0f, tolang);
  expectline(2, 1, unit(120, 0));
  expectline(1, 2, unit(0, 0));
  expectline(3, 2, unit(0, 90));
  expectline(1, 3, unit(0, 90));
  expectline(1, 4, unit(200, 35));
  expectline(3, 4, unit(20, 55));
  expectagreement();
}

// P and T only: S2 = S3 x S1; perpendicular axes pass the check.
TEST_F(sttreadsitest, PTOnly) {
  fill(250, sttinkind::ptonly, {{0, 0, 0, 0, 0, 90}, {30, -20, 0, 0, 30, 70}});
  const std::string out = run(sttinkind::ptonly);
  EXPECT_TRUE(inorder(out, {" Checking [V1,V2,V3] orthogonality", " Done"}));
  EXPECT_FALSE(has(out, "matrix number"));
  EXPECT_FALSE(has(out, "Found non orthogonal"));
  expectline(2, 1, unit(90, 0));
  expectline(1, 2, unit(30, -20));
  expectline(2, 2, unit(120, 0));
  expectagreement();
}

// S1 and S3 parallel: the frame is reset to the identity and the later steps
// go on; the tensor stays.
TEST_F(sttreadsitest, PTParallel) {
  fill(250, sttinkind::ptonly, {{40, 10, 0, 0, 40, 10}});
  const std::string out = run(sttinkind::ptonly, "\n");
  EXPECT_TRUE(inorder(out, {" => S3 // S1 OR S1 = 0 OR S3 = 0 ?", " => RESETTING SG = I"}));
  EXPECT_EQ(b.nstt, 1);
  expectline(1, 1, unit(40, 10));
  expectagreement();
}

// Axes off the right angle: beyond eps1 the explanation between two rules;
// beyond eps2 inside a warning box. S1 never moves; S2 is made perpendicular.
TEST_F(sttreadsitest, NotOrthogonal) {
  const std::vector<std::string> expl = {
      "  Found non orthogonal Si axis",      " => these errors in data are not ",
      "    taken into account because",      "    only S1 azimuth and plunge",
      "    and  either S2 azimuth",          "         or     S2 plunge",
      "    are used to build the S frame",   " => To evaluate this correction",
      "    output the current stress axis",  "    azimuth and plunge in a file",
      "    and compare them",                "    with the input file values"};
  const std::string rule33 = " " + std::string(33, '-');
  struct offcase {
    float s2az;
    bool box;
  };
  for (const offcase c : {offcase{91.2f, false}, offcase{92.0f, true}}) {
    SCOPED_TRACE(c.s2az);
    fill(250, sttinkind::axes3, {{0, 0, c.s2az, 0, 0, 90}});
    const std::string out = run(sttinkind::axes3, "\n\n");
    std::vector<std::string> want = {c.box ? " " + std::string(43, '/') : rule33};
    want.insert(want.end(), expl.begin(), expl.end());
    want.push_back(c.box ? " ===> HIT RETURN TO CONTINUE" : rule33);
    want.push_back(" Computing: (azimuth,plunge) -> Euler");
    EXPECT_TRUE(inorder(out, want));
    EXPECT_EQ(has(out, "WARNING"), c.box);
    EXPECT_EQ(b.nstt, 1);
    expectline(1, 1, unit(0, 0));
    expectline(2, 1, unit(90, 0));
    expectagreement();
  }
}

// No tensor: every line of each kind, nothing computed, nothing checked.
TEST_F(sttreadsitest, EmptySet) {
  const std::string at = " " + std::string(43, '@');
  const std::vector<std::string> check = {at, " @ subroutine m33corth   ", " @" + std::string(42, '='),
                                          " Checking [V1,V2,V3] orthogonality", " Done", at};
  const std::vector<std::string> tail = {
      " Normalizing Euler's angles", " S1 and S3 down", " theta in [0,2pi[", " phi   in [0,pi/2]",
      " psi   in [-pi/2,pi/2]", " Building SG: Euler -> SG", " Computing: SG -> (azimuth,plunge)",
      " Normalizing in [0,360[, [-90,+90]", at};
  struct emptycase {
    int id;
    sttinkind kind;
    std::vector<std::string> head;
  };
  const std::vector<emptycase> cases = {
      {200, sttinkind::euler, {" Generating ID#", " Converting Euler angles to radians"}},
      {253, sttinkind::axes3,
       {" Generating ID#", " Converting azimuth, plunge to radians", " Building SG:",
        "     S1,S2,S3 (azimuth,plunge) -> SG"}},
      {250, sttinkind::ptonly,
       {" Generating ID#", " Converting azimuth, plunge to radians", " Building SG:",
        "     S1,S3 (azimuth,plunge) -> Coords", "     S2 = S3 x S1", "     S2 coords -> (azimuth,plunge)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    fill(c.id, c.kind, {});
    const std::string out = run(c.kind);
    std::vector<std::string> want = c.head;
    if (c.kind != sttinkind::euler) {
      want.insert(want.end(), check.begin(), check.end());
      want.push_back(" Computing: (azimuth,plunge) -> Euler");
    }
    want.insert(want.end(), tail.begin(), tail.end());
    EXPECT_EQ(qeltest::lines(out), want);
    EXPECT_EQ(b.nstt, 0);
    EXPECT_EQ(b.idtypstt(b.itypstt), c.id);
  }
}
