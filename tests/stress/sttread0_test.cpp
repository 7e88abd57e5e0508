// The stress-tensor reader dialogue: start-up settings, column files of every
// readable type, settings kept across reads, the reset after an abandoned
// or failed read (with a stand-in format reader), the choice of the type and
// format to read, and the menu at output level 2 off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "general/console.h"
#include "math/angles.h"
#include "stress/stresstest.h"
#include "stress/sttread0.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::countof;
using qeltest::has;
using qeltest::inorder;

namespace {

constexpr float tolang = 2e-3f;   // degrees

auto& b = sttblk1;
auto& t = sttblk2;
float* rcol(int iv) { return b.rstt.col(b.jsttacol(iv)); }
int loadedid() { return b.idtypstt(b.itypstt); }

std::string dialogue(const std::string& answers) {
  console con(answers);
  sttread0(0);
  return con.out();
}

// Answers that take the type menu to `id` (from the reader's menu).
std::string totype(int id) { return "100\n" + std::to_string(id) + "\n99\n"; }
// Answers of one column read of `path` with the header, correspondence and
// read menus at their defaults.
std::string readcols(const std::string& path) { return "1000\n" + path + "\n\n\n\n"; }

const std::string resetlines[] = {" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"};

// A file of the column layout: title, names, the records.
std::string columnfile(const std::vector<std::string>& records) {
  std::string s = "'Reader test'\n'c1' 'c2' 'c3'\n";
  for (const auto& r : records) s += r + "\n";
  return s;
}

// A reader of the formats without column file, standing in for the real
// ones: it opens the file named in `path`, gives one P,T tensor or fails on
// datum `failat` (no failure when negative).
std::string standinpath;
int standinfail = -1;
bool standin(std::string_view, int& idata) {
  t.filestt = standinpath;
  if (!sys::uopen(12, standinpath, "old")) return false;
  if (standinfail >= 0) {
    idata = standinfail;
    return false;
  }
  b.nstt = 1;
  const float s1s3[4] = {30, -20, 30, 70};
  rcol(b.ivazstt(1))[0] = s1s3[0];
  rcol(b.ivplstt(1))[0] = s1s3[1];
  rcol(b.ivazstt(3))[0] = s1s3[2];
  rcol(b.ivplstt(3))[0] = s1s3[3];
  sys::uclose(12);
  return true;
}

}  // namespace

class sttreadtest : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::tensorset(0);
    console quiet;
    sttread0(5);
    iocom.lwito(2) = true;
    saved = sttformatreaders[0];
  }
  void TearDown() override {
    sttformatreaders[0] = saved;
    sys::ucloseall();
  }
  std::string file(const std::string& name, const std::string& text) {
    qeltest::writefile(dir.file(name), text);
    return dir.file(name);
  }
  qeltest::tempdir dir;
  sttformatentry saved{};
};

TEST_F(sttreadtest, StartUp) {
  console con;
  sttread0(5);
  EXPECT_TRUE(has(con.out(), " @ subroutine sttread    \n @==="));
  EXPECT_TRUE(has(con.out(), " INITIALIZING STRESS TENSOR DATA INPUT\n"));
  EXPECT_EQ(qeltest::lines(con.out()).size(), 4u);
  const sttreadblk& s = sttreadcom;
  EXPECT_EQ(s.iskip, 2);
  EXPECT_EQ(s.ititle, 1);
  EXPECT_EQ(s.iheader, 2);
  EXPECT_EQ(s.idisp, 3);
  EXPECT_EQ(s.eps1, 0.0174f);
  EXPECT_EQ(s.eps2, 0.0262f);
  EXPECT_EQ(s.r0set, 0.5f);
  EXPECT_EQ(b.nfmtstt, 1);
  EXPECT_EQ(b.ifmtsttin, 1);
}

// Each readable type reads the first n file columns into its first n
// variables; r0 and coordinates stay as read, the other angle set is derived.
TEST_F(sttreadtest, ColumnFileOfEachType) {
  struct typecase {
    int id;
    int ncc;
    bool euler;
  };
  for (const typecase c : {typecase{200, 0, true}, typecase{202, 2, true}, typecase{203, 3, true},
                           typecase{250, 0, false}, typecase{252, 2, false}, typecase{253, 3, false}}) {
    SCOPED_TRACE(c.id);
    qeltest::tensorset(0);
    std::string rec = c.euler ? "10 120 30 0.25" : "30 -20 120 0 30 70 0.25";
    const char* cc[3] = {" 5.5", " 45.5", " 12"};
    for (int k = 0; k < c.ncc; ++k) rec += cc[k];
    rec += " 99 98 97";   // beyond the type's variables: ignored
    const std::string path = file("t" + std::to_string(c.id) + ".txt", columnfile({rec, rec}));
    const std::string out = dialogue((c.id == 200 ? "" : totype(c.id)) + readcols(path) + "99\n");
    ASSERT_EQ(loadedid(), c.id);
    ASSERT_EQ(b.nstt, 2);
    EXPECT_EQ(t.titlestt, "Reader test");
    EXPECT_EQ(t.filestt, path);
    EXPECT_TRUE(inorder(out, {" Generating labels", " Generating ID#"}));
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(rcol(b.ivr0)[i], 0.25f);
      const float want[3] = {5.5f, 45.5f, 12.0f};
      for (int k = 1; k <= c.ncc; ++k) EXPECT_EQ(rcol(b.ivccstt(k))[i], want[k - 1]);
      EXPECT_EQ(t.cstt(i + 1, b.jsttacol(b.ivlabel)), "label unread => generated");
      EXPECT_EQ(b.istt(i + 1, b.jsttacol(b.ivsttid)), i + 1);
      EXPECT_NEAR(deg(rcol(b.ivazstt(1))[i]), c.euler ? 100.0f : 210.0f, tolang);
      EXPECT_NEAR(deg(rcol(b.ivplstt(1))[i]), c.euler ? 30.0f : 20.0f, tolang);
    }
    EXPECT_EQ(t.csttcolnam(b.jsttacol(b.ivlabel)), "label_gene");
  }
}

// The header settings go to the column reader by reference: a change made in
// its header menu is the setting of the next read.
TEST_F(sttreadtest, HeaderSettingsKept) {
  const std::string rec = "10 120 30 0.25";
  const std::string path = file("e.txt", columnfile({rec, rec, rec, rec}));
  dialogue("1000\n" + path + "\n100\n5\n99\n\n\n99\n");
  EXPECT_EQ(sttreadcom.idisp, 5);
  EXPECT_EQ(b.nstt, 4);
  const std::string out = dialogue(readcols(path) + "99\n");
  EXPECT_TRUE(has(out, " nb of lines to display in dialog.100   5\n"));
}

// Reading the type already loaded offers its file; leaving the column
// reader without reading loses the loaded tensors.
TEST_F(sttreadtest, AbandonedReadResets) {
  const std::string path = file("e.txt", columnfile({"10 120 30 0.25"}));
  dialogue(readcols(path) + "99\n");
  ASSERT_EQ(b.nstt, 1);
  const std::string out = dialogue("1000\n\n\n\n99\n\n99\n");
  EXPECT_TRUE(has(out, " Default = " + path + "\n"));
  EXPECT_TRUE(inorder(out, {" EXITING WITHOUT READING DATA FILE", resetlines[0], resetlines[1]}));
  EXPECT_EQ(loadedid(), 0);
  EXPECT_EQ(b.nstt, 0);
  EXPECT_EQ(t.filestt, "none");
  EXPECT_FALSE(has(out, " Generating ID#"));
}

// A record a format reader cannot convert: the datum number, the input file
// closed inside the error box, the set reset; the next visit starts again
// from type 200.
TEST_F(sttreadtest, FormatReaderFailure) {
  sttformatreaders[0].read = standin;
  standinpath = file("pt.txt", "whatever\n");
  for (int failat : {0, 3, 1100}) {
    SCOPED_TRACE(failat);
    standinfail = failat;
    const std::string out = dialogue(totype(250) + "2\n1000\n\n\n99\n");
    EXPECT_TRUE(inorder(out, {" ***        subroutine sttread           ***",
                              " WHILE READING DATA NUMBER " + std::to_string(failat),
                              " Input file " + standinpath + " has been closed",
                              " ===> HIT RETURN TO CONTINUE", resetlines[0], resetlines[1]}));
    EXPECT_FALSE(sys::uisopen(12));
    EXPECT_EQ(loadedid(), 0);
    EXPECT_EQ(t.filestt, "none");
    EXPECT_EQ(b.ifmtsttin, 2);
  }
  dialogue("99\n");
  EXPECT_EQ(b.ifmtsttin, 1);
}

// A format reader that succeeds hands over to the completion of its kind.
TEST_F(sttreadtest, FormatReaderSuccess) {
  sttformatreaders[0].read = standin;
  standinpath = file("pt.txt", "whatever\n");
  standinfail = -1;
  const std::string out = dialogue(totype(250) + "2\n1000\n99\n");
  EXPECT_TRUE(inorder(out, {"     S2 = S3 x S1", " Computing: (azimuth,plunge) -> Euler"}));
  EXPECT_EQ(loadedid(), 250);
  EXPECT_EQ(b.nstt, 1);
  EXPECT_NEAR(deg(rcol(b.ivazstt(1))[0]), 210.0f, tolang);
  EXPECT_NEAR(deg(rcol(b.ivplstt(1))[0]), 20.0f, tolang);
}

// A format whose reader is not built: one line, the set untouched.
TEST_F(sttreadtest, FormatNotAvailable) {
  const std::string path = file("e.txt", columnfile({"10 120 30 0.25"}));
  dialogue(readcols(path) + "99\n");
  sttformatentry& dek = sttformatreaders[2];
  ASSERT_EQ(dek.idtype * 10 + dek.ifmt, 2533);
  const sttformatread built = dek.read;
  dek.read = nullptr;
  const std::string out = dialogue(totype(253) + "3\n1000\n99\n");
  dek.read = built;
  EXPECT_TRUE(has(out, " CMT-dek is not available yet\n"));
  EXPECT_EQ(loadedid(), 200);
  EXPECT_EQ(b.nstt, 1);
}

// Types that cannot be read: the box (with the Sh/Sv lines while the loaded
// set carries them) and the type menu until a readable type is chosen; the
// loaded set is not touched.
TEST_F(sttreadtest, UnreadableTypes) {
  const std::string path = file("e.txt", columnfile({"10 120 30 0.25"}));
  dialogue(readcols(path) + "99\n");
  {
    const std::string out = dialogue(totype(0) + "\n202\n99\n99\n");
    EXPECT_TRUE(inorder(out, {" CANNOT READ STRESS TENSOR DATA TYPE", " Type name    : STRESS (NONE YET)",
                              " ===> VERIFY DATA TYPE", " ===> HIT RETURN TO CONTINUE"}));
    EXPECT_FALSE(has(out, "Sv, Sh"));
  }
  int id = 210;
  {
    console quiet;
    stttype(id, stttype_extend);
  }
  ASSERT_EQ(loadedid(), 210);
  const std::string out = dialogue("\n0\n99\n\n263\n99\n\n203\n99\n99\n");
  EXPECT_EQ(countof(out, " CANNOT DEAL WITH Sv, Sh INPUT"), 3);
  EXPECT_TRUE(inorder(out, {" CANNOT READ STRESS TENSOR DATA TYPE", " Type name    : Si(Euler)+r0+aSh,iv",
                            " CANNOT DEAL WITH Sv, Sh INPUT", " => USE SAME DATA FILE",
                            " => BUT DO NOT READ Sv, Sh", " Type name    : STRESS (NONE YET)",
                            " Type name    : Si(Az,Pl)+r0+3cc+aSh,iv", " READY TO READ STRESS TENSOR DATA TYPE",
                            " Type name    : Si(Euler)+r0+3cc"}));
  EXPECT_EQ(loadedid(), 210);
  EXPECT_EQ(b.nstt, 1);
}

// The format index survives the change of type while the new type has it.
TEST_F(sttreadtest, FormatIndexFallsBack) {
  struct fmtcase {
    int from, fmt, to, after;
    std::string name;
  };
  for (const fmtcase& c : {fmtcase{253, 3, 250, 1, "a1,p1,a2,p2,a3,p3,r0"},
                           fmtcase{253, 2, 250, 2, "a1,p1,a3,p3: P,T only"},
                           fmtcase{250, 2, 253, 2, "CMT-ndk"}}) {
    SCOPED_TRACE(c.from * 10 + c.fmt);
    const std::string out =
        dialogue(totype(c.from) + std::to_string(c.fmt) + "\n" + totype(c.to) + "99\n");
    EXPECT_EQ(b.ifmtsttin, c.after);
    EXPECT_EQ(t.fmtsttnam(b.ifmtsttin), c.name);
  }
}

// Answers beyond the format table and unknown codes leave everything as is.
TEST_F(sttreadtest, UnknownAnswers) {
  const std::string out = dialogue("0\n\n2\n\n-1\n\n5\n\n99\n");
  EXPECT_EQ(countof(out, " UNKNOWN ANSWER !"), 4);
  EXPECT_EQ(countof(out, " ==> BACK TO MENU WITHOUT ACTION"), 4);
  EXPECT_EQ(b.ifmtsttin, 1);
}

// With output level 2 off the menu is its banner alone.
TEST_F(sttreadtest, LevelTwoOff) {
  iocom.lwito(2) = false;
  const std::string out = dialogue("200\n0.7\n99\n");
  iocom.lwito(2) = true;
  EXPECT_FALSE(has(out, "READY TO READ"));
  EXPECT_FALSE(has(out, "Arbitrary value"));
  EXPECT_TRUE(has(out, " @ subroutine sttread"));
  EXPECT_EQ(sttreadcom.r0set, 0.7f);
}
