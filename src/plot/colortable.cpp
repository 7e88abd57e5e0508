// Colour table: the default table, the number of colours in use with its
// colour switch, single entries, and the colour table file. Components are
// percent in [0, 100]; indices 0..ncolor are in use.
#include "plot/colortable.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "general/boxes.h"
#include "general/checks.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/fileopen.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "plot/attrib.h"
#include "plot/psstate.h"
#include "system/fmt.h"
#include "system/freeread.h"
#include "system/units.h"

namespace qel {
namespace {
using sys::fA;
using sys::fF;
using sys::fI;

// Identities shown in the headers of the warning, menu and error boxes of the three set-ups;
// indextest reports under the entry set-up's identity even when called from the file reader.
constexpr procid id_scolortable{"scolortable", "1.0", "12-12-2026"};
constexpr procid id_scolornb{"scolornb", "1.0", "12-12-2026"};
constexpr procid id_scolorrgb{"scolorgb", "1.0", "12-12-2026"};   // the name it reports under

constexpr int colornbdefault = 4;   // scolornb's own default
constexpr int namereadlen = 35;     // characters of a name read or typed

// One row of a built-in table: the index it is stored under, its name, and red, green and blue in
// percent.
struct colorentry {
  int index;
  std::string_view name;
  float r, g, b;
};

// One entry per index from 0 upwards, in index order; scolortable stores them one by one through
// scolorrgb after raising ncolor to maxcolor, so every index passes the index test.
constexpr std::array<colorentry, maxcolor + 1> defaulttable = {{
    {0, "White-bkg", 100, 100, 100}, {1, "Black", 0, 0, 0},       {2, "Red", 50, 0, 0},
    {3, "Green", 0, 50, 0},          {4, "Blue", 0, 0, 50},       {5, "Cyan", 0, 50, 50},
    {6, "Magenta", 50, 0, 50},       {7, "Yellow", 50, 50, 0},    {8, "Grey20", 80, 80, 80},
    {9, "Grey30", 70, 70, 70},       {10, "Grey40", 60, 60, 60}, {11, "Grey50", 50, 50, 50},
    {12, "Grey70", 30, 30, 30}}};

// scolorrgb's own defaults: the background, black, and three full colours.
constexpr std::array<colorentry, 5> rgbdefaults = {{{0, "White-bkg", 100, 100, 100},
                                                    {1, "Black", 0, 0, 0},
                                                    {2, "Red", 100, 0, 0},
                                                    {3, "Green", 0, 100, 0},
                                                    {4, "Blue", 0, 0, 100}}};

// Nothing here checks i; scolorrgb runs indextest first, except when it loads the defaults. Names
// longer than lcolornam are cut, so "White-bkg" (9 characters) is kept as "White-bk".
void storeentry(int i, std::string_view name, float r, float g, float b) {
  plt2blk.red(i) = r;
  plt2blk.green(i) = g;
  plt2blk.blue(i) = b;
  pltcharblk.colornam(i) = name.substr(0, std::min<std::size_t>(name.size(), lcolornam));
}

// An index outside 0..ncolor, reset in a warning box.
void indextest(int& ic) {
  // Only indices above ncolor or below 0 are changed; 0 itself, the background, is accepted.
  const int n = plt2blk.ncolor;
  if (ic > n) {
    warninghead(id_scolorrgb);
    wito({"trying to set color nb =", fI(ic, 3)});
    wito({"when nb of color  =", fI(n, 3)});
    // Too large an index wraps around the colours in use: with ncolor 4, index 7 becomes 7 % 5 =
    // 2.
    ic = ic % (n + 1);
    wito({"===> RESET nb of color =", fI(ic, 3)});
    warningtail00();
  } else if (ic < 0) {
    warninghead(id_scolorrgb);
    wito({"trying to set nb of color  =", fI(ic, 3)});
    wito({"min nb of color  = 0"});
    // A negative index goes to 1 (black), not to 0.
    ic = 1;
    wito({"===> RESET nb of color =", fI(ic, 3)});
    warningtail00();
  }
}

// A number of colours outside 1..12, reset in a warning box.
void numbertest(int& nc) {
  // A count in range passes silently; otherwise it is clamped to the nearer bound, so 15 becomes
  // maxcolor and 0 or -3 become 1.
  if (nc >= 1 && nc <= maxcolor) return;
  warninghead(id_scolornb);
  wito({"trying to set nb of color  =", fI(nc, 3)});
  if (nc > maxcolor) {
    wito({"max nb of color  =", fI(maxcolor, 3)});
    nc = maxcolor;
  } else {
    wito({"min nb of color  = 1"});
    nc = 1;
  }
  wito({"===> RESET nb of color =", fI(nc, 3)});
  warningtail00();
}

// Applies a number of colours: colour switch, the line of even modes and of
// mode 5, and the re-check of the attribute colours after a reduction.
void applynumber(int nc, int intera) {
  // Colour output is off only for exactly one colour; every larger count turns it on.
  plt2blk.loncolor = nc != 1;
  if (showsmenu(intera) || intera == mode_defaults)
    wito({"NB of colors =", fI(nc, 3), nc == 1 ? "==> Black & White plot" : "==> Color plot"});
  // The old count is read before it is overwritten, because only a reduction needs the attribute
  // colours looked at again.
  const int before = plt2blk.ncolor;
  plt2blk.ncolor = nc;
  if (nc >= before) return;
  wito({"The nb of colors has been reduced"});
  wito({"==> checking current set up versus new max"});
  int ic = 0;
  // Each attribute colour set-up runs in stored mode with a scratch index, between the two lines
  // announcing the check against the new maximum.
  slinecolor(ic, mode_stored);
  sfillcolor(ic, mode_stored);
  stextcolor(ic, mode_stored);
  wito({"==> checking done"});
}

// The number menu; false when it is left with 98 (nothing applied).
bool numbermenu(int& nc) {
  // Codes other than 10, 98 and 99 just show the menu again; the count asked for under 10 stays
  // within 1..maxcolor.
  for (;;) {
    submenuhead(id_scolornb);
    wito({"SETTING THE NUMBER OF COLORS:"});
    rule();
    wito({"max nb of colors ................", fI(maxcolor, 3)});
    wito({"current nb of colors ............", fI(plt2blk.ncolor, 3)});
    wito({"new nb of colors to apply .....10", fI(nc, 3)});
    rule();
    wito({"CANCEL AND EXIT ...............98"});
    wito({"UPDATE AND EXIT ...............99"});
    menutail();
    const int irep = yourchoice();
    if (irep == 10) askint(nc, "new nb of colors", 1, maxcolor);
    else if (irep == 98) return false;
    else if (irep == code_exit) return true;
  }
}

// The stored components of entry ic, in the same cells as the header and the "new" row, so the two
// rows line up for comparison.
std::string currentrow(int ic) {
  return fA("current", 7) + "|" + rgbcells(plt2blk.red(ic), plt2blk.green(ic), plt2blk.blue(ic));
}

// The entry menu; true when it is left with 99 (store).
bool entrymenu(int& ic, textref nm, float& r, float& g, float& b) {
  // Edits touch only the caller's variables; the table changes only after 99, through the store in
  // scolorrgb. The index asked for here is limited to 1..ncolor.
  for (;;) {
    submenuhead(id_scolorrgb);
    wito({"SETTING RGB COLORS:"});
    rule();
    wito({"max nb of colors ................", fI(maxcolor, 3)});
    wito({"current nb of colors ............", fI(plt2blk.ncolor, 3)});
    wito({"color index ...................10", fI(ic, 3)});
    wito({"current color name ..............", pltcharblk.colornam(ic).trim()});
    wito({"new    color  name ............20", rtrim(nm.view())});
    rule();
    wito({sys::blanks(7) + "|" + rgbheadcells()});
    wito({currentrow(ic)});
    wito({fA("new", 7) + "|" + rgbcells(r, g, b)});
    rule();
    wito({"modify rgb setting ............30"});
    wito({"CANCEL AND EXIT ...............98"});
    wito({"UPDATE AND EXIT ...............99"});
    menutail();
    switch (yourchoice()) {
      case 10: askint(ic, "new color index", 1, plt2blk.ncolor); break;
      case 20: asktext(nm, "new color name"); break;
      case 30:
        askreal(r, "red component (%)", 0.0f, 100.0f);
        askreal(g, "green component (%)", 0.0f, 100.0f);
        askreal(b, "blue component (%)", 0.0f, 100.0f);
        break;
      case 98: return false;
      case code_exit: return true;
      default: break;
    }
  }
}

// Only prints the table and its choices; the caller reads the choice.
void tablemenu() {
  submenuhead(id_scolortable);
  wito({"SETTING COLOR TABLE"});
  ruled({"Current nb of colors:", fI(plt2blk.ncolor, 4)});
  wito({colorlisthead()});
  for (int i = 0; i <= plt2blk.ncolor; ++i) wito({colorlistrow(i, fA(pltcharblk.colornam(i).trim(), 10))});
  rule();
  wito({"modify nb of colors ..........100"});
  wito({"modify rgb color content .....200"});
  wito({"read color table from file ...300"});
  rule();
  wito({"EXIT ..........................99"});
  menutail();
}

// A failed record of the colour file: the box names the record, the file is
// closed; what was applied before stays.
void readfailed(bool eof, int irec, std::string_view fname) {
  // irec counts file lines, so the box names the line on which reading stopped. The unit is closed
  // here, so the caller just returns.
  errorhead(id_scolortable);
  if (eof) wito({"END OF FILE REACHED UNEXPECTEDLY"});
  if (sys::ulinetoolong(colorunit)) wito({"LINE LONGER THAN", std::to_string(sys::max_line), "CHARACTERS"});
  wito({"WHILE READING LINE NUMBER ", fI(irec, 4)});
  sys::uclose(colorunit);
  wito({"Input file", trimmed(fname), "is closed"});
  errortail00();
}

// Code 300: the number of colours, then ncolor + 1 records of index, red,
// green, blue and name, each stored under its own index.
void readcolorfile(textref fname) {
  opef2(fname, "color table input", colorunit, "old", open_asks);
  int irec = 1;
  int nc = 0;
  sys::rdst st = sys::freereadunit(colorunit, {nc});
  if (st != sys::rdst::ok) {
    readfailed(st == sys::rdst::eof, irec, fname.view());
    return;
  }
  // The count passes numbertest and applynumber, so a count of 20 in the file becomes maxcolor,
  // and ncolor + 1 records are then expected.
  scolornb(nc, mode_caller);
  // Read after scolornb, so the number of records follows the clamped count, not the raw value in
  // the file.
  const int nrec = plt2blk.ncolor + 1;
  for (int k = 1; k <= nrec; ++k) {
    ++irec;
    int ic = 0;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    ftext<namereadlen> nm;
    st = sys::freereadunit(colorunit, {ic, r, g, b, nm});
    if (st != sys::rdst::ok) {
      readfailed(st == sys::rdst::eof, irec, fname.view());
      return;
    }
    // Each record is stored under the index it carries, not under k; an index repeated in the file
    // overwrites the earlier one, and an index out of range is wrapped by indextest.
    scolorrgb(ic, nm, r, g, b, mode_caller);
  }
  sys::uclose(colorunit);
  submenuhead(id_scolortable);
  wito({"Input file", trimmed(fname.view()), "is closed"});
  // Compares the largest possible count with the count actually in use after the file.
  wito({"Could read up to:", fI(maxcolor, 4), "DATA"});
  wito({"Actually read   :", fI(plt2blk.ncolor, 4), "DATA"});
  menutail();
}

}  // namespace

// Each cell is a blank, six characters and " |"; rgbcells fills the same nine characters per
// component.
std::string rgbheadcells() {
  std::string s;
  for (std::string_view w : {"red%", "green%", "blue%"}) s += " " + fA(w, 6) + " |";
  return s;
}

// 50 percent red gives the cell "   50.0 |".
std::string rgbcells(float r, float g, float b) {
  std::string s;
  for (float v : {r, g, b}) s += " " + fF(v, 6, 1) + " |";
  return s;
}

// "|index|" is seven characters wide, the same as the "| " + three digits + " |" that starts each
// row.
std::string colorlisthead() { return "|index|" + fA("name", 10) + "|" + rgbheadcells(); }

std::string colorlistrow(int i, std::string_view name10) {
  return "| " + fI(i, 3) + " |" + std::string(name10) + "|" +
         rgbcells(plt2blk.red(i), plt2blk.green(i), plt2blk.blue(i));
}

// Loading the defaults raises ncolor to maxcolor before the entries are stored; otherwise
// indextest would wrap indices above the old count.
void scolortable(int intera) {
  if (loadsdefaults(intera)) {
    submenuhead(id_scolortable);
    for (std::string_view l : {"INITIALIZING COLOR TABLE:", "0   -> BKG = WHITE", "1   -> FRG = BLACK",
                               "2-4 -> RGB COLORS", "5-7 -> CMY COLORS", "8   -> GREY 50%"})
      wito({l});
    int nc = maxcolor;
    scolornb(nc, mode_caller);
    for (const colorentry& e : defaulttable) {
      int ic = e.index;
      ftext<namereadlen> nm(e.name);
      float r = e.r, g = e.g, b = e.b;
      scolorrgb(ic, nm, r, g, b, mode_caller);
    }
  }
  // Modes without a menu end here, whether or not the defaults were loaded.
  if (!showsmenu(intera)) return;
  // The name of the colour file lives for this visit of the menu; it is
  // held whole, so the file opened is the one typed.
  ftext<80> fname;
  // Each pass redraws the table, so changes made under 100, 200 or 300 show at once.
  for (;;) {
    tablemenu();
    const int irep = yourchoice();
    if (irep == code_exit) return;
    if (irep == 100) {
      int nc = 0;
      // Stored-menu mode starts the number menu from the count in use; nc is only a scratch
      // variable.
      scolornb(nc, mode_stored_menu);
    } else if (irep == 200) {
      int ic = 0;
      // Unlike the entry menu, this index may be 0, the background.
      inintegvin1(ic, "index of color to modify", 0, plt2blk.ncolor);
      ftext<namereadlen> nm;
      float r = 0.0f, g = 0.0f, b = 0.0f;
      // Stored-menu mode first fetches entry ic into nm and the components, then runs the entry
      // menu from them.
      scolorrgb(ic, nm, r, g, b, mode_stored_menu);
    } else if (irep == 300) {
      readcolorfile(fname);
    }
  }
}

// Modes 2 and 3 fetch, 4 and 5 set 4 colours and colour output on, and all other modes clamp the
// caller's count.
void scolornb(int& ncolora, int intera) {
  if (takesstored(intera)) {
    ncolora = plt2blk.ncolor;
  } else if (loadsdefaults(intera)) {
    // ncolor is already 4 when applynumber runs, so it sees no reduction and does not re-check the
    // attribute colours.
    ncolora = colornbdefault;
    plt2blk.ncolor = colornbdefault;
    plt2blk.loncolor = true;
    submenuhead(id_scolornb);
    wito({"INITIALIZING NUMBER OF COLORS TO:", fI(colornbdefault, 3)});
  } else {
    numbertest(ncolora);
  }
  // Leaving the menu with 98 returns before anything is applied, so ncolor and the colour switch
  // stay as they were.
  if (showsmenu(intera) && !numbermenu(ncolora)) return;
  applynumber(ncolora, intera);
}

// Every argument is in and out: the stored or edited entry comes back in the caller's variables.
void scolorrgb(int& icolora, textref colornama, float& reda, float& greena, float& bluea, int intera) {
  const bool defaults = loadsdefaults(intera);
  if (!defaults) indextest(icolora);
  if (defaults) {
    submenuhead(id_scolorrgb);
    wito({"INITIALIZING RGB: 4 COLORS + BKG"});
    for (const colorentry& e : rgbdefaults) {
      // The background is always reloaded; black needs ncolor of at least 1, and red, green and
      // blue need at least 4. With ncolor 3, only entries 0 and 1 are reloaded.
      if ((e.index == 1 && plt2blk.ncolor < 1) || (e.index >= 2 && plt2blk.ncolor < 4)) continue;
      storeentry(e.index, e.name, e.r, e.g, e.b);
    }
  }
  if (takesstored(intera) || defaults) {
    // In defaults mode the index is not tested before this fetch.
    colornama.assign(pltcharblk.colornam(icolora).view());
    reda = plt2blk.red(icolora);
    greena = plt2blk.green(icolora);
    bluea = plt2blk.blue(icolora);
  } else {
    int ierr = 0;
    // Each component is tested against 0..100 under this set-up's name.
    crevin2("red (%)", reda, 0.0f, 100.0f, id_scolorrgb.name, 0, ierr);
    crevin2("green (%)", greena, 0.0f, 100.0f, id_scolorrgb.name, 0, ierr);
    crevin2("blue (%)", bluea, 0.0f, 100.0f, id_scolorrgb.name, 0, ierr);
  }
  // A cancelled entry menu returns before the store, leaving the table entry unchanged.
  if (showsmenu(intera) && !entrymenu(icolora, colornama, reda, greena, bluea)) return;
  storeentry(icolora, colornama.view(), reda, greena, bluea);
}

}  // namespace qel
