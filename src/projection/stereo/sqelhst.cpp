// Definitions of the standard histograms, stored through the histogram
// library: bins and X title of each, the labels switched on, style and fill.
// The second dip histogram shares the X axis (bins) of the first.
#include "projection/stereo/sqelhst.h"

#include <string_view>

#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstclear.h"
#include "histo/shstall.h"
#include "histo/shstfillcolor.h"
#include "histo/shstlabel.h"
#include "histo/shstnb.h"
#include "histo/shstplotstyle.h"
#include "histo/shstplotype.h"
#include "histo/shstxbin2.h"
#include "histo/shstxind.h"
#include "histo/shstyextype.h"
#include "system/ftext.h"

namespace qel {

qelhisblk_t qelhisblk{};

namespace {

constexpr procid id_sqelhst{"sqelhst", "1.0", "12-12-2026"};

constexpr int stdstyle = 12;       // one unit rectangle per datum
constexpr int stdfill = 3;         // green of the default colour table
constexpr int cmpstyle = 11;       // one rectangle per bin
constexpr int cmpfill = 0;         // the background colour
constexpr int xtitlelabel = 5;     // label 5 is the X title

// A label switched on: its number and text.
struct onlabel {
  int ilab;
  const char* text;
};

// One standard histogram with its own X axis.
struct stdhisto {
  int qelhisblk_t::*member;
  int number;
  float xmin, xmax;
  int nxbin, nxbiti, nxintlab;
  const char* xtitle;
  onlabel on[3];   // the labels switched on (ilab 0 ends the list)
};

constexpr onlabel dipon[3] = {{1, "Horizontal"}, {4, "Down vertical"}, {0, nullptr}};

constexpr stdhisto before[] = {
    {&qelhisblk_t::ihr0, 1, 0, 1, 100, 10, 5, "r0", {}},
    {&qelhisblk_t::iherr, 2, 0, 180, 90, 5, 3, "Misfit angle", {}},
    {&qelhisblk_t::ihaverr, 3, 0, 180, 90, 5, 3, "Average misfit angle", {}},
    {&qelhisblk_t::ihaz, 4, 0, 360, 72, 6, 3, "Strike or Azimuth", {{1, "East"}, {2, "North"}, {0, nullptr}}},
    {&qelhisblk_t::ihdip, 5, 0, 90, 18, 2, 3, "Dip or Plunge", {dipon[0], dipon[1], dipon[2]}}};
constexpr stdhisto after[] = {
    {&qelhisblk_t::ihrak, 6, -180, 180, 72, 6, 3, "Rake",
     {{1, "Strike Sinistral"}, {2, "Updip Reverse"}, {4, "Downdip Normal"}}},
    {&qelhisblk_t::ihxlong, 7, -180, 180, 72, 6, 3, "Longitude = X", {}},
    {&qelhisblk_t::ihylat, 8, -90, 90, 36, 6, 3, "Latitude = Y", {}},
    {&qelhisblk_t::ihzdepth, 9, 0, 700, 140, 10, 2, "Depth = Z", {}}};

void setlabel(std::string_view text, int ion, int ilab, int ihisto) {
  ftext<25> lab(text);
  shstlabel(lab, ion, ilab, ihisto, mode_caller);
}

void switchon(const onlabel* on, int n, int ihisto) {
  for (int k = 0; k < n && on[k].ilab != 0; ++k) setlabel(on[k].text, 1, on[k].ilab, ihisto);
}

void define(const stdhisto& h) {
  int ihisto = qelhisblk.*h.member = h.number;
  int ixaxis = h.number;
  shstxind(ixaxis, ihisto, mode_caller);
  float xmin = h.xmin, xmax = h.xmax;
  int nxbin = h.nxbin, nxbiti = h.nxbiti, nxintlab = h.nxintlab;
  ftext<25> xlabel(h.xtitle);
  shstxbin2(xmin, xmax, nxbin, nxbiti, nxintlab, xlabel, ihisto, mode_caller);
  switchon(h.on, 3, ihisto);
}

void definehistograms(int inter) {
  submenuhead(id_sqelhst);
  wito({"INITIALIZING QEL HISTOGRAMS"});
  int imodif = 3;
  shstall(imodif, inter);
  int nb = mhst0;
  shstnb(nb, mode_caller);
  // Labels 1 to 4, 6 and 7 of every histogram, off.
  constexpr onlabel off[] = {{1, "X"}, {2, "Y"}, {3, "-X"}, {4, "-Y"}, {6, "UR"}, {7, "UL"}};
  for (const onlabel& l : off)
    for (int i = 1; i <= mhst0; ++i) setlabel(l.text, 0, l.ilab, i);
  for (const stdhisto& h : before) define(h);
  // The comparison histogram: the bins of the dip histogram.
  qelhisblk.ihdipcmp = mhst0;
  int ixaxis = qelhisblk.ihdip, ihisto = qelhisblk.ihdipcmp;
  shstxind(ixaxis, ihisto, mode_caller);
  setlabel("Dip or Plunge", 1, xtitlelabel, ihisto);
  switchon(dipon, 3, ihisto);
  for (const stdhisto& h : after) define(h);
  for (int i = 1; i <= mhst0; ++i) {
    hstclear(i);
    int yext = 1, style = stdstyle, ptype = 1, fill = stdfill;
    shstyextype(yext, i, mode_caller);
    shstplotstyle(style, i, mode_caller);
    shstplotype(ptype, i, mode_caller);
    shstfillcolor(fill, i, mode_caller);
  }
  int style = cmpstyle, fill = cmpfill;
  shstplotstyle(style, qelhisblk.ihdipcmp, mode_caller);
  shstfillcolor(fill, qelhisblk.ihdipcmp, mode_caller);
}

}  // namespace

void sqelhst(int inter) {
  if (loadsdefaults(inter)) definehistograms(inter);
  if (!showsmenu(inter)) return;
  for (;;) {
    submenuhead(id_sqelhst);
    ruled({"HISTOGRAMS LAYOUT"});
    wito({"modify histogram  .........10"});
    rule();
    wito({"EXIT ......................99"});
    menutail();
    const int irep = yourchoice();
    if (irep == code_exit) return;
    if (irep == 10) {
      int imodif = 1;
      shstall(imodif, mode_stored_menu);
    }
  }
}

}  // namespace qel
