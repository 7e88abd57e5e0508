// The optimisation of stored tensors: the scan values, the winner rule, the
// result rows and labels, the capacity rule, the refusals, the console table,
// the pages (rendered by Ghostscript) and a published data set.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/fsxstt.h"
#include "analysis/sfsinv4.h"
#include "analysis/sttonfs2.h"
#include "analysis/sttoptim.h"
#include "analysis/sttoptimpage.h"
#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "fault/fstype.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/euler.h"
#include "plot/axes/axismodel.h"
#include "plot/plotparam.h"
#include "plot/pstest.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "stress/sg2ap2.h"
#include "stress/stttype.h"
#include "support/linecheck.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::sdr;

namespace {

struct euler {
  float theta, phi, psi, r0;   // degrees, and r0
};

float& at(int i, int iv) { return sttblk1.rstt(i, sttblk1.jsttacol(iv)); }
float ftmof(int i) { return at(i, sttblk1.ivftm); }
int idof(int i) { return sttblk1.istt(i, sttblk1.jsttacol(sttblk1.ivsttid)); }
std::string labelof(int i) { return sttblk2.cstt(i, sttblk1.jsttacol(sttblk1.ivlabel)).trim(); }

// A fault-slip set of type ftype from planes in degrees (ids 1..n), the
// default misfit settings, the standard page and axes, the optimisation's
// defaults with the plots off, and a tensor set of type ttype holding the
// tensors given (ids 1..n).
void dataset(const std::vector<sdr>& planes, const std::vector<euler>& tensors, int ftype = 100, int ttype = 200) {
  qeltest::fillangles();
  console quiet("\n\n\n\n");   // the pauses of the type boxes
  sqelplot(mode_defaults);
  sqelaxis(mode_defaults);
  splotparam2(mode_defaults);
  int iproj = 0;
  sspro(iproj, mode_defaults);
  sfsxstt(mode_defaults);
  int id = 0;
  stttype(id, mode_defaults);
  fstype(id, mode_defaults);
  id = ftype;
  fstype(id, mode_caller);
  fsblk1_t& f = fsblk1;
  const int n = static_cast<int>(planes.size());
  for (int i = 1; i <= n; ++i) {
    if (f.lfsadri) qeltest::putplane(i, 1, planes[i - 1]);
    f.ifs(i, f.jfsacol(f.ivind)) = i;
  }
  f.nfs = n;
  if (f.lfsadri) sdr2egfs(1, 1, n);
  fsblk2.filefs = "faults.txt";
  fsblk2.titlefs = "test faults";
  float pc = 0;
  int a = 0, b = 0, c = 0;
  sfsinv4(pc, a, b, c, 6, mode_defaults);
  sttoptim(mode_defaults);
  sttoptimcom.ipld = 0;
  // A horizontal-stress type (base + 10) is reached by extending its base.
  const bool horizontal = ttype % 100 >= 10;
  id = horizontal ? ttype - 10 : ttype;
  if (id != 0) stttype(id, mode_caller);
  id = ttype;
  if (horizontal) stttype(id, stttype_extend);
  sttblk1_t& t = sttblk1;
  const int m = static_cast<int>(tensors.size());
  for (int i = 1; i <= m; ++i) {
    const euler& e = tensors[i - 1];
    at(i, t.ivtheta) = rad(e.theta);
    at(i, t.ivphi) = rad(e.phi);
    at(i, t.ivpsi) = rad(e.psi);
    at(i, t.ivr0) = e.r0;
    t.istt(i, t.jsttacol(t.ivsttid)) = i;
  }
  t.nstt = m;
  if (m > 0) {
    eu2se231(&t.sgstt(1, 1, 1), t.rstt.col(t.jsttacol(t.ivtheta)), t.rstt.col(t.jsttacol(t.ivphi)),
             t.rstt.col(t.jsttacol(t.ivpsi)), m, mstt);
    sg2ap2(1, m);
  }
  sttblk2.titlestt = "test tensors";
  sttblk2.filestt = "tensors.txt";
}

// Normal faults striking N-S, which the vertical S1 of Euler angles (0, 0,
// 0) explains exactly whatever r0.
const std::vector<sdr> northnormals = {{0, 60, -90}, {180, 55, -90}, {0, 45, -90}, {180, 70, -90}};
// Faults of mixed kinds.
const std::vector<sdr> mixed = {{10, 60, -90}, {190, 55, -85}, {20, 50, -100}, {100, 40, 30},
                                {250, 70, 170}, {30, 60, -70},  {210, 60, -110}, {300, 80, 10}};

std::vector<euler> tensorsof(int n) {
  std::vector<euler> t;
  for (int i = 0; i < n; ++i)
    t.push_back({static_cast<float>((i * 47) % 360), static_cast<float>(10 + (i * 13) % 70),
                 static_cast<float>((i * 31) % 180 - 90), 0.1f + 0.8f * static_cast<float>(i % 7) / 7.0f});
  return t;
}

// A visit with the typed answers (box pauses included); its console.
std::string visit(const std::string& answers) {
  console con(answers);
  try {
    sttoptim(mode_caller_menu);
  } catch (const qeltest::runstopped&) {
    ADD_FAILURE() << "the run stopped:\n" << con.out().substr(con.out().size() > 2000 ? con.out().size() - 2000 : 0);
  }
  return con.out();
}

}  // namespace

// The step and values of each scan at the default 361 values: both ends of
// the range, within single-precision error.
TEST(optimisation, ScanValues) {
  qeltest::fillangles();
  struct row {
    int irep;
    float step, first, second, last;
  };
  const float d = static_cast<float>(M_PI / 180.0);
  const row cases[] = {
      {optim_r0, 1.0f / 360.0f, 0.0f, 1.0f / 360.0f, 1.0f},
      {optim_theta, d, 0.0f, d, static_cast<float>(2 * M_PI)},
      {optim_phi, 0.25f * d, 0.0f, 0.25f * d, static_cast<float>(M_PI / 2)},
      {optim_psi, 0.5f * d, static_cast<float>(-M_PI / 2), static_cast<float>(-M_PI / 2) + 0.5f * d,
       static_cast<float>(M_PI / 2)},
  };
  for (const auto& c : cases) {
    const float step = sttoptimstep(c.irep, 361);
    EXPECT_NEAR(step, c.step, 1e-7f) << c.irep;
    EXPECT_EQ(sttoptimvalue(c.irep, step, 0), c.first) << c.irep;
    EXPECT_NEAR(sttoptimvalue(c.irep, step, 1), c.second, 1e-6f) << c.irep;
    EXPECT_NEAR(sttoptimvalue(c.irep, step, 360), c.last, 2e-6f) << c.irep;
  }
  // The trial rows of a run keep the last scan: 361 rows after the result.
  dataset(mixed, {{40, 30, 20, 0.4f}});
  for (const auto& c : cases) {
    visit(std::to_string(c.irep) + "\n99\n");
    const int col = sttblk1.jsttacol(c.irep == optim_r0      ? sttblk1.ivr0
                                     : c.irep == optim_theta ? sttblk1.ivtheta
                                     : c.irep == optim_phi   ? sttblk1.ivphi
                                                             : sttblk1.ivpsi);
    const float step = sttoptimstep(c.irep, 361);
    // The run's result row is now the last stored one; its trials follow.
    const int first = sttblk1.nstt + 1;
    EXPECT_EQ(sttblk1.rstt(first, col), sttoptimvalue(c.irep, step, 0)) << c.irep;
    EXPECT_EQ(sttblk1.rstt(first + 360, col), sttoptimvalue(c.irep, step, 360)) << c.irep;
  }
}

// Strict improvement: the stored tensor wins every tie, then the earliest
// trial; a trial that is not a number never wins.
TEST(optimisation, WinnerRule) {
  dataset(mixed, {{0, 0, 0, 0.5f}});
  visit("99\n");   // looks up the columns
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct row {
    float stored;
    std::vector<float> trials;
    int winner;   // 0 the stored tensor, k the k-th trial
  };
  const row cases[] = {
      {10.0f, {12.0f, 10.0f, 11.0f}, 0},
      {10.0f, {12.0f, 9.0f, 9.0f, 11.0f}, 2},
      {10.0f, {nan, 11.0f, nan}, 0},
      {10.0f, {nan, 9.5f, 8.0f}, 3},
      {10.0f, {3.0f, nan, 3.0f}, 1},
  };
  for (const auto& c : cases) {
    const int t = 1, q0 = 10;
    sttblk1.rstt(t, sttoptimvis.jftm) = c.stored;
    const int n = static_cast<int>(c.trials.size());
    for (int k = 0; k < n; ++k) sttblk1.rstt(q0 + k, sttoptimvis.jftm) = c.trials[k];
    EXPECT_EQ(sttoptimwinner(t, q0, q0 + n - 1), c.winner == 0 ? t : q0 + c.winner - 1) << c.trials.size();
  }
}

TEST(optimisation, Labels) {
  struct row {
    int t;
    const char* title;
    const char* label;
  };
  const row cases[] = {
      {12, "Theta optimized 100% Avg ", "#12 Theta optimized 100% "},
      {1, "r0 optimized 100% Avg P1 ", "#1 r0 optimized 100% Avg "},
      {1090, "  Psi optimized 100% Avg ", "#1090 Psi optimized 100% "},
      {3, "", "#3 "},
  };
  for (const auto& c : cases) EXPECT_EQ(sttoptimlabel(c.t, c.title), c.label) << c.t;
}

// Tensors 3 to 5 of 10: results in rows 11 to 13 with their labels, ids
// and coordinates; the menu then offers 16; the stored rows keep everything
// but their fit measure, recomputed under the current settings.
TEST(optimisation, AppendsResults) {
  dataset(mixed, tensorsof(10), 100, 202);
  sttblk1_t& b = sttblk1;
  for (int i = 1; i <= 10; ++i) {
    at(i, b.ivccstt(1)) = 100.0f + i;
    at(i, b.ivccstt(2)) = 200.0f + i;
    at(i, b.ivftm) = 99.0f;
  }
  const float theta4 = at(4, b.ivtheta);
  const std::string out = visit("61\n3\n62\n5\n200\n99\n");
  ASSERT_EQ(b.nstt, 13);
  for (int t = 3; t <= 5; ++t) {
    const int r = 8 + t;
    EXPECT_EQ(idof(r), r);
    EXPECT_EQ(labelof(r), "#" + std::to_string(t) + " Theta optimized 100% A");
    EXPECT_EQ(at(r, b.ivccstt(1)), 100.0f + t);
    EXPECT_EQ(at(r, b.ivccstt(2)), 200.0f + t);
    EXPECT_EQ(at(r, b.ivphi), at(t, b.ivphi));
    EXPECT_LE(ftmof(r), ftmof(t));
    EXPECT_NE(ftmof(t), 99.0f);
  }
  EXPECT_EQ(ftmof(1), 99.0f);
  EXPECT_EQ(at(4, b.ivtheta), theta4);
  EXPECT_TRUE(qeltest::inorder(out, {" TENSORS OPTIMISATION DONE", " TRIED TENSORS:  361",
                                     " SAVED TENSORS INITIAL:   10", "               FINAL  :   13",
                                     " nb that will be saved:   16"}))
      << out;
}

// All trials at best equal to the stored tensor: the result is its copy
// with a new id and label, and the table says so in 15 lines.
TEST(optimisation, NoImprovement) {
  dataset(northnormals, {{0, 0, 0, 0.5f}});
  const std::string out = visit("100\n99\n");
  ASSERT_EQ(sttblk1.nstt, 2);
  EXPECT_EQ(ftmof(1), 0.0f);
  EXPECT_EQ(at(2, sttblk1.ivr0), 0.5f);
  EXPECT_EQ(idof(2), 2);
  const std::vector<std::string> table = {
      " ==========================",  " |#1 r0 optimized 100% Avg|", " |------------------------|",
      " |Tensor| Initial|   Final|",  " |========================|", " |    nb|       1|       2|",
      " |    id|       1|       2|",   " |    r0| 0.50000| 0.50000|", " | theta|   0.000|   0.000|",
      " |   phi|   0.000|   0.000|",  " |   psi|   0.000|   0.000|", " |   ftm|   0.000|   0.000|",
      " |========================|",  " |###  NO IMPROVEMENT  ###|", " =========================="};
  std::string joined;
  for (const auto& l : table) joined += l + "\n";
  EXPECT_TRUE(has(out, joined)) << out;
}

// The table of a 25-character label shows its first 24 characters, and a
// number too wide for its cell shows asterisks.
TEST(optimisation, TableCuts) {
  dataset(mixed, {{0, 0, 0, 0.5f}});
  visit("99\n");
  const int r = 1000;
  sttblk2.cstt(r, sttoptimvis.jlabstt) = "#1000 Theta optimized 100";
  sttblk1.istt(r, sttoptimvis.jidstt) = 123456789;
  console con;
  opttable(1, r, true);
  EXPECT_TRUE(has(con.out(), " |#1000 Theta optimized 10|\n")) << con.out();
  EXPECT_TRUE(has(con.out(), " |    id|       1|********|\n")) << con.out();
  EXPECT_EQ(qeltest::countsub(con.out(), "\n"), 13);
}

// The capacity rule at the counts where it starts to act.
TEST(optimisation, CapacityRule) {
  struct row {
    int nstt;
    bool box, ok;
    int nttry, ntsave, it02;
  };
  const row cases[] = {
      {369, false, true, 361, 738, 369}, {370, true, true, 360, 740, 370},  {545, true, true, 10, 1090, 545},
      {546, true, true, 10, 1090, 544},  {1089, true, true, 10, 1090, 1},   {1090, true, false, 361, 2180, 1090},
  };
  for (const auto& c : cases) {
    sttblk1.nstt = c.nstt;
    sttoptimvis_t& v = sttoptimvis;
    v.it01 = 1;
    v.it02 = c.nstt;
    v.nttry1 = 361;
    v.ntsave1 = 2 * c.nstt;
    console con("\n");
    EXPECT_EQ(sttoptimcapacity(), c.ok) << c.nstt;
    EXPECT_EQ(has(con.out(), "==> Working space is too small"), c.box) << c.nstt;
    EXPECT_EQ(v.nttry1, c.nttry) << c.nstt;
    EXPECT_EQ(v.ntsave1, c.ntsave) << c.nstt;
    EXPECT_EQ(v.it02, c.it02) << c.nstt;
    EXPECT_EQ(v.it01, 1);
    if (c.nstt == 546) {
      EXPECT_TRUE(qeltest::inorder(
          con.out(), {" Size of tensor array         = 1100", " Number of stored tensors     =  546",
                      " Number of tensors to store   = 1092", " Number of tensors to compute =  361",
                      " Available computing space    =    8", " ==> Working space is too small",
                      " Mini nb of tensor to store   =  547", " Mimimum computing space      =   10",
                      " ==> RESET VALUES:", " Number of tensors to compute =   10",
                      " Initial tensor index         =    1", " Final   tensor index         =  544",
                      " Number of tensors to store   = 1090"}))
          << con.out();
    }
    if (!c.ok) {
      EXPECT_TRUE(qeltest::inorder(con.out(), {" ==> CANNOT PROCEED", " ==> Reduce the number of saved tensors",
                                               " ==> EXITING"}))
          << con.out();
    }
  }
}

// Code 63 takes at least two values (a scan needs a step) and at most the
// free rows; 61 and 62 keep the range ordered.
TEST(optimisation, RangePrompts) {
  dataset(mixed, tensorsof(5));
  const std::string out = visit("63\n1\n\n1091\n\n2\n62\n3\n61\n4\n\n2\n99\n");
  EXPECT_TRUE(has(out, "inside  [2,1090]")) << out;
  EXPECT_TRUE(has(out, "inside  [1,3]")) << out;
  EXPECT_EQ(sttoptimvis.nttry1, 2);
  EXPECT_EQ(sttoptimvis.it01, 2);
  EXPECT_EQ(sttoptimvis.it02, 3);
  EXPECT_EQ(sttoptimvis.ntsave1, 7);
}

// The checks at the start of a visit, in order; only the multiple-plane
// box lets the visit go on.
TEST(optimisation, Preconditions) {
  struct row {
    int ftype, ttype, ntensor;
    std::vector<std::string> lines;
    bool menu;
  };
  const row cases[] = {
      {400, 200, 1, {" INCORRECT DATA TYPE", " NEED FAULT + SLIP DATA", " ===> EXITING WITHOUT ACTION"}, false},
      {100, 0, 0, {" Data ID   =    0", " INCORRECT DATA TYPE", " Si AXIS + R0 REQUIRED", " ===> EXITING WITHOUT ACTION"}, false},
      {100, 210, 1, {" CANNOT DEAL WITH Sv, Sh INFORMATION", " INPUT SAME DATA WITHOUT Sv, Sh INFORMATION"}, false},
      {100, 200, 0, {" Number of saved tensors =    0", " ==> CANNOT PROCEED", " ==> EXITING"}, false},
      {300, 200, 1, {" Nb of planes =    2", " NOT FULLY TESTED FOR MULTIPLE PLANES",
                     " ===> CHECK RESULTS AND REPORT PROBLEMS"}, true},
  };
  for (const auto& c : cases) {
    std::vector<euler> t(static_cast<std::size_t>(c.ntensor), euler{10, 20, 30, 0.5f});
    dataset(mixed, t, c.ftype, c.ttype);
    const std::string out = visit("\n99\n");
    EXPECT_TRUE(qeltest::inorder(out, c.lines)) << c.ftype << "/" << c.ttype << out;
    EXPECT_EQ(has(out, "STRESS TENSORS PARAMETERS"), c.menu) << out;
    EXPECT_EQ(sttblk1.nstt, c.ntensor);
  }
}

// The pages: one page for three tensors superposed, three pages otherwise,
// each rendered by Ghostscript; the plot file opened by the menu itself.
class optimpage : public qeltest::psfixture {};

TEST_F(optimpage, SuperposedAndSeparate) {
  for (bool superpose : {true, false}) {
    dataset(mixed, tensorsof(3), 300);
    sttoptimcom.ipld = 1;
    sttoptimcom.lsuperpose = superpose;
    const std::string name = superpose ? "one.ps" : "three.ps";
    sttoptimcom.pfnam = name;
    // The pause of the multiple-plane box, the code, the answers of the
    // plot-file dialogue and of the next-page questions (defaults), close.
    const std::string out = visit("\n400\n\n\n\n\n\n\n\n20\n\n\n\n99\n");
    EXPECT_FALSE(iocom.lop);
    const std::string ps = file(name.c_str());
    EXPECT_EQ(checkps(name.c_str()), "") << name;
    EXPECT_EQ(qeltest::countsub(ps, "%%Page: "), superpose ? 1 : 3) << name;
    EXPECT_TRUE(has(ps, "Psi optimized 100% Avg P1")) << name;
    EXPECT_EQ(sttblk1.nstt, 6);
  }
}

// With the plots off nothing is opened and no axis changes.
TEST_F(optimpage, PlotsOff) {
  dataset(mixed, tensorsof(2));
  const std::string out = visit("200\n99\n");
  EXPECT_FALSE(iocom.lop);
  EXPECT_FALSE(std::filesystem::exists(dir.file("sttoptim.ps")));
  EXPECT_EQ(axisblk7b.walab(10).trim(), "Strike");
  EXPECT_EQ(qeltest::countsub(out, " |Tensor| Initial|   Final|"), 2);
}

// Dixie Valley (SOURCE.md of its folder): the published tensor stored, then
// r0, theta, phi and psi scanned in turn, each scan on the result of the one
// before. No scan may rate its result worse than its start, and the r0 scan
// stays near the published ratio.
TEST(optimisation, DixieValley) {
  const std::string file = std::string(QEL_SHARED_TESTDATA) + "/06_faultslip/michael_slick_dixie/dixie";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no shared test data";
  std::ifstream in(file);
  std::vector<sdr> planes;
  std::string line;
  std::getline(in, line);   // title
  for (float ddir, dip, rake; in >> ddir >> dip >> rake;) planes.push_back({ddir - 90.0f, dip, rake});
  ASSERT_EQ(planes.size(), 24u);
  dataset(planes, {{0, 0, 0, 0.519f}});
  sttblk1_t& b = sttblk1;
  const float az[3] = {247.91f, 32.86f, 123.67f}, pl[3] = {79.65f, 8.47f, 5.81f};
  for (int k = 1; k <= 3; ++k) {
    at(1, b.ivazstt(k)) = rad(az[k - 1]);
    at(1, b.ivplstt(k)) = rad(pl[k - 1]);
  }
  {
    console quiet;
    ap132sg(1, 1);
    se2312eu(b.rstt.col(b.jsttacol(b.ivtheta)), b.rstt.col(b.jsttacol(b.ivphi)), b.rstt.col(b.jsttacol(b.ivpsi)),
             &b.sgstt(1, 1, 1), 1, mstt);
    eu2se231(&b.sgstt(1, 1, 1), b.rstt.col(b.jsttacol(b.ivtheta)), b.rstt.col(b.jsttacol(b.ivphi)),
             b.rstt.col(b.jsttacol(b.ivpsi)), 1, mstt);
    sg2ap2(1, 1);
  }
  const std::string out = visit("100\n62\n2\n61\n2\n200\n62\n3\n61\n3\n300\n62\n4\n61\n4\n400\n99\n");
  ASSERT_EQ(b.nstt, 5);
  for (int r = 2; r <= 5; ++r) EXPECT_LE(ftmof(r), ftmof(r - 1)) << r;
  EXPECT_NEAR(at(2, b.ivr0), 0.519f, 0.15f);
  EXPECT_EQ(labelof(5), "#4 Psi optimized 100% Avg");
  EXPECT_LT(ftmof(5), 20.0f);
}
