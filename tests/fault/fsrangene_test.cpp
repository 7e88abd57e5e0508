// Synthetic fault-slip data: the drawing formulas and their folds, the sets
// each type gives (columns, names, counts, matrices, second planes), and the
// dialogue (refused answers, settings kept across visits).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "fault/fsrangene.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "general/runinfo.h"
#include "math/angles.h"
#include "math/sortrand.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::inorder;

namespace {

auto& b = fsblk1;
auto& t = fsblk2;

float* col(int iv) { return b.rfs.col(b.jfsacol(iv)); }

// The state that rand() leaves as s after one more step.
std::uint32_t stepback(std::uint32_t s) {
  std::uint32_t inv = 69069u;   // inverse of 69069 modulo 2^32 by Newton's steps
  for (int k = 0; k < 5; ++k) inv *= 2u - 69069u * inv;
  return (s - 1u) * inv;
}

class generator : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::fillangles();
    console quiet;
    int id = 0;
    fstype(id, 5);
    fsrangene(5);
    randcom.state = randstart;
  }
  // Runs the menu on the typed answers, the output level 2 off unless asked.
  static std::string menu(const std::string& answers, bool full = false) {
    console con(answers);
    iocom.lwito(2) = full;
    fsrangene(0);
    iocom.lwito(2) = true;
    return con.out();
  }
};

}  // namespace

// Row i takes three numbers in the order strike, dip, rake.
TEST_F(generator, DrawsTheFormulasInOrder) {
  std::vector<float> az(4, -1.0f), dip(4, -1.0f), rk(4, -1.0f);
  fsrand3(az.data(), dip.data(), rk.data(), 4, 2, 3);
  randcom.state = randstart;
  const angleradblk& a = anglerad;
  for (int i = 1; i <= 2; ++i) {
    const float u1 = qel::rand(0), u2 = qel::rand(0), u3 = qel::rand(0);
    EXPECT_EQ(az[i], a.pi2o1 * u1);
    EXPECT_EQ(dip[i], std::acos(1.0f - u2));
    EXPECT_EQ(rk[i], a.pi2o1 * u3 - a.pi1o1);
  }
  EXPECT_EQ(az[0], -1.0f);
  EXPECT_EQ(az[3], -1.0f);
}

// A third number of 0 gives the rake -pi, folded to pi.
TEST_F(generator, RakeOfMinusPiFolded) {
  randcom.state = stepback(stepback(stepback(0u)));
  float az = 0, dip = 0, rk = 0;
  fsrand3(&az, &dip, &rk, 1, 1, 1);
  EXPECT_EQ(rk, anglerad.pi1o1);
}

TEST_F(generator, StartUpSettings) {
  console con;
  fsrangene(5);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine fsrangene  ", " INITIALIZING FAULT RANDOM GENERATION"}));
  const fsrangeneblk& g = fsrangenecom;
  EXPECT_EQ(g.ifs1a, 1);
  EXPECT_EQ(g.ifs2a, 100);
  EXPECT_EQ(g.idtype2do, 100);
  EXPECT_EQ(g.idxtype2do, 1);
  EXPECT_EQ(g.idxtype(2), 5);
  EXPECT_EQ(g.idxtype(3), 9);
}

// A focal-mechanism set: names, identifiers, blank labels, counts, and a
// second plane that is the auxiliary plane of the first.
TEST_F(generator, Type300WithAuxiliaryPlanes) {
  for (int i = 1; i <= 8; ++i) t.cfs(i, 1) = "old label";
  b.ncolrfs = 13;
  const std::string out = menu("20\n300\n10\n7\n100\n99\n");
  EXPECT_TRUE(inorder(out, {" Generating data", " Computing 2nd nodal plane"}));
  EXPECT_EQ(b.idtypfs(b.itypfs), 300);
  EXPECT_EQ(b.nfs, 7);
  EXPECT_EQ(t.titlefs.trim(), "Synthetic");
  EXPECT_EQ(t.filefs.trim(), "None_Generated");
  EXPECT_EQ(fiocom.infnam(1).trim(), "None_Generated");
  EXPECT_EQ(b.ncolrfs, 6);
  EXPECT_EQ(b.ncolifs, 1);
  EXPECT_EQ(b.ncolcfs, 1);
  const char* names[] = {"Strike_1", "Dip_1", "Rake_1", "Strike_2", "Dip_2", "Rake_2"};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(t.rfscolnam(c).trim(), names[c - 1]);
  EXPECT_EQ(t.ifscolnam(1).trim(), "ID");
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(b.ifs(i, 1), i);
    EXPECT_EQ(t.cfs(i, 1).trim(), "");
    EXPECT_EQ(b.rfs(i, jrfswork1), -col(b.ivrak(1))[i - 1]);
    for (int p = 1; p <= 2; ++p) {
      const float az = col(b.ivazi(p))[i - 1], dip = col(b.ivdip(p))[i - 1], rk = col(b.ivrak(p))[i - 1];
      EXPECT_TRUE(az >= 0.0f && az < anglerad.pi2o1) << i << " " << p;
      EXPECT_TRUE(dip >= 0.0f && dip <= anglerads.pi1o2s) << i << " " << p;
      EXPECT_TRUE(rk > -anglerad.pi1o1 && rk <= anglerad.pi1o1) << i << " " << p;
    }
    // Normal of plane 2 = slip of plane 1 up to sign, and the reverse.
    float dn = 0, ds = 0;
    for (int k = 1; k <= 3; ++k) {
      dn += b.egfs(2)(k, 3, i) * b.egfs(1)(k, 1, i);
      ds += b.egfs(2)(k, 1, i) * b.egfs(1)(k, 3, i);
    }
    EXPECT_NEAR(std::fabs(dn), 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(ds), 1.0f, 1e-5f);
  }
  EXPECT_EQ(t.cfs(8, 1).trim(), "old label");
}

// Type 400 keeps no rake and no matrices but still draws three numbers per
// datum: its planes equal those of a type-100 set from the same point.
TEST_F(generator, Type400DrawsLikeType100) {
  menu("100\n99\n");
  const std::vector<float> az100(col(b.ivazi(1)), col(b.ivazi(1)) + 100);
  const std::vector<float> dip100(col(b.ivdip(1)), col(b.ivdip(1)) + 100);
  const std::vector<float> rake100(col(b.ivrak(1)), col(b.ivrak(1)) + 100);
  EXPECT_EQ(b.rfs(1, jrfswork1), -rake100[0]);
  EXPECT_NEAR(b.egfs(1)(3, 3, 1), std::cos(dip100[0]), 1e-6f);
  EXPECT_EQ(b.ncolrfs, 3);
  EXPECT_EQ(t.rfscolnam(3).trim(), "Rake");
  b.egfs(1)(1, 1, 1) = 7.0f;
  randcom.state = randstart;
  menu("20\n400\n100\n99\n");
  EXPECT_EQ(b.idtypfs(b.itypfs), 400);
  EXPECT_EQ(b.nfs, 100);
  EXPECT_EQ(b.ncolrfs, 2);
  EXPECT_EQ(b.ncolcfs, 0);
  EXPECT_EQ(t.rfscolnam(1).trim(), "Strike");
  EXPECT_EQ(t.rfscolnam(2).trim(), "Dip");
  EXPECT_EQ(std::vector<float>(col(b.ivazi(1)), col(b.ivazi(1)) + 100), az100);
  EXPECT_EQ(std::vector<float>(col(b.ivdip(1)), col(b.ivdip(1)) + 100), dip100);
  EXPECT_EQ(std::vector<float>(b.rfs.col(jrfswork1), b.rfs.col(jrfswork1) + 100), rake100);
  EXPECT_EQ(b.egfs(1)(1, 1, 1), 7.0f);
}

// Refused answers change nothing; the count and type survive a visit.
TEST_F(generator, RefusalsAndSettingsKept) {
  const std::string out = menu("20\n150\n\n7\n\n10\n0\n\n1101\n\n1100\n20\n300\n99\n");
  EXPECT_TRUE(has(out, " WRONG TYPE ==> NO ACTION\n"));
  EXPECT_TRUE(inorder(out, {" UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION"}));
  EXPECT_EQ(b.nfs, 0);
  const std::string again = menu("99\n", true);
  EXPECT_TRUE(has(again, " Number of data to generate ......10   1100\n"));
  EXPECT_TRUE(has(again, " Final   index =   1100\n"));
  EXPECT_TRUE(inorder(again, {" NEW GENERATED FAULT DATA TYPE", " Type name    : FPS: FAULT PLANE SOLUTION"}));
  menu("100\n99\n");
  EXPECT_EQ(b.nfs, mfs);
  EXPECT_EQ(b.ifs(mfs, 1), mfs);
  // Normals uniform over the lower hemisphere: the mean Down component is
  // 1/2 (a dip uniform in [0, pi/2] would give 2/pi).
  double down = 0;
  for (int i = 1; i <= mfs; ++i) down += b.egfs(1)(3, 3, i);
  EXPECT_NEAR(down / mfs, 0.5, 0.03);
}

// At the second output level the menu shows the set, the type to generate
// and the type choice lists the three types.
TEST_F(generator, MenuAndTypeChoice) {
  const std::string out = menu("20\n100\n99\n", true);
  EXPECT_TRUE(inorder(out, {" SYNTHETIC FAULT DATA GENERATION", " FAULT DATA STATUS",
                            " Can generate at most   1100 data", " Initial index =      1",
                            " GENERATE SYNTHETIC DATA ........100"}));
  EXPECT_TRUE(inorder(out, {" TYPE OF DATA TO GENERATE", " Data type...................Command",
                            " FAULT+SLIP               .......100",
                            " FPS: FAULT PLANE SOLUTION.......300",
                            " FAULT PLANE              .......400"}));
}
