// The stress-tensor readers of the CMT catalogues and of P,T-axis files: the
// published GCMT ndk and CMT dek events (P, N, T as S1, S2, S3, location,
// event name), the faulty GCMT events, and small files for the P,T layouts,
// the end of the file and the capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fault/catfiles.h"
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
using qeltest::has;
using qeltest::inorder;

namespace {

// S1 is P but for the single-precision arc cosine near 1; S2 keeps one angle
// of N, published in whole degrees, so on steep axes the orthonormal frame
// moves N and T by a few degrees.
constexpr float tolp = 0.03f;
constexpr float toln = 6.0f;

auto& b = sttblk1;
auto& t = sttblk2;

float value(int i, int iv) { return b.rstt(i, b.jsttacol(iv)); }
std::string label(int i) { return t.cstt(i, b.jsttacol(b.ivlabel)).str(); }
int loadedid() { return b.idtypstt(b.itypstt); }

// Angle in degrees between axis k of tensor i and an axis given by plunge and
// azimuth in degrees, the two taken as lines (either sense).
float axisangle(int i, int k, qeltest::axis a) {
  const float az = value(i, b.ivazstt(k)), pl = value(i, b.ivplstt(k));
  const float az2 = rad(a.az), pl2 = rad(a.pl);
  const float c = std::cos(pl) * std::cos(pl2) * std::cos(az - az2) + std::sin(pl) * std::sin(pl2);
  return deg(std::acos(std::min(1.0f, std::fabs(c))));
}

class sttcat : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::tensorset(0);
    console quiet;
    sttread0(5);
    iocom.lwito(2) = true;
  }
  void TearDown() override { sys::ucloseall(); }
  // One read of `path` as type id, format fmt; blank lines for the pauses.
  static std::string readas(int id, int fmt, const std::string& path) {
    {
      console quiet;
      stttype(id, 1);
    }
    b.ifmtsttin = fmt;
    console con("1000\n" + path + "\n" + std::string(16, '\n') + "99\n");
    sttread0(0);
    return con.out();
  }
  std::string file(const std::string& name, const std::string& text) {
    qeltest::writefile(dir.file(name), text);
    return dir.file(name);
  }
  // The shared catalogue `name` of folder `sub`, by its name in the test's
  // own folder.
  std::string shared(const std::string& sub, const std::string& name) {
    return here.take(qeltest::shareddir(sub) + name);
  }
  qeltest::tempdir dir;
  qeltest::workfolder here{dir};
};

bool isreset() { return b.itypstt == 0 && b.nstt == 0 && t.filestt.trim() == "none"; }

// Every finite: no axis of a degenerate event makes a NaN.
void expectfinite(int n) {
  for (int i = 1; i <= n; ++i) {
    for (int v = 1; v <= b.nvarstt; ++v) ASSERT_TRUE(std::isfinite(value(i, v))) << "tensor " << i << " variable " << v;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) ASSERT_TRUE(std::isfinite(b.sgstt(r, c, i))) << "tensor " << i;
  }
}

}  // namespace

// Every well-formed GCMT event: S1 is P, S2 and S3 lie near N and T (the
// published axes are rounded to whole degrees, so the frame built from S1
// and S2 moves them a little), the location as printed, the event name as
// label, r0 the value set.
TEST_F(sttcat, NdkEventsAsPublished) {
  if (!qeltest::hasshared()) GTEST_SKIP() << "no shared test data";
  sttreadcom.r0set = 0.25f;
  int total = 0, refs = 0;
  for (const char* f : qeltest::ndkgood) {
    SCOPED_TRACE(f);
    const std::string path = shared("01_ndk", f);
    const auto ev = qeltest::ndkevents(path);
    const std::string out = readas(253, 2, path);
    ASSERT_EQ(loadedid(), 253);
    ASSERT_EQ(b.nstt, static_cast<int>(ev.size()));
    EXPECT_EQ(t.titlestt.trim(), path);
    EXPECT_TRUE(inorder(out, {" Generating r0", " Input file " + path + " is closed", " Title = " + path,
                              " Generating ID#", " Computing: (azimuth,plunge) -> Euler"}));
    EXPECT_FALSE(has(out, " Generating labels"));
    expectfinite(b.nstt);
    total += b.nstt;
    for (int i = 1; i <= b.nstt; ++i) {
      const auto& e = ev[i - 1];
      EXPECT_EQ(label(i), e.name + std::string(lcstt - e.name.size(), ' '));
      EXPECT_EQ(value(i, b.ivccstt(1)), e.lon);
      EXPECT_EQ(value(i, b.ivccstt(2)), e.lat);
      EXPECT_EQ(value(i, b.ivccstt(3)), e.depth);
      EXPECT_EQ(value(i, b.ivr0), 0.25f);
      EXPECT_LE(axisangle(i, 1, e.p), tolp) << e.name;
      EXPECT_LE(axisangle(i, 2, e.n), toln) << e.name;
      EXPECT_LE(axisangle(i, 3, e.t), toln) << e.name;
      for (const auto& r : qeltest::ndkrefs) {
        if (e.name != r.name) continue;
        ++refs;
        EXPECT_LE(axisangle(i, 1, r.p), tolp) << e.name;
        EXPECT_LE(axisangle(i, 2, r.n), toln) << e.name;
        EXPECT_LE(axisangle(i, 3, r.t), toln) << e.name;
      }
    }
  }
  EXPECT_EQ(total, 877);
  EXPECT_EQ(refs, 7);
  EXPECT_EQ(t.rsttcolnam(b.jsttacol(b.ivazstt(1))).trim(), "s1_azm");
  EXPECT_EQ(t.rsttcolnam(b.jsttacol(b.ivplstt(3))).trim(), "s3_plg");
  EXPECT_EQ(t.rsttcolnam(b.jsttacol(b.ivr0)).trim(), "r0_set");
  EXPECT_EQ(t.rsttcolnam(b.jsttacol(b.ivccstt(3))).trim(), "Depth (km)");
  EXPECT_EQ(t.csttcolnam(b.jsttacol(b.ivlabel)).trim(), "CMT_ID");
}

// The faulty GCMT events as tensors: a defect outside the converted fields
// leaves the event whole, one inside names the event and resets the set.
TEST_F(sttcat, FaultyNdkEvents) {
  if (!qeltest::hasshared()) GTEST_SKIP() << "no shared test data";
  struct fc {
    const char* file;
    int n;   // tensors read, or 0 for a reset at event 1
  };
  for (const fc c : {fc{"obspy_faulty_cmt_timestamp.ndk", 1}, fc{"obspy_faulty_infeasible_latitude.ndk", 1},
                     fc{"obspy_faulty_invalid_date.ndk", 0}, fc{"obspy_faulty_invalid_latitude.ndk", 0},
                     fc{"obspy_faulty_multiple_events.ndk", 7}}) {
    SCOPED_TRACE(c.file);
    const std::string path = shared("01_ndk", c.file);
    const std::string out = readas(253, 2, path);
    if (c.n == 0) {
      EXPECT_TRUE(inorder(out, {" WHILE READING DATA NUMBER 1", " Input file " + path + " has been closed",
                                " INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"}));
      EXPECT_TRUE(isreset());
    } else {
      EXPECT_EQ(b.nstt, c.n);
      expectfinite(b.nstt);
    }
    EXPECT_FALSE(sys::uisopen(12));
  }
}

// The two events of the dek format page.
TEST_F(sttcat, DekExamples) {
  if (!qeltest::hasshared()) GTEST_SKIP() << "no shared test data";
  const std::string path = shared("02_dek", "rcmt2_dek_explained_examples.dek");
  readas(253, 3, path);
  ASSERT_EQ(b.nstt, 2);
  EXPECT_EQ(label(1).substr(0, 9), "B010177C ");
  EXPECT_EQ(label(2).substr(0, 9), "C010277A ");
  const qeltest::axis tnp[2][3] = {{{29, 354}, {31, 104}, {45, 230}}, {{72, 357}, {1, 89}, {18, 179}}};
  const float loc[2][3] = {{137.06f, 30.66f, 476.0f}, {118.99f, -10.17f, 19.0f}};
  for (int i = 1; i <= 2; ++i) {
    EXPECT_LE(axisangle(i, 1, tnp[i - 1][2]), tolp);
    EXPECT_LE(axisangle(i, 2, tnp[i - 1][1]), toln);
    EXPECT_LE(axisangle(i, 3, tnp[i - 1][0]), toln);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(value(i, b.ivccstt(k)), loc[i - 1][k - 1]);
  }
}

namespace {

std::string ndkevent(const char* axes) {
  return "PDEW 2006/04/09 20:50:46.0 -20.45  -70.24  34.6\nEVENT1\nCENTROID\n24\n" + std::string(axes) + "\n";
}

}  // namespace

// The end of a catalogue: an empty line after two events, an event cut
// after line 3, blank fields, a letter in an eigenvalue (not kept, but
// converted); an empty file.
TEST_F(sttcat, NdkFieldsAndEnd) {
  const std::string ev = ndkevent("V10   4.975 73 100   0.120  8 216  -5.095 15 308");
  struct ec {
    std::string text;
    int n;
  };
  for (const ec& c : {ec{ev + ev + "\n", 2}, ec{ev + ev + "PDEW\nNAME\nCENTROID\n", 2}, ec{"", 0},
                      ec{ndkevent("V10"), 1}}) {
    const std::string out = readas(253, 2, file("e.ndk", c.text));
    EXPECT_EQ(b.nstt, c.n) << c.text;
    EXPECT_TRUE(has(out, " Actually read   :      " + std::to_string(c.n) + " DATA\n"));
    expectfinite(b.nstt);
  }
  EXPECT_EQ(label(1).substr(0, 7), "EVENT1 ");
  const std::string out = readas(253, 2, file("e.ndk", ev + ndkevent("V10   4.9x5 73 100   0.120  8 216  -5.095 15 308")));
  EXPECT_TRUE(has(out, " WHILE READING DATA NUMBER 2\n"));
  EXPECT_TRUE(isreset());
}

// P,T-axis files of both types: the title (first word, or quoted whole), a
// record over two lines, coordinates, generated labels and r0.
TEST_F(sttcat, PtAxisFiles) {
  sttreadcom.r0set = 0.75f;
  const std::string out =
      readas(250, 2, file("pt.txt", "'P and T axes'\n'a1 p1 a3 p3'\n30 -20 120 0\n10,80\n100 5\n"));
  ASSERT_EQ(loadedid(), 250);
  ASSERT_EQ(b.nstt, 2);
  EXPECT_EQ(t.titlestt.trim(), "P and T axes");
  EXPECT_TRUE(inorder(out, {" Generating r0", " Generating labels", " Title = P and T axes",
                            " Actually read   :      2 DATA", "     S2 = S3 x S1"}));
  EXPECT_LE(axisangle(1, 1, {20, 210}), tolp);
  EXPECT_LE(axisangle(1, 3, {0, 120}), tolp);
  EXPECT_LE(axisangle(2, 1, {80, 10}), tolp);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(label(i).substr(0, 16), "Generated label ");
    EXPECT_EQ(value(i, b.ivr0), 0.75f);
  }
  EXPECT_EQ(t.csttcolnam(b.jsttacol(b.ivlabel)).trim(), "label_gene");
  readas(253, 4, file("pt.txt", "Several words of title\nheader\n30 20 120 0 5.5 45.5 12\n"));
  ASSERT_EQ(loadedid(), 253);
  ASSERT_EQ(b.nstt, 1);
  EXPECT_EQ(t.titlestt.trim(), "Several");
  const float xyz[3] = {5.5f, 45.5f, 12.0f};
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(value(1, b.ivccstt(k)), xyz[k - 1]);
  EXPECT_EQ(t.rsttcolnam(b.jsttacol(b.ivccstt(1))).trim(), "Longitude");
  // A title alone: no tensor; a letter in a record names it.
  readas(250, 2, file("pt.txt", "'Only a title'\n"));
  EXPECT_EQ(loadedid(), 250);
  EXPECT_EQ(b.nstt, 0);
  const std::string bad = readas(250, 2, file("pt.txt", "t\nh\n30 20 120 0\n30 2x 120 0\n"));
  EXPECT_TRUE(has(bad, " WHILE READING DATA NUMBER 2\n"));
  EXPECT_TRUE(isreset());
}

// The capacity: exactly 1100 records with the warning; more stop at 1100.
TEST_F(sttcat, CapacityOfTheSet) {
  for (int n : {mstt, mstt + 1}) {
    std::string text = "t\nh\n";
    for (int i = 0; i < n; ++i) text += "30 20 120 0\n";
    const std::string out = readas(250, 2, file("many.txt", text));
    EXPECT_EQ(b.nstt, mstt);
    EXPECT_TRUE(has(out, " reached array size\n => data may not have been fully read\n"));
  }
}
