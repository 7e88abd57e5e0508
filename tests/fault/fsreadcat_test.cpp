// The catalogue readers of the fault-slip reader: published GCMT ndk and
// CMT dek files and HASH solutions checked against an independent reading
// of the same files, the faulty GCMT events, and small files for the edges
// (events cut by the end, the capacity, FPFIT hemispheres, Geoframe fields,
// blank lines).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fault/catfiles.h"
#include "fault/faulttest.h"
#include "fault/fsread.h"
#include "fault/fstype.h"
#include "general/console.h"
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

constexpr float tolrad = 2e-5f;
constexpr float toldeg = 2e-3f;

float value(int i, int iv) { return b.rfs(i, b.jfsacol(iv)); }
float degof(int i, int iv) { return deg(value(i, iv)); }
std::string label(int i) { return t.cfs(i, b.jfsacol(b.ivfslabel)).str(); }
float lon(int i) { return value(i, b.ivccfs(1)); }
float lat(int i) { return value(i, b.ivccfs(2)); }
float depth(int i) { return value(i, b.ivccfs(3)); }

float strike360(float s) {
  float r = std::fmod(s, 360.0f);
  return r < 0 ? r + 360.0f : r;
}
float rake180(float r) {
  float x = std::fmod(r, 360.0f);
  if (x > 180.0f) x -= 360.0f;
  if (x <= -180.0f) x += 360.0f;
  return x;
}

// Plane p of datum i against strike, dip, rake in degrees as a file gives them.
void expectplane(int i, int p, const float* sdr) {
  EXPECT_NEAR(degof(i, b.ivazi(p)), strike360(sdr[0]), toldeg) << "datum " << i << " plane " << p;
  EXPECT_NEAR(degof(i, b.ivdip(p)), sdr[1], toldeg) << "datum " << i << " plane " << p;
  EXPECT_NEAR(degof(i, b.ivrak(p)), rake180(sdr[2]), toldeg) << "datum " << i << " plane " << p;
}

// Plane 2 computed from plane 1: the slip of each is the normal of the other.
void expectauxiliary(int i) {
  float eg[2][9];
  for (int ip = 1; ip <= 2; ++ip)
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) eg[ip - 1][(c - 1) * 3 + r - 1] = b.egfs(ip)(r, c, i);
  auto dot = [](const float* u, const float* v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; };
  EXPECT_NEAR(std::fabs(dot(eg[0], eg[1] + 6)), 1.0f, 1e-4f) << "datum " << i;
  EXPECT_NEAR(std::fabs(dot(eg[0] + 6, eg[1])), 1.0f, 1e-4f) << "datum " << i;
}

class fscat : public ::testing::Test {
 protected:
  void SetUp() override {
    qeltest::fillangles();
    console quiet;
    int id = 0;
    fstype(id, 5);
    fsread0(5);
  }
  void TearDown() override { sys::uclose(fsread_unit); }
  // One read of `path` as type id, format fmt; blank lines for the pauses.
  static std::string readas(int id, int fmt, const std::string& path) {
    {
      console quiet;
      fstype(id, 1);
    }
    b.ifmtfsin = fmt;
    console con("1000\n" + path + "\n" + std::string(16, '\n') + "99\n");
    fsread0(0);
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

bool isreset() { return b.itypfs == 0 && b.nfs == 0 && t.filefs.trim() == "none"; }

}  // namespace

// Every well-formed GCMT event, file by file (four end without a line end):
// the date and time as label, longitude in X and latitude in Y, the depth,
// both nodal planes as printed.
TEST_F(fscat, NdkEventsAsPublished) {
  if (!qeltest::hasshared()) GTEST_SKIP() << "no shared test data";
  int total = 0, refs = 0;
  for (const char* f : qeltest::ndkgood) {
    SCOPED_TRACE(f);
    const std::string path = shared("01_ndk", f);
    const auto ev = qeltest::ndkevents(path);
    const std::string out = readas(313, 4, path);
    ASSERT_EQ(b.idtypfs(b.itypfs), 313);
    ASSERT_EQ(b.nfs, static_cast<int>(ev.size()));
    EXPECT_EQ(t.titlefs.trim(), path);
    EXPECT_TRUE(has(out, " Actually read   :" + sys::fI(b.nfs, 7) + " DATA\n"));
    total += b.nfs;
    for (int i = 1; i <= b.nfs; ++i) {
      const auto& e = ev[i - 1];
      EXPECT_EQ(label(i), e.when) << "datum " << i;
      EXPECT_EQ(lon(i), e.lon) << "datum " << i;
      EXPECT_EQ(lat(i), e.lat) << "datum " << i;
      EXPECT_EQ(depth(i), e.depth) << "datum " << i;
      expectplane(i, 1, e.np);
      expectplane(i, 2, e.np + 3);
      EXPECT_EQ(b.ifs(i, b.jfsacol(b.ivind)), i);
      for (const auto& r : qeltest::ndkrefs) {
        if (e.name != r.name) continue;
        ++refs;
        expectplane(i, 1, r.np);
        expectplane(i, 2, r.np + 3);
      }
    }
  }
  EXPECT_EQ(total, 877);
  EXPECT_EQ(refs, 7);
  EXPECT_EQ(t.rfscolnam(b.jfsacol(b.ivccfs(1))).trim(), "longitude");
  EXPECT_EQ(t.rfscolnam(b.jfsacol(b.ivazi(2))).trim(), "strike.2");
  EXPECT_EQ(t.cfscolnam(1).trim(), "added labe");
}

// The faulty GCMT events: a defect in a field the reader does not convert
// leaves the event whole; one in a converted field names the event and
// resets the set.
TEST_F(fscat, FaultyNdkEvents) {
  if (!qeltest::hasshared()) GTEST_SKIP() << "no shared test data";
  struct fc {
    const char* file;
    int n;        // events read, or 0 for a reset
    int bad;      // the event named in the error
  };
  const fc cases[] = {
      {"obspy_faulty_cmt_timestamp.ndk", 1, 0},      {"obspy_faulty_infeasible_latitude.ndk", 1, 0},
      {"obspy_faulty_invalid_date.ndk", 0, 1},       {"obspy_faulty_invalid_latitude.ndk", 0, 1},
      {"obspy_faulty_multiple_events.ndk", 7, 0},
  };
  for (const fc& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = shared("01_ndk", c.file);
    const std::string out = readas(313, 4, path);
    if (c.n == 0) {
      EXPECT_TRUE(inorder(out, {" WHILE READING DATA NUMBER " + std::to_string(c.bad),
                                " Input file " + path + " has been closed", " INPUT FILE HAS NOT BEEN READ",
                                " ====> DATA RESET TO NONE"}));
      EXPECT_TRUE(isreset());
    } else {
      EXPECT_EQ(b.nfs, c.n);
      EXPECT_FALSE(has(out, "ERROR"));
    }
    EXPECT_FALSE(sys::uisopen(fsread_unit));
  }
  // Values are not range-checked: the latitude is stored as written.
  readas(313, 4, shared("01_ndk", "obspy_faulty_infeasible_latitude.ndk"));
  EXPECT_EQ(lat(1), 99.45f);
  // An hour of 73 is only text in the label.
  readas(313, 4, shared("01_ndk", "obspy_faulty_multiple_events.ndk"));
  EXPECT_EQ(label(2), "2013/03/01 12:73:40.0");
}

// The two events of the dek format page, with and without location; type 300
// numbers its labels as the column files do.
TEST_F(fscat, DekExamples) {
  if (!qeltest::hasshared()) GTEST_SKIP() << "no shared test data";
  const std::string path = shared("02_dek", "rcmt2_dek_explained_examples.dek");
  const float planes[2][6] = {{33, 32, -163, 289, 81, -59}, {271, 27, 92, 89, 63, 89}};
  readas(313, 3, path);
  ASSERT_EQ(b.nfs, 2);
  EXPECT_EQ(label(1), " 1/ 1/77 11:33:41.6  ");
  EXPECT_EQ(label(2), " 1/ 2/77  9:55:28.4  ");
  EXPECT_EQ(lat(1), 30.66f);
  EXPECT_EQ(lon(1), 137.06f);
  EXPECT_EQ(depth(1), 476.0f);
  EXPECT_EQ(lat(2), -10.17f);
  EXPECT_EQ(lon(2), 118.99f);
  EXPECT_EQ(depth(2), 19.0f);
  for (int i = 1; i <= 2; ++i) {
    expectplane(i, 1, planes[i - 1]);
    expectplane(i, 2, planes[i - 1] + 3);
  }
  readas(300, 3, path);
  ASSERT_EQ(b.idtypfs(b.itypfs), 300);
  ASSERT_EQ(b.nfs, 2);
  EXPECT_EQ(t.cfs(1, 1).trim(), "1");
  EXPECT_EQ(t.cfs(2, 1).trim(), "2");
  for (int i = 1; i <= 2; ++i) {
    expectplane(i, 1, planes[i - 1]);
    expectplane(i, 2, planes[i - 1] + 3);
  }
}

namespace {

// Small events in the layouts of the formats, planes and location given.
std::string ndkevent(const char* when, const char* loc, const char* planes) {
  return std::string("PDEW ") + when + loc + "\nNAME\nCENTROID\n24\nV10" + std::string(53, ' ') + planes + "\n";
}
std::string dekevent(const char* planes) {
  return "B010177C  1/ 1/77 11:33:41.6  30.66  137.06 476.05.20.0\nline2\nline3\n" +
         std::string(49, ' ') + planes + "\n";
}

}  // namespace

// Field rules and the end of the file: implied decimals, a point written,
// blank fields, short lines, an event cut by the end, a blank line at the end.
TEST_F(fscat, CmtFieldsAndEnd) {
  const std::string full = ndkevent("2006/04/09 20:50:46.0", "  -2045   -7024   346", "  49 30  106 211 61   81");
  struct ec {
    std::string text;
    int n;
    std::vector<float> first;   // lon, lat, depth, plane 1, plane 2 of datum 1
  };
  const ec cases[] = {
      {full, 1, {-70.24f, -20.45f, 34.6f, 49, 30, 106, 211, 61, 81}},
      {ndkevent("2006/04/09 20:50:46.0", " -20.45 -70.240  34.6", "45.5 30  106"), 1,
       {-70.24f, -20.45f, 34.6f, 45.5f, 30, 106, 0, 0, 0}},
      {ndkevent("2006/04/09 20:50:46.0", "", ""), 1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {full + full + "PDEW\nNAME\nCENT\n24\n", 2, {-70.24f, -20.45f, 34.6f, 49, 30, 106, 211, 61, 81}},
      {full + "\n", 1, {-70.24f, -20.45f, 34.6f, 49, 30, 106, 211, 61, 81}},
      {full.substr(0, full.size() - 1), 1, {-70.24f, -20.45f, 34.6f, 49, 30, 106, 211, 61, 81}},
      {"", 0, {}},
  };
  for (const ec& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string out = readas(313, 4, file("e.ndk", c.text));
    ASSERT_EQ(b.nfs, c.n);
    EXPECT_FALSE(has(out, "ERROR"));
    EXPECT_FALSE(has(out, "WARNING"));
    if (c.n == 0) continue;
    EXPECT_EQ(label(1), "2006/04/09 20:50:46.0");
    EXPECT_NEAR(lon(1), c.first[0], 1e-5f);
    EXPECT_NEAR(lat(1), c.first[1], 1e-5f);
    EXPECT_NEAR(depth(1), c.first[2], 1e-5f);
    expectplane(1, 1, &c.first[3]);
    if (c.first[7] != 0) expectplane(1, 2, &c.first[6]);
  }
  // A letter in a converted field, in the second event: that event is named.
  const std::string out = readas(313, 4, file("e.ndk", full + ndkevent("2006/04/09 20:50:46.0", "  -20.45", "  49 3x  106")));
  EXPECT_TRUE(has(out, " WHILE READING DATA NUMBER 2\n"));
  EXPECT_TRUE(isreset());
  // CR LF line ends read as LF.
  std::string crlf;
  for (char ch : full + full) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  readas(313, 4, file("e.ndk", crlf));
  ASSERT_EQ(b.nfs, 2);
  EXPECT_EQ(label(2), "2006/04/09 20:50:46.0");
  EXPECT_NEAR(degof(2, b.ivrak(2)), 81.0f, toldeg);
  // dek: a plane line short of its last fields, and the planes of type 300.
  readas(300, 3, file("e.dek", dekevent("  33 32 -163 289 81  -59") + dekevent("  33 32")));
  ASSERT_EQ(b.nfs, 2);
  const float p1[3] = {33, 32, -163}, p2[3] = {289, 81, -59}, zero[3] = {0, 0, 0};
  expectplane(1, 1, p1);
  expectplane(1, 2, p2);
  expectplane(2, 2, zero);
}

// The capacity: exactly 1100 events are read whole with the warning; more
// stop at 1100.
TEST_F(fscat, CapacityOfTheSet) {
  const std::string ev = dekevent("  33 32 -163 289 81  -59");
  for (int n : {mfs - 1, mfs, mfs + 1}) {
    SCOPED_TRACE(n);
    std::string text;
    for (int i = 0; i < n; ++i) text += ev;
    const std::string out = readas(313, 3, file("many.dek", text));
    EXPECT_EQ(b.nfs, std::min(n, mfs));
    EXPECT_EQ(has(out, " reached array size\n => data may not have been fully read\n"), n >= mfs);
  }
}

namespace {

// A line of the HASH record: date and time, an event number, location,
// magnitude, strike, dip, rake (then fields that are not read).
std::string hashline(int y, int mo, int d, int h, int mi, float s, long id, float la, float lo, float z, float m,
                     int st, int dp, int rk) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%4d %2d %2d %2d %2d %6.3f %8ld %9.5f %10.5f %7.3f %6.3f %4d %3d %4d  26 23  30 9.00   46 79.00 B",
                y, mo, d, h, mi, s, id, la, lo, z, m, st, dp, rk);
  return buf;
}

}  // namespace

// The official HASH example solutions, put into the record layout: strike,
// dip, rake, the computed plane 2, location and label of every solution.
TEST_F(fscat, HashExampleSolutions) {
  if (!qeltest::hasshared()) GTEST_SKIP() << "no shared test data";
  struct sol {
    std::vector<std::string> w;
  };
  std::vector<sol> sols;
  std::string text;
  for (int k = 1; k <= 5; ++k) {
    const std::string path = shared("04_hash", "hashv12_example" + std::to_string(k) + ".out");
    // As published the first line is refused: the event id comes first.
    const std::string out = readas(313, 6, path);
    EXPECT_TRUE(has(out, " WHILE READING DATA NUMBER 1\n"));
    EXPECT_TRUE(isreset());
    for (const auto& l : qeltest::filelines(path)) {
      const auto w = qeltest::words(l);
      long id = 0;
      try {
        id = std::stol(w[0]);
      } catch (...) {
      }
      text += hashline(std::stoi(w[1]), std::stoi(w[2]), std::stoi(w[3]), std::stoi(w[4]), std::stoi(w[5]),
                       std::stof(w[6]), id, std::stof(w[10]), std::stof(w[11]), std::stof(w[12]), std::stof(w[8]),
                       std::stoi(w[21]), std::stoi(w[22]), std::stoi(w[23])) +
              "\n";
      sols.push_back({w});
    }
  }
  ASSERT_EQ(sols.size(), 122u);
  const std::string out = readas(313, 6, file("hash.txt", text));
  ASSERT_EQ(b.nfs, 122);
  EXPECT_TRUE(inorder(out, {" Normalizing 1st nodal plane angles", " Computing 2nd nodal plane"}));
  for (int i = 1; i <= b.nfs; ++i) {
    const auto& w = sols[i - 1].w;
    const float p[3] = {std::stof(w[21]), std::stof(w[22]), std::stof(w[23])};
    expectplane(i, 1, p);
    expectauxiliary(i);
    EXPECT_EQ(lat(i), std::stof(w[10]));
    EXPECT_EQ(lon(i), std::stof(w[11]));
    EXPECT_EQ(depth(i), std::stof(w[12]));
    // The seconds held in single precision, rounded half away from zero.
    const double secs = std::floor(static_cast<double>(std::stof(w[6])) * 10 + 0.5) / 10;
    char lab[32];
    std::snprintf(lab, sizeof lab, "%4d-%02d-%02d %02d:%02d:%4.1f", std::stoi(w[1]), std::stoi(w[2]), std::stoi(w[3]),
                  std::stoi(w[4]), std::stoi(w[5]), secs);
    EXPECT_EQ(label(i), lab) << "datum " << i;
  }
}

// HASH: blank lines are no data (an error names its line), integer fields
// refuse a point, unused fields are converted, labels by the seconds.
TEST_F(fscat, HashRecords) {
  const std::string a = hashline(2004, 9, 28, 17, 15, 24.375f, 1, 35.5f, -120.25f, 8.5f, 2.1f, 45, 60, -90);
  const std::string c = hashline(2004, 9, 28, 17, 15, 5.2f, 2, 35.5f, -120.25f, 8.5f, 2.1f, 400, 95, 190);
  const std::string out = readas(313, 6, file("h.txt", "\n" + a + "\n   \n" + c + "\n\n"));
  EXPECT_FALSE(has(out, "ERROR"));
  ASSERT_EQ(b.nfs, 2);
  EXPECT_EQ(label(1), "2004-09-28 17:15:24.4");
  EXPECT_EQ(label(2), "2004-09-28 17:15: 5.2");
  const float p1[3] = {45, 60, -90}, p2[3] = {40, 95, -170};
  expectplane(1, 1, p1);
  expectplane(2, 1, p2);
  struct bad {
    std::string line;
    int at;
  };
  std::string point = a, letter = a;
  point.replace(69, 4, "45.0");
  letter.replace(28, 1, "x");
  for (const bad& x : {bad{point, 3}, bad{letter, 3}}) {
    const std::string o = readas(313, 6, file("h.txt", a + "\n\n" + x.line + "\n"));
    EXPECT_TRUE(has(o, " WHILE READING DATA NUMBER " + std::to_string(x.at) + "\n")) << x.line;
    EXPECT_TRUE(isreset());
  }
  // Fields too wide for the label are asterisks.
  readas(313, 6, file("h.txt", hashline(-999, -1, -5, 7, 8, 99.96f, 0, 0, 0, 0, 0, 0, 0, 0)));
  ASSERT_EQ(b.nfs, 1);
  EXPECT_EQ(label(1), "-999-**-** 07:08:****");
}

namespace {

// An FPFIT line: date, time, latitude and longitude with their letters,
// depth, dip direction, dip and rake.
std::string fpfitline(char lath, char lonh, const char* secs = " 24.37") {
  std::string s = std::string("20040928 1715") + secs + " 33" + lath + "30.00 117" + lonh + "45.00   8.50";
  s.resize(83, ' ');
  return s + " 45 60 -90";
}

}  // namespace

// FPFIT: hemisphere letters (the sign applies to degrees plus minutes), the
// two warnings, dip direction to strike, the label.
TEST_F(fscat, FpfitRecords) {
  struct hc {
    char lath, lonh;
    float lat, lon;
    bool latwarn, lonwarn;
  };
  const hc cases[] = {
      {'S', 'E', -33.5f, 117.75f, false, false}, {' ', ' ', 33.5f, -117.75f, false, false},
      {'N', 'W', 33.5f, 117.75f, true, true},    {'s', 'e', 33.5f, 117.75f, true, true},
  };
  for (const hc& c : cases) {
    SCOPED_TRACE(std::string(1, c.lath) + c.lonh);
    const std::string out = readas(313, 5, file("f.txt", fpfitline(c.lath, c.lonh) + "\n"));
    ASSERT_EQ(b.nfs, 1);
    EXPECT_NEAR(lat(1), c.lat, 1e-4f);
    EXPECT_NEAR(lon(1), c.lon, 1e-4f);
    EXPECT_EQ(depth(1), 8.5f);
    EXPECT_EQ(label(1), "2004-09-28 17:15:24.4");
    const float p[3] = {315, 60, -90};
    expectplane(1, 1, p);
    expectauxiliary(1);
    EXPECT_EQ(has(out, " => LATITUDE NEEDS TO BE CORRECTED\n"), c.latwarn);
    EXPECT_EQ(has(out, " => LONGITUDE NEEDS TO BE CORRECTED\n"), c.lonwarn);
    if (c.latwarn) {
      EXPECT_TRUE(inorder(out, {" longitude degrees   =  117.    ", " longitude minutes   =  45.0    ",
                                " latitude  degrees   =  33.0    ", " latitude  minutes   =  30.0    ",
                                std::string(" latitude hemisphere = ") + c.lath, " should be S or blank",
                                " => LATITUDE NEEDS TO BE CORRECTED", " => Assuming = North",
                                " latitude  degrees   =  33.0    ", " latitude  minutes   =  30.0    ",
                                " longitude degrees   =  117.    ", " longitude minutes   =  45.0    ",
                                std::string(" longitude direction = ") + c.lonh + " ", " should be E or blank",
                                " => LONGITUDE NEEDS TO BE CORRECTED", " => Assuming = East"}));
    }
  }
  // Seconds below 10, dip direction 0, blank lines passed over; a point in
  // an integer field names its line.
  std::string zero = fpfitline('S', 'E', "  5.20");
  zero.replace(83, 3, "  0");
  readas(313, 5, file("f.txt", "\n" + zero + "\n"));
  ASSERT_EQ(b.nfs, 1);
  EXPECT_EQ(label(1), "2004-09-28 17:15: 5.2");
  EXPECT_NEAR(degof(1, b.ivazi(1)), 270.0f, toldeg);
  std::string bad = fpfitline('S', 'E');
  bad.replace(4, 2, "9.");
  const std::string out = readas(313, 5, file("f.txt", zero + "\n\n" + bad + "\n"));
  EXPECT_TRUE(has(out, " WHILE READING DATA NUMBER 3\n"));
  EXPECT_TRUE(isreset());
}

// Geoframe: implied decimals of z and dip, the dip direction turned into a
// strike, a dip direction with a point refused, blank lines passed over.
TEST_F(fscat, GeoframeRecords) {
  const std::string out = readas(411, 3, file("g.txt", "     1234  45   90\n\n  -12.5  60.5  0\n"));
  EXPECT_FALSE(has(out, "ERROR"));
  ASSERT_EQ(b.idtypfs(b.itypfs), 411);
  ASSERT_EQ(b.nfs, 2);
  EXPECT_EQ(value(1, b.ivccfs(1)), 12.34f);
  EXPECT_NEAR(degof(1, b.ivdip(1)), 4.5f, toldeg);
  EXPECT_NEAR(degof(1, b.ivazi(1)), 0.0f, toldeg);
  EXPECT_EQ(value(2, b.ivccfs(1)), -12.5f);
  EXPECT_NEAR(degof(2, b.ivdip(1)), 60.5f, toldeg);
  EXPECT_NEAR(degof(2, b.ivazi(1)), 270.0f, toldeg);
  EXPECT_EQ(t.titlefs.trim(), dir.file("g.txt"));
  const std::string o = readas(411, 3, file("g.txt", "     1234  45   90\n     1234  45  9.0\n"));
  EXPECT_TRUE(has(o, " WHILE READING DATA NUMBER 2\n"));
  EXPECT_TRUE(isreset());
  std::string many;
  for (int i = 0; i < mfs; ++i) many += "     1234  45   90\n";
  const std::string full = readas(411, 3, file("g.txt", many + many));
  EXPECT_EQ(b.nfs, mfs);
  EXPECT_TRUE(has(full, " reached array size\n =>data may not have been fully read\n"));
}
