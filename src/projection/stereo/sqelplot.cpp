// The standard page layout: the table of subplots 1 to 30 (paper centimetres
// from the lower-left corner of an A4 portrait page), its definition through
// the plotting core's map set-ups, and the layout menu with its pictures.
#include "projection/stereo/sqelplot.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/colortable.h"
#include "plot/plotparam.h"
#include "plot/subplot.h"
#include "projection/stereo/sspro.h"

namespace qel {
namespace {

constexpr procid id_sqelplot{"sqelplot", "1.0", "12-12-2026"};

// The page and its cells, cm. The page height is 29, not 29.7.
constexpr float margin = 3.5f;      // left and bottom
constexpr float gap = 2.0f;         // between cells, in x and in y
constexpr float cell = 6.0f;        // stereonet and box cell
constexpr float stripw = 14.0f;     // strip over two cells: 14 x 6
constexpr float smallh = 4.0f;      // small box: 6 x 4
constexpr float large = 14.0f;      // large cell
constexpr float pagew = 21.0f;
constexpr float pageh = 29.0f;
constexpr float netscale = 3.0f;    // cm per unit of a stereonet in a cell
constexpr float largescale = 7.0f;  // cm per unit of a large stereonet
constexpr float pagescale = 1.0f;   // the whole page in cm
constexpr float pagex0 = 10.5f;     // its user origin
constexpr float pagey0 = 15.0f;
constexpr float azrakex0 = 6.0f;    // the (azimuth, rake) box
constexpr float azrakey0 = 5.0f;
constexpr float azrakew = 9.0f;
constexpr float azrakeh = 18.0f;

// One subplot of the layout: a fixed-scale map (origin of the user units and
// cm per unit) or a fixed-box map (lower-left corner, size, user window).
struct subplotmap {
  int isub;
  bool box;
  float x0, y0;           // origin, or lower-left corner of the box
  float w, h;             // cm per unit in x and y, or the box size
  float xu1, xu2, yu1, yu2;
};

subplotmap scalemap(int isub, float x0, float y0, float scale) {
  return {isub, false, x0, y0, scale, scale, 0.0f, 0.0f, 0.0f, 0.0f};
}
subplotmap unitbox(int isub, float x0, float y0, float w, float h) {
  return {isub, true, x0, y0, w, h, 0.0f, 1.0f, 0.0f, 1.0f};
}

// The 30 maps in the order they are defined, so subplot 30 comes last.
std::array<subplotmap, nlayoutsubplot> layout() {
  std::array<subplotmap, nlayoutsubplot> t{};
  int n = 0;
  const float step = cell + gap;
  for (int k = 0; k <= 5; ++k)   // stereonet frames in two columns of three
    t[n++] = scalemap(k + 1, margin + 0.5f * cell + step * static_cast<float>(k / 3),
                      margin + 0.5f * cell + step * static_cast<float>(k % 3), netscale);
  for (int k = 0; k <= 5; ++k)   // the boxes of the same cells
    t[n++] = unitbox(k + 7, margin + step * static_cast<float>(k / 3),
                     margin + step * static_cast<float>(k % 3), cell, cell);
  for (int k = 0; k <= 1; ++k)   // large stereonets, lower and upper
    t[n++] = scalemap(k + 17, margin + 0.5f * large, margin + 0.5f * large + step * static_cast<float>(k),
                      largescale);
  for (int k = 0; k <= 1; ++k)
    t[n++] = unitbox(k + 19, margin, margin + step * static_cast<float>(k), large, large);
  for (int k = 0; k <= 2; ++k)   // strips over two cells
    t[n++] = unitbox(k + 13, margin, margin + step * static_cast<float>(k), stripw, cell);
  t[n++] = scalemap(16, pagex0, pagey0, pagescale);
  const float pi = rad(180.0f);
  t[n++] = {21, true, azrakex0, azrakey0, azrakew, azrakeh, 0.0f, pi, -pi, pi};
  t[n++] = unitbox(22, margin, margin, pagew - 2.0f * margin, pageh - 2.0f * margin);
  for (int k = 0; k <= 7; ++k)   // small boxes in two columns of four
    t[n++] = unitbox(k + 23, margin + step * static_cast<float>(k / 4),
                     margin + (smallh + gap) * static_cast<float>(k % 4), cell, smallh);
  return t;
}

// Makes subplot m.isub current and sets its map from m, both in mode p.
void definesubplot(const subplotmap& m, int p) {
  int s = m.isub;
  ssubplot(s, p);
  float x0 = m.x0, y0 = m.y0, w = m.w, h = m.h;
  if (m.box) {
    float xu1 = m.xu1, xu2 = m.xu2, yu1 = m.yu1, yu2 = m.yu2;
    int ixy = 0;
    sus2cm3(x0, y0, w, h, xu1, xu2, yu1, yu2, ixy, p);
  } else {
    float xy = 0.0f, yx = 0.0f;
    sus2cm1(x0, y0, w, xy, yx, h, p);
  }
}

// Shows subplot n and edits its stored map through the menu of its kind.
void changesubplot(int n) {
  int s = n;
  ssubplot(s, mode_caller_menu);
  float v[8] = {};
  int ixy = 0;
  bool box = false;
  for (const subplotmap& m : layout())
    if (m.isub == n) box = m.box;
  if (box) {
    sus2cm3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], ixy, mode_stored_menu);
  } else {
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], mode_stored_menu);
  }
}

// Code 10: subplots to change one at a time, or all; the default is the
// subplot after the last one changed (31, all, after 30), or the number
// just refused.
void unitconversions() {
  int def = 1;
  for (;;) {
    ruled({"SUBPLOTS LAYOUT"});
    wito({"subplot nb mini =", fint(1, 3)});
    wito({"subplot nb maxi =", fint(nlayoutsubplot, 3)});
    wito({"Enter a value larger than max to set all"});
    rule();
    wito({"EXIT ......................99"});
    rule();
    int n = def;
    askint(n, "subplot nb to modify");
    if (n == code_exit) return;
    if (n < 1) {
      wito({"subplot nb =", fint(n, 3)});
      wito({"is out of range"});
      wito({"=> NO ACTION"});
      def = n;
      continue;
    }
    const int first = n <= nlayoutsubplot ? n : 1;
    const int last = n <= nlayoutsubplot ? n : nlayoutsubplot;
    for (int s = first; s <= last; ++s) changesubplot(s);
    def = last + 1;
  }
}

// Pieces of the layout pictures, 22 characters each.
constexpr std::string_view border = "+--------------------+";
constexpr std::string_view blankrow = "|                    |";
constexpr std::string_view celledges = "|  -------  -------  |";
constexpr std::string_view wideedge = "|  ----------------  |";
constexpr std::string_view wideblank = "|  |              |  |";

std::string cellpair(std::string_view l, std::string_view r) {
  return "|  |" + std::string(l) + "|  |" + std::string(r) + "|  |";
}
std::string boxnumber(int n) { return fint(n, 3) + "  "; }
std::string scalenumber(int n) { return " (" + std::to_string(n) + ") "; }
void lines(std::initializer_list<std::string_view> ls) {
  for (std::string_view l : ls) wito({l});
}
void repeatline(std::string_view l, int n) {
  for (int k = 0; k < n; ++k) wito({l});
}

// A square of a large stereonet picture, with its two numbers or empty.
void square(std::string_view scaled, std::string_view boxed) {
  wito({wideedge});
  repeatline(wideblank, 3);
  if (!scaled.empty()) {
    wito({scaled});
    wito({boxed});
    repeatline(wideblank, 3);
  }
  wito({wideedge});
}

// The picture of large stereonet `scaled` and of its box (numbered two
// higher), drawn in the upper or the lower of the two squares.
void largepicture(int scaled, bool upper) {
  ruled({"   Centered for stereos  "});
  wito({border});
  const std::string s = "|  |     (" + std::to_string(scaled) + ")     |  |";
  const std::string b = "|  |      " + std::to_string(scaled + 2) + "      |  |";
  square(upper ? s : "", b);
  square(upper ? "" : s, b);
  wito({border});
}

// Code 50.
void pictures() {
  submenuhead(id_sqelplot);
  rule();
  lines({"  n : fixed box size, origin at lower left", " (n): fixed scale,    origin at center"});
  rule();
  wito({border});   // subplots 1 to 12
  for (int r = 3; r >= 1; --r) {
    wito({celledges});
    wito({cellpair(scalenumber(r), scalenumber(r + 3))});
    wito({cellpair("     ", "     ")});
    wito({cellpair(boxnumber(r + 6), boxnumber(r + 9))});
    wito({celledges});
  }
  wito({border});
  rule();
  wito({border});   // subplots 23 to 30
  for (int r = 26; r >= 23; --r) {
    wito({celledges});
    wito({cellpair(boxnumber(r), boxnumber(r + 4))});
    wito({celledges});
  }
  wito({border});
  rule();
  wito({border});   // subplots 13 to 15
  for (int r = 15; r >= 13; --r) {
    wito({wideedge});
    wito({wideblank});
    wito({"|  |      " + std::to_string(r) + "      |  |"});
    wito({wideblank});
    wito({wideedge});
  }
  wito({border});
  ruled({"   full page for comments  "});
  wito({border});   // subplots 16, 21 and 22
  repeatline(blankrow, 7);
  lines({"|        (16)        |", "|         22         |", "|   21 = (az,rake)   |"});
  repeatline(blankrow, 5);
  wito({border});
  largepicture(17, false);
  largepicture(18, true);
  rule();
  menutail();
}

// The layout menu, printed whatever the output levels, until 99.
void layoutmenu() {
  for (;;) {
    submenuhead(id_sqelplot);
    ruled({"MULTIPLE PLOTS LAYOUT"});
    lines({"modify unit conversions ...10", "modify plot params ........15", "subplot layout ............50"});
    rule();
    wito({"EXIT ......................99"});
    menutail();
    switch (yourchoice()) {
      case code_exit: return;
      case 10: unitconversions(); break;
      case 15: splotparam2(mode_caller_menu); break;
      case 50: pictures(); break;
      default: break;
    }
  }
}

}  // namespace

void sqelplot(int intera) {
  if (loadsdefaults(intera)) {
    scolortable(intera);
    const int p = showsmenu(intera) ? mode_caller_menu : mode_caller;
    for (const subplotmap& m : layout()) definesubplot(m, p);
  }
  if (showsmenu(intera)) layoutmenu();
}

void pagesetup(int irep) {
  switch (irep) {
    case 10: sqelplot(mode_caller_menu); break;
    case 11: {
      int iproj = 0;
      sspro(iproj, mode_stored_menu);
      break;
    }
    case 15: splotparam2(mode_caller_menu); break;
    default: break;
  }
}

}  // namespace qel
