// Parameter dialogs of the map projections. Value lines are the text and the
// value in F8.3; menus end with "UPDATE & EXIT ........99". Only the origin
// menu hides its lines below the second output level.
#include "projection/map/projdialogs.h"

#include <functional>
#include <string_view>

#include "general/dialog.h"
#include "general/menu.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/frames.h"
#include "math/matrix3.h"
#include "projection/map/mapblocks.h"
#include "projection/map/projlln.h"

namespace qel {

// loadpoint reads both members back in modes 2 and 3, and soblique rewrites them on every call,
// whatever the mode.
obliquesave obliquekept{};

namespace {

constexpr procid id_sllorig{"sllorig    ", "    ", "          "};
constexpr procid id_soblique{"soblique   ", "    ", "          "};
// The exit answer is code_exit (99). sllorig prints this line inside its own body because it runs
// menurun rather than fullmenu.
constexpr std::string_view exitline = "UPDATE & EXIT ........99";

// Width 8 with 3 decimals, so 45 degrees shows as "  45.000".
std::string value(float v) { return freal(v, 8, 3); }

// One value of llpparam, in degrees on the console.
struct valuedialog {
  angledialog a;
  // A pointer to a member of llpparamblk, so one table entry chooses which field of the global
  // llpparam the dialog reads and writes.
  float llpparamblk::*member;
};

const valuedialog dlong1{{{"slong1     ", "    ", "          "}, "INITIALIZING CENTRAL LONGITUDE ",
                         "central longitude =", "CENTRAL LONGITUDE SET UP", "central longitude .....1",
                         "central longitude in degrees", 0.0f}, &llpparamblk::longp1};
// The same texts and default as dlong1; only the banner differs, and the value is written to
// longp2.
const valuedialog dlong2{{{"slong2     ", "    ", "          "}, "INITIALIZING CENTRAL LONGITUDE ",
                         "central longitude =", "CENTRAL LONGITUDE SET UP", "central longitude .....1",
                         "central longitude in degrees", 0.0f}, &llpparamblk::longp2};
const valuedialog dlat1{{{"slat1      ", "    ", "          "}, "INITIALIZING FIRST LATITUDE ",
                        "first latitude =", "FIRST LATITUDE SET UP", "first latitude ........1",
                        "first latitude in degrees", 30.0f}, &llpparamblk::latp1};
const valuedialog dlat2{{{"slat2      ", "    ", "          "}, "INITIALIZING SECOND LATITUDE ",
                        "second latitude =", "SECOND LATITUDE SET UP", "second latitude ........1",
                        "second latitude in degrees", 60.0f}, &llpparamblk::latp2};
// A default of 180 degrees is stored as pi radians.
const valuedialog dangle1{{{"sangle1    ", "    ", "          "}, "INITIALIZING CENTRAL ANGLE ",
                          "central angle =", "CENTRAL ANGLE SET UP", "central angle .........1",
                          "central angle in degrees", 180.0f}, &llpparamblk::angle1};

// The chosen llpparam field is passed as stored, so angledlg reads it in the stored modes and
// writes the final value, in radians, back into it.
void valuedlg(const valuedialog& d, float& v, int intera) { angledlg(d.a, v, llpparam.*d.member, intera); }

const pointdialog dorigin{id_sllorig, "MAP PROJECTION ORIGIN SET UP", "INITIALIZING ORIGIN TO", "longitude =",
                          "latitude  =", 0.0f, 45.0f};
const pointdialog doblique{id_soblique, "INITIALIZING CENTRAL LOCATION ", "FOR OBLIQUE PROJECTIONS ",
                           "central longitude =", "central latitude  =", 0.0f, 45.0f};

// The origin projected with the offsets at 0.
void projectorigin(float long0d, float lat0d, float& x, float& y) {
  const float lon = rad(long0d), lat = rad(lat0d);
  projlln(&x, &y, &lon, &lat, 1);
}

}  // namespace

// The menu is redrawn after each answer, so body shows the values act has just changed. Only
// code_exit ends the loop.
void fullmenu(const procid& id, const std::function<void()>& body, const std::function<void(int)>& act) {
  for (;;) {
    submenuhead(id);
    body();
    rule();
    wito({exitline});
    menutail();
    const int irep = yourchoice();
    if (irep == code_exit) return;
    act(irep);
  }
}

// The mode tests run in order: stored, then defaults. Any other mode keeps the v passed by the
// caller.
void angledlg(const angledialog& d, float& v, float& stored, int intera) {
  if (takesstored(intera)) {
    v = deg(stored);
  } else if (loadsdefaults(intera)) {
    v = d.def;
    submenuhead(d.id);
    wito({d.initline});
    wito({d.valueline, value(v)});
  }
  if (showsmenu(intera)) {
    auto body = [&] {
      ruled({d.title});
      wito({d.item, value(v)});
    };
    // Answers other than 1 and 99 change nothing; the menu is simply drawn again.
    fullmenu(d.id, body, [&](int irep) {
      if (irep == 1) askreal(v, d.prompt);
    });
  }
  // This runs in every mode, so in modes 0 and 1 the caller's value replaces the stored one. For
  // example, 30 degrees stores about 0.5236.
  stored = rad(v);
}

void loadpoint(const pointdialog& d, float& lond, float& latd, float lonr, float latr, int intera) {
  if (takesstored(intera)) {
    lond = deg(lonr);
    latd = deg(latr);
  } else if (loadsdefaults(intera)) {
    lond = d.deflon;
    latd = d.deflat;
    submenuhead(d.id);
    wito({d.init1});
    if (!d.init2.empty()) wito({d.init2});
    wito({d.lonline, value(lond)});
    wito({d.latline, value(latd)});
  }
}

void slong1(float& longad, int intera) { valuedlg(dlong1, longad, intera); }
void slong2(float& longad, int intera) { valuedlg(dlong2, longad, intera); }
void slat1(float& latad, int intera) { valuedlg(dlat1, latad, intera); }
void slat2(float& latad, int intera) { valuedlg(dlat2, latad, intera); }
void sangle1(float& angledeg, int intera) { valuedlg(dangle1, angledeg, intera); }

void sllorig(float& long0d, float& lat0d, int intera) {
  loadpoint(dorigin, long0d, lat0d, llorig.long0, llorig.lat0, intera);
  // The offsets are zeroed before projecting because the kernels subtract xp0 and yp0. Otherwise
  // the new origin would be measured from the old one.
  llorig.xp0 = 0.0f;
  llorig.yp0 = 0.0f;
  float x = 0.0f, y = 0.0f;
  projectorigin(long0d, lat0d, x, y);
  if (showsmenu(intera)) {
    auto body = [&] {
      ruled({"MAP PROJECTION ORIGIN SET UP"});
      wito({"central longitude .....1", value(long0d)});
      wito({"central latitude  .....2", value(lat0d)});
      wito({"X offset ...............", value(x)});
      wito({"Y offset ...............", value(y)});
      rule();
      wito({exitline});
    };
    // Any answer, even one that changes nothing, projects the origin again, so the X and Y offset
    // lines always match the shown longitude and latitude.
    menurun(id_sllorig, body, [&](int irep) {
      if (irep == 1) askreal(long0d, "origin longitude in degrees");
      else if (irep == 2) askreal(lat0d, "origin latitude in degrees");
      projectorigin(long0d, lat0d, x, y);
    });
  }
  // Storing the projected origin as xp0 and yp0 makes later kernel calls place the origin at (0,
  // 0).
  llorig.long0 = rad(long0d);
  llorig.lat0 = rad(lat0d);
  llorig.xp0 = x;
  llorig.yp0 = y;
}

void soblique(float& longad, float& latad, int intera) {
  loadpoint(doblique, longad, latad, obliquekept.longr, obliquekept.latr, intera);
  if (showsmenu(intera)) {
    auto body = [&] {
      ruled({"OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP"});
      wito({"central longitude .....1", value(longad)});
      wito({"central latitude ......2", value(latad)});
    };
    fullmenu(id_soblique, body, [&](int irep) {
      if (irep == 1) askreal(longad, "central longitude in degrees");
      else if (irep == 2) askreal(latad, "central latitude in degrees");
    });
  }
  const float lc = rad(longad), bc = rad(latad);
  obliquekept.longr = lc;
  obliquekept.latr = bc;
  // Rows: u1 south of the centre, u2 east on the equator, u3 the centre.
  const float lons[3] = {lc, lc + anglerad.pi1o2, lc};
  const float lats[3] = {bc - anglerad.pi1o2, 0.0f, bc};
  float u[3][3];
  // ll2ccn fills u by component: u[0] holds the x of all three points. The transposed copy below
  // therefore puts each point's unit vector in one row of ab. For a centre at (0, 45), the rows
  // are (0.707, 0, -0.707), (0, 1, 0) and (0.707, 0, 0.707), and ab times the centre gives (0, 0,
  // 1).
  ll2ccn(u[0], u[1], u[2], lons, lats, 3);
  float ab[9];
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) m33(ab, i, j) = u[j - 1][i - 1];
  smatab33(ab, mode_caller);
}

void screenproj() {
  static constexpr std::string_view picture[] = {
      "                     &&&                  ", "                   &&&&&&&                ",
      "                 &&&&&&&&&&&              ", "                &&&&&&&&&&&&&             ",
      "                 &&&&&&&&&&&              ", "                   &#&&&&&                ",
      "                    |&&&                  ", "                    |                     ",
      "     /**************|********************/", "    /               |                   / ",
      "   /                V                  /  ", "  /                 #                 /   ",
      " /                                   /    ", "/***********************************/     ",
  };
  // The 14 lines are printed top to bottom, each as one text with an empty second field.
  for (std::string_view line : picture) wito({line, ""});
}

}  // namespace qel
