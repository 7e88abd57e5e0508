// The fault data table writer: every layout byte for byte (quadrant letters,
// rounding of the degrees taken from stored radians, fields too wide, empty
// sets), the dialogue (refused types and formats, defaults, names, appending,
// closing, a file that cannot be written) and tables read back by the reader.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "fault/faulttest.h"
#include "fault/fsread.h"
#include "fault/fstype.h"
#include "fault/fswrite.h"
#include "general/mode.h"
#include "math/angles.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/fmt.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::countof;
using qeltest::has;
using qeltest::inorder;

namespace {

auto& b = fsblk1;
auto& t = fsblk2;

class fswriter : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::fillangles();
    console quiet;
    int id = 0;
    fstype(id, 5);
    fswrite0(5);
    fsread0(5);
  }
  void TearDown() override {
    sys::uclose(fswrite_unit);
    sys::uclose(fsread_unit);
  }
  // A set of the type, named after an input file of the temporary folder.
  void settype(int id, const std::string& title = "Test set") {
    console quiet;
    int idt = id == 200 ? 150 : id;
    fstype(idt, mode_caller);
    if (id == 200) {
      idt = 200;
      fstype(idt, fstype_extend);
    }
    t.titlefs = title;
    t.filefs = dir.file("faults.txt");
  }
  // Datum i of a single-plane set, degrees in, radians stored as a read does.
  static void put1(int i, qeltest::sdr p, int id) {
    qeltest::putplane(i, 1, p);
    b.ifs(i, b.jfsacol(b.ivind)) = id;
    b.nfs = std::max(b.nfs, i);
  }
  static std::string visit(const std::string& answers) {
    console con(answers);
    fswrite0(mode_caller_menu);
    return con.out();
  }
  // The set written in format ifmt into a new file; its contents.
  // pauses: box pauses met on the way (one empty line each).
  std::string writeas(int ifmt, const std::string& name = "out.txt", int pauses = 0) {
    const std::string path = dir.file(name);
    visit(std::to_string(ifmt) + "\n0\n" + path + "\n" + std::string(pauses, '\n') + "\n99\n");
    return qeltest::readfile(path);
  }
  qeltest::tempdir dir;
};

constexpr const char* head1 = " 'strike'\t'dip'\t'rake'\t'slip_azimuth'\t'slip_plunge'\n";
constexpr const char* head2 = " 'strike'\t'dip'\t'rake'\t'fault id'\t'slip_azimuth'\t'slip_plunge'\n";
constexpr const char* head3 = " 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'\n";

}  // namespace

// Layouts 1 to 4 of one set: strikes read as 315, 29.5, 45 and 359.96, a
// half-degree dip, rakes on sector boundaries, ids from 1000.
TEST_F(fswriter, SinglePlaneLayouts) {
  settype(100, "  A 'quoted' title ");
  put1(1, {30, 60, -90}, 1);
  put1(2, {315, 30, 10}, 2);
  put1(3, {29.5f, 10.5f, -100}, 3);
  put1(4, {45, 80, 30}, 999);
  put1(5, {359.96f, 90, 180}, 1000);
  put1(6, {44.5f, 0, 0}, -7);
  struct lc {
    int ifmt;
    std::string want;
  };
  const lc cases[] = {
      {1, " 'A 'quoted' title'\n" + std::string(head1) +
              "   30.0\t  60.0\t -90.0\t 120.0\t  60.0\n"
              "  315.0\t  30.0\t  10.0\t 306.3\t  -5.0\n"
              "   29.5\t  10.5\t-100.0\t 129.7\t  10.3\n"
              "   45.0\t  80.0\t  30.0\t  39.3\t -29.5\n"
              "  360.0\t  90.0\t 180.0\t 180.0\t   0.0\n"
              "   44.5\t   0.0\t   0.0\t  44.5\t   0.0\n"},
      {2, " 'A 'quoted' title'\n" + std::string(head2) +
              "   30.0\t  60.0\t -90.0\t  1\t 120.0\t  60.0\n"
              "  315.0\t  30.0\t  10.0\t  2\t 306.3\t  -5.0\n"
              "   29.5\t  10.5\t-100.0\t  3\t 129.7\t  10.3\n"
              "   45.0\t  80.0\t  30.0\t999\t  39.3\t -29.5\n"
              "  360.0\t  90.0\t 180.0\t1000\t 180.0\t   0.0\n"
              "   44.5\t   0.0\t   0.0\t -7\t  44.5\t   0.0\n"},
      {3, " 'A 'quoted' title'\n" + std::string(head3) +
              "  30.0\t  60.0\t'E'\t  90.0\t'N'\t'N'\t  1\n"
              " 315.0\t  30.0\t'N'\t  10.0\t'E'\t'S'\t  2\n"
              "  29.5\t  10.5\t'E'\t  80.0\t'S'\t'N'\t  3\n"
              "  45.0\t  80.0\t'S'\t  30.0\t'W'\t'S'\t999\n"
              " 360.0\t  90.0\t'E'\t   0.0\t'N'\t'D'\t1000\n"
              "  44.5\t   0.0\t'E'\t   0.0\t'S'\t'S'\t -7\n"},
      {4, " A 'quoted' title\n"
          "   30    60     E   90   N        N                                    1\n"
          "  315    30     N   10   E        S                                    2\n"
          "   29    11     E   80   S        N                                    3\n"
          "   45    80     S   30   W        S                                  999\n"
          "  360    90     E    0   N        D                                  ***\n"
          "   45     0     E    0   S        S                                   -7\n"
          "  450\n"},
  };
  for (const lc& c : cases) {
    SCOPED_TRACE("format " + std::to_string(c.ifmt));
    EXPECT_EQ(writeas(c.ifmt, "f" + std::to_string(c.ifmt), c.ifmt == 4 ? 1 : 0), c.want);
  }
  // Layout 3 of strike 315 comes from 314.99997; every faille line is 72 wide.
  EXPECT_LT(deg(b.rfs(2, 1)), 315.0f);
  for (const std::string& l : qeltest::lines(qeltest::readfile(dir.file("f4")))) {
    EXPECT_TRUE(l.size() == 72 || l == "  450" || l[1] == 'A') << l;
  }
}

// The quadrant notation of every rake sector (strike 30: its letter "N",
// the opposite end "S", dip quadrant "E"); -180 written as 180.
TEST_F(fswriter, RakeSectors) {
  settype(100);
  struct rc {
    float rake;
    const char* fields;   // pitch, pitch quadrant, fault type
  };
  const rc cases[] = {
      {-180, "   0.0\t'N'\t'D'"}, {-170, "  10.0\t'S'\t'D'"}, {-135, "  45.0\t'S'\t'N'"},
      {-100, "  80.0\t'S'\t'N'"}, {-90, "  90.0\t'N'\t'N'"},  {-60, "  60.0\t'N'\t'N'"},
      {-45, "  45.0\t'N'\t'S'"},  {-30, "  30.0\t'N'\t'S'"},  {0, "   0.0\t'S'\t'S'"},
      {30, "  30.0\t'S'\t'S'"},   {45, "  45.0\t'S'\t'I'"},   {60, "  60.0\t'S'\t'I'"},
      {90, "  90.0\t'N'\t'I'"},   {100, "  80.0\t'N'\t'I'"},  {135, "  45.0\t'N'\t'D'"},
      {150, "  30.0\t'N'\t'D'"},  {180, "   0.0\t'N'\t'D'"},
  };
  int i = 0;
  std::string want = " 'Test set'\n" + std::string(head3);
  for (const rc& c : cases) {
    ++i;
    put1(i, {30, 50, 0}, i);
    b.rfs(i, 3) = c.rake == -180 ? -anglerad.pi1o1 : rad(c.rake);
    want += "  30.0\t  50.0\t'E'\t" + std::string(c.fields) + "\t" + sys::fI(i, 3) + "\n";
  }
  EXPECT_EQ(writeas(3), want);
}

// The two-plane layouts: type 200 with the rotated plane first and padded
// names, 300/320 with trimmed names, 313/323 with coordinates; labels and
// titles trimmed, blank ones written as one blank.
TEST_F(fswriter, TwoPlaneLayouts) {
  const std::string head200 =
      " 'strike_rot'\t'dip_rotate'\t'rake_rotat'\t'strike    '\t'dip       '\t'rake      '\t"
      "'strike_str'\t'dip_strati'\t'fault id  '";
  const std::string head300 = " 'strike_1'\t'dip_1'\t'rake_1'\t'strike_2'\t'dip_2'\t'rake_2'\t'fps id'\t'label'";
  const std::string head313 =
      " 'strike_1  '\t'dip_1     '\t'rake_1    '\t'strike_2  '\t'dip_2     '\t'rake_2    '\t"
      "'X Coordina'\t'Y Coordina'\t'Z Coordina'\t'fps id    '\t'label     '";
  EXPECT_EQ(head200.size(), 117u);
  EXPECT_EQ(head300.size(), 73u);
  EXPECT_EQ(head313.size(), 143u);
  auto cps = [](std::string h) { return h.replace(h.find("fps id"), 6, "cps id"); };

  settype(200);
  put1(1, {30, 60, -90}, 7);
  qeltest::putplane(1, 2, {40, 45, -80});
  b.rfs(1, b.jfsacol(b.ivazistrat)) = rad(0);
  b.rfs(1, b.jfsacol(b.ivdipstrat)) = rad(20);
  EXPECT_EQ(writeas(1, "t200"), " 'Test set'\n" + head200 +
                                    "\n   40.0\t  45.0\t -80.0\t  30.0\t  60.0\t -90.0\t   0.0\t  20.0\t  7\n");

  struct tc {
    int id;
    std::string head;
    bool coords;
  };
  for (const tc& c : {tc{300, head300, false}, tc{320, cps(head300), false}, tc{313, head313, true},
                      tc{323, cps(head313), true}}) {
    SCOPED_TRACE("type " + std::to_string(c.id));
    settype(c.id, "   ");
    b.nfs = 2;
    qeltest::putplane(1, 1, {30, 60, 90});
    qeltest::putplane(1, 2, {210, 30, 90});
    qeltest::putplane(2, 1, {359.96f, 89.5f, -0.03f});
    qeltest::putplane(2, 2, {0, 45, -180});
    b.ifs(1, b.jfsacol(b.ivind)) = 1;
    b.ifs(2, b.jfsacol(b.ivind)) = 1000;
    t.cfs(1, 1) = "  a b";
    t.cfs(2, 1) = "";
    if (c.coords) {
      const float xyz[2][3] = {{12.5f, -3.0f, 0.0f}, {1234567.5f, -99999.99f, -0.00001f}};
      for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 3; ++k) b.rfs(i, b.jfsacol(b.ivccfs(k))) = xyz[i - 1][k - 1];
    }
    const std::string xyz1 = c.coords ? "    12.5000\t    -3.0000\t     0.0000\t" : "";
    const std::string xyz2 = c.coords ? "1234567.5000\t-99999.9922\t     0.0000\t" : "";
    EXPECT_EQ(writeas(1, "t" + std::to_string(c.id)),
              " ' '\n" + c.head + "\n   30.0\t  60.0\t  90.0\t 210.0\t  30.0\t  90.0\t" + xyz1 + "  1\t'a b'\n" +
                  "  360.0\t  89.5\t   0.0\t   0.0\t  45.0\t-180.0\t" + xyz2 + "1000\t' '\n");
  }

  // A labelled type chosen before leaves no label variable behind: the
  // bedding of type 200 is written as an angle, not looked up as a label.
  settype(300);
  settype(200);
  put1(1, {30, 60, -90}, 7);
  qeltest::putplane(1, 2, {40, 45, -80});
  b.rfs(1, b.jfsacol(b.ivazistrat)) = rad(0);
  b.rfs(1, b.jfsacol(b.ivdipstrat)) = rad(20);
  EXPECT_EQ(writeas(1, "t200again"), " 'Test set'\n" + head200 +
                                         "\n   40.0\t  45.0\t -80.0\t  30.0\t  60.0\t -90.0\t   0.0\t  20.0\t  7\n");
}

// No data: the title and header lines (the faille layout: its end record);
// the completion still counts the data saved.
TEST_F(fswriter, EmptySets) {
  struct ec {
    int id, ifmt;
    std::string want;
  };
  const ec cases[] = {
      {100, 1, " 'Test set'\n" + std::string(head1)},
      {100, 3, " 'Test set'\n" + std::string(head3)},
      {100, 4, " Test set\n  450\n"},
      {300, 1, " 'Test set'\n 'strike_1'\t'dip_1'\t'rake_1'\t'strike_2'\t'dip_2'\t'rake_2'\t'fps id'\t'label'\n"},
  };
  for (const ec& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " format " + std::to_string(c.ifmt));
    settype(c.id);
    const std::string path = dir.file("e" + std::to_string(c.id) + std::to_string(c.ifmt));
    const std::string out = visit(std::to_string(c.ifmt) + "\n0\n" + path + "\n\n99\n");
    EXPECT_EQ(qeltest::readfile(path), c.want);
    EXPECT_TRUE(inorder(out, {" WRITING COMPLETED", " NUMBER OF SAVED DATA =      0"}));
  }
}

// The faille layout keeps its columns: ids too wide are counted after the
// block; the TAB-separated layouts widen the field instead.
TEST_F(fswriter, WideIdsInFixedColumns) {
  settype(100);
  for (int i = 1; i <= 1002; ++i) put1(i, {10, 20, 30}, i);
  const std::string path = dir.file("wide");
  const std::string out = visit("4\n0\n" + path + "\n\n\n99\n");
  EXPECT_TRUE(inorder(out, {" ID TOO WIDE FOR COLUMNS 70-72 IN      3 DATA",
                            " ==> ID WRITTEN AS ***", " WRITING COMPLETED", " NUMBER OF SAVED DATA =   1002"}));
  const auto l = qeltest::lines(qeltest::readfile(path));
  ASSERT_EQ(l.size(), 1004u);
  EXPECT_EQ(l[999].substr(69), "999");
  EXPECT_EQ(l[1000].substr(69), "***");
  EXPECT_EQ(l[1003], "  450");
}

// Every numeric field of the faille layout at its limits: the largest value
// that fits, the first that does not, negative values. Each field that
// overflowed gets its own box with the count; the pitch, 0 to 90 for any
// rake, always fits. Check fix for a dip of 120 written as asterisks with
// no word to the user.
TEST_F(fswriter, FixedColumnFieldLimits) {
  settype(100);
  struct fc {
    qeltest::sdr p;
    int id;
    int col;            // first column of the field looked at
    const char* want;   // what stands there
  };
  const fc cases[] = {
      {{999, 60, -90}, 1, 3, "999"},   {{1000, 60, -90}, 1, 3, "***"},  {{-99, 60, -90}, 1, 3, "-99"},
      {{-100, 60, -90}, 1, 3, "***"},  {{30, 99, -90}, 1, 10, "99"},    {{30, 100, -90}, 1, 10, "**"},
      {{30, 120, -90}, 1, 10, "**"},   {{30, -9, -90}, 1, 10, "-9"},    {{30, -10, -90}, 1, 10, "**"},
      {{30, 60, -90}, 1, 21, "90"},    {{30, 60, 90}, 1, 21, "90"},     {{30, 60, 0}, 1, 21, " 0"},
      {{30, 60, -90}, 999, 70, "999"}, {{30, 60, -90}, 1000, 70, "***"}, {{30, 60, -90}, -99, 70, "-99"},
      {{30, 60, -90}, -100, 70, "***"},
  };
  int n = 0;
  for (const fc& c : cases) put1(++n, c.p, c.id);
  const std::string path = dir.file("limits");
  const std::string out = visit("4\n0\n" + path + "\n\n\n\n\n99\n");
  const auto l = qeltest::lines(qeltest::readfile(path));
  ASSERT_EQ(l.size(), static_cast<std::size_t>(n + 2));
  for (int i = 1; i <= n; ++i) {
    const fc& c = cases[i - 1];
    SCOPED_TRACE(l[i]);
    EXPECT_EQ(l[i].size(), 72u);
    EXPECT_EQ(l[i].substr(c.col - 1, std::string(c.want).size()), c.want);
  }
  EXPECT_TRUE(inorder(out, {" STRIKE TOO WIDE FOR COLUMNS 3-5 IN      2 DATA", " ==> STRIKE WRITTEN AS ***",
                            " ===> HIT RETURN TO CONTINUE", " DIP TOO WIDE FOR COLUMNS 10-11 IN      3 DATA",
                            " ==> DIP WRITTEN AS **", " ===> HIT RETURN TO CONTINUE",
                            " ID TOO WIDE FOR COLUMNS 70-72 IN      2 DATA", " ==> ID WRITTEN AS ***",
                            " ===> HIT RETURN TO CONTINUE", " WRITING COMPLETED", " NUMBER OF SAVED DATA =     16"}));
  EXPECT_FALSE(has(out, "PITCH TOO WIDE"));
  EXPECT_FALSE(sys::uisopen(fswrite_unit));
}

// Types without output format are refused before any menu; type 150 lists
// its format and refuses it at write time, creating no file.
TEST_F(fswriter, RefusedTypesAndFormat) {
  for (int id : {0, 110, 400, 411}) {
    SCOPED_TRACE(id);
    settype(id);
    const std::string out = visit("\n");
    EXPECT_FALSE(has(out, "FAULT DATA OUTPUT"));
    EXPECT_TRUE(inorder(out, {" DATA TYPE ID   = " + sys::fI(id, 3), " CANNOT WRITE THIS DATA TYPE",
                              " ====> VERIFY DATA TYPE", " OUTPUT FILE HAS NOT BEEN WRITTEN",
                              " ====> DATA ARE UNSAVED", " ====> EXITING WITHOUT SAVING DATA"}));
  }
  settype(150);
  b.nfs = 1;
  const std::string out = visit("0\n\n99\n");
  EXPECT_TRUE(inorder(out, {" A&R:strike,dip,rake+strike,dip... 1", " DATA TYPE NAME = FAULT+SLIP+STRATI        ",
                            " DATA TYPE ID   = 150", " DATA TYPE INDEX=   3",
                            " FORMAT NAME    = A&R:strike,dip,rake+strike,dip", " FORMAT INDEX   =   1",
                            " CANNOT WRITE THIS FORMAT", " ==> NO ACTION", " OUTPUT FILE HAS NOT BEEN WRITTEN",
                            " Default =            0"}));
  EXPECT_FALSE(has(out, "OPENING"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The menu's codes: defaults 0 then 99, unknown codes, the format kept
// between visits unless the type has fewer, the name offered.
TEST_F(fswriter, MenuCodesAndDefaults) {
  settype(300);
  b.ifmtfsout = 4;
  put1(1, {30, 60, 90}, 1);
  const std::string path = dir.file("menu.txt");
  const std::string out = visit("2\n\n-1\n\n\n" + path + "\nn\n\n");
  EXPECT_EQ(b.ifmtfsout, 1);
  EXPECT_EQ(countof(out, " UNKNOWN ANSWER !"), 2);
  EXPECT_TRUE(inorder(out, {" Output file name    : qel.fs.dat                    ",
                            " Current format name : A&R:2x(strk,dp,rk),id,label   ", " Current format index:      1",
                            " A&R:2x(strk,dp,rk),id,label   ... 1", " EXIT.............................99",
                            " SET UP IS OK ==> WRITE TO FILE....0", " Default =            0",
                            " Default = " + t.filefs.trim() + "_fps_adri.txt",
                            " Default =           99", " output file " + path + " closed"}));
  EXPECT_FALSE(sys::uisopen(fswrite_unit));
  EXPECT_TRUE(std::filesystem::exists(path));

  settype(100);
  b.ifmtfsout = 3;
  const std::string out2 = visit("\n\n\n\n");
  EXPECT_TRUE(has(out2, " Current format name : Tabulated modified Etchecopar \n"));
  EXPECT_TRUE(has(out2, " Default = " + t.filefs.trim() + "_fs_em.txt\n"));
  EXPECT_EQ(b.ifmtfsout, 3);
  // "none" when no file was read; 313 and 323 show their name cut to 30.
  t.filefs = "none";
  const std::string out3 = visit("1\n0\n" + dir.file("n") + "\n\n99\n");
  EXPECT_TRUE(has(out3, " Default = none_fs_adr.txt\n"));
  settype(313);
  EXPECT_TRUE(has(visit("99\n"), " A&R:2x(strk,dp,rk),x,y,z,id,la... 1\n"));
}

// Two writes without closing: the box, both blocks in the first file, the
// second in the format chosen meanwhile; then, back in the first format,
// the composed name exists and is refused, another is taken.
TEST_F(fswriter, AppendThenRefuseExistingName) {
  settype(100);
  put1(1, {30, 60, -90}, 1);
  t.filefs = dir.file("in.txt");
  const std::string first = t.filefs.trim() + "_fs_adr.txt";
  const std::string other = dir.file("other.txt");
  const std::string out = visit("1\n0\n\nn\n3\n0\n\n\n1\n0\n\n\n" + other + "\n\n99\n");
  EXPECT_TRUE(inorder(out, {" output file " + first + " is already opened", " ==>  data will be appended to it",
                            " output file " + first + " closed", " COULD NOT OPEN FILE " + first,
                            " output file " + other + " closed"}));
  EXPECT_EQ(qeltest::readfile(first), " 'Test set'\n" + std::string(head1) +
                                          "   30.0\t  60.0\t -90.0\t 120.0\t  60.0\n 'Test set'\n" + head3 +
                                          "  30.0\t  60.0\t'E'\t  90.0\t'N'\t'N'\t  1\n");
  EXPECT_EQ(qeltest::readfile(other), " 'Test set'\n" + std::string(head1) + "   30.0\t  60.0\t -90.0\t 120.0\t  60.0\n");
}

// Leaving with 99 after keeping the file open closes it; a name longer than
// 30 characters is opened whole and shown cut.
TEST_F(fswriter, LeaveClosesLongName) {
  settype(100);
  put1(1, {30, 60, -90}, 1);
  t.filefs = dir.file("long_name.txt");
  const std::string want = t.filefs.trim() + "_fs_adri.txt";
  ASSERT_GT(want.size(), 30u);
  ASSERT_LE(want.size(), 80u);
  const std::string out = visit("2\n0\n\nn\n\n");
  EXPECT_TRUE(std::filesystem::exists(want));
  EXPECT_TRUE(inorder(out, {" OUTPUT FILE NAME = " + want.substr(0, 30), " WRITING COMPLETED",
                            " output file " + want + " closed"}));
  EXPECT_FALSE(sys::uisopen(fswrite_unit));
  // The next visit starts closed, with the default name.
  EXPECT_TRUE(has(visit("99\n"), " Output file name    : qel.fs.dat "));
}

// A file that cannot be written in full: no completion, an error box, the
// unit closed; the next write opens a file anew.
TEST_F(fswriter, WriteFailureReported) {
  settype(100);
  for (int i = 1; i <= 200; ++i) put1(i, {10, 20, 30}, i);
  const std::string path = dir.file("full.txt");
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 512;
  auto oldsig = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  std::string out;
  {
    console con("1\n0\n" + path + "\n\n99\n");
    fswrite0(mode_caller_menu);
    setrlimit(RLIMIT_FSIZE, &old);
    out = con.out();
  }
  std::signal(SIGXFSZ, oldsig);
  EXPECT_FALSE(has(out, "WRITING COMPLETED"));
  EXPECT_TRUE(inorder(out, {" *******************************************", " output file " + path + " could not be written",
                            " OUTPUT FILE HAS NOT BEEN WRITTEN", " ====> DATA ARE UNSAVED"}));
  EXPECT_FALSE(sys::uisopen(fswrite_unit));
  EXPECT_FALSE(has(out, "is already opened"));
}

// Tables read back by the reader, format 1 of their type: the same values
// to the printed precision, ids renumbered, labels rebuilt.
TEST_F(fswriter, ReadBack) {
  const float halftenth = 0.05f + 2e-4f;   // half the last digit written, and the float steps
  struct rb {
    int id, ifmt;
  };
  for (const rb& c : {rb{100, 1}, rb{100, 2}, rb{300, 1}, rb{313, 1}}) {
    SCOPED_TRACE(std::to_string(c.id) + " format " + std::to_string(c.ifmt));
    settype(c.id);
    const qeltest::sdr planes[3][2] = {{{30, 60, -90}, {210, 30, -90}},
                                       {{359.96f, 89.5f, 180}, {89.5f, 0.04f, -0.5f}},
                                       {{12.34f, 45.67f, -123.45f}, {200.01f, 70.07f, 30.03f}}};
    for (int i = 1; i <= 3; ++i) {
      put1(i, planes[i - 1][0], 100 + i);
      if (b.nmultfs == 2) qeltest::putplane(i, 2, planes[i - 1][1]);
      for (int k = 1; k <= b.nccfs; ++k) b.rfs(i, b.jfsacol(b.ivccfs(k))) = 1000.0f * k + 0.12345f * i;
    }
    const std::string path = dir.file("rb" + std::to_string(c.id) + std::to_string(c.ifmt));
    writeas(c.ifmt, "rb" + std::to_string(c.id) + std::to_string(c.ifmt));
    {
      console con("1000\n" + path + "\n99\n99\n1000\n99\n");
      b.ifmtfsin = 1;
      fsread0(mode_caller_menu);
    }
    ASSERT_EQ(b.nfs, 3);
    EXPECT_EQ(t.titlefs.trim(), "Test set");
    for (int i = 1; i <= 3; ++i) {
      for (int ip = 1; ip <= b.nmultfs; ++ip) {
        const qeltest::sdr got = qeltest::getplane(i, ip), want = planes[i - 1][ip - 1];
        EXPECT_LE(qeltest::angdiff(got.strike, want.strike), halftenth) << i << " " << ip;
        EXPECT_NEAR(got.dip, want.dip, halftenth) << i << " " << ip;
        EXPECT_LE(qeltest::angdiff(got.rake, want.rake), halftenth) << i << " " << ip;
      }
      for (int k = 1; k <= b.nccfs; ++k)
        EXPECT_NEAR(b.rfs(i, b.jfsacol(b.ivccfs(k))), 1000.0f * k + 0.12345f * i, 1e-3f);
      EXPECT_EQ(b.ifs(i, b.jfsacol(b.ivind)), i);
    }
  }
}
