// The misfit result file: the blocks of each option, the records of the
// tables and matrices in both layouts, the column blocks and long records,
// the values of a small set against an independent computation, and the
// writer's dialogue (opening, appending, closing, layout switch).
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cmath>
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/fsxstt.h"
#include "analysis/fsxsttwrite.h"
#include "analysis/misfittest.h"
#include "analysis/sttonfs2.h"
#include "fault/faulttest.h"
#include "general/mode.h"
#include "math/angles.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "system/fmt.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::lines;

namespace {

const std::string rule_sgl(92, '-');
const std::string rule_dbl(92, '=');

// A set of nfs data (type 100, or 300 for two planes) with ids 100 + i and
// planes (10 i, 45, -90 + i), nt tensors with ids 10 + j, Euler angles,
// axes, r0, fit measure and labels, every cube value of datum i under
// tensor j in layer k set to i + j / 100 + k / 10000 (the predicted rake
// layers to i degrees, in radians). Writer defaults loaded.
void makeset(int fsid, int nfs, int nt) {
  qeltest::misfitstart(fsid, nfs, nt);
  console quiet;
  int n = 0;
  fsxsttwrite(n, n, n, n, n, n, mode_defaults);
  auto& f = fsblk1;
  for (int i = 1; i <= nfs; ++i) {
    f.ifs(i, f.jfsacol(f.ivind)) = 100 + i;
    for (int p = 1; p <= f.nmultfs; ++p) qeltest::putplane(i, p, {10.0f * i + 100 * (p - 1), 45, -90.0f + i});
  }
  auto& s = sttblk1;
  for (int j = 1; j <= nt; ++j) {
    s.istt(j, s.jsttacol(s.ivsttid)) = 10 + j;
    s.rstt(j, s.jsttacol(s.ivtheta)) = rad(10.0f * j);
    s.rstt(j, s.jsttacol(s.ivphi)) = rad(20.0f);
    s.rstt(j, s.jsttacol(s.ivpsi)) = rad(-30.0f);
    s.rstt(j, s.jsttacol(s.ivr0)) = 0.25f;
    for (int k = 1; k <= 3; ++k) {
      s.rstt(j, s.jsttacol(s.ivazstt(k))) = rad(100.0f * k);
      s.rstt(j, s.jsttacol(s.ivplstt(k))) = rad(5.0f * k);
    }
    s.rstt(j, s.jsttacol(s.ivftm)) = 1.5f * j;
    sttblk2.cstt(j, s.jsttacol(s.ivlabel)) = "T" + std::to_string(j);
  }
  sttblk2.varsttnam(s.ivftm) = "100%Avg";
  for (int k = 1; k <= mlayfsxstt; ++k)
    for (int j = 1; j <= nt; ++j)
      for (int i = 1; i <= nfs; ++i) fsxsttblk.rfsxstt(i, j, k) = i + j / 100.0f + k / 10000.0f;
  for (int p = 1; p <= 2; ++p)
    for (int j = 1; j <= nt; ++j)
      for (int i = 1; i <= nfs; ++i) fsxsttblk.rfsxstt(i, j, fsxsttblk.kprake(p)) = rad(static_cast<float>(i));
}

// Writes option itype at once (mode 1) into a fresh file in layout ltab;
// returns its lines.
std::string lastpath;
std::vector<std::string> written(int itype, bool ltab, int nsttcomp, int ist01, int ist02, int ifs01, int ifs02) {
  qeltest::tempdir tmp;
  fsxsttwritecom.ltab = ltab;
  const std::string path = tmp.file("r.txt");
  lastpath = path;
  console con(path + "\n");
  fsxsttwrite(nsttcomp, ist01, ist02, ifs01, ifs02, itype, mode_caller);
  return lines(qeltest::readfile(path));
}

// The lines from the first that starts with `head` (after line `from`),
// n of them.
std::vector<std::string> after(const std::vector<std::string>& l, const std::string& head, int n,
                               std::size_t from = 0) {
  for (std::size_t k = from; k < l.size(); ++k)
    if (l[k].rfind(head, 0) == 0) return {l.begin() + k, l.begin() + std::min(l.size(), k + n)};
  return {};
}
std::size_t indexof(const std::vector<std::string>& l, const std::string& line, std::size_t from = 0) {
  for (std::size_t k = from; k < l.size(); ++k)
    if (l[k] == line) return k;
  return l.size();
}
int count(const std::vector<std::string>& l, const std::string& line) {
  return static_cast<int>(std::count(l.begin(), l.end(), line));
}

class resultfile : public ::testing::Test {
 protected:
  void TearDown() override { fsxsttwritecom = fsxsttwriteblk_t{}; }
};

}  // namespace

// Which blocks each option writes.
TEST_F(resultfile, BlocksOfEachOption) {
  makeset(100, 2, 2);
  const std::string faultmatrix = " PER  FAULT DATA       &    STRESS TENSOR";
  const std::string tensormatrix = " PER  STRESS TENSOR    &    FAULT DATA";
  const std::string perplane = " ANGLE BETWEEN SHEAR STRESS AND SLIP";
  const std::string global = " ERROR FUNCTION =  100%Avg   ";
  const std::string faulttable = " index\t   id\tstrike\t   dip\t  rake";
  const std::string tensortable = " index\t   id\t   theta";
  const struct {
    int itype;
    bool ftab, ttab, fmat, tmat, plane, glob;
  } cases[] = {
      {100, false, false, true, false, false, false}, {101, true, false, true, false, false, false},
      {200, false, false, false, true, false, true},  {201, false, true, false, true, false, true},
      {202, false, true, false, true, true, true},    {300, false, false, true, true, false, true},
      {301, true, true, true, true, false, true},     {302, true, true, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.itype);
    const auto l = written(c.itype, true, 2, 1, 2, 1, 2);
    EXPECT_EQ(count(l, " Output option         : " + sys::fI(c.itype, 5)), 1);
    for (const char* t : {" SOFTWARE/HARDWARE INFORMATION", " OUTPUT INFORMATION", " FAULT & SLIP DATA",
                          " STRESS TENSOR", " MISFIT ANALYSIS", " ANALYSIS PARAMETERS"})
      EXPECT_EQ(count(l, t), 1) << t;
    EXPECT_EQ(count(l, " APPENDED OUTPUT"), 0);
    EXPECT_EQ(!after(l, faulttable, 1).empty(), c.ftab);
    EXPECT_EQ(!after(l, tensortable, 1).empty(), c.ttab);
    EXPECT_EQ(count(l, faultmatrix), c.fmat ? 1 : 0);
    EXPECT_EQ(count(l, tensormatrix), (c.tmat ? 1 : 0) + (c.plane ? 5 : 0));
    EXPECT_EQ(count(l, perplane), c.plane ? 1 : 0);
    EXPECT_EQ(count(l, global), c.glob ? 1 : 0);
    for (const auto& line : l) EXPECT_EQ(line.find('\''), std::string::npos) << line;
  }
}

// The information blocks and the tables, records exactly: tabulated layout,
// one plane, a label cut to 20 characters, an id wider than its field.
TEST_F(resultfile, TablesTabulated) {
  makeset(100, 3, 2);
  sttblk2.cstt(2, sttblk1.jsttacol(sttblk1.ivlabel)) = "a label of 25 characters";
  fsblk1.ifs(3, fsblk1.jfsacol(fsblk1.ivind)) = 123456;
  const auto l = written(302, true, 2, 1, 2, 2, 3);
  EXPECT_EQ(after(l, " Result output file    :", 3),
            (std::vector<std::string>{" Result output file    : " + lastpath + std::string(30 - lastpath.size(), ' '),
                                      " Output option         :   302", " Tabulated format      : T"}));
  EXPECT_EQ(after(l, " FAULT DATA PARAMETERS", 7),
            (std::vector<std::string>{" FAULT DATA PARAMETERS", " initial fault data    :     2",
                                      " final   fault data    :     3", rule_sgl,
                                      " index\t   id\tstrike\t   dip\t  rake",
                                      "     2\t  102\t  20.0\t  45.0\t -88.0", "     3\t*****\t  30.0\t  45.0\t -87.0"}));
  EXPECT_EQ(after(l, " STRESS TENSORS PARAMETERS", 6),
            (std::vector<std::string>{
                " STRESS TENSORS PARAMETERS", " initial stress tensor :     1", " final   stress tensor :     2",
                rule_sgl,
                " index\t   id\t   theta\t     phi\t     psi\t      r0\tS1azimut\tS1plunge\tS2azimut\tS2plunge\t"
                "S3azimut\tS3plunge\t               label",
                "     1\t   11\t  10.000\t  20.000\t -30.000\t 0.25000\t 100.000\t   5.000\t 200.000\t  10.000\t"
                " 300.000\t  15.000\tT1                  "}));
  EXPECT_EQ(after(l, "     2\t   12\t  20.000", 1).at(0).substr(102), "\ta label of 25 charac");
  EXPECT_EQ(after(l, " ANALYSIS PARAMETERS", 2).at(1), " Analysed up to tensor :     2");
  EXPECT_EQ(after(l, " ERROR FUNCTION = ", 8),
            (std::vector<std::string>{" ERROR FUNCTION =  100%Avg   ", " GLOBAL ERROR IN DEGREES & IN [0,180]",
                                      " PER  STRESS TENSOR", "      STRESS <-> LINE", rule_sgl,
                                      " index\t   id\t100%Avg   ", "     1\t   11\t  1.500", "     2\t   12\t  3.000"}));
}

// Printing layout, two planes: six angles per fault record, two tensor
// tables, ten plane sub-blocks, predicted rakes in degrees.
TEST_F(resultfile, TablesPrintingTwoPlanes) {
  makeset(300, 2, 1);
  const auto l = written(302, false, 1, 1, 1, 1, 2);
  EXPECT_EQ(after(l, " index    id strike", 3),
            (std::vector<std::string>{" index    id strike    dip   rake strike    dip   rake",
                                      "     1   101   10.0   45.0  -89.0  110.0   45.0  -89.0",
                                      "     2   102   20.0   45.0  -88.0  120.0   45.0  -88.0"}));
  EXPECT_EQ(after(l, " index    id    theta", 5),
            (std::vector<std::string>{
                " index    id    theta      phi      psi       r0                label",
                "     1    11   10.000   20.000  -30.000  0.25000 T1                  ", rule_sgl,
                " index    id S1azimut S1plunge S2azimut S2plunge S3azimut S3plunge       r0",
                "     1    11  100.000    5.000  200.000   10.000  300.000   15.000  0.25000"}));
  EXPECT_EQ(count(l, " 1st NODAL PLANE<-> COLUMNS"), 5);
  EXPECT_EQ(count(l, " 2nd NODAL PLANE<-> COLUMNS"), 5);
  EXPECT_EQ(count(l, " FAULT PLANE <-> COLUMNS"), 0);
  // Predicted rake of plane 2: i degrees; r0 to match with 4 decimals.
  const std::size_t rake = indexof(l, " RAKE PREDICTED FROM SHEAR STRESS");
  const std::size_t second = indexof(l, " 2nd NODAL PLANE<-> COLUMNS", rake);
  EXPECT_EQ(std::vector<std::string>(l.begin() + second + 1, l.begin() + second + 5),
            (std::vector<std::string>{rule_sgl, "       \\indx       1       2", "  indx id\\id     101     102",
                                      "     1    11    1.00    2.00"}));
  const std::size_t r0 = indexof(l, " r0 TO MATCH RAKE WITH GIVEN ORIENTATION");
  EXPECT_EQ(l.at(indexof(l, " 1st NODAL PLANE<-> COLUMNS", r0) + 4), "     1    11  1.0105  2.0105");
}

// Column sets and blocks: faults-on-lines columns are tensors 1..nsttcomp
// whatever the tensor range; printing layout in blocks of 10.
TEST_F(resultfile, ColumnBlocksPrinting) {
  makeset(100, 5, 23);
  const auto l = written(100, false, 23, 5, 6, 1, 5);
  const std::size_t m = indexof(l, " PER  FAULT DATA       &    STRESS TENSOR");
  ASSERT_LT(m, l.size());
  std::vector<std::string> heads;
  for (std::size_t k = m; k < l.size(); ++k)
    if (l[k].rfind("       \\indx", 0) == 0) heads.push_back(l[k]);
  EXPECT_EQ(heads, (std::vector<std::string>{
                       "       \\indx       1       2       3       4       5       6       7       8       9      10",
                       "       \\indx      11      12      13      14      15      16      17      18      19      20",
                       "       \\indx      21      22      23"}));
  EXPECT_EQ(l.size() - m, 1 + 1 + 3 * (1 + 2 + 5));
  EXPECT_EQ(l.back(), "     5   105   5.211   5.221   5.231");
  EXPECT_EQ(l.at(l.size() - 6), "  indx id\\id      31      32      33");
}

// Tabulated layout, 600 tensors: every record of the faults-on-lines matrix
// is cut after 500 columns, its continuation starting with the TAB.
TEST_F(resultfile, LongRecordsTabulated) {
  makeset(100, 2, 600);
  const auto l = written(100, true, 600, 1, 1, 1, 2);
  const std::size_t m = indexof(l, " PER  FAULT DATA       &    STRESS TENSOR");
  ASSERT_EQ(l.size(), m + 3 + 2 * 4);
  const std::string lead[] = {"      \t\\indx", "  indx\tid\\id", "     1\t  101", "     2\t  102"};
  for (int r = 0; r < 4; ++r) {
    const std::string& first = l[m + 3 + 2 * r];
    const std::string& cont = l[m + 4 + 2 * r];
    EXPECT_EQ(first.rfind(lead[r], 0), 0u) << first.substr(0, 20);
    EXPECT_EQ(first.size(), lead[r].size() + 500 * 8);
    EXPECT_EQ(cont.size(), 100u * 8);
    EXPECT_EQ(cont[0], '\t');
  }
  EXPECT_EQ(l[m + 4].substr(0, 16), "\t    501\t    502");
  EXPECT_EQ(l.back().substr(l.back().size() - 8), "\t  8.001");
}

// No tensor analysed: the tabulated matrix keeps its headers and rows with
// their leading fields only; the printing layout writes no column block.
TEST_F(resultfile, NoColumns) {
  makeset(100, 2, 1);
  auto l = written(100, true, 0, 1, 1, 1, 2);
  const std::size_t m = indexof(l, " PER  FAULT DATA       &    STRESS TENSOR");
  EXPECT_EQ(std::vector<std::string>(l.begin() + m + 1, l.end()),
            (std::vector<std::string>{"      FAULT <-> LINE        STRESS <-> COLUMNS", rule_sgl, "      \t\\indx",
                                      "  indx\tid\\id", "     1\t  101", "     2\t  102"}));
  l = written(100, false, 0, 1, 1, 1, 2);
  EXPECT_EQ(l.back(), "      FAULT <-> LINE        STRESS <-> COLUMNS");
  // An empty range: headers, no records.
  makeset(100, 2, 2);
  l = written(302, true, 2, 2, 1, 2, 1);
  EXPECT_EQ(after(l, " index\t   id\tstrike", 2).at(1), rule_dbl);
  EXPECT_EQ(l.back(), " index\t   id\t100%Avg   ");
}

// The values of a small set after the kernel, against the reduced stress
// diag(1, 1 - r0, 0) in the axis frame computed here: angle between shear
// and slip, normalised shear and normal stress, individual and global
// error (rake difference, average over every datum).
TEST_F(resultfile, ValuesAgainstIndependentComputation) {
  using v3 = std::array<double, 3>;
  struct datum {
    v3 n, s;
  };
  const double r2 = std::sqrt(0.5), r3 = std::sqrt(1.0 / 3.0);
  const datum data[] = {{{0, 0.6, 0.8}, {1, 0, 0}},
                        {{0.6, 0, 0.8}, {0.8, 0, -0.6}},
                        {{r3, r3, r3}, {r2, -r2, 0}},
                        {{r2, 0, r2}, {0, -1, 0}}};
  struct tensor {
    v3 s1, s2, s3;
    double r0;
  };
  const tensor tensors[] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.25},
                            {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 0.75},
                            {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 0.5}};
  const int nfs = 4, nt = 3;
  makeset(100, nfs, nt);
  auto cross = [](const v3& a, const v3& b) {
    return v3{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  auto dot = [](const v3& a, const v3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  auto f = [](const v3& a) { return qeltest::vec3{float(a[0]), float(a[1]), float(a[2])}; };
  for (int i = 1; i <= nfs; ++i) {
    const datum& d = data[i - 1];
    qeltest::putegfs(i, 1, f(d.s), f(cross(d.n, d.s)), f(d.n));
  }
  for (int j = 1; j <= nt; ++j) {
    const tensor& t = tensors[j - 1];
    qeltest::puttensor(j, f(t.s1), f(t.s2), f(t.s3), float(t.r0));
  }
  qeltest::settings(1, 1, 1, nfs);
  {
    console quiet;
    sttonfs2(1, nt, 4);
  }
  fsxsttwritecom.ltab = true;
  const auto l = written(302, true, nt, 1, nt, 1, nfs);
  // The rows of the tensors-on-lines matrix that follows the title `title`.
  auto rows = [&](const std::string& title) {
    std::vector<std::vector<double>> v;
    std::size_t k = indexof(l, title);
    while (k < l.size() && l[k].rfind("  indx", 0) != 0) ++k;
    for (int j = 1; j <= nt; ++j) {
      std::vector<double> r;
      std::string rec = l.at(k + j);
      std::size_t p = 0;
      for (int fld = 0; (p = rec.find('\t')) != std::string::npos; ++fld) {
        rec = rec.substr(p + 1);
        if (fld >= 1) r.push_back(std::stod(rec));
      }
      v.push_back(r);
    }
    return v;
  };
  const auto drake = rows(" ANGLE BETWEEN SHEAR STRESS AND SLIP");
  const auto tau = rows(" NORMALISED SHEAR STRESS IN [0,1]");
  const auto sig = rows(" NORMALISED NORMAL STRESS IN [0,1]");
  const auto err = rows(" PER  STRESS TENSOR    &    FAULT DATA");
  for (int j = 1; j <= nt; ++j) {
    const tensor& t = tensors[j - 1];
    double sum = 0;
    for (int i = 1; i <= nfs; ++i) {
      SCOPED_TRACE("datum " + std::to_string(i) + " tensor " + std::to_string(j));
      const datum& d = data[i - 1];
      const double l1 = 1, l2 = 1 - t.r0;
      const double a1 = dot(t.s1, d.n), a2 = dot(t.s2, d.n);
      v3 tr;
      for (int c = 0; c < 3; ++c) tr[c] = l1 * a1 * t.s1[c] + l2 * a2 * t.s2[c];
      const double sn = dot(tr, d.n);
      const double sh = std::sqrt(std::max(0.0, dot(tr, tr) - sn * sn));
      const double ang = std::acos(std::clamp(dot(tr, d.s) / sh, -1.0, 1.0)) * 180.0 / M_PI;
      sum += ang;
      EXPECT_NEAR(drake[j - 1][i - 1], ang, 6e-4);
      EXPECT_NEAR(err[j - 1][i - 1], ang, 6e-4);
      EXPECT_NEAR(tau[j - 1][i - 1], sh, 6e-5);
      EXPECT_NEAR(sig[j - 1][i - 1], sn, 6e-5);
    }
    const auto g = after(l, "     " + std::to_string(j) + "\t   1" + std::to_string(j) + "\t", 1,
                         indexof(l, " PER  STRESS TENSOR"));
    ASSERT_EQ(g.size(), 1u);
    EXPECT_NEAR(std::stod(g[0].substr(13)), sum / nfs, 6e-4);
  }
}

// The dialogue of the output menu: 302 proposed, no to closing, 200
// appended after the warning, then 99 closes the file in a banner; the
// layout switch changes the next output only; a later write in a new visit
// is refused for the existing name and asked again.
TEST_F(resultfile, MenuAppendsAndCloses) {
  makeset(100, 2, 2);
  qeltest::tempdir tmp;
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(tmp.path());
  int nt = 2, i1 = 1, i2 = 2, f1 = 1, f2 = 2, itype = 302;
  std::string out;
  {
    console con("\nres.txt\nn\n1\nn\n200\n\nn\n\n");
    fsxsttwrite(nt, i1, i2, f1, f2, itype, mode_caller_menu);
    out = con.out();
  }
  std::string again;
  {
    console con("\nres.txt\n\nres2.txt\n\n\n");
    fsxsttwrite(nt, i1, i2, f1, f2, itype, mode_caller_menu);
    again = con.out();
  }
  std::filesystem::current_path(here);
  EXPECT_TRUE(qeltest::inorder(out, {" Enter your choice", " Default =          302", " OUTPUT FILE NAME = res.txt",
                                     " WRITING COMPLETED", " close output file ?", " Default =           99",
                                     " output file res.txt is already opened", " ==> data will be appended to it",
                                     " OUTPUT FILE NAME = res.txt", " Default =           99",
                                     " @ subroutine fsxsttwrite", " output file res.txt closed"}))
      << out;
  const auto l = lines(qeltest::readfile(tmp.file("res.txt")));
  const std::size_t app = indexof(l, " APPENDED OUTPUT");
  ASSERT_LT(app, l.size());
  EXPECT_EQ(l.at(app - 1), rule_dbl);
  EXPECT_EQ(count(l, " SOFTWARE/HARDWARE INFORMATION"), 2);
  EXPECT_EQ(count(l, " MISFIT ANALYSIS"), 2);
  EXPECT_EQ(after(l, " Output option", 2, app), (std::vector<std::string>{" Output option         :   200",
                                                                           " Tabulated format      : F"}));
  EXPECT_EQ(after(l, " Tabulated format", 1).at(0), " Tabulated format      : T");
  EXPECT_TRUE(has(l.back(), "     2    12  "));
  EXPECT_FALSE(fsxsttwritecom.ltab);
  EXPECT_TRUE(qeltest::inorder(again, {" Default = res.txt", " COULD NOT OPEN FILE res.txt", " ===> RETRYING",
                                       " OUTPUT FILE NAME = res2.txt"}))
      << again;
  EXPECT_EQ(fsxsttwritecom.outpfnam, "res2.txt");
  EXPECT_FALSE(sys::uisopen(fsxsttwrite_unit));
}

// Odd modes make one pass: an option is written and the file closed without
// a question; anything else returns at once without writing. Mode 4 loads
// the defaults like mode 5.
TEST_F(resultfile, OddModeOnePass) {
  makeset(100, 1, 1);
  for (int itype : {99, 5, 0}) {
    int n = 1, a = 1, b = 1, c = 1, d = 1;
    console con("");
    fsxsttwrite(n, a, b, c, d, itype, mode_caller);
    EXPECT_FALSE(has(con.out(), "OPENING")) << itype;
  }
  fsxsttwritecom.ltab = false;
  fsxsttwritecom.outpfnam = "other";
  console con;
  int n = 0;
  fsxsttwrite(n, n, n, n, n, n, mode_defaults_menu);
  EXPECT_EQ(con.out(), " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n @ subroutine fsxsttwrite\n"
                       " @==========================================\n INITIALIZING ANALYSIS OUTPUT\n");
  EXPECT_TRUE(fsxsttwritecom.ltab);
  EXPECT_EQ(fsxsttwritecom.outpfnam, "fsxstt_out.txt");
}

// A file that cannot be written whole is reported, never as completed.
TEST_F(resultfile, WriteFailure) {
  makeset(100, 2, 30);
  qeltest::tempdir tmp;
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldsig = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 2000;
  setrlimit(RLIMIT_FSIZE, &small);
  int n = 30, a = 1, b = 30, c = 1, d = 2, itype = 302;
  console con(tmp.file("full.txt") + "\n\n");
  fsxsttwrite(n, a, b, c, d, itype, mode_caller);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldsig);
  EXPECT_TRUE(qeltest::inorder(con.out(), {" ///               WARNING               ///",
                                            " OUTPUT FILE HAS NOT BEEN WRITTEN", " ====> RESULTS ARE UNSAVED",
                                            " ===> HIT RETURN TO CONTINUE"}))
      << con.out();
  EXPECT_FALSE(has(con.out(), "WRITING COMPLETED"));
  EXPECT_FALSE(has(con.out(), " closed"));
  EXPECT_FALSE(sys::uisopen(fsxsttwrite_unit));
}

// A name longer than the kept 30 characters is opened and shown whole; the
// name kept for the next opening is its first 30 characters.
TEST_F(resultfile, LongNameOpenedWhole) {
  makeset(100, 1, 1);
  qeltest::tempdir tmp;
  const std::string name = "a_result_file_name_of_forty_chars_long.t";
  int n = 1, a = 1, b = 1, c = 1, d = 1, itype = 100;
  console con(tmp.file(name) + "\n");
  fsxsttwrite(n, a, b, c, d, itype, mode_caller);
  EXPECT_TRUE(std::filesystem::exists(tmp.file(name)));
  EXPECT_TRUE(has(con.out(), " OUTPUT FILE NAME = " + tmp.file(name) + "\n")) << con.out();
  EXPECT_TRUE(has(con.out(), " output file " + tmp.file(name) + " closed\n")) << con.out();
  EXPECT_EQ(fsxsttwritecom.outpfnam.str(), tmp.file(name).substr(0, 30));
}
