// Fault symbols of the maps: the drawn strike lines, dip marks and slip
// arrows read back from the plot records (one user unit one page centimetre
// unless a case says otherwise), the attributes left as found, and the
// set-up's modes, boxes and menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "projection/map/mapfs.h"
#include "projection/map/symbtest.h"
#include "support/linecheck.h"

using namespace qel;
using qeltest::console;
using qeltest::path;
using qeltest::pt;

namespace {

// Angles go to dmapfs and dmapslip in radians, so pi / 2 turns a strike line from along y to along
// x.
constexpr float pi = 3.14159265f;

// Each case reopens the scratch plot, draws, reads back the plotted paths with drawn() and
// compares them point by point with expectpath.
class mapfs_t : public qeltest::symbfixture {};

// One fault as the cases type it. The dip is not part of it: every case passes a fixed 0.3, which
// none of the expected paths depends on.
struct fault {
  float x, y, strike, rake;
};

TEST_F(mapfs_t, StrikeLinesAndDipMarks) {
  // Size 0.5 cm: strike line 6 cm long, dip tick 1.5 cm, triangle base 0.9 cm.
  struct kase {
    const char* what;
    // istrik and idprk go straight into mapfspar. 0 draws no mark, and values beyond the known
    // types (2 and 3 here) draw nothing.
    int istrik, idprk;
    fault f;
    // Expected paths in drawing order: the strike line first, then the dip mark.
    std::vector<path> want;
  } cases[] = {
      {"strike 0: line along y, tail towards +x", 1, 1, {2, 3, 0, -1},
       {{{2, 0}, {2, 6}}, {{2, 3}, {3.5f, 3}}}},
      {"strike 90: line along x, tail towards -y", 1, 1, {2, 3, pi / 2, 1},
       {{{-1, 3}, {5, 3}}, {{2, 3}, {2, 1.5f}}}},
      {"tail whatever the rake", 0, 1, {2, 3, 0, 2}, {{{2, 3}, {3.5f, 3}}}},
      {"rake 0: triangle", 0, 2, {2, 3, 0, 0},
       {{{2, 3.45f}, {2, 2.55f}, {3.5f, 3}, {2, 3.45f}}}},
      {"rake pi: triangle", 0, 2, {2, 3, 0, pi},
       {{{2, 3.45f}, {2, 2.55f}, {3.5f, 3}, {2, 3.45f}}}},
      {"rake -0.01: tail", 0, 2, {2, 3, 0, -0.01f}, {{{2, 3}, {3.5f, 3}}}},
      {"strike 90, triangle towards -y", 0, 2, {2, 3, pi / 2, 0.5f},
       {{{2.45f, 3}, {1.55f, 3}, {2, 1.5f}, {2.45f, 3}}}},
      {"nothing", 0, 0, {2, 3, 0, 0}, {}},
      {"other types draw nothing", 2, 3, {2, 3, 0, 0}, {}},
  };
  for (const kase& k : cases) {
    SCOPED_TRACE(k.what);
    // Location type 0, so no location symbol comes before the marks. islip is 1, yet nothing
    // beyond strike and dip marks is expected: dmapfs draws no slip arrow.
    mapfspar = {0.5f, 0, k.istrik, k.idprk, 1};
    // Clears the plot records, so drawn() holds only this case's paths.
    reopen();
    const float x = k.f.x, y = k.f.y, s = k.f.strike, d = 0.3f, r = k.f.rake;
    dmapfs(&x, &y, &s, &d, &r, 1);
    const auto got = drawn().lines;
    // The count is checked first, so the index loop below stays inside both vectors.
    ASSERT_EQ(got.size(), k.want.size());
    for (std::size_t i = 0; i < got.size(); ++i) expectpath(got[i], k.want[i]);
  }
}

// Drawing order over two faults: every location symbol first, then each strike line, then each dip
// mark. Rake 1 gives the triangle and rake -1 gives the tail at (8, 4) to (9.5, 4).
TEST_F(mapfs_t, LocationSymbolsThenLinesThenMarks) {
  const float x[] = {2, 8}, y[] = {3, 4}, s[] = {0, 0}, d[] = {0, 0}, r[] = {1, -1};
  mapfspar = {0.5f, -4, 1, 2, 0};
  setsymbol(0.7f, 3);
  dmapfs(x, y, s, d, r, 2);
  const auto got = drawn().lines;
  const auto symbols = symbolpaths(x, y, 2, 0.5f, -4);
  ASSERT_FALSE(symbols.empty());
  // Four more paths: two strike lines and two dip marks.
  ASSERT_EQ(got.size(), symbols.size() + 4);
  for (std::size_t i = 0; i < symbols.size(); ++i) expectpath(got[i], symbols[i]);
  const std::size_t n = symbols.size();
  expectpath(got[n], {{2, 0}, {2, 6}});
  expectpath(got[n + 1], {{8, 1}, {8, 7}});
  expectpath(got[n + 2], {{2, 3.45f}, {2, 2.55f}, {3.5f, 3}, {2, 3.45f}});
  expectpath(got[n + 3], {{8, 4}, {9.5f, 4}});
  EXPECT_EQ(symbol(), std::make_pair(0.7f, 3));
}

TEST_F(mapfs_t, DefaultsAndNoFaults) {
  {
    // Silences the messages that the defaults load prints.
    console quiet;
    float size = 0;
    int a = 0, b = 0, c = 0, e = 0;
    // Defaults: size 0.4, location type -4, strike type 1, dip-rake type 0, slip type 0.
    smapfs(size, a, b, c, e, mode_defaults);
  }
  setsymbol(0.25f, 7);
  const float x = 5, y = 5, s = 0, d = 0, r = 0;
  dmapfs(&x, &y, &s, &d, &r, 1);
  // Slip type 0 draws nothing.
  dmapslip(&x, &y, &s, &d, 1);
  // A count of 0 draws nothing.
  dmapfs(&x, &y, &s, &d, &r, 0);
  const auto got = drawn().lines;
  const auto symbols = symbolpaths(&x, &y, 1, 0.4f, -4);
  // At the default size 0.4 the line runs 6 × 0.4 = 2.4 cm each way from y 5, so from 2.6 to 7.4.
  ASSERT_EQ(got.size(), symbols.size() + 1);   // the symbol and a 4.8 cm strike line
  expectpath(got.back(), {{5, 2.6f}, {5, 7.4f}});
  EXPECT_EQ(symbol(), std::make_pair(0.25f, 7));
  // Location type 0: no symbol, the symbol type in force kept.
  mapfspar.iloc1 = 0;
  reopen();
  dmapfs(&x, &y, &s, &d, &r, 1);
  // Only the strike line is left, since the default dip-rake type draws nothing.
  EXPECT_EQ(drawn().lines.size(), 1u);
  EXPECT_EQ(symbol(), std::make_pair(0.25f, 7));
}

// The azimuth is measured from +y towards +x, so 0 points up and pi / 2 points right. Each arrow
// is a shaft of 1.8 cm (60 % of 6 × size) and then a triangle of base ±0.45 cm whose tip lies 3 cm
// from the point. Plunges 0.2 and 1.2 give the same length.
TEST_F(mapfs_t, SlipArrows) {
  mapfspar = {0.5f, 0, 0, 0, 1};
  const float x[] = {2, 2}, y[] = {3, 3}, az[] = {0, pi / 2}, pl[] = {0.2f, 1.2f};
  setsymbol(0.6f, 2);
  dmapslip(x, y, az, pl, 2);
  const auto got = drawn().lines;
  ASSERT_EQ(got.size(), 4u);
  expectpath(got[0], {{2, 3}, {2, 4.8f}});
  expectpath(got[1], {{1.55f, 4.8f}, {2.45f, 4.8f}, {2, 6}, {1.55f, 4.8f}});
  expectpath(got[2], {{2, 3}, {3.8f, 3}});
  expectpath(got[3], {{3.8f, 3.45f}, {3.8f, 2.55f}, {5, 3}, {3.8f, 3.45f}});
  EXPECT_EQ(symbol(), std::make_pair(0.6f, 2));
}

// Lengths are worked out in centimetres and divided by the x scale 2 before use in either
// direction. The 3 cm half-line becomes 1.5 user units: 3 cm tall along y, 6 cm wide along x.
TEST_F(mapfs_t, LengthsFollowThePageXScaleAlone) {
  // x_cm = 2 x_u + 1, y_cm = y_u: one page centimetre is half a user unit.
  usermap(1, 0, 2, 0, 0, 1);
  mapfspar = {0.5f, 0, 1, 1, 1};
  const float x[] = {1, 1}, y[] = {4, 4}, s[] = {0, pi / 2}, d[] = {0, 0}, r[] = {0, 0};
  // Dip-rake type 1 draws a tail whatever the rake. At strike pi / 2 it points to -y: 0.75 user
  // units, so (3, 4) to (3, 3.25).
  dmapfs(x, y, s, d, r, 2);
  dmapslip(x, y, s, d, 1);
  const auto got = drawn().lines;
  // Two strike lines, two tails, then one slip shaft and its head.
  ASSERT_EQ(got.size(), 6u);
  expectpath(got[0], {{3, 2.5f}, {3, 5.5f}});      // 1.5 user units along y: 3 cm
  expectpath(got[1], {{0, 4}, {6, 4}});            // 1.5 user units along x: 6 cm
  expectpath(got[2], {{3, 4}, {4.5f, 4}});
  expectpath(got[3], {{3, 4}, {3, 3.25f}});
  expectpath(got[4], {{3, 4}, {3, 4.9f}});         // slip shaft, 60 % of 1.5
}

// The set-up: modes and their boxes.
struct settings {
  // Mirrors the five arguments of smapfs. The defaulted == compares every member, floats exactly.
  float size;
  int iloc, istrik, idprk, islip;
  bool operator==(const settings&) const = default;
};

// smapfs writes through its reference arguments, so the copy taken by value carries back what it
// left.
settings call(settings v, int mode) {
  smapfs(v.size, v.iloc, v.istrik, v.idprk, v.islip, mode);
  return v;
}

// The stored parameters, to check that smapfs writes the same values to its store as to the
// caller.
settings stored() {
  return {mapfspar.sizeloc1, mapfspar.iloc1, mapfspar.istrik1, mapfspar.idprk1, mapfspar.islip1};
}

// Mode 1 keeps valid caller values and resets invalid ones, showing old and new values: size ≤ 0
// becomes 0.4, and strike, dip-rake or slip types out of range become 0, while any location type
// is kept. Mode 3 copies the store into the arguments unchecked. Mode 5 loads the defaults.
TEST_F(mapfs_t, ModesTestCopyOrLoad) {
  struct kase {
    const char* what;
    settings in;
    int mode;
    settings want;
    std::vector<std::string> lines;
  } cases[] = {
      {"caller's values kept", {1.5f, 77, 0, 2, 1}, 1, {1.5f, 77, 0, 2, 1}, {}},
      {"size 0 reset",
       {0, -3, 1, 1, 0},
       1,
       {0.4f, -3, 1, 1, 0},
       {" size location symbol =      0.000", " ==> RESET TO:", " size location symbol =      0.400"}},
      {"every test fails, in order",
       {-2, 9, 2, 3, -1},
       1,
       {0.4f, 9, 0, 0, 0},
       {" size location symbol =     -2.000", " size location symbol =      0.400", " istrika =      2",
        " istrika =      0", " idprka =      3", " idprka =      0", " islipa =     -1", " islipa =      0"}},
      {"stored values copied unchecked", {-9, 1, 5, 5, 5}, 3, {3.0f, -2, 7, 8, 9}, {}},
      {"defaults", {-9, 1, 5, 5, 5}, 5, {0.4f, -4, 1, 0, 0},
       {" @ subroutine smapfs     ", " INITIALIZING FAULT MAP PARAMETERS"}},
  };
  for (const kase& k : cases) {
    SCOPED_TRACE(k.what);
    // Seeded with values unlike every input and default, so a copy from the store in mode 3 shows.
    mapfspar = {3.0f, -2, 7, 8, 9};
    // Newlines to answer the pause of each reset box.
    console c(std::string(8, '\n'));
    const settings got = call(k.in, k.mode);
    EXPECT_EQ(got, k.want);
    EXPECT_EQ(stored(), k.want);
    EXPECT_TRUE(qeltest::inorder(c.out(), k.lines)) << c.out();
    // Menu lines contain "your choice", so none appear in these modes.
    EXPECT_FALSE(qeltest::has(c.out(), "your choice")) << "odd modes show no menu";
  }
}

// Unlike mode 1, the menu accepts size 0. It refuses strike type 2 through a box whose pause takes
// the blank line. A blank answer keeps the value shown.
TEST_F(mapfs_t, MenuAcceptsZeroSizeAndAnySymbol) {
  // Mode 4: defaults, then the menu.
  console c(
      "10\n0\n"          // size 0 accepted by the menu
      "20\n-123\n"       // any location type
      "30\n2\n\n1\n"     // strike type 2 refused (a box, its pause), 1 taken
      "40\n2\n"
      "50\n\n"           // the default keeps 0
      "77\n"             // unknown: the menu again
      "\n");             // 99
  // Fives everywhere, so the values at the end must come from the defaults and the answers.
  settings v{5, 5, 5, 5, 5};
  smapfs(v.size, v.iloc, v.istrik, v.idprk, v.islip, mode_defaults_menu);
  // 0 and -123 are kept as typed; strike 1 came after the refusal; slip stays at its default 0.
  EXPECT_EQ(v, (settings{0, -123, 1, 2, 0}));
  EXPECT_EQ(stored(), v);
  const std::string out = c.out();
  EXPECT_TRUE(qeltest::inorder(out, {
      " -------------------------------------------",
      " FAULT MAP PARAMETERS :",
      " -------------------------------------------",
      " ------------------------------",
      " Location symbol size ......10      0.400",
      " Location type .............20     -4",
      " Strike type ...............30      1",
      " Dip-Rake type .............40      0",
      " Slip type .................50      0",
      " ------------------------------",
      " EXIT ..........................99",
      " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
  })) << out;
  // The help shown before the new location type is read.
  EXPECT_TRUE(qeltest::inorder(out, {" ------------------------------", " Location type:", " 0 => no plot",
                                     " else = symbol #", " ------------------------------"}));
  EXPECT_TRUE(qeltest::inorder(out, {" Strike type:", " No plot ....................0",
                                     " Line along strike ..........1", " ------------------------------"}));
  EXPECT_TRUE(qeltest::inorder(out, {" Dip-Rake type:", " No plot ....................0",
                                     " Fixed  tail ................1", " Fixed  tail normal/reverse .2"}));
  EXPECT_TRUE(qeltest::inorder(out, {" Slip type:", " No plot ....................0",
                                     " Slip vector ................1"}));
  // The menu shown again after the answers carries the new values.
  EXPECT_TRUE(qeltest::inorder(out, {" Location symbol size ......10      0.000",
                                     " Location type .............20   -123",
                                     " Strike type ...............30      1",
                                     " Dip-Rake type .............40      2"}));
  // Seven menus: the first one, then one after each of the six answers before 99.
  EXPECT_EQ(qeltest::countof(out, " FAULT MAP PARAMETERS :"), 7);   // six answers, then 99
}

}  // namespace
