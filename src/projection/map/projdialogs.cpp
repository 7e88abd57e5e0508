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

obliquesave obliquekept{};

namespace {

constexpr procid id_sllorig{"sllorig    ", "    ", "          "};
constexpr procid id_soblique{"soblique   ", "    ", "          "};
constexpr std::string_view exitline = "UPDATE & EXIT ........99";

std::string value(float v) { return freal(v, 8, 3); }

// A menu whose lines show at every output level, run until 99.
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

// One value of llpparam, in degrees on the console.
struct valuedialog {
  procid id;
  std::string_view initline, valueline, title, item, prompt;
  float llpparamblk::*member;
  float def;
};

const valuedialog dlong1{{"slong1     ", "    ", "          "}, "INITIALIZING CENTRAL LONGITUDE ",
                         "central longitude =", "CENTRAL LONGITUDE SET UP", "central longitude .....1",
                         "central longitude in degrees", &llpparamblk::longp1, 0.0f};
const valuedialog dlong2{{"slong2     ", "    ", "          "}, "INITIALIZING CENTRAL LONGITUDE ",
                         "central longitude =", "CENTRAL LONGITUDE SET UP", "central longitude .....1",
                         "central longitude in degrees", &llpparamblk::longp2, 0.0f};
const valuedialog dlat1{{"slat1      ", "    ", "          "}, "INITIALIZING FIRST LATITUDE ",
                        "first latitude =", "FIRST LATITUDE SET UP", "first latitude ........1",
                        "first latitude in degrees", &llpparamblk::latp1, 30.0f};
const valuedialog dlat2{{"slat2      ", "    ", "          "}, "INITIALIZING SECOND LATITUDE ",
                        "second latitude =", "SECOND LATITUDE SET UP", "second latitude ........1",
                        "second latitude in degrees", &llpparamblk::latp2, 60.0f};
const valuedialog dangle1{{"sangle1    ", "    ", "          "}, "INITIALIZING CENTRAL ANGLE ",
                          "central angle =", "CENTRAL ANGLE SET UP", "central angle .........1",
                          "central angle in degrees", &llpparamblk::angle1, 180.0f};

void valuedlg(const valuedialog& d, float& v, int intera) {
  float& stored = llpparam.*d.member;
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
    fullmenu(d.id, body, [&](int irep) {
      if (irep == 1) askreal(v, d.prompt);
    });
  }
  stored = rad(v);
}

// The two dialogs of a point (longitude, latitude in degrees): the load
// step, from the stored radians or the default (0, 45) announced by a
// banner of two lines and the two values.
struct pointdialog {
  procid id;
  std::string_view init1, init2, lonline, latline;
};
const pointdialog dorigin{id_sllorig, "MAP PROJECTION ORIGIN SET UP", "INITIALIZING ORIGIN TO", "longitude =",
                          "latitude  ="};
const pointdialog doblique{id_soblique, "INITIALIZING CENTRAL LOCATION ", "FOR OBLIQUE PROJECTIONS ",
                           "central longitude =", "central latitude  ="};

void loadpoint(const pointdialog& d, float& lond, float& latd, float lonr, float latr, int intera) {
  if (takesstored(intera)) {
    lond = deg(lonr);
    latd = deg(latr);
  } else if (loadsdefaults(intera)) {
    lond = 0.0f;
    latd = 45.0f;
    submenuhead(d.id);
    wito({d.init1});
    wito({d.init2});
    wito({d.lonline, value(lond)});
    wito({d.latline, value(latd)});
  }
}

// The origin projected with the offsets at 0.
void projectorigin(float long0d, float lat0d, float& x, float& y) {
  const float lon = rad(long0d), lat = rad(lat0d);
  projlln(&x, &y, &lon, &lat, 1);
}

}  // namespace

void slong1(float& longad, int intera) { valuedlg(dlong1, longad, intera); }
void slong2(float& longad, int intera) { valuedlg(dlong2, longad, intera); }
void slat1(float& latad, int intera) { valuedlg(dlat1, latad, intera); }
void slat2(float& latad, int intera) { valuedlg(dlat2, latad, intera); }
void sangle1(float& angledeg, int intera) { valuedlg(dangle1, angledeg, intera); }

void sllorig(float& long0d, float& lat0d, int intera) {
  loadpoint(dorigin, long0d, lat0d, llorig.long0, llorig.lat0, intera);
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
    menurun(id_sllorig, body, [&](int irep) {
      if (irep == 1) askreal(long0d, "origin longitude in degrees");
      else if (irep == 2) askreal(lat0d, "origin latitude in degrees");
      projectorigin(long0d, lat0d, x, y);
    });
  }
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
  for (std::string_view line : picture) wito({line, ""});
}

}  // namespace qel
