// The per-tensor analysis pages and the single-pair study, driven through
// the analysis menu on a small set in a temporary folder: the console
// summary against a traction computed here, the error classes and their
// boxes, the split of the class page, the page sequence, the axis rules of
// the panels, the friction line, and the study's coefficients and curves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "analysis/fsnx1stanalyse1.h"
#include "analysis/fsxstt.h"
#include "analysis/fsxsttanalyse.h"
#include "analysis/fsxsttanalysepages.h"
#include "analysis/fsxsttparam1.h"
#include "analysis/misfittest.h"
#include "display/displaytest.h"
#include "analysis/sttonfs2.h"
#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "fault/fstype.h"
#include "fault/sfs.h"
#include "general/console.h"
#include "general/mode.h"
#include "histo/shstall.h"
#include "math/angles.h"
#include "math/euler.h"
#include "plot/axes/axismodel.h"
#include "plot/plotctl.h"
#include "plot/psfile.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "stress/srepmohr.h"
#include "stress/sstt.h"
#include "stress/sg2ap2.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::has;

namespace {

const float qnan = std::numeric_limits<float>::quiet_NaN();

const std::vector<qeltest::sdr> faults = {{10, 60, -90}, {190, 55, -85}, {20, 50, -100}, {120, 40, 30}, {0, 70, -95}};

// Tensor axes from Euler angles (degrees) with their azimuths and plunges.
void puteuler(int j, float theta, float phi, float psi, float r0) {
  sttblk1_t& t = sttblk1;
  t.rstt(j, t.jsttacol(t.ivtheta)) = rad(theta);
  t.rstt(j, t.jsttacol(t.ivphi)) = rad(phi);
  t.rstt(j, t.jsttacol(t.ivpsi)) = rad(psi);
  t.rstt(j, t.jsttacol(t.ivr0)) = r0;
  t.istt(j, t.jsttacol(t.ivsttid)) = j;
  eu2se231(&t.sgstt(1, 1, j), t.rstt.col(t.jsttacol(t.ivtheta), j), t.rstt.col(t.jsttacol(t.ivphi), j),
           t.rstt.col(t.jsttacol(t.ivpsi), j), 1, mstt);
  sg2ap2(j, j);
}

// The display tests' temporary folder and fresh plot settings, with the
// analysis's own start-up on top.
class tensorpages : public display {
 protected:
  void SetUp() override {
    display::SetUp();
    start(100, faults, 2);
  }

  void start(int fsid, const std::vector<qeltest::sdr>& rows, int ntensor) {
    const int n = static_cast<int>(rows.size());
    qeltest::misfitstart(fsid, n, ntensor);
    console quiet;
    int imodif = 0;
    shstall(imodif, mode_defaults);
    sqelhst(mode_defaults);
    sfs(mode_defaults);
    sstt(mode_defaults);
    ftext<3> xl, yl;
    ftext<20> ml;
    int nps = 0, imo = 0;
    srepmohr(xl, yl, ml, nps, imo, mode_defaults);
    srepstereo0(mode_defaults);
    fsxsttanalyse(mode_defaults);
    for (int i = 1; i <= n; ++i) {
      qeltest::putplane(i, 1, rows[static_cast<std::size_t>(i - 1)]);
      fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ivind)) = i;
    }
    if (n > 0) sdr2egfs(1, 1, n);
    if (fsblk1.nmultfs == 2 && n > 0) {
      p1eg2p2(&fsblk1.egfs(2)(1, 1, 1), &fsblk1.egfs(1)(1, 1, 1), n, mfs);
      egfs2sdr(2, 1, n);
    }
    puteuler(1, 0, 0, 0, 0.5f);
    puteuler(2, 30, 60, 20, 0.25f);
    for (int j = 3; j <= ntensor; ++j) puteuler(j, 10.0f * static_cast<float>(j), 40, 10, 0.4f);
    iocom.lwito(2) = false;
  }

  // A visit of the analysis menu on the answers (99 added); the console.
  static std::string visit(const std::string& answers) {
    console con(answers + "99\n");
    try {
      fsxsttanalyse(mode_caller_menu);
    } catch (const qeltest::runstopped&) {
      ADD_FAILURE() << "the run stopped:\n" << con.out();
    }
    return con.out();
  }
  // Closes the plot file; the checker's complaint, "" when it passes.
  std::string closeandcheck() {
    {
      console c("\n");
      plend();
    }
    return checkps("fsxstt.ps");
  }
  static void setcube(int i, int j, int k, float v) { fsxsttblk.rfsxstt(i, j, k) = v; }
  // The pages of code irep for tensors ist01..ist02 on the open plot file,
  // planes 1..nmultfs, the menu's friction settings.
  static void pagecall(int irep, int ist01, int ist02, bool superpose) {
    const fsblk1_t& f = fsblk1;
    const sttblk1_t& t = sttblk1;
    const fsxsttanalyseblk_t& s = fsxsttanalysecom;
    farr<int, 3> jazs{}, jpls{};
    for (int k = 1; k <= 3; ++k) {
      jazs(k) = t.jsttacol(t.ivazstt(k));
      jpls(k) = t.jsttacol(t.ivplstt(k));
    }
    farr<int, 2> jazi{}, jdip{}, jrak{};
    for (int p = 1; p <= f.nmultfs; ++p) {
      jazi(p) = f.jfsacol(f.ivazi(p));
      jdip(p) = f.jfsacol(f.ivdip(p));
      jrak(p) = f.jfsacol(f.ivrak(p));
    }
    fsnx1stanalyse1(ist01, ist02, t.jsttacol(t.ivtheta), t.jsttacol(t.ivphi), t.jsttacol(t.ivpsi),
                    t.jsttacol(t.ivr0), t.jsttacol(t.ivftm), jazs, jpls, 0, 1, 1, f.nfs, jazi, jdip, jrak,
                    f.jfsacol(f.ivind), 1, f.nmultfs, 1, false, s.phi0r, s.tp0, s.s0fixed, s.s0newfrac,
                    s.iplfrln, "", "err", 1, 1, 1, superpose, irep);
  }
};

// The angle (degrees) between the shear traction and the slip of datum i
// under tensor j, from the full stress tensor built here.
float sheartoslip(int i, int j) {
  const sttblk1_t& t = sttblk1;
  const float r0 = t.rstt(j, t.jsttacol(t.ivr0));
  const float lam[3] = {1.0f, 1.0f - r0, 0.0f};
  double sig[3][3] = {};
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      for (int k = 0; k < 3; ++k) sig[a][b] += lam[k] * t.sgstt(a + 1, k + 1, j) * t.sgstt(b + 1, k + 1, j);
  double n[3], s[3], tr[3] = {};
  for (int a = 0; a < 3; ++a) {
    n[a] = fsblk1.egfs(1)(a + 1, 3, i);
    s[a] = fsblk1.egfs(1)(a + 1, 1, i);
  }
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) tr[a] += sig[a][b] * n[b];
  double tn = tr[0] * n[0] + tr[1] * n[1] + tr[2] * n[2];
  double sh[3], len = 0, dot = 0;
  for (int a = 0; a < 3; ++a) {
    sh[a] = tr[a] - tn * n[a];
    len += sh[a] * sh[a];
    dot += sh[a] * s[a];
  }
  return static_cast<float>(std::acos(dot / std::sqrt(len)) * 180.0 / M_PI);
}

}  // namespace

// Both summaries to the character, the global error the mean of the
// angles computed here; the next-page question between the tensors only.
TEST_F(tensorpages, SummaryOfEachTensor) {
  const std::string out = visit("301\n" + opening + "\n");
  for (int j = 1; j <= 2; ++j) {
    float sum = 0;
    for (int i = 1; i <= 5; ++i) sum += sheartoslip(i, j);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%7.2f", static_cast<double>(sum / 5));
    EXPECT_TRUE(has(out, std::string(" ftm1.100.0 = ") + buf)) << j << "\n" << out;
  }
  EXPECT_TRUE(qeltest::inorder(out, {" ====================", " Stress tensor no.      2", " ftm1.100.0 =  126.25",
                                     " r0  =  0.250", "  theta    phi    psi", "   30.0   60.0   20.0",
                                     "   Si   azimut plunge", "    1    300.0   30.0", "    2     40.3   17.2",
                                     "    3    156.1   54.5", " ===================="}))
      << out;
  EXPECT_EQ(qeltest::countof(out, " IT IS SUGGESTED TO CLEAR THE PLOT"), 1) << out;
  EXPECT_EQ(closeandcheck(), "");
}

// Superposed tensors on one page: no next-page question; three tensors
// otherwise: two questions, before the second and the third.
TEST_F(tensorpages, PageSequence) {
  start(100, faults, 3);
  fsxsttanalysecom.lsuperpose = true;
  std::string out = visit("301\n" + opening);
  EXPECT_EQ(qeltest::countof(out, " IT IS SUGGESTED TO CLEAR THE PLOT"), 0) << out;
  EXPECT_EQ(qeltest::countof(out, " Stress tensor no.      3"), 1) << out;
  fsxsttanalysecom.lsuperpose = false;
  out = visit("301\n\n\n\n");
  EXPECT_EQ(qeltest::countof(out, " IT IS SUGGESTED TO CLEAR THE PLOT"), 3) << out;   // the menu's and two
  EXPECT_EQ(closeandcheck(), "");
}

// Classes inclusive from above; below the first bound, above the last or
// without a number: the error box and colour 7, once per fault and tensor.
TEST_F(tensorpages, ErrorClasses) {
  const struct {
    float e;
    int colour;
    bool box;
  } cases[] = {{5.0f, 4, false}, {5.0001f, 6, false}, {15.0001f, 3, false}, {180.0f, 8, false},
               {-1.0f, 7, true}, {200.0f, 7, true},   {qnan, 7, true}};
  console quiet;
  visit("301\n" + opening + "\n");   // the plot file open, the cube computed
  for (const auto& c : cases) {
    for (int j = 1; j <= 2; ++j) setcube(1, j, fsxsttblk.kerror, c.e);
    console con(std::string(4, '\n'));
    pagecall(999, 1, 2, true);
    EXPECT_EQ(fsblk1.ifs(1, 3), c.colour) << c.e;
    EXPECT_EQ(qeltest::countof(con.out(), " => ERROR IS OUT OF RANGE"), c.box ? 2 : 0) << c.e << con.out();
    if (c.box) {
      EXPECT_TRUE(qeltest::inorder(con.out(), {" fault slip index =      1", " stress     index =      2",
                                               " Error max =    180.001", " Error min =      0.000",
                                               " => ERROR IS OUT OF RANGE", " => USING COLOR =      7"}))
          << con.out();
    }
  }
  EXPECT_EQ(closeandcheck(), "");
}

// The class page: up to the bound left (column 2 ends at 1), above it or
// without a number right (4).
TEST_F(tensorpages, ClassPageSplit) {
  console quiet;
  visit("360\n" + opening + "\n");
  const float e[5] = {15.0f, 15.0001f, qnan, 0.0f, 180.0f};
  for (int i = 1; i <= 5; ++i) setcube(i, 1, fsxsttblk.kerror, e[i - 1]);
  fsxsttparam1.icolorcode = 0;   // no class boxes
  pagecall(360, 1, 1, false);
  const int want[5] = {1, 4, 4, 1, 4};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(fsblk1.ifs(i, 2), want[i - 1]) << i;
  EXPECT_EQ(closeandcheck(), "");
}

struct axisread {
  float u1, u2, wd;
  std::string label;
};
axisread axis1() {
  axisread a{};
  float w1 = 0, w2 = 0, wsiz = 0;
  ftext<axislablen> lab;
  int ndig = 0, nsint = 0, nblab = 0;
  s1axis1(a.u1, a.u2, w1, w2, a.wd, wsiz, lab, ndig, nsint, nblab, 1, mode_stored);
  a.label = lab.trim();
  return a;
}

// The value axes of the panels from the cube: the cumulative top, the s0
// lower end, the mu top; the guard of the mu denominator.
TEST_F(tensorpages, PanelAxes) {
  console quiet;
  visit("310\n" + opening + "\n");
  for (int i = 1; i <= 5; ++i) setcube(i, 1, fsxsttblk.kerror, 10.0f);
  pagecall(310, 1, 1, false);
  EXPECT_EQ(axis1().u2, 60.0f);
  EXPECT_FLOAT_EQ(fsblk1.rfs(5, 11), 50.0f);
  EXPECT_EQ(axis1().label, "Cumulative Error (\xA1)");

  // tau 0.3, sn 0.5 under mu 0.6: s0 1.0; tau 0.1, sn 0.9: 3.75 shown as
  // the flag; tau 0.5, sn 0: 0.545, the axis from 0.5.
  const float tau[5] = {0.3f, 0.1f, 0.5f, 0.2f, 0.2f}, sn[5] = {0.5f, 0.9f, 0.0f, 0.5f, 0.5f};
  for (int i = 1; i <= 5; ++i) {
    setcube(i, 1, fsxsttblk.ktau(1), tau[i - 1]);
    setcube(i, 1, fsxsttblk.ksign(1), sn[i - 1]);
  }
  fsxsttanalysecom.tp0 = 0.6f;
  pagecall(320, 1, 1, false);
  EXPECT_FLOAT_EQ(fsblk1.rfs(1, 11), 1.0f);
  EXPECT_FLOAT_EQ(fsblk1.rfs(2, 11), 1.08f);
  EXPECT_NEAR(fsblk1.rfs(3, 11), 0.6f / 1.1f, 1e-6f);
  EXPECT_FLOAT_EQ(axis1().u1, 0.5f);
  EXPECT_FLOAT_EQ(axis1().u2, 1.1f);

  // s0fixed 1: mu = tau / sn, no value where sn is 0; the top from the rest.
  fsxsttanalysecom.s0fixed = 1.0f;
  pagecall(340, 1, 1, false);
  EXPECT_TRUE(std::isnan(fsblk1.rfs(3, 11)));
  EXPECT_FLOAT_EQ(fsblk1.rfs(1, 11), 0.6f);
  EXPECT_FLOAT_EQ(axis1().u2, 1.1f);
  setcube(4, 1, fsxsttblk.ktau(1), 0.61667f);   // 1.2333
  pagecall(340, 1, 1, false);
  EXPECT_FLOAT_EQ(axis1().u2, 1.3f);
  EXPECT_EQ(closeandcheck(), "");
}

// The first friction line is tangent to the circle through 0 and 1.
TEST_F(tensorpages, FrictionLineTangent) {
  console quiet;
  for (float deg30 : {20.0f, 30.964f, 45.0f}) {
    fsxsttanalysecom.phi0r = rad(deg30);
    fsxsttanalysecom.tp0 = std::tan(fsxsttanalysecom.phi0r);
    fsxsttanalysecom.iplfrln = 1;
    fsxsttparam1.rpar1(2) = -5.0f;
    visit("300\n" + opening + "\n");
    const float mu = fsxsttanalysecom.tp0, s0 = fsxsttparam1.rpar1(1);
    // Distance from the centre (0.5, 0) to tau = mu (sn + 1/s0 - 1).
    const float d = std::fabs(mu * 0.5f + mu * (1.0f / s0 - 1.0f)) / std::sqrt(mu * mu + 1.0f);
    EXPECT_NEAR(d, 0.5f, 1e-5f) << deg30;
    EXPECT_EQ(fsxsttparam1.rpar1(2), -5.0f);
    console c("\n");
    plend();
  }
}

TEST(panelrules, Table) {
  const struct {
    float x;
    float lo, top;
  } bounds[] = {{0.6f, 0.6f, 0.7f}, {0.43f, 0.4f, 0.5f}, {1.0f, 1.0f, 1.1f}, {1.23f, 1.2f, 1.3f}};
  for (const auto& b : bounds) {
    EXPECT_FLOAT_EQ(s0axislow(b.x), b.lo) << b.x;
    EXPECT_FLOAT_EQ(muaxistop(b.x), b.top) << b.x;
  }
  const struct {
    float total;
    int top;
  } cum[] = {{60, 90}, {45, 60}, {0, 30}, {50, 60}, {29.99f, 30}, {qnan, 30},
             {std::numeric_limits<float>::infinity(), 30}, {1e30f, 30}};
  for (const auto& c : cum) EXPECT_EQ(cumaxistop(c.total), c.top) << c.total;
  const struct {
    float tau, sn, mu, s0;
  } act[] = {{0.3f, 0.5f, 0.6f, 1.0f}, {0.1f, 0.9f, 0.6f, 1.08f}, {0.0f, 1.0f, 0.6f, 1.08f},
             {0.0f, 0.0f, 0.6f, 1.0f}, {0.2f, 0.5f, 0.0f, 0.0f},   {0.2f, 0.5f, -0.3f, -6.0f}};
  for (const auto& a : act) EXPECT_NEAR(s0activ(a.tau, a.sn, a.mu), a.s0, 1e-6f) << a.tau << " " << a.sn;
  EXPECT_TRUE(std::isnan(muactiv(0.2f, 0.0f, 1.0f)));
  EXPECT_TRUE(std::isnan(muactiv(0.2f, 0.1f, 0.0f)));
  EXPECT_TRUE(std::isnan(muactiv(0.2f, 0.0f, 2.0f)));   // denominator -0.5
  EXPECT_FLOAT_EQ(muactiv(0.2f, 0.5f, 0.5f), 0.2f / 1.5f);
}

// Code 400: each pair's table of a and b, from the traction of the full
// reduced tensor at R = 0 and 1 in the plane's frame; code 401 draws too.
TEST_F(tensorpages, PairTables) {
  const std::string out = visit("52\n1\n400\n" + opening + "\n401\n\n\n\n");
  const std::vector<std::string> l = qeltest::lines(out);
  for (int j = 1; j <= 2; ++j) {
    const sttblk1_t& t = sttblk1;
    std::vector<std::string> want = {" |i|    ai|    bi|"};
    for (int i = 1; i <= 3; ++i) {
      double ti[2] = {};
      for (int k = 0; k < 2; ++k) {
        const float r0 = static_cast<float>(k);
        const float lam[3] = {1.0f, 1.0f - r0, 0.0f};
        for (int m = 1; m <= 3; ++m) {
          double ei = 0, e3 = 0;
          for (int a = 1; a <= 3; ++a) {
            ei += fsblk1.egfs(1)(a, i, 1) * t.sgstt(a, m, j);
            e3 += fsblk1.egfs(1)(a, 3, 1) * t.sgstt(a, m, j);
          }
          ti[k] += lam[m - 1] * ei * e3;
        }
      }
      char buf[40];
      std::snprintf(buf, sizeof buf, " |%d|%6.3f|%6.3f|", i, ti[0], ti[0] - ti[1]);
      want.push_back(buf);
    }
    EXPECT_TRUE(qeltest::inorder(out, want)) << j << "\n" << out;
  }
  EXPECT_EQ(qeltest::countof(out, " |i|    ai|    bi|"), 4) << out;
  EXPECT_EQ(qeltest::countof(out, " F = s1 * (1-s0) |0| + s1 * s0 * Fr"), 2) << out;
  EXPECT_EQ(closeandcheck(), "");
}

// Two-plane data on code 350: a box per plane, the fault axis relabelled
// for each and given back its own label; both planes on the other codes.
TEST_F(tensorpages, TwoPlanes) {
  start(300, faults, 2);
  fsxsttanalysecom.lnodalboth = true;
  console quiet;
  visit("350\n" + opening + "\n");
  ftext<axislablen> lab;
  s1axlabel(lab, 3, mode_stored);
  EXPECT_EQ(lab.trim(), "Fault Plane Solution nb");
  s1axlabel(lab, 7, mode_stored);
  EXPECT_EQ(lab.trim(), "P2 Rake Difference (\xA1)");
  for (const char* code : {"301\n", "345\n", "360\n", "370\n"}) visit(code + std::string("\n\n"));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(fsblk1.rfs(i, 10), static_cast<float>(i));
  EXPECT_EQ(closeandcheck(), "");
}
