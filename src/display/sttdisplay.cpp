// The stress-tensor display: start-up, entry checks, the menu with its
// set-up codes, the plot file and page caption of every plot answer, the
// fixed order of the plot sections, and the listing of code 800.
#include "display/sttdisplay.h"

#include <algorithm>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/menu.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "general/runinfo.h"
#include "histo/shstall.h"
#include "histo/shstlabel.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/box.h"
#include "plot/caption.h"
#include "plot/plotctl.h"
#include "plot/plotparam.h"
#include "plot/subplot.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "projection/triangle/frohproj.h"
#include "projection/triangle/frohrep.h"
#include "stress/sstt.h"
#include "stress/sttstatus.h"
#include "stress/yregime.h"
#include "system/fmt.h"

namespace qel {

// Settings kept between entries into the display; only loaddefaults resets them, so choices made
// in the menu survive leaving and re-entering it.
sttdispset_t sttdispset;
// Range and column numbers, rebuilt by lookupcolumns and resetrange at every entry because the
// loaded set may have changed since the last one.
sttdisprange_t sttdisprange;

namespace {

// Identity shown by submenuhead, warninghead and ssubinfo in every box of this display.
constexpr procid id_sttdisplay{"sttdisplay", "11.0", "02-10-2009"};
constexpr std::string_view dataname = "STRESS TENSOR";
constexpr int captionsubplot = 16;        // the whole page, 1 cm per unit
constexpr float runcaptionx = 19.0f;      // cm
constexpr float datacaptionx = 2.0f;      // cm
constexpr float captiony = 28.0f;         // cm
constexpr int justright = -3;             // right-aligned, trimmed
constexpr int justleft = -1;              // left-aligned, trimmed
// Codes 100 to 700 inclusive open a page and get a caption; the listing code 800 and the set-up
// codes fall outside, so they never start a plot page.
constexpr int firstplotcode = 100;
constexpr int lastplotcode = 700;
constexpr int listlabel = 7;              // label of the orientation histograms
constexpr int menurule = 30;              // dashes of the PLOT and REPRESENTATION rules
constexpr int listrule = 20;              // "=" of the listing separator

bool isplotcode(int irep) { return irep >= firstplotcode && irep <= lastplotcode; }

// Start-up mode only: fills the kept settings and passes zeroed placeholders to srepyregime in
// defaults mode so the regime frame gets its default annotation.
void loaddefaults() {
  sttdispset_t& s = sttdispset;
  submenuhead(id_sttdisplay);
  wito({"INITIALIZING STRESS DATA DISPLAY"});
  s.pfnam = "stt.ps";
  s.iplidstt = 1;
  s.iplccstt = 0;
  s.lsttaxot = true;
  s.lhistowrite = false;
  float xw1 = 0, xw2 = 0, xwd = 0, xwsiz = 0, yw1 = 0, yw2 = 0, ywd = 0, ywsiz = 0;
  int nxwdig = 0, nxsubtic = 0, nywdig = 0, nysubtic = 0;
  ftext<5> xwlab;
  ftext<15> ywlab;
  srepyregime(xw1, xw2, xwd, xwlab, nxwdig, xwsiz, nxsubtic, yw1, yw2, ywd, ywlab, nywdig, ywsiz,
              nysubtic, mode_defaults);
}

// Id of the loaded set's type, shown in the refusal box.
int sttid() { return sttblk1.idtypstt(sttblk1.itypstt); }

void notensorbox() {
  warninghead(id_sttdisplay);
  wito({"no tensor has been saved"});
  warningtail00();
}

// Entry step 1: a set without principal axes is refused.
bool refused() {
  // Only sets with principal axes (lsttsi) can be displayed; any other type is turned away before
  // any column is looked up.
  if (sttblk1.lsttsi) return false;
  warninghead(id_sttdisplay);
  wito({"Data name =", sttblk2.typsttnam(sttblk1.itypstt)});
  wito({"Data ID   =", fint(sttid(), 3)});
  wito({"CANNOT DISPLAY THIS DATA TYPE"});
  wito({"===> EXITING WITHOUT ACTION"});
  warningtail00();
  return true;
}

// Turns the set's variable indices into storage columns through jsttacol, so later code reads rstt
// and istt directly by column.
void lookupcolumns() {
  const sttblk1_t& b = sttblk1;
  sttdisprange_t& r = sttdisprange;
  for (int k = 1; k <= 3; ++k) {
    r.jazs(k) = b.jsttacol(b.ivazstt(k));
    r.jpls(k) = b.jsttacol(b.ivplstt(k));
  }
  r.jtheta = b.jsttacol(b.ivtheta);
  r.jphi = b.jsttacol(b.ivphi);
  r.jpsi = b.jsttacol(b.ivpsi);
  // r0 and the vertical-axis index exist only for some sets; 0 marks a missing column, so every
  // reader must test lsttsir0 or lsttshv first.
  r.jr0 = b.lsttsir0 ? b.jsttacol(b.ivr0) : 0;
  r.jid = b.jsttacol(b.ivsttid);
  r.jsv = b.lsttshv ? b.jsttacol(b.ivsv) : 0;
}

// Entry step 5. An empty set has the empty range (nothing drawn or listed).
void resetrange() {
  sttdisprange_t& r = sttdisprange;
  r.it1 = 1;
  // With no tensor the range is it1 = 1, it2 = 0, so nttd = 0 and every loop from it1 to it2 runs
  // zero times.
  if (sttblk1.nstt < 1) {
    notensorbox();
    r.it2 = 0;
  } else {
    // The last tensor is capped at mstt; for example nstt = 3 gives it2 = 3 and nttd = 3.
    r.it2 = std::min(sttblk1.nstt, mstt);
  }
  r.nttd = r.it2 - r.it1 + 1;
}

// Entry steps 6 to 8: stereonet frame, the title on the orientation
// histograms, box 1.
void resetframes() {
  srepstereo0(mode_defaults);
  // The azimuth and dip histograms both take the set's title with label slot 7.
  for (int ih : {qelhisblk.ihaz, qelhisblk.ihdip}) {
    ftext<80> title = sttblk2.titlestt;
    int ion = 1, ilab = listlabel;
    shstlabel(title, ion, ilab, ih, mode_caller);
  }
  // Zeroed arguments in defaults mode reset box 1 at every entry.
  int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, it = 0, ic = 0, i0 = 0;
  ftext<25> lab;
  s1bx2d(ix, iy, il, ir, ib, it, ic, i0, lab, 1, mode_defaults);
}

bool hasr0() { return sttblk1.lsttsir0; }
bool hasaxes() { return sttblk1.lsttsi; }
// Coordinate plots need the principal axes and at least one coordinate column.
bool hascoords() { return sttblk1.lsttsi && sttblk1.nccstt >= 1; }
bool hasshv() { return sttblk1.lsttshv; }

// Each plot code is paired with the set flag it needs, matching the flags the plot sections test
// before drawing.
constexpr menuline plotlines[] = {
    {"Si+ r0 + Yreg + Froh .....100", hasr0},
    {"Si+ r0 + Yreg + Froh cc ..102", hasr0},
    {"Si+ r0 his + Yreg + Froh..101", hasr0},
    {"Histogram  az,plg Si .....200", hasaxes},
    {"Histogram  az,plg Si cmp .201", hasaxes},
    {"Polar plot az,plg Si .....205", hasaxes},
    {"Polar plot az,plg Si cmp .206", hasaxes},
    {"Histo plg + corr Si ......210", hasaxes},
    {"Polar plg + corr Si ......215", hasaxes},
    {"S1(az,plunge,coord) ......221", hascoords},
    {"S2(az,plunge,coord) ......222", hascoords},
    {"S3(az,plunge,coord) ......223", hascoords},
    {"coords histo .............230", hascoords},
    {"Tectonic regime plot .....600", hasshv},
    {"Frohlich triangles .......700", hasaxes},
    {"Parameters screen list ...800", hasr0},
};

// Full menu text, printed only when level2() holds; the answer is read whether or not it was
// printed.
void menubody() {
  const sttdispset_t& s = sttdispset;
  const sttdisprange_t& r = sttdisprange;
  rule(menurule);
  wito({"PLOT:"});
  wito({"plot file name :", s.pfnam});
  wito({"open plot file  ...........10"});
  wito({"Modify scale and layout ...11"});
  wito({"Modify plot attributes ....12"});
  wito({"close file = end plot .....20"});
  rule(menurule);
  wito({"REPRESENTATION:"});
  wito({"Modify stereo projection ..31"});
  wito({"Modify histogram ..........32"});
  wito({"Histogram list with plot ..33", sys::fL(s.lhistowrite, 1)});
  wito({"Triangular projection .....40"});
  wito({"Triangular frame ..........41"});
  sttstatus(0, mode_caller);
  rule();
  wito({"STRESS PARAMETERS"});
  wito({"nb of tensors to display:", fint(r.nttd, 6)});
  wito({"initial tensor to display .61", fint(r.it1, 6)});
  wito({"final   tensor to display .62", fint(r.it2, 6)});
  wito({"stress axis symbol ........65"});
  wito({"plot stress id ............66", fint(s.iplidstt, 3)});
  wito({"Coord to plot .............67", fint(s.iplccstt, 3)});
  wito({"auto scale stress axis ....68", sys::fL(s.lsttaxot, 1)});
  rule();
  wito({"PLOT STRESS TENSOR"});
  menulines(plotlines);
  rule();
  wito({"EXIT ........................99"});
  menutail();
}

// Codes 61 and 62: the first and last tensor of the range. With no tensor
// no answer could be in range, so the codes are refused.
void askrange(int irep) {
  // Both codes are refused on an empty set, because the bounds would be 1..0 and no answer could
  // be valid.
  sttdisprange_t& r = sttdisprange;
  if (sttblk1.nstt < 1) {
    notensorbox();
    return;
  }
  if (irep == 61) {
    // The upper bound min(it2, mstt) keeps it1 <= it2; with it1 = 3 and it2 = 10, code 61 accepts
    // 1..10.
    inintegvindef(r.it1, "initial tensor to analyze", r.it1, 1, std::min(r.it2, mstt));
  } else {
    // The lower bound it1 keeps the range from inverting; nttd then follows, e.g. 3..10 gives 8.
    inintegvindef(r.it2, "final tensor to analyze", r.it2, r.it1, std::min(sttblk1.nstt, mstt));
  }
  r.nttd = r.it2 - r.it1 + 1;
}

// Step 3 of the menu loop: the set-up codes.
void setup(int irep) {
  sttdispset_t& s = sttdispset;
  // Dummy argument for the calls whose integer result this menu does not use.
  int scratch = 0;
  switch (irep) {
    case 10: plinit(s.pfnam, mode_stored_menu); break;
    case 11: sqelplot(mode_caller_menu); break;
    case 12: splotparam2(mode_stored_menu); break;
    case 20: plend(); break;
    case 31: sspro(scratch, mode_stored_menu); break;
    case 32: {
      int imodif = 1;
      shstall(imodif, mode_stored_menu);
      break;
    }
    case 33:
      inlogicdef(s.lhistowrite, "whether to print histogram values on screen", s.lhistowrite);
      break;
    case 40: sfrohproj(scratch, mode_stored_menu); break;
    case 41: sfrohrep(mode_stored_menu); break;
    case 61:
    case 62: askrange(irep); break;
    case 65: sstt(mode_stored_menu); break;
    case 66:
      inintegvindef(s.iplidstt, "whether to plot stress id number (0/1)", s.iplidstt, 0, 1);
      break;
    case 67:
      // 0 selects no coordinate; the upper bound follows the loaded set, and sttdisplay clamps the
      // kept value to it at each entry.
      inintegvindef(s.iplccstt, "coordinate to use for plot", s.iplccstt, 0, sttblk1.nccstt);
      break;
    case 68: inlogicdef(s.lsttaxot, "whether auto-update axis (0/1)", s.lsttaxot); break;
    default: break;
  }
}

// Steps 4 and 5: the plot file or a new page, and the page caption.
void pageandcaption(int irep) {
  // Code 20 has just closed the plot file in setup, so no page may be opened for it.
  if (irep == 20) return;
  if (isplotcode(irep)) {
    // A plot answer reuses the open file with a new page, or opens the file under the offered name
    // when none is open.
    if (iocom.lop) newpage();
    else plinit(sttdispset.pfnam, mode_stored_menu);
  }
  if (!isplotcode(irep)) return;
  int isub = captionsubplot;
  ssubplot(isub, mode_caller);
  // Reads the current text alignment so it can be restored once both captions are written.
  int saved = 0;
  stextalign(saved, mode_stored);
  int just = justright;
  stextalign(just, mode_caller);
  // Run information is right-aligned at 19 cm and the data information left-aligned at 2 cm, both
  // at 28 cm, on subplot 16 whose units are centimetres.
  cmplotruninfo10(runcaptionx, captiony, irep, mode_caller);
  just = justleft;
  stextalign(just, mode_caller);
  cmplotdatainfo0(dataname, sttblk2.typsttnam(sttblk1.itypstt), sttblk2.filestt,
                  sttblk2.titlestt, sttblk1.nstt, datacaptionx, captiony, mode_caller);
  stextalign(saved, mode_caller);
}

// Subplots of the regime and triangle diagrams on the stress axes page.
constexpr int regimesubplot = 8;
constexpr int trianglesubplot = 7;

bool isaxespage(int irep) { return irep == 100 || irep == 101 || irep == 102; }

// Step 6: the plot sections in their fixed order.
void plotsections(int irep) {
  const sttblk1_t& b = sttblk1;
  // Sections run in a fixed order and each checks irep and the set's flags itself, so one call
  // list serves every answer.
  sttdispstereo(irep);
  sttdispr0his(irep);
  sttdispr0plot(irep);
  // The regime and triangle diagrams go only on the stress axes page (100, 101, 102), in subplots
  // 8 and 7.
  if (isaxespage(irep)) sttdispregime(regimesubplot);
  if (isaxespage(irep)) sttdisptriangle(trianglesubplot);
  // The listing reads the r0 column, which exists only when lsttsir0 is set.
  if (irep == 800 && b.lsttsir0) sttdisplist();
}

}  // namespace

// Prints r0, the three Euler angles and the azimuth and plunge of S1..S3 for each tensor of the
// range, with angles turned from radians to degrees.
void sttdisplist() {
  const sttblk1_t& b = sttblk1;
  const sttdisprange_t& r = sttdisprange;
  const std::string sep = sys::repeat('=', listrule);
  // Converts one angle, then formats it 6 wide with 1 decimal.
  auto deg = [](float rad) {
    float d = 0;
    rad2deg(&d, &rad, 1);
    return freal(d, 6, 1);
  };
  wito({sep});
  // An empty range (it2 = 0) prints only the opening separator.
  for (int i = r.it1; i <= r.it2; ++i) {
    wito({"Stress tensor no.", fint(i, 6)});
    wito({"r0  =", freal(b.rstt(i, r.jr0), 6, 3)});
    wito({" theta", "   phi", "   psi"});
    wito({deg(b.rstt(i, r.jtheta)), deg(b.rstt(i, r.jphi)), deg(b.rstt(i, r.jpsi))});
    wito({"  Si  ", "azimut", "plunge"});
    for (int k = 1; k <= 3; ++k)
      wito({"  " + fint(k, 2) + "  ", deg(b.rstt(i, r.jazs(k))), deg(b.rstt(i, r.jpls(k)))});
    wito({sep});
  }
}

void sttdisplay(int intera) {
  // Start-up modes load the settings and return without showing the menu.
  if (loadsdefaults(intera)) {
    loaddefaults();
    return;
  }
  if (refused()) return;
  lookupcolumns();
  // The kept coordinate may exceed the count of the newly loaded set, so it is lowered to nccstt.
  sttdispset.iplccstt = std::min(sttdispset.iplccstt, sttblk1.nccstt);
  ssubinfo(id_sttdisplay, 1, mode_caller_menu);
  resetrange();
  resetframes();
  // Each answer passes through set-up, then page and caption, then plot sections; exit is checked
  // last, and 99 draws nothing because it is not a plot code.
  for (;;) {
    submenuhead(id_sttdisplay);
    if (level2()) menubody();
    const int irep = yourchoice1();
    setup(irep);
    pageandcaption(irep);
    plotsections(irep);
    if (irep == code_exit) return;
  }
}

}  // namespace qel
