// Per-histogram settings menu. It stores nothing itself: each setting is
// stored by its own set-up procedure when the user leaves that menu.
#include "histo/shst1.h"

#include <span>
#include <string>
#include <string_view>

#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"
#include "histo/shstfillcolor.h"
#include "histo/shstlabel.h"
#include "histo/shstplotstyle.h"
#include "histo/shstplotype.h"
#include "histo/shstxbin2.h"
#include "histo/shstxind.h"
#include "histo/shstyext.h"
#include "histo/shstyextype.h"

namespace qel {
namespace {
// The identity shown in the head of each box and menu of this settings menu.
constexpr procid id_shst1{"shst1", " 1.2", "04-09-2009"};
constexpr int labelcode0 = 330;   // codes 331 to 338 open labels 1 to 8

// The lowest switch that serves a code, 4 for codes never served.
int servedfrom(int code) {
  switch (code) {
    case 100: return 3;
    case 300: return 2;
    case 110: case 200: case 210: case 220: case 310: case 320: return 1;
    // Label codes 331 to 338 are served from switch 1, while 330 and 339 fall outside and are
    // never served.
    default: return code > labelcode0 && code <= labelcode0 + mlabelhst0 ? 1 : 4;
  }
}
// A code is served when the switch lies between its lowest switch and the maximum, so switch 0
// serves nothing. Switch 2 serves 300 but not 100, which needs 3.
bool served(int code, int imodifa) { return imodifa >= servedfrom(code) && imodifa <= hstimodifmax; }

// Opens the set-up procedure of one setting, in mode intera.
void opensetting(int code, int ihisto, int intera) {
  const auto& h = blkhst8;
  // Each callee takes in/out references, so it is handed local copies of the stored values and
  // stores its own result before returning.
  int ih = ihisto;
  if (code == 100) {
    int ix = h.ixhst0(ih);
    shstxind(ix, ih, intera);
  } else if (code == 110) {
    const int ix = h.ixhst0(ih);
    // The X range is read from the axis boundaries: boundary 1 and boundary nbin+1, which is
    // boundary 11 for 10 bins.
    float xmin = h.xbndhst0(1, ix), xmax = h.xbndhst0(h.nbinhst0(ix) + 1, ix);
    int nbin = h.nbinhst0(ix), ntic = h.nxtichst0(ix), nlab = h.nxlabhst0(ix);
    ftext<lnlabelhst0> xlab = h.labelhst0(5, ih);
    shstxbin2(xmin, xmax, nbin, ntic, nlab, xlab, ih, intera);
  } else if (code == 200) {
    int rule = h.nyextyphst0(ih);
    shstyextype(rule, ih, intera);
  } else if (code == 220) {
    float ymin = h.yminhst0(ih), ymax = h.ymaxhst0(ih);
    shstyext(ymin, ymax, ih, intera);
  } else if (code == 300) {
    int itype = h.ipltypehst0(ih);
    shstplotype(itype, ih, intera);
  } else if (code == 310) {
    int istyle = h.iplstylehst0(ih);
    shstplotstyle(istyle, ih, intera);
  } else if (code == 320) {
    int icol = h.iplflcolhst0(ih);
    shstfillcolor(icol, ih, intera);
  } else {
    // The remaining codes are labels: 210 opens label 8 (the Y title), and 331 to 338 open labels
    // 1 to 8, so 333 opens label 3.
    int ilab = code == 210 ? 8 : code - labelcode0;
    ftext<lnlabelhst0> lab = h.labelhst0(ilab, ih);
    int ion = h.onlabelhst0(ilab, ih) ? 1 : 0;
    shstlabel(lab, ion, ilab, ih, intera);
  }
}

// Modes 4 and 5: every setting back to its default, in this order.
void initialise(int ihisto, int intera) {
  submenuhead(id_shst1);
  wito({"INITIALISING HISTOGRAM NB:", fint(ihisto, 3)});
  // The X-axis setup stores its own default X title into label 5; the label loop runs afterwards,
  // so label 5 ends with the default of the label setup.
  for (int code : {100, 110, 200, 220, 300, 310, 320}) opensetting(code, ihisto, intera);
  for (int l = 1; l <= mlabelhst0; ++l) opensetting(labelcode0 + l, ihisto, intera);
}

// The settings of the menu by section: a line with its code when the
// switch serves that code, else its ":" form (code 0: never served), and the
// value it shows for a histogram.
struct itemrow {
  int code;
  std::string_view withcode, without;
  // Captureless lambdas convert to this plain function pointer, which keeps the row tables
  // constexpr.
  std::string (*value)(int ihisto);
};
struct section {
  std::string_view title;
  std::span<const itemrow> rows;
};

// A histogram's bin count and boundaries live on its X axis, so the rows reach them through
// ixhst0.
int xaxisof(int ih) { return blkhst8.ixhst0(ih); }
int nbinof(int ih) { return blkhst8.nbinhst0(xaxisof(ih)); }
std::string labelof(int ih, int l) { return blkhst8.labelhst0(l, ih).str(); }

constexpr itemrow xrows[] = {
    {0, "", "Max nb of x - axes       :", [](int) { return fint(mxhst0, 3); }},
    {0, "", "Max nb of bins           :", [](int) { return fint(mbinhst0, 3); }},
    {100, "X axis nb ...................100", "X axis nb .....................:",
     [](int ih) { return fint(xaxisof(ih), 3); }},
    {110, "x-label .....................110", "x-label .......................:",
     [](int ih) { return labelof(ih, 5); }},
    {110, "Mini ........................110", "Mini ..........................:",
     [](int ih) { return freal(blkhst8.xbndhst0(1, xaxisof(ih)), 12, 3); }},
    {110, "Maxi ........................110", "Maxi ..........................:",
     [](int ih) { return freal(blkhst8.xbndhst0(nbinof(ih) + 1, xaxisof(ih)), 12, 3); }},
    {110, "nb of bins ..................110", "nb of bins ....................:",
     [](int ih) { return fint(nbinof(ih), 3); }},
    {110, "nb of bins within major tics 110", "nb of bins within major tics...:",
     [](int ih) { return fint(blkhst8.nxtichst0(xaxisof(ih)), 3); }},
    {110, "major interv. between labels 110", "major interv. between labels...:",
     [](int ih) { return fint(blkhst8.nxlabhst0(xaxisof(ih)), 3); }},
};
constexpr itemrow yrows[] = {
    {200, "y extrema type...............200", "y extrema type.................:",
     [](int ih) { return fint(blkhst8.nyextyphst0(ih), 3); }},
    {210, "y-label .....................210", "y-label .......................:",
     [](int ih) { return labelof(ih, 8); }},
    {220, "Max .........................220", "Max ...........................:",
     [](int ih) { return freal(blkhst8.ymaxhst0(ih), 12, 3); }},
    {220, "Min .........................220", "Min ...........................:",
     [](int ih) { return freal(blkhst8.yminhst0(ih), 12, 3); }},
};
constexpr itemrow plotrows[] = {
    {300, "Type ........................300", "Type ..........................:",
     [](int ih) { return fint(blkhst8.ipltypehst0(ih), 3); }},
    {310, "Style .......................310", "Style .........................:",
     [](int ih) { return fint(blkhst8.iplstylehst0(ih), 3); }},
    {320, "Fill color ..................320", "Fill color ....................:",
     [](int ih) { return fint(blkhst8.iplflcolhst0(ih), 3); }},
};
constexpr section sections[] = {
    {"X axis and bins", xrows},
    {"Y axis", yrows},
    {"Plot", plotrows},
};

void body(int ihisto, int imodifa) {
  const auto& h = blkhst8;
  ruled({"Histogram settings"});
  wito({"Maximum nb of histograms :", fint(mhst0, 3)});
  wito({"Current nb of histograms :", fint(h.nhst0, 3)});
  wito({"Histogram nb             :", fint(ihisto, 3)});
  wito({"Histogram type           :", fint(h.itypehst0(ihisto), 3)});
  wito({"Mode                     :", fint(h.modehst0(ihisto), 8)});
  wito({"Min                      :", fint(h.minihst0(ihisto), 8)});
  wito({"Number of retained data  :", fint(h.ntothst0(ihisto), 8)});
  wito({"Number of rejected data  :", fint(h.nrejhst0(ihisto), 8)});
  // Each section prints its title, then each of its rows, choosing the form with or without the
  // code by the switch.
  for (const section& sec : sections) {
    ruled({sec.title}, 32);
    for (const itemrow& r : sec.rows)
      wito({served(r.code, imodifa) ? r.withcode : r.without, r.value(ihisto)});
  }
  rule(32);
  // All eight label codes share one lowest switch, so testing the code of label 1 decides for
  // every label row.
  const bool labels = served(labelcode0 + 1, imodifa);
  wito({labels ? "|nb|on|        label        .com" : "|nb|on|        label            "});
  rule(32);
  for (int l = 1; l <= mlabelhst0; ++l) {
    const std::string_view text = h.labelhst0(l, ihisto).view();
    std::string row = "|" + fint(l, 2) + "|" + fint(h.onlabelhst0(l, ihisto) ? 1 : 0, 2) + "|";
    // With codes shown the text is cut to 20 characters and followed by the code (label 3 ends "
    // .333"); without codes it is cut to 24.
    if (labels) row += std::string(text.substr(0, 20)) + " ." + fint(labelcode0 + l, 3);
    else row += std::string(text.substr(0, 24));
    wito({row});
  }
  rule();
  wito({"EXIT .........................99"});
}

}  // namespace

void shst1(int ihisto, int& imodifa, int intera) {
  // A histogram number that is out of range makes the menu return at once, without showing or
  // changing anything.
  if (!hstnbok(ihisto)) {
    hstnbreport(id_shst1, hstnborder::maxcurnbaligned, ihisto, "==> EXITING WITHOUT ACTION");
    return;
  }
  // The switch is corrected before use, since served() and the menu rows depend on its value.
  hstswitchcheck(id_shst1, imodifa, ihisto);
  if (loadsdefaults(intera)) initialise(ihisto, intera);
  if (!showsmenu(intera)) return;
  menurun(id_shst1, [&] { body(ihisto, imodifa); }, [&](int irep) {
    // An answer the switch does not serve is ignored; a served one opens its setting in
    // stored-menu mode, so that menu starts from the stored values.
    if (served(irep, imodifa)) opensetting(irep, ihisto, mode_stored_menu);
  });
}

}  // namespace qel
