// The all-tensor pages of the fault x tensor analysis: the tensor table and
// the tensor block on the console, the global-error axis range, the error
// matrix records in the plot file and whole pages rendered by Ghostscript.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/fsxstt.h"
#include "analysis/fsxsttallpages.h"
#include "analysis/fsxsttanalyse.h"
#include "analysis/fsxsttanalysepages.h"
#include "analysis/fsxsttparam1.h"
#include "analysis/misfittest.h"
#include "analysis/sttonfs2.h"
#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "general/console.h"
#include "general/mode.h"
#include "histo/shstall.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/pstest.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "stress/stttype.h"

using namespace qel;
using qeltest::console;
using qeltest::has;

namespace {

float& at(int i, int iv) { return sttblk1.rstt(i, sttblk1.jsttacol(iv)); }

// The tensor columns of a visit over tensors ist01..ist02.
fsxsttvisit visitof(int ist01, int ist02) {
  const sttblk1_t& t = sttblk1;
  fsxsttvisit v;
  v.ist01 = ist01;
  v.ist02 = ist02;
  v.nttd = ist02 - ist01 + 1;
  for (int k = 1; k <= 3; ++k) {
    v.jazs(k) = t.jsttacol(t.ivazstt(k));
    v.jpls(k) = t.jsttacol(t.ivplstt(k));
  }
  v.jtheta = t.jsttacol(t.ivtheta);
  v.jphi = t.jsttacol(t.ivphi);
  v.jpsi = t.jsttacol(t.ivpsi);
  v.jr0 = t.jsttacol(t.ivr0);
  v.jftm = t.jsttacol(t.ivftm);
  return v;
}

struct tensorrow {
  int i;
  float ftm, r0, theta, phi, psi;   // degrees but r0
  float axes[6];                    // azimuth, plunge of S1, S2, S3
};

void puttensor(const tensorrow& r) {
  at(r.i, sttblk1.ivftm) = r.ftm;
  at(r.i, sttblk1.ivr0) = r.r0;
  at(r.i, sttblk1.ivtheta) = rad(r.theta);
  at(r.i, sttblk1.ivphi) = rad(r.phi);
  at(r.i, sttblk1.ivpsi) = rad(r.psi);
  for (int k = 1; k <= 3; ++k) {
    at(r.i, sttblk1.ivazstt(k)) = rad(r.axes[2 * k - 2]);
    at(r.i, sttblk1.ivplstt(k)) = rad(r.axes[2 * k - 1]);
  }
}

class listing : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::misfitstart(100, 2, 1001);
    sttblk2.varsttnam(sttblk1.ivftm) = "ftm1.100.0";
  }
};

}  // namespace

TEST_F(listing, TableRows) {
  const struct {
    tensorrow t;
    const char* row;
  } cases[] = {
      {{998, 7.25f, 0.5f, 10, 20, -90, {0, 90, 359.96f, 0, 120, -45}},
       " |998|   7.25| 0.500|  10.0|  20.0| -90.0|   0.0|  90.0| 360.0|   0.0| 120.0| -45.0|"},
      {{999, 123.456f, 1, 180, 0, 90, {10, 20, 30, 40, 50, 60}},
       " |999| 123.46| 1.000| 180.0|   0.0|  90.0|  10.0|  20.0|  30.0|  40.0|  50.0|  60.0|"},
      {{1000, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0}},
       " |***|   0.00| 0.000|   0.0|   0.0|   0.0|   0.0|   0.0|   0.0|   0.0|   0.0|   0.0|"},
      {{1001, 1e7f, -0.25f, -180, 45.5f, 1, {0, 0, 0, 0, 0, 0}},
       " |***|*******|-0.250|-180.0|  45.5|   1.0|   0.0|   0.0|   0.0|   0.0|   0.0|   0.0|"},
  };
  for (const auto& c : cases) puttensor(c.t);
  console con;
  fsxstttable(visitof(998, 1001));
  const std::string sep = " " + std::string(83, '-');
  std::vector<std::string> want = {
      sep,
      " Stress tensors parameters",
      " Error type = ftm1.100.0",
      sep,
      " |   |       |      |      |      |      |           S1|           S2|           S3|",
      " |  #|    ftm|    r0| theta|   phi|   psi|azimth|plunge|azmith|plunge|azimth|plunge|",
  };
  for (const auto& c : cases) want.push_back(c.row);
  want.push_back(sep);
  EXPECT_EQ(qeltest::lines(con.out()), want) << con.out();
}

TEST_F(listing, TensorBlock) {
  puttensor({1000, 7.25f, 0.5f, 10, 20, -90, {0, 90, 270, 0, 180, -45.25f}});
  puttensor({7, 12.5f, 1, 0, 0, 0, {0, 0, 0, 0, 0, 0}});
  const struct {
    int ist;
    std::vector<std::string> want;
  } cases[] = {
      {1000,
       {" ====================", " Stress tensor no. ***", " ftm1.100.0 =    7.25", " r0  =  0.500",
        "  theta    phi    psi", "   10.0   20.0  -90.0", "   Si   azimut plunge", "    1      0.0   90.0",
        "    2    270.0    0.0", "    3    180.0  -45.2", " ===================="}},
      {7,
       {" ====================", " Stress tensor no.   7", " ftm1.100.0 =   12.50", " r0  =  1.000",
        "  theta    phi    psi", "    0.0    0.0    0.0", "   Si   azimut plunge", "    1      0.0    0.0",
        "    2      0.0    0.0", "    3      0.0    0.0", " ===================="}},
  };
  for (const auto& c : cases) {
    console con;
    fsxsttblock(c.ist, visitof(1, 1001));
    EXPECT_EQ(qeltest::lines(con.out()), c.want) << con.out();
  }
}

// The integer range cut from the errors before rounding is lo..hi+1 (with
// the fraction dropped); the rounded axis holds it on steps of its own.
TEST(globalerrorrange, HoldsTheCutRange) {
  const struct {
    float lo, hi;
    int cutlo, cuthi;
  } cases[] = {{30, 30, 30, 31}, {3.2f, 12.7f, 3, 13}, {0, 0, 0, 1}, {0.4f, 179.9f, 0, 180}, {17.5f, 17.9f, 17, 18}};
  for (const auto& c : cases) {
    int ilo = 0, ihi = 0, step = 0, nsint = 0;
    fsxsttrange(c.lo, c.hi, ilo, ihi, step, nsint);
    EXPECT_GT(step, 0) << c.lo;
    EXPECT_LE(ilo, c.cutlo) << c.lo;
    EXPECT_GE(ihi, c.cuthi) << c.hi;
    EXPECT_EQ(ilo % step, 0) << c.lo;
    EXPECT_GE(nsint, 1) << c.lo;
  }
}

namespace {

const std::vector<qeltest::sdr> normals = {{10, 60, -90}, {190, 55, -85}, {20, 50, -100}, {200, 65, -80},
                                           {0, 70, -95},  {175, 45, -90}, {30, 60, -70},  {210, 60, -110}};

// A fault-slip set of nfs data, ntensor tensors, the analysis's start-up
// values, an eight-colour table and the menus quiet; the working directory
// a temporary one.
class allpages : public qeltest::psfixture {
 protected:
  void SetUp() override {
    psfixture::SetUp();
    qeltest::writefile(dir.file("kalvo7_ini.txt"), "  F   1 P    1\n");
    start(8, 5);
  }
  void TearDown() override {
    iocom.lwito(2) = true;
    psfixture::TearDown();
  }

  void start(int nfs, int ntensor, int fsid = 100) {
    qeltest::misfitstart(fsid, nfs, ntensor);
    console quiet;
    int imodif = 0;
    shstall(imodif, mode_defaults);
    sqelplot(mode_defaults);
    sqelaxis(mode_defaults);
    sqelhst(mode_defaults);
    int iproj = 0;
    sspro(iproj, mode_defaults);
    fsxsttanalyse(mode_defaults);
    for (int i = 1; i <= nfs; ++i) {
      qeltest::putplane(i, 1, normals[(i - 1) % normals.size()]);
      fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ivind)) = i;
    }
    sdr2egfs(1, 1, nfs);
    if (fsblk1.nmultfs == 2) {
      for (int i = 1; i <= nfs; ++i) qeltest::putplane(i, 2, {100, 30, -90});
      sdr2egfs(2, 1, nfs);
    }
    for (int j = 1; j <= ntensor; ++j) {
      qeltest::putidentity(j, 0.1f * static_cast<float>(j));
      at(j, sttblk1.ivazstt(1)) = rad(30.0f * static_cast<float>(j));
      at(j, sttblk1.ivplstt(1)) = rad(10.0f);
    }
    for (int c = 1; c <= 8; ++c) setcolor(c, 10.0f * static_cast<float>(c), 0, 100);
    plt2blk.ncolor = 8;
    iocom.lwito(2) = false;
  }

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

// The fill colour records of the file, "r g b", in order.
std::vector<std::string> fills(const std::string& ps) {
  std::vector<std::string> v;
  for (const std::string& l : qeltest::lines(ps)) {
    const auto p = l.find(" setrgbcolor fill");
    if (p != std::string::npos) v.push_back(l.substr(0, p));
  }
  return v;
}

std::string rgbof(int c) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%6.3f %6.3f %6.3f", 0.1 * c, 0.0, 1.0);
  return buf;
}

}  // namespace

// Two data under four tensors: errors on every level, on the bounds, below
// and above the scale and not a number; the legend first, then one cell per
// datum and tensor in the colour of its level, the plot attributes restored.
TEST_F(allpages, MatrixRecords) {
  start(2, 4);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float e[2][4] = {{0.0f, 5.0f, 5.01f, 15.0f}, {30.0f, 180.0f, 200.0f, nan}};
  const int colour[2][4] = {{4, 4, 6, 6}, {3, 8, 7, 7}};
  {
    console c;
    open("\n");
  }
  float height = 0.5f;
  stextsize(height, mode_caller);
  int line = 2, fill = 5, style = 0, align = -7;
  slinecolor(line, mode_caller);
  sfillcolor(fill, mode_caller);
  sfillstyle(style, mode_caller);
  stextalign(align, mode_caller);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 4; ++j) fsxsttblk.rfsxstt(i, j, fsxsttblk.kerror) = e[i - 1][j - 1];
  fsxsttmatrix(22, visitof(1, 4));
  int l2 = 0, f2 = 0, s2 = 0, a2 = 0;
  slinecolor(l2, mode_stored);
  sfillcolor(f2, mode_stored);
  sfillstyle(s2, mode_stored);
  stextalign(a2, mode_stored);
  EXPECT_EQ(l2, 2);
  EXPECT_EQ(f2, 5);
  EXPECT_EQ(s2, 0);
  EXPECT_EQ(a2, -7);
  close();
  const std::string ps = file();
  std::vector<std::string> want = {rgbof(4), rgbof(6), rgbof(3), rgbof(8)};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 4; ++j) want.push_back(rgbof(colour[i][j]));
  EXPECT_EQ(fills(ps), want);
  EXPECT_TRUE(qeltest::inorder(ps, {"(5.0) show", "(15.0) show", "(30.0) show", "(180.0) show"})) << ps;
  EXPECT_FALSE(has(ps, "nan") || has(ps, "inf")) << ps;
  EXPECT_EQ(checkps(), "");
  // Box 1 plots the tensor number along X and the datum along Y.
  EXPECT_EQ(axisblk7a.ibax(1), 4);
  EXPECT_EQ(axisblk7a.ibay(1), 3);
}

// One tensor in the range: every code draws its page (one-point polylines,
// one-value histograms), the table follows 200, 201 and 210 only; the file
// holds one page per code and renders.
TEST_F(allpages, OneTensorEveryCode) {
  fsxsttanalysecom.pfnam = "t.ps";
  const std::string out = visit("61\n3\n62\n3\n200\n\n\n201\n0\n205\n0\n210\n0\n20\n\n");
  EXPECT_EQ(qeltest::countof(out, " Stress tensors parameters"), 3) << out;
  EXPECT_EQ(qeltest::countsub(out, "IT IS SUGGESTED TO CLEAR THE PLOT"), 3) << out;
  const std::string ps = file();
  EXPECT_EQ(checkps(), "");
  EXPECT_EQ(qeltest::countsub(ps, "%%Page: "), 4);
  EXPECT_TRUE(has(ps, "(N = 5)")) << ps;
  EXPECT_EQ(qeltest::countsub(ps, "(S1)"), 2);
  // Axis 1 is the global-error axis of the last 205 page, around the one
  // error, labelled with its name.
  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, wsiz = 0;
  ftext<axislablen> lab;
  int ndig = 0, nsint = 0, nblab = 0;
  s1axis1(u1, u2, w1, w2, wd, wsiz, lab, ndig, nsint, nblab, 1, mode_stored);
  const float e = at(3, sttblk1.ivftm);
  EXPECT_LE(u1, std::trunc(e));
  EXPECT_GE(u2, std::trunc(e) + 1);
  EXPECT_EQ(lab.trim(), "100% Avg P1 rake diff");
  EXPECT_EQ(sttblk1.rstt(3, 16), 3.0f);
}

// Code 201 leaves box 1 on the tensor number and the global-error axis, and
// the tensor numbers in the scratch column.
TEST_F(allpages, BoxesLeaveBoxOne) {
  fsxsttanalysecom.pfnam = "t.ps";
  visit("201\n\n\n20\n\n");
  EXPECT_EQ(axisblk7a.ibax(1), 4);
  EXPECT_EQ(axisblk7a.ibay(1), 1);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(sttblk1.rstt(i, 16), static_cast<float>(i));
  EXPECT_EQ(checkps(), "");
}

// Both planes of every datum shown: plane 1 drawn in its colour, then
// plane 2 over it in its own.
TEST_F(allpages, TwoPlaneFaultNet) {
  start(4, 2, 300);
  fsxsttanalysecom.lnodalboth = true;
  fsxsttanalysecom.pfnam = "t.ps";
  visit("200\n\n\n20\n\n");
  const std::vector<std::string> l = qeltest::lines(file());
  const auto first = [&l](int c) {
    for (std::size_t k = 0; k < l.size(); ++k)
      if (l[k] == rgbof(c) + " setrgbcolor") return static_cast<int>(k);
    return -1;
  };
  EXPECT_GT(first(4), 0);
  EXPECT_GT(first(2), first(4));
  EXPECT_EQ(checkps(), "");
}
