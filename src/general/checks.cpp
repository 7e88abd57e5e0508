// Range checks of reals and integers and the nine zones around a box. Message
// lines go to ito; boxes, pauses and questions are those of the boxes and the
// error outcomes.
#include "general/checks.h"

#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/outcomes.h"
#include "system/fmt.h"

namespace qel {
namespace {
using sys::fF;
using sys::fI;

constexpr procid id_crevin{"crevin     ", "", ""};
constexpr procid id_cinmax{"cinmax     ", "", ""};
constexpr procid id_cinvin{"cinvin     ", "", ""};
constexpr procid id_locate2dbox{"locate2dbox", "", ""};

// Reals are shown 15 wide with 6 decimals in every crevin2 line.
std::string realfield(float v) { return fF(v, 15, 6); }

std::string named(std::string_view vnam) { return std::string(trimmed(vnam)) + " ="; }

// The lines naming where an integer check failed.
void originlines(std::string_view rnam) {
  wito({"Problem originated in :"});
  wito({"subroutine:", trimmed(rnam)});
}

// One failed coordinate test of locate2dbox.
void locatefail(char axis, float v, float vmin, float vmax, int code) {
  const std::string a(1, axis);
  warninghead(id_locate2dbox);
  wito({a + " RANGE TEST FAILED FOR:"});
  wito({a + "    =", sys::fG(v, 12, 5)});
  wito({a + "min =", sys::fG(vmin, 12, 5)});
  wito({a + "max =", sys::fG(vmax, 12, 5)});
  wito({"=> SET LOCATION =", fI(code, 3)});
  warningtail00();
}
}  // namespace

void crevin2(std::string_view vnam, float& v, float vmin, float vmax, std::string_view rnam,
             int igrave, int& ierr) {
  ierr = 0;
  // A NaN v fails both comparisons, so it is reported too, and the reset below sets it to vmax.
  if (v >= vmin && v <= vmax) return;
  ierr = 1;
  if (igrave == 0) warninghead(id_crevin);
  else errorhead(id_crevin);
  wito({"Problem in subroutine:", trimmed(rnam)});
  wito({named(vnam), realfield(v), "outside [", realfield(vmin), ",", realfield(vmax), "]"});
  // At gravity 4 v keeps its value; every other gravity, unknown ones included, moves it to the
  // bound it crossed.
  if (igrave != 4) {
    v = v < vmin ? vmin : vmax;
    wito({"==> RESET " + named(vnam), realfield(v)});
  }
  // Unknown gravities get an error head (only 0 uses the warning head) and then act as gravity 3;
  // gravity 4 calls errorstop(2) and writes no tail.
  switch (igrave) {
    case 0: warningtail00(); return;
    case 1: errortail00(); return;
    case 2: errorstop(0); errortail00(); return;
    case 3: errorstop(1); errortail00(); return;
    case 4: errorstop(2); return;
    default:
      wito({"unknown  gravity =", fI(igrave, 12)});
      wito({"==> RESET gravity =", fI(3, 12)});
      errorstop(1);
      errortail00();
      return;
  }
}

void cinmax(int n, int max, std::string_view rnam, std::string_view vnam, int& ierr) {
  ierr = 0;
  if (n <= max) return;
  ierr = 1;
  errorhead(id_cinmax);
  wito({named(vnam), fI(n, 12), "> max =", fI(max, 12)});
  originlines(rnam);
  errortail01(1);
}

void cinvin(int n, int min, int max, std::string_view rnam, std::string_view vnam, int& ierr) {
  ierr = 0;
  if (min <= n && n <= max) return;
  ierr = 1;
  errorhead(id_cinvin);
  wito({named(vnam), fI(n, 12)});
  wito({"outside [", fI(min, 12), ",", fI(max, 12), "]"});
  originlines(rnam);
  errortail01(1);
}

void locate2dbox(int* location, float xmin, float xmax, float ymin, float ymax, const float* xa,
                 const float* ya, int npa) {
  // Codes per Y band (above, middle, below) for x left, middle, right.
  static const int codes[3][3] = {{1, 2, 3}, {8, 0, 4}, {7, 6, 5}};
  // y is tested before x, so a point with a NaN y gets -2 and its x is never tested.
  for (int i = 0; i < npa; ++i) {
    const float x = xa[i], y = ya[i];
    int band;
    // y equal to ymax or ymin falls in the middle band, as does x equal to xmin or xmax below, so
    // the rectangle's edges count as inside. The final else is reached only by NaN, for which
    // every comparison is false.
    if (y > ymax) band = 0;
    else if (y >= ymin) band = 1;
    else if (y < ymin) band = 2;
    else {
      location[i] = -2;
      locatefail('Y', y, ymin, ymax, -2);
      continue;
    }
    int col;
    if (xmin > x) col = 0;
    else if (x <= xmax) col = 1;
    else if (x > xmax) col = 2;
    else {
      location[i] = -1;
      locatefail('X', x, xmin, xmax, -1);
      continue;
    }
    // For example, x < xmin and y > ymax give codes[0][0] = 1 (above left); x > xmax with y in
    // range gives 4, and the lower band runs 5, 6, 7 from right to left.
    location[i] = codes[band][col];
  }
}

}  // namespace qel
