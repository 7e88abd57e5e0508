// Stereonet frame: the settings block, its set-ups and menus, and the
// drawing of one frame in the current subplot (stereonet user units).
#include "projection/stereo/repstereo.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/menu.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/arrows.h"
#include "plot/axes/curvebuf.h"
#include "plot/usdraw.h"
#include "projection/stereo/spron.h"

namespace qel {

// Settings read by repstereo. It is value-initialized, so nps is 0 and the diameter and tick
// switches are off until srepstereo0 loads the defaults or the set-ups below store values.
stefram2_t stefram2{};

namespace {

constexpr procid id_srepstereo0{"srepstereo0", "1.0", "12-12-2026"};
constexpr procid id_srepstereol{"srepstereol", "1.0", "12-12-2026"};
constexpr procid id_srepstereon{"srepstereon", "1.0", "12-12-2026"};

constexpr int npsdefault = 200;
// Used only as the upper bound of the point count offered in srepstereonp's menu.
constexpr int npsmax = mp;   // the curve buffer holds the circle

// Default text, switch, position name (11 characters in the menus), place
// and alignment of each slot. Slots 1 and 2 are placed by the projection.
struct slotdef {
  std::string_view text;
  bool on;
  std::string_view name;
  float x, y;
  int align;
};
// Indexed by slot minus one. The x, y and alignment of slots 1 and 2 are never read, because
// drawaxislabel places those labels from the projection. The corners sit at x = ±0.5 on the lines
// y = ±1. The right pair uses alignment -5 and the left pair -7.
constexpr std::array<slotdef, nstereolabel> slots{{
    {"North", true, "X axis     ", 0.0f, 0.0f, 0},
    {"East", true, "Y axis     ", 0.0f, 0.0f, 0},
    {"None", false, "Upper Right", 0.5f, 1.0f, -5},
    {"None", false, "Lower Right", 0.5f, -1.0f, -5},
    {"None", false, "Lower Left ", -0.5f, -1.0f, -7},
    {"None", false, "Upper Left ", -0.5f, 1.0f, -7},
}};
// There is no range check. Callers keep ilab in 1..nstereolabel, and srepstereolabel1 resets a bad
// slot before any lookup.
const slotdef& slotof(int ilab) { return slots[static_cast<std::size_t>(ilab - 1)]; }

// Alignments of the axis labels: left end at the point, or centred above it.
constexpr int alignright = -5;
constexpr int alignabove = -2;
constexpr float labelpush = 0.1f;   // axis labels this far outside the circle
constexpr float labelreach = 0.9f;  // a projected axis point beyond this is on the x or y axis

// Ticks: every 10 degrees between these radii, a = 0..40 by 10, eight per a.
constexpr float tickin = 1.02f;
constexpr float tickout = 1.08f;

// Shows a switch as "T" or "F" in the menus.
std::string_view tf(bool v) { return v ? "T" : "F"; }

// Each slot line ends with the command number that opens that slot's label set-up. The codes 10,
// 20 and 30 match the handler in srepstereo0.
void framemenu() {
  ruled({"STEREO FRAME PARAMETERS"});
  wito({"position   :     label     :?:command"});
  for (int i = 1; i <= nstereolabel; ++i) {
    wito({std::string(slotof(i).name) + ":" + stefram2.label(i).str() + ":" +
          std::string(tf(stefram2.llabel(i))) + ":.." + std::to_string(i)});
  }
  wito({"nb of points to draw ..........10", fint(stefram2.nps, 7)});
  wito({"draw axis......................20", tf(stefram2.laxis)});
  wito({"draw tics......................30", tf(stefram2.ltics)});
  rule();
  wito({"EXIT ..........................99"});
}

// Shows the caller's working values, not the stored ones, so each edit appears on the next pass of
// the menu.
void labelmenu(textref labela, int ion, int ilab) {
  ruled({"STEREO FRAME LABELS"});
  wito({"label position        :", slotof(ilab).name});
  wito({"label index...........1", fint(ilab, 4)});
  wito({"label text............2", labela.view()});
  wito({"draw label (0/1)......3", fint(ion, 4)});
  rule();
  wito({"EXIT ................99"});
}

// One label drawn at (x, y) with an alignment, then the next alignment.
void drawlabel(float x, float y, int align, std::string_view text) {
  // The alignment stays in force after the call; repstereo restores the one it found.
  stextalign(align, mode_caller);
  ustext2(x, y, text);
}

// Slots 1 and 2: beside the projected point of azimuth az, plunge 0.
void drawaxislabel(int ilab, float az) {
  if (!stefram2.llabel(ilab)) return;
  float lat = 0.0f, x = 0.0f, y = 0.0f;
  // Plunge 0 puts the point on the rim at the kernel's radius r. Under a direct projection north
  // lands on the x axis and east on the y axis. If r exceeds 0.9, north's label goes to (r + 0.1,
  // 0) aligned right and east's to (0, r + 0.1) centred above. A retrograde projection swaps the
  // outputs, so north is labelled above and east to the right.
  spron(&x, &y, &az, &lat, 1);
  int align = alignright;
  if (x > labelreach) {
    x += labelpush;
  } else if (y > labelreach) {
    y += labelpush;
    align = alignabove;
  }
  drawlabel(x, y, align, stefram2.label(ilab).view());
}

}  // namespace

void srepstereo0(int intera) {
  // This block resets only the point count, both switches and slots 1 and 2. The corners are
  // handled by the next step.
  if (loadsdefaults(intera)) {
    submenuhead(id_srepstereo0);
    wito({"INITIALIZING STEREO FRAME"});
    stefram2.nps = npsdefault;
    stefram2.laxis = true;
    stefram2.ltics = true;
    for (int i : {slot_north, slot_east}) {
      stefram2.llabel(i) = slotof(i).on;
      stefram2.label(i) = slotof(i).text;
    }
  }
  // Every mode from mode_defaults_menu to stereo_clearcorners resets the four corner slots to
  // "None" and off.
  if (intera >= mode_defaults_menu && intera <= stereo_clearcorners) {
    for (int i = slot_upright; i <= slot_upleft; ++i) {
      stefram2.llabel(i) = slotof(i).on;
      stefram2.label(i) = slotof(i).text;
    }
  }
  if (!showsmenu(intera)) return;
  menurun(id_srepstereo0, framemenu, [](int irep) {
    if (irep >= 1 && irep <= nstereolabel) {
      ftext<stereolabellen> t;
      int ion = 0, ilab = irep;
      // mode_stored_menu makes srepstereolabel1 fill t and ion from slot irep, run its menu and
      // store the result, so the locals need no set-up.
      srepstereolabel1(t, ion, ilab, mode_stored_menu);
    } else if (irep == 10) {
      int n = 0;
      // In the same way, n is filled from the store, edited and stored back.
      srepstereonp(n, mode_stored_menu);
    } else if (irep == 20) {
      stefram2.laxis = askyes("whether to draw axis", stefram2.laxis);
    } else if (irep == 30) {
      stefram2.ltics = askyes("whether to draw ticks", stefram2.ltics);
    }
  });
}

void srepstereolabel1(textref labela, int& ion, int& ilab, int intera) {
  int mode = intera;
  bool forcemenu = false;
  // The slot is checked first so that every later slotof and stefram2 lookup is in range. A bad
  // slot switches to mode_stored_menu, so the forced menu offers slot 6's stored label.
  if (ilab < 1 || ilab > nstereolabel) {
    errorhead(id_srepstereol);
    wito({"label number =", fint(ilab, 4)});
    wito({"label number must be in [1,6]"});
    ilab = slot_upleft;
    wito({"==> label number reset to =", fint(ilab, 4)});
    errortail00();
    mode = mode_stored_menu;
    forcemenu = true;
  }
  if (takesstored(mode)) {
    labela.assign(stefram2.label(ilab).view());
    ion = stefram2.llabel(ilab) ? 1 : 0;
  } else if (loadsdefaults(mode)) {
    submenuhead(id_srepstereol);
    wito({"INITIALIZING STEREO FRAME LABEL"});
    labela.assign(slotof(ilab).text);
    ion = slotof(ilab).on ? 1 : 0;
  } else if (ion != 0 && ion != 1) {
    errorhead(id_srepstereol);
    wito({"draw or not (0/1) =", fint(ion, 4)});
    wito({"should be in [0,1]"});
    ion = 0;
    wito({"==>reset to =", fint(ion, 4)});
    errortail00();
    forcemenu = true;
  }
  if (showsmenu(mode) || forcemenu) {
    // The menu may change ilab. The final store then goes to the slot chosen last, and the caller
    // sees that slot through the reference.
    menurun(id_srepstereol, [&] { labelmenu(labela, ion, ilab); }, [&](int irep) {
      if (irep == 1) askint(ilab, "label index", 1, nstereolabel);
      if (irep == 2) asktext(labela, "text to draw");
      if (irep == 3) askint(ion, "whether to draw label (0=no/1=yes)", 0, 1);
    });
  }
  // Reached in every mode, including after a reset or the forced menu.
  stefram2.llabel(ilab) = ion == 1;
  stefram2.label(ilab) = labela.view();
}

// In a mode that neither takes the stored number nor loads the default, npsa is kept untested.
// Only the menu bounds it to 1..npsmax.
void srepstereonp(int& npsa, int intera) {
  if (takesstored(intera)) {
    npsa = stefram2.nps;
  } else if (loadsdefaults(intera)) {
    submenuhead(id_srepstereon);
    wito({"INITIALIZING STEREO FRAME: number of points"});
    npsa = npsdefault;
  }
  if (showsmenu(intera)) {
    menurun(id_srepstereon,
            [&] {
              ruled({"STEREO FRAME NUMBER OF POINT:              "});
              wito({"nb of points to draw ..........10", fint(npsa, 5)});
              rule();
              wito({"EXIT ..........................99"});
            },
            [&](int irep) {
              if (irep == 10) askint(npsa, "nb of pts per curve", 1, npsmax);
            });
  }
  stefram2.nps = npsa;
}

// Saves the text angle and alignment, then forces angle 0 so every label is drawn upright. Both
// are restored at the end.
void repstereo() {
  float angle = 0.0f;
  int align = 0;
  stextangle(angle, mode_stored);
  stextalign(align, mode_stored);
  float zero = 0.0f;
  stextangle(zero, mode_caller);

  uscircle(0.0f, 0.0f, 1.0f, stefram2.nps);
  if (stefram2.laxis) {
    const float x1[2] = {-1.0f, 1.0f}, y1[2] = {0.0f, 0.0f};
    usline(x1, y1, 2);
    // The same arrays swapped: the second diameter runs along the y axis.
    usline(y1, x1, 2);
  }
  if (stefram2.ltics) {
    // Each a yields its eight reflections across the axes and diagonals. For a = 10 these are 10,
    // 80, 170, 280, 190, 260, 350 and 100 degrees, so a = 0..40 reaches every multiple of 10.
    // Angles are counted from the plot's x axis toward y.
    for (int a = 0; a <= 40; a += 10) {
      for (int t : {a, 90 - a, 180 - a, 270 + a, 180 + a, 270 - a, 360 - a, 90 + a}) {
        const float r = rad(static_cast<float>(t));
        const float c = std::cos(r), s = std::sin(r);
        const float xt[2] = {tickin * c, tickout * c}, yt[2] = {tickin * s, tickout * s};
        usline(xt, yt, 2);
      }
    }
  }
  drawaxislabel(slot_north, 0.0f);
  drawaxislabel(slot_east, anglerad.pi1o2);
  for (int i = slot_upright; i <= slot_upleft; ++i) {
    if (!stefram2.llabel(i)) continue;
    const slotdef& s = slotof(i);
    // Cuts corner text to stereocornerlen characters; substr leaves shorter text whole.
    drawlabel(s.x, s.y, s.align, stefram2.label(i).view().substr(0, stereocornerlen));
  }

  stextangle(angle, mode_caller);
  stextalign(align, mode_caller);
}

}  // namespace qel
