// The fault-slip display menu: its settings, the entry preparation, the menu
// lines and their conditions, the set-up codes, the plot-file rule, the page
// header and plane caption, and the listing of the active plane. The pages
// themselves are in fsdisplaypages.cpp. Angles in radians in the set.
#include "display/fsdisplay.h"

#include <span>
#include <string>

#include "display/fsdisplaypages.h"
#include "fault/fsstatus.h"
#include "fault/fstype.h"
#include "fault/sfs.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/menu.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "general/runinfo.h"
#include "histo/hstwrite.h"
#include "histo/shstall.h"
#include "histo/shstlabel.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/caption.h"
#include "plot/plotctl.h"
#include "plot/plotparam.h"
#include "plot/subplot.h"
#include "plot/usdraw.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "projection/stereo/sspro.h"
#include "system/fmt.h"

namespace qel {

// The single settings record of the display: loaddefaults fills it, the set-up codes change it,
// and the menu, prepare and plotfile read it.
fsdispblk fsdispcom;

namespace {

constexpr procid id_fsdisplay{"fsdisplay", " 9.1", "20-03-2007"};
constexpr std::string_view defaultplotfile = "fs.ps";
constexpr int dashwidth = 30;     // the menu's dashed lines
constexpr int listrule = 20;      // the "=" rules of the listing
constexpr int captionsubplot = 16;   // the whole page, 1 cm per unit

// Plot codes: every answer in these ranges opens the plot file or asks for
// a new page; the beach-ball code between them does neither.
constexpr int plotfirst = 100, plotlast = 350, beachballs = 316;

// Code 316 lies inside 100..350 yet returns false, so choosing the beach balls neither opens the
// plot file nor starts a page; 99, 800 and 801 fall outside the range and also return false.
bool isplotcode(int code) { return code >= plotfirst && code <= plotlast && code != beachballs; }

// Conditions of the menu lines.
bool withrake() { return fsblk1.lfsadri; }
bool withcoords() { return fsblk1.lfsadri && fsblk1.nccfs >= 1; }
bool twoplanes() { return fsblk1.lfsadri && fsblk1.nmultfs == 2; }
// With rake present, exactly one of twoplanes and oneplane holds: oneplane is true for one plane
// or more than two. Without rake, both are false.
bool oneplane() { return fsblk1.lfsadri && fsblk1.nmultfs != 2; }
bool twoplanescoords() { return twoplanes() && fsblk1.nccfs >= 1; }
bool always() { return true; }

std::string dashes() { return sys::repeat('-', dashwidth); }

const menuline pagelines[] = {
    {"PLOT ACTIVE FAULT PLANE"},
    {"-----"},
    {"projection from angles"},
    {"3 stereos + 3 histos .....100"},
    {"2 stereos + 3 histos (-gc)101"},
    {"3 histos +dip correction .102"},
    {"3 stereos + 3 roses ......105"},
    {"1 stereo planes +2 histos 110"},
    {"1 stereo poles + 2 histos 111"},
    {"1 stereo planes ..........120"},
    {"1 stereo poles ...........121"},
    {"2 histos bottom ..........130"},
    {"-----", withrake},
    {"projection from coordinates", withrake},
    {"3 stereos + 3 histos cc...150", withrake},
    {"2 stereos-gc +3 histos cc.151", withrake},
    {"3 histos cc +dip correc ..152", withrake},
    {"-----", withrake},
    {"(azimuth,rake) ...........200", withrake},
    {"(azimuth,rake guide) .....210", withrake},
    {"(az,dip,rake,coord) ......220", withcoords},
    {"coords histo .............230", withcoords},
};

// Codes 300 and 301 appear here under twoplanes and again in togetherlines under oneplane. Since
// those conditions exclude each other, each pair is tagged for one kind of set only.
const menuline bothplanelines[] = {
    {"BOTH NODAL PLANE SIDE BY SIDE", twoplanes},
    {"6 stereos ................300", twoplanes},
    {"6 stereos cc .............301", twoplanes},
};

const menuline togetherlines[] = {
    {"BOTH NODAL PLANE TOGETHER", twoplanes},
    {"3 stereos + 3 histos .....310", twoplanes},
    {"2 stereos-gc + 3 histos ..311", twoplanes},
    {"3 histos +dip correction .312", twoplanes},
    {"3 stereos + 3 histos cmp .314", twoplanes},
    {"2 ster-gc + 3 histos cmp .315", twoplanes},
    {"FPS beach balls ..........316", twoplanes},
    {"stereos only .............300", oneplane},
    {"stereos only cc ..........301", oneplane},
    {"(az,dip,rake,coord) ......320", twoplanescoords},
};

// The rule is written only when shown() is true, so the rules around the two-plane blocks follow
// the same condition as the blocks themselves.
void dashline(bool (*shown)() = always) {
  if (shown()) wito({dashes()});
}

void loaddefaults() {
  fsdispblk& s = fsdispcom;
  // The name offered for the plot file. With the other values, the reference azimuth is 0, ids are
  // plotted, no coordinate is chosen and histogram listing is off.
  s.pfnam = defaultplotfile;
  s.azsh1 = 0.0f;
  s.iplidfs = 1;
  s.iplccfs = 0;
  s.lhistowrite = false;
}

// The menu's lines, at the second output level.
void menubody() {
  // Called only at the second output level. fsstatus and simultfs write their own lines between
  // the menu's own lines.
  const fsdispblk& s = fsdispcom;
  dashline();
  wito({"PLOT:"});
  wito({"plot file name :", s.pfnam.view()});
  wito({"Open plot file ............10"});
  wito({"Modify scale and layout ...11"});
  wito({"Modify plot attributes ....12"});
  wito({"Close plot file ...........20"});
  dashline();
  wito({"REPRESENTATION:"});
  wito({"Modify stereo projection ..31"});
  wito({"Modify histogram ..........32"});
  wito({"Histogram list with plot ..33", sys::fL(s.lhistowrite, 1)});
  fsstatus(0, mode_caller);
  dashline();
  wito({"FAULT PARAMETERS:"});
  wito({"azsh1 for (a,r) ...........54", freal(s.azsh1, 6, 1)});
  wito({"Fault & slip symbols ......55"});
  wito({"Plot fault id .............56", fint(s.iplidfs, 3)});
  wito({"Coord to plot .............57", fint(s.iplccfs, 3)});
  // simultfs is given a copy, not fsblk1.imultfs itself, so listing the planes cannot write the
  // active plane through this argument.
  int iplane = fsblk1.imultfs;
  simultfs(iplane, simultfs_list);
  wito({"change active fault plane..59"});
  dashline();
  menulines(pagelines);
  dashline(twoplanes);
  menulines(bothplanelines);
  dashline(twoplanes);
  menulines(togetherlines);
  dashline();
  wito({"List parameters on screen.800"});
  wito({"List histograms on screen.801"});
  dashline();
  wito({"EXIT ......................99"});
}

// The working columns of this entry.
fsdispcols columns() {
  // Maps each variable of the set to its column through jfsacol for planes 1..nmultfs. Rake
  // columns are filled only when the set has rake, and fsdisplay computes the mapping once per
  // entry.
  const fsblk1_t& b = fsblk1;
  fsdispcols c;
  c.jid = b.jfsacol(b.ivind);
  for (int k = 1; k <= b.nmultfs; ++k) {
    c.jazi(k) = b.jfsacol(b.ivazi(k));
    c.jdip(k) = b.jfsacol(b.ivdip(k));
    if (b.lfsadri) c.jrak(k) = b.jfsacol(b.ivrak(k));
  }
  return c;
}

// Stereonet frame, label 7 of the orientation histograms and box 1 reset.
void prepare() {
  fsdispblk& s = fsdispcom;
  ssubinfo(id_fsdisplay, 1, mode_caller_menu);
  // Clamps a coordinate chosen for an earlier set. For example, iplccfs 3 on a set with nccfs 2
  // becomes 2, and 0 stays 0.
  if (s.iplccfs > fsblk1.nccfs) s.iplccfs = fsblk1.nccfs;
  srepstereo0(mode_defaults);
  const qelhisblk_t& q = qelhisblk;
  // The set's title becomes label 7 of each of the azimuth, dip and rake histograms.
  for (int h : {q.ihaz, q.ihdip, q.ihrak}) {
    ftext<80> title = fsblk2.titlefs;
    int ion = 1, ilab = 7;
    shstlabel(title, ion, ilab, h, mode_caller);
  }
  // The values passed are placeholders, since mode_defaults resets box 1 rather than reading them.
  int ixax = 0, iyax = 0, ileft = 0, iright = 0, ibot = 0, itop = 0, iclip = 0, i0 = 0;
  ftext<boxlablen> wlab;
  s1bx2d(ixax, iyax, ileft, iright, ibot, itop, iclip, i0, wlab, 1, mode_defaults);
}

// True for codes that only change settings, so the loop shows the menu again without touching the
// plot file. Any other code returns false and goes on to serve.
bool setupcode(int code) {
  fsdispblk& s = fsdispcom;
  switch (code) {
    case 11: sqelplot(mode_caller_menu); return true;
    case 12: splotparam2(mode_stored_menu); return true;
    case 31: {
      int iproj = sprojtype.iproj;
      sspro(iproj, mode_stored_menu);
      return true;
    }
    case 32: {
      int imodif = 1;
      shstall(imodif, mode_stored_menu);
      return true;
    }
    case 33: inlogicdef(s.lhistowrite, "whether to print histogram values on screen", s.lhistowrite); return true;
    case 54: inrealdef(s.azsh1, "sh1 azimuth", s.azsh1); return true;
    case 55: sfs(mode_stored_menu); return true;
    case 56: inintegvindef(s.iplidfs, "whether to plot fault id number (0/1)", s.iplidfs, 0, 1); return true;
    // The range is 0..nccfs, so a set without coordinates accepts only 0.
    case 57: inintegvindef(s.iplccfs, "coordinate to use for plot", s.iplccfs, 0, fsblk1.nccfs); return true;
    case 59: {
      int iplane = fsblk1.imultfs;
      simultfs(iplane, mode_stored_menu);
      return true;
    }
    default: return false;
  }
}

// Code 10 always opens (an open file only warns); a plot code starts a new
// page on an open file and opens a closed one; 20 closes.
void plotfile(int code) {
  fsdispblk& s = fsdispcom;
  // The order of the tests matters. Code 20 closes first. A plot code with the file open gets a
  // new page. Code 10, or a plot code on a closed file, goes to plinit. For example, 100 on a
  // closed file opens it and the page is drawn there.
  if (code == 20) {
    plend();
  } else if (isplotcode(code) && iocom.lop) {
    newpage();
  } else if (code == 10 || isplotcode(code)) {
    plinit(s.pfnam, mode_stored_menu);
  }
}

// Runs f in subplot 16 with justification just, the justification restored.
template <class F>
void justified(int just, F f) {
  // The current alignment is read with mode_stored, the new one is set, f runs, and the saved one
  // is restored, so the caller's alignment survives.
  int saved = 0;
  stextalign(saved, mode_stored);
  int j = just;
  stextalign(j, mode_caller);
  f();
  stextalign(saved, mode_caller);
}

void pageheader(int code) {
  // The header is drawn on the whole-page subplot: run information at (19, 28) with alignment -3,
  // then the data description at (2, 28) with alignment -1. The caller's alignment is restored at
  // the end.
  int s = captionsubplot;
  ssubplot(s, mode_caller);
  int saved = 0;
  stextalign(saved, mode_stored);
  int j = -3;
  stextalign(j, mode_caller);
  cmplotruninfo10(19.0f, 28.0f, code, mode_caller_menu);
  j = -1;
  stextalign(j, mode_caller);
  const fsblk1_t& b = fsblk1;
  cmplotdatainfo0("FAULT", fsblk2.typfsnam(b.itypfs).view(), fsblk2.filefs.view(), fsblk2.titlefs.view(), b.nfs,
                  2.0f, 28.0f, mode_caller_menu);
  stextalign(saved, mode_caller);
}

void planecaption() {
  int s = captionsubplot;
  ssubplot(s, mode_caller);
  // The active plane's name is drawn at (10.5, 26.5) with alignment -2, under the header written
  // by pageheader.
  justified(-2, [] { cmtext2(10.5f, 26.5f, fsblk2.fsfsnam(fsblk1.imultfs).view()); });
}

std::string rjust(std::string_view s, int w) { return sys::fA(s, w); }

// Code 800: the active plane of every datum, with its EG matrix when the
// set has rake.
void listactive(const fsdispcols& c) {
  const fsblk1_t& b = fsblk1;
  const int k = b.imultfs;
  const std::string eq = sys::repeat('=', listrule);
  // With rake, each datum lists strike, dip and rake in degrees plus its 3x3 EG matrix. With
  // planes only, it lists strike and dip. A set with neither flag lists nothing.
  if (b.lfsadri) {
    wito({eq});
    wito({"Active plane parameters"});
    wito({eq});
    for (int i = 1; i <= b.nfs; ++i) {
      wito({"Fault & slip data no.", fint(i, 6)});
      wito({rjust("strike", 6), rjust("dip", 6), rjust("rake", 6)});
      wito({freal(deg(b.rfs(i, c.jazi(k))), 6, 1), freal(deg(b.rfs(i, c.jdip(k))), 6, 1),
            freal(deg(b.rfs(i, c.jrak(k))), 6, 1)});
      wito({"Eg matrix"});
      wito({rjust("e1", 6), rjust("e2", 6), rjust("e3", 6)});
      // Row r holds the r-th component of each of the columns e1, e2, e3.
      for (int r = 1; r <= 3; ++r)
        wito({freal(b.egfs(k)(r, 1, i), 6, 1), freal(b.egfs(k)(r, 2, i), 6, 1), freal(b.egfs(k)(r, 3, i), 6, 1)});
      wito({eq});
    }
  } else if (b.lfsadi) {
    for (int i = 1; i <= b.nfs; ++i) {
      wito({"Fault data no.", fint(i, 6)});
      wito({rjust("strike", 6), rjust("dip", 6)});
      wito({freal(deg(b.rfs(i, c.jazi(k))), 6, 1), freal(deg(b.rfs(i, c.jdip(k))), 6, 1)});
      wito({eq});
    }
  }
}

// A code once the set-up codes are served: plot file, page, listings.
void serve(int code, const fsdispcols& c) {
  // plotfile runs first so that the file is open, or the page is fresh, before anything is drawn.
  // Codes 800 and 801 match none of its branches.
  plotfile(code);
  if (fsorientcode(code)) {
    pageheader(code);
    planecaption();
    // The header and caption go down before the page's own content, on the same page.
    fsorientpage(code, c);
  } else if (isplotcode(code) || code == beachballs) {
    // Pages of the other display families: not built yet.
    if (code == 200 || code == 210 || code == 220 || code == 230 || code == 300 || code == 301 ||
        (code >= 310 && code <= 316) || code == 320)
      wito({"Command", fint(code, 4), "is not available yet"});
  }
  if (code == 800) listactive(c);
  if (code == 801) {
    int h1 = 1, h2 = 1;
    // Histogram 1 through 1 is written to the console unit iocom.ito.
    hstwrite(iocom.ito, h1, h2, mode_caller_menu);
  }
}

void refuse() {
  const fsblk1_t& b = fsblk1;
  warninghead(id_fsdisplay);
  wito({"Data name =", fsblk2.typfsnam(b.itypfs).view()});
  wito({"Data ID   =", fint(b.idtypfs(b.itypfs), 3)});
  wito({"CANNOT DISPLAY THIS DATA TYPE"});
  wito({"===> EXITING WITHOUT ACTION"});
  warningtail00();
}

}  // namespace

void fsdisplay(int intera) {
  // Modes 4 and 5 only load the defaults. The menu and the set checks are skipped.
  if (loadsdefaults(intera)) {
    submenuhead(id_fsdisplay);
    wito({"INITIALIZING FAULT DATA DISPLAY"});
    loaddefaults();
    return;
  }
  // A set with neither planes nor rake is refused with a warning box, and the menu never appears.
  if (!fsblk1.lfsadri && !fsblk1.lfsadi) {
    refuse();
    return;
  }
  // The column mapping and the stereonet, histogram and box set-up run once per entry, before the
  // loop. Changing the active plane with code 59 needs no new mapping because every plane is
  // already mapped.
  const fsdispcols c = columns();
  prepare();
  for (;;) {
    submenuhead(id_fsdisplay);
    if (level2()) menubody();
    menutail();
    const int code = yourchoice1();
    // The exit code returns at once, leaving the plot file in whatever state the last command left
    // it.
    if (code == code_exit) return;
    if (setupcode(code)) continue;
    serve(code, c);
  }
}

}  // namespace qel
