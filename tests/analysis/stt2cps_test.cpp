// Planes of stress tensors, checked as mechanics: conjugate planes contain
// S2, make pi/4 - phi/2 with S1 and enclose S1 in pi/2 - phi; nodal planes
// have P = S1, T = S3; on every plane the shear of the reduced stress points
// along the slip. Then the set written (type, ids, labels, names, range,
// coordinates, active plane) and the menu's refusals.
#include "analysis/stt2cps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/convtest.h"
#include "fault/fstype.h"
#include "fault/sfs.h"
#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/colortable.h"
#include "stress/stresstest.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::console;
using qeltest::vec3;

namespace {

// Azimuth and plunge of S1 and S3; puttensor derives S2 from them.
struct axes13 {
  float az1, pl1, az3, pl3;   // degrees; S2 = S3 x S1
};
// S1 vertical, S2 vertical, general, a nodal plane that comes out
// horizontal (S1 and S3 at 45 degrees in one vertical plane), S3 vertical.
const std::vector<axes13> tensors = {
    {0, 90, 90, 0},  {30, 0, 120, 0},  {45, 30, 225, 60}, {60, 45, 240, 45},
    {300, 10, 30, 0}, {0, 0, 0, 90},   {170, 80, 350, 10},
};

// Only the axis matrix and the id are written; the ratio column of the tensor is left as it was.
void puttensor(int i, const axes13& t, int id) {
  const vec3 s1 = qeltest::dircos(rad(t.az1), rad(t.pl1)), s3 = qeltest::dircos(rad(t.az3), rad(t.pl3));
  // S2 = S3 x S1 written out by components. With S1 and S3 orthogonal unit vectors, this gives a
  // unit S2 and a right-handed S1, S2, S3.
  const vec3 s2{s3[1] * s1[2] - s3[2] * s1[1], s3[2] * s1[0] - s3[0] * s1[2], s3[0] * s1[1] - s3[1] * s1[0]};
  const vec3 s[3] = {s1, s2, s3};
  for (int k = 1; k <= 3; ++k)
    for (int r = 1; r <= 3; ++r) sttblk1.sgstt(r, k, i) = s[k - 1][r - 1];
  // The id goes into the integer column, where the new fault set copies it into its ID column and
  // its labels.
  sttblk1.istt(i, sttblk1.jsttacol(sttblk1.ivsttid)) = id;
}

// A tensor set of type id holding n tensors (the table repeated), ids 10 + i.
void tensorset(int id, int n) {
  qeltest::tensorset(id);
  // The table of 7 tensors repeats; for example, with n = 10, tensor 8 reuses the first entry. Ids
  // run 11, 12, and so on.
  for (int i = 1; i <= n; ++i) puttensor(i, tensors[(i - 1) % tensors.size()], 10 + i);
  sttblk1.nstt = n;
  // The new set's title is built from this file name, as in "Conjugate_from_tensors.txt".
  sttblk2.filestt = "tensors.txt";
  sttblk2.titlestt = "Some tensors";
}

// The friction coefficient set through the menu's code 6.
void setmu(float mu) {
  // Code 6 reads the coefficient and 99 leaves the menu; std::to_string writes 0.6 as "0.600000".
  console con("6\n" + std::to_string(mu) + "\n99\n");
  stt2cps(0);
}

void compute(int icode, int i1, int i2) {
  stt2cpsblk& s = stt2cpscom;
  s.istt1 = i1;
  s.istt2 = i2;
  // The count must match the range; for example, tensors 5 to 7 give 3 data, with datum 1 built
  // from tensor 5.
  s.ntsave1 = i2 - i1 + 1;
  console con;
  stt2cpscompute(icode);
}

// The 3x3 frame of datum i on plane k, with columns slip, in-plane normal to the slip and plane
// normal.
float* eg(int i, int k) { return &fsblk1.egfs(k)(1, 1, i); }
float fsval(int i, int iv) { return fsblk1.rfs(i, fsblk1.jfsacol(iv)); }

class planes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The angle constants must be filled before the conversions and computations; the fault type
    // and the tool's settings are reset to their defaults for each test.
    qeltest::fillangles();
    console quiet;
    int id = 0;
    fstype(id, mode_defaults);
    stt2cps(mode_defaults);
  }
};

TEST_F(planes, MechanicsOfEveryPlane) {
  const int n = static_cast<int>(tensors.size());
  tensorset(200, n);
  struct run {
    int icode;
    float mu;
  };
  // Three friction coefficients for the optimal planes, plus the nodal planes, for which the
  // friction takes no part in the angle.
  for (const run r : {run{code_optimal, 0.6f}, run{code_optimal, 0.0f}, run{code_optimal, 1.5f},
                      run{code_pbt, 0.6f}}) {
    setmu(r.mu);
    compute(r.icode, 1, n);
    // The angle of each plane with S1.
    const float a = r.icode == code_pbt ? 45.0f : 45.0f - 0.5f * deg(std::atan(r.mu));
    for (int i = 1; i <= n; ++i) {
      SCOPED_TRACE("code " + std::to_string(r.icode) + " mu " + std::to_string(r.mu) + " tensor " +
                   std::to_string(i));
      const float* sg = &sttblk1.sgstt(1, 1, i);
      const vec3 s1 = qeltest::column(sg, 1), s2 = qeltest::column(sg, 2), s3 = qeltest::column(sg, 3);
      vec3 normal[2];
      for (int k = 1; k <= 2; ++k) {
        const float* e = eg(i, k);
        const vec3 slip = qeltest::column(e, 1), nk = qeltest::column(e, 3);
        normal[k - 1] = nk;
        const float strike = fsval(i, fsblk1.ivazi(k)), dip = fsval(i, fsblk1.ivdip(k));
        const float rake = fsval(i, fsblk1.ivrak(k));
        // Every stored frame has a normal pointing down or horizontal.
        EXPECT_GE(nk[2], 0.0f);
        EXPECT_TRUE(strike >= 0.0f && strike < anglerad.pi2o1) << strike;
        EXPECT_TRUE(dip >= 0.0f && dip <= anglerad.pi1o2) << dip;
        EXPECT_TRUE(rake > -anglerad.pi1o1 && rake <= anglerad.pi1o1) << rake;
        // The stored strike, dip and rake rebuild the frame through eulerframe when the rake is
        // negated.
        const auto rebuilt = qeltest::eulerframe(strike, dip, -rake);
        qeltest::expectframe(e, rebuilt.data(), 3e-5f);
        // S2 lies in the plane, so the normal has S2 component 0.
        EXPECT_NEAR(qeltest::dot(nk, s2), 0.0f, 1e-5f);
        EXPECT_NEAR(90.0f - qeltest::lineangle(nk, s1), a, 2e-3f);
        // The normal has no S2 component, so the term 1 - R never enters the traction. The shear
        // is (1 - 0) sin a cos a = 0.5 sin 2a along the slip for any R; for example, a = 45 gives
        // 0.5.
        for (float r0 : {0.0f, 0.5f, 1.0f}) {
          const qeltest::shear t = qeltest::shearon(sg, r0, nk, slip);
          EXPECT_NEAR(t.along, 0.5f * std::sin(2.0f * rad(a)), 1e-5f);
          EXPECT_NEAR(t.across, 0.0f, 1e-5f);
        }
        if (r.icode == code_pbt) {
          // For a nodal plane, slip + normal lies along S1 (P) and normal - slip lies along S3
          // (T).
          EXPECT_NEAR(qeltest::lineangle(qeltest::lin(1, slip, 1, nk), s1), 0.0f, 3e-2f);
          EXPECT_NEAR(qeltest::lineangle(qeltest::lin(-1, slip, 1, nk), s3), 0.0f, 3e-2f);
        }
      }
      // The two planes enclose S1 in twice the angle a.
      EXPECT_NEAR(qeltest::lineangle(normal[0], normal[1]), 2.0f * a, 3e-3f);
    }
  }
}

TEST_F(planes, HorizontalNodalPlaneTakesItsSlipAzimuthAsRake) {
  tensorset(200, 4);
  // The range 4 to 4 makes tensor 4 datum 1. Its S1 and S3 plunge 45 degrees toward opposite
  // azimuths, so their sum is vertical.
  compute(code_pbt, 4, 4);
  // Plane 1 of tensor 4: normal (S1 + S3)/sqrt 2 vertical, slip towards 60.
  EXPECT_NEAR(deg(fsval(1, fsblk1.ivazi(1))), 0.0f, 1e-4f);
  EXPECT_NEAR(deg(fsval(1, fsblk1.ivdip(1))), 0.0f, 1e-2f);
  EXPECT_NEAR(deg(fsval(1, fsblk1.ivrak(1))), -60.0f, 1e-2f);
}

TEST_F(planes, NoFrictionGivesTheNodalPlanes) {
  const int n = static_cast<int>(tensors.size());
  tensorset(200, n);
  // With mu 0 the angle is 45, the same as for the nodal planes, so both codes must store the same
  // strike, dip and rake.
  setmu(0.0f);
  compute(code_pbt, 1, n);
  std::vector<float> pbt;
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 2; ++k)
      for (int iv : {fsblk1.ivazi(k), fsblk1.ivdip(k), fsblk1.ivrak(k)}) pbt.push_back(fsval(i, iv));
  compute(code_optimal, 1, n);
  std::size_t m = 0;
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 2; ++k)
      for (int iv : {fsblk1.ivazi(k), fsblk1.ivdip(k), fsblk1.ivrak(k)})
        EXPECT_NEAR(fsval(i, iv), pbt[m++], 1e-5f) << "datum " << i << " plane " << k;
  // The optimal-plane label is its prefix followed by the tensor id, which is 11 for tensor 1.
  EXPECT_EQ(fsblk2.cfs(1, fsblk1.jfsacol(fsblk1.ivfslabel)).trim(), "Cj<-st.11");
}

TEST_F(planes, TheNewSet) {
  struct setcase {
    int sttid, code, i1, i2;
    int fsid;
    const char *label1, *title;
  };
  // Tensor types 200 and 202 give fault type 320, and 203 gives 323. The nodal-plane label of
  // tensor 5 carries id 15.
  const setcase cases[] = {
      {200, code_optimal, 1, 3, 320, "Cj<-st.11", "Conjugate_from_tensors.txt"},
      {202, code_pbt, 5, 7, 320, "NP<-PBT.15", "Nodal_plane_from_tensors.txt"},
      {203, code_optimal, 2, 2, 323, "Cj<-st.12", "Conjugate_from_tensors.txt"},
  };
  for (const setcase& c : cases) {
    SCOPED_TRACE(c.sttid);
    tensorset(c.sttid, 10);
    const int jx = sttblk1.nccstt > 0 ? sttblk1.jsttacol(sttblk1.ivccstt(1)) : 0;
    // Coordinates are written only when the tensor type has three, with value 100 * j + cc; for
    // example, tensor 2, coordinate 3 gets 203.
    for (int j = 1; j <= 10 && sttblk1.nccstt == 3; ++j)
      for (int cc = 1; cc <= 3; ++cc) sttblk1.rstt(j, sttblk1.jsttacol(sttblk1.ivccstt(cc))) = 100.0f * j + cc;
    compute(c.code, c.i1, c.i2);
    const fsblk1_t& f = fsblk1;
    const fsblk2_t& t = fsblk2;
    EXPECT_EQ(f.idtypfs(f.itypfs), c.fsid);
    EXPECT_EQ(f.nfs, c.i2 - c.i1 + 1);
    EXPECT_EQ(f.imultfs, 1);
    // The first datum takes the id of the first tensor in the range, 10 + i1.
    EXPECT_EQ(f.ifs(1, f.jfsacol(f.ivind)), 10 + c.i1);
    EXPECT_EQ(t.cfs(1, f.jfsacol(f.ivfslabel)).trim(), c.label1);
    EXPECT_EQ(t.titlefs.trim(), c.title);
    EXPECT_EQ(t.filefs.trim(), "None_Generated");
    EXPECT_EQ(t.ifscolnam(f.jfsacol(f.ivind)).trim(), "ID");
    EXPECT_EQ(t.cfscolnam(f.jfsacol(f.ivfslabel)).trim(), "label");
    const char* names[2][3] = {{"Strike_1", "Dip_1", "Rake_1"}, {"Strike_2", "Dip_2", "Rake_2"}};
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(t.rfscolnam(f.jfsacol(f.ivazi(k))).trim(), names[k - 1][0]);
      EXPECT_EQ(t.rfscolnam(f.jfsacol(f.ivdip(k))).trim(), names[k - 1][1]);
      EXPECT_EQ(t.rfscolnam(f.jfsacol(f.ivrak(k))).trim(), names[k - 1][2]);
    }
    if (c.fsid == 323) {
      // Type 323 copies the coordinates of tensor i1 into datum 1; for example, i1 = 2 gives 201,
      // 202 and 203.
      for (int cc = 1; cc <= 3; ++cc)
        EXPECT_EQ(f.rfs(1, f.jfsacol(f.ivccfs(cc))), 100.0f * c.i1 + cc);
    } else {
      EXPECT_EQ(f.nccfs, 0);
      (void)jx;
    }
  }
}

TEST_F(planes, TypeWithoutTensorsGivesAnEmptySet) {
  tensorset(203, 0);
  // The range 1 to 0 with no tensors still sets the type and the title of an empty set.
  compute(code_optimal, 1, 0);
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 323);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_EQ(fsblk2.titlefs.trim(), "Conjugate_from_tensors.txt");
}

TEST_F(planes, SameTypeKeepsItsActivePlane) {
  tensorset(200, 3);
  compute(code_optimal, 1, 3);
  int two = 2;
  {
    console con;
    // Plane 2 is made active on the set just built, which is of type 320.
    simultfs(two, mode_caller);
  }
  // A new set of the same fault type keeps plane 2.
  compute(code_pbt, 1, 2);
  EXPECT_EQ(fsblk1.imultfs, 2);
  EXPECT_EQ(fsblk1.nfs, 2);
  // From another type the new set starts on plane 1.
  int id = 300;
  {
    console con;
    fstype(id, mode_caller);
    simultfs(two, mode_caller);
  }
  compute(code_pbt, 1, 2);
  // After a switch to type 300 with plane 2 active, the new set of type 320 starts again on plane
  // 1.
  EXPECT_EQ(fsblk1.imultfs, 1);
}

TEST_F(planes, LongNamesAndIds) {
  tensorset(200, 2);
  const std::string longname(70, 'x');
  sttblk2.filestt = longname;
  sttblk1.istt(2, sttblk1.jsttacol(sttblk1.ivsttid)) = 1234567;
  stt2cpsblk& s = stt2cpscom;
  s.istt1 = 1;
  s.istt2 = s.ntsave1 = 2;
  console con("\n");   // the pause of the box of the id too long for a label
  stt2cpscompute(code_optimal);
  // The prefix of 15 characters plus the 70-character name makes 85, which is cut to the 80 of the
  // title.
  EXPECT_EQ(fsblk2.titlefs.str(), ("Conjugate_from_" + longname).substr(0, 80));
  // The id 1234567 is too long for the label, which shows 999999 after a box, while the ID column
  // keeps the full value.
  EXPECT_EQ(fsblk2.cfs(2, fsblk1.jfsacol(fsblk1.ivfslabel)).trim(), "Cj<-st.999999");
  EXPECT_EQ(fsblk1.ifs(2, fsblk1.jfsacol(fsblk1.ivind)), 1234567);
}

TEST_F(planes, MenuRefusalsAndFriction) {
  {
    // No tensor type: the box, no menu.
    qeltest::tensorset(0);
    console con("\n");
    stt2cps(0);
    // With no tensor type the box appears and the menu never does, so no choice is asked for.
    EXPECT_TRUE(qeltest::inorder(con.out(), {" Data name = STRESS (NONE YET)        ", " Data ID   =      0",
                                             " INCORRECT DATA TYPE", " NEED STRESS AXIS DATA",
                                             " ===> EXITING WITHOUT ACTION"}))
        << con.out();
    EXPECT_FALSE(qeltest::has(con.out(), "your choice"));
  }
  {
    // A type without tensors: the range codes say so and ask nothing.
    qeltest::tensorset(200);
    // Codes 61 and 62 each print their notice and wait at a pause, hence the blank answers; the
    // start of the range stays at 1.
    console con("61\n\n62\n\n99\n");
    stt2cps(0);
    EXPECT_EQ(qeltest::countof(con.out(), " ==> NO RANGE TO CHOOSE"), 2);
    EXPECT_FALSE(qeltest::has(con.out(), "stress tensor to use"));
    EXPECT_EQ(stt2cpscom.istt1, 1);
  }
  {
    // Code 5 takes a friction angle. 45 degrees gives a coefficient of tan 45 = 1.000, and the
    // plane angle pi/4 - 22.5 degrees is stored in phi1r.
    console con("5\n45\n99\n");
    stt2cps(0);
    EXPECT_TRUE(qeltest::has(con.out(), " friction angle in deg .......5 30.964\n"));
    EXPECT_TRUE(qeltest::has(con.out(), " friction coefficient ........6  1.000\n"));
    EXPECT_NEAR(stt2cpscom.phi1r, anglerad.pi1o4 - 0.5f * rad(45.0f), 1e-6f);
  }
}

}  // namespace

namespace {

// The plot-file name chosen in the menu is opened and kept whole; the menu
// shows its first 50 characters.
TEST(convplotfile, LongNameKeptWhole) {
  qeltest::tempdir dir;
  const auto oldcwd = std::filesystem::current_path();
  // Working inside the temporary directory keeps the plot file there; the old directory is
  // restored before the checks.
  std::filesystem::current_path(dir.path());
  {
    console quiet;
    initsio();
    scolortable(mode_defaults);
    stt2cps(mode_defaults);
  }
  tensorset(200, 1);
  const std::string name = "plot_" + std::string(51, 'x') + ".ps";
  std::string out;
  {
    console con("30\n\n" + name + "\n20\n\n99\n");
    try {
      // A stop of the run is caught, so this test reports a failure with the console text instead
      // of ending the test program.
      stt2cps(0);
    } catch (const qeltest::runstopped&) {
      ADD_FAILURE() << "the run stopped:\n" << con.out();
    }
    out = con.out();
  }
  std::filesystem::current_path(oldcwd);
  EXPECT_TRUE(std::filesystem::exists(dir.file(name))) << out;
  EXPECT_EQ(stt2cpscom.plot.pfnam.trim(), name);
  // The name is 59 characters long, and the menu line shows only its first 50.
  EXPECT_TRUE(qeltest::has(out, " plot file name     : " + name.substr(0, 50) + "\n")) << out;
  EXPECT_FALSE(iocom.lop);
}

}  // namespace
