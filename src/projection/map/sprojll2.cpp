// The map projection menu: 25 projections in six groups (spherical
// conformal, equivalent, others; ellipsoidal conformal, equivalent, others),
// and per projection its title lines and the dialogs that set its
// parameters, in the order they run. Angles in the dialogs are degrees.
#include "projection/map/sprojll2.h"

#include <array>
#include <string_view>

#include "general/boxes.h"
#include "general/dialog.h"
#include "general/menu.h"
#include "general/mode.h"
#include "projection/map/albers.h"
#include "projection/map/azimuthal.h"
#include "projection/map/bonne.h"
#include "projection/map/contours1.h"
#include "projection/map/lcc.h"
#include "projection/map/mapblocks.h"
#include "projection/map/polyconic.h"
#include "projection/map/projdialogs.h"
#include "projection/map/projlln.h"
#include "projection/map/sellipsoid.h"
#include "system/farray.h"

namespace qel {

// The real procedures, listed in the same order as the fields of projchoicecalls_t, because the
// braces fill the fields by position: swapping two entries of the same type would compile and
// silently call the wrong dialog.
const projchoicecalls_t projchoicedefaults{sllorig, slong1,  slong2,  slat1,     slat2,
                                           sangle1, sellipsoid, soblique, contours1, slcc2,
                                           slcce2,  spers2,  simwpoly2, salbesph2, sbonnesph2};
// Starts as a copy of the defaults; initialise and setup reach every dialog only through this
// record, so replacing one field reroutes that call for all projections.
projchoicecalls_t projchoicecalls = projchoicedefaults;

namespace {

// Identifies this procedure in the submenu, warning and error headers and in the menu loop.
constexpr procid id_sprojll2{"sprojll2   ", " 3.5", "16-04-2010"};

// What a projection runs after its title lines: a parameter dialog or the
// routine deriving its constants. truescale is the second meridian of the
// modified polyconic, taken from the central meridian plus 2 degrees.
enum step : unsigned char {
  // none is zero, so the unfilled tail of a row's steps array is none and setup passes over it;
  // new steps must keep none first.
  none, long1, truescale, lat1, lat2, angle1, oblique, ctelcc, ctelcce, ctepers, cteimw, ctealbers, ctebonne
};

// The longest titles (rows 6, 8 and 14) have seven lines; unused slots stay empty and are not
// printed.
constexpr int maxtitle = 7;
// Row 14, the modified polyconic, needs all five steps.
constexpr int maxsteps = 5;
constexpr float truescaleoffset = 2.0f;   // degrees east of the central meridian

// Row ip of the table describes projection ip: its menu group, its menu line, its title and its
// steps in the order setup runs them.
struct projrow {
  int group;   // 1..6 (I..VI); IV to VI are ellipsoidal
  std::string_view menuline;
  std::array<std::string_view, maxtitle> title;
  std::array<step, maxsteps> steps;
};

constexpr std::string_view meridien = "  1 central meridien";
constexpr std::string_view parallel1 = "  1 central parallel";
constexpr std::string_view maxangle = "  1 maximum angle from center";
constexpr std::string_view problem = "  NB: latp1 = 0 is problematic";
// The degree sign is the one byte 0xA1.
constexpr std::string_view truescaleline = "  1 true scale meridien (+2\xA1" "E of central)";

// Indexed from 1, and row k's menu line ends with k, the answer that selects it. Example:
// answering 16 picks the ellipsoidal Mercator row, whose group 4 makes setup run the ellipsoid
// dialog and whose empty steps leave only the origin dialog.
const farr<projrow, nproj> rows{{
    {1, " Transverse mercator ...................1",
     {"TRANSVERSE MERCATOR SPHERICAL EARTH", "1 parameter:", meridien}, {long1}},
    {4, " Transverse mercator ...................2",
     {"TRANSVERSE MERCATOR ELLIPSOIDAL EARTH", "1 parameter:", meridien}, {long1}},
    {1, " Lambert conformal conical  ............3",
     {"LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", "3 parameters:", meridien, "  2 standard parallels"},
     {long1, lat1, lat2, ctelcc}},
    {4, " Lambert conformal conical .............4",
     {"LAMBERT CONFORMAL CONICAL ELLIPSOIDAL EARTH", "3 parameters:", meridien, "  2 standard parallels"},
     {long1, lat1, lat2, ctelcce}},
    {2, " Lambert azimutal equal area polar......5",
     {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "POLAR", "1 parameter:", maxangle},
     {angle1}},
    {2, " Lambert azimutal equal area oblique ...6",
     {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "OBLIQUE", "3 parameters:", maxangle,
      meridien, parallel1},
     {angle1, oblique}},
    {1, " Stereographic (inversion) polar........7",
     {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "POLAR ", "1 parameter:",
      maxangle},
     {angle1}},
    {1, " Stereographic (inversion) oblique .....8",
     {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "OBLIQUE", "3 parameters:",
      maxangle, meridien, parallel1},
     {angle1, oblique}},
    {3, " Orthographic polar.....................9",
     {"ORTHOGRAPHIC SPHERICAL EARTH", "POLAR ", "1 parameter:", maxangle}, {angle1}},
    {3, " Orthographic oblique .................10",
     {"ORTHOGRAPHIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", meridien, parallel1}, {oblique}},
    {3, " Perspective polar.....................11",
     {"PERSPECTIVE SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 angle of view"}, {angle1, ctepers}},
    {3, " Perspective oblique ..................12",
     {"PERSPECTIVE SPHERICAL EARTH", "OBLIQUE", "3 parameters:", "  1 angle of view", meridien, parallel1},
     {angle1, ctepers, oblique}},
    {3, " Polyconical ..........................13",
     {"POLYCONIC SPHERICAL EARTH", "1 parameter:", meridien}, {long1}},
    {6, " Lallemand modified polyconical .......14",
     {"LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", "Used by the International Map of the World", "4 parameters:",
      meridien, truescaleline, "  1 northernmost parallel", "  1 southernmost parallel"},
     {long1, truescale, lat1, lat2, cteimw}},
    {1, " Mercator .............................15", {"MERCATOR SPHERICAL EARTH"}, {}},
    {4, " Mercator .............................16", {"MERCATOR ELLIPSOIDAL EARTH"}, {}},
    {3, " Gnonomic polar........................17", {"GNOMOMIC SPHERICAL EARTH", "POLAR "}, {}},
    {3, " Gnonomic oblique .....................18",
     {"GNOMOMIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", meridien, parallel1}, {oblique}},
    {2, " Albers ...............................19",
     {"ALBERS SPHERICAL EARTH", "1 parameter:", "  1 parallel", problem}, {lat1, ctealbers}},
    {2, " Bonne ................................20",
     {"BONNE SPHERICAL EARTH", "1 parameter:", "  1 parallel", problem}, {lat1, ctebonne}},
    {2, " Werner ...............................21", {"WERNER SPHERICAL EARTH"}, {}},
    {2, " Sanson-Flamsteed .....................22", {"SANSON-FLAMSTEED SPHERICAL EARTH"}, {}},
    {2, " Lambert cylindrical normal equivalent 23",
     {"LAMBERT CYLINDRICAL NORMAL EQUIVALENT", "SPHERICAL EARTH    -   LAMBERT (1772)"}, {}},
    {2, " Mollweide ............................24",
     {"MOLLWEIDE SPHERICAL EARTH", "1 parameter:", meridien}, {long1}},
    {3, " Van Der Grinten ......................25",
     {"VAN DER GRINTEN SPHERICAL EARTH", "1 parameter:", meridien}, {long1}},
}};

constexpr int ngroup = 6;
// Groups at or above this number make setup run the ellipsoid dialog before the title.
constexpr int firstellipsoidal = 4;   // groups IV to VI
const farr<std::string_view, ngroup> groupheads{{
    "I    - SPHERICAL - CONFORMAL", "II   - SPHERICAL - EQUIVALENT", "III  - SPHERICAL - OTHERS",
    "IV  - ELLIPSOIDAL - CONFORMAL", "V   - ELLIPSOIDAL - EQUIVALENT", "VI  - ELLIPSOIDAL - OTHERS"}};

// The only projection numbers accepted from the caller, from the menu and from storage.
bool valid(int ip) { return ip >= 1 && ip <= nproj; }

std::string numberline(std::string_view text, int n) { return labelint(text, n, 4); }

void menubody(int pending) {
  wito({"           EARTH MAP PROJECTIONS"});
  wito({"    (longitude,latitude) -------> (x,y)"});
  rule();
  wito({numberline(" current projection number:", projtype.iproj)});
  wito({numberline(" setting projection number:", pending)});
  rule();
  for (int g = 1; g <= ngroup; ++g) {
    wito({groupheads(g)});
    for (int ip = 1; ip <= nproj; ++ip)
      if (rows(ip).group == g) wito({rows(ip).menuline});
    rule();
  }
  wito({"SET AND EXIT ..........................99"});
}

// Warns only; the pending number stays as it was.
void unknownanswer() {
  warninghead(id_sprojll2);
  wito({"UNKNOWN ANSWER !"});
  wito({"==> BACK TO MENU WITHOUT ACTION"});
  warningtail00();
}

// The start-up projection, announced, stored, and every dialog initialised.
void initialise(int intera) {
  const projchoicecalls_t& c = projchoicecalls;
  submenuhead(id_sprojll2);
  wito({"INITIALIZING MAP PROJECTION"});
  wito({"(longitude, latitude) --> (x, y)"});
  screenproj();
  wito({"Default projection  = Spherical Mercator"});
  wito({numberline("projection number =", iproj_default)});
  // Stored first: the origin dialog projects through projlln.
  projtype.iproj = iproj_default;
  // Scratch arguments; the dialogs' results are not used here, so one float serves several
  // dialogs.
  float a = 0.0f, b = 0.0f, cc = 0.0f, d = 0.0f;
  int ie = 0;
  c.sllorig(a, b, intera);
  c.slong1(a, intera);
  c.slong2(a, intera);
  c.slat1(a, intera);
  c.slat2(a, intera);
  c.sangle1(a, intera);
  c.sellipsoid(ie, intera);
  c.soblique(a, b, intera);
  c.contours1(a, b, cc, d, intera);
}

// The title lines and the dialogs of projection ip, each in mode dmode.
void setup(int ip, int dmode) {
  const projchoicecalls_t& c = projchoicecalls;
  const projrow& r = rows(ip);
  if (r.group >= firstellipsoidal) {
    int ie = 0;
    c.sellipsoid(ie, dmode);
  }
  submenuhead(id_sprojll2);
  for (std::string_view l : r.title)
    if (!l.empty()) wito({l});
  // central keeps the central meridian for the truescale step; v is shared scratch for the
  // single-value dialogs; lon and lat carry the oblique centre to the origin dialog and stay 0
  // when there is no oblique step.
  float central = 0.0f, v = 0.0f, lon = 0.0f, lat = 0.0f;
  // The constant routines (ctelcc and the others) come after the parameter steps in every row, so
  // they derive their constants from the values just set.
  for (step s : r.steps) {
    switch (s) {
      case none: break;
      case long1: c.slong1(central, dmode); break;
      // Turns stored mode 2 or 3 into 0 or 1, the modes that take the value passed in, so slong2
      // receives central + 2. Example: a central meridian of 10 gives 12.
      case truescale:
        v = central + truescaleoffset;
        c.slong2(v, dmode - 2);
        break;
      case lat1: c.slat1(v, dmode); break;
      case lat2: c.slat2(v, dmode); break;
      case angle1: c.sangle1(v, dmode); break;
      case oblique: c.soblique(lon, lat, dmode); break;
      case ctelcc: c.slcc2(); break;
      case ctelcce: c.slcce2(); break;
      case ctepers: c.spers2(); break;
      case cteimw: c.simwpoly2(); break;
      case ctealbers: c.salbesph2(); break;
      case ctebonne: c.sbonnesph2(); break;
    }
  }
  // Last in every case, because the origin dialog projects through projlln, which needs the
  // complete parameter set.
  c.sllorig(lon, lat, dmode);
}

}  // namespace

void sprojll2(int& iproja, int intera) {
  // Decided from the caller's mode before iproja changes, and it later selects the mode of the
  // dialogs.
  const bool menu = showsmenu(intera);
  if (takesstored(intera)) {
    iproja = projtype.iproj;
  } else if (loadsdefaults(intera)) {
    iproja = iproj_default;
    initialise(intera);
  } else if (!valid(iproja)) {
    errorhead(id_sprojll2);
    wito({numberline(" projection nb =", iproja)});
    wito({"==> NO SUCH PROJECTION NB"});
    wito({"==> RESETTING TO:"});
    wito({numberline(" projection nb =", iproj_default)});
    errortail00();
    iproja = iproj_default;
  }
  // Each valid answer replaces the pending number; an invalid one leaves it and returns to the
  // menu.
  if (menu) {
    if (level2()) screenproj();
    menurun(id_sprojll2, [&] { menubody(iproja); }, [&](int irep) {
      if (valid(irep)) {
        iproja = irep;
      } else {
        unknownanswer();
      }
    });
  }
  // Reached with an invalid stored number; nothing is stored and iproja keeps the rejected value.
  if (!valid(iproja)) {
    errorhead(id_sprojll2);
    wito({numberline("iproj =", iproja)});
    wito({"NO SUCH PROJECTION AVALAIBLE"});
    wito({"===> NO ACTION"});
    errortail00();
    return;
  }
  // Stored before setup, so the dialogs and projlln see the new projection.
  projtype.iproj = iproja;
  // The menu variant of the stored mode when the menu was shown, the plain stored mode otherwise.
  setup(iproja, menu ? mode_stored_menu : mode_stored);
}

}  // namespace qel
