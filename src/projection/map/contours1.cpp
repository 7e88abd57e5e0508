// The line-file menu of the map: its settings, the longitude window derived
// from the grid box (degrees, period 360), the opening of a file, the
// listing heading and the two endings of a file.
#include "projection/map/contours1.h"

#include <algorithm>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/fileopen.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "math/angles.h"
#include "projection/map/contours1int.h"
#include "system/fmt.h"

namespace qel {

// Start-up settings: clipping on and 10 points per degree; contours1 resets to these same values
// when it loads defaults.
contblk_t contblk{true, 10.0f};

namespace contours {

// The name is cut at namewidth (30) characters; a shorter name comes back whole.
std::string name30(const lfile& f) { return std::string(f.fnam.view().substr(0, namewidth)); }

std::string headrow(std::initializer_list<std::string_view> heads) {
  std::string s;
  // Each heading fills 7 columns plus a bar, so every column of a heading row spans 8 characters,
  // as each cell function below does.
  for (std::string_view h : heads) s += sys::fA(h, 7) + "|";
  return s;
}
// The blank before the bar brings the 6-wide number to the same 8 characters as the other cells.
std::string celli6(int v) { return sys::fI(v, 6) + " |"; }
std::string celli7(int v) { return sys::fI(v, 7) + "|"; }
std::string cellr(float v) { return sys::fF(v, 7, 1) + "|"; }
std::string cellnone() { return sys::blanks(7) + "|"; }
void listrow(const std::string& cells) { wito({"|" + cells}); }

void headblock(const lfile& f, std::initializer_list<std::string_view> heads, bool ruled) {
  // Below level 2 nothing is listed, but the readers still draw.
  if (!level2()) return;
  rule(listrule);
  wito({f.heading.view()});
  if (ruled) rule(listrule);
  listrow(headrow(heads));
  rule(listrule);
}

}  // namespace contours

namespace {

using namespace contours;

constexpr float period = 360.0f;      // degrees of a turn of longitude
constexpr float maxmargin = 3.0f;     // degrees west of the window at most

// The value congruent to v modulo 360 in [lower, lower + 360).
float wrap(float v, float lower) {
  // For example, wrap(-170, 170) gives 190.
  float r = 0.0f;
  modulro(&r, &v, period, lower, 1);
  return r;
}

// The longitude window of the grid box.
void window(lfile& f) {
  f.origin = f.longmin;
  f.wmin = f.longmin;
  // A box across the seam, longmin 170 and longmax -170, gets wmax 190 and a width of 20.
  f.wmax = wrap(f.longmax, f.longmin);
  float width = f.wmax - f.wmin;
  // A width of 0 means the bounds are congruent. Equal bounds, or a max below the min, are
  // reported and keep width 0. A span of a whole turn or more becomes exactly 360 wide.
  if (width == 0.0f) {
    const float d = f.longmax - f.longmin;
    if (!(d > 0.0f)) {
      warninghead(id_contours1);
      wito({"INCONSISTENT BOUNDS"});
      wito({"longitude min =", freal(f.longmin, 9, 3)});
      wito({"longitude max =", freal(f.longmax, 9, 3)});
      warningtail00();
    } else if (d >= period) {
      f.wmax = f.wmin + period;
      width = period;
    }
  }
  // With less than a full turn, the origin moves west by 3 degrees, or by half the gap when that
  // is smaller. A point just west of longmin then stays west instead of wrapping to the east end.
  // Example: -10..20 gives gap 330, origin -13 and window -10..20. A full turn keeps the origin at
  // longmin.
  const float gap = period - width;
  if (gap > 0.0f) {
    const float margin = std::min(maxmargin, gap / 2.0f);
    f.origin = f.longmin - margin;
    f.wmin = wrap(f.longmin, f.origin);
    f.wmax = wrap(f.longmax, f.origin);
  }
}

std::string f93(float v) { return freal(v, 9, 3); }

void menu(const lfile& f) {
  rule();
  wito({" MAPPING CONTOURS"});
  rule();
  wito({"Clipping on ................10", contblk.lclip ? "T" : "F"});
  // The box and window lines appear only with clipping on, since the window is computed only then.
  if (contblk.lclip) {
    wito({"  _|_________________|_ latmax =", f93(f.latmax)});
    wito({"   |                 |"});
    wito({"   |                 |"});
    wito({"  _|_________________|_ latmin =", f93(f.latmin)});
    wito({"   |                 |"});
    wito({"longmin           longmax"});
    wito({f93(f.longmin) + sys::blanks(7) + f93(f.longmax)});
    wito({f93(f.wmin) + sys::blanks(7) + f93(f.wmax)});
    wito({"Longitude origin =", f93(f.origin)});
  }
  wito({"Nb of points for 1 deg .....11", f93(contblk.rnp1deg)});
  rule(30);
  wito({"TYPE OF LINE FILE:"});
  wito({" UTIG coast file.............1"});
  wito({" IGN  coast file.............2"});
  wito({" GEBCO file..................3"});
  wito({" USGS ascii dump file .......4"});
  wito({"gshhs ascii file ....5"});
  wito({" Selection polygon file .....6"});
  rule();
  wito({"EXIT .......................99"});
}

// Per type: the explanation of the opening, the listing heading with and
// without clipping, and the reader.
struct linetype {
  std::string_view expl, clipped, unclipped;
  lfend (*read)(lfile&);
};
constexpr linetype types[] = {
    {"UTIG coastline", "UTIG coastline with clipping", "UTIG coastline without clipping", readutig},
    {"IGN line", "IGN line with clipping", "IGN line without clipping", readign},
    {"GEBCO line", "GEBCO line (no clipping)", "GEBCO line (no clipping)", readgebco},
    {"USGS ASCII dump line", "USGS ASCII dump line (no clipping)", "USGS ASCII dump line (no clipping)",
     readusgs},
    {"ASCII polygons", "ASCII polygons with clipping", "ASCII polygons without clipping", readgshhs},
    {"Selection polygon", "Selection polygons (no clipping)", "Selection polygons (no clipping)", readpolygon},
};
constexpr int ntypes = static_cast<int>(std::size(types));

void drawfile(lfile& f, int itype) {
  const linetype& t = types[itype - 1];
  // The explanation reaches opef2 through heading. The heading is then replaced by the listing
  // heading that the reader prints.
  f.heading = t.expl;
  opef2(f.fnam, f.heading.view(), lunit, "old", open_asks);
  f.heading = contblk.lclip ? t.clipped : t.unclipped;
  // The count and clipping are set fresh for each file, so a clip change applies to the next file
  // drawn.
  f.nlines = 0;
  f.clip = contblk.lclip;
  const lfend e = t.read(f);
  // The unit is closed whether the reader ended drawn or on a read error.
  sys::uclose(lunit);
  if (e == lfend::drawn) {
    rule();
    wito({"total nb of plotted curves = ", fint(f.nlines, 6)});
    wito({"input file", name30(f), "closed"});
    menutail();
  } else {
    errorhead(id_contours1);
    wito({"WHILE READING FILE", name30(f)});
    wito({"input file", name30(f), "closed"});
    errortail00();
  }
}

constexpr int code_clip = 10;
constexpr int code_density = 11;

}  // namespace

void contours1(float& dlongmina, float& dlongmaxa, float& dlatmina, float& dlatmaxa, int intera) {
  // Loading resets the settings to their start-up values and returns without showing the menu.
  if (loadsdefaults(intera)) {
    submenuhead(id_contours1);
    wito({"INITIALIZING MAP CONTOURS"});
    contblk = {true, 10.0f};
    return;
  }
  // The bounds are copied into a local record; this function never writes the referenced
  // arguments.
  lfile f;
  f.longmin = dlongmina;
  f.longmax = dlongmaxa;
  f.latmin = dlatmina;
  f.latmax = dlatmaxa;
  // The window is computed only under clipping, and again whenever clipping is switched back on.
  if (contblk.lclip) window(f);
  for (;;) {
    submenuhead(id_contours1);
    if (level2()) {
      menu(f);
      menutail();
    }
    // The prompt defaults to code_exit. A code that no branch matches just shows the menu again.
    int irep = code_exit;
    inintegvindef(irep, "type of line file", code_exit, 1, code_exit);
    if (irep >= 1 && irep <= ntypes) {
      drawfile(f, irep);
    } else if (irep == code_clip) {
      bool l = contblk.lclip;
      inlogicdef(l, "clip to grid bounds", contblk.lclip);
      contblk.lclip = l;
      if (l) window(f);
    } else if (irep == code_density) {
      float v = contblk.rnp1deg;
      inrealdef(v, "Nb of points for 1 deg (polygons)", contblk.rnp1deg);
      contblk.rnp1deg = v;
    } else if (irep == code_exit) {
      return;
    }
  }
}

}  // namespace qel
