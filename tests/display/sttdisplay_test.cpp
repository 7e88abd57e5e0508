// The stress-tensor display driven with its menu answers on a small set
// built in memory: start-up, entry checks, the tensor range, the listing,
// the stress axes page (work columns, axes, plot file rendered by
// Ghostscript), the empty set and the triangle window.
#include "display/sttdisplay.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "general/console.h"
#include "general/mode.h"
#include "math/mathtest.h"
#include "plot/axes/axismodel.h"
#include "plot/psfile.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "projection/triangle/frohproj.h"
#include "projection/triangle/frohrep.h"
#include "stress/sstt.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "support/plotscratch.h"
#include "support/testsupport.h"

namespace qeltest {
namespace {

using vec = std::array<float, 3>;   // North, East, Down

constexpr float tol = 1e-5f;

vec cross(const vec& a, const vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

class sttdisp : public ::testing::Test {
 protected:
  tempdir tmp;
  std::filesystem::path here;
  qel::sttblk1_t& b = qel::sttblk1;

  void SetUp() override {
    here = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    fillangles();
    console quiet;
    int m = qel::mode_defaults, ip = 0;
    qel::sqelplot(m);
    qel::sqelaxis(m);
    qel::sqelhst(m);
    qel::sspro(ip, m);
    qel::sfrohproj(ip, m);
    qel::sfrohrep(qel::sfrohrep_defaults);
    qel::sstt(m);
    qel::sttdisplay(m);
    qel::iocom.lwito(2) = true;
  }
  void TearDown() override {
    closescratchplot(qel::psunit);
    std::filesystem::current_path(here);
  }

  // Types with the horizontal-stress columns extend their base type.
  void settype(int id) {
    console quiet;
    int i = 0;
    qel::stttype(i, qel::mode_defaults);
    const bool shv = (id / 10) % 5 == 1;   // 210..213, 260..263
    int base = shv ? id - 10 : id;
    qel::stttype(base, qel::mode_caller);
    if (shv) qel::stttype(id, qel::stttype_extend);
  }
  int col(int iv) const { return b.jsttacol(iv); }
  // Tensor i from S1 and S2 (unit vectors); S3 = S1 x S2; iSv when the type
  // has it.
  void put(int i, const vec& s1, const vec& s2, float r0, int isv = 0) {
    const vec s3 = cross(s1, s2);
    const vec s[3] = {s1, s2, s3};
    for (int k = 1; k <= 3; ++k) {
      for (int r = 1; r <= 3; ++r) b.sgstt(r, k, i) = s[k - 1][r - 1];
      float az = std::atan2(s[k - 1][1], s[k - 1][0]);
      if (az < 0) az += 2 * qel::anglerad.pi1o1;
      b.rstt(i, col(b.ivazstt(k))) = az;
      b.rstt(i, col(b.ivplstt(k))) = std::asin(s[k - 1][2]);
    }
    b.rstt(i, col(b.ivr0)) = r0;
    b.istt(i, col(b.ivsttid)) = 10 + i;
    if (b.lsttshv) b.istt(i, col(b.ivsv)) = isv;
    b.nstt = std::max(b.nstt, i);
  }
  // The three regime cases and a tensor whose axes plunge equally.
  void regimeset() {
    settype(260);
    put(1, {0, 0, 1}, {1, 0, 0}, 1.0f, 1);     // S1 vertical
    put(2, {1, 0, 0}, {0, 0, 1}, 0.5f, 2);     // S2 vertical
    put(3, {1, 0, 0}, {0, 1, 0}, 0.0f, 3);     // S3 vertical
    // Axes at azimuths 0, 120, 240 degrees, each plunging 35.26 degrees.
    const float c = 1.0f / std::sqrt(3.0f);
    put(4, {std::sqrt(2.0f / 3.0f), 0, c}, {-1.0f / std::sqrt(6.0f), 1.0f / std::sqrt(2.0f), c}, 0.25f, 1);
  }
  std::string run(const std::string& in) {
    console con(in);
    qel::sttdisplay(qel::mode_caller_menu);
    return con.out();
  }
  // Ghostscript renders the file with the pages its trailer counts.
  static void rendered(const std::string& file, int pages) {
    const std::string ps = readfile(file);
    ASSERT_NE(ps.find("%%Pages: " + std::string(pages < 10 ? "  " : " ") + std::to_string(pages)),
              std::string::npos);
    const std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage " + file + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    EXPECT_EQ(pclose(p), 0) << out;
    EXPECT_EQ(out, "");
  }
  float work1(int i) const { return b.rstt(i, qel::jrsttwsp1); }
  float work2(int i) const { return b.rstt(i, qel::jrsttwsp2); }
};

TEST_F(sttdisp, StartUpLoadsDefaults) {
  qel::sttdispset.pfnam = "other.ps";
  qel::sttdispset.iplidstt = 0;
  qel::sttdispset.iplccstt = 2;
  qel::sttdispset.lsttaxot = false;
  qel::sttdispset.lhistowrite = true;
  console con;
  qel::sttdisplay(qel::mode_defaults_menu);
  EXPECT_TRUE(inorder(con.out(), {" INITIALIZING STRESS DATA DISPLAY",
                                  " INITIALIZING TECTONIC REGIMER FRAME PARAMETERS"}));
  EXPECT_FALSE(has(con.out(), "your choice"));
  EXPECT_EQ(qel::sttdispset.pfnam.trim(), "stt.ps");
  EXPECT_EQ(qel::sttdispset.iplidstt, 1);
  EXPECT_EQ(qel::sttdispset.iplccstt, 0);
  EXPECT_TRUE(qel::sttdispset.lsttaxot);
  EXPECT_FALSE(qel::sttdispset.lhistowrite);
}

TEST_F(sttdisp, TypeWithoutAxesIsRefused) {
  settype(0);
  const std::string out = run("\n");
  EXPECT_TRUE(inorder(out, {" CANNOT DISPLAY THIS DATA TYPE", " ===> EXITING WITHOUT ACTION"}));
  EXPECT_FALSE(has(out, "Enter your choice"));
}

// 61 and 62 with their ranges; the range comes back whole at the next entry
// and the coordinate of the coordinate plots is lowered to the set's.
TEST_F(sttdisp, RangeCodesAndEntryResets) {
  regimeset();
  qel::sttdispset.iplccstt = 3;
  std::string out = run("61\n2\n62\n1\n\n5\n\n3\n99\n");
  EXPECT_EQ(qel::sttdispset.iplccstt, 0);
  EXPECT_TRUE(inorder(out, {" Enter initial tensor to analyze", " inside  [1,4]",
                            " Enter final tensor to analyze", " inside  [2,4]",
                            " nb of tensors to display:      2",
                            " initial tensor to display .61      2",
                            " final   tensor to display .62      3"}));
  EXPECT_EQ(countsub(out, "outside [2,4]"), 2);
  EXPECT_EQ(qel::sttdisprange.nttd, 2);
  out = run("99\n");
  EXPECT_TRUE(has(out, " initial tensor to display .61      1\n final   tensor to display .62      4"));
}

// Lines of the menu by the set's flags.
TEST_F(sttdisp, MenuLinesFollowTheFlags) {
  struct {
    int type;
    bool r0, coords, shv;
  } cases[] = {{250, true, false, false}, {262, true, true, true}, {212, true, true, true}};
  for (const auto& c : cases) {
    settype(c.type);
    const std::string out = run("\n99\n");   // the pause of the empty-set box
    SCOPED_TRACE(c.type);
    EXPECT_EQ(has(out, "Si+ r0 + Yreg + Froh .....100"), c.r0);
    EXPECT_TRUE(has(out, "Frohlich triangles .......700"));
    EXPECT_EQ(has(out, "coords histo .............230"), c.coords);
    EXPECT_EQ(has(out, "Tectonic regime plot .....600"), c.shv);
  }
}

// Code 800: the exact layout, angles as stored (a negative plunge listed
// negative); the range only.
TEST_F(sttdisp, ListingLayout) {
  regimeset();
  b.rstt(2, col(b.ivtheta)) = qel::anglerad.pi1o2;
  b.rstt(2, col(b.ivphi)) = qel::anglerad.pi1o4;
  b.rstt(2, col(b.ivpsi)) = 0;
  b.rstt(2, col(b.ivplstt(3))) = -qel::anglerad.pi1o4 / 3;
  const std::string out = run("61\n2\n62\n2\n800\n99\n");
  EXPECT_NE(out.find(" ====================\n"
                     " Stress tensor no.      2\n"
                     " r0  =  0.500\n"
                     "  theta    phi    psi\n"
                     "   90.0   45.0    0.0\n"
                     "   Si   azimut plunge\n"
                     "    1      0.0    0.0\n"
                     "    2      0.0   90.0\n"
                     "    3    270.0  -15.0\n"
                     " ====================\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(countsub(out, "Stress tensor no."), 1);
}

// Code 100: regime values and triangle points in the work columns, the r0
// axis over the range, the console line, one rendered page.
TEST_F(sttdisp, AxesPageRecordsItsPoints) {
  regimeset();
  const std::string out = run("100\n\n\n20\n\n99\n");
  EXPECT_TRUE(has(out, " plotting data\n"));
  rendered("stt.ps", 1);
  // The triangle diagram ran last: vertical S1 at the Y vertex ("S1
  // Extension"), equal Down components at the centre.
  float vx = 0, vy = 0, x0 = 0, y1 = 1, z0 = 0;
  qel::frohprojxyz(&vx, &vy, &x0, &y1, &z0, 1);
  EXPECT_NEAR(work1(1), vx, tol);
  EXPECT_NEAR(work2(1), vy, tol);
  EXPECT_NEAR(work1(4), 0.0f, 1e-4f);
  EXPECT_NEAR(work2(4), 0.0f, 1e-4f);
  EXPECT_EQ(qel::frohprojblk.flabel(2).trim(), "S1 Extension");
  // Axis 4 over it1 - 1 .. it2 + 1, its origin lowered to a multiple of the step.
  float u1 = 0, u2 = 0;
  qel::g1axbd(u1, u2, 4);
  EXPECT_EQ(u2, 5.0f);
  EXPECT_EQ(u1, 0.0f);
}

// The regime diagram alone (as code 600 draws it): leaving the menu keeps
// the plot file of code 150 open and the range of the entry.
TEST_F(sttdisp, RegimeValues) {
  regimeset();
  run("62\n3\n150\n\n\n99\n");
  ASSERT_TRUE(qel::iocom.lop);
  {
    console quiet;
    qel::sttdispregime(20);
  }
  const float want[] = {0.0f, 1.5f, 3.0f};   // vertical S1 r0 1, S2 r0 0.5, S3 r0 0
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(work1(i), 1.0f);
    EXPECT_NEAR(work2(i), want[i - 1], tol) << i;
  }
}

// Without the automatic annotation the tensor axis keeps its stored step.
TEST_F(sttdisp, R0AxisWithoutAutomaticAnnotation) {
  regimeset();
  qel::sttdispset.lsttaxot = false;
  const float step = qel::axisblk7a.waud(4);
  run("61\n2\n102\n\n\n20\n\n99\n");
  float u1 = 0, u2 = 0;
  qel::g1axbd(u1, u2, 4);
  EXPECT_EQ(u1, 1.0f);
  EXPECT_EQ(u2, 5.0f);
  EXPECT_EQ(qel::axisblk7a.waud(4), step);
  rendered("stt.ps", 1);
}

// Code 102 projects the matrices: an upward S3 gets the upper-hemisphere
// flag in the integer work column.
TEST_F(sttdisp, MatricesGiveHemisphereFlags) {
  regimeset();
  put(3, {1, 0, 0}, {0, -1, 0}, 0.0f, 3);   // S3 = (0, 0, -1): upward
  run("102\n\n\n20\n\n99\n");
  EXPECT_EQ(b.istt(4, qel::jisttwsp1), 1);
  EXPECT_EQ(b.istt(3, qel::jisttwsp1), 2);
  rendered("stt.ps", 1);
}

// A typed set without tensors: the box, an empty range, 61 and 62 refused,
// nothing listed; the three pages hold their caption and frames.
TEST_F(sttdisp, EmptySetDrawsFramesOnly) {
  settype(260);
  b.nstt = 0;
  // 101: the pauses of the empty histogram's completion and of its frame.
  const std::string out = run("\n61\n\n62\n\n800\n100\n\n\n101\n\n\n\n\n102\n\n20\n\n99\n");
  EXPECT_EQ(countof(out, " no tensor has been saved"), 3);
  EXPECT_FALSE(has(out, "tensor to analyze"));
  EXPECT_FALSE(has(out, "Stress tensor no."));
  EXPECT_TRUE(has(out, " nb of tensors to display:      0"));
  EXPECT_EQ(qel::sttdisprange.nttd, 0);
  rendered("stt.ps", 3);
}

// Ids (11 to 14 here) are written beside the points only when asked; the
// count on the nets is the whole set's, whatever the range.
TEST_F(sttdisp, IdsAndCountOnTheNets) {
  for (int ids : {1, 0}) {
    regimeset();
    qel::sttdispset.iplidstt = ids;
    std::filesystem::remove("stt.ps");
    run("61\n2\n62\n3\n100\n\n\n20\n\n99\n");
    const std::string ps = readfile("stt.ps");
    SCOPED_TRACE(ids);
    EXPECT_EQ(countsub(ps, "\n(N = 4)"), 3);
    EXPECT_EQ(has(ps, "\n(12)"), ids == 1);
    EXPECT_FALSE(has(ps, "\n(11)"));
    rendered("stt.ps", 1);
  }
}

// Without the horizontal-stress columns the regime cell stays empty; the
// triangle is drawn.
TEST_F(sttdisp, NoRegimeWithoutVerticalAxis) {
  settype(250);
  put(1, {0, 0, 1}, {1, 0, 0}, 1.0f);
  put(2, {1, 0, 0}, {0, 0, 1}, 0.5f);
  run("100\n\n\n20\n\n99\n");
  const std::string ps = readfile("stt.ps");
  EXPECT_FALSE(has(ps, "(Tectonic regime)"));
  EXPECT_TRUE(has(ps, "(S1 Extension)"));
  rendered("stt.ps", 1);
}

// Code 150 names no page: the file is opened and the page holds the caption.
TEST_F(sttdisp, AnswerWithoutPageDrawsTheCaption) {
  regimeset();
  run("150\n\n\n20\n\n99\n");
  const std::string ps = readfile("stt.ps");
  EXPECT_NE(ps.find("(Command =  150)"), std::string::npos);
  EXPECT_EQ(ps.find("(S1)"), std::string::npos);
  rendered("stt.ps", 1);
}

// The window of the triangle: a square of side 2h, or, when the origin puts
// the Z vertex at the bottom, the square around the three vertices.
TEST_F(sttdisp, TriangleWindow) {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  qel::sttdisptriwindow(x1, x2, y1, y2);
  EXPECT_NEAR(x2 - x1, y2 - y1, tol);
  EXPECT_NEAR(y2, -2 * y1, tol);
  EXPECT_GT(x2, 0.0f);
  {
    console quiet;
    float lon = 45, lat = 90;
    qel::sfrohllorig(lon, lat, qel::mode_caller);
  }
  qel::sttdisptriwindow(x1, x2, y1, y2);
  ASSERT_TRUE(std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2));
  EXPECT_GT(x2 - x1, 0.0f);
  EXPECT_NEAR(x2 - x1, y2 - y1, tol);
  float vx[3], vy[3], ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
  qel::frohprojxyz(vx, vy, ex, ey, ez, 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_GE(vx[k], x1 - tol);
    EXPECT_LE(vx[k], x2 + tol);
    EXPECT_GE(vy[k], y1 - tol);
    EXPECT_LE(vy[k], y2 + tol);
  }
}

}  // namespace
}  // namespace qeltest
