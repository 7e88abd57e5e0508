// Field-notebook tables: the quadrant readers on faille and free-format
// records (values, repairs and their boxes, end record, limits, unreadable
// records), the trend-plunge reader (movement codes, up-dip trends, slip
// lines off their plane, skipped records), the read entry through the
// reader's dialogue, and the tables of the writer read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fault/faulttest.h"
#include "fault/fsread.h"
#include "fault/fsreadetc.h"
#include "fault/fstype.h"
#include "fault/fswrite.h"
#include "general/mode.h"
#include "math/angles.h"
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

constexpr float tol = 1e-3f;        // degrees
constexpr float tolr = 2e-5f;       // radians
constexpr int unit = fsread_unit;
const std::string pauses(200, '\n');   // box pauses answered

// A faille record: the fields at their columns, the rest blank.
struct faille {
  std::string strike, dip, dh, pitch, rh, azslip, ft, id;
};
std::string failleline(const faille& f) {
  std::string r(72, ' ');
  auto at = [&r](int c1, int w, const std::string& s) {
    r.replace(c1 - 1 + w - static_cast<int>(s.size()), s.size(), s);
  };
  at(3, 3, f.strike);
  at(10, 2, f.dip);
  at(17, 1, f.dh);
  at(21, 2, f.pitch);
  at(26, 1, f.rh);
  at(29, 3, f.azslip);
  at(35, 1, f.ft);
  at(70, 3, f.id);
  return r;
}
const std::string endrecord = "  450";

// The line naming the procedure in a warning box or an error box.
std::string boxname(const std::string& name, const std::string& frame) {
  std::string f = "       subroutine " + name;
  f.resize(35, ' ');
  return " " + frame + " " + f + " " + frame;
}
// The first of the lines `want` not found in `out` in their order; "" when
// all are there.
std::string missing(const std::string& out, const std::vector<std::string>& want) {
  const std::vector<std::string> got = qeltest::lines(out);
  std::size_t k = 0;
  for (const auto& l : got)
    if (k < want.size() && l == want[k]) ++k;
  return k < want.size() ? want[k] : "";
}

std::string warnof(const std::string& name) { return boxname(name, "///"); }
std::string errof(const std::string& name) { return boxname(name, "***"); }

class etcreader : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::fillangles();
    console quiet;
    int id = 0;
    fstype(id, 5);
    fsread0(5);
    fswrite0(5);
    fsreadcom = fsreadblk{};
  }
  void TearDown() override {
    sys::uclose(unit);
    sys::uclose(fswrite_unit);
  }
  // The data lines in a file opened on the reader's unit.
  void openwith(const std::string& data) {
    const std::string path = dir.file("records.txt");
    qeltest::writefile(path, data);
    ASSERT_TRUE(sys::uopen(unit, path, "old"));
  }
  static void settype(int id) {
    console quiet;
    fstype(id, 1);
  }
  // One visit of the reader's dialogue on the typed answers.
  static std::string visit(const std::string& answers) {
    console con(answers);
    try {
      fsread0(0);
    } catch (const qeltest::runstopped&) {
      ADD_FAILURE() << "input ended:\n" << con.out();
    }
    return con.out();
  }
  // The file read in type id and format ifmt, every menu accepted and every
  // box let pass (the reader's menu passes over the empty lines left).
  std::string readas(int id, int ifmt, const std::string& text, const std::string& name = "in.txt") {
    settype(id);
    b.ifmtfsin = ifmt;
    const std::string path = dir.file(name);
    qeltest::writefile(path, text);
    return visit("1000\n" + path + "\n" + pauses + "99\n");
  }
  qeltest::tempdir dir;
};

// The quadrant readers' output, degrees, one row per datum.
struct quad {
  float az, dip, rake;
  int id;
};
void expectrows(const std::vector<quad>& got, const std::vector<quad>& want, float raketol) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].az, want[i].az, tol) << i;
    EXPECT_NEAR(got[i].dip, want[i].dip, tol) << i;
    EXPECT_NEAR(got[i].rake, want[i].rake, raketol) << i;
    EXPECT_EQ(got[i].id, want[i].id) << i;
  }
}
struct quadrun {
  std::vector<quad> got;
  int ierr;
  std::string out;
};

// retfs2ak (type 100) or retfp2ak (type 400, rake left 0) on the records.
quadrun readquad(bool slip, int iformat, int md = 1100) {
  static float az[mfs], dp[mfs], rk[mfs];
  static int ids[mfs];
  quadrun r{};
  int ndat = -1;
  console con(pauses);
  if (slip) {
    retfs2ak(az, dp, rk, ids, md, unit, r.ierr, ndat, iformat);
  } else {
    retfp2ak(az, dp, ids, md, unit, r.ierr, ndat, iformat);
  }
  for (int i = 0; i < ndat; ++i) r.got.push_back({az[i], dp[i], slip ? rk[i] : 0.0f, ids[i]});
  r.out = con.out();
  return r;
}

struct quadcase {
  const char* what;
  bool slip;
  int iformat;
  std::string data;
  std::vector<quad> want;
  int ierr;
  std::vector<std::string> lines;   // in this order in the output
};

// azimuth 75 on strike 30 dip 45: rake -acos(cos 45 / sqrt(1 + (sin 45 tan 45)^2))
const float rakeaz = -54.7356f;

const std::vector<quadcase> quadcases = {
    {"faille with its end record", true, etc_fixed,
     failleline({"47", "61", "S", "80", "E", "", "N", "1"}) + "\n" +
         failleline({"120", "30", "N", "20", "W", "", "I", "2"}) + "\n" +
         failleline({"30", "45", "E", "", "", "75", "N", "3"}) + "\n" + endrecord + "\n" +
         failleline({"10", "10", "E", "10", "N", "", "N", "4"}) + "\n",
     {{47, 61, -80, 1}, {300, 30, 160, 2}, {30, 45, rakeaz, 3}},
     0,
     {}},
    {"faille without its end record", true, etc_fixed,
     failleline({"47", "61", "S", "80", "E", "", "N", "1"}) + "\n",
     {{47, 61, -80, 1}},
     1,
     {warnof("retfs2ak"), " Reached end of file without 450"}},
    {"faille: blanks inside a field count for nothing", true, etc_fixed,
     [] {
       std::string l = failleline({"45", "60", "S", "80", "E", "", "N", "7"});
       l.replace(2, 3, "4 5");
       l.replace(69, 3, "7  ");
       return l;
     }() + "\n" + endrecord,
     {{45, 60, -80, 7}},
     0,
     {}},
    {"faille: a pitch without its letter is a repaired pitch of 90", true, etc_fixed,
     failleline({"30", "45", "E", "30", "", "", "N", "5"}) + "\n" + endrecord + "\n",
     {{30, 45, -90, 5}},
     1,
     {" INCONSISTENT SLIP DATA !", " in data number      1", " ==> ERROR in rake conversion",
      " ==> ERROR has been recovered", " ==> by modifying the data", " ==> INPUT FILE NEEDS CORRECTIONS"}},
    {"faille: a blank line is a repaired datum of zeros", true, etc_fixed,
     "\n" + endrecord + "\n",
     {{0, 0, 0, 0}},
     1,
     {" in data number      1", " ==> ERROR in azimuth conversion"}},
    {"faille: a decimal point in an integer field", true, etc_fixed,
     failleline({"47", "61", "S", "80", "E", "", "N", "1"}) + "\n" +
         failleline({"4.7", "61", "S", "80", "E", "", "N", "2"}) + "\n" + endrecord + "\n",
     {{47, 61, -80, 1}},
     2,
     {" when trying to read      2 th data", " Unrecoverable error", " ==> ABORT FILE READING"}},
    {"faille: the end record's other fields are read too", false, etc_fixed,
     failleline({"47", "61", "S", "", "", "", "", "1"}) + "\n  450    x\n",
     {{47, 61, 0, 1}},
     2,
     {" when trying to read      2 th data"}},
    {"faille plane: columns of the slip are not read", false, etc_fixed,
     failleline({"120", "30", "N", "xx", "?", "y.z", "!", "9"}) + "\n" + endrecord + "\n",
     {{300, 30, 0, 9}},
     0,
     {}},
    {"free: pitch, slip azimuth by 'a' and 'A', strike 450 wrapped", true, etc_free,
     "47 61 S 80 E N 1\n120,30,'N',20,'W','I',2\n\n30 45 E 75 a N 3\n30,45,E\n 75 A N 4\n"
     "450 30 S 10 E I 5\n",
     {{47, 61, -80, 1}, {300, 30, 160, 2}, {30, 45, rakeaz, 3}, {30, 45, rakeaz, 4}, {90, 30, 170, 5}},
     0,
     {" input strike out of [0,360["}},
    {"free: lower-case letters are wrong letters", true, etc_free,
     "30 45 e 10 n n 1\n",
     {{30, 45, 90, 1}},
     1,
     {" incorrect dip quadrant", " input rake hemis = n", " input fault type = n", " in data number      1",
      " ==> ERROR in azimuth conversion"}},
    {"free: the slip along the strike is strike-slip", true, etc_free,
     "30 45 E 30 A N 1\n30 45 E 120 A S 2\n",
     {{30, 45, 0, 1}, {30, 45, -90, 2}},
     1,
     {" strike slip movement", " in data number      1", " dip slip movement", " in data number      2"}},
    {"free: slip azimuth on a vertical plane", true, etc_free,
     "30 90 E 75 A N 1\n",
     {{30, 89, -89.0002f, 1}},
     1,
     {" Cannot define slip by azimuth", " in data number      1"}},
    {"free plane: four values a record", false, etc_free,
     "47 61 S 1\n120 30 N 2 extra\n",
     {{47, 61, 0, 1}, {300, 30, 0, 2}},
     0,
     {}},
    {"free: a word where a number is expected", true, etc_free,
     "47 61 S 80 E N 1\nforty 61 S 80 E N 2\n",
     {{47, 61, -80, 1}},
     2,
     {" when trying to read      2 th data", " ==> ABORT FILE READING"}},
    {"free: a record cut by the end of the file is dropped", true, etc_free,
     "47 61 S 80 E N 1\n10 20 E\n",
     {{47, 61, -80, 1}},
     0,
     {}},
};

}  // namespace

TEST_F(etcreader, QuadrantRecords) {
  for (const quadcase& c : quadcases) {
    SCOPED_TRACE(c.what);
    openwith(c.data);
    const quadrun r = readquad(c.slip, c.iformat);
    sys::uclose(unit);
    EXPECT_EQ(r.ierr, c.ierr);
    expectrows(r.got, c.want, tol);
    EXPECT_EQ(missing(r.out, c.lines), "");
    EXPECT_FALSE(has(r.out, "fully read"));
  }
}

// The boxes of a faulty datum come in this order: plane, slip, then the
// reader's own; each pauses.
TEST_F(etcreader, BoxesOfAFaultyDatum) {
  openwith("30 95 w 10 x N 1\n");
  const quadrun r = readquad(true, etc_free);
  EXPECT_EQ(r.ierr, 1);
  EXPECT_TRUE(inorder(r.out, {errof("addh2ad"), " input dip out of [0,90]",
                              warnof("addh2ad"), " incorrect dip quadrant",
                              errof("addh2ad"), " INCONSISTENT STRIKE & DIP DATA !",
                              errof("arrhft2r"), " input rake hemis = x",
                              errof("arrhft2r"), " INCONSISTENT SLIP DATA !",
                              errof("retfs2ak"), " in data number      1",
                              " ==> ERROR in azimuth conversion"}));
  EXPECT_EQ(countof(r.out, " ===> HIT RETURN TO CONTINUE"), 6);
}

// Fault, slip and bedding: ten values; the bedding converted between the
// plane and the slip, and named in the box after the fault and the rake.
TEST_F(etcreader, BeddingRecords) {
  struct bc {
    std::string data;
    std::vector<float> want;   // strike, dip, rake, bedding strike, bedding dip
    int ierr;
    std::string box;
  };
  const bc cases[] = {
      {"47 61 S 80 E N 1 120 30 N\n", {47, 61, -80, 300, 30}, 0, ""},
      {"47 61 S 80 E N 1\n 120 30 n\n", {47, 61, -80, 120, 30}, 1, " ==> ERROR in strat azimuth conversion"},
      {"47 61 S 80 E X 1 120 30 n\n", {47, 61, 100, 120, 30}, 1, " ==> ERROR in rake conversion"},
      {"47 61 x 80 E X 1 120 30 n\n", {47, 61, 100, 120, 30}, 1, " ==> ERROR in fault azimuth conversion"},
  };
  float az[2], dp[2], rk[2], saz[2], sdp[2];
  int ids[2];
  for (const bc& c : cases) {
    SCOPED_TRACE(c.data);
    openwith(c.data);
    int ierr = -1, ndat = -1;
    console con(pauses);
    remfss02ak(az, dp, rk, saz, sdp, ids, 2, unit, ierr, ndat);
    sys::uclose(unit);
    ASSERT_EQ(ndat, 1);
    EXPECT_EQ(ierr, c.ierr);
    const float got[5] = {az[0], dp[0], rk[0], saz[0], sdp[0]};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(got[k], c.want[k], tol) << k;
    EXPECT_EQ(ids[0], 1);
    if (!c.box.empty()) {
      EXPECT_TRUE(inorder(con.out(), {" in data number      1", c.box}));
    }
  }
}

// The most data stored: the warning after the md-th datum, whatever follows.
TEST_F(etcreader, QuadrantLimits) {
  struct lc {
    int iformat, records;
    bool end;
  };
  for (const lc& c : {lc{etc_fixed, mfs, true}, lc{etc_fixed, mfs + 1, true}, lc{etc_free, mfs + 1, false}}) {
    SCOPED_TRACE(std::to_string(c.iformat) + " " + std::to_string(c.records));
    std::string data;
    for (int i = 1; i <= c.records; ++i) {
      const std::string id = std::to_string(i % 1000);
      data += (c.iformat == etc_fixed ? failleline({"10", "20", "E", "", "", "", "", id}) : "10 20 E " + id) + "\n";
    }
    if (c.end) data += endrecord + "\n";
    openwith(data);
    const quadrun r = readquad(false, c.iformat);
    sys::uclose(unit);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.got.size(), static_cast<std::size_t>(mfs));
    EXPECT_EQ(r.got.back().id, mfs % 1000);
    EXPECT_TRUE(inorder(r.out, {" data have not have been fully read", " Stopped at max nb of data =   1100"}));
  }
}

namespace {

// rtpfs2ak's output: strike, dip, rake in degrees, id.
struct tprun {
  std::vector<quad> got;
  int ierr;
  std::string out;
};
tprun readtp(int mdat = 1100) {
  static float s[mfs], d[mfs], r[mfs];
  static int ids[mfs];
  tprun run{};
  int ndat = -1;
  console con(pauses);
  rtpfs2ak(s, d, r, ids, ndat, run.ierr, mdat, unit, 1);
  for (int i = 0; i < ndat; ++i) run.got.push_back({deg(s[i]), deg(d[i]), deg(r[i]), ids[i]});
  run.out = con.out();
  return run;
}

struct tpcase {
  const char* what;
  std::string data;
  std::vector<quad> want;
  int ierr;
  std::vector<std::string> lines;
  std::vector<std::string> absent;
};

const std::vector<tpcase> tpcases = {
    {"down the dip: codes 2, 1, 3, 4", "90 60 90 60 2 1\n90 60 90 60 1 2\n90 60 90 60 3 3\n90 60 90 60 4 4\n",
     {{0, 60, -90, 1}, {0, 60, 90, 2}, {0, 60, -90, 3}, {0, 60, -90, 4}},
     0,
     {},
     {" SLIP OUT OF PLANE:", " UPDIP INPUT SLIP:"}},
    {"a trend up the plane is turned", "90 40 270 40 2 7\n",
     {{0, 40, -90, 7}},
     1,
     {warnof("rtpfs2ak"), " UPDIP INPUT SLIP:", " stored line # =      1",
      " input line #  =      1", " input id      =      7", " dip direction =     90.000",
      " plane strike  =      0.000", " plane dip     =     40.000", " slip trend    =    270.000",
      " slip plunge   =     40.000", " movement #    =      2", " Dazim = trend-strike:",
      " Dazim         =    -90.000", " Dazim SHOULD BE in [0,180]", " ===> TAKING OPPOSITE TREND",
      " slip trend   =     90.000", " Dazim        =     90.000"},
     {}},
    {"a slip line 20 degrees off its plane", "90 40 90 20 2 8\n",
     {{0, 40, -90, 8}},
     1,
     {errof("rtpfs2ak"), " SLIP OUT OF PLANE:", " stored line # =      1",
      " slip plunge   =     20.000", " movement #    =      2", " Dazim = trend-strike:", " Dazim         =     90.000",
      " A = (slip,plane) angle:", " A             =     20.000", " A threshold 1 =      3.000",
      " A threshold 2 =     10.000", " A > threshold2", " ===> DATA NEED VERIFICATION", " Calculations rely on",
      " plunge for dip > 60 deg", " trend  for dip < 60 deg"},
     {}},
    {"3 to 10 degrees off: a warning only", "90 40 90 35 2 9\n",
     {{0, 40, -90, 9}},
     0,
     {warnof("rtpfs2ak"), " SLIP OUT OF PLANE:", " A             =      5.000",
      " threshold2 > A > threshold1"},
     {}},
    {"less than 3 degrees off: nothing", "90 40 90 38 2 9\n", {{0, 40, -90, 9}}, 0, {}, {" SLIP OUT OF PLANE:"}},
    {"reverse on a steep plane: conflicting signs", "90 80 0 10 1 3\n",
     {{0, 80, 169.8459f, 3}},
     1,
     {" CONFLICTING SLIP SENSE:"},
     {" SLIP OUT OF PLANE:"}},
    {"vertical plane, slip along the strike: codes 4 and 3", "90 90 0 0 4 1\n90 90 0 0 3 2\n",
     {{0, 90, 0, 1}, {0, 90, 180, 2}},
     0,
     {},
     {" CONFLICTING SLIP SENSE:"}},
    {"a dip direction below 90 gives a negative strike", "30 45 30 45 2 1\n", {{-60, 45, -90, 1}}, 0, {}, {}},
    {"skipped records keep their row",
     "90 40 90 40 2 1\n90 40 90 41 2 2\n90 40 90 -1 2 3\n90 90.5 90 40 2 4\n90 40 90 40 0 5\n"
     "90 40 90 40 5 6\n90 40 90 40 2 7\n",
     {{0, 40, -90, 1}, {0, 40, -90, 7}},
     0,
     {" ERRONEOUS SLIP PLUNGE:", " input line #  =      2", " input id      =      2",
      " plunge SHOULD BE in [0,dip]", " ===> SKIPPING DATA", " ERRONEOUS SLIP PLUNGE:", " ERRONEOUS PLANE DIP:",
      " dip angle     =     90.500", " dip SHOULD BE in [0,90]", " NO MOVEMENT TYPE:", " movement #    =      0",
      " movement # SHOULD BE in [1,4]", " NO MOVEMENT TYPE:", " input line #  =      6"},
     {}},
    {"a word where a number is expected", "90 40 90 40 2 1\n90 40 90 40 2 2\n90 forty 90 40 2 3\n",
     {{0, 40, -90, 1}, {0, 40, -90, 2}},
     2,
     {" when trying to read      3 th data", "      in file line #      3", " Unrecoverable error",
      " ===> ABORTING FILE READING"},
     {}},
};

}  // namespace

TEST_F(etcreader, TrendPlungeRecords) {
  for (const tpcase& c : tpcases) {
    SCOPED_TRACE(c.what);
    openwith(c.data);
    const tprun r = readtp();
    sys::uclose(unit);
    EXPECT_EQ(r.ierr, c.ierr);
    expectrows(r.got, c.want, 2e-3f);
    EXPECT_EQ(missing(r.out, c.lines), "");
    for (const std::string& l : c.absent) EXPECT_FALSE(has(r.out, l)) << l;
  }
}

// The trend exactly against the strike on a steep plane, turned by the
// movement code to Dazim 0 with the plunge upward: a rake and the error
// flag, and the next record read.
TEST_F(etcreader, TrendPlungeRakeAtDazimZero) {
  openwith("90 70 180 5 4 1\n90 70 180 5 1 2\n90 40 90 40 2 3\n");
  const tprun r = readtp();
  EXPECT_EQ(r.ierr, 1);
  ASSERT_EQ(r.got.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_GE(r.got[i].rake, -180.0f - tol);
    EXPECT_LE(r.got[i].rake, 180.0f + tol);
  }
  EXPECT_NEAR(r.got[2].rake, -90.0f, tol);
}

TEST_F(etcreader, TrendPlungeLimit) {
  std::string data;
  for (int i = 1; i <= mfs + 1; ++i) data += "90 40 90 40 2 " + std::to_string(i) + "\n";
  openwith(data);
  const tprun r = readtp();
  EXPECT_EQ(r.ierr, 0);
  ASSERT_EQ(r.got.size(), static_cast<std::size_t>(mfs));
  EXPECT_EQ(r.got.back().id, mfs);
  EXPECT_TRUE(inorder(r.out, {" data have not have been fully read", " Stopped at max nb of data =   1100"}));
}

// ----- the read entry, through the reader's dialogue -----

namespace {

float col(int i, int iv) { return deg(b.rfs(i, b.jfsacol(iv))); }
int idof(int i) { return b.ifs(i, b.jfsacol(b.ivind)); }

}  // namespace

// Every pair of these formats: the set completed in radians, ids and
// column names from the entry, the header settings of the format.
TEST_F(etcreader, EntryReadsEveryPair) {
  struct ec {
    int id, ifmt;
    std::string text;
    std::vector<float> want;   // datum 1: the variables of the type, degrees
    std::vector<std::string> names;
    std::vector<int> head;     // idisp, iskip, ititle, iheader
  };
  const ec cases[] = {
      {100, 3, "'Quad set'\n'strike' 'dip' 'dd' 'slip' 'sd' 'typ' 'nb'\n120 30 N 20 W I 42\n\n",
       {300, 30, 160}, {"Strike", "Dip", "Rake"}, {4, 2, 1, 2}},
      {100, 4, "Quad\n" + failleline({"120", "30", "N", "20", "W", "", "I", "42"}) + "\n" + endrecord + "\n",
       {300, 30, 160}, {"Strike", "Dip", "Rake"}, {3, 1, 1, 0}},
      {100, 5, "'Quad set'\n'dipdir' 'dip' 'trend' 'plunge' 'code' 'id'\n30 40 30 40 1 42\n\n",
       {300, 40, 90}, {"Strike", "Dip", "Rake"}, {4, 2, 1, 2}},
      {150, 3, "'Quad set'\nheader\n120 30 N 20 W I 42 100 10 S\n\n",
       {300, 30, 160, 100, 10}, {"Strike", "Dip", "Rake", "Strike_Str", "Dip_Strati"}, {4, 2, 1, 2}},
      {400, 3, "'Quad set'\nheader\n120 30 N 42\n\n", {300, 30}, {"Strike", "Dip"}, {4, 2, 1, 2}},
      {400, 4, "Quad\n" + failleline({"120", "30", "N", "", "", "", "", "42"}) + "\n" + endrecord + "\n",
       {300, 30}, {"Strike", "Dip"}, {3, 1, 1, 0}},
  };
  for (const ec& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " format " + std::to_string(c.ifmt));
    fsreadcom.idisp = 9;   // set again by the read
    const std::string out = readas(c.id, c.ifmt, c.text);
    ASSERT_EQ(b.idtypfs(b.itypfs), c.id) << out;
    ASSERT_EQ(b.nfs, 1);
    EXPECT_EQ(t.titlefs.trim(), c.ifmt == 4 ? "Quad" : "Quad set");
    EXPECT_EQ(t.filefs.trim(), dir.file("in.txt"));
    for (int iv = 1; iv <= static_cast<int>(c.want.size()); ++iv) EXPECT_NEAR(col(1, iv), c.want[iv - 1], tol) << iv;
    EXPECT_EQ(idof(1), 42);
    EXPECT_EQ(t.ifscolnam(b.jfsacol(b.ivind)).trim(), "ID_input");
    for (int iv = 1; iv <= static_cast<int>(c.names.size()); ++iv)
      EXPECT_EQ(t.rfscolnam(b.jfsacol(iv)).trim(), c.names[iv - 1]);
    const fsreadblk& r = fsreadcom;
    EXPECT_EQ((std::vector<int>{r.idisp, r.iskip, r.ititle, r.iheader}), c.head);
    EXPECT_FALSE(r.lcompnp2);
    EXPECT_FALSE(r.lindex);
    EXPECT_EQ(r.ldeg, c.ifmt != 5);
    EXPECT_FALSE(sys::uisopen(unit));
    EXPECT_TRUE(inorder(out, {" Actually read   :      1 DATA"}));
    EXPECT_FALSE(has(out, "Creating ID number"));
    EXPECT_FALSE(has(out, "ERROR"));
  }
}

// What the user sees when the file needs repairs or cannot be read.
TEST_F(etcreader, EntryRepairsAndFailures) {
  struct fc {
    const char* what;
    int id, ifmt;
    std::string text;
    int nfs;   // -1: the set reset to none
    std::vector<std::string> lines;
  };
  const std::string good = failleline({"47", "61", "S", "80", "E", "", "N", "1"}) + "\n";
  const fc cases[] = {
      {"faille without its end record", 100, 4, "Quad\n" + good + good, 2,
       {" Reached end of file without 450", " THE INPUT FILE CONTAINS ERRORS",
        " DATA HAVE BEEN ALTERED TO RECOVER ERRORS", " EXECUTION CONTINUES WITH ALTERED DATA",
        " ==> NEED TO CORRECT INPUT FILE", " ==>       AND RUN AGAIN", " Actually read   :      2 DATA"}},
      {"a repaired datum", 100, 3, "'t'\nh\n47 61 s 80 E N 1\n47 61 S 80 E N 2\n", 2,
       {" in data number      1", " THE INPUT FILE CONTAINS ERRORS", " Actually read   :      2 DATA"}},
      {"an unreadable record loses what was read", 100, 3, "'t'\nh\n47 61 S 80 E N 1\n47 x S 80 E N 2\n", -1,
       {" when trying to read      2 th data", " WHILE READING DATA", " INPUT FILE HAS NOT BEEN READ",
        " ====> DATA RESET TO NONE"}},
      {"an unreadable trend-plunge record", 100, 5, "'t'\nh\n90 40 90 40 2 1\n90 40 x 40 2 2\n", -1,
       {" ===> ABORTING FILE READING", " WHILE READING DATA", " ====> DATA RESET TO NONE"}},
      {"a file shorter than the lines shown", 400, 4, "Quad\n" + good, -1,
       {" WHILE READING HEADER LINES", " ====> DATA RESET TO NONE"}},
  };
  for (const fc& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = readas(c.id, c.ifmt, c.text);
    EXPECT_TRUE(inorder(out, c.lines)) << out;
    EXPECT_FALSE(sys::uisopen(unit));
    if (c.nfs < 0) {
      EXPECT_EQ(b.itypfs, 0);
      EXPECT_EQ(b.nfs, 0);
      EXPECT_EQ(t.filefs.trim(), "none");
    } else {
      EXPECT_EQ(b.idtypfs(b.itypfs), c.id);
      EXPECT_EQ(b.nfs, c.nfs);
    }
    EXPECT_LE(countof(out, " THE INPUT FILE CONTAINS ERRORS"), 1);
  }
}

// Only the title and header lines: refused unless fewer lines are shown,
// then no data and no warning.
TEST_F(etcreader, EntryTitleAndHeaderOnly) {
  settype(100);
  b.ifmtfsin = 3;
  const std::string path = dir.file("short.txt");
  qeltest::writefile(path, "'Quad set'\nheader\n");
  const std::string out = visit("1000\n" + path + "\n\n100\n2\n99\n99\n");
  EXPECT_EQ(b.idtypfs(b.itypfs), 100);
  EXPECT_EQ(b.nfs, 0);
  EXPECT_FALSE(has(out, "THE INPUT FILE CONTAINS ERRORS"));
  EXPECT_EQ(t.titlefs.trim(), "Quad set");
}

// The writer's quadrant layouts read back in the formats of the same name:
// the tabulated one to its tenth of a degree, the faille one in whole
// degrees; a faille file rewritten from its own read is the same file.
TEST_F(etcreader, WriterTablesReadBack) {
  const qeltest::sdr planes[] = {{30, 60, -90}, {300, 30, 160}, {47, 61, -80}, {0, 90, 180},
                                 {135, 45, 0}, {222, 10, 45}, {359, 89, -1}};
  const int n = static_cast<int>(std::size(planes));
  for (int ifmt : {3, 4}) {
    SCOPED_TRACE(ifmt);
    settype(100);
    t.titlefs = "Roundtrip";
    t.filefs = dir.file("rt.txt");
    for (int i = 1; i <= n; ++i) {
      qeltest::putplane(i, 1, planes[i - 1]);
      b.ifs(i, b.jfsacol(b.ivind)) = 10 + i;
    }
    b.nfs = n;
    const std::string path = dir.file("written" + std::to_string(ifmt));
    {
      console con(std::to_string(ifmt) + "\n0\n" + path + "\n\n99\n");
      fswrite0(mode_caller_menu);
    }
    const std::string written = qeltest::readfile(path);
    const std::string out = readas(100, ifmt, written, "again" + std::to_string(ifmt));
    EXPECT_FALSE(has(out, "ERROR")) << out;
    EXPECT_FALSE(has(out, "WARNING")) << out;
    ASSERT_EQ(b.nfs, n);
    EXPECT_EQ(t.titlefs.trim(), "Roundtrip");
    for (int i = 1; i <= n; ++i) {
      const qeltest::sdr got = qeltest::getplane(i, 1), want = planes[i - 1];
      EXPECT_LE(qeltest::angdiff(got.strike, want.strike), tol) << i;
      EXPECT_NEAR(got.dip, want.dip, tol) << i;
      EXPECT_LE(qeltest::angdiff(got.rake, want.rake), tol) << i;
      EXPECT_EQ(idof(i), 10 + i);
    }
    if (ifmt == 4) {
      const std::string path2 = dir.file("rewritten");
      {
        console con("4\n0\n" + path2 + "\n\n99\n");
        fswrite0(mode_caller_menu);
      }
      EXPECT_EQ(qeltest::readfile(path2), written);
    }
  }
}

// ----- real field data -----

namespace {

const std::string shared = std::string(QEL_SHARED_TESTDATA) + "/06_faultslip/";

// One member of a zip file, through the unzip program; "" when it cannot
// be had.
std::string unzipped(const std::string& zip, const std::string& member) {
  const std::string cmd = "unzip -p '" + zip + "' '" + member + "' 2>/dev/null";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// Angelier's faults in quadrant notation: strike, dip, dip letter, pitch,
// pitch letter, sense.
struct angelier {
  int strike, dip, pitch;
  char dd, pd, sense;
};

// The rows of the first sheet of the workbook (a header row, then one fault
// a row: site, sense, strike, dip, dip_card, pitch, pitch_card, ...).
std::vector<angelier> angelierrows(const std::string& xlsx) {
  std::vector<std::string> strings;
  const std::string sst = unzipped(xlsx, "xl/sharedStrings.xml");
  const std::regex si("<si><t[^>]*>([^<]*)</t></si>");
  for (auto it = std::sregex_iterator(sst.begin(), sst.end(), si); it != std::sregex_iterator(); ++it)
    strings.push_back((*it)[1]);
  const std::string sheet = unzipped(xlsx, "xl/worksheets/sheet1.xml");
  const std::regex row("<row r=\"(\\d+)\"[^>]*>(.*?)</row>");
  const std::regex cell("<c r=\"([A-Z]+)\\d+\"([^>]*)><v>([^<]*)</v></c>");
  std::vector<angelier> rows;
  for (auto r = std::sregex_iterator(sheet.begin(), sheet.end(), row); r != std::sregex_iterator(); ++r) {
    if ((*r)[1] == "1") continue;
    const std::string body = (*r)[2];
    std::map<std::string, std::string> v;
    for (auto c = std::sregex_iterator(body.begin(), body.end(), cell); c != std::sregex_iterator(); ++c) {
      const std::string attrs = (*c)[2], val = (*c)[3];
      v[(*c)[1]] = attrs.find("t=\"s\"") != std::string::npos ? strings.at(std::stoul(val)) : val;
    }
    rows.push_back({std::stoi(v["C"]), std::stoi(v["D"]), std::stoi(v["F"]), v["E"].at(0), v["G"].at(0),
                    v["B"].at(0)});
  }
  return rows;
}

// Azimuth of a compass letter.
float compass(char c) { return c == 'N' ? 0.0f : c == 'E' ? 90.0f : c == 'S' ? 180.0f : 270.0f; }

}  // namespace

// Angelier's 141 normal faults from his published tables, written as a
// tabulated and as a faille file: read without a repair, each plane dipping
// to the side its letter names, each slip at its pitch from the end its
// letter names, and every one slipping down.
TEST_F(etcreader, AngelierNormalFaults) {
  const std::string xlsx = shared + "angelier1990_crete_tym/structr_angelier_data.xlsx";
  if (!std::filesystem::exists(xlsx)) GTEST_SKIP() << "no shared test data";
  const std::vector<angelier> rows = angelierrows(xlsx);
  if (rows.empty()) GTEST_SKIP() << "the workbook could not be unpacked (unzip)";
  ASSERT_EQ(rows.size(), 141u);
  std::string tab = "'Angelier'\n'strike' 'dip' 'dd' 'pitch' 'pd' 'typ' 'nb'\n";
  std::string fai = " Angelier\n";
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const angelier& a = rows[k];
    const std::string id = std::to_string(k + 1);
    tab += std::to_string(a.strike) + "\t" + std::to_string(a.dip) + "\t'" + a.dd + "'\t" +
           std::to_string(a.pitch) + "\t'" + a.pd + "'\t'" + a.sense + "'\t" + id + "\n";
    fai += failleline({std::to_string(a.strike), std::to_string(a.dip), std::string(1, a.dd),
                       std::to_string(a.pitch), std::string(1, a.pd), "", std::string(1, a.sense), id}) +
           "\n";
  }
  fai += endrecord + "\n";
  for (int ifmt : {3, 4}) {
    SCOPED_TRACE(ifmt);
    const std::string out = readas(100, ifmt, ifmt == 3 ? tab : fai);
    EXPECT_FALSE(has(out, "ERROR")) << out;
    EXPECT_FALSE(has(out, "WARNING")) << out;
    ASSERT_EQ(b.nfs, 141);
    for (int i = 1; i <= b.nfs; ++i) {
      const angelier& a = rows[i - 1];
      const qeltest::sdr p = qeltest::getplane(i, 1);
      EXPECT_EQ(idof(i), i);
      EXPECT_NEAR(p.dip, static_cast<float>(a.dip), tol) << i;
      // The dip direction, strike + 90, on the side of the dip letter; the
      // input strike one end of the strike line.
      EXPECT_LT(qeltest::angdiff(p.strike + 90.0f, compass(a.dd)), 90.0f) << i;
      const float turn = qeltest::angdiff(p.strike, static_cast<float>(a.strike));
      EXPECT_TRUE(turn < tol || std::fabs(turn - 180.0f) < tol) << i << " " << turn;
      // Measured from the strike end the letter names, or from the other.
      const bool fromstrike = qeltest::angdiff(p.strike, compass(a.pd)) < 90.0f;
      const float pitch = fromstrike ? -p.rake : 180.0f + p.rake;
      EXPECT_NEAR(pitch, static_cast<float>(a.pitch), tol) << i;
      // Normal: down the plane (a horizontal slip, pitch 0, along the strike).
      if (a.pitch > 0) {
        EXPECT_LT(p.rake, 0.0f) << i;
      } else {
        EXPECT_EQ(p.rake, 0.0f) << i;
      }
    }
  }
}

// The Dixie Valley faults (dip direction, dip, rake, normal) written as
// dip direction, dip, trend, plunge and a movement code: code 2 gives back
// the published planes and rakes, code 1 the opposite sense.
TEST_F(etcreader, DixieValleyTrendPlunge) {
  const std::string path = shared + "michael_slick_dixie/dixie";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no shared test data";
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);   // the title
  struct ddr {
    float dipdir, dip, rake;
  };
  std::vector<ddr> faults;
  for (ddr f; in >> f.dipdir >> f.dip >> f.rake;) faults.push_back(f);
  ASSERT_EQ(faults.size(), 24u);
  for (int code : {2, 1}) {
    SCOPED_TRACE(code);
    std::ostringstream file;
    file << "'Dixie Valley'\n'dipdir' 'dip' 'trend' 'plunge' 'code' 'id'\n";
    file.setf(std::ios::fixed);
    file.precision(4);
    int id = 0;
    for (const ddr& f : faults) {
      // The slip of the hanging wall: cos(rake) along the strike, sin(rake)
      // up the dip; north, east, down.
      const double r = M_PI / 180, s = (f.dipdir - 90) * r, d = f.dip * r, l = f.rake * r;
      const double u[3] = {std::cos(l) * std::cos(s) - std::sin(l) * std::cos(d) * std::cos(s + M_PI / 2),
                           std::cos(l) * std::sin(s) - std::sin(l) * std::cos(d) * std::sin(s + M_PI / 2),
                           -std::sin(l) * std::sin(d)};
      const double trend = std::atan2(u[1], u[0]) / r, plunge = std::asin(u[2]) / r;
      file << f.dipdir << " " << f.dip << " " << trend << " " << plunge << " " << code << " " << ++id << "\n";
    }
    const std::string out = readas(100, 5, file.str());
    EXPECT_FALSE(has(out, "ERROR")) << out;
    EXPECT_FALSE(has(out, "WARNING")) << out;
    ASSERT_EQ(b.nfs, 24);
    for (int i = 1; i <= b.nfs; ++i) {
      const ddr& f = faults[i - 1];
      const qeltest::sdr p = qeltest::getplane(i, 1);
      EXPECT_LE(qeltest::angdiff(p.strike + 90.0f, f.dipdir), tol) << i;
      EXPECT_NEAR(p.dip, f.dip, tol) << i;
      EXPECT_LE(qeltest::angdiff(p.rake, code == 2 ? f.rake : f.rake + 180.0f), 0.02f) << i;
      EXPECT_EQ(idof(i), i);
    }
  }
}
