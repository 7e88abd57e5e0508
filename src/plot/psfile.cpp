// The plot file: settings file and its dialogue, prolog of the three types,
// page breaks and trailer. A stop of the run finishes an open plot file.
#include "plot/psfile.h"

#include <array>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/fileopen.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "plot/psdriver.h"
#include "plot/psstate.h"
#include "system/fmt.h"
#include "system/freeread.h"
#include "system/stop.h"
#include "system/units.h"

namespace qel {
namespace {
using sys::fI;

constexpr procid id_intplinit{"intplinit", " 1.0", "12-12-2026"};
// The closing procedure reports under the name of the plot file control's
// closing.
constexpr procid id_intplend{"plend", " 1.0", "12-12-2026"};

// Settings of one opening.
struct settings {
  // Only types 1 and 2 honour the overlay: intplinit then writes a bare marker line instead of the
  // prolog.
  bool overlay = false;
  // Written as "/#copies" by the type 1 prolog only, and only when above 1.
  int copies = 1;
  // Three characters, blank-padded, so portrait is "P  " and compares equal only in that form.
  ftext<3> sys{"P  "};
  // PostScript type 1..3; a value outside that range read from the settings file falls back to 2.
  int ips = 2;
};

// The record " LL III AAA II" adds up to 1+2+1+3+1+3+1+2 = 14 columns, blanks included.
constexpr int settingslen = 14;   // columns of the settings record

// Indexed by type minus 1 through pstypename.
constexpr std::array<const char*, 3> typenames = {"Compressed", "NeWS", "Illustrator v.2 = 88"};

// Parallel to fontmacros: element i of both arrays is the same font, and fillfonts and prolog1
// both rely on that order.
constexpr std::array<const char*, maxpsfont> fontnames = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Symbol",      "Symbol-Bold",    "Symbol-Oblique",    "Symbol-BoldOblique"};
constexpr std::array<const char*, maxpsfont> fontmacros = {
    "HPP", "HBP", "HPI", "HBI", "TPP", "TBP", "TPI", "TBI",
    "CPP", "CBP", "CPI", "CBI", "SPP", "SBP", "SPI", "SBI"};

// Every prolog, page and trailer line goes to the plot file unit, so psparams.lun must be set
// before the first call.
void put(std::string_view line) { sys::uwriteline(psparams.lun, line); }

// "%%Page:" line of the current page.
void pageline() { put("%%Page: " + psint(psparams.npage, 3) + " " + psint(psparams.npage, 3)); }

// The rotation of a landscape page, nothing for any other orientation.
void landscape(const ftext<3>& sys) {
  // Any other code, portrait included, gets no rotation.
  if (sys == "LUS") put(" 612 0 translate 90 rotate");
  else if (sys == "LA4") put(" 595 0 translate 90 rotate");
}

// A code read from the settings file can be any three characters; an unknown one only loses the
// BoundingBox line.
bool knownsys(const ftext<3>& sys) { return sys == "P  " || sys == "LUS" || sys == "LA4"; }

constexpr const char* bbox = "%%BoundingBox: 0 0 595 842";

// Fields of the record: blanks are ignored in numbers, an all-blank number
// is 0.
bool readint(std::string_view f, int& v) {
  // Blanks anywhere are dropped, so " 12" and "1 2" both read as 12.
  std::string d;
  for (char c : f) if (c != ' ') d.push_back(c);
  // An all-blank copies field thus gives 0 copies, which the type 1 prolog treats like 1.
  if (d.empty()) { v = 0; return true; }
  return sys::parseint(d, v);
}

// Unlike a number, an all-blank logical field makes the record unreadable.
bool readlogical(std::string_view f, bool& v) {
  std::size_t k = f.find_first_not_of(' ');
  if (k == std::string_view::npos) return false;
  return sys::parselogical(f.substr(k), v);
}

// One record " LL III AAA II"; a record cut short counts as unreadable.
bool parsesettings(std::string_view line, settings& s) {
  // Fields are read at fixed columns 1-2, 4-6, 8-10 and 12-13; the separator columns between them
  // are not checked.
  if (static_cast<int>(line.size()) < settingslen) return false;
  // Parsed into a copy so that a failure leaves s unchanged.
  settings r;
  if (!readlogical(line.substr(1, 2), r.overlay)) return false;
  if (!readint(line.substr(4, 3), r.copies)) return false;
  r.sys = line.substr(8, 3);
  if (!readint(line.substr(12, 2), r.ips)) return false;
  s = r;
  return true;
}

// Reads the settings file; false (and the defaults) when it is missing or
// its record cannot be read.
bool readsettings(settings& s) {
  // Defaults come first so that a missing file returns them.
  s = settings{};
  if (!sys::uopen(psunit, pssettingsfile, "old")) return false;
  std::string line;
  // Only the first line is read, and it is parsed only when the read succeeded.
  bool ok = sys::ureadline(psunit, line) == sys::rdst::ok && parsesettings(line, s);
  sys::uclose(psunit);
  if (!ok) {
    s = settings{};
    return false;
  }
  // A type fixed here still counts as read, so intplinit does not rewrite the file for it; copies
  // are not range-checked.
  if (s.ips < 1 || s.ips > 3) s.ips = 2;
  return true;
}

// A file the driver could not write: a warning with what follows from it.
void cannotwrite(const procid& id, const std::string& name, std::string_view outcome) {
  warninghead(id);
  wito({"Could not write", name});
  wito({outcome});
  warningtail00();
}

void writesettings(const settings& s) {
  submenuhead(id_intplinit);
  // Shown before the file is opened, so it appears even when the write then fails.
  wito({"kalvo7_ini.txt updated or created"});
  menutail();
  const std::string name(pssettingsfile);
  if (!sys::uopen(psunit, name, "unknown")) {
    cannotwrite(id_intplinit, name, "==> settings kept for this run only");
    return;
  }
  // Field widths 2, 3, 3 and 2 with single blanks between them put each value at the columns
  // parsesettings reads.
  sys::uwriteline(psunit, " " + sys::fL(s.overlay, 2) + " " + fI(s.copies, 3) + " " +
                              s.sys.str() + " " + fI(s.ips, 2));
  // A blank second line, which readsettings never reads.
  sys::uwriteline(psunit, sys::blanks(settingslen));
  // A failed close is reported like a failed open; the settings stay in effect for this run either
  // way.
  if (!sys::uclose(psunit)) cannotwrite(id_intplinit, name, "==> settings kept for this run only");
}

// An unknown code is shown as its raw three characters.
std::string sysname(const ftext<3>& sys) {
  if (sys == "P  ") return "Portrait";
  if (sys == "LUS") return "Landscape US Letter";
  if (sys == "LA4") return "Landscape A4";
  return sys.str();
}

std::string typefield(int ips) {
  ftext<20> t = pstypename(ips);
  return t.str();
}

void showsettings(const settings& s) {
  wito({"PostScript output of qel: Compressed, NeWS and Illustrator 88 types"});
  wito({"settings kept in", std::string(pssettingsfile)});
  ruled({"         Default Settings:            "}, 38);
  wito({"Overlay ?  =", s.overlay ? "Yes" : "No"});
  wito({"# Copies   =", fI(s.copies, 3)});
  wito({"System     =", sysname(s.sys)});
  wito({"PostScript =", typefield(s.ips)});
}

// Copies the settings record's I3 field holds.
constexpr int mincopies = 1;
constexpr int maxcopies = 999;

void updatesettings(settings& s) {
  submenuhead(id_intplinit);
  wito({"       Updating Default Settings:      "});
  rule(39);
  s.overlay = askyes("(vendra) Is this an overlay?", s.overlay);
  // Bounded to 1..999 by the dialogue; values read from the file have no such bound.
  askint(s.copies, "(vendra) number of copies:", mincopies, maxcopies);
  for (;;) {
    wito({"Page orientation...Command"});
    wito({"Portrait.................P"});
    wito({"Landscape US Letter....LUS"});
    wito({"Landscape A4...........LA4"});
    // The current code is offered as the default answer.
    ftext<80> ans(s.sys.view());
    asktext(ans, "(vendra) command");
    // LUS and LA4 must be all upper or all lower case ("Lus" is asked again), while any answer
    // starting with P or p, such as "portrait", selects portrait.
    std::string_view a3 = ans.view().substr(0, 3);
    if (a3 == "LUS" || a3 == "lus") { s.sys = "LUS"; break; }
    if (a3 == "LA4" || a3 == "la4") { s.sys = "LA4"; break; }
    if (a3[0] == 'P' || a3[0] == 'p') { s.sys = "P  "; break; }
    wito({"Unknown command ==> Asking again"});
  }
  wito({"choose Postscript type"});
  for (int i = 1; i <= 3; ++i) wito({typefield(i), fI(i, 3)});
  askint(s.ips, "your choice", 1, 3);
}

void fillfonts(int ips) {
  for (int i = 1; i <= maxpsfont; ++i) {
    const char* name = fontnames[i - 1];
    // Font i gets, by type: 1 the prolog1 macro (font 2 gives "HBP"), 2 a literal name
    // ("/Helvetica-Bold"), 3 the bare name ("Helvetica-Bold").
    if (ips == 1) psparams.fonts(i) = fontmacros[i - 1];
    else if (ips == 2) psparams.fonts(i) = "/" + std::string(name);
    else psparams.fonts(i) = name;
  }
}

void prolog1(const settings& s) {
  put("%!");
  put("%%Pages: (atend)");
  if (knownsys(s.sys)) put(bbox);
  put("%% Define macros etc");
  for (const char* l : {"/L {lineto} def", "/D {rlineto} def", "/M {moveto} def", "/G {rmoveto} def",
                        "/slw {setlinewidth} def", "/stg {setgray} def",
                        "/sym {findfont exch scalefont setfont} def"})
    put(l);
  for (int i = 0; i < maxpsfont; ++i) {
    std::string def = i == 4 ? "}def" : "} def";   // the Times-Roman macro has no blank
    // For i = 0 this writes "/HPP {/Helvetica} def", a macro that pushes the font name.
    put("/" + std::string(fontmacros[i]) + " {/" + fontnames[i] + def);
  }
  for (const char* l : {"/np {newpath} def", "/sk {stroke} def", "/cp {closepath} def",
                        "/gs {gsave} def", "/gr {grestore} def",
                        "/dot {sk arc gs stg fill gr sk} def", "/dotf {sk arc gs stg fill gr np} def",
                        "/bx {3 {D} repeat cp gs stg fill gr sk} def",
                        "/bxf {3 {D} repeat cp gs stg fill gr np} def",
                        "/rect {3 {L} repeat cp gs stg fill gr sk} def",
                        "/rectf {3 {L} repeat cp gs stg fill gr np} def",
                        "/tri {D D cp gs stg fill gr sk} def", "/trif {D D cp gs stg fill gr np} def",
                        "/pie {sk M arc cp gs stg fill gr sk} def", "/x {D G D sk} def",
                        "/R {rotate} def", "/sl {dup stringwidth pop} def", "/sh {show} def",
                        "/sd {setdash} def", "% Initialize coordinate system and scales"})
    put(l);
  // Copies 2 gives "/#copies  2 def" (psint pads to "  2"); copies 123 fill the field and gain a
  // blank: "/#copies 123 def".
  if (s.copies > 1) put("/#copies" + psspaced(psint(s.copies, 3)) + " def");
  landscape(s.sys);
  // Starts in black unless colour output is off.
  psrgbcolor(-1);
  put("% Ready to go");
  // Opens page 1; intplinit sets npage before calling any prolog.
  pageline();
}

// Type 2 has no macros and ignores the number of copies.
void prolog2(const settings& s) {
  put("%!");
  put("% Initialize coordinate system and scales");
  put("%%Pages: (atend)");
  if (knownsys(s.sys)) put(bbox);
  landscape(s.sys);
  psrgbcolor(-1);
  put("% Ready to go");
  pageline();
}

void prolog3(const settings& s, std::string_view title) {
  put("%!PS-Adobe-2.0 EPSF-1.2");
  // The title is the plot file name; pscomment escapes only bytes outside printable ASCII.
  put("%%Title: " + pscomment(title));
  for (const char* l : {"%%DocumentProcessColors: Black", "%%DocumentFonts: Helvetica",
                        "%%DocumentProcSets: Adobe_packedarray 1.0 0",
                        "%%DocumentProcSets: Adobe_cmykcolor 1.1 0",
                        "%%DocumentProcSets: Adobe_cshow 1.1 0",
                        "%%DocumentProcSets: Adobe_customcolor 1.0 0",
                        "%%DocumentProcSets: Adobe_Illustrator881 1.19 0"})
    put(l);
  if (knownsys(s.sys)) put(bbox);
  for (const char* l : {"%AI3_IncludePlacedImages", "%%TemplateBox:297.5 421 297.5 421",
                        "%%TileBox: 10 10 585 832", "%%DocumentPreview: None", "%%EndComments",
                        "%%EndProlog", "%%BeginSetup", "Adobe_cshow /initialize get exec",
                        "Adobe_customcolor /initialize get exec",
                        "Adobe_Illustrator881 /initialize get exec", "%%EndSetup"})
    put(l);
  landscape(s.sys);
  put(sys::fF(0.0f, 5, 2) + " G");
  put(sys::fF(0.0f, 5, 2) + " g");
  // Type 3 writes no "%%Page:" line for the first page.
  psrgbcolor(-1);
}

// A stop of the run finishes an open plot file with its trailer.
void finishonstop() {
  // Only acts while the file is open; psend removes the hook, so the trailer cannot be written
  // twice.
  if (iocom.lop) psend();
}

}  // namespace

std::string_view pstypename(int ips) {
  return ips >= 1 && ips <= 3 ? typenames[ips - 1] : "";
}

void intplinit(textref pfile, int intera) {
  // The unit is set first because every later write goes through it.
  psparams.lun = psunit;
  settings s;
  const bool wasread = readsettings(s);
  submenuhead(id_intplinit);
  // The stored settings are shown only at level 2.
  if (level2()) showsettings(s);
  menutail();
  const bool usedefault = askyes("(vendra) Use default settings", true);
  if (!usedefault) updatesettings(s);
  // Rewritten when the user changed the settings or when the file was missing or unreadable;
  // accepting the defaults of a readable file leaves it untouched.
  if (!usedefault || !wasread) writesettings(s);
  psparams.sys = s.sys;
  psparams.ips = s.ips;
  opef2(pfile, "postcript plot", psparams.lun, "unknown", openmode(intera));
  // Marked open before the hook is installed, so a stop from here on gets the trailer.
  iocom.lop = true;
  sys::setplotstophook(finishonstop);
  // Reset on every opening so that a new file does not inherit the page count or a pending path.
  psparams.npage = 1;
  psparams.lopenpath = false;
  fillfonts(s.ips);
  // Types 1 and 2 as overlay get no header and no "%%Page:" line; type 3 always writes its full
  // prolog.
  if (s.overlay && s.ips != 3) {
    put("% Ready to go");
    return;
  }
  if (s.ips == 1) prolog1(s);
  else if (s.ips == 2) prolog2(s);
  else prolog3(s, pfile.view());
}

void intnewpage() {
  // A pending path must be stroked before showpage, or it would be drawn on the next page.
  psstrokepath();
  // gsave and grestore around showpage keep the graphics state, such as the landscape rotation,
  // for the next page.
  put("gsave showpage");
  put("%%End Page");
  put("grestore");
  // The count ends up in the "%%Pages:" trailer that answers "(atend)".
  ++psparams.npage;
  pageline();
}

void intplend() {
  submenuhead(id_intplend);
  if (level2()) wito({"Ready to close the PostScript plot file"});
  ftext<80> ans;
  // Waits for the user; the answer is not used.
  inchar1(ans, "CR = Return to close the PostScript file");
  // The name is taken before psend closes the unit.
  const std::string name = sys::uname(psparams.lun);
  // The closing message still follows the warning.
  if (!psend()) cannotwrite(id_intplend, name, "==> the plot file is incomplete");
  wito({"The PostScript plot file is closed"});
  menutail();
}

bool psend() {
  psstrokepath();
  // Type 3 ends without showpage and without a page count.
  if (psparams.ips == 3) {
    for (const char* l : {"%%PageTrailer", "%%Trailer", "Adobe_Illustrator881 /terminate get exec",
                          "Adobe_customcolor /terminate get exec", "Adobe_cshow /terminate get exec",
                          "Adobe_packedarray /terminate get exec", "%%EOF"})
      put(l);
  } else {
    for (const char* l : {"showpage", "%%End Page", "%%Trailer"}) put(l);
    // Types 1 and 2 give here the page count their prolog deferred with "(atend)".
    put("%%Pages: " + psint(psparams.npage, 3));
    put("%%EOF");
  }
  const bool written = sys::uclose(psparams.lun);
  // Marked closed and unhooked even when the close failed, so a later stop does not call psend
  // again.
  iocom.lop = false;
  sys::setplotstophook(nullptr);
  return written;
}

}  // namespace qel
