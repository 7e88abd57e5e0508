// Back-rotation about the bedding: faults of a type-150 set turned with
// their own bedding back to horizontal, into the second plane of type 200.
#include <gtest/gtest.h>

#include <string>

#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "fault/fstype.h"
#include "fault/stratrotate.h"
#include "math/angles.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::angdiff;
using qeltest::getplane;
using qeltest::putplane;
using qeltest::sdr;

namespace {

struct rotcase {
  sdr fault;
  float bedstrike, beddip;
  sdr want;
};

auto& b = fsblk1;
float* col(int iv) { return b.rfs.col(b.jfsacol(iv)); }

// A type-150 set of the faults with their matrices, extended to type 200
// and rotated as main-menu code 130 does.
void rotate(const std::vector<rotcase>& cases) {
  qeltest::fillangles();
  qeltest::console quiet;
  int id = 0;
  fstype(id, 5);
  id = 150;
  fstype(id, 1);
  const int n = static_cast<int>(cases.size());
  for (int i = 1; i <= n; ++i) {
    putplane(i, 1, cases[i - 1].fault);
    col(b.ivazistrat)[i - 1] = rad(cases[i - 1].bedstrike);
    col(b.ivdipstrat)[i - 1] = rad(cases[i - 1].beddip);
  }
  b.nfs = n;
  sdr2egfs(1, 1, n);
  id = 200;
  fstype(id, fstype_extend);
  stratrotate(col(b.ivazi(2)), col(b.ivdip(2)), col(b.ivrak(2)), &b.egfs(2)(1, 1, 1), col(b.ivazi(1)),
              col(b.ivdip(1)), col(b.ivrak(1)), &b.egfs(1)(1, 1, 1), col(b.ivazistrat), col(b.ivdipstrat),
              n, mfs);
}

}  // namespace

// Each datum turns with its own bedding; the measured plane stays as it was.
TEST(BackRotation, CasesInOneSet) {
  const std::vector<rotcase> cases = {
      {{0, 45, 90}, 0, 0, {0, 45, 90}},            // flat bedding: identity
      {{0, 60, 90}, 0, 30, {0, 30, 90}},
      {{180, 30, 90}, 0, 80, {0, 70, -90}},        // overturned: seen from the other block
      {{90, 60, 0}, 0, 45, {112.21f, 69.30f, 49.11f}},
      {{200, 20, 170}, 10, 0, {200, 20, 170}},
  };
  rotate(cases);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    const sdr got = getplane(i, 2);
    const sdr& w = cases[k].want;
    EXPECT_NEAR(angdiff(got.strike, w.strike), 0.0f, 0.02f) << "datum " << i << " strike " << got.strike;
    EXPECT_NEAR(got.dip, w.dip, 0.02f) << "datum " << i;
    EXPECT_NEAR(angdiff(got.rake, w.rake), 0.0f, 0.02f) << "datum " << i << " rake " << got.rake;
    EXPECT_GE(got.strike, 0.0f);
    EXPECT_LT(got.strike, 360.0f);
    EXPECT_GE(b.egfs(2)(3, 3, i), 0.0f) << "normal of datum " << i << " points up";
    const sdr p1 = getplane(i, 1);
    EXPECT_EQ(p1.strike, qel::deg(qel::rad(cases[k].fault.strike)));
    EXPECT_NEAR(p1.dip, cases[k].fault.dip, 1e-4f);
  }
  EXPECT_EQ(b.nfs, 5);
  EXPECT_EQ(b.idtypfs(b.itypfs), 200);
}

// A fault parallel to its bedding comes back horizontal; its strike minus
// its rake is then the azimuth of the slip, which the rotation keeps.
TEST(BackRotation, FaultParallelToBeddingBecomesHorizontal) {
  rotate({{{30, 50, -60}, 30, 50, {}}});
  const sdr got = getplane(1, 2);
  EXPECT_NEAR(got.dip, 0.0f, 0.05f);
  EXPECT_NEAR(angdiff(got.strike - got.rake, 90.0f), 0.0f, 0.05f);
}
