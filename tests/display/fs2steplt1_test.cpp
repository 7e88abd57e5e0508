// The net from EG matrices: plot types and their replacements, the planes
// and rows drawn with the count label, the refusal of a set without planes,
// and the set's columns left as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/fs2steplt1.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "math/angles.h"
#include "display/displaytest.h"
#include "projection/stereo/stereodraw.h"
#include "support/linecheck.h"

namespace qel {
namespace {

using qeltest::countof;
using qeltest::record;

class EgNet : public qeltest::stereodraw {
 protected:
  // The records of one call, its console output in *out; in: box pauses.
  std::vector<record> net(int inptype, int inb, int itype, int ifs02, std::string* out = nullptr,
                          const std::string& in = "") {
    std::vector<record> v = draw([&] { fs2steplt1(1, inptype, inb, itype, 1, ifs02, mode_caller); }, out, in);
    reopen();
    return v;
  }
  static bool hastext(const std::vector<record>& v, const std::string& s) {
    for (const record& r : texts(v))
      if (r.str == s) return true;
    return false;
  }
};

}  // namespace

// Each plot type on a set with rake: corner labels, symbols then circles.
TEST_F(EgNet, PlotTypesAndLabels) {
  loadset(100, three);
  struct {
    int itype;
    const char* label;
    std::size_t circles;   // 40-point paths after the frame
  } const cases[] = {{1, "FAULT+SLIP", 3}, {2, "POLES", 0}, {3, "SLIPS", 0}, {4, "PLANES", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string out;
    const std::vector<record> v = net(0, 1, c.itype, 3, &out);
    EXPECT_EQ(out, "");
    for (const char* want : {"Net test", "net.txt", "N = 3"}) EXPECT_TRUE(hastext(v, want)) << want;
    EXPECT_TRUE(hastext(v, std::string(c.label).substr(0, 10)));
    std::size_t circles = 0;
    for (const record& r : paths(v)) circles += r.pts.size() == 40 ? 1 : 0;
    EXPECT_EQ(circles, c.circles);
    // Ids beside the symbols of types 1 to 3.
    EXPECT_EQ(hastext(v, "11") && hastext(v, "13"), c.itype != 4);
  }
}

// The pole of strike 0, dip 60 (down and West) drawn with the pole pair at
// its projected point; inb 0 writes no ids.
TEST_F(EgNet, PoleAtItsPoint) {
  loadset(100, {{0, 60, 90}});
  pair(1, -1);
  fsblk1.isymbfs(3) = 5;
  fsblk1.isymbfs(4) = 6;
  const std::vector<record> v = net(0, 0, 2, 1);
  // Schmidt, retrograde axes: North up (+y), East right (+x); colatitude 60.
  const float r = std::sqrt(2.0f) * std::sin(rad(30.0f));
  EXPECT_GE(findsymbol(v, 5, -r, 0.0f), 0);
  EXPECT_FALSE(hastext(v, "11"));
}

// Replaced types: each replacement in its own box, the net then drawn.
TEST_F(EgNet, ReplacedTypes) {
  struct {
    int id, itype;
    int boxes;
    const char* label;
    std::vector<std::string> lines;
  } const cases[] = {
      {100, 9, 1, "FAULT+SLIP", {" Plot type   =      9", " UNKNOWN TYPE", " Plot type   =      1"}},
      {400, 3, 1, "PLANES", {" Plot type =      3", " CANNOT DISPLAY SLIP FOR THIS DATA TYPE", " Plot type   =      4"}},
      {400, 9, 2, "PLANES", {" UNKNOWN TYPE", " CANNOT DISPLAY SLIP FOR THIS DATA TYPE", " Plot type   =      4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.itype);
    loadset(c.id, three);
    std::string out;
    const std::vector<record> v = net(0, 1, c.itype, 3, &out, "\n\n");
    EXPECT_EQ(countof(out, " ===> HIT RETURN TO CONTINUE"), c.boxes);
    EXPECT_TRUE(qeltest::inorder(out, c.lines)) << out;
    EXPECT_TRUE(hastext(v, c.label));
  }
}

// A set without planes: the box, nothing drawn, not even the frame.
TEST_F(EgNet, SetWithoutPlanes) {
  loadset(100, three);
  int t = 0;
  {
    qeltest::console quiet;
    fstype(t, mode_defaults);
  }
  std::string out;
  const std::vector<record> v = net(0, 1, 1, 0, &out, "\n");
  EXPECT_TRUE(qeltest::inorder(out, {" Data name = FAULT(NONE YET)          ", " Data ID   =      0",
                                     " CANNOT DISPLAY THIS DATA TYPE", " ===> EXITING WITHOUT ACTION"}))
      << out;
  EXPECT_TRUE(v.empty());
}

// Planes drawn and the count: active plane, one plane, all planes.
TEST_F(EgNet, PlanesAndCount) {
  struct row {
    int id, active, inptype, nrows;
    const char* count;
  };
  for (const row& c : {row{300, 2, 0, 3, "N = 3"}, row{300, 1, 10, 3, "N = 6"}, row{300, 1, 2, 3, "N = 3"},
                       row{100, 1, 10, 3, "N = 3"}, row{100, 1, 2, 3, "N = 3"}, row{100, 1, 0, 0, "N = 0"}}) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.inptype));
    loadset(c.id, three);
    fsblk1.imultfs = c.active;
    const std::vector<record> v = net(c.inptype, 0, 4, c.nrows);
    EXPECT_TRUE(hastext(v, c.count));
    std::size_t circles = 0;
    for (const record& r : paths(v)) circles += r.pts.size() == 40 ? 1 : 0;
    EXPECT_EQ(circles, static_cast<std::size_t>(std::stoi(std::string(c.count).substr(4))));
  }
}

// The active second plane alone: its poles, not those of the first planes.
TEST_F(EgNet, ActiveSecondPlanePoles) {
  loadset(300, {{0, 60, 90}});
  pair(1, -1);
  fsblk1.isymbfs(3) = 5;
  fsblk1.isymbfs(4) = 6;
  fsblk1.imultfs = 2;
  const std::vector<record> v = net(0, 0, 2, 1);
  // Plane 2 of strike 0, dip 60, rake 90 strikes 180 and dips 30 to the
  // West: its pole plunges 60 toward the East.
  const float r = std::sqrt(2.0f) * std::sin(rad(15.0f));
  EXPECT_GE(findsymbol(v, 5, r, 0.0f), 0);
  EXPECT_LT(findsymbol(v, 5, -std::sqrt(2.0f) * std::sin(rad(30.0f)), 0.0f), 0);
}

// The projected points go to private arrays: the set's spare columns keep
// what they held.
TEST_F(EgNet, SpareColumnsUntouched) {
  loadset(100, three);
  fsblk1_t& b = fsblk1;
  for (int i = 1; i <= 4; ++i) {
    b.rfs(i, jrfswork1) = 7.0f;
    b.rfs(i, jrfswork2) = 8.0f;
    b.ifs(i, jifswork1) = 9;
  }
  net(0, 1, 1, 3);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(b.rfs(i, jrfswork1), 7.0f);
    EXPECT_EQ(b.rfs(i, jrfswork2), 8.0f);
    EXPECT_EQ(b.ifs(i, jifswork1), 9);
  }
}

}  // namespace qel
