// The misfit cube's layer indices and the misfit kernel: the layers of each
// level on exact fixtures, which planes and rows are written, the individual
// and global errors, the settings it corrects, its boxes, the name of the fit
// measure, and the vector form against the plane-at-a-time reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/fsxstt.h"
#include "analysis/misfitplane.h"
#include "analysis/misfittest.h"
#include "analysis/sfsinv4.h"
#include "analysis/sttonfs2.h"
#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/sortrand.h"
#include "stress/sttrand.h"
#include "support/linecheck.h"
#include "system/threads.h"
#include "hwy/targets.h"

using namespace qel;
using qeltest::console;
using qeltest::cube;
using qeltest::ftm;
using qeltest::putegfs;
using qeltest::putidentity;
using qeltest::settings;
using qeltest::vec3;

namespace {

struct path {
  const char* name;
  void (*run)(int, int, int);
};
const path paths[] = {{"kernel", sttonfs2}, {"plain", sttonfs2plain}};

constexpr float sentinel = -7.0f;
constexpr float degtol = 1e-4f;

const auto& c = fsxsttblk;

// Every layer of tensors 1..nt for rows 1..nr set to the sentinel.
void fillcube(int nr, int nt) {
  for (int k = 1; k <= mlayfsxstt; ++k)
    for (int j = 1; j <= nt; ++j)
      for (int i = 1; i <= nr; ++i) fsxsttblk.rfsxstt(i, j, k) = sentinel;
}

// A plane on which, under the identity axes, the shear makes the angle
// theta (degrees) with the slip: traction (1, 0, 0), slip x-component
// cos(theta), in-plane normal x-component sin(theta).
void angleplane(int i, int p, double theta) {
  const double r = theta * M_PI / 180.0;
  putegfs(i, p, {static_cast<float>(std::cos(r)), 0, 0}, {static_cast<float>(std::sin(r)), 0, 0}, {1, 0, 1});
}

// Runs the kernel on answers for the box pauses; returns the console.
std::string runon(const path& pa, int it1, int it2, int icalc, const std::string& answers = "") {
  console con(answers);
  pa.run(it1, it2, icalc);
  return con.out();
}

}  // namespace

TEST(misfitcube, LayerIndicesAtStartAndUntouchedByOtherModes) {
  qeltest::misfitstart(100, 0, 0);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(c.kdrake(p), 5 * p - 4);
    EXPECT_EQ(c.ktau(p), 5 * p - 3);
    EXPECT_EQ(c.ksign(p), 5 * p - 2);
    EXPECT_EQ(c.kprake(p), 5 * p - 1);
    EXPECT_EQ(c.kr0match(p), 5 * p);
  }
  EXPECT_EQ(c.kerror, 11);
  fsxsttblk.kerror = 99;
  for (int m : {0, 1, 2, 3}) {
    console con;
    sfsxstt(m);
    EXPECT_EQ(con.out(), "");
  }
  EXPECT_EQ(c.kerror, 99);
  console con;
  sfsxstt(4);
  EXPECT_TRUE(qeltest::inorder(con.out(), {" @ subroutine sfsxstt    ", " INITIALIZING FAULT x TENSOR array"}));
  EXPECT_EQ(c.kerror, 11);
}

// Identity axes (S1 North, S2 East, S3 Down), r0 0.5: the traction on a
// normal n is (n1, 0.5 n2, 0). Rows with exact results.
TEST(misfitkernel, LayersOfLevelFourOnExactPlanes) {
  struct row {
    vec3 slip, perp, normal;
    float drake;     // < 0: compared with the formula within degtol
    float tau, t3, r0match;
  };
  const row rows[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.0f, 0.0f, 0.0f, -0.08f},     // normal along S3: no traction
      {{1, 0, -1}, {0, 1, 0}, {1, 0, 1}, 0.0f, 1.0f, 1.0f, -0.08f},    // shear along the slip; b = 0
      {{-1, 0, 1}, {0, 1, 0}, {1, 0, 1}, 180.0f, 1.0f, 1.0f, -0.09f},  // against it; b = 0, then against
      {{0, 1, 0}, {1, 0, -1}, {1, 0, 1}, -1, 1.0f, 1.0f, -0.08f},      // across it
      {{1, 1, 0}, {1, -2, 1}, {1, 1, 1}, 0.0f, 1.5f, 1.5f, 0.5f},      // r0 0.5 aligns them
      {{1, 1, 0}, {2, -1, 0}, {1, 1, 1}, -1, -1, 1.5f, -0.08f},        // the ratio would be -1
      {{1, 1, 0}, {1, 1, 0}, {1, 1, 1}, -1, -1, 1.5f, 1.08f},          // it would be 2
      {{-1, 1, 0}, {1, -2, 1}, {1, 1, 1}, 180.0f, 0.5f, 1.5f, -0.09f}, // 0.5, then against the slip
  };
  const int n = static_cast<int>(std::size(rows));
  for (const path& pa : paths) {
    SCOPED_TRACE(pa.name);
    qeltest::misfitstart(100, n, 1);
    putidentity(1, 0.5f);
    for (int i = 1; i <= n; ++i) {
      putegfs(i, 1, rows[i - 1].slip, rows[i - 1].perp, rows[i - 1].normal);
      fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivrak(1))) = rad(30.0f);
    }
    EXPECT_EQ(runon(pa, 1, 1, 4), "");
    for (int i = 1; i <= n; ++i) {
      SCOPED_TRACE(i);
      const row& r = rows[i - 1];
      const double t1 = r.normal[0] * r.slip[0] + 0.5 * r.normal[1] * r.slip[1];
      const double t2 = r.normal[0] * r.perp[0] + 0.5 * r.normal[1] * r.perp[1];
      const double tau = std::sqrt(t1 * t1 + t2 * t2);
      if (r.drake >= 0)
        EXPECT_EQ(cube(i, 1, 1), r.drake);
      else
        EXPECT_NEAR(cube(i, 1, 1), std::acos(t1 / tau) * 180.0 / M_PI, degtol);
      EXPECT_NEAR(cube(i, 1, 2), tau, 1e-6);
      if (r.tau >= 0) {
        EXPECT_EQ(cube(i, 1, 2), r.tau);
      }
      EXPECT_EQ(cube(i, 1, 3), r.t3);
      EXPECT_EQ(cube(i, 1, 5), r.r0match);
      EXPECT_EQ(cube(i, 1, 11), cube(i, 1, 1));
    }
    // No shear: predicted rake exactly 0, not the observed rake.
    EXPECT_EQ(cube(1, 1, 4), 0.0f);
    EXPECT_NEAR(cube(2, 1, 4), rad(30.0f), 1e-6);
  }
}

// Observed rake 170, angle 30 with the in-plane component negative: 200,
// wrapped to -160.
TEST(misfitkernel, PredictedRakeWrapped) {
  for (const path& pa : paths) {
    SCOPED_TRACE(pa.name);
    qeltest::misfitstart(100, 1, 1);
    putidentity(1, 0.5f);
    angleplane(1, 1, -30.0);
    fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivrak(1))) = rad(170.0f);
    fillcube(1, 1);
    runon(pa, 1, 1, 3);
    EXPECT_NEAR(cube(1, 1, 1), 30.0f, degtol);
    EXPECT_NEAR(deg(cube(1, 1, 4)), -160.0f, 1e-3);
    EXPECT_EQ(cube(1, 1, 5), sentinel);   // level 3 leaves the r0 to match alone
  }
}

// Which planes, layers and rows a call writes.
TEST(misfitkernel, PlanesLayersAndRowsWritten) {
  struct row {
    int fsid, ifp, icalc;
    bool plane1, plane2, stress;   // layers written
    float error;                   // individual error of datum 1
  };
  // Datum 1: plane 1 at 40 degrees, plane 2 at 20.
  const row rows[] = {
      {300, 2, 1, false, true, false, 20.0f},  // level 1, second plane only
      {300, 1, 1, true, false, false, 40.0f},
      {300, 1, 2, true, true, true, 40.0f},    // every plane from level 2, error from plane 1
      {300, 3, 1, true, true, false, 30.0f},   // mean
      {300, 4, 1, true, true, false, 20.0f},   // best
      {300, 5, 1, true, false, false, 40.0f},  // not a choice: the first plane
      {100, 3, 4, true, false, true, 40.0f},   // one plane: both, best and second are plane 1
      {100, 4, 1, true, false, false, 40.0f},
      {100, 2, 1, true, false, false, 40.0f},
      {300, 1, 0, true, false, false, 40.0f},  // levels 0 and 5 act as 1
      {300, 1, 5, true, false, false, 40.0f},
  };
  for (const path& pa : paths) {
    for (const row& r : rows) {
      SCOPED_TRACE(std::string(pa.name) + " type " + std::to_string(r.fsid) + " choice " +
                   std::to_string(r.ifp) + " level " + std::to_string(r.icalc));
      qeltest::misfitstart(r.fsid, 2, 3);
      for (int j = 1; j <= 3; ++j) putidentity(j, 0.5f);
      for (int i = 1; i <= 2; ++i) {
        angleplane(i, 1, 40.0);
        angleplane(i, 2, 20.0);
      }
      fillcube(3, 3);
      settings(r.ifp, 1, 1, 2);
      EXPECT_EQ(runon(pa, 2, 2, r.icalc), "");
      EXPECT_EQ(cube(1, 2, 1) != sentinel, r.plane1);
      EXPECT_EQ(cube(1, 2, 6) != sentinel, r.plane2);
      EXPECT_EQ(cube(1, 2, 2) != sentinel || cube(1, 2, 7) != sentinel, r.stress);
      EXPECT_NEAR(cube(1, 2, 11), r.error, degtol);
      for (int k = 1; k <= mlayfsxstt; ++k) {
        EXPECT_EQ(cube(3, 2, k), sentinel) << "row beyond the data, layer " << k;
        EXPECT_EQ(cube(1, 1, k), sentinel) << "tensor before the range, layer " << k;
        EXPECT_EQ(cube(1, 3, k), sentinel) << "tensor after the range, layer " << k;
      }
      if (r.icalc < 3) {
        EXPECT_EQ(cube(1, 2, 4), sentinel);
      }
      if (r.fsid == 100) {
        for (int k = 6; k <= 10; ++k) EXPECT_EQ(cube(1, 2, k), sentinel);
      }
    }
  }
}

// Individual errors of each kind: angles 25, 5, 90 (exactly 90 under
// this reference) and 89.9; half rake range 10.
TEST(misfitkernel, IndividualErrorKinds) {
  const double theta[] = {25.0, 5.0, 90.0, 89.9};
  struct row {
    int fsid, kind;
    float err[4];
  };
  const row rows[] = {
      {110, 1, {25.0f, 5.0f, 90.0f, 89.9f}},
      {110, 2, {0.0f, 0.0f, 180.0f, 0.0f}},
      {110, 3, {15.0f, 0.0f, 80.0f, 79.9f}},
  };
  for (const path& pa : paths) {
    for (const row& r : rows) {
      SCOPED_TRACE(std::string(pa.name) + " kind " + std::to_string(r.kind));
      qeltest::misfitstart(r.fsid, 4, 1);
      putidentity(1, 0.5f);
      for (int i = 1; i <= 4; ++i) {
        angleplane(i, 1, theta[i - 1]);
        fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.iverak)) = rad(10.0f);
      }
      putegfs(3, 1, {0, 0, 0}, {1, 0, 0}, {1, 0, 1});   // exactly across the slip
      settings(1, r.kind, 1, 4);
      runon(pa, 1, 1, 1);
      for (int i = 1; i <= 4; ++i) EXPECT_NEAR(cube(i, 1, 11), r.err[i - 1], 2e-4) << i;
    }
  }
}

// Rake range difference without rake ranges: a warning per tensor, the
// angles kept.
TEST(misfitkernel, RakeRangeWithoutRangesWarnsForEveryTensor) {
  for (const path& pa : paths) {
    SCOPED_TRACE(pa.name);
    qeltest::misfitstart(100, 1, 10);
    for (int j = 1; j <= 10; ++j) putidentity(j, 0.5f);
    angleplane(1, 1, 25.0);
    settings(1, 3, 1, 1);
    const std::string out = runon(pa, 1, 10, 1, std::string(10, '\n'));
    EXPECT_EQ(qeltest::countof(out, " ==>USING STANDARD RAKE ERROR INSTEAD"), 10);
    EXPECT_TRUE(qeltest::inorder(out, {" inversion parameters:", " iftm2inva   =    3",
                                       " ftm type    = rake range difference", " with fault data:",
                                       " Rake range  = F", " Data name   = " + fsblk2.typfsnam(fsblk1.itypfs).str(),
                                       " Data ID     =  100", " ==>INCORRECT DATA TYPE"}));
    EXPECT_NEAR(cube(1, 10, 11), 25.0f, degtol);
    EXPECT_EQ(fsinvblk.iftm2inv, 3);
  }
}

// Global errors of ten tensors over four data at 40, 10, 30 and 20 degrees.
TEST(misfitkernel, GlobalErrors) {
  struct row {
    int kind, nb;
    float ftm;
    bool sorted;
  };
  const row rows[] = {
      {1, 4, 25.0f, false}, {2, 4, 40.0f, false},  // all data: no sort
      {1, 2, 15.0f, true},  {2, 2, 20.0f, true},   // the two best
      {1, 0, 0.0f, true},   {2, 0, 0.0f, true},    // none: 0, no division
  };
  for (const path& pa : paths) {
    for (const row& r : rows) {
      SCOPED_TRACE(std::string(pa.name) + " kind " + std::to_string(r.kind) + " nb " + std::to_string(r.nb));
      qeltest::misfitstart(100, 4, 10);
      const double theta[] = {40, 10, 30, 20};
      for (int i = 1; i <= 4; ++i) angleplane(i, 1, theta[i - 1]);
      for (int j = 1; j <= 10; ++j) putidentity(j, 0.1f * j);
      for (int i = 1; i <= 4; ++i) fsblk1.ifs(i, 2) = -1;
      settings(1, 1, r.kind, r.nb);
      EXPECT_EQ(runon(pa, 1, 10, 1), "");
      for (int j = 1; j <= 10; ++j) EXPECT_NEAR(ftm(j), r.ftm, degtol) << j;
      const std::vector<int> order = {fsblk1.ifs(1, 2), fsblk1.ifs(2, 2), fsblk1.ifs(3, 2), fsblk1.ifs(4, 2)};
      const std::vector<int> want = r.sorted ? std::vector<int>{2, 4, 3, 1} : std::vector<int>(4, -1);
      EXPECT_EQ(order, want);
    }
  }
}

// Settings out of range are corrected at the first tensor, each in one box,
// the count before the kind.
TEST(misfitkernel, CorrectsCountAndKindOnce) {
  struct row {
    int kind, nb;
    std::vector<std::string> lines;
  };
  const row rows[] = {
      {1, 6, {" total nb of data =      4", " nb of data to invert =      6", " ==> reset nb of data to invert =      4"}},
      {3, 4, {" global error index =    3", " ==> reset global error index =    1"}},
      {0, 9, {" total nb of data =      4", " ==> reset nb of data to invert =      4", " global error index =    0",
              " ==> reset global error index =    1"}},
  };
  for (const path& pa : paths) {
    for (const row& r : rows) {
      SCOPED_TRACE(std::string(pa.name) + " kind " + std::to_string(r.kind));
      qeltest::misfitstart(100, 4, 10);
      const double theta[] = {40, 10, 30, 20};
      for (int i = 1; i <= 4; ++i) angleplane(i, 1, theta[i - 1]);
      for (int j = 1; j <= 10; ++j) putidentity(j, 0.5f);
      settings(1, 1, r.kind, r.nb);
      const std::string out = runon(pa, 1, 10, 1, "\n\n");
      EXPECT_TRUE(qeltest::inorder(out, r.lines)) << out;
      EXPECT_EQ(qeltest::countsub(out, "subroutine sttonfs"), r.kind == 0 ? 2 : 1);
      EXPECT_EQ(fsinvblk.nbfs2inv, 4);
      EXPECT_EQ(fsinvblk.iftmg2inv, r.kind == 3 || r.kind == 0 ? 1 : r.kind);
      for (int j = 1; j <= 10; ++j) EXPECT_NEAR(ftm(j), 25.0f, degtol);
    }
  }
}

TEST(misfitkernel, NamesTheFitMeasure) {
  struct row {
    int ifp;
    float pc;
    int it1, it2;
    const char* name;
  };
  const row rows[] = {
      {1, 100.0f, 1, 1, "ftm1.100.0"}, {3, 50.0f, 1, 1, "ftm3.50.0%"},
      {1, 5.0f, 1, 1, "ftm1.5.0% "},   {1, 100.0f, 2, 1, "ftm1.100.0"},   // no tensor, still named
  };
  for (const path& pa : paths) {
    for (const row& r : rows) {
      SCOPED_TRACE(std::string(pa.name) + " " + r.name);
      qeltest::misfitstart(300, 1, 2);
      putidentity(1, 0.5f);
      angleplane(1, 1, 10.0);
      angleplane(1, 2, 10.0);
      fillcube(1, 2);
      settings(r.ifp, 1, 1, 1);
      fsinvblk.pcfs2inv = r.pc;
      runon(pa, r.it1, r.it2, 1);
      EXPECT_EQ(sttblk2.varsttnam(sttblk1.ivftm).str(), r.name);
      EXPECT_EQ(cube(1, 1, 1) != sentinel, r.it2 >= r.it1);
    }
  }
}

// A set without slips or a tensor set without axes: a box, nothing written.
TEST(misfitkernel, RefusesSetsItCannotRate) {
  struct row {
    int fsid, sttid;
    std::vector<std::string> lines;
  };
  const row rows[] = {
      {400, 200, {" Data name = FAULT PLANE" + std::string(14, ' '), " Data ID   =  400", " INCORRECT DATA TYPE",
                  " NEED FAULT + SLIP DATA", " ===> EXITING WITHOUT ACTION"}},
      {100, 0, {" Data name = STRESS (NONE YET)" + std::string(8, ' '), " Data ID   =    0", " INCORRECT DATA TYPE",
                " NEED R0 + AXIS DATA", " ===> EXITING WITHOUT ACTION"}},
  };
  for (const path& pa : paths) {
    for (const row& r : rows) {
      SCOPED_TRACE(std::string(pa.name) + " " + std::to_string(r.fsid) + " " + std::to_string(r.sttid));
      qeltest::misfitstart(r.fsid, 1, 1);
      putidentity(1, 0.5f);
      if (r.sttid == 0) {
        console quiet;
        int id = 0;
        stttype(id, 5);
      }
      fillcube(1, 1);
      const std::string out = runon(pa, 1, 1, 4, "\n");
      EXPECT_TRUE(qeltest::inorder(out, r.lines)) << out;
      for (int k = 1; k <= mlayfsxstt; ++k) EXPECT_EQ(cube(1, 1, k), sentinel);
      if (r.sttid != 0) {
        EXPECT_EQ(sttblk2.varsttnam(sttblk1.ivftm).str(), "ftm       ");
      }
    }
  }
}

// A cosine just beyond 1 is clamped silently; one beyond the tolerance is
// clamped inside an error box. Tiny tractions, whose squares lose digits,
// give both.
TEST(misfitkernel, CosineBeyondOne) {
  float silent = 0, loud = 0;
  for (float t = 1e-23f; t < 1e-19f && (silent == 0 || loud == 0); t *= 1.01f) {
    if (t * t == 0.0f) continue;
    const float cc = t / std::sqrt(t * t);
    if (cc > 1.0f && cc <= cosslack && silent == 0) silent = t;
    if (cc > cosslack && loud == 0) loud = t;
  }
  ASSERT_NE(silent, 0.0f);
  ASSERT_NE(loud, 0.0f);
  for (const path& pa : paths) {
    SCOPED_TRACE(pa.name);
    qeltest::misfitstart(100, 3, 1);
    putidentity(1, 0.5f);
    putegfs(1, 1, {1, 0, 0}, {0, 0, 0}, {silent, 0, 0});
    putegfs(2, 1, {-1, 0, 0}, {0, 0, 0}, {loud, 0, 0});
    angleplane(3, 1, 10.0);
    const std::string out = runon(pa, 1, 1, 1, "\n");
    EXPECT_EQ(qeltest::countsub(out, "subroutine sttonfs"), 1);
    EXPECT_TRUE(qeltest::inorder(out, {" stress tensor # =      1", " fault slip    # =      2"}));
    EXPECT_TRUE(qeltest::has(out, " ==> Set Drake   = ********")) << out;   // 180 is too wide for F8.5
    EXPECT_EQ(cube(1, 1, 1), 0.0f);
    EXPECT_EQ(cube(2, 1, 1), 180.0f);
    EXPECT_NEAR(cube(3, 1, 1), 10.0f, degtol);
  }
}

// The rational arc cosine against the library's, over the whole range.
TEST(misfitkernel, RationalArcCosine) {
  qeltest::fillangles();
  float worst = 0;
  for (int k = -100000; k <= 100000; ++k) {
    const float x = static_cast<float>(k) / 100000.0f;
    worst = std::max(worst, std::fabs(acosrational(x) - std::acos(x)));
  }
  for (float x : {0.5f, -0.5f, 1e-20f, -1e-20f, 0.99999994f, -0.99999994f, 0.0f})
    worst = std::max(worst, std::fabs(acosrational(x) - std::acos(x)));
  EXPECT_LE(worst, 5e-7f);
}

// Random data of two planes and random tensors.
void randomsets(int nfs, int nt) {
  qeltest::misfitstart(300, nfs, nt);
  randcom.state = randstart;
  for (int i = 1; i <= nfs; ++i)
    for (int p = 1; p <= 2; ++p)
      qeltest::putplane(i, p, {360.0f * qel::rand(0), 90.0f * qel::rand(0), 360.0f * qel::rand(0) - 180.0f});
  {
    console quiet;
    sdr2egfs(1, 1, nfs);
    sdr2egfs(2, 1, nfs);
  }
  auto& b = sttblk1;
  auto col = [&](int iv) { return b.rstt.col(b.jsttacol(iv)); };
  sttrand3(col(b.ivtheta), col(b.ivphi), col(b.ivpsi), col(b.ivr0), mstt, 1, nt);
  eu2se231(b.sgstt.col(1, 1, 1), col(b.ivtheta), col(b.ivphi), col(b.ivpsi), nt, mstt);
}

// The vector form against the reference on random data and tensors: every
// layer and global error, with the sort of a percentage and without.
TEST(misfitkernel, VectorFormMatchesReference) {
  const int nfs = 203, nt = 37;
  randomsets(nfs, nt);
  struct row {
    int ifp, icalc, kind, nb;
  };
  for (const row& r : {row{3, 4, 1, 150}, row{1, 1, 1, nfs}, row{4, 2, 2, nfs}, row{2, 1, 1, 20}}) {
    SCOPED_TRACE(r.icalc);
    settings(r.ifp, r.kind, 1, r.nb);
    std::vector<float> ref(static_cast<std::size_t>(mlayfsxstt) * nfs * nt), ftmref(nt);
    auto at = [&](int k, int j, int i) -> float& { return ref[((k - 1) * nt + (j - 1)) * nfs + (i - 1)]; };
    fillcube(nfs, nt);
    runon(paths[1], 1, nt, r.icalc);
    for (int j = 1; j <= nt; ++j) {
      ftmref[j - 1] = ftm(j);
      for (int k = 1; k <= mlayfsxstt; ++k)
        for (int i = 1; i <= nfs; ++i) at(k, j, i) = cube(i, j, k);
    }
    fillcube(nfs, nt);
    runon(paths[0], 1, nt, r.icalc);
    for (int j = 1; j <= nt; ++j) {
      EXPECT_NEAR(ftm(j), ftmref[j - 1], degtol) << j;
      for (int k = 1; k <= mlayfsxstt; ++k) {
        const bool angle = k == 1 || k == 6 || k == 11;
        const bool rake = k == 4 || k == 9;
        for (int i = 1; i <= nfs; ++i) {
          if (angle)
            ASSERT_NEAR(cube(i, j, k), at(k, j, i), degtol) << i << " " << j << " " << k;
          else if (rake)
            ASSERT_NEAR(cube(i, j, k), at(k, j, i), 2e-6f) << i << " " << j << " " << k;
          else
            ASSERT_EQ(cube(i, j, k), at(k, j, i)) << i << " " << j << " " << k;
        }
      }
    }
  }
}

// Every instruction set the machine offers gives the same bits in every
// layer and global error.
TEST(misfitkernel, SameResultsForEveryVectorWidth) {
  const int nfs = 101, nt = 11;
  randomsets(nfs, nt);
  settings(3, 1, 1, 60);
  std::vector<float> first;
  for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
    SCOPED_TRACE(hwy::TargetName(target));
    hwy::SetSupportedTargetsForTest(target);
    EXPECT_STREQ(misfittarget(), hwy::TargetName(target));
    fillcube(nfs, nt);
    runon(paths[0], 1, nt, 4);
    std::vector<float> got;
    for (int j = 1; j <= nt; ++j) {
      got.push_back(ftm(j));
      for (int k = 1; k <= mlayfsxstt; ++k)
        for (int i = 1; i <= nfs; ++i) got.push_back(cube(i, j, k));
    }
    if (first.empty()) first = got;
    EXPECT_EQ(std::memcmp(got.data(), first.data(), got.size() * sizeof(float)), 0);
  }
  hwy::SetSupportedTargetsForTest(0);
}

// 1000 tensors against 1100 data of two planes on 1 to 8 threads: every
// layer, global error, box and the order of the last tensor's errors are
// the bits of one thread. Datum 1 has a vanishing normal, whose cosines fall
// beyond the tolerance under many tensors (boxes from every thread).
TEST(misfitkernel, SameBitsOnAnyNumberOfThreads) {
  const int nfs = mfs, nt = 1000;
  randomsets(nfs, nt);
  putegfs(1, 1, {-1, 0, 0}, {0, 0, 0}, {3e-21f, 1e-21f, 2e-21f});
  const int keep = sys::threadcount();
  // Layer k of tensor j, all data.
  auto layer = [&](int j, int k) { return fsxsttblk.rfsxstt.col(j, k, 1); };
  struct row {
    int ifp, kind, kindg, nb, icalc;
  };
  for (const row& r : {row{4, 1, 1, nfs, 1}, row{3, 2, 2, 700, 4}, row{1, 1, 1, 900, 2}}) {
    SCOPED_TRACE("choice " + std::to_string(r.ifp) + " level " + std::to_string(r.icalc));
    std::vector<float> want, wantftm;
    std::string wantout;
    std::vector<int> wantorder;
    for (int threads = 1; threads <= 8; ++threads) {
      SCOPED_TRACE(threads);
      sys::setthreadcount(threads);
      settings(r.ifp, r.kind, r.kindg, r.nb);
      for (int j = 1; j <= nt; ++j) {
        sttblk1.rstt(j, sttblk1.jsttacol(sttblk1.ivftm)) = sentinel;
        for (int k = 1; k <= mlayfsxstt; ++k) std::fill(layer(j, k), layer(j, k) + nfs, sentinel);
      }
      const std::string out = runon(paths[0], 1, nt, r.icalc, std::string(2 * nt, '\n'));
      const int* order = fsblk1.ifs.col(jifswork1);
      const std::vector<int> gotorder(order, order + nfs);
      std::vector<float> gotftm;
      for (int j = 1; j <= nt; ++j) gotftm.push_back(ftm(j));
      if (threads == 1) {
        EXPECT_TRUE(qeltest::has(out, " fault slip    # =      1")) << "no box to order";
        for (int j = 1; j <= nt; ++j)
          for (int k = 1; k <= mlayfsxstt; ++k) want.insert(want.end(), layer(j, k), layer(j, k) + nfs);
        wantftm = gotftm;
        wantout = out;
        wantorder = gotorder;
        continue;
      }
      for (int j = 1; j <= nt; ++j)
        for (int k = 1; k <= mlayfsxstt; ++k)
          ASSERT_EQ(std::memcmp(layer(j, k), &want[((j - 1) * mlayfsxstt + k - 1) * nfs], nfs * sizeof(float)), 0)
              << "tensor " << j << " layer " << k;
      EXPECT_EQ(std::memcmp(gotftm.data(), wantftm.data(), nt * sizeof(float)), 0);
      EXPECT_EQ(out, wantout);
      EXPECT_EQ(gotorder, wantorder);
    }
  }
  sys::setthreadcount(keep);
}
