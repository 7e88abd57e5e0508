// The fault x tensor analysis menu and its run. After the settings step of a
// code, the run's steps fire by code range: the plot file for 200..500, the
// misfit cube for 100..900 (only the tensors beyond ntcomp), the error names
// for 100..900, axes 3 and 4 for 200..900; then captions and hand-over.
// Radians in memory; the friction angle is kept in degrees as well.
#include "analysis/fsxsttanalyse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/fsxsttanalysepages.h"
#include "analysis/fsxsttparam1.h"
#include "analysis/fsxsttwrite.h"
#include "analysis/sfsinv4.h"
#include "analysis/sttonfs2.h"
#include "fault/fsstatus.h"
#include "fault/fstype.h"
#include "fault/sfs.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "general/runinfo.h"
#include "histo/shstall.h"
#include "histo/shstplotype.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/axes/intaxis.h"
#include "plot/caption.h"
#include "plot/plotctl.h"
#include "plot/subplot.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "stress/sstt.h"
#include "stress/sttstatus.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {

// The module's settings, kept between calls, filled by loaddefaults and changed by the menu codes.
fsxsttanalyseblk_t fsxsttanalysecom;

namespace {

constexpr procid id_fsxsttanaly{"fsxsttanaly", "26.3", "26-05-2009"};
constexpr int wide = 43;           // the module's dash lines
constexpr int axis_faults = 3;     // standard axis of the datum numbers
constexpr int axis_tensors = 4;    // standard axis of the tensor numbers
// Rule handed to int2ax2 when the datum and tensor axes are rounded.
constexpr int intaxis_rule = 110;  // step table of counts and indices
constexpr int subplot_page = 16;   // the whole page
constexpr float caption_y = 28.0f;
constexpr float caption_run_x = 10.5f, caption_fs_x = 2.0f, caption_stt_x = 19.0f;
constexpr int align_centre = -2, align_left = -1, align_right = -3;
constexpr float textheight = 0.5f;   // cm, while the analysis draws
constexpr int itype_result = 302;    // output proposed by the result file

// The ranges overlap. Codes 100..900 trigger computation, only 200..500 open or page the plot
// file, and 200..900 reset axes 3 and 4. So the file codes 100 and 101 compute without touching
// the plot or the axes.
bool inrange(int irep, int lo, int hi) { return irep >= lo && irep <= hi; }
bool plotcode(int irep) { return inrange(irep, 200, 500); }
bool computecode(int irep) { return inrange(irep, 100, 900); }
bool axiscode(int irep) { return inrange(irep, 200, 900); }

std::string fbool(bool v) { return sys::fL(v, 1); }

// Besides the subplots and names of the four nets, sets the friction defaults from tp0. A tp0 of
// 0.6 gives phi0r = atan 0.6 ≈ 0.540 rad ≈ 30.96 degrees, and s0fixed = 2 sin phi0 / (1 + sin
// phi0) ≈ 1.029 / 1.515 ≈ 0.679.
void loaddefaults() {
  fsxsttanalyseblk_t& s = fsxsttanalysecom;
  s.pfnam = "fsxstt.ps";
  const int sub[4] = {3, 6, 5, 4};
  const char* nam[4] = {"Faults", "S1", "S2", "S3"};
  for (int k = 1; k <= 4; ++k) {
    s.isubplt(k) = sub[k - 1];
    s.plotnam(k) = nam[k - 1];
  }
  s.tp0 = 0.6f;
  s.phi0r = std::atan(s.tp0);
  s.phi0d = deg(s.phi0r);
  // s0fixed is derived only here; codes 81 and 82 keep angle and coefficient in step but leave
  // s0fixed as it is.
  s.s0fixed = 2.0f * std::sin(s.phi0r) / (1.0f + std::sin(s.phi0r));
  s.s0newfrac = 0.8f;
  s.iplidfs = 1;
  s.iplidstt = 1;
  s.iplfrln = 3;
  s.lnodalboth = false;
  s.lsuperpose = false;
  s.lsttaxot = true;
  s.lfsaxot = true;
}

// The warning box of a data set of the wrong type.
void wrongtype(std::string_view name, int id, std::string_view need) {
  warninghead(id_fsxsttanaly);
  wito({"Data name =", name});
  wito({"Data ID   =", fint(id, 6)});
  wito({"INCORRECT DATA TYPE"});
  wito({need});
  wito({"===> EXITING WITHOUT ACTION"});
  warningtail00();
}

constexpr std::string_view nfs_line = "number of fault data =";
constexpr std::string_view nstt_line = "number of saved tensor =";

// A warning box of one count line and a closing line.
void countbox(std::string_view line, int n, std::string_view tail = {}) {
  warninghead(id_fsxsttanaly);
  wito({line, fint(n, 6)});
  if (!tail.empty()) wito({tail});
  warningtail00();
}

// Column indices are set for at most two planes; with one plane per datum, only plane 1 is filled.
void faultcolumns(fsxsttvisit& v) {
  const fsblk1_t& f = fsblk1;
  v.jind = f.jfsacol(f.ivind);
  for (int p = 1; p <= std::min(f.nmultfs, 2); ++p) {
    v.jazi(p) = f.jfsacol(f.ivazi(p));
    v.jdip(p) = f.jfsacol(f.ivdip(p));
    v.jrak(p) = f.jfsacol(f.ivrak(p));
  }
}

void tensorcolumns(fsxsttvisit& v) {
  const sttblk1_t& t = sttblk1;
  for (int k = 1; k <= 3; ++k) {
    v.jazs(k) = t.jsttacol(t.ivazstt(k));
    v.jpls(k) = t.jsttacol(t.ivplstt(k));
  }
  v.jtheta = t.jsttacol(t.ivtheta);
  v.jphi = t.jsttacol(t.ivphi);
  v.jpsi = t.jsttacol(t.ivpsi);
  v.jr0 = t.jsttacol(t.ivr0);
  v.jftm = t.jsttacol(t.ivftm);
  v.jlabelstt = t.jsttacol(t.ivlabel);
}

// The plane range depends on the misfit plane choice and the both-planes flag. It is therefore
// rerun at entry and whenever either changes (codes 57 and 70).
void refreshplanes(fsxsttvisit& v) {
  fsxsttplanes(v.ifp2inva, fsxsttanalysecom.lnodalboth, fsblk1.nmultfs, v.inp1, v.inp2);
}

// The misfit settings handed back (mode 3 refreshes, 2 runs their menu).
void misfitsettings(fsxsttvisit& v, int intera) {
  // Only ifp2inva is kept; the other outputs of sfsinv4 are discarded.
  float pc = 0.0f;
  int iftmg = 0, iftm = 0;
  sfsinv4(pc, iftmg, v.ifp2inva, iftm, iocom.ito, intera);
}

// The text height and colours in force, kept while the plot file is open,
// and the analysis's own text height.
void takeplotstate(fsxsttvisit& v) {
  // The saved text size is put back on the exit code. The saved fill and line colours are what
  // faultnet restores after drawing.
  stextsize(v.rsave1, mode_stored);
  float h = textheight;
  stextsize(h, mode_caller);
  sfillcolor(v.icolorf0, mode_stored);
  stextcolor(v.icolort0, mode_stored);
  slinecolor(v.icolorl0, mode_stored);
}

// Shows each setting with its current value; entry 85 is listed only when three friction lines are
// drawn.
void menubody(const fsxsttvisit& v) {
  const fsxsttanalyseblk_t& s = fsxsttanalysecom;
  const auto wide6 = [](std::string_view t, int n) { wito({t, fint(n, 6)}); };
  const auto narrow3 = [](std::string_view t, int n) { wito({t, fint(n, 3)}); };
  const auto logical = [](std::string_view t, bool l) { wito({t, fbool(l)}); };
  const auto real = [](std::string_view t, float x) { wito({t, freal(x, 6, 3)}); };
  const auto lines = [](std::initializer_list<std::string_view> ls) {
    for (std::string_view l : ls) wito({l});
  };
  rule(wide);
  wito({"PLOT PARAMS"});
  wito({"plot file name :", trimmed(s.pfnam.view())});
  lines({"modify unit conversions ....10", "modify projection ..........11", "modify histograms ..........12",
         "modify axes ................13", "modify plot params .........15"});
  logical("superpose plots ............16", s.lsuperpose);
  wide6("color code .................17", fsxsttparam1.icolorcode);
  lines({"close file = end plot ......20", "open plot file  ............30"});
  fsstatus(0, mode_caller);
  rule(wide);
  lines({"FAULT DATA PARAMETERS", "For single fault analysis only:"});
  wide6("initial fault data .........51", v.ifs01);
  wide6("final   fault data .........52", v.ifs02);
  lines({"fault & slip symbols .......55"});
  narrow3("plot fault id ..............56", s.iplidfs);
  logical("display both nodal planes ..57", s.lnodalboth);
  logical("auto scale fault slip axis .58", s.lfsaxot);
  sttstatus(0, mode_caller);
  rule(wide);
  lines({"STRESS TENSORS PARAMETERS"});
  wide6("nb of tensors to display:", v.nttd);
  wide6("initial tensor to display ..61", v.ist01);
  wide6("final   tensor to display ..62", v.ist02);
  lines({"stress axis symbol .........65"});
  narrow3("plot stress id .............66", s.iplidstt);
  logical("auto scale stress axis .....68", s.lsttaxot);
  float pc = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  // Summary mode lists the inversion settings; its outputs are not used here.
  sfsinv4(pc, iftmg, ifp, iftm, iocom.ito, sfsinv4_summary);
  lines({"modify inversion parameters.70"});
  rule(wide);
  lines({"FRICTION PARAMETERS"});
  real("friction angle in deg ......81", s.phi0d);
  real("friction coefficient .......82", s.tp0);
  real("s0 when fixed (for mu) .....83", s.s0fixed);
  narrow3("number of friction lines ...84", s.iplfrln);
  if (s.iplfrln >= 3) real("s0 fracture (intermediate) .85", s.s0newfrac);
  rule(wide);
  lines({"WRITE RESULTS TO FILE:", "Automatic full output .....100", "Interactive output ........101"});
  rule(wide);
  lines({"PLOTS:(fs = fault slip; st = stress tensor)", "ALL TENSORS + ALL FAULTS", " Stereos fs + st +",
         "  Globl_err histo + r0 ....200", "  Globl_err box   + r0 ....201", " Error(fs,st)",
         "  full page ...............210", "  + Global Error ..........205"});
  lines({"ONE TENSOR  + ALL FAULTS", " Stereos fs + st + Mohr +", "  Error histo .............300",
         "  Error box ...............301", "  Mu activate (fs) ........340", "  Error box + s0,mu activ .345",
         "  Error hst + s0,mu activ .346", " Stereos fs + st +", "  Error + Cum Error (fs) ..310",
         "  Error + s0 activ  (fs) ..320", "  Error + r0 match  (fs) ..330", "  Error + rakes     (fs) ..370",
         " 3 boxes", "  Drake P1 + P2 + Error ...350", "  r0mtch + s0actv + Error .351",
         "  muactiv + rakes + Error .352", " Stereos fs by error ......360"});
  lines({"ONE FAULT  + ONE TENSOR", " r0 dependence ............400", " r0 dependence ............401"});
  rule(wide);
  lines({"EXIT .......................99"});
  menutail();
}

// The current value is offered as the default answer.
void asklogical(bool& l, std::string_view question) { inlogicdef(l, question, l); }

// The settings step of a code; false for a code with none.
void settings(int irep, fsxsttvisit& v) {
  fsxsttanalyseblk_t& s = fsxsttanalysecom;
  // Upper bounds of the two ranges, capped by the array sizes mfs and mstt.
  const int nfsmax = std::min(fsblk1.nfs, mfs);
  const int nsttmax = std::min(sttblk1.nstt, mstt);
  // Codes with no case here leave the settings as they are and go straight on to run.
  switch (irep) {
    case 10:
    case 11:
    case 15: pagesetup(irep); break;
    case 12: {
      int imodif = 1;
      shstall(imodif, mode_stored_menu);
      break;
    }
    case 13: snaxis(mode_stored_menu); break;
    case 16: asklogical(s.lsuperpose, "superpose plots"); break;
    case 17: {
      int& code = fsxsttparam1.icolorcode;
      rule(wide);
      wito({"current code =", fint(code, 6)});
      wito({"no color ................... 0"});
      wito({"color codes nodal plane # .. 1"});
      wito({"color codes misfit error ... 2"});
      rule(wide);
      inintegvindef(code, "color code", code, 0, 2);
      break;
    }
    // The bounds keep ifs01 <= ifs02: the first datum may not pass the last, and code 52 keeps the
    // last from falling below the first.
    case 51: inintegvindef(v.ifs01, "initial fault to analyze", v.ifs01, 1, v.ifs02); break;
    case 52:
      // An empty set leaves no last datum to choose.
      if (nfsmax < 1) countbox(nfs_line, fsblk1.nfs, "===> NO ACTION");
      else inintegvindef(v.ifs02, "final fault to analyze", v.ifs02, v.ifs01, nfsmax);
      break;
    case 55: sfs(mode_stored_menu); break;
    case 56: inintegvindef(s.iplidfs, "whether to plot fault id number (0/1)", s.iplidfs, 0, 1); break;
    case 57:
      asklogical(s.lnodalboth, "display both nodal planes");
      refreshplanes(v);
      break;
    case 58: asklogical(s.lfsaxot, "whether auto-update axis (0/1)"); break;
    case 61:
      // nttd is recomputed after either tensor bound changes, so the drawing loops see the new
      // count; a range 4..9 gives 6.
      inintegvindef(v.ist01, "initial tensor to analyze", v.ist01, 1, v.ist02);
      v.nttd = v.ist02 - v.ist01 + 1;
      break;
    case 62:
      if (nsttmax < 1) {
        countbox(nstt_line, sttblk1.nstt, "===> NO ACTION");
      } else {
        inintegvindef(v.ist02, "final tensor to analyze", v.ist02, v.ist01, nsttmax);
        v.nttd = v.ist02 - v.ist01 + 1;
      }
      break;
    case 65: sstt(mode_stored_menu); break;
    case 66: inintegvindef(s.iplidstt, "whether to plot stress id number (0/1)", s.iplidstt, 0, 1); break;
    case 68: asklogical(s.lsttaxot, "whether auto-update axis (0/1)"); break;
    case 70:
      misfitsettings(v, mode_stored_menu);
      // New misfit settings make every stored layer stale. ntcomp is reset so that the next
      // computing code rebuilds the cube from tensor 1.
      v.ntcomp = 0;
      refreshplanes(v);
      break;
    case 81:
      // Angle and coefficient are kept consistent both ways. An angle of 45 degrees gives tp0 =
      // tan(pi/4) = 1, and a tp0 of 1 gives back 45 degrees.
      inrealdef(s.phi0d, "friction angle in degrees in [0,90]", s.phi0d);
      s.phi0r = rad(s.phi0d);
      s.tp0 = std::tan(s.phi0r);
      break;
    case 82:
      inrealdef(s.tp0, "friction coefficient", s.tp0);
      s.phi0r = std::atan(s.tp0);
      s.phi0d = deg(s.phi0r);
      break;
    case 83: inrealdef(s.s0fixed, "fixed s0 value in [0,1]", s.s0fixed); break;
    case 84: inintegvindef(s.iplfrln, "number of friction lines to plot", s.iplfrln, 0, 3); break;
    case 85: inrealdef(s.s0newfrac, "s0 for new fracture in [0,1]", s.s0newfrac); break;
    default: break;
  }
}

// Step 1: the plot file.
void plotfile(int irep, fsxsttvisit& v) {
  fsxsttanalyseblk_t& s = fsxsttanalysecom;
  // Code 20 closes the file. With a file open, a plot code starts a new page and 30 calls plinit
  // again without retaking state. With none open, 30 or a plot code opens it, and the text and
  // colour state is taken only if the file did open.
  if (irep == 20) {
    plend();
  } else if (iocom.lop && plotcode(irep)) {
    newpage();
  } else if (iocom.lop && irep == 30) {
    plinit(s.pfnam, mode_stored_menu);
  } else if (irep == 30 || plotcode(irep)) {
    plinit(s.pfnam, mode_stored_menu);
    if (iocom.lop) takeplotstate(v);
  }
}

// Step 2: tensors ntcomp+1..ist02 into the misfit cube.
void compute(fsxsttvisit& v) {
  submenuhead(id_fsxsttanaly);
  rule(wide);
  for (std::string_view l : {"COMPUTATION OF", "   Shear and normal stress", "   Angle between shear stress and slip",
                             "   Predicted rake", "   r0 to match rake"})
    wito({l});
  wito({"already done up to stress tensor #", fint(v.ntcomp, 6)});
  wito({"Starting new computation:"});
  wito({"   from stress tensor  #", fint(v.ntcomp + 1, 6)});
  wito({"   up to stress tensor #", fint(v.ist02, 6)});
  // Only tensors not yet in the cube are computed; ntcomp then marks how far the cube is filled.
  sttonfs2(v.ntcomp + 1, v.ist02, 4);
  v.ntcomp = v.ist02;
  wito({"NEW COMPUTATION DONE"});
  rule(wide);
}

// Step 4, one axis: bounds lo..hi, rounded by the integer rule when asked.
void setaxis(int iax, int lo, int hi, bool round, std::string_view label) {
  // Starts from the axis's stored settings. With round, int2ax2 may widen lo and hi and sets the
  // step and sub-ticks; otherwise the stored step and sub-ticks are kept. An empty label keeps the
  // stored one.
  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, wsiz = 0;
  ftext<axislablen> wlab;
  int ndig = 0, nsint = 0, nblab = 0;
  s1axis1(u1, u2, w1, w2, wd, wsiz, wlab, ndig, nsint, nblab, iax, mode_stored);
  if (round) {
    int step = 0;
    int2ax2(lo, hi, step, nsint, nblab, lo, hi, 0, intaxis_rule);
    wd = static_cast<float>(step);
  }
  u1 = w1 = static_cast<float>(lo);
  u2 = w2 = static_cast<float>(hi);
  if (!label.empty()) wlab = label;
  s1axis1(u1, u2, w1, w2, wd, wsiz, wlab, ndig, nsint, nblab, iax, mode_caller);
}

void setaxes(const fsxsttvisit& v) {
  const fsxsttanalyseblk_t& s = fsxsttanalysecom;
  // A margin of one unit at both ends keeps the half-unit cells of the first and last datum on the
  // axis; nfs 10 gives 0..11. The tensor axis likewise spans ist01 - 1..ist02 + 1.
  setaxis(axis_faults, 0, fsblk1.nfs + 1, s.lfsaxot,
          fsblk1.nmultfs == 1 ? "Fault & Slip nb" : "Fault Plane Solution nb");
  setaxis(axis_tensors, v.ist01 - 1, v.ist02 + 1, s.lsttaxot, {});
}

void setalign(int al) { stextalign(al, mode_caller); }

// Step 5: the run caption and the captions of both data sets.
void caption(int irep) {
  // Captions go in the whole-page subplot. The text alignment in force is saved before the three
  // captions and restored after them.
  int sub = subplot_page;
  ssubplot(sub, mode_caller);
  int al0 = 0;
  stextalign(al0, mode_stored);
  setalign(align_centre);
  cmplotruninfo10(caption_run_x, caption_y, irep, mode_caller);
  const fsblk1_t& f = fsblk1;
  const sttblk1_t& t = sttblk1;
  setalign(align_left);
  cmplotdatainfo0("FAULT", fsblk2.typfsnam(f.itypfs), fsblk2.filefs, fsblk2.titlefs, f.nfs, caption_fs_x, caption_y,
                  mode_caller);
  setalign(align_right);
  cmplotdatainfo0("STRESS TENSOR", sttblk2.typsttnam(t.itypstt), sttblk2.filestt, sttblk2.titlestt, t.nstt,
                  caption_stt_x, caption_y, mode_caller);
  setalign(al0);
}

void pertensor(int irep, const fsxsttvisit& v) {
  const fsxsttanalyseblk_t& s = fsxsttanalysecom;
  // Every setting and column index goes to the per-tensor pages in one call.
  fsnx1stanalyse1(v.ist01, v.ist02, v.jtheta, v.jphi, v.jpsi, v.jr0, v.jftm, v.jazs, v.jpls, v.jlabelstt,
                  s.iplidstt, v.ifs01, v.ifs02, v.jazi, v.jdip, v.jrak, v.jind, v.inp1, v.inp2, s.iplidfs,
                  s.lnodalboth, s.phi0r, s.tp0, s.s0fixed, s.s0newfrac, s.iplfrln, v.cgftm, v.cdftm, v.icolorl0,
                  v.icolorf0, v.icolort0, s.lsuperpose, irep);
}

// Step 8: every datum of the fault range under every tensor of the range.
void pairstudy(int irep, const fsxsttvisit& v) {
  const fsxsttanalyseblk_t& s = fsxsttanalysecom;
  rule(38);
  // The traction formula is printed once per run, before any pair block.
  for (std::string_view l : {"                |0|               ", "F = s1 * (1-s0) |0| + s1 * s0 * Fr",
                             "                |1|               ", "                                  ",
                             "     |a1|        |b1|             ", "Fr = |a2| - r0 * |b2|             ",
                             "     |a3|        |b3|             "})
    wito({l});
  rule(38);
  // Code 401 asks stt1onfs1 for plot kind 2, and 400 for kind 1.
  const int iplot = irep == 401 ? 2 : 1;
  int al0 = 0;
  stextalign(al0, mode_stored);
  const fsblk1_t& f = fsblk1;
  const sttblk1_t& t = sttblk1;
  for (int ifs00 = v.ifs01; ifs00 <= v.ifs02; ++ifs00) {
    for (int ist00 = v.ist01; ist00 <= v.ist02; ++ist00) {
      const bool first = ist00 == v.ist01 && ifs00 == v.ifs01;
      // Without superposition, every pair after the first starts its own page. With it, all pairs
      // share one page and the run caption is drawn only once.
      if (!s.lsuperpose && !first) newpage();
      fsxsttblock(ist00, v);
      if (iocom.lop) {
        int sub = subplot_page;
        ssubplot(sub, mode_caller);
        if (first || !s.lsuperpose) {
          setalign(align_centre);
          cmplotruninfo10(caption_run_x, caption_y, irep, mode_caller);
        }
        setalign(align_left);
        // The data captions name the datum and the tensor of this pair.
        cmplotdatainfo1("FAULT", fsblk2.typfsnam(f.itypfs), fsblk2.filefs, fsblk2.titlefs, ifs00, f.nfs,
                        caption_fs_x, caption_y, mode_caller);
        setalign(align_right);
        cmplotdatainfo1("STRESS TENSOR", sttblk2.typsttnam(t.itypstt), sttblk2.filestt, sttblk2.titlestt, ist00,
                        t.nstt, caption_stt_x, caption_y, mode_caller);
      }
      // Called for each pair whether or not a plot file is open.
      stt1onfs1(ifs00, ist00, iplot, 1, s.tp0, mode_caller);
    }
  }
  setalign(al0);
}

// An empty set leaves nothing to compute, draw or write.
bool cannotproceed() {
  // Both counts are reported when both sets are empty.
  const bool nofs = fsblk1.nfs < 1, nostt = sttblk1.nstt < 1;
  if (!nofs && !nostt) return false;
  warninghead(id_fsxsttanaly);
  if (nofs) wito({nfs_line, fint(fsblk1.nfs, 6)});
  if (nostt) wito({nstt_line, fint(sttblk1.nstt, 6)});
  wito({"==> CANNOT PROCEED"});
  warningtail00();
  return true;
}

// The steps that follow every code; false on 99.
bool run(int irep, fsxsttvisit& v) {
  if (irep == code_exit) {
    // Puts back the text size taken at entry or when the plot file was opened.
    if (iocom.lop) stextsize(v.rsave1, mode_caller);
    return false;
  }
  // Computing codes stop before any step when a set is empty; the menu loop still goes on.
  if (computecode(irep) && cannotproceed()) return true;
  plotfile(irep, v);
  if (computecode(irep)) {
    if (v.ist02 > v.ntcomp) compute(v);
    // The error names cgftm and cdftm are refreshed on every computing code, whether or not new
    // tensors were computed.
    rfsinv1(v.cgftm, v.cdftm);
  }
  if (axiscode(irep)) setaxes(v);
  // Only the all-tensor pages get their run and data captions here.
  if ((irep == 200 || irep == 201 || irep == 205 || irep == 210) && iocom.lop) caption(irep);
  switch (irep) {
    case 200: case 201: case 205: case 210: fsxsttallpages(irep, v); break;
    case 300: case 301: case 310: case 320: case 330: case 340: case 345: case 346: case 350: case 351:
    case 352: case 360: case 370:
      pertensor(irep, v);
      ssubinfo(id_fsxsttanaly, 1, 0);
      break;
    case 400: case 401: pairstudy(irep, v); break;
    case 100: case 101: {
      int itype = itype_result;
      // Code 100 writes without questions; code 101 goes through the menu mode.
      fsxsttwrite(v.ntcomp, v.ist01, v.ist02, v.ifs01, v.ifs02, itype, irep == 100 ? mode_caller : mode_caller_menu);
      ssubinfo(id_fsxsttanaly, 1, 0);
      break;
    }
    default: break;
  }
  return true;
}

// The last row of a range over n rows (at most nmax); 1, after a box,
// when the set is empty.
int lastrow(int n, int nmax, std::string_view countline) {
  // An empty set still yields a usable range 1..1 after the box; cannotproceed later stops the
  // computing codes.
  if (n >= 1) return std::min(n, nmax);
  countbox(countline, n);
  return 1;
}

// Entry steps 1 to 12; false when a data set is of the wrong type.
bool enter(fsxsttvisit& v) {
  const fsblk1_t& f = fsblk1;
  const sttblk1_t& t = sttblk1;
  // The data types are checked before their columns are looked up, and a wrong fault type returns
  // before the tensor set is examined.
  if (!f.lfsadri) {
    wrongtype(fsblk2.typfsnam(f.itypfs), f.idtypfs(f.itypfs), "NEED FAULT + SLIP DATA");
    return false;
  }
  faultcolumns(v);
  if (!t.lsttsir0) {
    wrongtype(sttblk2.typsttnam(t.itypstt), t.idtypstt(t.itypstt), "NEED R0 + AXIS DATA");
    return false;
  }
  tensorcolumns(v);
  ssubinfo(id_fsxsttanaly, 1, 0);
  srepstereo0(mode_defaults);
  // The r0, global-error and error histograms all get plot type 1.
  for (int ih : {qelhisblk.ihr0, qelhisblk.ihaverr, qelhisblk.iherr}) {
    int ptype = 1;
    shstplotype(ptype, ih, mode_caller);
  }
  int ixax = 0, iyax = 0, il = 0, ir = 0, ib = 0, it = 0, iclip = 0, i0 = 0;
  ftext<boxlablen> blab;
  // Box 1 is reset to its defaults.
  s1bx2d(ixax, iyax, il, ir, ib, it, iclip, i0, blab, 1, mode_defaults);
  if (iocom.lop) {
    stextsize(v.rsave1, mode_stored);
    float h = textheight;
    stextsize(h, mode_caller);
  }
  // Nothing is in the cube yet. Both ranges start as the whole data sets, capped by the array
  // sizes.
  v.ntcomp = 0;
  v.ist01 = 1;
  v.ist02 = lastrow(t.nstt, mstt, nstt_line);
  v.nttd = v.ist02 - v.ist01 + 1;
  v.ifs01 = 1;
  v.ifs02 = lastrow(f.nfs, mfs, nfs_line);
  // The stored misfit settings supply ifp2inva, which the plane range needs next.
  misfitsettings(v, mode_stored);
  refreshplanes(v);
  if (iocom.lop) {
    sfillcolor(v.icolorf0, mode_stored);
    stextcolor(v.icolort0, mode_stored);
    slinecolor(v.icolorl0, mode_stored);
  }
  return true;
}

}  // namespace

void fsxsttplanes(int ifp2inva, bool lnodalboth, int nmultfs, int& inp1, int& inp2) {
  // Only the chosen plane is used when the misfit uses plane 1 or 2 and both planes are not
  // wanted; otherwise all planes are used. For example, ifp2inva 2 gives 2..2, while with
  // lnodalboth set and nmultfs 2 the range is 1..2.
  if ((ifp2inva == 1 || ifp2inva == 2) && !lnodalboth) {
    inp1 = inp2 = ifp2inva;
  } else {
    inp1 = 1;
    inp2 = nmultfs;
  }
}

void fsxsttanalyse(int intera) {
  // The defaults modes only reset the settings and return. Any other mode enters the menu loop,
  // which applies a code's settings and then runs it, until run returns false on the exit code.
  if (loadsdefaults(intera)) {
    submenuhead(id_fsxsttanaly);
    wito({"INITIALIZING PARAMETERS"});
    loaddefaults();
    loadfsxsttparam1();
    return;
  }
  fsxsttvisit v;
  if (!enter(v)) return;
  for (;;) {
    submenuhead(id_fsxsttanaly);
    // The menu body is shown only when level2() is true.
    if (level2()) menubody(v);
    const int irep = yourchoice1();
    settings(irep, v);
    if (!run(irep, v)) break;
  }
}

}  // namespace qel
