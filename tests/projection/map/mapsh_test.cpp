// Horizontal-stress symbols of the maps: each drawn polygon read back from
// the plot records as its kind (4-point bar, 7-point arrow) and its two ends
// (the template's origin end, the arrow's tip, and its far end), for every
// vertical axis and Sh type; the attributes left as found; the set-up's
// modes, boxes and menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "projection/map/mapsh.h"
#include "projection/map/symbtest.h"
#include "support/linecheck.h"

using namespace qel;
using qeltest::console;
using qeltest::path;
using qeltest::pt;

namespace {

// Converts each case's azimuth from degrees to radians.
constexpr float pi = 3.14159265f;

// A drawn bar or arrow: its point count, its origin end (the arrow's tip)
// and its far end, in centimetres.
struct symb {
  // n is the path's point count; 7 marks an arrow and 4 a bar.
  int n;
  pt p0, p1;
};

// An arrow's origin end is its tip, p[0], and its far end is the midpoint of p[3] and p[4]. A
// bar's ends are the midpoints of its short sides p[0]–p[3] and p[1]–p[2]. Any other count keeps
// only n, so the count check fails.
symb ends(const path& p) {
  if (p.size() == 7) return {7, p[0], {(p[3].x + p[4].x) / 2, (p[3].y + p[4].y) / 2}};
  if (p.size() == 4)
    return {4, {(p[0].x + p[3].x) / 2, (p[0].y + p[3].y) / 2}, {(p[1].x + p[2].x) / 2, (p[1].y + p[2].y) / 2}};
  return {static_cast<int>(p.size()), {}, {}};
}

// Set equal to the point counts, so a kind compares directly with symb.n.
constexpr int bar = 4, arrow = 7;

// A symbol whose ends lie a0 and a1 from (x, y) along the unit vector d,
// then its copy turned by pi about (x, y).
void pairalong(std::vector<symb>& v, int kind, float a0, float a1, pt d, float x, float y) {
  v.push_back({kind, {x + a0 * d.x, y + a0 * d.y}, {x + a1 * d.x, y + a1 * d.y}});
  // The copy turned by pi is the point reflection through (x, y): each offset a·d changes sign.
  v.push_back({kind, {x - a0 * d.x, y - a0 * d.y}, {x - a1 * d.x, y - a1 * d.y}});
}

class mapsh_t : public qeltest::symbfixture {
 protected:
  // Reduces every drawn path to its kind and ends, in drawing order.
  std::vector<symb> drawnsymbols() {
    std::vector<symb> v;
    for (const path& p : drawn().lines) v.push_back(ends(p));
    return v;
  }
  // A 2e-3 cm tolerance allows for float sine and cosine in the drawn and expected ends.
  static void expectsymbols(const std::vector<symb>& got, const std::vector<symb>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].n, want[i].n);
      EXPECT_NEAR(got[i].p0.x, want[i].p0.x, 2e-3f);
      EXPECT_NEAR(got[i].p0.y, want[i].p0.y, 2e-3f);
      EXPECT_NEAR(got[i].p1.x, want[i].p1.x, 2e-3f);
      EXPECT_NEAR(got[i].p1.y, want[i].p1.y, 2e-3f);
    }
  }
};

// One tensor at (10, 10), sizes 0.4 and 0.13 cm: large symbols 2 cm, small
// ones 0.65 cm, all starting 0.4 cm from the position. Shmax runs along
// (sin az, cos az), Shmin along (cos az, -sin az).
TEST_F(mapsh_t, SymbolsByVerticalAxisAndShType) {
  // Negative distances put the ends along -d. An arrow with a0 = -2.4 and a1 = -0.4 has its tip
  // 2.4 cm out and so points outward; a0 = 0.4 and a1 = 2.4 puts the tip near the point, pointing
  // inward.
  struct side {
    int kind;
    float a0, a1;   // distances of the first symbol's ends; none when kind is 0
  };
  struct kase {
    const char* what;
    int isv, ish;
    float azdeg;
    side smax, smin;
    // How many "isv outside [1,3]" boxes the case prints, each with a pause.
    int boxes;
  } cases[] = {
      {"isv 1: bars on Shmax, outward arrows on Shmin", 1, 0, 0, {bar, 0.4f, 2.4f}, {arrow, -2.4f, -0.4f}, 0},
      {"isv 2: inward then outward arrows", 2, 0, 0, {arrow, 0.4f, 2.4f}, {arrow, -2.4f, -0.4f}, 0},
      {"isv 3: inward arrows and bars", 3, 0, 30, {arrow, 0.4f, 2.4f}, {bar, 0.4f, 2.4f}, 0},
      {"isv 5: bars on both after two boxes", 5, 0, 120, {bar, 0.4f, 2.4f}, {bar, 0.4f, 2.4f}, 2},
      {"ish -2: Shmin only", 2, -2, 0, {0, 0, 0}, {arrow, -2.4f, -0.4f}, 0},
      {"ish -1: small Shmax, same gap", 2, -1, 0, {arrow, 0.4f, 1.05f}, {arrow, -2.4f, -0.4f}, 0},
      {"ish -1: small Shmax bars", 1, -1, 45, {bar, 0.4f, 1.05f}, {arrow, -2.4f, -0.4f}, 0},
      {"ish 1: small Shmin arrows", 2, 1, 0, {arrow, 0.4f, 2.4f}, {arrow, -1.05f, -0.4f}, 0},
      {"ish 1: small Shmin bars", 3, 1, 0, {arrow, 0.4f, 2.4f}, {bar, 0.4f, 1.05f}, 0},
      {"ish 2: Shmax only, one box", 0, 2, 90, {bar, 0.4f, 2.4f}, {0, 0, 0}, 1},
      {"ish -1, bad isv: small bars", -1, -1, 0, {bar, 0.4f, 1.05f}, {bar, 0.4f, 2.4f}, 2},
  };
  // Large symbols are 5 × 0.4 = 2 cm and small ones 5 × 0.13 = 0.65 cm, each starting 0.4 cm from
  // the point. A small one therefore ends at 0.4 + 0.65 = 1.05. With isv outside [1,3], each side
  // drawn gives one box and bars, so ish 2 gives only one box.
  for (const kase& k : cases) {
    SCOPED_TRACE(k.what);
    // Epicentre type 0 leaves only the stress symbols in the plot.
    mapshpar = {0.4f, 0.13f, 0, k.ish};
    reopen();
    const float x = 10, y = 10, az = k.azdeg * pi / 180;
    // One newline per expected box answers its pause.
    console c(std::string(k.boxes, '\n'));
    dmapsh2(&x, &y, &az, &k.isv, 1);
    // Perpendicular unit vectors. At azimuth 30, dmax = (0.5, 0.866) and dmin = (0.866, -0.5).
    const pt dmax{std::sin(az), std::cos(az)}, dmin{std::cos(az), -std::sin(az)};
    std::vector<symb> want;
    // The Shmax pair is drawn before the Shmin pair.
    if (k.smax.kind) pairalong(want, k.smax.kind, k.smax.a0, k.smax.a1, dmax, x, y);
    if (k.smin.kind) pairalong(want, k.smin.kind, k.smin.a0, k.smin.a1, dmin, x, y);
    expectsymbols(drawnsymbols(), want);
    EXPECT_EQ(qeltest::countof(c.out(), " isv outside [1,3]"), k.boxes);
  }
}

// isv 4 at data 2 raises two boxes, one before its Shmax bars and one before its Shmin bars; isv 2
// at data 1 raises none. The two newlines answer their pauses.
TEST_F(mapsh_t, BadVerticalAxisBox) {
  mapshpar = {0.4f, 0.13f, 0, 0};
  const float x[] = {1, 2}, y[] = {1, 2}, az[] = {0, 0};
  const int isv[] = {2, 4};
  console c("\n\n");
  dmapsh2(x, y, az, isv, 2);
  EXPECT_TRUE(qeltest::inorder(c.out(), {
      " ///////////////////////////////////////////",
      " data nb =    2",
      " isv     =    4",
      " isv outside [1,3]",
      " => will plot bars for Shmax",
      " ///////////////////////////////////////////",
      " data nb =    2",
      " isv     =    4",
      " isv outside [1,3]",
      " => will plot bars for Shmin",
  })) << c.out();
  // The box names the routine that raised it.
  EXPECT_TRUE(qeltest::has(c.out(), "dmapsh2"));
}

// Order: the epicentre symbols at every point, then every point's Shmax pair, then every point's
// Shmin pair. That makes 2 points × 2 sides × 2 = 8 polygons after the symbols.
TEST_F(mapsh_t, EpicentresThenShmaxThenShmin) {
  mapshpar = {0.4f, 0.13f, -1, 0};
  const float x[] = {5, 12}, y[] = {5, 6}, az[] = {0, 0};
  const int isv[] = {1, 3};
  setsymbol(0.9f, 6);
  dmapsh2(x, y, az, isv, 2);
  const auto got = drawn().lines;
  // The epicentre symbol takes the major size 0.4 and the type iepic1, here -1.
  const auto epic = symbolpaths(x, y, 2, 0.4f, -1);
  ASSERT_FALSE(epic.empty());
  ASSERT_EQ(got.size(), epic.size() + 8);
  for (std::size_t i = 0; i < epic.size(); ++i) expectpath(got[i], epic[i]);
  std::vector<symb> rest, want;
  for (std::size_t i = epic.size(); i < got.size(); ++i) rest.push_back(ends(got[i]));
  pairalong(want, bar, 0.4f, 2.4f, {0, 1}, 5, 5);
  pairalong(want, arrow, 0.4f, 2.4f, {0, 1}, 12, 6);
  // At azimuth 0 Shmin runs along (1, 0). isv 1 gives outward arrows and isv 3 gives bars.
  pairalong(want, arrow, -2.4f, -0.4f, {1, 0}, 5, 5);
  pairalong(want, bar, 0.4f, 2.4f, {1, 0}, 12, 6);
  expectsymbols(rest, want);
  // The symbol size and type set before the call are back in force.
  EXPECT_EQ(symbol(), std::make_pair(0.9f, 6));
  // Epicentre type 0, no tensor: nothing drawn, attributes kept.
  mapshpar.iepic1 = 0;
  reopen();
  // With epicentre type 0 and a count of 0, the plot must stay empty.
  dmapsh2(x, y, az, isv, 0);
  EXPECT_TRUE(drawn().lines.empty());
  EXPECT_EQ(symbol(), std::make_pair(0.9f, 6));
}

// Centimetre lengths are divided by the x scale 2. The gap becomes 0.2 user units and the length 1
// unit, so along y the bar spans 0.2 cm to 1.2 cm from y 5.
TEST_F(mapsh_t, LengthsFollowThePageXScaleAlone) {
  // x_cm = 2 x_u, y_cm = y_u: sizes 1 user unit, gap 0.2 user units.
  usermap(0, 0, 2, 0, 0, 1);
  mapshpar = {0.4f, 0.13f, 0, 2};
  const float x = 5, y = 5, az = 0;
  const int isv = 1;
  dmapsh2(&x, &y, &az, &isv, 1);
  std::vector<symb> want;
  pairalong(want, bar, 0.2f, 1.2f, {0, 1}, 10, 5);   // 1 cm along y
  expectsymbols(drawnsymbols(), want);
  mapshpar.ish1 = -2;
  reopen();
  // Along x those user units double back to centimetres: the arrows span 0.4 cm to 2.4 cm from
  // page x 10.
  dmapsh2(&x, &y, &az, &isv, 1);
  want.clear();
  pairalong(want, arrow, -2.4f, -0.4f, {1, 0}, 10, 5);   // 2 cm along x
  expectsymbols(drawnsymbols(), want);
}

// The set-up.
struct settings {
  // Mirrors the four arguments of smapsh2, compared exactly by the defaulted ==.
  float sizmax, sizmin;
  int iepic, ish;
  bool operator==(const settings&) const = default;
};

settings stored() { return {mapshpar.sizmax1, mapshpar.sizmin1, mapshpar.iepic1, mapshpar.ish1}; }

// Mode 1 keeps valid values and any epicentre type, and resets with a box: minor size ≤ 0 becomes
// 0.2, major size ≤ 0 becomes 0.4, and ish outside [-2,2] becomes 0. Mode 3 copies the store
// unchecked; mode 5 loads {0.4, 0.13, -1, 0}.
TEST_F(mapsh_t, ModesTestCopyOrLoad) {
  struct kase {
    const char* what;
    settings in;
    int mode;
    settings want;
    std::vector<std::string> lines;
  } cases[] = {
      {"caller's values kept", {1, 2, 99, -2}, 1, {1, 2, 99, -2}, {}},
      {"minor size -1 to 0.2, Sh type 3 to 0",
       {0.5f, -1, 0, 3},
       1,
       {0.5f, 0.2f, 0, 0},
       {" sizmina =     -1.000", " ==> RESET TO:", " sizmina =      0.200", " isha =      3",
        " ==> RESET TO:", " isha =      0"}},
      {"major size 0 to 0.4", {0, 1, 0, -3}, 1, {0.4f, 1, 0, 0},
       {" sizmaxa =      0.000", " sizmaxa =      0.400"}},
      {"stored values copied unchecked", {1, 1, 1, 1}, 3, {-1, -2, 3, 9}, {}},
      {"defaults", {1, 1, 1, 1}, 5, {0.4f, 0.13f, -1, 0},
       {" @ subroutine smapsh2    ", " INITIALIZING Sh MAP PARAMETERS"}},
  };
  for (const kase& k : cases) {
    SCOPED_TRACE(k.what);
    // A store unlike every input and default, so the mode-3 copy shows.
    mapshpar = {-1, -2, 3, 9};
    // Newlines for the pauses of the reset boxes.
    console c(std::string(4, '\n'));
    settings v = k.in;
    smapsh2(v.sizmax, v.sizmin, v.iepic, v.ish, k.mode);
    EXPECT_EQ(v, k.want);
    EXPECT_EQ(stored(), k.want);
    EXPECT_TRUE(qeltest::inorder(c.out(), k.lines)) << c.out();
    EXPECT_FALSE(qeltest::has(c.out(), "your choice"));
  }
}

// After the defaults, the menu takes zero sizes and epicentre type 7. It refuses ish 3 with a box
// whose pause takes the blank line. Choice 5 is unknown and shows the menu again.
TEST_F(mapsh_t, MenuAcceptsZeroSizes) {
  console c(
      "10\n0\n"
      "20\n0\n"
      "30\n7\n"
      "40\n3\n\n-2\n"   // 3 refused (a box and its pause), -2 taken
      "5\n"             // unknown: the menu again
      "99\n");
  // Ones everywhere, so the values at the end come only from the defaults and the answers.
  settings v{1, 1, 1, 1};
  smapsh2(v.sizmax, v.sizmin, v.iepic, v.ish, mode_defaults_menu);
  EXPECT_EQ(v, (settings{0, 0, 7, -2}));
  EXPECT_EQ(stored(), v);
  const std::string out = c.out();
  EXPECT_TRUE(qeltest::inorder(out, {
      " @ subroutine smapsh2    ",
      " @==========================================",
      " -------------------------------------------",
      " Sh MAP PARAMETERS :",
      " -------------------------------------------",
      " ------------------------------",
      " Major size ................10      0.400",
      " Minor size ................20      0.130",
      " Epicenter type ............30     -1",
      " Sh type ...................40      0",
      " ------------------------------",
      " EXIT ..........................99",
      " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
  })) << out;
  // The help shown before the epicentre type is read.
  EXPECT_TRUE(qeltest::inorder(out, {" ------------------------------", " epicenter type:", " 0 => no plot",
                                     " else = symbol #", " ------------------------------",
                                     " Enter Epicenter type"}));
  // The help for the Sh type, then the range box raised by 3.
  EXPECT_TRUE(qeltest::inorder(out, {" Sh type:", " -2 => Shmin only", " -1 => Shmin + Shmax small",
                                     " 0  => Shmin + Shmax", " +1 => Shmax + Shmin small",
                                     " +2 => Shmax only", " ------------------------------", " Enter Sh type",
                                     " inside  [-2,2]"}));
  // The menu redrawn after the answers shows the new values.
  EXPECT_TRUE(qeltest::inorder(out, {" Major size ................10      0.000",
                                     " Minor size ................20      0.000",
                                     " Epicenter type ............30      7",
                                     " Sh type ...................40     -2"}));
  EXPECT_TRUE(qeltest::has(out, " Enter Major size"));
  EXPECT_TRUE(qeltest::has(out, " Enter Minor size"));
}

// With minor size 0 a small symbol has zero length: both ends of the first small Shmax bar lie at
// the gap, y = 10 + 0.4. The two bars and the two Shmin arrows still make four polygons.
TEST_F(mapsh_t, ZeroMinorSizeShrinksSmallSymbolsToAPoint) {
  mapshpar = {0.4f, 0, 0, -1};
  const float x = 10, y = 10, az = 0;
  const int isv = 1;
  dmapsh2(&x, &y, &az, &isv, 1);
  const auto got = drawnsymbols();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_NEAR(got[0].p0.y, 10.4f, 2e-3f);
  EXPECT_NEAR(got[0].p1.y, 10.4f, 2e-3f);
}

}  // namespace
