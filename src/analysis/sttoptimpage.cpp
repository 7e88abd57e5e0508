// The optimisation page (captions in subplot 16, the fault net in 3, S1, S2,
// S3 in the subplots of the settings, the error curve in strip 13) and the
// console table of each optimised tensor. The error box shows the scanned
// parameter in its storage unit against the global error in degrees.
#include <string>

#include "analysis/sfsinv4.h"
#include "analysis/sttoptim.h"
#include "analysis/sttoptimpage.h"
#include "fault/fstype.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/caption.h"
#include "plot/plotctl.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "plot/usdraw.h"
#include "projection/stereo/dspax.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/spfsadri.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {
namespace {

// Subplots of the page: captions, the fault net and the error curve. The S1, S2 and S3 nets use
// the subplots of the settings.
constexpr int sub_caption = 16;
constexpr int sub_faults = 3;
constexpr int sub_error = 13;
constexpr int iaxr0 = 5, iaxerr = 7, iaxstrike = 10, iaxdip = 11;   // standard axes
constexpr int iaxfre1 = 1, iaxfre2 = 2;                              // free axes
// Top of the error axis in both of its units; optpageaxes keeps the bottom of the stored error
// axis.
constexpr float errtop = 150.0f;       // top of the error axis, degrees
constexpr float trialsize = 0.25f;     // trial symbols, fraction of the symbol size
constexpr int trialdown = 13, trialup = 14;   // plus sign, cross
constexpr int symb_stored = 3, symb_result = 4;   // triangle, square
constexpr int just_centre = -2, just_left = -1, just_right = -3;
// 26 = 1 + 6 + 1 + 8 + 1 + 8 + 1, the width of a tablerow line with its bars, so rows match the
// frame.
constexpr int tablewidth = 26;         // characters of a table line after its blank

void select(int isub) { ssubplot(isub, mode_caller); }

// r0 and any code other than theta, phi and psi use the standard r0 axis; psi uses free axis 1,
// which optpageaxes builds from the dip axis.
int xaxis(int irep) {
  switch (irep) {
    case optim_theta: return iaxstrike;
    case optim_phi: return iaxdip;
    case optim_psi: return iaxfre1;
    default: return iaxr0;
  }
}

void relabel(int iax, std::string_view text) {
  ftext<axislablen> lab(text);
  s1axlabel(lab, iax, mode_caller);
}

// Axis iax from the stored axis from, with new bounds and label.
void axisfrom(int from, int iax, float u1, float u2, float w1, float w2, std::string_view text, bool lower) {
  // Reads every setting of axis from, replaces the upper bounds (and the lower ones when lower is
  // set) and the label, and writes the result as axis iax, leaving axis from as it was. For psi
  // the first pair of bounds is -pi/2..pi/2 and the second -90..90.
  float a1 = 0, a2 = 0, b1 = 0, b2 = 0, wd = 0, wsiz = 0;
  ftext<axislablen> lab;
  int ndig = 0, nsint = 0, nlab = 0;
  s1axis1(a1, a2, b1, b2, wd, wsiz, lab, ndig, nsint, nlab, from, mode_stored);
  if (lower) {
    a1 = u1;
    b1 = w1;
  }
  a2 = u2;
  b2 = w2;
  lab = text;
  s1axis1(a1, a2, b1, b2, wd, wsiz, lab, ndig, nsint, nlab, iax, mode_caller);
}

void label(std::string_view text, int slot) {
  ftext<stereolabellen> t(text);
  int ion = 1, ilab = slot;
  srepstereolabel1(t, ion, ilab, mode_caller);
}

// One call per drawn plane inp1..inp2, all into the fault subplot, each with that plane's azimuth,
// dip and rake columns and the shared index column.
void faultnets() {
  const fsblk1_t& f = fsblk1;
  const sttoptimvis_t& v = sttoptimvis;
  int pair[2] = {f.isymbfs(1), f.isymbfs(2)};
  for (int p = v.inp1; p <= v.inp2; ++p) {
    int itype = fsplot_faultslip;
    spfsadri(itype, sub_faults, pair, sttoptimcom.iplidfs, f.rfs.col(v.jazi(p)), f.rfs.col(v.jdip(p)),
             f.rfs.col(v.jrak(p)), f.ifs.col(v.jind), f.nfs, fsblk2.titlefs.view(), fsblk2.filefs.view(),
             mode_caller);
  }
}

// The alignment in force is saved first and put back last. The run info and title are centred at x
// 10.5, the fault data info is left-aligned at x 2, and the tensor info is right-aligned at x 19.
void captions(int irep, std::string_view title) {
  select(sub_caption);
  int saved = 0;
  stextalign(saved, mode_stored);
  int just = just_centre;
  stextalign(just, mode_caller);
  cmplotruninfo10(10.5f, 28.0f, irep, mode_caller);
  cmtext2(10.5f, 26.5f, title);
  just = just_left;
  stextalign(just, mode_caller);
  cmplotdatainfo0("FAULT", fsblk2.typfsnam(fsblk1.itypfs).view(), fsblk2.filefs.view(), fsblk2.titlefs.view(),
                  fsblk1.nfs, 2.0f, 28.0f, mode_caller);
  just = just_right;
  stextalign(just, mode_caller);
  cmplotdatainfo0("STRESS TENSOR", sttblk2.typsttnam(sttblk1.itypstt).view(), sttblk2.filestt.view(),
                  sttblk2.titlestt.view(), sttblk1.nstt, 19.0f, 28.0f, mode_caller);
  stextalign(saved, mode_caller);
}

void linecolor(int icolor) { slinecolor(icolor, mode_caller); }

// Axis k of row i, with its id when the settings ask.
void oneaxis(int k, int i, int id) {
  const sttoptimvis_t& v = sttoptimvis;
  const float* az = sttblk1.rstt.col(v.jazs(k), i);
  const float* pl = sttblk1.rstt.col(v.jpls(k), i);
  if (sttoptimcom.iplidstt == 1) dspaxfapin(az, pl, &id, 1);
  else dspaxfapn(az, pl, 1);
}

// One symbol at the row's scanned parameter, the column optcolumn gives for irep, against its fit
// measure, in the error box's units.
void point(int irep, int i, int isymb) {
  ssymboltype(isymb, mode_caller);
  ussymbol(sttblk1.rstt.col(optcolumn(irep), i), sttblk1.rstt.col(sttoptimvis.jftm, i), 1);
}

// "|", the name in 6, "|", two values in 8 each, "|".
void tablerow(std::string_view name, const std::string& a, const std::string& b) {
  wito({"|" + sys::fA(name, 6) + "|" + a + "|" + b + "|"});
}

}  // namespace

// Theta and phi only relabel their standard axes, psi gets free axis 1, and r0 keeps its axis as
// stored. The error axis becomes free axis 2, labelled with the global error name from rfsinv1 and
// topped at 150. The box's stored user frame is then read, its bounds are replaced by those of the
// two axes, and it is written back, so later points in strip 13 fall on these scales.
void optpageaxes(int irep) {
  if (irep == optim_theta) relabel(iaxstrike, "Theta");
  else if (irep == optim_phi) relabel(iaxdip, "Phi");
  else if (irep == optim_psi)
    axisfrom(iaxdip, iaxfre1, -anglerad.pi1o2, anglerad.pi1o2, -90.0f, 90.0f, "Psi", true);
  ftext<optimtitlelen> globerr;
  ftext<16> dataerr;
  rfsinv1(globerr, dataerr);
  axisfrom(iaxerr, iaxfre2, 0.0f, errtop, 0.0f, errtop, globerr.view(), false);
  select(sub_error);
  int ix = xaxis(irep), iy = iaxfre2;
  s1bx2ax(ix, iy, 1, mode_caller);
  float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
  int ixy = 0;
  sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, mode_stored);
  g1axbd(u1, u2, ix);
  g1axbd(v1, v2, iaxfre2);
  ixy = 0;
  sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, mode_caller);
}

// The first tensor of a run always draws the frame. Later ones draw nothing when superposing;
// otherwise they start a new page and redraw it.
void optpageframe(int irep, bool first, std::string_view title) {
  const sttoptimblk_t& s = sttoptimcom;
  if (!first && !s.lsuperpose) newpage();
  if (!first && s.lsuperpose) return;
  captions(irep, title);
  faultnets();
  // The corner labels are cleared before the file and title labels are set for the three nets.
  srepstereo0(stereo_clearcorners);
  label(sttblk2.filestt.view(), slot_upleft);
  label(sttblk2.titlestt.view(), slot_lowleft);
  for (int k = 1; k <= 3; ++k) {
    select(s.isubplt(k));
    label(s.plotnam(k).view(), slot_lowright);
    repstereo();
  }
  select(sub_error);
  d1bx2d(1);
}

// For each net, axis k of the stored tensor t is drawn in the first colour with its id, and axis k
// of the result r in the second colour with r as its id. The n trials from row q0 follow in the
// colour kept at the visit start, with symbols a quarter of the current size, which is put back
// after. The error box then gets t, r and the curve through the trials, so rows q0..q0+n-1 must
// hold the scan in order.
void optpageplots(int irep, int t, int r, int q0, int n) {
  const sttoptimblk_t& s = sttoptimcom;
  const sttoptimvis_t& v = sttoptimvis;
  sttblk1_t& b = sttblk1;
  for (int k = 1; k <= 3; ++k) {
    select(s.isubplt(k));
    int down = b.isymbstt(2 * k - 1), up = b.isymbstt(2 * k);
    sdspaxsymb(down, up, mode_caller);
    linecolor(s.icolor(1));
    oneaxis(k, t, b.istt(t, v.jidstt));
    linecolor(s.icolor(2));
    oneaxis(k, r, r);
    down = trialdown;
    up = trialup;
    sdspaxsymb(down, up, mode_caller);
    linecolor(v.rsave2);
    float size = 0.0f;
    ssymbolsize(size, mode_stored);
    float small = trialsize * size;
    ssymbolsize(small, mode_caller);
    dspaxfapn(b.rstt.col(v.jazs(k), q0), b.rstt.col(v.jpls(k), q0), n);
    ssymbolsize(size, mode_caller);
  }
  select(sub_error);
  linecolor(s.icolor(1));
  point(irep, t, symb_stored);
  linecolor(s.icolor(2));
  point(irep, r, symb_result);
  linecolor(v.rsave2);
  usline(b.rstt.col(optcolumn(irep), q0), b.rstt.col(v.jftm, q0), n);
}

// Angles show in degrees through deg, while r0 and the fit measure show as stored; improved false
// adds the no-improvement line before the closing frame.
void opttable(int t, int r, bool improved) {
  const sttoptimvis_t& v = sttoptimvis;
  const sttblk1_t& b = sttblk1;
  const std::string frame(tablewidth, '=');
  std::string lab = sttblk2.cstt(r, v.jlabstt).trim();
  lab = std::string(trimmed(lab));
  wito({frame});
  wito({"|" + sys::fA(lab, 24) + "|"});
  wito({"|------------------------|"});
  wito({"|Tensor| Initial|   Final|"});
  wito({"|========================|"});
  tablerow("nb", sys::fI(t, 8), sys::fI(r, 8));
  tablerow("id", sys::fI(b.istt(t, v.jidstt), 8), sys::fI(b.istt(r, v.jidstt), 8));
  const auto real = [&](std::string_view name, int j, int d, bool angle) {
    const float a = b.rstt(t, j), c = b.rstt(r, j);
    tablerow(name, sys::fF(angle ? deg(a) : a, 8, d), sys::fF(angle ? deg(c) : c, 8, d));
  };
  real("r0", v.jr0, 5, false);
  real("theta", v.jtheta, 3, true);
  real("phi", v.jphi, 3, true);
  real("psi", v.jpsi, 3, true);
  real("ftm", v.jftm, 3, false);
  if (!improved) {
    wito({"|========================|"});
    wito({"|###  NO IMPROVEMENT  ###|"});
  }
  wito({frame});
}

}  // namespace qel
