// The fault-slip reader: every column format read from a small file (values,
// ranges, matrices, second planes, ids, labels, names), the completion steps
// and their lines, the dialogue (type to read, formats kept or reset, refused
// answers and types, the reset paths) and the ways a format path may leave.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "fault/egfs.h"
#include "fault/faulttest.h"
#include "fault/fsread.h"
#include "fault/fsreadetc.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "math/angles.h"
#include "math/euler.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::countof;
using qeltest::has;
using qeltest::inorder;

namespace {

auto& b = fsblk1;
auto& t = fsblk2;

constexpr float tol = 2e-5f;   // radians

float value(int i, int iv) { return b.rfs(i, b.jfsacol(iv)); }

bool iscoord(int iv) {
  for (int c = 1; c <= b.nccfs; ++c)
    if (b.ivccfs(c) == iv) return true;
  return false;
}

class fsreader : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::fillangles();
    console quiet;
    int id = 0;
    fstype(id, 5);
    fsread0(5);
    fsreadcom = fsreadblk{};
  }
  void TearDown() override { sys::uclose(fsread_unit); }
  static void settype(int id) {
    console quiet;
    fstype(id, 1);
  }
  // One visit of the reader on the typed answers; level 2 on unless asked.
  static std::string visit(const std::string& answers, bool level2 = true) {
    console con(answers);
    iocom.lwito(2) = level2;
    fsread0(0);
    iocom.lwito(2) = true;
    return con.out();
  }
  // A column file of two header lines and the data lines given; two blank
  // lines at its end give the four lines the header dialogue shows.
  std::string fixture(const std::string& data) {
    const std::string path = dir.file("faults.txt");
    qeltest::writefile(path, "'Test set'\n'a' 'b' 'c' 'd' 'e' 'f' 'g' 'h' 'i'\n" + data + "\n\n");
    return path;
  }
  // Reads the file in the current type and format, accepting every menu.
  static std::string readfile(const std::string& path) {
    return visit("1000\n" + path + "\n99\n99\n1000\n99\n");
  }
  qeltest::tempdir dir;
};

// Per case: the variables 1..nvarfs of each datum as they should be stored,
// angles in degrees (coordinates as read).
struct colcase {
  int id, fmt;
  const char* data;
  std::vector<std::vector<float>> want;
};

const colcase colcases[] = {
    {100, 1, "30 60 90\n-90 45 -180\n725 20 190\n",
     {{30, 60, 90}, {270, 45, 180}, {5, 20, -170}}},
    {110, 1, "10 20 30 -5\n", {{10, 20, 30, -5}}},
    {150, 1, "370 50 -10 -20 30\n", {{10, 50, -10, 340, 30}}},
    {300, 1, "30 60 90 200 35 80\n", {{30, 60, 90, 200, 35, 80}}},
    {300, 2, "30 60 90\n0 45 -90\n", {{30, 60, 90, 210, 30, 90}, {0, 45, -90, 180, 45, -90}}},
    {313, 1, "30 60 90 210 30 90 1.5 2.5 -3\n", {{1.5f, 2.5f, -3, 30, 60, 90, 210, 30, 90}}},
    {313, 2, "30 60 90 1.5 2.5 -3\n", {{1.5f, 2.5f, -3, 30, 60, 90, 210, 30, 90}}},
    {320, 1, "0 45 -90 180 45 -90\n", {{0, 45, -90, 180, 45, -90}}},
    {323, 1, "0 45 -90 180 45 -90 7 8 9\n", {{7, 8, 9, 0, 45, -90, 180, 45, -90}}},
    {400, 1, "360 95\n", {{0, 95}}},
    {411, 1, "10 20 -1234.5\n", {{10, 20, -1234.5f}}},
    {400, 2, "40 0\n", {{270, 40}}},
    {411, 2, "40 0 12.5\n", {{270, 40, 12.5f}}},
};

// Rebuilt from the stored angles, the slip of each plane of datum i is the
// normal of the other (up to sign), and the computed dip lies in [0, pi/2].
void expectauxiliary(int i) {
  float eg[2][9];
  for (int ip = 1; ip <= 2; ++ip) {
    const float az = value(i, b.ivazi(ip)), dp = value(i, b.ivdip(ip)), rk = -value(i, b.ivrak(ip));
    eu2se123(eg[ip - 1], &az, &dp, &rk, 1, 1);
  }
  auto dot = [](const float* u, const float* v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; };
  EXPECT_NEAR(std::fabs(dot(eg[0], eg[1] + 6)), 1.0f, 1e-4f) << "datum " << i;
  EXPECT_NEAR(std::fabs(dot(eg[0] + 6, eg[1])), 1.0f, 1e-4f) << "datum " << i;
  EXPECT_GE(value(i, b.ivdip(2)), 0.0f);
  EXPECT_LE(value(i, b.ivdip(2)), anglerad.pi1o2 + tol);
}

}  // namespace

TEST_F(fsreader, ReadsEveryColumnFormat) {
  for (const colcase& c : colcases) {
    SCOPED_TRACE("type " + std::to_string(c.id) + " format " + std::to_string(c.fmt));
    settype(c.id);
    b.ifmtfsin = c.fmt;
    b.egfs(1)(1, 1, 1) = 7.0f;   // must stay where no matrix is built
    for (int i = 1; i <= 3; ++i) t.cfs(i, 1) = "old";
    const std::string path = fixture(c.data);
    const std::string out = readfile(path);
    const int n = static_cast<int>(c.want.size());
    ASSERT_EQ(b.idtypfs(b.itypfs), c.id);
    ASSERT_EQ(b.nfs, n);
    EXPECT_EQ(t.titlefs.trim(), "Test set");
    EXPECT_EQ(t.filefs.trim(), path);
    EXPECT_FALSE(sys::uisopen(fsread_unit));
    for (int i = 1; i <= n; ++i) {
      for (int iv = 1; iv <= b.nvarfs; ++iv) {
        const float w = c.want[i - 1][iv - 1];
        EXPECT_NEAR(value(i, iv), iscoord(iv) ? w : rad(w), tol) << "datum " << i << " variable " << iv;
      }
      EXPECT_EQ(b.ifs(i, b.jfsacol(b.ivind)), i);
      EXPECT_EQ(t.cfs(i, 1).trim(), b.nmultfs == 2 ? std::to_string(i) : "old");
    }
    EXPECT_EQ(t.ifscolnam(b.jfsacol(b.ivind)).trim(), "added id");
    if (b.nmultfs == 2) {
      EXPECT_EQ(t.cfscolnam(1).trim(), "added labe");
    }
    EXPECT_EQ(t.varfsnam(b.ivazi(1)).trim(), b.nmultfs == 2 ? "strike_1" : "strike");
    // The matrices are those of the stored angles, plane by plane.
    for (int ip = 1; ip <= (b.lfsadri ? b.nmultfs : 0); ++ip) {
      std::vector<float> az(n), dp(n), rk(n);
      eg2sdr(az.data(), dp.data(), rk.data(), &b.egfs(ip)(1, 1, 1), n, mfs);
      for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(az[i - 1], value(i, b.ivazi(ip)), tol);
        EXPECT_NEAR(dp[i - 1], value(i, b.ivdip(ip)), tol);
        EXPECT_NEAR(rk[i - 1], value(i, b.ivrak(ip)), tol);
      }
    }
    if (!b.lfsadri) {
      EXPECT_EQ(b.egfs(1)(1, 1, 1), 7.0f);
      EXPECT_FALSE(has(out, "Building EG"));
    }
    const bool dipdir = (c.id == 400 || c.id == 411) && c.fmt == 2;
    EXPECT_EQ(has(out, " Converting dip direction to strike"), dipdir);
    EXPECT_EQ(has(out, "dip_direct"), dipdir);
  }
}

// One plane per datum: the computed plane 2 and the names of its columns.
TEST_F(fsreader, SecondPlaneColumnsNamed) {
  settype(300);
  b.ifmtfsin = 2;
  const std::string out = readfile(fixture("30 60 90\n"));
  EXPECT_EQ(t.rfscolnam(4).trim(), "strike.2");
  EXPECT_EQ(t.rfscolnam(5).trim(), "dip.2");
  EXPECT_EQ(t.rfscolnam(6).trim(), "rak.2");
  EXPECT_TRUE(inorder(out, {" Normalizing 1st nodal plane angles", " 1st plane strike,dip,rake -> radians",
                            " Computing EG matrix", " Computing 2nd nodal plane",
                            " Normalizing 2nd nodal plane angles", " Creating ID number"}));
}

// Degenerate first planes: vertical, horizontal, vertical slip (a
// horizontal second plane), rakes of 180 and -90.
TEST_F(fsreader, SecondPlaneOfDegenerateMechanisms) {
  settype(300);
  b.ifmtfsin = 2;
  readfile(fixture("45 90 0\n10 0 30\n0 90 90\n20 30 180\n20 30 -90\n"));
  ASSERT_EQ(b.nfs, 5);
  for (int i = 1; i <= b.nfs; ++i) expectauxiliary(i);
  EXPECT_NEAR(value(1, b.ivdip(2)), anglerad.pi1o2, tol);
  EXPECT_NEAR(value(2, b.ivdip(2)), anglerad.pi1o2, tol);
  EXPECT_NEAR(value(3, b.ivdip(2)), 0.0f, tol);
}

// More records than the set holds: the first 1100 are kept.
TEST_F(fsreader, ArrayLimit) {
  settype(100);
  b.ifmtfsin = 1;
  std::string data;
  for (int i = 0; i <= mfs; ++i) data += std::to_string(i % 360) + " 45 10\n";
  const std::string out = visit("1000\n" + fixture(data) + "\n99\n99\n1000\n\n99\n");
  EXPECT_TRUE(has(out, "The array size has been reached"));
  EXPECT_EQ(b.nfs, mfs);
  EXPECT_NEAR(value(mfs, 1), rad(static_cast<float>((mfs - 1) % 360)), tol);
  EXPECT_EQ(b.ifs(mfs, 1), mfs);
}

// The header lines alone: a set of the type with no data, every step told.
TEST_F(fsreader, EmptyDataPart) {
  settype(100);
  b.ifmtfsin = 1;
  const std::string path = dir.file("empty.txt");
  qeltest::writefile(path, "'Test set'\n'a' 'b' 'c'\n");
  // Too short for four lines shown: the header dialogue warns, two are shown.
  const std::string out = visit("1000\n" + path + "\n\n100\n2\n99\n99\n1000\n99\n");
  EXPECT_EQ(b.idtypfs(b.itypfs), 100);
  EXPECT_EQ(b.nfs, 0);
  EXPECT_TRUE(inorder(out, {" Normalizing strike, dip, rake", " strike, dip, rake -> radians",
                            " Building EG: strike,dip,-rake -> EG", " Creating ID number"}));
  EXPECT_EQ(t.ifscolnam(1).trim(), "added id");
}

// The file columns handed to the column reader, and the count of variables.
TEST_F(fsreader, FileColumnsPerFormat) {
  struct fc {
    int id, fmt;
    std::vector<int> cols;   // file column of the real variables 1..nvarfs
  };
  const fc cases[] = {
      {313, 1, {7, 8, 9, 1, 2, 3, 4, 5, 6}},
      {313, 2, {4, 5, 6, 1, 2, 3, 4, 5, 6}},
      {323, 1, {7, 8, 9, 1, 2, 3, 4, 5, 6}},
      {300, 2, {1, 2, 3, 4, 5, 6}},
      {400, 2, {2, 1}},
      {411, 2, {2, 1, 3}},
  };
  for (const fc& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.id) + " format " + std::to_string(c.fmt));
    settype(c.id);
    b.ifmtfsin = c.fmt;
    const std::string path = fixture("");
    // Leave the column reader without reading: the columns stay as handed.
    const std::string out = visit("1000\n" + path + "\n99\n99\n99\n\n99\n");
    for (int v = 1; v <= static_cast<int>(c.cols.size()); ++v) EXPECT_EQ(b.jfsfcol(v), c.cols[v - 1]);
    const int nvar = (c.id == 313 && c.fmt == 2) ? 6 : (c.id == 300 ? 3 : static_cast<int>(c.cols.size()));
    EXPECT_TRUE(has(out, " Planning to read     :" + std::string(3 - std::to_string(nvar).size() + 1, ' ') +
                             std::to_string(nvar)));
  }
}

// The completion steps: their lines, by type and flags, with one datum.
TEST_F(fsreader, CompletionLines) {
  struct pc {
    int id;
    bool lcompnp2, ldeg, lindex;
    std::vector<std::string> lines;
  };
  const pc cases[] = {
      {300, true, true, true,
       {" Normalizing 1st nodal plane angles", " 1st plane strike,dip,rake -> radians",
        " Computing EG matrix", " Computing 2nd nodal plane", " Normalizing 2nd nodal plane angles",
        " Creating ID number"}},
      {300, false, true, false,
       {" Normalizing strike, dip, rake", " strike, dip, rake -> radians",
        " Building EG: strike,dip,-rake -> EG"}},
      {400, false, true, true,
       {" Normalizing strike, dip", " strike, dip, rake -> radians", " Creating ID number"}},
      {110, false, true, true,
       {" Normalizing strike, dip, rake", " strike, dip, rake -> radians",
        " Building EG: strike,dip,-rake -> EG", " rake range -> radians", " Creating ID number"}},
      {110, false, false, false,
       {" Normalizing strike, dip, rake", " Building EG: strike,dip,-rake -> EG"}},
      {150, false, true, true,
       {" Normalizing strike, dip, rake", " strike, dip, rake -> radians",
        " Building EG: strike,dip,-rake -> EG", " Normalizing bedding strike, dip",
        " bedding strike, dip -> radians", " Creating ID number"}},
      {150, false, false, false,
       {" Normalizing strike, dip, rake", " Building EG: strike,dip,-rake -> EG",
        " Normalizing bedding strike, dip"}},
  };
  for (const pc& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.id));
    settype(c.id);
    b.nfs = 1;
    for (int iv = 1; iv <= b.nvarfs; ++iv) b.rfs(1, iv) = 10.0f;
    fsreadcom.lcompnp2 = c.lcompnp2;
    fsreadcom.ldeg = c.ldeg;
    fsreadcom.lindex = c.lindex;
    console con;
    fsreadpost();
    EXPECT_EQ(qeltest::lines(con.out()), c.lines);
  }
}

// Radians in: ranges of period 2 pi, nothing converted; ids of the file and
// their column name kept; the rake range and dips never normalised.
TEST_F(fsreader, CompletionInRadiansKeepsIds) {
  settype(110);
  b.nfs = 2;
  const float pi = anglerad.pi1o1;
  const float in[2][4] = {{-pi / 2, 2.0f, -pi, -0.5f}, {7.0f, -0.25f, 1.5f * pi, 9.0f}};
  for (int i = 1; i <= 2; ++i)
    for (int iv = 1; iv <= 4; ++iv) b.rfs(i, iv) = in[i - 1][iv - 1];
  b.ifs(1, 1) = 42;
  b.ifs(2, 1) = 43;
  t.ifscolnam(1) = "file id";
  fsreadcom = fsreadblk{};
  console quiet;
  fsreadpost();
  EXPECT_NEAR(b.rfs(1, 1), 1.5f * pi, tol);
  EXPECT_NEAR(b.rfs(1, 3), pi, tol);
  EXPECT_NEAR(b.rfs(2, 1), 7.0f - 2 * pi, tol);
  EXPECT_NEAR(b.rfs(2, 3), -0.5f * pi, tol);
  EXPECT_EQ(b.rfs(1, 2), 2.0f);
  EXPECT_EQ(b.rfs(2, 2), -0.25f);
  EXPECT_EQ(b.rfs(1, 4), -0.5f);
  EXPECT_EQ(b.rfs(2, 4), 9.0f);
  EXPECT_EQ(b.ifs(1, 1), 42);
  EXPECT_EQ(b.ifs(2, 1), 43);
  EXPECT_EQ(t.ifscolnam(1).trim(), "file id");
}

// The first visit: type 100, format 1, whatever format was used before; the
// menu as printed, and the refused answers.
TEST_F(fsreader, FirstVisitMenuAndUnknownAnswers) {
  b.ifmtfsin = 4;
  const std::string out = visit("0\n\n-1\n\n6\n\n99\n");
  EXPECT_EQ(b.ifmtfsin, 1);
  EXPECT_EQ(countof(out, " UNKNOWN ANSWER !"), 3);
  EXPECT_EQ(countof(out, " ==> BACK TO MENU WITHOUT ACTION"), 3);
  EXPECT_TRUE(inorder(out, {" READY TO READ FAULT DATA TYPE", " Type name    : FAULT+SLIP",
                            " Format name  : A&R: strike,dip,rake          ", " Format index :      1",
                            " A&R: strike,dip,rake          ... 1", " not yet available             ... 2",
                            " Dip_dir,Trend,Plunge          ... 5", " TYPE+FORMAT OK => READ FILE ...1000"}));
  EXPECT_EQ(b.itypfs, 0);   // choosing touches nothing
}

// Without output level 2 the menu is its banner alone.
TEST_F(fsreader, LevelTwoOffShowsBannerOnly) {
  const std::string out = visit("2\n99\n", false);
  EXPECT_EQ(countof(out, " @ subroutine fsread     "), 2);
  EXPECT_FALSE(has(out, "READY TO READ"));
  EXPECT_EQ(b.ifmtfsin, 2);
}

// The format kept or reset to 1 when the type to read changes; the data set
// untouched by the choice.
TEST_F(fsreader, FormatAcrossTypeChoices) {
  struct tc {
    int from, fmt, to, want;
  };
  for (const tc& c : {tc{313, 6, 300, 1}, tc{313, 3, 400, 3}, tc{313, 3, 110, 1}}) {
    settype(c.from);
    b.nfs = 5;
    b.ifmtfsin = c.fmt;
    visit("100\n" + std::to_string(c.to) + "\n99\n99\n");
    EXPECT_EQ(b.ifmtfsin, c.want);
    EXPECT_EQ(b.idtypfs(b.itypfs), c.from);
    EXPECT_EQ(b.nfs, 5);
  }
}

// The format names are cut to 30 characters.
TEST_F(fsreader, LongFormatNameCut) {
  settype(110);
  const std::string out = visit("99\n");
  EXPECT_TRUE(has(out, "\n A&R: strike,dip,rake,rake_erro... 1\n"));
}

// A type without formats (200 after rotation, or none chosen) is refused
// until a readable type is chosen.
TEST_F(fsreader, UnreadableTypeRefused) {
  settype(150);
  int id = 200;
  {
    console quiet;
    fstype(id, fstype_extend);
  }
  ASSERT_EQ(b.idtypfs(b.itypfs), 200);
  const std::string out = visit("\n200\n99\n\n99\n\n0\n99\n\n100\n99\n99\n");
  EXPECT_EQ(countof(out, " CANNOT READ FAULT DATA TYPE"), 4);
  EXPECT_EQ(countof(out, " ===> CHANGE DATA TYPE TO READ"), 4);
  EXPECT_TRUE(has(out, " READY TO READ FAULT DATA TYPE\n -------------------------------------------\n"
                       " Type name    : FAULT+SLIP\n"));
  EXPECT_EQ(b.idtypfs(b.itypfs), 200);
}

// A format without reader: refused, then the set is reset to none.
TEST_F(fsreader, FormatNotAvailableResets) {
  settype(100);
  b.nfs = 3;
  b.ifmtfsin = 2;
  const std::string out = visit("1000\n\n\n99\n");
  EXPECT_TRUE(inorder(out, {" CANNOT READ FAULT DATA TYPE", " Type name    : FAULT+SLIP",
                            " format    = not yet available             ", " WITH THIS FORMAT",
                            " INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"}));
  EXPECT_EQ(b.itypfs, 0);
  EXPECT_EQ(b.nfs, 0);
  EXPECT_EQ(t.filefs.trim(), "none");
  EXPECT_EQ(b.ifmtfsin, 2);   // the same read may be tried again
}

// Reading the loaded type again offers its file; leaving the column reader
// without reading loses the data.
TEST_F(fsreader, AbandonedReadResets) {
  settype(100);
  const std::string path = fixture("1 2 3\n");
  t.filefs = path;
  t.titlefs = "Loaded";
  b.nfs = 3;
  const std::string out = visit("1000\n\n99\n99\n99\n\n99\n");
  EXPECT_TRUE(has(out, " Default = " + path + "\n"));
  EXPECT_TRUE(inorder(out, {" EXITING WITHOUT READING DATA FILE", " INPUT FILE HAS NOT BEEN READ",
                            " ====> DATA RESET TO NONE"}));
  EXPECT_FALSE(has(out, " ERROR"));
  EXPECT_EQ(b.itypfs, 0);
  EXPECT_EQ(b.nfs, 0);
  EXPECT_EQ(t.filefs.trim(), "none");
  EXPECT_EQ(t.titlefs.trim(), "none");
}

namespace {

// A stand-in format path: it opens its file on the reader's unit, stores
// two data in degrees and leaves the way it is told.
struct standin {
  static inline fsreadway way = fsreadway::readopen;
  static inline std::string path;
  static fsreadway read(textref varexpl, int& ndatum) {
    sys::uopen(fsread_unit, path, "old");
    t.filefs = path;
    t.titlefs = "Stand-in";
    b.nfs = 2;
    for (int i = 1; i <= 2; ++i) {
      b.rfs(i, 1) = -90.0f;
      b.rfs(i, 2) = 30.0f;
      b.rfs(i, 3) = 190.0f;
      b.ifs(i, 1) = 10 + i;
    }
    fsreadcom.lcompnp2 = false;
    fsreadcom.lindex = false;
    fsreadcom.ldeg = true;
    ndatum = 7;
    if (way == fsreadway::failed) varexpl.assign("WHILE READING TITLE");
    if (way == fsreadway::gaveup) sys::uclose(fsread_unit);   // as the column reader does
    return way;
  }
};

}  // namespace

TEST_F(fsreader, WaysOfAFormatPath) {
  standin::path = fixture("");
  const fsreadpath old = fsreadroute(100, 3, standin::read);
  ASSERT_EQ(old, fsreadetc);
  struct wc {
    fsreadway way;
    std::vector<std::string> lines;
    bool kept;
  };
  const std::string file = standin::path;
  const wc cases[] = {
      {fsreadway::readopen,
       {" Input file " + file + " is closed", " Title = Stand-in", " Could read up to:   1100 DATA",
        " Actually read   :      2 DATA", " - - - - - - - - - - - - - - - - - - - - - -",
        " Normalizing strike, dip, rake", " strike, dip, rake -> radians",
        " Building EG: strike,dip,-rake -> EG"},
       true},
      {fsreadway::datumerror,
       {" WHILE READING DATA NUMBER 7", " Input file " + file + " has been closed",
        " INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"},
       false},
      {fsreadway::failed,
       {" WHILE READING TITLE", " Input file " + file + " has been closed",
        " INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"},
       false},
      {fsreadway::gaveup, {" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"}, false},
  };
  for (const wc& c : cases) {
    SCOPED_TRACE(c.lines.front());
    settype(100);
    b.ifmtfsin = 3;
    standin::way = c.way;
    const std::string out = visit("1000\n\n\n99\n");
    EXPECT_TRUE(inorder(out, c.lines));
    EXPECT_FALSE(sys::uisopen(fsread_unit));
    EXPECT_EQ(has(out, "Creating ID number"), false);
    EXPECT_EQ(has(out, "has been closed"), c.way == fsreadway::datumerror || c.way == fsreadway::failed);
    if (c.kept) {
      EXPECT_EQ(b.idtypfs(b.itypfs), 100);
      EXPECT_EQ(b.nfs, 2);
      EXPECT_NEAR(b.rfs(1, 1), rad(270.0f), tol);
      EXPECT_NEAR(b.rfs(2, 3), rad(-170.0f), tol);
      EXPECT_EQ(b.ifs(2, 1), 12);
    } else {
      EXPECT_EQ(b.itypfs, 0);
      EXPECT_EQ(t.filefs.trim(), "none");
    }
    EXPECT_EQ(b.ifmtfsin, 3);
  }
  fsreadroute(100, 3, old);
}

// Real focal mechanisms, a published set: read as single planes, then as
// one plane per datum, whose computed planes must be the auxiliary planes:
// rebuilt from the stored angles, each slip is the other plane's normal.
TEST_F(fsreader, RealMechanisms) {
  const std::string folder = std::string(QEL_SHARED_TESTDATA) + "/06_faultslip/stressinverse_west_bohemia/";
  if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no shared test data";
  // By its name in the test's folder, as a user types it.
  const qeltest::workfolder here(dir);
  const std::string name = here.take(folder + "West_Bohemia_mechanisms.dat");
  settype(100);
  b.ifmtfsin = 1;
  readfile(name);
  EXPECT_EQ(b.nfs, 167);
  EXPECT_NEAR(b.rfs(1, 1), rad(152.64276f), tol);
  EXPECT_NEAR(b.rfs(1, 2), rad(62.186955f), tol);
  EXPECT_NEAR(b.rfs(1, 3), rad(-36.060595f), tol);

  settype(300);
  b.ifmtfsin = 2;
  readfile(name);
  ASSERT_EQ(b.nfs, 167);
  for (int i = 1; i <= b.nfs; ++i) expectauxiliary(i);
}
