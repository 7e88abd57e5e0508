// The parameter dialogs of the map projections driven on the console: their
// modes, exact lines, stored values and the ellipsoid's boxes.
#include <cmath>
#include <string>
#include <vector>

#include "math/euler.h"
#include "math/frames.h"
#include "projection/map/maptest.h"

using namespace qel;
using qeltest::console;
using qeltest::countof;
using qeltest::inorder;

namespace {

// Adds no members of its own, so every test here runs on the state that qeltest::maptest prepares
// and reads the global map blocks directly.
class dialogs : public qeltest::maptest {};

// One row per single-value dialog: the function, its banner name, the exact texts it prints, the
// llpparamblk member it writes, and its default in degrees. The tests compare llpparam.*member
// with rad(def), so the member is expected to hold radians while the caller's float holds degrees.
struct valuecase {
  void (*dialog)(float&, int);
  std::string name, init, valueline, title, item, prompt;
  float llpparamblk::*member;
  float def;
  std::string deftext;   // the default in F8.3
};

// slong1 and slong2 share every text and the default 0, but write longp1 and longp2 respectively.
// Only the member check tells them apart.
const valuecase valuecases[] = {
    {slong1, "slong1", "INITIALIZING CENTRAL LONGITUDE ", "central longitude =", "CENTRAL LONGITUDE SET UP",
     "central longitude .....1", "central longitude in degrees", &llpparamblk::longp1, 0.0f, "   0.000"},
    {slong2, "slong2", "INITIALIZING CENTRAL LONGITUDE ", "central longitude =", "CENTRAL LONGITUDE SET UP",
     "central longitude .....1", "central longitude in degrees", &llpparamblk::longp2, 0.0f, "   0.000"},
    {slat1, "slat1", "INITIALIZING FIRST LATITUDE ", "first latitude =", "FIRST LATITUDE SET UP",
     "first latitude ........1", "first latitude in degrees", &llpparamblk::latp1, 30.0f, "  30.000"},
    {slat2, "slat2", "INITIALIZING SECOND LATITUDE ", "second latitude =", "SECOND LATITUDE SET UP",
     "second latitude ........1", "second latitude in degrees", &llpparamblk::latp2, 60.0f, "  60.000"},
    {sangle1, "sangle1", "INITIALIZING CENTRAL ANGLE ", "central angle =", "CENTRAL ANGLE SET UP",
     "central angle .........1", "central angle in degrees", &llpparamblk::angle1, 180.0f, " 180.000"},
};

// Pads the name to 11 columns after "subroutine". For example, "slat1" (5 characters) gets 6
// blanks and "sellipsoid" (10) gets one.
std::string head(const std::string& name) { return " @ subroutine " + name + std::string(11 - name.size(), ' '); }

// The whole output of a start-up: the banner of `name` and the lines.
std::vector<std::string> banner(const std::string& name, const std::vector<std::string>& lines) {
  // The banner is 43 '@', the padded head, then '@' followed by 42 '='. Start-up output is
  // compared line for line against this plus the dialog's own lines.
  std::vector<std::string> v = {" " + std::string(43, '@'), head(name), " @" + std::string(42, '=')};
  v.insert(v.end(), lines.begin(), lines.end());
  return v;
}

// Each row walks the modes in an order the checks depend on: defaults, then the stored menu, then
// stored, then caller. Mode_stored can only return 12.5 because the menu step stored it just
// before.
TEST_F(dialogs, SingleValueDialogsInTheirModes) {
  for (const valuecase& c : valuecases) {
    float v = -1.0f;
    {
      console con;
      c.dialog(v, mode_defaults);
      EXPECT_EQ(qeltest::lines(con.out()), banner(c.name, {" " + c.init, " " + c.valueline + " " + c.deftext}));
    }
    EXPECT_EQ(v, c.def);
    EXPECT_EQ(llpparam.*c.member, rad(c.def)) << c.name;
    {
      // A value, an unknown code (the menu again, no message), then 99.
      console con("1\n12.5\n7\n\n");
      c.dialog(v, mode_stored_menu);
      const std::string out = con.out();
      EXPECT_EQ(countof(out, " " + c.title), 3) << c.name;
      EXPECT_TRUE(inorder(out, {" " + c.item + " " + c.deftext, " UPDATE & EXIT ........99",
                                " Enter " + c.prompt, " " + c.item + "   12.500", " " + c.item + "   12.500"}))
          << out;
      // A value the prompt accepts raises no warning. The check fails if 12.5 is ever treated as
      // out of range.
      EXPECT_FALSE(qeltest::has(out, "WARNING")) << c.name;
    }
    EXPECT_EQ(v, 12.5f);
    EXPECT_EQ(llpparam.*c.member, rad(12.5f));
    {
      console con;
      float w = 0.0f;
      // Mode_stored copies the stored value into w, and mode_caller stores w (33) into the member.
      // The single empty-output check covers both calls being silent.
      c.dialog(w, mode_stored);
      EXPECT_FLOAT_EQ(w, 12.5f);
      w = 33.0f;
      c.dialog(w, mode_caller);
      EXPECT_EQ(con.out(), "") << c.name;
    }
    EXPECT_EQ(llpparam.*c.member, rad(33.0f));
  }
  // The second meridian in mode 0 shows the value passed and stores it.
  console con("\n");
  float l2 = 12.0f;
  // Mode_caller_menu shows the caller's 12 in the menu, and the one "\n" answer leaves with it
  // stored.
  slong2(l2, mode_caller_menu);
  EXPECT_TRUE(inorder(con.out(), {" CENTRAL LONGITUDE SET UP", " central longitude .....1   12.000"}));
  EXPECT_EQ(llpparam.longp2, rad(12.0f));
}

// The origin menu shows the raw projected origin and projects it again after
// each answer; on leaving, the origin lands at (0, 0).
TEST_F(dialogs, OriginDialog) {
  // The offsets printed below follow the Mercator y = ln(tan(45° + lat/2)). For latitude 45,
  // ln(tan 67.5°) ≈ 0.881; for latitude 50, ln(tan 70°) ≈ 1.011. The X offset is the longitude in
  // radians: rad(-20) ≈ -0.349.
  projtype.iproj = 15;
  float lon = 0.0f, lat = 0.0f;
  {
    console con;
    sllorig(lon, lat, mode_defaults);
    EXPECT_EQ(qeltest::lines(con.out()), banner("sllorig", {" MAP PROJECTION ORIGIN SET UP", " INITIALIZING ORIGIN TO",
                                                            " longitude =    0.000", " latitude  =   45.000"}));
  }
  {
    // Item 2 sets the latitude to 50, item 1 sets the longitude to -20, and the empty answer
    // leaves. Each answer reprojects only the offset that changed.
    console con("2\n50\n1\n-20\n\n");
    sllorig(lon, lat, mode_stored_menu);
    EXPECT_TRUE(inorder(con.out(), {" MAP PROJECTION ORIGIN SET UP", " central longitude .....1    0.000",
                                    " central latitude  .....2   45.000", " X offset ...............    0.000",
                                    " Y offset ...............    0.881", " Enter origin latitude in degrees",
                                    " central latitude  .....2   50.000", " Y offset ...............    1.011",
                                    " Enter origin longitude in degrees", " X offset ...............   -0.349",
                                    " UPDATE & EXIT ........99"}))
        << con.out();
  }
  EXPECT_EQ(lon, -20.0f);
  EXPECT_EQ(lat, 50.0f);
  EXPECT_EQ(llorig.long0, rad(-20.0f));
  EXPECT_EQ(llorig.lat0, rad(50.0f));
  EXPECT_NEAR(llorig.yp0, std::log(std::tan(rad(70.0f))), 1e-6f);
  const qeltest::xy o = qeltest::project(-20.0f, 50.0f);
  // Exact zeros, not near ones: once the stored origin is subtracted, the origin itself must
  // project to (0, 0).
  EXPECT_EQ(o.x, 0.0f);
  EXPECT_EQ(o.y, 0.0f);
  // Below the second output level only the banner shows.
  iocom.lwito(2) = false;
  console con("\n");
  sllorig(lon, lat, mode_stored_menu);
  EXPECT_EQ(countof(con.out(), head("sllorig")), 1);
  EXPECT_FALSE(qeltest::has(con.out(), "X offset"));
}

// The block sellipsoid prints after any ellipsoid is set: head, title, rule, number, both radii in
// metres, closing '@' rule.
std::vector<std::string> summary(const std::string& title, int ie, const std::string& re, const std::string& rp) {
  return {head("sellipsoid"), " " + title, " " + std::string(43, '-'), "  Ellipsoid number  =   " + std::to_string(ie),
          "  Equatorial radius =  " + re + " m", "  Polar      radius =  " + rp + " m", " " + std::string(43, '@')};
}

TEST_F(dialogs, EllipsoidDialog) {
  int ie = 0;
  {
    console con;
    sellipsoid(ie, mode_defaults);
    std::vector<std::string> want = {head("sellipsoid"), " INITIALIZING ELLIPSOID", " Default ellipsoid = GRS80",
                                     " ellipsoid number  =   1"};
    for (const std::string& l : summary("GRS80 1980 ELLIPSOID", 1, "6378137.0", "6356752.5")) want.push_back(l);
    EXPECT_TRUE(inorder(con.out(), want)) << con.out();
    EXPECT_FALSE(qeltest::has(con.out(), "ELLIPSOIDS SET UP"));
  }
  EXPECT_NEAR(ellipsoid.e2, 0.00669438f, 2e-7f);   // 1 - rp^2/re^2 in single precision
  EXPECT_NEAR(ellipsoid.ep2, 0.00673950f, 2e-7f);
  // The quarter meridian of GRS80 is 10001965.729 m.
  float m = 0.0f;
  const float pole = anglerad.pi1o2;
  // lat2disel takes its inputs by pointer for an array of 1. The distance to the pole comes back
  // in units of the equatorial radius, hence the division by 6378137 (≈ 1.5682).
  lat2disel(&m, &pole, 1);
  EXPECT_NEAR(m, 10001965.729 / 6378137.0, 1e-6);
  {
    // A bad number from the caller: the error box, GRS80, no menu.
    console con("\n");
    // Number 12 lies outside 1..9. The error box resets to 1, the "\n" answers its pause, and no
    // menu follows in mode_caller.
    ie = 12;
    sellipsoid(ie, mode_caller);
    EXPECT_TRUE(inorder(con.out(), {"  ellipsoid nb =  12", " ==> NO SUCH ELLIPSOID NB", " ==> RESETTING TO:",
                                    "  ellipsoid nb =   1", " ===> HIT RETURN TO CONTINUE", " GRS80 1980 ELLIPSOID"}))
        << con.out();
    EXPECT_FALSE(qeltest::has(con.out(), "ELLIPSOIDS SET UP"));
    EXPECT_EQ(ie, 1);
  }
  {
    // The menu: an answer out of range is warned, 5 is chosen, 99 leaves.
    console con("10\n\n5\n\n");
    sellipsoid(ie, mode_stored_menu);
    std::vector<std::string> want = {"  current ellipsoid number:   1", "  setting ellipsoid number:   1",
                                     " GRS80    1980 .......................1",
                                     " Delambre 1810 .......................9",
                                     " SET AND EXIT .......................99", " Enter Ellipsoid number or 99",
                                     " ANSWER =  10", " NEITHER IN [1,9] NOR = 99",
                                     " ==> BACK TO MENU WITHOUT ACTION", "  setting ellipsoid number:   5"};
    for (const std::string& l : summary("CLARKE 1866 ELLIPSOID", 5, "6378206.5", "6356584.0")) want.push_back(l);
    EXPECT_TRUE(inorder(con.out(), want)) << con.out();
  }
  EXPECT_EQ(ie, 5);
  EXPECT_EQ(ellipsoid.re, 6378206.5f);
  EXPECT_EQ(ellipsoid.rp, 6356584.0f);
  {
    // Stored number 0 (before the start-up): the error box, then the menu.
    sellipsoidkept.ie0 = 0;
    console con("\n3\n\n");
    sellipsoid(ie, mode_stored);
    EXPECT_TRUE(inorder(con.out(), {" ellipsoid number =   0", " NO SUCH ELLIPSOID AVALAIBLE", "            ELLIPSOIDS SET UP",
                                    " HAYFORD 1909 ELLIPSOID"}))
        << con.out();
    EXPECT_EQ(ie, 3);
    EXPECT_EQ(sellipsoidkept.ie0, 3);
  }
}

TEST_F(dialogs, ObliqueCentreDialog) {
  float lon = 5.0f, lat = 5.0f;
  {
    console con;
    soblique(lon, lat, mode_defaults);
    EXPECT_EQ(qeltest::lines(con.out()),
              banner("soblique", {" INITIALIZING CENTRAL LOCATION ", " FOR OBLIQUE PROJECTIONS ",
                                  " central longitude =    0.000", " central latitude  =   45.000"}));
  }
  {
    console con("1\n20\n2\n-30\n\n");
    soblique(lon, lat, mode_stored_menu);
    EXPECT_TRUE(inorder(con.out(), {" OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP", " central longitude .....1    0.000",
                                    " central latitude ......2   45.000", " UPDATE & EXIT ........99",
                                    " Enter central longitude in degrees", " central longitude .....1   20.000",
                                    " Enter central latitude in degrees", " central latitude ......2  -30.000"}))
        << con.out();
  }
  float l2 = 0.0f, b2 = 0.0f;
  {
    console con;
    // Mode_stored hands back the centre set by the menu, in degrees, with no output.
    soblique(l2, b2, mode_stored);
    EXPECT_EQ(con.out(), "");
  }
  EXPECT_FLOAT_EQ(l2, 20.0f);
  EXPECT_FLOAT_EQ(b2, -30.0f);
  // ab takes the centre to the pole, the south of it to x, the east to y.
  auto turned = [](float lond, float latd) {
    std::vector<float> v(3);
    const float lo = rad(lond), la = rad(latd);
    ll2ccn(&v[0], &v[1], &v[2], &lo, &la, 1);
    cca2ccb(v.data(), v.data());
    return v;
  };
  // Points one degree south and one degree east of the centre (20, -30) show which axis each
  // direction maps to.
  const std::vector<float> c = turned(20, -30), s = turned(20, -31), e = turned(21, -30);
  EXPECT_NEAR(c[0], 0.0f, 1e-6f);
  EXPECT_NEAR(c[1], 0.0f, 1e-6f);
  EXPECT_NEAR(c[2], 1.0f, 1e-6f);
  // South of the centre lands on positive x with y near 0. East lands on positive y, with x under
  // a tenth of it.
  EXPECT_GT(s[0], 0.01f);
  EXPECT_NEAR(s[1], 0.0f, 1e-6f);
  EXPECT_GT(e[1], 0.01f);
  EXPECT_LT(std::fabs(e[0]), 0.1f * e[1]);
  // The centre at the pole gives the identity.
  console quiet;
  // With the centre at the pole, the rotation must be the identity to within 1e-7 in every one of
  // the 3×3 entries.
  lon = 0.0f;
  lat = 90.0f;
  soblique(lon, lat, mode_caller);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(a2b.ab(i, j), i == j ? 1.0f : 0.0f, 1e-7f) << i << j;
}

TEST_F(dialogs, ProjectionPicture) {
  console con;
  // The picture is 14 lines, each 42 characters framed by one blank on either side (44 in all).
  // Only rows 0, 6, 8, 11 and 13 are compared in full.
  screenproj();
  const std::vector<std::string> l = qeltest::lines(con.out());
  ASSERT_EQ(l.size(), 14u);
  for (const std::string& s : l) EXPECT_EQ(s.size(), 44u) << s;
  const std::string picture[] = {
      "                     &&&                  ", "                    |&&&                  ",
      "     /**************|********************/", "  /                 #                 /   ",
      "/***********************************/     "};
  EXPECT_EQ(l[0], " " + picture[0] + " ");
  EXPECT_EQ(l[6], " " + picture[1] + " ");
  EXPECT_EQ(l[8], " " + picture[2] + " ");
  EXPECT_EQ(l[11], " " + picture[3] + " ");
  EXPECT_EQ(l[13], " " + picture[4] + " ");
}

}  // namespace
