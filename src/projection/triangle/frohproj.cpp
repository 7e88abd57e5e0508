// The triangular projection: its block, the type menu and the two
// projection routines. A point is turned by g1g2 (the centre to the pole)
// and drawn by the polar kernel of the type, the origin's offsets
// subtracted. Radians in memory.
#include "projection/triangle/frohproj.h"

#include <array>
#include <cmath>
#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "math/euler.h"
#include "math/frames.h"
#include "projection/map/polar.h"

namespace qel {

frohprojblk_t frohprojblk{};

namespace {

constexpr procid id_sfrohproj{"sfrohproj  ", "    ", "          "};
constexpr procid id_frohprojll{"frohprojll ", "    ", "          "};
constexpr procid id_frohprojxyz{"frohprojxyz", "    ", "          "};

constexpr int iprojdefault = 1;

// What each type shows and runs, and its two kernels (the longitude-
// latitude one works in place on the turned longitudes and latitudes).
struct frohtype {
  std::string_view menuline;
  std::array<std::string_view, 5> titles;   // blank entries are not printed
  bool centralangle;                        // the central-angle dialog runs
  bool angleofview;                         // the angle-of-view dialog runs
  void (*ll)(float* x, float* y, int n);
  void (*xyz)(float* x, float* y, const float* xs, const float* ys, const float* zs, int n);
};

const frohprojblk_t& b = frohprojblk;

const frohtype types[nfrohproj] = {
    {" Gnonomic oblique ......................1",
     {"GNOMOMIC OBLIQUE", "2 parameters:", "  1 central meridien", "  1 central parallel", ""},
     false, false, [](float* x, float* y, int n) { gnomopsll(x, y, x, y, n, b.xp0, b.yp0); },
     [](float* x, float* y, const float* xs, const float* ys, const float* zs, int n) {
       gnomopsxyz(x, y, xs, ys, zs, n, b.xp0, b.yp0);
     }},
    {" Orthographic oblique ..................2",
     {"ORTHOGRAPHIC OBLIQUE", "3 parameters:", "  1 maximum angle from center", "  1 central meridien",
      "  1 central parallel"},
     true, false, [](float* x, float* y, int n) { orthogpsll(x, y, x, y, n, b.angle1, b.xp0, b.yp0); },
     [](float* x, float* y, const float* xs, const float* ys, const float* zs, int n) {
       orthogpsxyz(x, y, xs, ys, zs, n, b.xp0, b.yp0);
     }},
    {" Perspective oblique ...................3",
     {"PERSPECTIVE OBLIQUE", "3 parameters:", "  1 angle of view", "  1 central meridien",
      "  1 central parallel"},
     false, true,
     [](float* x, float* y, int n) { perspvpsll2(x, y, x, y, n, b.cangle2o2, b.sangle2o2, b.xp0, b.yp0); },
     [](float* x, float* y, const float* xs, const float* ys, const float* zs, int n) {
       perspvpsxyz2(x, y, xs, ys, zs, n, b.cangle2o2, b.sangle2o2, b.xp0, b.yp0);
     }},
    {" Lambert azimutal equal area oblique ...4",
     {"LAMBERT (1772) AZIMUTHAL EQUAL AREA OBLIQUE", "3 parameters:", "  1 maximum angle from center",
      "  1 central meridien", "  1 central parallel"},
     true, false, [](float* x, float* y, int n) { lazeapsll(x, y, x, y, n, b.angle1, b.xp0, b.yp0); },
     [](float* x, float* y, const float* xs, const float* ys, const float* zs, int n) {
       lazeapsxyz(x, y, xs, ys, zs, n, b.xp0, b.yp0);
     }},
    {" Stereographic (inversion) oblique .....5",
     {"STEREOGRAPHIC INVERSION CONFORMAL OBLIQUE", "3 parameters:", "  1 maximum angle from center",
      "  1 central meridien", "  1 central parallel"},
     true, false, [](float* x, float* y, int n) { inverspsll(x, y, x, y, n, b.angle1, b.xp0, b.yp0); },
     [](float* x, float* y, const float* xs, const float* ys, const float* zs, int n) {
       inverspsxyz(x, y, xs, ys, zs, n, b.xp0, b.yp0);
     }},
};

bool known(int iproj) { return iproj >= 1 && iproj <= nfrohproj; }
const frohtype& typeentry(int iproj) { return types[iproj - 1]; }

// The picture of a direction projected onto the plane.
constexpr std::string_view picture[] = {
    "          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
    "             &&&&&#&                ", "               &&& \\                ",
    "                    \\               ", "     /***************\\*************/",
    "    /                 \\           / ", "   /                   |         /  ",
    "  /                    V        /   ", " /                     #       /    ",
    "/*****************************/     "};

void menutext(int iproja) {
  wito({"       TRIANGULAR PROJECTION        "});
  wito({" (longitude,latitude) -------> (x,y)"});
  rule();
  for (std::string_view l : picture) wito({l});
  rule();
  rule();
  wito({"current projection number:", fint(b.iproj, 4)});
  wito({"setting projection number:", fint(iproja, 4)});
  rule();
  wito({"GENERAL:"});
  for (int t = 1; t <= 3; ++t) wito({typeentry(t).menuline});
  wito({"EQUIVALENT:"});
  wito({typeentry(4).menuline});
  wito({"CONFORMAL:"});
  wito({typeentry(5).menuline});
  rule();
  wito({"SET AND EXIT ..........................99"});
}

// The type menu: the chosen type stays pending in iproja until 99.
void typemenu(int& iproja) {
  for (;;) {
    submenuhead(id_sfrohproj);
    if (level2()) {
      menutext(iproja);
      menutail();
    }
    int irep = code_exit;
    inintegdef(irep, "projection number", code_exit);
    if (irep == code_exit) return;
    if (known(irep)) {
      iproja = irep;
      continue;
    }
    warninghead(id_sfrohproj);
    wito({"UNKNOWN ANSWER !"});
    wito({"==> BACK TO MENU WITHOUT ACTION"});
    warningtail00();
  }
}

// The type's title lines, its dialogs and the origin dialog, in mode m.
void rundialogs(const frohtype& t, int m) {
  submenuhead(id_sfrohproj);
  for (std::string_view l : t.titles)
    if (!l.empty()) wito({l});
  float a = 0.0f, lon = 0.0f, lat = 0.0f;
  if (t.centralangle) sfrohangle1(a, m);
  if (t.angleofview) sfrohangle2(a, m);
  sfrohoblique(lon, lat, m);
  sfrohllorig(lon, lat, m);
}

// A projection asked for before any type is set: reported, and every
// setting loaded anew through the menus.
void ensuretype(const procid& id) {
  while (!known(frohprojblk.iproj)) {
    errorhead(id);
    wito({"iproj = ", fint(frohprojblk.iproj, 4)});
    wito({"NO SUCH PROJECTION AVALAIBLE"});
    wito({"==> RESET PROJECTION"});
    errortail00();
    int iproja = 0;
    sfrohproj(iproja, mode_defaults_menu);
  }
}

}  // namespace

void sfrohproj(int& iproja, int intera) {
  if (takesstored(intera)) {
    iproja = frohprojblk.iproj;
  } else if (loadsdefaults(intera)) {
    iproja = iprojdefault;
    submenuhead(id_sfrohproj);
    wito({"INITIALIZING TRIANGULAR PROJECTION"});
    wito({"Gnonomic oblique. Number =", fint(iproja, 4)});
    frohprojblk.iproj = iproja;
    float lon = 0.0f, lat = 0.0f, a = 0.0f;
    sfrohoblique(lon, lat, intera);
    sfrohangle1(a, intera);
    sfrohangle2(a, intera);
    sfrohllorig(lon, lat, intera);
  } else if (!known(iproja)) {
    errorhead(id_sfrohproj);
    wito({" projection nb =", fint(iproja, 4)});
    wito({"==> NO SUCH PROJECTION NB"});
    wito({"==> RESETTING TO:"});
    iproja = iprojdefault;
    wito({" projection nb =", fint(iproja, 4)});
    errortail00();
  }
  if (showsmenu(intera)) typemenu(iproja);
  if (!known(iproja)) {
    errorhead(id_sfrohproj);
    wito({"iproj =", fint(frohprojblk.iproj, 4)});
    wito({"NO SUCH PROJECTION AVALAIBLE"});
    wito({"===> NO ACTION"});
    errortail00();
    return;
  }
  frohprojblk.iproj = iproja;
  rundialogs(typeentry(iproja), showsmenu(intera) ? mode_stored_menu : mode_stored);
}

// Each point: v = (cos lon cos lat, sin lon cos lat, sin lat), turned by
// g1g2, back to a longitude and latitude in xa, ya; then the kernel on xa,
// ya in place. The latitude is taken as atan2(z, sqrt(x^2 + y^2)), not as
// asin z: near the pole a z rounded to 1 - 6e-8 would put the point 3.5e-4
// away from it (and the origin's offset with it).
void frohprojll(float* xa, float* ya, const float* lon, const float* lat, int ndat) {
  if (ndat < 1) return;
  ensuretype(id_frohprojll);
  for (int i = 0; i < ndat; ++i) {
    float v[3];
    ll2ccn(&v[0], &v[1], &v[2], &lon[i], &lat[i], 1);
    cca2ccbm(&v[0], &v[1], &v[2], &v[0], &v[1], &v[2], 1, frohprojblk.g1g2.a_);
    xa[i] = std::atan2(v[1], v[0]);
    ya[i] = std::atan2(v[2], std::hypot(v[0], v[1]));
  }
  typeentry(frohprojblk.iproj).ll(xa, ya, ndat);
}

void frohprojxyz(float* xa, float* ya, float* xs, float* ys, float* zs, int ndat) {
  if (ndat < 1) return;
  ensuretype(id_frohprojxyz);
  cca2ccbm(xs, ys, zs, xs, ys, zs, ndat, frohprojblk.g1g2.a_);
  typeentry(frohprojblk.iproj).xyz(xa, ya, xs, ys, zs, ndat);
}

}  // namespace qel
