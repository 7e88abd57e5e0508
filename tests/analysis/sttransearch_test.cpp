// The random tensor search: the batch plan, the run against brute force, the
// names of the result, the refusals, the generator's sequence, the page's
// redraw step, the recovery of a known tensor and two published data sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/fsxstt.h"
#include "analysis/misfittest.h"
#include "analysis/sfsinv4.h"
#include "analysis/sttonfs2.h"
#include "analysis/sttransearch.h"
#include "analysis/sttransearchpage.h"
#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "fault/fstype.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/shstall.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/sortrand.h"
#include "plot/plotparam.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "stress/sttrand.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "plot/pstest.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::sdr;

namespace {

// Fault-slip set of type 100 (one plane) or 300 (the second plane computed)
// from planes in degrees; ids 1..n; the settings given; the search's
// defaults with the page off.
void dataset(int type, const std::vector<sdr>& planes, int ifp, std::string_view file = "faults.txt") {
  qeltest::fillangles();
  console quiet;
  int imodif = 0;
  shstall(imodif, mode_defaults);
  sqelplot(mode_defaults);
  sqelaxis(mode_defaults);
  sqelhst(mode_defaults);
  sfsxstt(mode_defaults);
  int id = 0;
  stttype(id, mode_defaults);
  fstype(id, mode_defaults);
  id = type;
  fstype(id, mode_caller);
  auto& b = fsblk1;
  const int n = static_cast<int>(planes.size());
  for (int i = 1; i <= n; ++i) {
    qeltest::putplane(i, 1, planes[i - 1]);
    b.ifs(i, b.jfsacol(b.ivind)) = i;
  }
  b.nfs = n;
  sdr2egfs(1, 1, n);
  if (type == 300) {
    p1eg2p2(&b.egfs(2)(1, 1, 1), &b.egfs(1)(1, 1, 1), n, mfs);
    egfs2sdr(2, 1, n);
  }
  fsblk2.filefs = file;
  fsblk2.titlefs = "test faults";
  float pc = 100.0f;
  int iftmg = 1, iftm = 1, ifpa = ifp;
  sfsinv4(pc, iftmg, ifpa, iftm, 6, mode_defaults);
  pc = 100.0f;
  iftmg = 1;
  iftm = 1;
  ifpa = ifp;
  sfsinv4(pc, iftmg, ifpa, iftm, 6, mode_caller);
  sttransearch(mode_defaults);
  sttransearchcom.ipld = 0;
  randcom.state = randstart;
}

// Eight normal faults striking about N-S.
const std::vector<sdr> normals = {{10, 60, -90}, {190, 55, -85}, {20, 50, -100}, {200, 65, -80},
                                  {0, 70, -95},  {175, 45, -90}, {30, 60, -70},  {210, 60, -110}};

float rcolv(int iv, int i) { return sttblk1.rstt(i, sttblk1.jsttacol(iv)); }
float ftmof(int i) { return rcolv(sttblk1.ivftm, i); }

std::string run(int nttry, int ntsave, float pc = 100.0f) {
  sttransearchcom.nttry1 = nttry;
  sttransearchcom.ntsave1 = ntsave;
  console con("\n\n");   // the pauses of boxes
  try {
    sttranrun(pc, fsinvblk.ifp2inv);
  } catch (const qeltest::runstopped&) {
    ADD_FAILURE() << "the run stopped:\n" << con.out().substr(con.out().size() > 1500 ? con.out().size() - 1500 : 0);
  }
  return con.out();
}

// Unit vector of an axis (azimuth, plunge in degrees), North-East-Down.
std::vector<double> axis(double az, double pl) {
  const double a = az * M_PI / 180, p = pl * M_PI / 180;
  return {std::cos(p) * std::cos(a), std::cos(p) * std::sin(a), std::sin(p)};
}
// Angle in degrees between the lines of two axes.
double axisangle(double az1, double pl1, double az2, double pl2) {
  const auto u = axis(az1, pl1), v = axis(az2, pl2);
  const double c = std::fabs(u[0] * v[0] + u[1] * v[1] + u[2] * v[2]);
  return std::acos(std::min(1.0, c)) * 180 / M_PI;
}
// Angle between axis k of kept tensor 1 and a given axis.
double besttensoraxis(int k, double az, double pl) {
  const auto& b = sttblk1;
  return axisangle(deg(rcolv(b.ivazstt(k), 1)), deg(rcolv(b.ivplstt(k), 1)), az, pl);
}

}  // namespace

TEST(randomsearch, BatchPlan) {
  struct row {
    int nttry, ntsave;
    std::vector<std::pair<int, int>> rows;
  };
  const row cases[] = {
      {1000, 5, {{1, 1000}}},
      {1100, 5, {{1, 1100}}},
      {300, 300, {{1, 300}}},
      {1101, 1, {{1, 1100}, {2, 2}}},
      {1101, 1099, {{1, 1100}, {1100, 1100}}},
      {5000, 100, {{1, 1100}, {101, 1100}, {101, 1100}, {101, 1100}, {101, 1000}}},
      {3100, 100, {{1, 1100}, {101, 1100}, {101, 1100}}},   // last batch full
  };
  for (const auto& c : cases) {
    const int ntir = sttranbatches(c.nttry, c.ntsave);
    ASSERT_EQ(ntir, static_cast<int>(c.rows.size())) << c.nttry << "/" << c.ntsave;
    int nt1 = 0;
    for (int itir = 1; itir <= ntir; ++itir) {
      int it1 = 0, it2 = 0;
      sttranrows(itir, ntir, c.nttry, c.ntsave, nt1, it1, it2);
      EXPECT_EQ(it1, c.rows[itir - 1].first) << c.nttry << "/" << c.ntsave << " batch " << itir;
      EXPECT_EQ(it2, c.rows[itir - 1].second) << c.nttry << "/" << c.ntsave << " batch " << itir;
      nt1 += it2 - it1 + 1;
    }
    EXPECT_EQ(nt1, c.nttry);
  }
}

// The kept tensors are the best of all tried, tensor k drawn from numbers
// 4k-3..4k whatever the batches: the search against every tensor drawn in
// one sequence and rated by hand.
TEST(randomsearch, KeepsTheBestOfAllTried) {
  dataset(100, normals, 1);
  constexpr int ntry = 2500, chunk = 500, nkeep = 7;
  struct tried {
    float ftm, theta;
  };
  std::vector<tried> all;
  {
    console quiet;
    auto& b = sttblk1;
    int id = 200;
    stttype(id, mode_caller);
    const auto col = [&b](int iv) { return b.rstt.col(b.jsttacol(iv)); };
    for (int c = 0; c < ntry / chunk; ++c) {
      sttrand3(col(b.ivtheta), col(b.ivphi), col(b.ivpsi), col(b.ivr0), mstt, 1, chunk);
      eu2se231(&b.sgstt(1, 1, 1), col(b.ivtheta), col(b.ivphi), col(b.ivpsi), chunk, mstt);
      sttonfs2(1, chunk, 1);
      for (int i = 1; i <= chunk; ++i) all.push_back({ftmof(i), rcolv(b.ivtheta, i)});
    }
  }
  std::stable_sort(all.begin(), all.end(), [](const tried& a, const tried& b) { return a.ftm < b.ftm; });
  randcom.state = randstart;
  const std::string out = run(ntry, nkeep);
  ASSERT_EQ(sttblk1.nstt, nkeep);
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 200);
  for (int i = 1; i <= nkeep; ++i) {
    EXPECT_EQ(ftmof(i), all[i - 1].ftm) << i;
    EXPECT_EQ(rcolv(sttblk1.ivtheta, i), all[i - 1].theta) << i;
    EXPECT_EQ(sttblk1.istt(i, sttblk1.jsttacol(sttblk1.ivsttid)), i);
  }
  EXPECT_TRUE(qeltest::inorder(out, {" Starting drawing loop ntir =      3", "   itir    nt1    it1    it2",
                                     "      1      0      1   1100", "      2   1100      8   1100",
                                     "      3   2193      8    314", " RANDOM TENSOR SEARCH DONE",
                                     " NB OF TENSORS TRIED  :   2500", " NB OF TENSORS SAVED  :      7"}))
      << out;
  // Both histograms hold every tensor tried.
  EXPECT_EQ(blkhst8.ntothst0(qelhisblk.ihr0), ntry);
  EXPECT_EQ(blkhst8.ntothst0(qelhisblk.ihaverr), ntry);
}

TEST(randomsearch, KeepsAllSortedWhenAllAreKept) {
  dataset(100, normals, 1);
  run(300, 300);
  ASSERT_EQ(sttblk1.nstt, 300);
  for (int i = 2; i <= 300; ++i) EXPECT_LE(ftmof(i - 1), ftmof(i)) << i;
}

TEST(randomsearch, NamesTheResult) {
  struct row {
    const char* file;
    float pc;
    int nkeep;
    const char* label;
    const char* title;
    const char* name;
    bool box;
  };
  const row cases[] = {
      {"faults_alps.txt", 100.0f, 5, "100% random search", "faults_alps.txt 100% random search",
       "faults_al.100b5", false},
      {"alps.txt", 100.0f, 5, "100% random search", "alps.txt 100% random search", "alps.txt.100b5", false},
      {"  alps.txt", 75.5f, 12, "75% random search", "alps.txt 75% random search", "alps.tx.75b12", false},
      {"faults_alps.txt", 100.0f, 1000, "100% random search", "faults_alps.txt 100% random search",
       "faults_al.100b999", true},
  };
  for (const auto& c : cases) {
    dataset(100, normals, 1, c.file);
    const std::string out = run(c.nkeep, c.nkeep, c.pc);
    EXPECT_EQ(sttblk1.nstt, c.nkeep);
    EXPECT_EQ(sttblk2.cstt(1, sttblk1.jsttacol(sttblk1.ivlabel)).str(),
              (std::string(c.label) + "                         ").substr(0, lcstt));
    EXPECT_EQ(sttblk2.cstt(c.nkeep, sttblk1.jsttacol(sttblk1.ivlabel)).trim(), c.label);
    EXPECT_EQ(sttblk2.titlestt.trim(), c.title);
    EXPECT_EQ(sttblk2.filestt.trim(), c.name);
    EXPECT_EQ(has(out, "NEED LONGER CHARACTER STRING"), c.box) << c.file;
    EXPECT_TRUE(has(out, std::string(" new tensor file name : ") + c.name)) << out;
  }
}

// More than 1100 tried while 1100 are kept leaves no row for the batches
// after the first: the run is refused and both sets stay as they were.
TEST(randomsearch, RefusesWithoutAFreeRow) {
  dataset(100, normals, 1);
  run(10, 10);
  const std::string title = sttblk2.titlestt.str();
  const std::string out = run(2000, 1100);
  EXPECT_TRUE(has(out, "NO ROOM LEFT FOR THE NEXT DRAWINGS")) << out;
  EXPECT_FALSE(has(out, "Starting drawing loop")) << out;
  EXPECT_EQ(sttblk1.nstt, 10);
  EXPECT_EQ(sttblk2.titlestt.str(), title);
}

// The menu: code 3 moves the generator one number on; code 1 offers
// [1, 1099] once more than 1100 are tried; code 2 never goes below the kept
// count and brings a kept count of 1100 back to 1099; leaving without a run
// changes neither set.
TEST(randomsearch, MenuCodes) {
  dataset(100, normals, 1);
  {
    const std::uint32_t s0 = randcom.state;
    console con("3\n99\n");
    sttransearch(mode_caller_menu);
    EXPECT_EQ(randcom.state, 69069u * s0 + 1u);
    EXPECT_EQ(sttblk1.itypstt, 0);
  }
  {
    console con("2\n5000\n1\n2000\n\n1099\n99\n");
    sttransearch(mode_caller_menu);
    EXPECT_TRUE(has(con.out(), "inside  [1,1099]")) << con.out();
    EXPECT_EQ(sttransearchcom.ntsave1, 1099);
  }
  {
    console con("2\n1100\n1\n1100\n2\n1099\n\n1101\n\n99\n");
    sttransearch(mode_caller_menu);
    EXPECT_TRUE(has(con.out(), "inside  [1100,1000000000]")) << con.out();
    EXPECT_TRUE(has(con.out(), "==> RESETTING TO:       1099")) << con.out();
    EXPECT_EQ(sttransearchcom.nttry1, 1101);
    EXPECT_EQ(sttransearchcom.ntsave1, 1099);
  }
}

TEST(randomsearch, RefusesDataWithoutSlip) {
  dataset(100, normals, 1);
  int id = 400;
  {
    console quiet;
    fstype(id, mode_caller);
  }
  console con("\n");
  sttransearch(mode_caller_menu);
  EXPECT_TRUE(qeltest::inorder(con.out(), {" INCORRECT DATA TYPE", " NEED FAULT + SLIP DATA",
                                           " ===> EXITING WITHOUT ACTION"}))
      << con.out();
  EXPECT_FALSE(has(con.out(), "RANDOM TENSOR SEARCH PARAMETERS"));
}

// The page's redraw step: a negative step acts as its absolute value, a
// step of 0 or one beyond the count draws the histograms at the end only,
// a step of 1 after every tensor. Each page is rendered by Ghostscript.
class randompage : public qeltest::psfixture {};

TEST_F(randompage, RedrawStep) {
  dataset(300, {{10, 60, -90}, {100, 40, 30}, {250, 70, 170}}, 3);
  const auto drawn = [this](int ips) {
    const std::string name = "page" + std::to_string(ips + 100) + ".ps";
    open("\n", name.c_str());
    {
      console quiet;
      splotparam2(mode_defaults);
      sqelplot(mode_defaults);
      int iproj = 0;
      sspro(iproj, mode_defaults);
      ranpageenter();
    }
    sttransearchcom.ipld = 1;
    sttransearchcom.ips = ips;
    randcom.state = randstart;
    run(30, 3);
    {
      console quiet;
      ranpageleave();
    }
    close();
    EXPECT_EQ(checkps(name.c_str()), "") << name;
    return file(name.c_str()).size();
  };
  const auto once = drawn(0);
  EXPECT_EQ(drawn(31), once);
  EXPECT_EQ(drawn(-7), drawn(7));
  EXPECT_GT(drawn(7), once);
  EXPECT_GT(drawn(1), drawn(7));
}

// Faults whose slips lie along the resolved shear of a known tensor: after
// a million tensors the best one's axes lie within a few degrees of it.
TEST(randomsearch, RecoversAKnownTensor) {
  std::vector<sdr> planes;
  for (int i = 0; i < 40; ++i)
    planes.push_back({static_cast<float>((i * 137) % 360), static_cast<float>(20 + (i * 53) % 65), 0.0f});
  dataset(100, planes, 1);
  auto& f = fsblk1;
  auto& t = sttblk1;
  const float th = rad(40.0f), ph = rad(35.0f), ps = rad(20.0f), r0 = 0.35f;
  float axes[9];
  eu2se231(axes, &th, &ph, &ps, 1, 1);
  {
    console quiet;
    int id = 200;
    stttype(id, mode_caller);
  }
  // Reduced stress s = A diag(1, 1 - r0, 0) A^T; shear on each plane along
  // its slip, sense set by the kernel under the true tensor.
  const double lam[3] = {1.0, 1.0 - r0, 0.0};
  for (int i = 1; i <= f.nfs; ++i) {
    double n[3], tr[3] = {0, 0, 0};
    for (int r = 0; r < 3; ++r) n[r] = f.egfs(1)(r + 1, 3, i);
    for (int k = 0; k < 3; ++k) {
      double an = 0;
      for (int r = 0; r < 3; ++r) an += axes[3 * k + r] * n[r];
      for (int r = 0; r < 3; ++r) tr[r] += lam[k] * an * axes[3 * k + r];
    }
    double tn = tr[0] * n[0] + tr[1] * n[1] + tr[2] * n[2], sh[3], len = 0;
    for (int r = 0; r < 3; ++r) {
      sh[r] = tr[r] - tn * n[r];
      len += sh[r] * sh[r];
    }
    len = std::sqrt(len);
    for (int r = 0; r < 3; ++r) {
      f.egfs(1)(r + 1, 1, i) = static_cast<float>(sh[r] / len);
    }
    f.egfs(1)(1, 2, i) = static_cast<float>(n[1] * sh[2] / len - n[2] * sh[1] / len);
    f.egfs(1)(2, 2, i) = static_cast<float>(n[2] * sh[0] / len - n[0] * sh[2] / len);
    f.egfs(1)(3, 2, i) = static_cast<float>(n[0] * sh[1] / len - n[1] * sh[0] / len);
  }
  for (int k = 0; k < 9; ++k) t.sgstt(k % 3 + 1, k / 3 + 1, 1) = axes[k];
  t.rstt(1, t.jsttacol(t.ivr0)) = r0;
  {
    console quiet;
    sttonfs2(1, 1, 1);
  }
  for (int i = 1; i <= f.nfs; ++i) {
    if (fsxsttblk.rfsxstt(i, 1, fsxsttblk.kdrake(1)) > 90.0f)
      for (int r = 1; r <= 3; ++r) {
        f.egfs(1)(r, 1, i) = -f.egfs(1)(r, 1, i);
        f.egfs(1)(r, 2, i) = -f.egfs(1)(r, 2, i);
      }
  }
  egfs2sdr(1, 1, f.nfs);
  const std::string out = run(1000000, 3);
  for (int k = 1; k <= 3; ++k) {
    const double az = std::atan2(axes[3 * (k - 1) + 1], axes[3 * (k - 1)]) * 180 / M_PI;
    const double pl = std::asin(axes[3 * (k - 1) + 2]) * 180 / M_PI;
    EXPECT_LT(besttensoraxis(k, az, pl), 4.0) << "S" << k;
  }
  EXPECT_NEAR(rcolv(t.ivr0, 1), r0, 0.05f);
  EXPECT_LT(ftmof(1), 4.0f);
  // Counts of seven digits do not fit their six columns.
  EXPECT_TRUE(has(out, " NB OF TENSORS TRIED  : ******")) << out.substr(out.size() - 400);
  EXPECT_TRUE(has(out, "\n    912 999370      4    633\n")) << "last batch row";
}

// Two published data sets searched with a million tensors; the best tensor
// is compared with the published result (SOURCE.md of each folder). Those
// came from other misfit measures, hence the tolerances: found here within
// 3 to 8 degrees (Dixie Valley) and 2 degrees (West Bohemia).
namespace {

std::vector<std::vector<float>> numbers(const std::string& path, int skip) {
  std::ifstream in(path);
  std::vector<std::vector<float>> rows;
  std::string line;
  for (int k = 0; std::getline(in, line); ++k) {
    if (k < skip || line.empty() || line[0] == '%') continue;
    std::istringstream is(line);
    std::vector<float> r;
    for (float v; is >> v;) r.push_back(v);
    if (!r.empty()) rows.push_back(r);
  }
  return rows;
}

struct published {
  double az[3], pl[3], r0;
};

void expectnear(const published& p, double axtol, double r0tol) {
  for (int k = 1; k <= 3; ++k)
    EXPECT_LT(besttensoraxis(k, p.az[k - 1], p.pl[k - 1]), axtol)
        << "S" << k << " found " << deg(rcolv(sttblk1.ivazstt(k), 1)) << "/" << deg(rcolv(sttblk1.ivplstt(k), 1));
  EXPECT_NEAR(rcolv(sttblk1.ivr0, 1), p.r0, r0tol);
}

const std::string shared = std::string(QEL_SHARED_TESTDATA) + "/06_faultslip/";

}  // namespace

// Dixie Valley: dip direction, dip, rake; strike = dip direction - 90.
TEST(randomsearch, DixieValley) {
  const std::string file = shared + "michael_slick_dixie/dixie";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no shared test data";
  std::vector<sdr> planes;
  for (const auto& r : numbers(file, 1)) planes.push_back({r[0] - 90.0f, r[1], r[2]});
  ASSERT_EQ(planes.size(), 24u);
  dataset(100, planes, 1, "dixie");
  run(1000000, 5);
  expectnear({{247.91, 32.86, 123.67}, {79.65, 8.47, 5.81}, 0.519}, 10.0, 0.1);
}

// West Bohemia: focal mechanisms read as one nodal plane with the second
// computed, the best plane of each rated.
TEST(randomsearch, WestBohemia) {
  const std::string file = shared + "stressinverse_west_bohemia/West_Bohemia_mechanisms.dat";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no shared test data";
  std::vector<sdr> planes;
  for (const auto& r : numbers(file, 0)) planes.push_back({r[0], r[1], r[2]});
  ASSERT_EQ(planes.size(), 167u);
  dataset(300, planes, 4, "West_Bohemia_mechanisms.dat");
  run(1000000, 5);
  expectnear({{138.57, 332.14, 233.14}, {35.10, 54.13, 6.46}, 0.781}, 5.0, 0.05);
}
