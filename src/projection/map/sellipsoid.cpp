// The ellipsoid set-up: the table of the nine ellipsoids (radii in metres,
// single precision), the choice menu, the summary, and the derived members:
// e^2 = 1 - rp^2/re^2, e' ^2 = e^2/(1 - e^2), and the meridian-distance
// series for an equatorial radius of 1.
#include "projection/map/sellipsoid.h"

#include <cmath>
#include <string_view>

#include "general/boxes.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "projection/map/mapblocks.h"

namespace qel {

// ie0 is the ellipsoid number last set. Modes 2 and 3 take it, and the menu and the summary print
// it. Because it is zero-initialised, the first stored-mode call gets 0, which is unknown, and is
// sent to the menu.
sellipsoidsave sellipsoidkept{};

namespace {

constexpr procid id_sellipsoid{"sellipsoid ", "    ", "          "};
// known and the menu loop both depend on this count, but the warning text writes its range out as
// [1,9].
constexpr int nellips = 9;

struct ellipsoiddef {
  std::string_view menuline, title;
  float re, rp;
};

// The table position is the ellipsoid number, counted from 1.
const farr<ellipsoiddef, nellips> ellipsoids{{
    {"GRS80    1980 .......................1", "GRS80 1980 ELLIPSOID", 6378137.0f, 6356752.5f},
    {"IUGG     1967 .......................2", "IUGG 1967 ELLIPSOID", 6378160.0f, 6356775.0f},
    {"Hayford  1909 .......................3", "HAYFORD 1909 ELLIPSOID", 6378388.0f, 6356912.0f},
    {"Clarke   1880 .......................4", "CLARKE 1880 ELLIPSOID", 6378249.0f, 6356515.0f},
    {"Clarke   1866 .......................5", "CLARKE 1866 ELLIPSOID", 6378206.5f, 6356584.0f},
    {"Bessel   1841 .......................6", "BESSEL 1841 ELLIPSOID", 6377397.0f, 6356079.0f},
    {"Everest  1830 .......................7", "EVEREST 1830 ELLIPSOID", 6377276.5f, 6356075.5f},
    {"Plessis  1810 .......................8", "PLESSIS 1810 ELLIPSOID", 6376523.0f, 6355863.0f},
    {"Delambre 1810 .......................9", "DELAMBRE 1810 ELLIPSOID", 6376985.0f, 6356323.5f},
}};

bool known(int ie) { return ie >= 1 && ie <= nellips; }

void choicemenu(int& ie) {
  for (;;) {
    submenuhead(id_sellipsoid);
    wito({"           ELLIPSOIDS SET UP"});
    rule();
    wito({" current ellipsoid number:", fint(sellipsoidkept.ie0, 3)});
    wito({" setting ellipsoid number:", fint(ie, 3)});
    rule();
    for (int k = 1; k <= nellips; ++k) wito({ellipsoids(k).menuline});
    rule();
    wito({"SET AND EXIT .......................99"});
    menutail();
    int irep = code_exit;
    inintegdef(irep, "Ellipsoid number or 99", code_exit);
    if (irep == code_exit) return;
    // A valid number only selects the ellipsoid. The menu is redrawn showing it as the setting
    // number and is left only on 99.
    if (known(irep)) {
      ie = irep;
      continue;
    }
    warninghead(id_sellipsoid);
    wito({"ANSWER =", fint(irep, 3)});
    wito({"NEITHER IN [1,9] NOR = 99"});
    wito({"==> BACK TO MENU WITHOUT ACTION"});
    warningtail00();
  }
}

void summary(const ellipsoiddef& d) {
  submenuhead(id_sellipsoid);
  wito({d.title});
  rule();
  wito({" Ellipsoid number  =", fint(sellipsoidkept.ie0, 3)});
  wito({" Equatorial radius =", freal(d.re, 10, 1), "m"});
  wito({" Polar      radius =", freal(d.rp, 10, 1), "m"});
  menutail();
}

void derive(const ellipsoiddef& d) {
  ellipsoidblk& b = ellipsoid;
  b.re = d.re;
  b.rp = d.rp;
  // For GRS80, rp/re is about 0.996647, so e2 is about 0.006694 and ep2 is about 0.006739.
  b.e2 = 1.0f - (d.rp * d.rp) / (d.re * d.re);
  b.e1 = std::sqrt(b.e2);
  b.e4 = b.e2 * b.e2;
  b.e6 = b.e4 * b.e2;
  b.ep2 = b.e2 / (1.0f - b.e2);
  const float e2 = b.e2, e4 = b.e4, e6 = b.e6;
  // These four coefficients give the meridian distance M = s1 lat + s2 sin 2lat + s3 sin 4lat + s4
  // sin 6lat, for an equatorial radius of 1. For GRS80, s1 is about 0.998324.
  b.selli1(1) = 1.0f - e2 / 4.0f - 3.0f * e4 / 64.0f - 5.0f * e6 / 256.0f;
  b.selli1(2) = -(3.0f * e2 / 8.0f + 3.0f * e4 / 32.0f + 45.0f * e6 / 1024.0f);
  b.selli1(3) = 15.0f * e4 / 256.0f + 45.0f * e6 / 1024.0f;
  b.selli1(4) = -35.0f * e6 / 3072.0f;
}

}  // namespace

void sellipsoid(int& ie, int intera) {
  // The defaults test comes before the stored one. Any other mode keeps the caller's number, reset
  // to 1 with an error box if it is unknown.
  if (loadsdefaults(intera)) {
    ie = 1;
    submenuhead(id_sellipsoid);
    wito({"INITIALIZING ELLIPSOID"});
    wito({"Default ellipsoid = GRS80"});
    wito({"ellipsoid number  =", fint(ie, 3)});
  } else if (takesstored(intera)) {
    ie = sellipsoidkept.ie0;
  } else if (!known(ie)) {
    errorhead(id_sellipsoid);
    wito({" ellipsoid nb =", fint(ie, 3)});
    wito({"==> NO SUCH ELLIPSOID NB"});
    wito({"==> RESETTING TO:"});
    wito({" ellipsoid nb =", fint(1, 3)});
    errortail00();
    ie = 1;
  }
  bool menu = showsmenu(intera);
  // An unknown number forces the menu, even in modes that do not show it, until choicemenu returns
  // a known one.
  for (;;) {
    if (menu) choicemenu(ie);
    if (known(ie)) break;
    errorhead(id_sellipsoid);
    wito({"ellipsoid number =", fint(ie, 3)});
    wito({"NO SUCH ELLIPSOID AVALAIBLE"});
    errortail00();
    menu = true;
  }
  // ie0 is set before summary because summary prints it. derive then fills the global ellipsoid
  // block, which the ellipsoidal projections read.
  sellipsoidkept.ie0 = ie;
  summary(ellipsoids(ie));
  derive(ellipsoids(ie));
}

}  // namespace qel
