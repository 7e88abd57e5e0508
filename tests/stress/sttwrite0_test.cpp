// The stress-tensor writer dialogue: start-up, the refusal of type none, the
// format menu and its defaults, the output name, appending while the file is
// open, a write that fails, and the round trip of every layout through the
// reader.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "stress/stresstest.h"
#include "stress/sttread0.h"
#include "stress/sttreadsi.h"
#include "stress/sttwrite0.h"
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

auto& b = sttblk1;
auto& t = sttblk2;
float& rval(int iv, int i) { return b.rstt(i, b.jsttacol(iv)); }

std::string dialogue(const std::string& answers) {
  console con(answers);
  sttwrite0(0);
  return con.out();
}

struct tensor {
  float th, ph, ps, r0;
  float cc[3];
};

// Tensors of a variety of orientations, r0 and coordinates (UTM metres too).
const std::vector<tensor> sample = {
    {190, 60, -30, 0.25f, {12.5f, 42.25f, 10}},
    {10, 120, 30, 1, {-0.5f, -33.125f, 0}},
    {359.9999f, 45, 89.9999f, 0, {512345.6f, 4123456, 7.5f}},
    {0, 0, 0, 0.5f, {1000000, -100000, 3}},
    {123.4f, 89.5f, -12.3f, 0.75f, {1, 2, 3}},
};

// A set of type id through the reader's completion, as after a read of
// Euler angles; a horizontal-stress id is reached by extending its base.
void makeset(int id, const std::vector<tensor>& ts) {
  const bool sh = id % 50 >= 10;
  qeltest::tensorset(sh ? id - 10 : id);
  b.nstt = static_cast<int>(ts.size());
  for (int i = 1; i <= b.nstt; ++i) {
    const tensor& v = ts[i - 1];
    rval(b.ivtheta, i) = v.th;
    rval(b.ivphi, i) = v.ph;
    rval(b.ivpsi, i) = v.ps;
    rval(b.ivr0, i) = v.r0;
    for (int k = 1; k <= b.nccstt; ++k) rval(b.ivccstt(k), i) = v.cc[k - 1];
  }
  console quiet;
  sttreadsi(sttinkind::euler, 0.0174f, 0.0262f);
  if (sh) {
    int ish = id;
    stttype(ish, stttype_extend);
    for (int i = 1; i <= b.nstt; ++i) {
      rval(b.ivazsh, i) = 0.5f;
      b.istt(i, b.jsttacol(b.ivsv)) = 3;
      b.istt(i, b.jsttacol(b.ivqual)) = 1;
    }
  }
  t.titlestt = "Writer test";
  for (int i = 1; i <= b.nstt; ++i) t.cstt(i, b.jsttacol(b.ivlabel)) = "tensor " + std::to_string(i);
}

// The answers of one write with the defaults: code 0, the name offered,
// close, leave.
const std::string writedefaults = "\n\n\n\n";

const std::string unknownlines[] = {" UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION"};

}  // namespace

class sttwritetest : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::tensorset(0);
    console quiet;
    sttread0(5);
    sttwrite0(5);
    iocom.lwito(2) = true;
  }
  void TearDown() override { sys::ucloseall(); }
  qeltest::tempdir dir;
};

TEST_F(sttwritetest, StartUp) {
  b.ifmtsttout = 2;
  sttwritecom.lopen = true;
  console con;
  sttwrite0(5);
  EXPECT_EQ(qeltest::lines(con.out()),
            (std::vector<std::string>{" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@", " @ subroutine sttwrite   ",
                                      " @==========================================",
                                      " INITIALIZING STRESS TENSOR DATA OUTPUT"}));
  EXPECT_FALSE(sttwritecom.lopen);
  EXPECT_EQ(b.ifmtsttout, 1);
}

// Type none: the refusal box and nothing else; no prompt is read.
TEST_F(sttwritetest, TypeNoneRefused) {
  const std::string out = dialogue("\n");
  EXPECT_TRUE(inorder(out, {" ///        subroutine sttwrite          ///", " DATA TYPE NAME = STRESS (NONE YET)        ",
                            " DATA TYPE ID   =    0", " DATA TYPE INDEX=    0", " CANNOT WRITE THIS DATA TYPE",
                            " ====> VERIFY DATA TYPE", " OUTPUT FILE HAS NOT BEEN WRITTEN", " ====> DATA ARE UNSAVED",
                            " ====> EXITING WITHOUT SAVING DATA", " ===> HIT RETURN TO CONTINUE"}));
  EXPECT_FALSE(has(out, "Enter"));
  EXPECT_FALSE(sys::uisopen(sttwrite_unit));
}

// The name is the input file name and the suffix of the type and format;
// format 2 of 202 and of 200 share theirs, so the second is refused as
// existing and another name asked. The report and the closing line.
TEST_F(sttwritetest, OutputNames) {
  makeset(202, {sample[0]});
  t.filestt = dir.file("a.dat");
  const std::string n1 = dir.file("a.dat_3eu1r2c.txt"), n2 = dir.file("a.dat_3ap1r.txt");
  std::string out = dialogue(writedefaults);
  EXPECT_TRUE(inorder(out, {" Default = " + n1, " WRITING COMPLETED", " NUMBER OF SAVED DATA =      1",
                            " output file " + n1 + " closed"}));
  EXPECT_TRUE(has(out, " OUTPUT FILE NAME = " + ftext<50>(n1).str() + "\n"));
  EXPECT_FALSE(sttwritecom.lopen);
  dialogue("2\n" + writedefaults);
  EXPECT_EQ(qeltest::lines(qeltest::readfile(n2))[1].substr(0, 14), " 'S1.azimuth'\t");

  makeset(200, {sample[0]});
  t.filestt = dir.file("a.dat");
  const std::string other = dir.file("b.txt");
  out = dialogue("\n\n\n" + other + "\n\n\n");   // format 2 kept from the last visit
  EXPECT_TRUE(inorder(out, {" COULD NOT OPEN FILE " + n2, " ===> RETRYING", " output file " + other + " closed"}));
  EXPECT_EQ(qeltest::lines(qeltest::readfile(other)).size(), 3u);
}

// A name longer than the 50 characters shown is opened whole.
TEST_F(sttwritetest, LongNameOpenedWhole) {
  makeset(203, {sample[0]});
  t.filestt = dir.file(std::string(45, 'n'));
  const std::string name = t.filestt.trim() + "_3eu1r3c.txt";
  ASSERT_GT(name.size(), 50u);
  const std::string out = dialogue(writedefaults);
  EXPECT_TRUE(has(out, " Output file name    : " + name.substr(0, 50) + "\n"));
  EXPECT_TRUE(has(out, " output file " + name + " closed\n"));
  EXPECT_EQ(qeltest::readfile(name).substr(0, 14), " 'Writer test'");
}

// Write, keep open, choose format 2, write again: appended under the first
// name with a second title and the format-2 header; leaving closes.
TEST_F(sttwritetest, AppendWhileOpen) {
  makeset(252, {sample[0], sample[1]});
  t.titlestt = "";
  t.filestt = dir.file("c.txt");
  const std::string name = dir.file("c.txt_3eu1r2c.txt");
  const std::string out = dialogue("\n\nn\n2\n\n\nn\n99\n");
  EXPECT_TRUE(inorder(out, {" Default =            0", " Default =           99", " Default =            0",
                            " output file " + name + " is already opened", " ==>  data will be appended to it",
                            " ===> HIT RETURN TO CONTINUE", " WRITING COMPLETED", " Default =           99",
                            " @ subroutine sttwrite   ", " @==========================================",
                            " output file " + name + " closed", " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"}));
  EXPECT_EQ(countof(out, " output file " + name + " closed"), 1);
  EXPECT_FALSE(sttwritecom.lopen);
  EXPECT_FALSE(sys::uisopen(sttwrite_unit));
  const auto l = qeltest::lines(qeltest::readfile(name));
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[0], " ' '");
  EXPECT_EQ(l[4], " ' '");
  EXPECT_EQ(l[1].substr(0, 9), " 'theta'\t");
  EXPECT_EQ(l[5].substr(0, 14), " 'S1.azimuth'\t");
}

// Answers outside the formats of the type; the format index kept across
// visits and set back to 1 for a type with one format.
TEST_F(sttwritetest, FormatMenu) {
  makeset(200, {sample[0]});
  std::string out = dialogue("2\n99\n");
  EXPECT_EQ(b.ifmtsttout, 2);
  EXPECT_TRUE(inorder(out, {" Current format index:    1", " Default =            0", " Current format name : 3(a,p),r0,id,3(eu),label      ",
                            " Current format index:    2"}));
  makeset(213, {sample[0]});
  out = dialogue("2\n\n7\n\n-1\n\n99\n");
  EXPECT_EQ(b.ifmtsttout, 1);
  EXPECT_EQ(countof(out, unknownlines[0]), 3);
  EXPECT_EQ(countof(out, " Default =            0"), 4);
  EXPECT_TRUE(has(out, " Format......................Command\n 3(eu),r0,x,y,z,3(a,p),azsh,isv... 1\n ----"));
  EXPECT_TRUE(has(out, " Current format name : 3(eu),r0,x,y,z,3(a,p),azsh,isv\n"));
  EXPECT_TRUE(has(out, " Output file name    : qel.stt.dat" + std::string(39, ' ') + "\n"));
}

// 99 at once: nothing after the prompt, nothing opened.
TEST_F(sttwritetest, LeaveAtOnce) {
  makeset(200, {sample[0]});
  const std::string out = dialogue("99\n");
  EXPECT_EQ(out.substr(out.rfind(" New value =")), " New value =            99\n ..........................................\n");
  EXPECT_FALSE(sys::uisopen(sttwrite_unit));
}

// Lines that cannot be written: the close reports the file as not written,
// says nothing of closing, and the writer's file is no longer open.
TEST_F(sttwritetest, WriteFailure) {
  makeset(200, sample);
  {
    ASSERT_TRUE(sys::uopen(sttwrite_unit, "/dev/full", "unknown"));
    sttwritecom.lopen = true;
    const std::string out = dialogue("\n\n\n99\n");
    EXPECT_TRUE(inorder(out, {" output file qel.stt.dat is already opened",
                              " ***        subroutine sttwrite          ***", " output file qel.stt.dat",
                              " OUTPUT FILE HAS NOT BEEN WRITTEN", " ===> HIT RETURN TO CONTINUE"}));
    EXPECT_FALSE(has(out, "WRITING COMPLETED"));
    EXPECT_FALSE(has(out, " closed\n"));
    EXPECT_FALSE(sttwritecom.lopen);
    EXPECT_FALSE(sys::uisopen(sttwrite_unit));
  }
}

// Every layout read back through the reader: Euler-first tables by format 1
// of the type with their coordinates, axes-first tables by format 1 of 250
// or 252; the same tensors come back to the written precision.
TEST_F(sttwritetest, RoundTrip) {
  struct tripcase {
    int id, ifmt;
    const char* suffix;
    int idread;
  };
  const tripcase cases[] = {
      {200, 1, "_3eu1r.txt", 200},     {200, 2, "_3ap1r.txt", 250},     {250, 1, "_3eu1r.txt", 200},
      {250, 2, "_3ap1r.txt", 250},     {202, 1, "_3eu1r2c.txt", 202},   {202, 2, "_3ap1r.txt", 252},
      {252, 1, "_3eu1r2c.txt", 202},   {252, 2, "_3ap1r.txt", 252},     {203, 1, "_3eu1r3c.txt", 203},
      {253, 1, "_3eu1r3c.txt", 203},   {210, 1, "_3eu1sh.txt", 200},    {260, 1, "_3eu1sh.txt", 200},
      {212, 1, "_3eu1r2csh.txt", 202}, {262, 1, "_3eu1r2csh.txt", 202}, {213, 1, "_3eu1r3csh.txt", 203},
      {263, 1, "_3eu1r3csh.txt", 203}};
  for (const tripcase& c : cases) {
    const std::string base = dir.file(std::to_string(c.id) + "-" + std::to_string(c.ifmt) + ".in");
    SCOPED_TRACE(base);
    makeset(c.id, sample);
    t.filestt = base;
    b.ifmtsttout = c.ifmt;
    dialogue(writedefaults);
    ASSERT_FALSE(sys::uisopen(sttwrite_unit));
    static sttblk1_t before;
    before = b;

    int none = 0;
    {
      console quiet;
      stttype(none, mode_caller);
    }
    const std::string totype = c.idread == 200 ? "" : "100\n" + std::to_string(c.idread) + "\n99\n";
    {
      console con(totype + "1000\n" + base + c.suffix + "\n\n\n\n99\n");
      sttread0(0);
    }
    ASSERT_EQ(b.idtypstt(b.itypstt), c.idread);
    ASSERT_EQ(b.nstt, before.nstt);
    EXPECT_EQ(t.titlestt, "Writer test");
    for (int i = 1; i <= b.nstt; ++i) {
      SCOPED_TRACE(i);
      // Each axis is a line: its sense may come back reversed (a horizontal
      // axis, or a degenerate set of Euler angles).
      for (int k = 1; k <= 3; ++k) {
        float dot = 0;
        for (int r = 1; r <= 3; ++r) dot += b.sgstt(r, k, i) * before.sgstt(r, k, i);
        const float sense = dot < 0 ? -1.0f : 1.0f;
        for (int r = 1; r <= 3; ++r) EXPECT_NEAR(b.sgstt(r, k, i), sense * before.sgstt(r, k, i), 3e-5f);
      }
      EXPECT_NEAR(rval(b.ivr0, i), before.rstt(i, before.jsttacol(before.ivr0)), 5e-4f);
      for (int k = 1; k <= before.nccstt; ++k) {
        const float want = before.rstt(i, before.jsttacol(before.ivccstt(k)));
        EXPECT_NEAR(rval(b.ivccstt(k), i), want, 5e-5f + 1e-7f * std::fabs(want));
      }
    }
  }
}
