// The projection choice: the dialogs each projection runs and their modes
// (recorded), the menu's lines, answers and boxes, the start-up and the
// reset that projlln asks for.
#include <cmath>
#include <string>
#include <vector>

#include "projection/map/maptest.h"
#include "projection/map/sprojll2.h"

using namespace qel;
using qeltest::console;
using qeltest::countof;
using qeltest::has;
using qeltest::inorder;

namespace {

// The calls of the dialogs, "name mode" (the second meridian with its value).
std::vector<std::string> calls;
// What the recorded central meridian dialog returns, degrees.
float centralback = 7.0f;

void note(const std::string& s) { calls.push_back(s); }
std::string m(const char* name, int mode) { return std::string(name) + " " + std::to_string(mode); }

const projchoicecalls_t recorders{
    [](float&, float&, int md) { note(m("sllorig", md)); },
    [](float& v, int md) {
      note(m("slong1", md));
      v = centralback;
    },
    [](float& v, int md) { note(m("slong2", md) + " " + std::to_string(static_cast<int>(v))); },
    [](float&, int md) { note(m("slat1", md)); },
    [](float&, int md) { note(m("slat2", md)); },
    [](float&, int md) { note(m("sangle1", md)); },
    [](int&, int md) { note(m("sellipsoid", md)); },
    [](float&, float&, int md) { note(m("soblique", md)); },
    [](float&, float&, float&, float&, int md) { note(m("contours1", md)); },
    [] { note("slcc2"); },
    [] { note("slcce2"); },
    [] { note("spers2"); },
    [] { note("simwpoly2"); },
    [] { note("salbesph2"); },
    [] { note("sbonnesph2"); },
};

class sprojll2_t : public qeltest::maptest {
 protected:
  void SetUp() override {
    maptest::SetUp();
    projchoicecalls = recorders;
    calls.clear();
  }
  void TearDown() override {
    projchoicecalls = projchoicedefaults;
    maptest::TearDown();
  }
};

// The chain of initialisations in mode md, then the origin of Mercator in
// the dialog mode.
std::vector<std::string> chain(int md) {
  std::vector<std::string> v;
  for (const char* n : {"sllorig", "slong1", "slong2", "slat1", "slat2", "sangle1", "sellipsoid", "soblique",
                        "contours1"})
    v.push_back(m(n, md));
  v[2] += " 7";
  v.push_back(m("sllorig", 2 + md % 2));
  return v;
}

struct menucase {
  int mode, stored, iproja;
  std::string input;
  int iprojafter;
  std::vector<std::string> calls;
  std::vector<std::string> lines;   // in this order in the output
};

const menucase menucases[] = {
    // A new choice shows the menu again with both numbers, then the
    // projection's dialogs in their order, the constants after them.
    {2, 15, 0, "3\n99\n", 3, {"slong1 2", "slat1 2", "slat2 2", "slcc2", "sllorig 2"},
     {"  current projection number:   15", "  setting projection number:   15", "  current projection number:   15",
      "  setting projection number:    3", " LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", " 3 parameters:",
      "   1 central meridien", "   2 standard parallels"}},
    // Unknown answers: a warning box each, nothing changes.
    {2, 15, 0, "0\n\n26\n\n98\n\n99\n", 15, {"sllorig 2"},
     {" UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION", " UNKNOWN ANSWER !", " UNKNOWN ANSWER !",
      " MERCATOR SPHERICAL EARTH"}},
    // The modified polyconic: the ellipsoid first, the true-scale meridian
    // 2 degrees east of the central one, asked in mode 0.
    {2, 15, 0, "14\n99\n", 14,
     {"sellipsoid 2", "slong1 2", "slong2 0 9", "slat1 2", "slat2 2", "simwpoly2", "sllorig 2"},
     {" LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", " Used by the International Map of the World", " 4 parameters:",
      "   1 central meridien", "   1 true scale meridien (+2\xA1" "E of central)", "   1 northernmost parallel",
      "   1 southernmost parallel"}},
    // The same silently: the true-scale meridian set in mode 1.
    {3, 14, 0, "", 14,
     {"sellipsoid 3", "slong1 3", "slong2 1 9", "slat1 3", "slat2 3", "simwpoly2", "sllorig 3"}, {}},
    {2, 3, 0, "15\n99\n", 15, {"sllorig 2"}, {" MERCATOR SPHERICAL EARTH"}},
    {2, 15, 0, "16\n99\n", 16, {"sellipsoid 2", "sllorig 2"}, {" MERCATOR ELLIPSOIDAL EARTH"}},
    {2, 15, 0, "17\n99\n", 17, {"sllorig 2"}, {" GNOMOMIC SPHERICAL EARTH", " POLAR "}},
    {2, 15, 0, "21\n99\n", 21, {"sllorig 2"}, {" WERNER SPHERICAL EARTH"}},
    {2, 15, 0, "23\n99\n", 23, {"sllorig 2"},
     {" LAMBERT CYLINDRICAL NORMAL EQUIVALENT", " SPHERICAL EARTH    -   LAMBERT (1772)"}},
    // The perspective constants before the oblique centre, as the row has them.
    {2, 15, 0, "12\n99\n", 12, {"sangle1 2", "spers2", "soblique 2", "sllorig 2"},
     {" PERSPECTIVE SPHERICAL EARTH", " OBLIQUE", " 3 parameters:", "   1 angle of view"}},
    {3, 19, 0, "", 19, {"slat1 3", "salbesph2", "sllorig 3"}, {" ALBERS SPHERICAL EARTH", "   NB: latp1 = 0 is problematic"}},
    {3, 8, 0, "", 8, {"sangle1 3", "soblique 3", "sllorig 3"},
     {" STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", " OR INVERSION SPHERICAL EARTH", " OBLIQUE"}},
    // 99 at once sets the current projection up again.
    {2, 25, 0, "99\n", 25, {"slong1 2", "sllorig 2"}, {" VAN DER GRINTEN SPHERICAL EARTH"}},
    // The caller's number, tested: 30 is reset to 15.
    {1, 3, 30, "\n", 15, {"sllorig 3"},
     {"  projection nb =   30", " ==> NO SUCH PROJECTION NB", " ==> RESETTING TO:", "  projection nb =   15",
      " MERCATOR SPHERICAL EARTH"}},
    {0, 15, 4, "99\n", 4, {"sellipsoid 2", "slong1 2", "slat1 2", "slat2 2", "slcce2", "sllorig 2"},
     {"  setting projection number:    4"}},
    // Modes outside 0..5 act as 0 or 1 of their parity.
    {6, 15, 10, "99\n", 10, {"soblique 2", "sllorig 2"}, {" ORTHOGRAPHIC SPHERICAL EARTH"}},
    {-1, 3, 0, "\n", 15, {"sllorig 3"}, {" ==> NO SUCH PROJECTION NB", " MERCATOR SPHERICAL EARTH"}},
    // An invalid stored number left alone in the menu: no action at all.
    {2, 0, 5, "99\n\n", 0, {},
     {"  current projection number:    0", " iproj =    0", " NO SUCH PROJECTION AVALAIBLE", " ===> NO ACTION"}},
    {3, 27, 5, "\n", 27, {}, {" iproj =   27", " NO SUCH PROJECTION AVALAIBLE", " ===> NO ACTION"}},
    // The start-up: stored before the chain, the chain in the mode given,
    // the origin again once the parameters are loaded; nothing asked.
    {5, 0, 0, "", 15, chain(5),
     {" INITIALIZING MAP PROJECTION", " (longitude, latitude) --> (x, y)", " Default projection  = Spherical Mercator",
      " projection number =   15", " MERCATOR SPHERICAL EARTH"}},
    // The reset asked by projlln: the same with every menu.
    {4, 26, 0, "99\n", 15, chain(4),
     {" INITIALIZING MAP PROJECTION", " projection number =   15", "  current projection number:   15",
      " MERCATOR SPHERICAL EARTH"}},
};

TEST_F(sprojll2_t, DialogsAndBoxesByModeAndAnswer) {
  for (const menucase& c : menucases) {
    calls.clear();
    projtype.iproj = c.stored;
    int ip = c.iproja;
    const std::string tag = "mode " + std::to_string(c.mode) + " input " + c.input;
    console con(c.input);
    ASSERT_NO_THROW(sprojll2(ip, c.mode)) << tag;
    const std::string out = con.out();
    EXPECT_EQ(projtype.iproj, c.iprojafter) << tag;
    EXPECT_EQ(ip, c.iprojafter == 0 ? c.stored : c.iprojafter) << tag;
    EXPECT_EQ(calls, c.calls) << tag;
    EXPECT_TRUE(inorder(out, c.lines)) << tag << "\n" << out;
    EXPECT_EQ(countof(out, " your choice"), 0) << "the prompt has its default on the line";
    const bool menu = c.mode % 2 == 0;
    EXPECT_EQ(has(out, "your choice"), menu) << tag;
    EXPECT_EQ(countof(out, "                      &&&                   "), menu ? 1 + (c.mode == 4) : c.mode == 5)
        << tag;
  }
}

TEST_F(sprojll2_t, MenuLines) {
  projtype.iproj = 15;
  int ip = 0;
  console con("99\n");
  sprojll2(ip, mode_stored_menu);
  const std::vector<std::string> menu{
      " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
      " @ subroutine sprojll2   ",
      " @==========================================",
      "            EARTH MAP PROJECTIONS",
      "     (longitude,latitude) -------> (x,y)",
      " -------------------------------------------",
      "  current projection number:   15",
      "  setting projection number:   15",
      " -------------------------------------------",
      " I    - SPHERICAL - CONFORMAL",
      "  Transverse mercator ...................1",
      "  Lambert conformal conical  ............3",
      "  Stereographic (inversion) polar........7",
      "  Stereographic (inversion) oblique .....8",
      "  Mercator .............................15",
      " -------------------------------------------",
      " II   - SPHERICAL - EQUIVALENT",
      "  Lambert azimutal equal area polar......5",
      "  Lambert azimutal equal area oblique ...6",
      "  Albers ...............................19",
      "  Bonne ................................20",
      "  Werner ...............................21",
      "  Sanson-Flamsteed .....................22",
      "  Lambert cylindrical normal equivalent 23",
      "  Mollweide ............................24",
      " -------------------------------------------",
      " III  - SPHERICAL - OTHERS",
      "  Orthographic polar.....................9",
      "  Orthographic oblique .................10",
      "  Perspective polar.....................11",
      "  Perspective oblique ..................12",
      "  Polyconical ..........................13",
      "  Gnonomic polar........................17",
      "  Gnonomic oblique .....................18",
      "  Van Der Grinten ......................25",
      " -------------------------------------------",
      " IV  - ELLIPSOIDAL - CONFORMAL",
      "  Transverse mercator ...................2",
      "  Lambert conformal conical .............4",
      "  Mercator .............................16",
      " -------------------------------------------",
      " V   - ELLIPSOIDAL - EQUIVALENT",
      " -------------------------------------------",
      " VI  - ELLIPSOIDAL - OTHERS",
      "  Lallemand modified polyconical .......14",
      " -------------------------------------------",
      " SET AND EXIT ..........................99",
      " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
  };
  const std::vector<std::string> got = qeltest::lines(con.out());
  // After the picture (14 lines): the menu, then the prompt.
  ASSERT_GT(got.size(), 14 + menu.size());
  EXPECT_EQ(std::vector<std::string>(got.begin() + 14, got.begin() + 14 + static_cast<long>(menu.size())), menu);
}

TEST_F(sprojll2_t, SecondLevelOffHidesPictureAndMenu) {
  projtype.iproj = 15;
  iocom.lwito(2) = false;
  int ip = 0;
  console con("20\n99\n");
  sprojll2(ip, mode_stored_menu);
  const std::string out = con.out();
  EXPECT_EQ(countof(out, " @ subroutine sprojll2   "), 3);   // two passes and the projection block
  EXPECT_FALSE(has(out, "EARTH MAP PROJECTIONS") || has(out, "&&&"));
  EXPECT_TRUE(has(out, " BONNE SPHERICAL EARTH\n"));
  EXPECT_EQ(projtype.iproj, 20);
}

// With the real dialogs: the start-up leaves Mercator with its origin
// offsets, and projlln's reset (mode 4) runs every dialog's menu first.
TEST_F(sprojll2_t, RealDialogsAtStartupAndAfterAnInvalidNumber) {
  projchoicecalls = projchoicedefaults;
  projtype.iproj = 0;
  int ip = 0;
  {
    console con;
    sprojll2(ip, mode_defaults);
  }
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_NEAR(llorig.yp0, std::log(std::tan(rad(67.5f))), 1e-6f);
  EXPECT_EQ(llorig.xp0, 0.0f);

  setprojsetuphook(sprojll2);
  projtype.iproj = 26;
  // The error box's pause, eight dialog menus, the projection menu, the
  // origin menu of Mercator.
  console con("\n" + std::string("99\n").append("99\n99\n99\n99\n99\n99\n99\n") + "99\n99\n");
  const qeltest::xy p = qeltest::project(0.0f, 45.0f);
  setprojsetuphook(nullptr);
  const std::string out = con.out();
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_EQ(p.y, 0.0f);
  EXPECT_TRUE(inorder(out, {" iproj =    26", " ==> RESET PROJECTION", " INITIALIZING MAP PROJECTION",
                            " MAP PROJECTION ORIGIN SET UP", " CENTRAL LONGITUDE SET UP", "            ELLIPSOIDS SET UP",
                            " OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP", "            EARTH MAP PROJECTIONS",
                            " MERCATOR SPHERICAL EARTH", " MAP PROJECTION ORIGIN SET UP"}))
      << out;
}

}  // namespace
