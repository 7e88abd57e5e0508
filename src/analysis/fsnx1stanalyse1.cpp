// The per-tensor analysis pages: for each tensor of a range a console
// summary and one page (captions, faults coloured by error class, the
// tensor's axes, and the panels of the menu code: Mohr diagram with
// friction lines, error histogram, boxes of per-fault values against the
// fault number). Angles in radians, errors in degrees; reduced stresses in
// units of s1 - s3. Scratch: fault-slip real columns 10..12 and integer
// columns 2 and 3.
#include <cmath>
#include <string>

#include "analysis/fsnx1stanalyse1.h"
#include "analysis/fsxstt.h"
#include "analysis/fsxsttanalysepages.h"
#include "analysis/fsxsttparam1.h"
#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/runinfo.h"
#include "histo/ghstsize.h"
#include "histo/hstadd.h"
#include "histo/hstclear.h"
#include "histo/hstcompend.h"
#include "histo/hstfrmplt.h"
#include "histo/hstvalplt.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/axes/intaxis.h"
#include "plot/caption.h"
#include "plot/plotctl.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "plot/usdraw.h"
#include "projection/stereo/dspax.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/spfsadri.h"
#include "projection/stereo/sqelhst.h"
#include "stress/srepmohr.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {
namespace {

constexpr procid id_fsnx1stanal{"fsnx1stanal", " 1.3", "26-05-2009"};
// Axis numbers handed to the axis and box routines; panels that rescale a value borrow the
// settings of another axis but write the result into iaxfre1.
constexpr int iaxfre1 = 1, iaxfs = 3, iaxr0 = 5, iaxs0 = 6, iaxerr = 7, iaxrak1 = 12;   // standard axes
// Overwritten on every pass: column 10 holds the fault numbers (the X of every box), and columns
// 11 and 12 hold a per-plane value of plane 1 and plane 2 (see j0).
constexpr int jrfswsp1 = 10, jrfswsp2 = 11, jrfswsp3 = 12;   // real scratch columns of the fault set
// Column 2 holds the plane colour (colour code 1) or the class subplot (classnets); column 3 holds
// the error-class colour filled by errorclasses.
constexpr int jifswsp1 = 2, jifswsp2 = 3;                     // integer scratch columns
// Two subplots for spfsadris: one for good faults, one for bad faults.
constexpr int msplt = 2;
constexpr int sub_caption = 16;
constexpr int just_left = -1, just_centre = -2, just_right = -3;
// 0.6 is the starting value of the s0 minimum, so the s0 axis never starts above 0.6; the axis
// always ends at 1.1.
constexpr float s0axisstart = 0.6f, s0axistop = 1.1f;
// The mu maximum starts at 1, so the mu axis top is at least 1.1.
constexpr float muaxisstart = 1.0f;
constexpr int intaxis_rule = 200;
constexpr int mohrsymbol = 0;                                 // circle
constexpr float r0marksize = 0.1f;
// r0mark draws the r0 reference line; r0symb1 and r0symb2 are the symbols of plane 1 and plane 2
// in the r0 panel.
constexpr int r0mark = -8, r0symb1 = 3, r0symb2 = 4;

// The panels of each menu code and their subplots (0: not drawn).
struct pagecode {
  // Each int field is a subplot number, 0 meaning the panel is not drawn; the bools switch panels
  // that pick their own subplots.
  int irep;
  bool faultnet, classnets;
  int axes, mohr, histo, errbox;
  bool rakediff;
  int cum, s0, r0, mu, rakes;
};
// For example, 345 draws the axes in 2, Mohr in 7, s0 in 27, mu in 28, the error box in 29 and the
// rakes in 30.
constexpr pagecode pages[] = {
    {300, true, false, 6, 14, 13, 0, false, 0, 0, 0, 0, 0},
    {301, true, false, 6, 14, 0, 13, false, 0, 0, 0, 0, 0},
    {310, true, false, 6, 0, 0, 13, false, 14, 0, 0, 0, 0},
    {320, true, false, 6, 0, 0, 13, false, 0, 14, 0, 0, 0},
    {330, true, false, 6, 0, 0, 13, false, 0, 0, 14, 0, 0},
    {340, true, false, 6, 14, 0, 0, false, 0, 0, 0, 13, 0},
    {345, true, false, 2, 7, 0, 29, false, 0, 27, 0, 28, 30},
    {346, true, false, 2, 7, 29, 0, false, 0, 27, 0, 28, 30},
    {350, false, false, 0, 0, 0, 13, true, 0, 0, 0, 0, 0},
    {351, false, false, 0, 0, 0, 13, false, 0, 14, 15, 0, 0},
    {352, false, false, 0, 0, 0, 13, false, 0, 0, 0, 15, 14},
    {360, false, true, 0, 0, 0, 0, false, 0, 0, 0, 0, 0},
    {370, true, false, 6, 0, 0, 13, false, 0, 0, 0, 0, 14},
};
// A menu code missing from the table still gets the console summary and captions, but no panel.
constexpr pagecode nopanel{0, false, false, 0, 0, 0, 0, false, 0, 0, 0, 0, 0};

// Linear search; the first entry with the code wins.
const pagecode& panelsof(int irep) {
  for (const pagecode& c : pages)
    if (c.irep == irep) return c;
  return nopanel;
}

// The arguments of a call and the pass under way.
struct pass {
  // ist00 is the tensor drawn now, ist01 the first of the range.
  int ist00, ist01;
  int jr0, jftm, jtheta, jphi, jpsi;
  const farr<int, 3>& jazs;
  const farr<int, 3>& jpls;
  int iplidstt;
  const farr<int, 2>& jazi;
  const farr<int, 2>& jdip;
  const farr<int, 2>& jrak;
  int jind, inp1, inp2, iplidfs;
  bool lnodalboth;
  float phi0r, tp0, s0fixed, s0newfrac;
  int iplfrln;
  std::string_view cdftm;
  int icolorl0, icolorf0, icolort0;
  bool lsuperpose;
  int irep;
  int nfs00;
  // With superposition only the first tensor draws frames, tensor-independent nets and fault
  // captions; later tensors draw onto them.
  bool frame() const { return ist00 == ist01 || !lsuperpose; }
  // Error-cube layer k of the current tensor: element i - 1 belongs to fault i.
  const float* layer(int k) const { return fsxsttblk.rfsxstt.col(ist00, k); }
};

void select(int isub) { ssubplot(isub, mode_caller); }
void linecolor(int c) { slinecolor(c, mode_caller); }
void fillcolor(int c) { sfillcolor(c, mode_caller); }
void textcolor(int c) { stextcolor(c, mode_caller); }
void align(int j) { stextalign(j, mode_caller); }

// Console lines only; stored angles are radians and are shown in degrees.
void summary(const pass& s) {
  const sttblk1_t& t = sttblk1;
  const int i = s.ist00;
  const std::string eq(20, '=');
  wito({eq});
  wito({"Stress tensor no.", fint(i, 6)});
  wito({std::string(sttblk2.varsttnam(t.ivftm).view()) + " =", freal(t.rstt(i, s.jftm), 7, 2)});
  wito({"r0  =", freal(t.rstt(i, s.jr0), 6, 3)});
  wito({sys::fA("theta", 6), sys::fA("phi", 6), sys::fA("psi", 6)});
  wito({freal(deg(t.rstt(i, s.jtheta)), 6, 1), freal(deg(t.rstt(i, s.jphi)), 6, 1),
        freal(deg(t.rstt(i, s.jpsi)), 6, 1)});
  wito({sys::fA("  Si  ", 6), sys::fA("azimuth", 6), sys::fA("plunge", 6)});
  for (int k = 1; k <= 3; ++k)
    wito({"  " + fint(k, 2) + "  ", freal(deg(t.rstt(i, s.jazs(k))), 6, 1), freal(deg(t.rstt(i, s.jpls(k))), 6, 1)});
  wito({eq});
}

// The alignment is read first and restored at the end, so the caller's text alignment survives.
void captions(const pass& s) {
  int saved = 0;
  stextalign(saved, mode_stored);
  select(sub_caption);
  const fsblk1_t& f = fsblk1;
  const sttblk1_t& t = sttblk1;
  align(just_right);
  cmplotdatainfo1("STRESS TENSOR", sttblk2.typsttnam(t.itypstt).view(), sttblk2.filestt.view(),
                  sttblk2.titlestt.view(), s.ist00, t.nstt, 19.0f, 28.0f, mode_caller);
  if (s.frame()) {
    align(just_centre);
    cmplotruninfo10(10.5f, 28.0f, s.irep, mode_caller);
    align(just_left);
    cmplotdatainfo0("FAULT", fsblk2.typfsnam(f.itypfs).view(), fsblk2.filefs.view(), fsblk2.titlefs.view(), f.nfs,
                    2.0f, 28.0f, mode_caller);
    // Code 360 splits faults at rvaluelevel(2), the same bound classnets uses, and labels both
    // halves.
    if (s.irep == 360) {
      align(just_centre);
      ftext<9> bound;
      int nb = 0;
      real2charf1(bound, nb, 1, 9, fsxsttparam1.rvaluelevel(2));
      const std::string name(trimmed(s.cdftm));
      const std::string b(trimmed(bound.view()));
      cmtext2(6.5f, 26.5f, ftext<35>(name + " =< " + b).view());
      cmtext2(14.5f, 26.5f, ftext<35>(name + " > " + b).view());
    }
  }
  stextalign(saved, mode_caller);
}

// The error class of every fault under the tensor of the pass, into
// integer column 3; a fault off the scale gets colour 0 after a box.
void errorclasses(const pass& s) {
  fsblk1_t& f = fsblk1;
  const fsxsttparam1_t& c = fsxsttparam1;
  const float* e = s.layer(fsxsttblk.kerror);
  for (int i = 1; i <= f.nfs; ++i) {
    const int k = fsxsttlevel(e[i - 1]);
    f.ifs(i, jifswsp2) = c.ivaluelevel(k);
    if (k != 0) continue;
    errorhead(id_fsnx1stanal);
    wito({"fault slip index =", fint(i, 6)});
    wito({"stress     index =", fint(s.ist00, 6)});
    wito({"Error     =", freal(e[i - 1], 10, 3)});
    wito({"Error max =", freal(c.rvaluelevel(mlevel), 10, 3)});
    wito({"Error min =", freal(c.rvaluelevel(0), 10, 3)});
    wito({"=> ERROR IS OUT OF RANGE"});
    wito({"=> USING COLOR =", fint(c.ivaluelevel(0), 6)});
    errortail00();
  }
}

void faultnet(const pass& s) {
  fsblk1_t& f = fsblk1;
  const int code = fsxsttparam1.icolorcode;
  // Codes 0 and 1 draw a net that does not depend on the tensor, so superposed passes skip it;
  // code 2 colours by error and redraws every pass.
  if ((code == 0 || code == 1) && !s.frame()) return;
  // Any other colour code draws no net.
  if (code < 0 || code > 2) return;
  for (int p = s.inp1; p <= s.inp2; ++p) {
    int itype = fsplot_faultslip;
    int pair[2] = {f.isymbfs(5), f.isymbfs(6)};
    const float* azi = f.rfs.col(s.jazi(p));
    const float* dip = f.rfs.col(s.jdip(p));
    const float* rak = f.rfs.col(s.jrak(p));
    const int* id = f.ifs.col(s.jind);
    if (code == 0) {
      spfsadri(itype, 3, pair, s.iplidfs, azi, dip, rak, id, f.nfs, fsblk2.titlefs.view(), fsblk2.filefs.view(),
               mode_caller);
      continue;
    }
    // Code 1 gives every fault the colour of plane p via integer column 2, so the coloured routine
    // serves both codes.
    if (code == 1)
      for (int i = 1; i <= f.nfs; ++i) f.ifs(i, jifswsp1) = fsxsttparam1.icolornp(p);
    const int* colours = f.ifs.col(code == 1 ? jifswsp1 : jifswsp2);
    spfsadric(itype, 3, pair, s.iplidfs == 1 ? 3 : 2, azi, dip, rak, id, colours, f.nfs, fsblk2.titlefs.view(),
              fsblk2.filefs.view(), mode_caller);
  }
}

// Good faults left, bad faults (and errors without value) right; rows of
// planes with slips, poles and slip vectors from the top.
void classnets(const pass& s) {
  fsblk1_t& f = fsblk1;
  const fsxsttparam1_t& c = fsxsttparam1;
  const float bound = c.rvaluelevel(2);
  const float* e = s.layer(fsxsttblk.kerror);
  // A fault's class is 4 when its error is at most the bound, else 7; a NaN error fails the
  // comparison and lands with the bad faults.
  int isplt[msplt] = {4, 7};
  for (int i = 1; i <= f.nfs; ++i) f.ifs(i, jifswsp1) = e[i - 1] <= bound ? 4 : 7;
  // Each row lowers both subplot numbers and every fault's class by one, so row 1 uses subplots 3
  // and 6, row 2 uses 2 and 5, row 3 uses 1 and 4, and each fault's column value stays equal to
  // its subplot.
  for (int row = 1; row <= 3; ++row) {
    for (int& k : isplt) --k;
    for (int i = 1; i <= f.nfs; ++i) --f.ifs(i, jifswsp1);
    for (int p = s.inp1; p <= s.inp2; ++p) {
      if (c.icolorcode != 0) {
        fillcolor(c.icolornp(p));
        linecolor(c.icolornp(p));
      }
      int itype = row;
      // Row r uses symbol pair 2r-1, 2r of the fault set.
      int pair[2] = {f.isymbfs(2 * row - 1), f.isymbfs(2 * row)};
      spfsadris(itype, isplt, msplt, pair, s.iplidfs, f.rfs.col(s.jazi(p)), f.rfs.col(s.jdip(p)),
                f.rfs.col(s.jrak(p)), f.ifs.col(s.jind), f.ifs.col(jifswsp1), f.nfs, fsblk2.titlefs.view(),
                fsblk2.filefs.view(), mode_caller);
    }
  }
  if (c.icolorcode != 0) {
    fillcolor(s.icolorf0);
    linecolor(s.icolorl0);
  }
}

void mohr(const pass& s, int isub) {
  fsblk1_t& f = fsblk1;
  fsxsttparam1_t& c = fsxsttparam1;
  select(isub);
  // Window x 0..1, y 0..0.5 in reduced stress, flag 1.
  panelwindow(0.0f, 1.0f, 0.0f, 0.5f, 1);
  repmohr2(sttblk1.rstt(s.ist00, s.jr0));
  if (s.iplfrln >= 1) {
    // Friction-line parameter 2 sin phi / (1 + sin phi): mu 0.6 gives phi about 31 degrees, sin
    // about 0.514, so about 0.679; iplfrln (1 to 3) sets how many parameters s0line gets.
    c.rpar1(1) = 2.0f * std::sin(s.phi0r) / (1.0f + std::sin(s.phi0r));
    if (s.iplfrln >= 2) c.rpar1(2) = 1.0f;
    if (s.iplfrln >= 3) c.rpar1(3) = s.s0newfrac;
    s0line(s.tp0, &c.rpar1(1), s.iplfrln);
  }
  int symb = mohrsymbol;
  ssymboltype(symb, mode_caller);
  const bool ids = s.iplidfs == 1;
  const int* id = f.ifs.col(s.jind);
  // Draws n points from index i0, with fault numbers when ids are shown; n below 1 draws nothing.
  const auto points = [&](const float* x, const float* y, int i0, int n) {
    if (n < 1) return;
    if (ids) ussymnb(x + i0, y + i0, id + i0, n);
    else ussymbol(x + i0, y + i0, n);
  };
  // The friction lines are already drawn; only the points depend on the colour code.
  const int code = c.icolorcode;
  if (code < 0 || code > 2) return;
  int last = 0;
  if (code == 2) slinecolor(last, mode_stored);
  for (int p = s.inp1; p <= s.inp2; ++p) {
    const float* sn = s.layer(fsxsttblk.ksign(p));
    const float* tau = s.layer(fsxsttblk.ktau(p));
    if (code == 0) {
      points(sn, tau, 0, f.nfs);
    } else if (code == 1) {
      fillcolor(c.icolornp(p));
      if (ids) textcolor(c.icolornp(p));
      linecolor(c.icolornp(p));
      points(sn, tau, 0, f.nfs);
    } else {
      // Code 2 draws fault by fault and switches colours only when the class colour differs from
      // the previous fault's.
      for (int i = 1; i <= f.nfs; ++i) {
        const int ci = f.ifs(i, jifswsp2);
        if (ci != last) {
          fillcolor(ci);
          if (ids) textcolor(ci);
          linecolor(ci);
          last = ci;
        }
        points(sn, tau, i - 1, 1);
      }
    }
  }
  // Code 0 changed no colour, so nothing needs restoring.
  if (code == 0) return;
  if (ids) textcolor(s.icolort0);
  fillcolor(s.icolorf0);
  linecolor(s.icolorl0);
}

// The error histogram is rebuilt from the current tensor's errors on every pass, and its own
// extent sets the window.
void histogram(const pass& s, int isub) {
  int ih = qelhisblk.iherr;
  hstclear(ih);
  if (fsblk1.nfs > 0) hstadd(s.layer(fsxsttblk.kerror), fsblk1.nfs, ih);
  hstcompend(ih);
  select(isub);
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  ghstsize(x1, x2, y1, y2, ih);
  panelwindow(x1, x2, y1, y2, 0);
  hstfrmplt(ih);
  hstvalplt(ih);
}

// Column 10 = the fault numbers, the X of every box.
void faultnumbers() {
  fsblk1_t& f = fsblk1;
  for (int i = 1; i <= f.nfs; ++i) f.rfs(i, jrfswsp1) = static_cast<float>(i);
}

// One curve against the fault number; a value that is not finite breaks it.
void curve(const float* y) {
  const fsblk1_t& f = fsblk1;
  const float* x = f.rfs.col(jrfswsp1);
  int i0 = 0;
  // The loop runs one step past the last fault to flush the final run. With y = {1, NaN, 2, 3}: at
  // i = 1 the run of one point is skipped, i0 becomes 2, and at i = 4 points 3 and 4 are joined.
  for (int i = 0; i <= f.nfs; ++i) {
    if (i < f.nfs && std::isfinite(y[i])) continue;
    if (i - i0 >= 2) usline(x + i0, y + i0, i - i0);
    i0 = i + 1;
  }
}

// Per-plane curves in the plane colours, the line colour restored.
template <class Column>
void planecurves(const pass& s, Column column) {
  // Plane p's curve takes the plane colour; the caller's line colour is put back afterwards.
  for (int p = s.inp1; p <= s.inp2; ++p) {
    linecolor(fsxsttparam1.icolornp(p));
    curve(column(p));
  }
  linecolor(s.icolorl0);
}

void relabel(int iax, std::string_view text) {
  ftext<axislablen> lab(text);
  s1axlabel(lab, iax, mode_caller);
}

void errbox(const pass& s, int isub) {
  select(isub);
  if (s.frame()) {
    relabel(iaxerr, s.cdftm);
    boxpanel(iaxfs, iaxerr, 0);
  }
  faultnumbers();
  // With both nodal planes, each plane's rake difference is drawn first; the error curve then
  // follows in the current line colour.
  if (s.lnodalboth) planecurves(s, [&s](int p) { return s.layer(fsxsttblk.kdrake(p)); });
  curve(s.layer(fsxsttblk.kerror));
}

void rakediff(const pass& s) {
  faultnumbers();
  ftext<25> cca25;
  // Reads the fault-number axis label (mode_stored) so the per-plane relabelling can be undone at
  // the end.
  s1axlabel(cca25, iaxfs, mode_stored);
  for (int p = s.inp1; p <= s.inp2; ++p) {
    // Plane 1 draws in subplot 15, plane 2 in 14.
    select(16 - p);
    if (s.frame()) {
      if (fsblk1.nmultfs > 1) relabel(iaxfs, p == 1 ? "First nodal plane nb" : "Second nodal plane nb");
      else relabel(iaxfs, cca25.view());
      relabel(iaxerr, p == 1 ? "P1 Rake Difference (\xA1)" : "P2 Rake Difference (\xA1)");
      boxpanel(iaxfs, iaxerr, 0);
    }
    curve(s.layer(fsxsttblk.kdrake(p)));
  }
  relabel(iaxfs, cca25.view());
}

// Axis 1 from the definition of axis from, with the fields a panel changes.
struct axisdef {
  float u1, u2, w1, w2, wd, wsiz;
  ftext<axislablen> wlab;
  int ndig, nsint, nblab;
};
// Reads the full definition of axis iax; writeaxis1 stores the changed copy as axis 1, leaving iax
// as it was.
axisdef readaxis(int iax) {
  axisdef a{};
  s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, a.wsiz, a.wlab, a.ndig, a.nsint, a.nblab, iax, mode_stored);
  return a;
}
void writeaxis1(axisdef a) {
  s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, a.wsiz, a.wlab, a.ndig, a.nsint, a.nblab, iaxfre1, mode_caller);
}

void cumulative(const pass& s) {
  fsblk1_t& f = fsblk1;
  const float* e = s.layer(fsxsttblk.kerror);
  float total = 0.0f;
  for (int i = 1; i <= f.nfs; ++i) {
    f.rfs(i, jrfswsp1) = static_cast<float>(i);
    // Running sum of errors in column 11: errors 10, 20, 5 give 10, 30, 35; the last sum is the
    // total.
    f.rfs(i, jrfswsp2) = i == 1 ? e[0] : f.rfs(i - 1, jrfswsp2) + e[i - 1];
    total = f.rfs(i, jrfswsp2);
  }
  select(14);
  int lo = 0, hi = 0, step = 0, nsub = 0, nlab = 0;
  // Total 35 gives a top of 60, so the integer axis runs from 0 to 60.
  int2ax2(lo, hi, step, nsub, nlab, 0, cumaxistop(total), 0, intaxis_rule);
  axisdef a = readaxis(iaxerr);
  a.u1 = a.w1 = static_cast<float>(lo);
  a.u2 = a.w2 = static_cast<float>(hi);
  a.wd = static_cast<float>(step);
  a.nsint = nsub;
  a.wlab = "Cumulative Error (\xA1)";
  writeaxis1(a);
  boxpanel(iaxfs, iaxfre1, 0);
  curve(f.rfs.col(jrfswsp2));
}

// Plane 1 values go to column 11, plane 2 values to column 12; plane numbers above 2 have no
// column.
const int j0[2] = {jrfswsp2, jrfswsp3};

// Columns 11 and 12: the value of each fault of plane 1 and plane 2.
template <class Value>
void activation(const pass& s, Value value) {
  fsblk1_t& f = fsblk1;
  for (int p = s.inp1; p <= s.inp2; ++p) {
    const float* tau = s.layer(fsxsttblk.ktau(p));
    const float* sn = s.layer(fsxsttblk.ksign(p));
    for (int i = 1; i <= f.nfs; ++i) f.rfs(i, j0[p - 1]) = value(tau[i - 1], sn[i - 1]);
  }
}

// The lowest (highest) value of columns 11 and 12 and start; values without
// a number never count.
template <class Pick>
float extreme(const pass& s, float start, Pick pick) {
  const fsblk1_t& f = fsblk1;
  float r = start;
  for (int p = s.inp1; p <= s.inp2; ++p)
    for (int i = 1; i <= f.nfs; ++i)
      if (pick(f.rfs(i, j0[p - 1]), r)) r = f.rfs(i, j0[p - 1]);
  return r;
}

void s0panel(const pass& s, int isub) {
  fsblk1_t& f = fsblk1;
  activation(s, [&s](float tau, float sn) { return s0activ(tau, sn, s.tp0); });
  // Lowest s0 over both planes and 0.6, e.g. 0.47, which s0axislow turns into 0.4.
  float lo = extreme(s, s0axisstart, [](float v, float r) { return r > v; });
  lo = s0axislow(lo);
  select(isub);
  axisdef a = readaxis(iaxs0);
  a.u1 = a.w1 = lo;
  a.u2 = a.w2 = s0axistop;
  a.wlab = "s0 to activate";
  writeaxis1(a);
  boxpanel(iaxfs, iaxfre1, 0);
  faultnumbers();
  planecurves(s, [&f](int p) { return f.rfs.col(j0[p - 1]); });
}

void r0panel(const pass& s, int isub) {
  fsblk1_t& f = fsblk1;
  select(isub);
  if (s.frame()) {
    axisdef a = readaxis(iaxr0);
    a.u1 = a.w1 = -0.1f;
    a.u2 = a.w2 = 1.1f;
    a.wd = 0.2f;
    a.nsint = 2;
    a.wlab = "r0 to match slip";
    writeaxis1(a);
    boxpanel(iaxfs, iaxfre1, 0);
  }
  float size0 = 0.0f;
  int type0 = 0;
  ssymbolsize(size0, mode_stored);
  ssymboltype(type0, mode_stored);
  float size = r0marksize;
  int type = r0mark;
  ssymbolsize(size, mode_caller);
  ssymboltype(type, mode_caller);
  const float r0 = sttblk1.rstt(s.ist00, s.jr0);
  // A horizontal mark at the tensor's r0, from 0.25 to nfs + 0.75, framing all fault numbers.
  const float xm[2] = {0.25f, static_cast<float>(f.nfs) + 0.75f}, ym[2] = {r0, r0};
  ussymbol(xm, ym, 2);
  faultnumbers();
  for (int p = s.inp1; p <= s.inp2; ++p) {
    linecolor(fsxsttparam1.icolornp(p));
    type = p == 1 ? r0symb1 : r0symb2;
    ssymboltype(type, mode_caller);
    // The r0 that would match each fault's slip, plotted as symbols, not lines.
    if (f.nfs > 0) ussymbol(f.rfs.col(jrfswsp1), s.layer(fsxsttblk.kr0match(p)), f.nfs);
  }
  linecolor(s.icolorl0);
  ssymbolsize(size0, mode_caller);
  ssymboltype(type0, mode_caller);
}

void mupanel(const pass& s, int isub) {
  fsblk1_t& f = fsblk1;
  activation(s, [&s](float tau, float sn) { return muactiv(tau, sn, s.s0fixed); });
  const float up = extreme(s, muaxisstart, [](float v, float r) { return v > r; });
  select(isub);
  axisdef a = readaxis(iaxr0);
  a.u1 = a.w1 = 0.0f;
  a.u2 = a.w2 = muaxistop(up);
  a.wd = 0.1f;
  a.ndig = 1;
  a.nsint = 2;
  a.wlab = "mu to activate";
  writeaxis1(a);
  boxpanel(iaxfs, iaxfre1, 0);
  faultnumbers();
  planecurves(s, [&f](int p) { return f.rfs.col(j0[p - 1]); });
}

void rakes(const pass& s, int isub) {
  select(isub);
  relabel(iaxrak1, "Rake");
  boxpanel(iaxfs, iaxrak1, 0);
  faultnumbers();
  for (int p = s.inp1; p <= s.inp2; ++p) {
    linecolor(fsxsttparam1.icolornp(p));
    curve(s.layer(fsxsttblk.kprake(p)));
    curve(fsblk1.rfs.col(s.jrak(p)));
  }
  linecolor(s.icolorl0);
}

void onepass(const pass& s) {
  summary(s);
  if (s.ist00 > s.ist01 && !s.lsuperpose) newpage();
  captions(s);
  // Must run before the panels: the net and the Mohr points of colour code 2 read the colours in
  // integer column 3.
  if (fsxsttparam1.icolorcode == 2) errorclasses(s);
  const pagecode& c = panelsof(s.irep);
  // The s0 and mu panels need one scratch column per plane, of which there are two.
  const bool activ = fsblk1.nmultfs <= 2;
  if (c.faultnet) faultnet(s);
  if (c.classnets) classnets(s);
  if (c.axes) tensoraxesnet(c.axes, s.ist00, s.jazs, s.jpls, s.jr0, s.iplidstt == 1);
  if (c.mohr) mohr(s, c.mohr);
  if (c.histo) histogram(s, c.histo);
  if (c.errbox) errbox(s, c.errbox);
  if (c.rakediff) rakediff(s);
  if (c.cum) cumulative(s);
  if (c.s0 && activ) s0panel(s, c.s0);
  if (c.r0) r0panel(s, c.r0);
  if (c.mu && activ) mupanel(s, c.mu);
  if (c.rakes) rakes(s, c.rakes);
}

}  // namespace

float s0activ(float tau, float sn, float mu) {
  // tau 0.4, sn 0.5, mu 0.6 give d = 0.7 and s0 about 0.857; a zero divisor or an s0 above 1
  // returns s0flag.
  const float d = tau + mu * (1.0f - sn);
  if (d == 0.0f) return s0flag;
  const float s0 = mu / d;
  return s0 > 1.0f ? s0flag : s0;
}

float muactiv(float tau, float sn, float s0fixed) {
  // sn 0.5 with s0fixed 0.8 gives d = 0.75, so tau 0.3 needs mu 0.4; a zero s0fixed makes d
  // infinite and returns NaN, as does any d at or below 0.
  const float d = sn + 1.0f / s0fixed - 1.0f;
  if (!(std::isfinite(d) && d > 0.0f)) return std::nanf("");
  return tau / d;
}

// Truncates to a tenth: 0.47 gives 0.4.
float s0axislow(float lo) { return std::trunc(10.0f * lo) / 10.0f; }

// Next tenth strictly above the truncated value: 0.83 gives 0.9, 0.8 gives 0.9.
float muaxistop(float up) { return (std::trunc(10.0f * up) + 1.0f) / 10.0f; }

int cumaxistop(float total) {
  constexpr float step = 30.0f;
  // Tops are multiples of 30 strictly above the total (35 gives 60, 60 gives 90); NaN, negative or
  // huge totals, which could overflow the int, give 30.
  if (!(std::isfinite(total) && total >= 0.0f && total < 1e8f)) return static_cast<int>(step);
  return static_cast<int>(step * (std::trunc(total / step) + 1.0f));
}

void panelwindow(float x1, float x2, float y1, float y2, int ixy) {
  float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
  int flag = 0;
  // Keeps the stored origin, size and flag; only the user bounds change, and a negative ixy keeps
  // the stored flag.
  sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, flag, mode_stored);
  if (ixy >= 0) flag = ixy;
  sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, flag, mode_caller);
}

void boxpanel(int ixax, int iyax, int ixy) {
  int ix = ixax, iy = iyax;
  // Ties the two axes to box 1, fits the window to their bounds, then draws the box.
  s1bx2ax(ix, iy, 1, mode_caller);
  float u1 = 0, u2 = 0, v1 = 0, v2 = 0;
  g1axbd(u1, u2, ixax);
  g1axbd(v1, v2, iyax);
  panelwindow(u1, u2, v1, v2, ixy);
  d1bx2d(1);
}

void tensoraxesnet(int isub, int ist, const farr<int, 3>& jazs, const farr<int, 3>& jpls, int jr0, bool withid) {
  sttblk1_t& t = sttblk1;
  select(isub);
  const auto label = [](std::string_view text, int slot) {
    ftext<stereolabellen> lab(text);
    int ion = 1, ilab = slot;
    srepstereolabel1(lab, ion, ilab, mode_caller);
  };
  const int id = t.istt(ist, t.jsttacol(t.ivsttid));
  ftext<4> cid, cr0;
  int n1 = 0, n2 = 0;
  // intg2char and real2charf1 return the used lengths n1 and n2, so the labels take only those
  // characters.
  intg2char(cid, n1, 4, id);
  real2charf1(cr0, n2, 2, 4, t.rstt(ist, jr0));
  label("S1,S2,S3", slot_lowright);
  label(sttblk2.filestt.view(), slot_upleft);
  label(ftext<9>("ID = " + std::string(cid.view().substr(0, n1))).view(), slot_lowleft);
  label(ftext<9>("r0 = " + std::string(cr0.view().substr(0, n2))).view(), slot_upright);
  repstereo();
  for (int k = 1; k <= 3; ++k) {
    // Axis k uses symbol pair 2k-1 (down) and 2k (up).
    int down = t.isymbstt(2 * k - 1), up = t.isymbstt(2 * k);
    sdspaxsymb(down, up, mode_caller);
    // Points to the single element of tensor ist in the azimuth column of axis k.
    const float* az = t.rstt.col(jazs(k), ist);
    const float* pl = t.rstt.col(jpls(k), ist);
    if (withid) dspaxfapin(az, pl, &id, 1);
    else dspaxfapn(az, pl, 1);
  }
}

void fsnx1stanalyse1(int ist01, int ist02, int jtheta, int jphi, int jpsi, int jr0, int jftm,
                     const farr<int, 3>& jazs, const farr<int, 3>& jpls, int, int iplidstt, int, int,
                     const farr<int, 2>& jazi, const farr<int, 2>& jdip, const farr<int, 2>& jrak, int jind,
                     int inp1, int inp2, int iplidfs, bool lnodalboth, float phi0r, float tp0, float s0fixed,
                     float s0newfrac, int iplfrln, std::string_view, std::string_view cdftm, int icolorl0,
                     int icolorf0, int icolort0, bool lsuperpose, int irep) {
  ssubinfo(id_fsnx1stanal, 1, 0);
  const int nfs00 = fsblk1.nfs;
  // The stereo corners are cleared once for the whole range, before the first pass.
  srepstereo0(stereo_clearcorners);
  // One pass per tensor from ist01 to ist02 inclusive; ist02 below ist01 draws nothing.
  for (int ist00 = ist01; ist00 <= ist02; ++ist00) {
    const pass s{ist00, ist01, jr0, jftm, jtheta, jphi, jpsi, jazs, jpls, iplidstt, jazi, jdip, jrak, jind, inp1,
                 inp2, iplidfs, lnodalboth, phi0r, tp0, s0fixed, s0newfrac, iplfrln, cdftm, icolorl0, icolorf0,
                 icolort0, lsuperpose, irep, nfs00};
    onepass(s);
  }
}

}  // namespace qel
