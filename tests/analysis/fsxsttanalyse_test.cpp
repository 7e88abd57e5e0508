// The fault x tensor analysis: the error-level rule, the start-up settings,
// the planes shown, the incremental misfit cube, the shared axes, the empty
// sets and the hand-over to the result file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <limits>
#include <string>
#include <vector>

#include "analysis/fsxstt.h"
#include "analysis/fsxsttanalyse.h"
#include "analysis/fsxsttanalysepages.h"
#include "analysis/fsxsttparam1.h"
#include "analysis/fsxsttwrite.h"
#include "analysis/misfittest.h"
#include "analysis/sfsinv4.h"
#include "analysis/sttonfs2.h"
#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "general/mode.h"
#include "histo/shstall.h"
#include "plot/axes/axismodel.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "math/euler.h"
#include "math/sortrand.h"
#include "stress/sttrand.h"
#include "stress/stttype.h"
#include "support/linecheck.h"

using namespace qel;
using qeltest::console;
using qeltest::has;

namespace {

const std::vector<qeltest::sdr> normals = {{10, 60, -90}, {190, 55, -85}, {20, 50, -100}, {200, 65, -80},
                                           {0, 70, -95},  {175, 45, -90}, {30, 60, -70},  {210, 60, -110}};

// A fault-slip set of the type given (100 or 300) with nfs of the data
// above, ntensor tensors with axes and r0, the analysis's start-up values and
// the menus quiet (output level 2 off).
class analysis : public ::testing::Test {
 protected:
  void SetUp() override { start(100, 8, 5); }
  void TearDown() override { iocom.lwito(2) = true; }

  void start(int fsid, int nfs, int ntensor) {
    qeltest::misfitstart(fsid, nfs, ntensor);
    console quiet;
    int imodif = 0;
    shstall(imodif, mode_defaults);
    sqelplot(mode_defaults);
    sqelaxis(mode_defaults);
    sqelhst(mode_defaults);
    fsxsttanalyse(mode_defaults);
    for (int i = 1; i <= nfs; ++i) {
      qeltest::putplane(i, 1, normals[(i - 1) % normals.size()]);
      fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ivind)) = i;
    }
    if (nfs > 0) sdr2egfs(1, 1, nfs);
    if (fsblk1.nmultfs == 2) {
      for (int i = 1; i <= nfs; ++i) qeltest::putplane(i, 2, {100, 30, -90});
      if (nfs > 0) sdr2egfs(2, 1, nfs);
    }
    for (int j = 1; j <= ntensor; ++j) qeltest::putidentity(j, 0.1f * static_cast<float>(j));
    iocom.lwito(2) = false;
  }

  // A visit: the answers typed, then 99; the console output.
  static std::string visit(const std::string& answers) {
    console con(answers + "99\n");
    try {
      fsxsttanalyse(mode_caller_menu);
    } catch (const qeltest::runstopped&) {
      ADD_FAILURE() << "the run stopped:\n" << con.out();
    }
    return con.out();
  }
};

// The rows rated in each computation block: "from-to".
std::vector<std::string> computed(const std::string& out) {
  std::vector<std::string> v;
  const auto l = qeltest::lines(out);
  for (std::size_t k = 0; k + 1 < l.size(); ++k)
    if (l[k].rfind(" " "   from stress tensor  #", 0) == 0)
      v.push_back(std::to_string(std::stoi(l[k].substr(26))) + "-" + std::to_string(std::stoi(l[k + 1].substr(26))));
  return v;
}

struct axisread {
  float u1, u2, w1, w2, wd;
  int nsint, nblab;
  std::string label;
};
axisread getaxis(int iax) {
  axisread a{};
  float wsiz = 0;
  ftext<axislablen> lab;
  int ndig = 0;
  s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, wsiz, lab, ndig, a.nsint, a.nblab, iax, mode_stored);
  a.label = lab.trim();
  return a;
}

}  // namespace

TEST(errorlevel, LevelsAndColours) {
  loadfsxsttparam1();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float e;
    int level, colour;
  } cases[] = {{0, 1, 4},      {5, 1, 4},        {5.0001f, 2, 6}, {15, 2, 6},   {30, 3, 3},
               {180, 4, 8},    {180.002f, 0, 7}, {-0.1f, 0, 7},   {nan, 0, 7}, {180.001f, 4, 8}};
  for (const auto& c : cases) {
    const int k = fsxsttlevel(c.e);
    EXPECT_EQ(k, c.level) << c.e;
    EXPECT_EQ(fsxsttparam1.ivaluelevel(k), c.colour) << c.e;
  }
  EXPECT_EQ(fsxsttparam1.nlevel, 4);
  EXPECT_EQ(fsxsttparam1.icolorcode, 2);
  EXPECT_EQ(fsxsttparam1.icolornp(1), 4);
  EXPECT_EQ(fsxsttparam1.icolornp(2), 2);
}

TEST(planesshown, Rule) {
  const struct {
    int ifp;
    bool both;
    int nmult, inp1, inp2;
  } cases[] = {{1, false, 2, 1, 1}, {2, false, 2, 2, 2}, {2, true, 2, 1, 2}, {3, false, 2, 1, 2},
               {4, false, 1, 1, 1}, {5, false, 2, 1, 2}, {1, true, 1, 1, 1}};
  for (const auto& c : cases) {
    int a = 0, b = 0;
    fsxsttplanes(c.ifp, c.both, c.nmult, a, b);
    EXPECT_EQ(a, c.inp1) << c.ifp << c.both;
    EXPECT_EQ(b, c.inp2) << c.ifp << c.both;
  }
}

TEST_F(analysis, StartUpValues) {
  console con;
  fsxsttanalyse(mode_defaults_menu);   // mode 4: defaults, no menu
  EXPECT_FALSE(has(con.out(), "FRICTION PARAMETERS"));
  EXPECT_TRUE(has(con.out(), " INITIALIZING PARAMETERS"));
  const fsxsttanalyseblk_t& s = fsxsttanalysecom;
  EXPECT_FLOAT_EQ(s.tp0, 0.6f);
  EXPECT_NEAR(s.phi0d, 30.964f, 5e-4f);
  EXPECT_NEAR(s.s0fixed, 0.679f, 5e-4f);
  EXPECT_EQ(s.pfnam.trim(), "fsxstt.ps");
  EXPECT_EQ(s.iplfrln, 3);
  EXPECT_TRUE(s.lfsaxot && s.lsttaxot);
  EXPECT_FALSE(s.lsuperpose || s.lnodalboth);
}

TEST_F(analysis, FrictionCodesKeepS0) {
  visit("81\n45\n");
  EXPECT_NEAR(fsxsttanalysecom.tp0, 1.0f, 1e-5f);
  visit("82\n0.6\n");
  EXPECT_NEAR(fsxsttanalysecom.phi0d, 30.964f, 5e-4f);
  EXPECT_NEAR(fsxsttanalysecom.s0fixed, 0.679f, 5e-4f);
}

// Rows 1..ist02 on the first code, only the new rows later, nothing for a
// smaller range; code 70 starts again from row 1; a new visit too.
TEST_F(analysis, IncrementalComputation) {
  const std::string out = visit("62\n3\n600\n62\n5\n600\n600\n62\n2\n150\n70\n99\n600\n");
  EXPECT_EQ(computed(out), (std::vector<std::string>{"1-3", "4-5", "1-2"}));
  EXPECT_TRUE(has(out, " already done up to stress tensor #      3")) << out;
  EXPECT_EQ(computed(visit("61\n4\n600\n")), (std::vector<std::string>{"1-5"}));
  // The global error of the rows computed is in the tensor set.
  for (int j = 1; j <= 5; ++j) EXPECT_TRUE(std::isfinite(sttblk1.rstt(j, sttblk1.jsttacol(sttblk1.ivftm))));
}

TEST_F(analysis, SharedAxes) {
  fsxsttanalysecom.lfsaxot = false;
  fsxsttanalysecom.lsttaxot = false;
  visit("61\n2\n62\n4\n600\n");
  axisread a = getaxis(3);
  EXPECT_EQ(a.u1, 0.0f);
  EXPECT_EQ(a.u2, 9.0f);
  EXPECT_EQ(a.w2, 9.0f);
  EXPECT_EQ(a.label, "Fault & Slip nb");
  axisread t = getaxis(4);
  EXPECT_EQ(t.u1, 1.0f);
  EXPECT_EQ(t.u2, 5.0f);
  EXPECT_EQ(t.label, "Stress tensor nb");
  // Rounded: the bounds and step of the integer rule.
  fsxsttanalysecom.lfsaxot = true;
  visit("600\n");
  a = getaxis(3);
  EXPECT_LE(a.u1, 0.0f);
  EXPECT_GE(a.u2, 9.0f);
  EXPECT_GT(a.wd, 0.0f);
  // Outside 200..900 the axes stay as they are.
  fsxsttanalysecom.lfsaxot = false;
  visit("150\n");
  EXPECT_EQ(getaxis(3).u2, a.u2);
}

TEST_F(analysis, TwoPlaneAxisLabel) {
  start(300, 4, 2);
  visit("600\n");
  EXPECT_EQ(getaxis(3).label, "Fault Plane Solution nb");
}

// Code 100 writes the file at once, code 101 through the output menu (its
// proposed option and the close question taken by default); both files
// carry the analysed count and the ranges of the visit.
TEST_F(analysis, ResultFileAfterComputation) {
  qeltest::tempdir tmp;
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(tmp.path());
  {
    console quiet;
    int n = 0;
    fsxsttwrite(n, n, n, n, n, n, mode_defaults);
  }
  const std::string out = visit("62\n4\n52\n6\n100\nat.once\n101\n\nby.menu\n\n\n");
  std::filesystem::current_path(here);
  EXPECT_EQ(qeltest::countof(out, " close output file ?"), 1) << out;
  for (const char* name : {"at.once", "by.menu"}) {
    const std::string file = qeltest::readfile(tmp.file(name));
    for (const char* line : {" Output option         :   302", " Analysed up to tensor :     4",
                             " final   fault data    :     6", " final   stress tensor :     4"})
      EXPECT_TRUE(has(file, std::string(line) + "\n")) << name << ": " << line;
  }
}

TEST_F(analysis, RangesStayInside) {
  const std::string out = visit("61\n9\n\n3\n62\n2\n\n4\n");
  EXPECT_TRUE(has(out, "inside  [1,5]")) << out;
  EXPECT_TRUE(has(out, "inside  [3,5]")) << out;
}

TEST_F(analysis, Refusals) {
  const struct {
    int fsid, sttid;
    const char* need;
  } cases[] = {{400, 200, " NEED FAULT + SLIP DATA"}, {100, 0, " NEED R0 + AXIS DATA"}};
  for (const auto& c : cases) {
    start(100, 3, 2);
    int id = c.fsid;
    fstype(id, mode_caller);
    id = c.sttid;
    stttype(id, mode_caller);
    console con("\n");
    fsxsttanalyse(mode_caller_menu);
    EXPECT_TRUE(qeltest::inorder(con.out(), {" INCORRECT DATA TYPE", c.need, " ===> EXITING WITHOUT ACTION"}))
        << con.out();
    EXPECT_FALSE(has(con.out(), "your choice")) << con.out();
  }
}

// Empty sets of a type that qualifies: the range is 1 to 1, codes 52 and 62
// are refused, the codes that compute do nothing.
TEST_F(analysis, EmptySets) {
  const struct {
    int nfs, nstt;
    const char* line;
    const char* rangecode;
  } cases[] = {{0, 3, " number of fault data =      0", "52\n"}, {4, 0, " number of saved tensor =      0", "62\n"}};
  for (const auto& c : cases) {
    start(100, c.nfs, c.nstt);
    sttblk1.rstt(1, sttblk1.jsttacol(sttblk1.ivftm)) = -1.0f;
    const std::string out = visit(std::string("\n") + c.rangecode + "\n600\n\n100\n\n");
    EXPECT_EQ(qeltest::countof(out, c.line), 4) << out;
    EXPECT_EQ(qeltest::countof(out, " ===> NO ACTION"), 1) << out;
    EXPECT_EQ(qeltest::countof(out, " ==> CANNOT PROCEED"), 2) << out;
    EXPECT_TRUE(computed(out).empty()) << out;
    EXPECT_EQ(sttblk1.rstt(1, sttblk1.jsttacol(sttblk1.ivftm)), -1.0f);
  }
}

TEST_F(analysis, MenuBody) {
  iocom.lwito(2) = true;
  fsxsttanalysecom.iplfrln = 2;
  const std::string out = visit("");
  EXPECT_TRUE(qeltest::inorder(out, {" friction angle in deg ......81 30.964", " friction coefficient .......82  0.600",
                                     " s0 when fixed (for mu) .....83  0.679", " number of friction lines ...84   2",
                                     " -------------------------------------------", " WRITE RESULTS TO FILE:"}))
      << out;
  EXPECT_FALSE(has(out, "s0 fracture")) << out;
  EXPECT_TRUE(has(out, " nb of tensors to display:      5")) << out;
  EXPECT_TRUE(has(out, " final   fault data .........52      8")) << out;
}

// West Bohemia focal mechanisms (one nodal plane read, the other computed,
// the better plane rated): the analysis's cube at full level gives every
// tensor the global error of the plain rating, and every individual error
// falls on the colour scale.
TEST_F(analysis, WestBohemiaCube) {
  const std::string file =
      std::string(QEL_SHARED_TESTDATA) + "/06_faultslip/stressinverse_west_bohemia/West_Bohemia_mechanisms.dat";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no shared test data";
  std::vector<qeltest::sdr> planes;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '%') continue;
    std::istringstream is(line);
    qeltest::sdr p{};
    if (is >> p.strike >> p.dip >> p.rake) planes.push_back(p);
  }
  ASSERT_EQ(planes.size(), 167u);
  const int n = static_cast<int>(planes.size()), nt = 20;
  start(300, 0, nt);
  auto& b = fsblk1;
  for (int i = 1; i <= n; ++i) qeltest::putplane(i, 1, planes[i - 1]);
  b.nfs = n;
  sdr2egfs(1, 1, n);
  p1eg2p2(&b.egfs(2)(1, 1, 1), &b.egfs(1)(1, 1, 1), n, mfs);
  egfs2sdr(2, 1, n);
  {
    console quiet;
    float pc = 100.0f;
    int iftmg = 1, ifp = 4, iftm = 1;
    sfsinv4(pc, iftmg, ifp, iftm, 6, mode_caller);
  }
  auto& t = sttblk1;
  const auto col = [&t](int iv) { return t.rstt.col(t.jsttacol(iv)); };
  randcom.state = randstart;
  sttrand3(col(t.ivtheta), col(t.ivphi), col(t.ivpsi), col(t.ivr0), mstt, 1, nt);
  eu2se231(&t.sgstt(1, 1, 1), col(t.ivtheta), col(t.ivphi), col(t.ivpsi), nt, mstt);
  sttonfs2(1, nt, 1);
  const std::vector<float> rated(col(t.ivftm), col(t.ivftm) + nt);
  for (int j = 1; j <= nt; ++j) t.rstt(j, t.jsttacol(t.ivftm)) = -1.0f;
  const std::string out = visit("600\n");
  EXPECT_EQ(computed(out), (std::vector<std::string>{"1-20"}));
  for (int j = 1; j <= nt; ++j) {
    EXPECT_EQ(t.rstt(j, t.jsttacol(t.ivftm)), rated[j - 1]) << j;
    for (int i = 1; i <= n; ++i) {
      const float e = fsxsttblk.rfsxstt(i, j, fsxsttblk.kerror);
      EXPECT_GE(fsxsttlevel(e), 1) << i << " " << j << " " << e;
    }
  }
}
