// Horizontal-stress symbols of the maps. A shape (unit bar, or unit arrow
// with its tip at the origin pointing to -x) is scaled, moved to its anchor
// on the +x side of the position, turned about the position so that +x
// points along its axis, drawn, turned by pi and drawn again.
#include "projection/map/mapsh.h"

#include <algorithm>
#include <string_view>

#include "general/boxes.h"
#include "general/checks.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/plane2d.h"
#include "plot/symbols.h"
#include "plot/usdraw.h"
#include "projection/map/mapsymb.h"

namespace qel {

mapshpar_t mapshpar{};

namespace {

constexpr procid id_smapsh2{"smapsh2", " 1.0", "17-04-2006"};
constexpr procid id_dmapsh2{"dmapsh2", " 5.0", "23-11-2009"};

constexpr mapshpar_t shdefaults{0.4f, 0.13f, -1, 0};
constexpr float sizminreset = 0.2f;    // minor size after a failed test

constexpr float symblength = 5.0f;     // symbol length, in sizes
constexpr float gap = 0.2f;            // position to symbol, in large lengths
constexpr int mshsymb = 7;             // points of the working polygon

constexpr std::string_view help30[] = {"epicenter type:", "0 => no plot", "else = symbol #"};
constexpr std::string_view help40[] = {"Sh type:",
                                       "-2 => Shmin only",
                                       "-1 => Shmin + Shmax small",
                                       "0  => Shmin + Shmax",
                                       "+1 => Shmax + Shmin small",
                                       "+2 => Shmax only"};

// A shape and its point count.
struct shape {
  float x[mshsymb], y[mshsymb];
  int n;
};

// The shape moved to (xa, ya), turned about (x, y) by angle, drawn, turned
// by pi and drawn again.
void drawpair(const shape& s, float xa, float ya, float x, float y, float angle) {
  float xw[mshsymb], yw[mshsymb];
  transl2d1(xw, yw, s.x, s.y, s.n, xa, ya);
  rot2daff(xw, yw, xw, yw, s.n, x, y, angle);
  uspolygon(xw, yw, s.n);
  rot2daff(xw, yw, xw, yw, s.n, x, y, anglerad.pi1o1);
  uspolygon(xw, yw, s.n);
}

// The box of a vertical-axis index outside 1..3 (i counts from 1).
void badisv(int i, int isv, std::string_view axis) {
  warninghead(id_dmapsh2);
  wito({"data nb =", fint(i, 4)});
  wito({"isv     =", fint(isv, 4)});
  wito({"isv outside [1,3]"});
  wito({"=> will plot bars for", axis});
  warningtail00();
}

}  // namespace

void smapsh2(float& sizmaxa, float& sizmina, int& iepica, int& isha, int inter) {
  if (takesstored(inter) || loadsdefaults(inter)) {
    const mapshpar_t& from = takesstored(inter) ? mapshpar : shdefaults;
    if (loadsdefaults(inter)) {
      submenuhead(id_smapsh2);
      wito({"INITIALIZING Sh MAP PARAMETERS"});
    }
    sizmaxa = from.sizmax1;
    sizmina = from.sizmin1;
    iepica = from.iepic1;
    isha = from.ish1;
  }
  const symbsetting table[] = {
      {&sizmaxa, nullptr, "Major size ................10", 10, "Major size", {}, true, 0.0f, 100.0f,
       "sizmaxa =", shdefaults.sizmax1},
      {&sizmina, nullptr, "Minor size ................20", 20, "Minor size", {}, true, 0.0f, 100.0f,
       "sizmina =", sizminreset},
      {nullptr, &iepica, "Epicenter type ............30", 30, "Epicenter type", help30, false, 0, 0, "", 0},
      {nullptr, &isha, "Sh type ...................40", 40, "Sh type", help40, true, -2, 2, "isha =", 0},
  };
  if (!takesstored(inter) && !loadsdefaults(inter)) checksymbsettings(id_smapsh2, table);
  if (showsmenu(inter)) symbsettingsmenu(id_smapsh2, "Sh MAP PARAMETERS :", table);
  mapshpar = {sizmaxa, sizmina, iepica, isha};
}

void dmapsh2(const float* usx, const float* usy, const float* azshmax, const int* isv, int nd) {
  const symbkept kept = marklocations(usx, usy, nd, mapshpar.sizmax1, mapshpar.iepic1);

  const float u = uspercm();
  const float size1 = symblength * u * mapshpar.sizmax1;
  const float size2 = symblength * u * mapshpar.sizmin1;
  shape bar{}, arrow{};
  rectangle1(bar.x, bar.y, bar.n, mshsymb);
  arrow2d(arrow.x, arrow.y, arrow.n, mshsymb);
  int ierr = 0;
  cinmax(std::max(bar.n, arrow.n), mshsymb, "dmapsh2", "shsymb array dimension", ierr);
  shape bar1 = bar, bar2 = bar, arrow1 = arrow, arrow2 = arrow;   // large (1) and small (2)
  homot02d1(bar1.x, bar1.y, bar.x, bar.y, bar.n, size1);
  homot02d1(bar2.x, bar2.y, bar.x, bar.y, bar.n, size2);
  homot02d1(arrow1.x, arrow1.y, arrow.x, arrow.y, arrow.n, size1);
  homot02d1(arrow2.x, arrow2.y, arrow.x, arrow.y, arrow.n, size2);
  const float near = gap * size1;

  if (mapshpar.ish1 != -2) {
    const bool small = mapshpar.ish1 == -1;
    for (int i = 0; i < nd; ++i) {
      const shape* s = small ? &bar2 : &bar1;
      if (isv[i] == 2 || isv[i] == 3) s = small ? &arrow2 : &arrow1;
      else if (isv[i] != 1) badisv(i + 1, isv[i], "Shmax");
      drawpair(*s, usx[i] + near, usy[i], usx[i], usy[i], anglerad.pi1o2 - azshmax[i]);
    }
  }
  if (mapshpar.ish1 != 2) {
    const bool small = mapshpar.ish1 == 1;
    for (int i = 0; i < nd; ++i) {
      const shape* s = small ? &bar2 : &bar1;
      float xa = usx[i] + near;
      if (isv[i] == 1 || isv[i] == 2) {
        s = small ? &arrow2 : &arrow1;
        xa = small ? usx[i] - near - size2 : usx[i] - near - size1;
      } else if (isv[i] != 3) {
        badisv(i + 1, isv[i], "Shmin");
      }
      drawpair(*s, xa, usy[i], usx[i], usy[i], -azshmax[i]);
    }
  }
  restoresymbol(kept);
}

}  // namespace qel
