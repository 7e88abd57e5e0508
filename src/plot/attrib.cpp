// Line, fill and text attribute setters. One sequence serves all ten: fetch
// (2, 3 stored; 4, 5 default), check, a one-prompt menu (0, 2, 4), store
// (0 to 5) or the "NO ACTION" warning for any other mode.
#include "plot/attrib.h"

#include <array>
#include <string>
#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "plot/psdriver.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "system/fmt.h"

namespace qel {
namespace {
using sys::fF;
using sys::fI;

// Each setter's identity, passed to its banner, its warning boxes and the announcement of mode 5;
// slinestyle, which does nothing, has none.
constexpr procid id_slinewidth{"slinewidth", "1.0", "12-12-2026"};
constexpr procid id_slinecolor{"slinecolor", "1.0", "12-12-2026"};
constexpr procid id_sfillstyle{"sfillstyle", "1.0", "12-12-2026"};
constexpr procid id_sfillcolor{"sfillcolor", "1.0", "12-12-2026"};
constexpr procid id_stextsize{"stextsize", "1.0", "12-12-2026"};
constexpr procid id_stextangle{"stextangle", "1.0", "12-12-2026"};
constexpr procid id_stextalign{"stextalign", "1.0", "12-12-2026"};
constexpr procid id_stextfont{"stextfont", "1.0", "12-12-2026"};
constexpr procid id_stextcolor{"stextcolor", "1.0", "12-12-2026"};

// Defaults serve both modes 4 and 5 and the reset of an out-of-range size; the minima are
// exclusive, so a line width of exactly 0.01 in a checked mode is reset to 0.02.
constexpr float linewidthdefault = 0.02f;
constexpr float linewidthmin = 0.01f;   // refused itself
constexpr float maxsize = 1000.0f;      // cm, largest line width and text height
constexpr float textsizedefault = 0.5f;
constexpr float textsizemin = 0.02f;    // refused itself
constexpr int justdefault = -1;
constexpr int maxjust = 11;
constexpr int fontdefault = 1;

// The base modes with their menu: 0, 2, 4.
bool menumode(int intera) { return basemode(intera) && showsmenu(intera); }
// Every mode but the stored values and the defaults (2 to 5).
bool checkedmode(int intera) { return !(takesstored(intera) || loadsdefaults(intera)); }

// Head of a setter menu: banner, title between two dashed lines.
void menuhead(const procid& id, std::string_view title) {
  submenuhead(id);
  ruled({title});
}

// A real that should show with w characters and d decimals, in full when it
// needs more room.
std::string realfull(float v, int w, int d) {
  // When the value overflows its field, the asterisks are replaced by the value in 30 columns with
  // its leading blanks cut: 12345.678 at width 8 with 3 decimals needs 9 characters, so it prints
  // as 12345.678.
  std::string s = fF(v, w, d);
  if (s.find('*') == std::string::npos) return s;
  std::string full = fF(v, 30, d);
  return full.substr(full.find_first_not_of(' '));
}

// The colour-index rule: above ncolor the remainder of v by ncolor + 1 (0
// becoming 1), below 0 the black 1; each in a warning box.
void colorrule(const procid& id, int& v) {
  // Index n itself and 0 are kept. With ncolor = 7: v = 10 gives 10 % 8 = 2, v = 16 gives 0 and so
  // 1, and v = -3 gives 1.
  const int n = plt2blk.ncolor;
  if (v > n) {
    warninghead(id);
    wito({"trying to set color nb =", fI(v, 6)});
    wito({"when max color nb      =", fI(n, 6)});
    v = v % (n + 1);
    if (v == 0) v = 1;
    wito({"===> RESET color nb    =", fI(v, 6)});
    warningtail00();
  } else if (v < 0) {
    warninghead(id);
    wito({"trying to set color nb =", fI(v, 6)});
    wito({"when min color nb      = 0"});
    v = 1;
    wito({"===> RESET color nb    =", fI(v, 6)});
    warningtail00();
  }
}

// One aggregate per colour setter: field selects the plt2blk member read by the fetch and written
// by the store; def is the value modes 4 and 5 load (1 for line and text, 8 for fill).
struct colormember {
  const procid& id;
  std::string_view title;
  std::string_view initline;
  int plt2blk_t::*field;
  int def;
};

// The three colour setters: the colour-index rule in every mode, the colour
// menu listing the colours in use, the index stored without a driver call.
void colorsetter(const colormember& c, int& v, int intera) {
  int& field = plt2blk.*c.field;
  attribfetch(v, intera, field, c.def, c.id,
              [&](int x) { wito({c.initline, pltcharblk.colornam(x).view()}); });
  // The rule runs after the fetch and in every mode, so a stored index or default above the
  // current ncolor is also wrapped, even in a mode that then stores nothing.
  colorrule(c.id, v);
  if (menumode(intera)) {
    menuhead(c.id, c.title);
    wito({"current value:", fI(field, 6)});
    wito({"new     value:", fI(v, 6)});
    for (int k = 0; k <= plt2blk.ncolor; ++k)
      wito({pltcharblk.colornam(k).str() + sys::repeat('.', 17) + fI(k, 3)});
    menutail();
    // The answer is bounded to 0..ncolor, so it needs no second pass of the colour rule.
    askint(v, "your choice", 0, plt2blk.ncolor);
  }
  // Only the plot state changes here; no driver call is made.
  if (basemode(intera)) field = v;
  else attribmodebox(c.id, intera);
}

// The two sizes in cm (line width, text height): valid above their minimum
// (refused itself) and up to 1000, checked in modes 0 and 1 only.
struct sizemember {
  const procid& id;
  std::string_view initline, outofrange, valueline, resetline, title, presentline, prompt;
  // def is both the value of modes 4 and 5 and the reset of an out-of-range size; min is the
  // exclusive lower bound.
  float plt2blk_t::*field;
  float def, min;
  int w, d;   // width and decimals of the numbers shown
};

// Fetch, check and menu of a size; false (after the mode warning) when the
// mode stores nothing.
bool sizesequence(const sizemember& s, float& v, int intera) {
  auto num = [&s](float x) { return realfull(x, s.w, s.d); };
  attribfetch(v, intera, plt2blk.*s.field, s.def, s.id,
              [&](float x) { wito({s.initline, num(x), "cm"}); });
  // Only the caller's value is checked; fetched and default values pass. The negated test also
  // catches a value that is not a number, since every comparison with it is false, and resets it
  // to the default rather than to the nearer bound.
  if (takescaller(intera) && !(v > s.min && v <= maxsize)) {
    warninghead(s.id);
    wito({s.outofrange});
    wito({s.valueline, num(v)});
    wito({" min =", num(s.min)});
    wito({" max =", num(maxsize)});
    v = s.def;
    wito({s.resetline, num(v)});
    warningtail00();
  }
  if (menumode(intera)) {
    menuhead(s.id, s.title);
    wito({s.presentline, num(v)});
    menutail();
    // The prompt is bounded by min and maxsize, so the answer is not checked again.
    askreal(v, s.prompt, s.min, maxsize);
  }
  // The store is left to the caller so that each size can reach the driver in its own way.
  if (basemode(intera)) return true;
  attribmodebox(s.id, intera);
  return false;
}

// Justification codes that name no position of the grid.
bool nojustposition(int v) { return v % 4 == 0; }

// Menu lines for fonts 1 to 16, printed in order, each name dotted out to its number.
constexpr std::array<std::string_view, 16> fontlines = {
    "Helvetica..................1", "Helvetica-Bold.............2", "Helvetica-Oblique..........3",
    "Helvetica-BoldOblique......4", "Times-Roman................5", "Times-Bold.................6",
    "Times-Italic...............7", "Times-BoldItalic...........8", "Courier....................9",
    "Courier-Bold..............10", "Courier-Oblique...........11", "Courier-BoldOblique.......12",
    "Symbol....................13", "Symbol-Bold...............14", "Symbol-Oblique............15",
    "Symbol-BoldOblique........16"};

// Printed as is; the grid shows positions 1 to 3, 5 to 7 and 9 to 11, the codes the alignment
// setter keeps after it replaces multiples of 4.
constexpr std::array<std::string_view, 11> justdiagram = {
    " |just| indicates where the x,y point      ", "      is relative to the textstring        ",
    " if just < 0 leading and trailing blanks   ", "      will be ignored                      ",
    "                                           ", "   9              10              11       ",
    "   |---------------|---------------|       ", "   5<==textstring==6==============>7       ",
    "   |---------------|---------------|       ", "   1               2               3       ",
    "                                           "};

}  // namespace

// Shared warning for the modes that store nothing; the caller's value may already have been
// changed by a check that runs in every mode, as the colour rule does.
void attribmodebox(const procid& id, int intera, int w) {
  warninghead(id);
  wito({"inter =", fI(intera, w)});
  wito({"===> NO ACTION"});
  warningtail00();
}

void slinewidth(float& thicka, int intera) {
  static const sizemember line = {id_slinewidth,
                                  "INITIALISING LINE THICKNESS TO:",
                                  "LINE THICKNESS OUT OF RANGE:",
                                  " line thickness (cm) =",
                                  "==> RESET line thickness =",
                                  "          LINE THICKNESS",
                                  "present value in cm ....... ",
                                  "line thickness in cm",
                                  &plt2blk_t::rlinewidth,
                                  linewidthdefault,
                                  linewidthmin,
                                  8,
                                  3};
  if (!sizesequence(line, thicka, intera)) return;
  // Stored in cm, then converted into dev, which lengthcm2de fills, for the driver; no test of an
  // open plot file comes first.
  plt2blk.rlinewidth = thicka;
  float dev = 0.0f;
  lengthcm2de(dev, thicka);
  intslinewidth(dev);
}

// Takes nothing and changes nothing: the caller's value comes back as passed, in every mode, with
// no warning.
void slinestyle(int&, int) {}

void slinecolor(int& icolora, int intera) {
  colorsetter({id_slinecolor, "     LINE COLOR", "INITIALISING LINE COLOR TO:", &plt2blk_t::ilinecolor, 1},
              icolora, intera);
}

void sfillcolor(int& icolora, int intera) {
  colorsetter({id_sfillcolor, "     FILL COLOR", "INITIALISING FILL COLOR TO:", &plt2blk_t::ifillcolor, 8},
              icolora, intera);
}

void stextcolor(int& icolora, int intera) {
  colorsetter({id_stextcolor, "TEXT COLOR                                 ", "INITIALISING TEXT COLOR TO:",
               &plt2blk_t::itxtcolor, 1},
              icolora, intera);
}

void sfillstyle(int& istylea, int intera) {
  int& v = istylea;
  attribfetch(v, intera, plt2blk.ifillstyle, 1, id_sfillstyle,
              [](int) { wito({"INITIALISING FILL STYLE TO: filled"}); });
  // The checks skip modes 2 to 5, whose values come from the state or the default. Above 1 the
  // parity is kept (5 becomes 1, 4 becomes 0); a negative style becomes 1.
  if (checkedmode(intera) && v > 1) {
    warninghead(id_sfillstyle);
    wito({"trying to set style nb =", fI(v, 6)});
    wito({"max style nb =", fI(1, 6)});
    v = v % 2;
    wito({"===> RESET style nb =", fI(v, 6)});
    warningtail00();
  } else if (checkedmode(intera) && v < 0) {
    warninghead(id_sfillstyle);
    wito({"trying to set nb of style  =", fI(v, 6)});
    wito({"min style nb = 0"});
    v = 1;
    wito({"===> RESET style nb =", fI(v, 6)});
    warningtail00();
  }
  if (menumode(intera)) {
    menuhead(id_sfillstyle, "     POLYGON FILL STYLES");
    // The stored value and the one about to be offered show side by side; the prompt range 0..1
    // needs no recheck.
    wito({"currently stored   :", fI(plt2blk.ifillstyle, 6)});
    wito({"suggested new value:", fI(v, 6)});
    wito({"hollow ....................0"});
    wito({"filled ....................1"});
    menutail();
    askint(v, "your choice", 0, 1);
  }
  if (basemode(intera)) plt2blk.ifillstyle = v;
  else attribmodebox(id_sfillstyle, intera);
}

void stextsize(float& sizecma, int intera) {
  static const sizemember text = {id_stextsize,
                                  "INITIALISING TEXT SIZE TO:",
                                  "TEXT SIZE OUT OF RANGE:",
                                  " txtheight =",
                                  "==> RESET txtheight =",
                                  "                TEXT SIZE",
                                  "present value in cm .......... ",
                                  "text height in cm",
                                  &plt2blk_t::txtheight,
                                  textsizedefault,
                                  textsizemin,
                                  6,
                                  2};
  if (!sizesequence(text, sizecma, intera)) return;
  // The height is stored before the file test, so with the plot file closed the value is kept and
  // only the driver call is skipped, after a warning.
  plt2blk.txtheight = sizecma;
  if (iocom.lop) {
    intstextsize(sizecma);
    return;
  }
  warninghead(text.id);
  wito({"inter =", fI(intera, 6)});
  wito({"Attempting to set textsize with"});
  wito({"a closed plot file"});
  wito({"===> Value stored but no further call to lib"});
  warningtail00();
}

void stextangle(float& angledega, int intera) {
  float& v = angledega;
  // No range check in any mode: any angle in degrees is accepted, and the menu prompt has no
  // bounds.
  attribfetch(v, intera, plt2blk.txtangle, 0.0f, id_stextangle,
              [](float) { wito({"INITIALISING TEXT ANGLE TO: 0.0"}); });
  if (menumode(intera)) {
    menuhead(id_stextangle, "         TEXT ANGLE (degrees)");
    wito({"currently stored   :", realfull(plt2blk.txtangle, 8, 3)});
    wito({"suggested new value:", realfull(v, 8, 3)});
    menutail();
    askreal(v, "text angle in degrees");
  }
  if (basemode(intera)) plt2blk.txtangle = v;
  else attribmodebox(id_stextangle, intera);
}

void stextalign(int& justa, int intera) {
  int& v = justa;
  attribfetch(v, intera, plt2blk.itxtjust, justdefault, id_stextalign, [](int) {
    wito({"INITIALISING TEXT ALIGNMENT TO: -1"});
    wito({"=====> left-bottom trimmed"});
  });
  // Skipped for fetched and default values; an out-of-range caller value is replaced by -1, not
  // clamped, so 15 becomes -1.
  if (checkedmode(intera) && (v < -maxjust || v > maxjust)) {
    warninghead(id_stextalign);
    wito({"trying to set justif =", fI(v, 6)});
    wito({"justif must be in [-11,11]"});
    v = justdefault;
    wito({"===> RESET justif =", fI(v, 6)});
    warningtail00();
  }
  if (menumode(intera)) {
    menuhead(id_stextalign, "          SETTING TEXT ALIGNMENT           ");
    for (std::string_view l : justdiagram) wito({l});
    rule();
    wito({"currently stored   :", fI(plt2blk.itxtjust, 6)});
    wito({"suggested new value:", fI(v, 6)});
    menutail();
    // The prompt allows -11..11, including codes with no grid position, which the check below
    // still corrects.
    askint(v, "value of just", -maxjust, maxjust);
  }
  // Modes that store nothing warn before the position check, so their value may still be a
  // multiple of 4.
  if (!basemode(intera)) {
    attribmodebox(id_stextalign, intera);
    return;
  }
  // Multiples of 4 keep only their sign: 8 becomes 1, -4 becomes -1, and 0 becomes -1 because it
  // is not above 0.
  if (nojustposition(v)) {
    warninghead(id_stextalign);
    wito({"just =", fI(v, 6)});
    v = v > 0 ? 1 : -1;
    wito({"===> RESET just =", fI(v, 6)});
    warningtail00();
  }
  plt2blk.itxtjust = v;
}

void stextfont(int& ifonta, int intera) {
  int& v = ifonta;
  attribfetch(v, intera, plt2blk.itxtfont, fontdefault, id_stextfont,
              [](int) { wito({"INITIALISING TEXT FONT TO: 1 = Helvetica"}); });
  if (menumode(intera)) {
    menuhead(id_stextfont, "         TEXT FONT");
    wito({"present value.............. ", fI(v, 6)});
    for (std::string_view l : fontlines) wito({l});
    menutail();
    askint(v, "your choice", 1, maxpsfont);
  }
  // The font range is tested in every mode, fetched and default values included, and an unknown
  // font blocks the store even in a storing mode.
  const bool known = v >= 1 && v <= maxpsfont;
  if (basemode(intera) && known) {
    plt2blk.itxtfont = v;
    // The font goes to both the attribute state and the PostScript parameters before psstrokepath;
    // a refused font reaches neither.
    psparams.ipsfont = v;
    psstrokepath();
    return;
  }
  // One warning for both failures: an unknown font is reported by its number, which takes
  // precedence over the mode, and nothing is stored.
  warninghead(id_stextfont);
  if (!known) wito({"font number =", fI(v, 6)});
  else wito({"inter =", fI(intera, 6)});
  wito({"===> NO ACTION"});
  warningtail00();
}

}  // namespace qel
