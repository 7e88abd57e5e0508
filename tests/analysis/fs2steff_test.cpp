// Stress tensors of fault planes, checked as mechanics: the optimal tensor
// has S2 on the B axis and S1 at pi/4 - phi/2 from the slip towards the
// normal, the P-B-T tensor P, B, T on its axes; the shear of the reduced
// stress points along the slip whatever r0; matrices, Euler angles and
// axes agree after the normalisation. Then the set written and the round
// trip through the optimal planes.
#include "analysis/fs2steff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/convtest.h"
#include "analysis/stt2cps.h"
#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "fault/fstype.h"
#include "fault/sfs.h"
#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "stress/stresstest.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::console;
using qeltest::sdr;
using qeltest::vec3;

namespace {

// Dip 0 and 90, rakes 0, +-90, 180 and the vertical S1 of a 45-degree
// thrust under the default friction's neighbour.
const std::vector<sdr> faults = {
    {10, 30, 90}, {40, 45, -90}, {70, 60, 0}, {100, 75, 180}, {130, 20, 45}, {160, 50, -45},
    {190, 85, 135}, {220, 0, -135}, {250, 90, -10}, {280, 40, 100},
};

// A fault-slip set of type id holding n data (the table repeated), ids
// 20 + i, each plane from the table (plane 2 the same turned by 90 degrees
// in strike for two-plane types).
void faultset(int id, int n) {
  qeltest::fillangles();
  console quiet;
  int none = 0;
  fstype(none, mode_defaults);
  fstype(id, mode_caller);
  for (int i = 1; i <= n; ++i) {
    const sdr p = faults[(i - 1) % faults.size()];
    qeltest::putplane(i, 1, p);
    if (fsblk1.nmultfs == 2) qeltest::putplane(i, 2, {p.strike + 90.0f, p.dip, p.rake});
    fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ivind)) = 20 + i;
  }
  fsblk1.nfs = n;
  for (int p = 1; p <= fsblk1.nmultfs; ++p) sdr2egfs(p, 1, n);
  fsblk2.filefs = "data.txt";
  fsblk2.titlefs = "Some faults";
}

void setmu(float mu) {
  console con("6\n" + std::to_string(mu) + "\n99\n");
  fs2steff(0);
}

void compute(int icode, int i1, int i2) {
  fs2steffblk& s = fs2steffcom;
  s.ifs1 = i1;
  s.ifs2 = i2;
  s.ntsave1 = i2 - i1 + 1;
  console con;
  fs2steffcompute(icode);
}

float sttval(int i, int iv) { return sttblk1.rstt(i, sttblk1.jsttacol(iv)); }

class optimal : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::tensorset(0);
    console quiet;
    fs2steff(mode_defaults);
    stt2cps(mode_defaults);
  }
};

TEST_F(optimal, MechanicsOfEveryTensor) {
  const int n = static_cast<int>(faults.size());
  faultset(100, n);
  struct run {
    int icode;
    float mu, r0;
  };
  for (const run r : {run{code_optimal, 0.6f, 0.5f}, run{code_optimal, 0.0f, 0.0f},
                      run{code_optimal, 1.2f, 1.0f}, run{code_pbt, 0.6f, 0.3f}}) {
    setmu(r.mu);
    fs2steffcom.r0set = r.r0;
    compute(r.icode, 1, n);
    const float b = r.icode == code_pbt ? 45.0f : 45.0f - 0.5f * deg(std::atan(r.mu));
    for (int i = 1; i <= n; ++i) {
      SCOPED_TRACE("code " + std::to_string(r.icode) + " mu " + std::to_string(r.mu) + " datum " +
                   std::to_string(i));
      const float* e = &fsblk1.egfs(1)(1, 1, i);
      const vec3 slip = qeltest::column(e, 1), b2 = qeltest::column(e, 2), nk = qeltest::column(e, 3);
      const float* sg = &sttblk1.sgstt(1, 1, i);
      const vec3 s1 = qeltest::column(sg, 1), s2 = qeltest::column(sg, 2), s3 = qeltest::column(sg, 3);
      EXPECT_NEAR(qeltest::lineangle(s1, slip), b, 2e-3f);
      EXPECT_NEAR(qeltest::lineangle(s1, nk), 90.0f - b, 2e-3f);
      EXPECT_NEAR(qeltest::lineangle(s2, b2), 0.0f, 3e-2f);
      if (r.icode == code_pbt) {
        EXPECT_NEAR(qeltest::lineangle(s1, qeltest::lin(1, slip, 1, nk)), 0.0f, 3e-2f);
        EXPECT_NEAR(qeltest::lineangle(s3, qeltest::lin(-1, slip, 1, nk)), 0.0f, 3e-2f);
      }
      for (float r0 : {0.0f, 0.5f, 1.0f}) {
        const qeltest::shear t = qeltest::shearon(sg, r0, nk, slip);
        EXPECT_NEAR(t.along, 0.5f * std::sin(2.0f * rad(b)), 1e-5f);
        EXPECT_NEAR(t.across, 0.0f, 1e-5f);
      }
      // Normalised angles, and the matrix they build.
      const float th = sttval(i, sttblk1.ivtheta), ph = sttval(i, sttblk1.ivphi);
      const float ps = sttval(i, sttblk1.ivpsi);
      EXPECT_TRUE(th >= 0.0f && th < anglerad.pi2o1) << th;
      EXPECT_TRUE(ph >= 0.0f && ph <= anglerad.pi1o2) << ph;
      EXPECT_TRUE(ps >= -anglerad.pi1o2 && ps <= anglerad.pi1o2) << ps;
      float rebuilt[9];
      eu2se231(rebuilt, &th, &ph, &ps, 1, 1);
      qeltest::expectframe(sg, rebuilt, 1e-6f);
      EXPECT_GE(s1[2], -1e-6f);
      EXPECT_GE(s3[2], -1e-6f);
      for (int k = 1; k <= 3; ++k) {
        const vec3 sk = qeltest::column(sg, k);
        const vec3 ap = qeltest::dircos(sttval(i, sttblk1.ivazstt(k)), sttval(i, sttblk1.ivplstt(k)));
        EXPECT_NEAR(qeltest::lineangle(sk, ap), 0.0f, 3e-2f) << "axis " << k;
      }
      EXPECT_EQ(sttval(i, sttblk1.ivr0), r.r0);
    }
  }
}

TEST_F(optimal, TheNewSet) {
  struct setcase {
    int fsid, code, i1, i2, plane;
    int sttid;
    const char *label1, *title, *file;
  };
  const setcase cases[] = {
      {100, code_optimal, 1, 10, 1, 200, "Sf<-fs.21", "Sf_p1_data.txt", "data.txt.Sef.p1.txt"},
      {300, code_pbt, 5, 7, 2, 200, "PBT<-fs.25", "Sf_p2_data.txt", "data.txt.Sef.p2.txt"},
      {313, code_optimal, 2, 3, 1, 203, "Sf<-fs.22", "Sf_p1_data.txt", "data.txt.Sef.p1.txt"},
  };
  for (const setcase& c : cases) {
    SCOPED_TRACE(c.fsid);
    faultset(c.fsid, 10);
    if (c.plane == 2) {
      int two = 2;
      console con;
      simultfs(two, mode_caller);
    }
    for (int i = 1; i <= 10 && fsblk1.nccfs == 3; ++i)
      for (int cc = 1; cc <= 3; ++cc) fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivccfs(cc))) = 100.0f * i + cc;
    // A fit left by an earlier search must not pass for the new tensors'.
    {
      int id = c.sttid;
      console con;
      stttype(id, mode_caller);
    }
    for (int i = 1; i <= 10; ++i) sttblk1.rstt(i, sttblk1.jsttacol(sttblk1.ivftm)) = 7.0f;
    compute(c.code, c.i1, c.i2);
    const sttblk1_t& b = sttblk1;
    const sttblk2_t& t = sttblk2;
    EXPECT_EQ(b.idtypstt(b.itypstt), c.sttid);
    EXPECT_EQ(b.nstt, c.i2 - c.i1 + 1);
    EXPECT_EQ(b.istt(1, b.jsttacol(b.ivsttid)), 20 + c.i1);
    EXPECT_EQ(t.cstt(1, b.jsttacol(b.ivlabel)).trim(), c.label1);
    EXPECT_EQ(t.titlestt.trim(), c.title);
    EXPECT_EQ(t.filestt.trim(), c.file);
    for (int i = 1; i <= b.nstt; ++i) EXPECT_EQ(sttval(i, b.ivftm), 0.0f);
    // Tensor 1 from the active plane of the first datum of the range.
    const vec3 s1 = qeltest::column(&b.sgstt(1, 1, 1), 1);
    const float* e = &fsblk1.egfs(c.plane)(1, 1, c.i1);
    EXPECT_NEAR(qeltest::dot(s1, qeltest::column(e, 2)), 0.0f, 1e-5f);
    if (c.sttid == 203) {
      for (int cc = 1; cc <= 3; ++cc) EXPECT_EQ(sttval(1, b.ivccstt(cc)), 100.0f * c.i1 + cc);
    }
  }
}

TEST_F(optimal, LongFileNameCutInTheFileNameOnly) {
  faultset(100, 1);
  fsblk2.filefs = "abcdefghijklmnopqrstuvwxyz.txt";
  compute(code_optimal, 1, 1);
  EXPECT_EQ(sttblk2.filestt.trim(), "abcdefghijklmno.Sef.p1.txt");
  EXPECT_EQ(sttblk2.titlestt.trim(), "Sf_p1_abcdefghijklmnopqrstuvwxyz.txt");
}

TEST_F(optimal, RoundTripGivesBackThePlanes) {
  const int n = static_cast<int>(faults.size());
  faultset(100, n);
  compute(code_optimal, 1, n);
  stt2cpsblk& s = stt2cpscom;
  s.istt1 = 1;
  s.istt2 = s.ntsave1 = n;
  {
    console con;
    stt2cpscompute(code_optimal);
  }
  // The normalisation may turn S1 and S2 over: the original then comes
  // back as the second plane. A vertical plane may come back seen from the
  // other block (slip and normal both reversed), the same fault.
  for (int i = 1; i <= n; ++i) {
    const sdr want = faults[i - 1];
    const auto orig = qeltest::eulerframe(rad(want.strike), rad(want.dip), -rad(want.rake));
    const vec3 slip0 = qeltest::column(orig.data(), 1), n0 = qeltest::column(orig.data(), 3);
    bool found = false;
    for (int k = 1; k <= 2; ++k) {
      const float* e = &fsblk1.egfs(k)(1, 1, i);
      const float ds = qeltest::dot(qeltest::column(e, 1), slip0);
      const float dn = qeltest::dot(qeltest::column(e, 3), n0);
      if ((ds > 0.9999f && dn > 0.9999f) || (want.dip == 90.0f && ds < -0.9999f && dn < -0.9999f)) {
        found = true;
        const sdr got = qeltest::getplane(i, k);
        if (want.dip > 0.0f && want.dip < 90.0f) {
          EXPECT_NEAR(qeltest::angdiff(got.strike, want.strike), 0.0f, 1e-2f) << i;
          EXPECT_NEAR(got.dip, want.dip, 1e-2f) << i;
          EXPECT_NEAR(qeltest::angdiff(got.rake, want.rake), 0.0f, 1e-2f) << i;
        }
      }
    }
    EXPECT_TRUE(found) << "datum " << i;
  }
}

TEST_F(optimal, MenuRefusalsAndRange) {
  {
    faultset(400, 0);
    console con("\n");
    fs2steff(0);
    EXPECT_TRUE(qeltest::inorder(con.out(), {" Data ID   =  400", " INCORRECT DATA TYPE",
                                             " NEED FAULT + SLIP DATA", " ===> EXITING WITHOUT ACTION"}))
        << con.out();
    EXPECT_FALSE(qeltest::has(con.out(), "your choice"));
  }
  {
    faultset(100, 0);
    console con("51\n\n52\n\n99\n");
    fs2steff(0);
    EXPECT_EQ(qeltest::countof(con.out(), " ==> NO RANGE TO CHOOSE"), 2);
    EXPECT_FALSE(qeltest::has(con.out(), "fault data to use\n"));
  }
  {
    faultset(100, 10);
    console con("51\n5\n52\n7\n7\n0.25\n99\n");
    fs2steff(0);
    EXPECT_EQ(fs2steffcom.ntsave1, 3);
    EXPECT_EQ(fs2steffcom.r0set, 0.25f);
    EXPECT_TRUE(qeltest::has(con.out(), " nb that will be saved:      3\n"));
  }
}

}  // namespace
