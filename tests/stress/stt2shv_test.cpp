// SHmax and the vertical axis: the axis choice and the SHmax table on a
// table of tensors, the low-plunge listing on the console and on a file,
// and the Sh/Sv menu (type extension, overwrite question, refusals).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "general/console.h"
#include "math/angles.h"
#include "stress/stresstest.h"
#include "stress/stt2shv.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::inorder;

namespace {

struct axis {
  float az, pl;   // degrees
};
struct shvcase {
  axis s1, s2, s3;
  int isv;
  float azsh;     // degrees
  int qual;       // at the default minimum plunge of 70
};

// S1 vertical / S2 vertical / S3 vertical, ties, flat axes, the threshold.
const std::vector<shvcase> cases = {
    {{0, 90}, {30, 0}, {120, 0}, 1, 30, 1},          // S2 flattest, S1 vertical: az S2
    {{10, 5}, {100, 0}, {0, 85}, 3, 10, 1},          // S2 flattest, S3 vertical: az S2 + 90, mod 180
    {{200, 0}, {0, 90}, {110, 0}, 2, 20, 1},         // S1 flattest: az S1, 200 -> 20
    {{0, 60}, {180, 30}, {100, 0}, 1, 10, 0},        // S3 flattest: az S3 + 90 = 190 -> 10
    {{45, 30}, {165, 30}, {285, -30}, 1, 45, 0},     // equal magnitudes: both indices 1
    {{250, 0}, {340, 0}, {70, 0}, 0, 70, 0},         // no vertical axis at all
    {{10, 69.9f}, {100, 0}, {190, 20.1f}, 1, 100, 0},
};

struct columns {
  std::vector<float> az[3], pl[3], azsh;
  std::vector<int> isv, qual;
  explicit columns(const std::vector<shvcase>& cs) {
    for (const shvcase& c : cs) {
      const axis a[3] = {c.s1, c.s2, c.s3};
      for (int k = 0; k < 3; ++k) {
        az[k].push_back(rad(a[k].az));
        pl[k].push_back(rad(a[k].pl));
      }
    }
    azsh.assign(cs.size(), -9.0f);
    isv.assign(cs.size(), -9);
    qual.assign(cs.size(), -9);
  }
  void run(float plvmin) {
    siap2sv2(azsh.data(), isv.data(), qual.data(), az[0].data(), pl[0].data(), az[1].data(), pl[1].data(),
             az[2].data(), pl[2].data(), plvmin, static_cast<int>(azsh.size()));
  }
};

class shv : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::fillangles();
    console quiet;
    stt2shv(5);
  }
};

auto& b = sttblk1;
float* rcol(int iv) { return b.rstt.col(b.jsttacol(iv)); }
int* icol(int iv) { return b.istt.col(b.jsttacol(iv)); }

// A set of type id holding the tensors of `cs` (axis columns only).
void tensors(int id, const std::vector<shvcase>& cs) {
  qeltest::tensorset(id);
  for (std::size_t i = 0; i < cs.size(); ++i) {
    const axis a[3] = {cs[i].s1, cs[i].s2, cs[i].s3};
    for (int k = 1; k <= 3; ++k) {
      rcol(b.ivazstt(k))[i] = rad(a[k - 1].az);
      rcol(b.ivplstt(k))[i] = rad(a[k - 1].pl);
    }
  }
  b.nstt = static_cast<int>(cs.size());
}

std::string menu(const std::string& answers) {
  console con(answers);
  stt2shv(0);
  return con.out();
}

}  // namespace

TEST_F(shv, StartUp) {
  console con;
  stt2shv(5);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine stt2shv    ", " INITIALIZING S1,2,3 -> SH,h,v",
                                  " Sv plunge threshold =     70.000"}));
  EXPECT_EQ(stt2shvcom.plgminrad, rad(70.0f));
  EXPECT_TRUE(stt2shvcom.lwritepb);
}

TEST_F(shv, AxisChoiceAndShmax) {
  columns c(cases);
  c.run(stt2shvcom.plgminrad);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(c.isv[i], cases[i].isv) << "tensor " << i + 1;
    EXPECT_NEAR(deg(c.azsh[i]), cases[i].azsh, 1e-3f) << "tensor " << i + 1;
    EXPECT_GE(c.azsh[i], 0.0f);
    EXPECT_LT(c.azsh[i], anglerad.pi1o1);
    EXPECT_EQ(c.qual[i], cases[i].qual) << "tensor " << i + 1;
  }
  // A steepest plunge equal to the minimum passes; no vertical axis passes
  // only a minimum of 0.
  columns edge({{{0, 70}, {90, 0}, {180, 20}, 1, 90, 1}, cases[5]});
  edge.pl[0][0] = stt2shvcom.plgminrad;
  edge.run(stt2shvcom.plgminrad);
  EXPECT_EQ(edge.qual[0], 1);
  edge.run(0.0f);
  EXPECT_EQ(edge.qual[1], 1);
}

// A plunge beyond the vertical is reported twice and taken at the bound.
TEST_F(shv, PlungeOutOfRange) {
  columns c({{{0, 100}, {90, 0}, {180, 10}, 0, 0, 0}});
  console con("\n\n");
  c.run(stt2shvcom.plgminrad);
  EXPECT_TRUE(inorder(con.out(), {" Problem in subroutine: siap2sv", " Out of range plunge for",
                                  " iSi     =          1", " data nb =          1"}));
  EXPECT_EQ(c.isv[0], 1);
  EXPECT_EQ(c.qual[0], 1);
  EXPECT_NEAR(deg(c.azsh[0]), 90.0f, 1e-3f);
}

TEST_F(shv, ListingOnConsoleAndFile) {
  columns c(cases);
  c.run(stt2shvcom.plgminrad);
  const int n = static_cast<int>(cases.size());
  const std::string dashes = " " + std::string(74, '-');
  {
    console con;
    writepbsv2(c.azsh.data(), c.isv.data(), c.qual.data(), c.az[0].data(), c.pl[0].data(), c.az[1].data(),
               c.pl[1].data(), c.az[2].data(), c.pl[2].data(), n, 6);
    const std::vector<std::string> got = qeltest::lines(con.out());
    const std::vector<std::string> want = {
        dashes,
        " data nb|isv| azshmax| azim.S1|plung.S1| azim.S2|plung.S2| azim.S3|plung.S3",
        dashes,
        "       4|  1|    10.0|     0.0|    60.0|   180.0|    30.0|   100.0|     0.0",
        "       5|  1|    45.0|    45.0|    30.0|   165.0|    30.0|   285.0|   -30.0",
        "       6|  0|    70.0|   250.0|     0.0|   340.0|     0.0|    70.0|     0.0",
        "       7|  1|   100.0|    10.0|    69.9|   100.0|     0.0|   190.0|    20.1"};
    EXPECT_EQ(got, want);
  }
  qeltest::tempdir dir;
  ASSERT_TRUE(sys::uopen(56, dir.file("low.txt"), "new"));
  writepbsv2(c.azsh.data(), c.isv.data(), c.qual.data(), c.az[0].data(), c.pl[0].data(), c.az[1].data(),
             c.pl[1].data(), c.az[2].data(), c.pl[2].data(), 3, 56);
  sys::uclose(56);
  EXPECT_EQ(qeltest::readfile(dir.file("low.txt")),
            " data nb\tisv\t azshmax\t azim.S1\tplung.S1\t azim.S2\tplung.S2\t azim.S3\tplung.S3\n");
}

TEST_F(shv, NoTensors) {
  qeltest::tensorset(200);
  const std::string out = menu("\n");
  EXPECT_TRUE(inorder(out, {" Number of saved tensors =      0", " ==> CANNOT PROCEED", " ==> EXITING"}));
}

// The first computation extends the type and lists; the second asks before
// overwriting (an empty answer keeps the columns); the heading shows a
// changed minimum plunge while the flags stay those of the computation.
TEST_F(shv, ComputeExtendAndOverwrite) {
  tensors(250, cases);
  std::string out = menu("110\n\n100\n99\n");
  EXPECT_TRUE(has(out, " NO Sv PLUNGE LISTING FOR THIS DATA TYPE\n"));
  EXPECT_EQ(b.idtypstt(b.itypstt), 260);
  EXPECT_TRUE(inorder(out, {" Projecting S1,S2,S3 -> Sh1,Sh2,Sv", " nb of projected data =      7",
                            " minimum Sv plunge required =     70.000",
                            " data with plunge lower than minimum:",
                            "       4|  1|    10.0|     0.0|    60.0|   180.0|    30.0|   100.0|     0.0"}));
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(icol(b.ivsv)[i - 1], cases[i - 1].isv);
  icol(b.ivqual)[0] = 5;
  out = menu("100\n\n\n99\n");
  EXPECT_TRUE(inorder(out, {" Sh-Sv ALREADY COMPUTED", " => CALCULATION WILL OVERWRITE THEM", " ==> NO ACTION"}));
  EXPECT_EQ(icol(b.ivqual)[0], 5);
  out = menu("50\n10\n110\n99\n");
  EXPECT_TRUE(has(out, " minimum Sv plunge required =     10.000\n"));
  EXPECT_TRUE(has(out, "       5|  1|    45.0|"));
  out = menu("51\nn\n100\n\ny\n99\n");
  EXPECT_FALSE(stt2shvcom.lwritepb);
  EXPECT_EQ(icol(b.ivqual)[0], 1);
  EXPECT_EQ(icol(b.ivqual)[4], 1);
  EXPECT_FALSE(has(out, "data with plunge lower"));
}
