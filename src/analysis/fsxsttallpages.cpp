// The pages of the fault x tensor analysis over the whole tensor range: the
// fault net, the S1, S2, S3 nets of every tensor, r0 and global error as
// histograms or against the tensor number, and the error matrix with its
// legend; and the console listings of the tensors. Angles in radians in the
// data sets, degrees in the misfit cube and in the listings.
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/fsxsttallpages.h"

#include "analysis/fsxstt.h"
#include "analysis/fsxsttanalyse.h"
#include "analysis/fsxsttanalysepages.h"
#include "analysis/fsxsttparam1.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/mode.h"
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
#include "plot/subplot.h"
#include "plot/usdraw.h"
#include "projection/stereo/dspax.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/spfsadri.h"
#include "projection/stereo/sqelhst.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {
namespace {

// Subplots of the r0 panel, the error panel of pages 200 and 201, the global-error strip of page
// 205, and the matrix panels of pages 205 and 210.
constexpr int sub_r0 = 7, sub_err = 8, sub_errstrip = 13;
constexpr int sub_matrix14 = 20, sub_matrixpage = 22;
// Axes 3, 4 and 5 carry the datum numbers, the tensor numbers and r0. Axis 1 is rebuilt by
// fsxsttglobalbox from the stored settings of axis 7.
constexpr int axis_free = 1, axis_faults = 3, axis_tensors = 4, axis_r0 = 5, axis_error = 7;
// sequence overwrites this column in the rows of the range with their own row numbers, so whatever
// was there is lost.
constexpr int col_tensornb = 16;    // scratch real column: the tensor number
constexpr int intaxis_degrees = 210;
constexpr int align_leftmid = -5;
// The header lines and every row come to this width. The fixed part is bar, 3, bar, 7, which is 12
// characters. The ten fields of 6 with their bars add 70, and the closing bar makes 12 + 70 + 1 =
// 83.
constexpr int table_width = 83;     // characters of a table line after its blank
constexpr int block_width = 20;

// Makes isub the current subplot for the drawing calls that follow.
void select(int isub) { ssubplot(isub, mode_caller); }

// Window of the current subplot: [x1, x2] x [y1, y2] on its paper frame,
// independent scales.
void window(float x1, float x2, float y1, float y2) {
  // The first call reads the subplot's paper origin, size and current window. Only the paper
  // values are passed on, so the panel keeps its place and size while its user window changes.
  float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
  int ixy = 0;
  sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, mode_stored);
  // The stored scale flag is overwritten, so the new window gets flag 0 whatever the subplot had.
  ixy = 0;
  sus2cm3(x0, y0, xl, yl, x1, x2, y1, y2, ixy, mode_caller);
}

// Box 1 over axes ix, iy in the current subplot, drawn.
void boxon(int ix, int iy) {
  // The axes are bound to box 1 first and the window is then taken from their bounds, so the drawn
  // box frames exactly the axis ranges.
  s1bx2ax(ix, iy, 1, mode_caller);
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  g1axbd(x1, x2, ix);
  g1axbd(y1, y2, iy);
  window(x1, x2, y1, y2);
  d1bx2d(1);
}

// Draws plane p of every datum in the fault-net subplot, for each p in inp1..inp2, in that plane's
// colour and with the first two fault symbols. Afterwards it restores the fill and line colours
// kept in v, so later drawing does not stay in the last plane's colour.
void faultnet(const fsxsttvisit& v) {
  const fsblk1_t& f = fsblk1;
  const fsxsttanalyseblk_t& s = fsxsttanalysecom;
  for (int p = v.inp1; p <= v.inp2; ++p) {
    int c = fsxsttparam1.icolornp(p);
    sfillcolor(c, mode_caller);
    slinecolor(c, mode_caller);
    int itype = fsplot_faultslip;
    int pair[2] = {f.isymbfs(1), f.isymbfs(2)};
    spfsadri(itype, s.isubplt(1), pair, s.iplidfs, f.rfs.col(v.jazi(p)), f.rfs.col(v.jdip(p)),
             f.rfs.col(v.jrak(p)), f.ifs.col(v.jind), f.nfs, fsblk2.titlefs.view(), fsblk2.filefs.view(),
             mode_caller);
  }
  int c = v.icolorf0;
  sfillcolor(c, mode_caller);
  c = v.icolorl0;
  slinecolor(c, mode_caller);
}

// Switches on label slot slot of the current stereonet (ion = 1) with the given text.
void netlabel(std::string_view text, int slot) {
  ftext<stereolabellen> t(text);
  int ion = 1, ilab = slot;
  srepstereolabel1(t, ion, ilab, mode_caller);
}

// Corner labels are cleared first so that none from an earlier page remains. The file, title and
// count are set once and shared by the three nets. Each net then gets its own name from plotnam
// 2..4 just before it is drawn.
void tensornets(const fsxsttvisit& v) {
  const fsxsttanalyseblk_t& s = fsxsttanalysecom;
  const sttblk1_t& b = sttblk1;
  srepstereo0(stereo_clearcorners);
  netlabel(sttblk2.filestt.view(), slot_upleft);
  netlabel(sttblk2.titlestt.view(), slot_lowleft);
  // The tensor count in four digits after "N = ", kept to at most nine characters.
  netlabel(("N = " + intgtext(b.nstt, 4)).substr(0, 9), slot_upright);
  for (int k = 1; k <= 3; ++k) {
    select(s.isubplt(k + 1));
    netlabel(s.plotnam(k + 1).view(), slot_lowright);
    repstereo();
  }
  // A second pass over the same three subplots. Axis k uses symbols 2k-1 and 2k. Its azimuth and
  // plunge columns are read from row ist01 on, so nttd consecutive tensors are plotted. Ids come
  // from the tensor id column when iplidstt is 1.
  for (int k = 1; k <= 3; ++k) {
    select(s.isubplt(k + 1));
    int down = b.isymbstt(2 * k - 1), up = b.isymbstt(2 * k);
    sdspaxsymb(down, up, mode_caller);
    const float* az = b.rstt.col(v.jazs(k), v.ist01);
    const float* pl = b.rstt.col(v.jpls(k), v.ist01);
    if (s.iplidstt == 1) dspaxfapin(az, pl, b.istt.col(b.jsttacol(b.ivsttid), v.ist01), v.nttd);
    else dspaxfapn(az, pl, v.nttd);
  }
}

// Histogram ih of column jcol over the range, in subplot isub.
void histogram(int isub, int ih, int jcol, const fsxsttvisit& v) {
  // The histogram is rebuilt from scratch on each call and closed. Only then is it asked for its
  // extent, which becomes the panel window.
  hstclear(ih);
  hstadd(sttblk1.rstt.col(jcol, v.ist01), v.nttd, ih);
  hstcompend(ih);
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  ghstsize(x1, x2, y1, y2, ih);
  select(isub);
  window(x1, x2, y1, y2);
  hstfrmplt(ih);
  hstvalplt(ih);
}

// Column jcol of the range against the tensor number, as one polyline.
void sequence(int jcol, const fsxsttvisit& v) {
  // Rows ist01..ist02 of the scratch column get their own numbers as the x values of the polyline;
  // a range 3..5 gives 3, 4, 5.
  sttblk1_t& b = sttblk1;
  for (int i = v.ist01; i <= v.ist02; ++i) b.rstt(i, col_tensornb) = static_cast<float>(i);
  usline(b.rstt.col(col_tensornb, v.ist01), b.rstt.col(jcol, v.ist01), v.nttd);
}

void r0box(const fsxsttvisit& v) {
  select(sub_r0);
  boxon(axis_tensors, axis_r0);
  sequence(v.jr0, v);
}

}  // namespace

// The casts truncate toward zero, and hi gains one so the top lies above the largest value. For
// example, lo 12.7 and hi 34.2 give 12 and 35 before int2ax2 adjusts them to its steps.
void fsxsttrange(float lo, float hi, int& ilo, int& ihi, int& step, int& nsint) {
  ilo = static_cast<int>(lo);
  ihi = static_cast<int>(hi) + 1;
  int nblab = 0;
  int2ax2(ilo, ihi, step, nsint, nblab, ilo, ihi, 0, intaxis_degrees);
}

void fsxsttglobalbox(int isub, const fsxsttvisit& v) {
  select(isub);
  // Values that are not numbers have no place on the axis.
  float lo = 0, hi = 0;
  bool any = false;
  // The first finite value sets both bounds; later values can only widen them.
  for (int i = v.ist01; i <= v.ist02; ++i) {
    const float e = sttblk1.rstt(i, v.jftm);
    if (!std::isfinite(e)) continue;
    if (!any) {
      lo = hi = e;
      any = true;
    } else if (e > hi) {
      hi = e;
    } else if (e < lo) {
      lo = e;
    }
  }
  // With no finite error in the range, lo and hi stay 0, and the axis starts as 0..1 before
  // rounding.
  int ilo = 0, ihi = 0, step = 0, nsint = 0;
  fsxsttrange(lo, hi, ilo, ihi, step, nsint);
  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, wsiz = 0;
  ftext<axislablen> lab;
  int ndig = 0, nsint7 = 0, nblab = 0;
  // The stored settings of the angular-error axis supply size, digits and label count. Bounds,
  // step, label and sub-ticks are then replaced, and the result goes to axis 1, so axis 7 itself
  // is not changed.
  s1axis1(u1, u2, w1, w2, wd, wsiz, lab, ndig, nsint7, nblab, axis_error, mode_stored);
  u1 = w1 = static_cast<float>(ilo);
  u2 = w2 = static_cast<float>(ihi);
  wd = static_cast<float>(step);
  lab = v.cgftm.view();
  s1axis1(u1, u2, w1, w2, wd, wsiz, lab, ndig, nsint, nblab, axis_free, mode_caller);
  boxon(axis_tensors, axis_free);
  sequence(v.jftm, v);
}

// Saves line and fill colour, fill style and text alignment, and draws both legend and matrix
// filled with black outlines before restoring them. The alignment is put back before the matrix,
// since only the legend has text.
void fsxsttmatrix(int isub, const fsxsttvisit& v) {
  const fsxsttparam1_t& c = fsxsttparam1;
  int line0 = 0, fill0 = 0, style0 = 0, align0 = 0;
  slinecolor(line0, mode_stored);
  sfillcolor(fill0, mode_stored);
  sfillstyle(style0, mode_stored);
  int filled = 1, black = 1;
  sfillstyle(filled, mode_caller);
  slinecolor(black, mode_caller);
  stextalign(align0, mode_stored);
  int align = align_leftmid;
  stextalign(align, mode_caller);
  for (int k = 1; k <= c.nlevel; ++k) {
    // Level k's legend square spans x 18.5..19 and steps down one unit per level from y 25. Its
    // value is written left-aligned at x 19.3, half way up the square.
    const float y = 25.0f - static_cast<float>(k - 1);
    const float xs[5] = {18.5f, 19.0f, 19.0f, 18.5f, 18.5f};
    const float ys[5] = {y, y, y + 0.5f, y + 0.5f, y};
    int colour = c.ivaluelevel(k);
    sfillcolor(colour, mode_caller);
    cmpolygon(xs, ys, 5);
    ftext<9> t;
    int n = 0;
    real2charf1(t, n, 1, 9, c.rvaluelevel(k));
    // n is the length that real2charf1 reports; a negative n gives an empty text.
    cmtext2(19.3f, y + 0.25f, t.view().substr(0, static_cast<std::size_t>(std::max(0, n))));
  }
  stextalign(align0, mode_caller);
  select(isub);
  boxon(axis_tensors, axis_faults);
  const fsxsttblk_t& m = fsxsttblk;
  // Every datum 1..nfs gets a row, whatever the fault range. Cell (row i, column j) is a unit
  // square centred on (j, i), coloured by the level of that datum's individual error under tensor
  // j.
  for (int i = 1; i <= fsblk1.nfs; ++i) {
    const float y = static_cast<float>(i);
    const float ys[5] = {y - 0.5f, y - 0.5f, y + 0.5f, y + 0.5f, y - 0.5f};
    for (int j = v.ist01; j <= v.ist02; ++j) {
      const float x = static_cast<float>(j);
      const float xs[5] = {x - 0.5f, x + 0.5f, x + 0.5f, x - 0.5f, x - 0.5f};
      int colour = c.ivaluelevel(fsxsttlevel(m.rfsxstt(i, j, m.kerror)));
      sfillcolor(colour, mode_caller);
      uspolygon(xs, ys, 5);
    }
  }
  slinecolor(line0, mode_caller);
  sfillcolor(fill0, mode_caller);
  sfillstyle(style0, mode_caller);
}

// Angles are shown in degrees; the ftm column has two decimals and r0 three.
void fsxstttable(const fsxsttvisit& v) {
  const sttblk1_t& b = sttblk1;
  const std::string sep(table_width, '-');
  wito({sep});
  wito({"Stress tensors parameters"});
  wito({"Error type = " + sttblk2.varsttnam(b.ivftm).str()});
  wito({sep});
  // Padding that puts S1, S2 and S3 over their azimuth and plunge pairs: 12 + 4 x 7 + 3 x 14 + 1 =
  // 83 characters.
  std::string group = "|   |       ";
  for (int k = 0; k < 4; ++k) group += "|      ";
  for (const char* a : {"S1", "S2", "S3"}) group += "|" + sys::fA(a, 13);
  wito({group + "|"});
  std::string head = "|" + sys::fA("#", 3) + "|" + sys::fA("ftm", 7);
  for (const char* t : {"r0", "theta", "phi", "psi", "azimth", "plunge", "azmith", "plunge", "azimth", "plunge"})
    head += "|" + sys::fA(t, 6);
  wito({head + "|"});
  for (int i = v.ist01; i <= v.ist02; ++i) {
    const auto at = [&b, i](int j) { return b.rstt(i, j); };
    std::string row = "|" + sys::fI(i, 3) + "|" + sys::fF(at(v.jftm), 7, 2) + "|" + sys::fF(at(v.jr0), 6, 3);
    for (int j : {v.jtheta, v.jphi, v.jpsi, v.jazs(1), v.jpls(1), v.jazs(2), v.jpls(2), v.jazs(3), v.jpls(3)})
      row += "|" + sys::fF(deg(at(j)), 6, 1);
    wito({row + "|"});
  }
  wito({sep});
}

// Nothing is drawn unless a plot file is open, but the table is written for 200, 201 and 210
// either way; page 205 has no table.
void fsxsttallpages(int irep, const fsxsttvisit& v) {
  if (iocom.lop) {
    if (irep == 200 || irep == 201) {
      faultnet(v);
      tensornets(v);
    }
    if (irep == 200) {
      // Page 200 shows r0 and the global error as histograms and page 201 shows both against the
      // tensor number. Page 205 puts the global-error strip with the matrix, and page 210 shows
      // the matrix alone.
      histogram(sub_r0, qelhisblk.ihr0, v.jr0, v);
      histogram(sub_err, qelhisblk.ihaverr, v.jftm, v);
    } else if (irep == 201) {
      r0box(v);
      fsxsttglobalbox(sub_err, v);
    } else if (irep == 205) {
      fsxsttglobalbox(sub_errstrip, v);
      fsxsttmatrix(sub_matrix14, v);
    } else if (irep == 210) {
      fsxsttmatrix(sub_matrixpage, v);
    }
  }
  if (irep == 200 || irep == 201 || irep == 210) fsxstttable(v);
}

// One tensor's console block: the error under its current name, r0, theta, phi and psi, and each
// principal axis, with angles in degrees.
void fsxsttblock(int ist00, const fsxsttvisit& v) {
  const sttblk1_t& b = sttblk1;
  const auto at = [&b, ist00](int j) { return b.rstt(ist00, j); };
  const std::string frame(block_width, '=');
  wito({frame});
  wito({"Stress tensor no.", sys::fI(ist00, 3)});
  wito({sttblk2.varsttnam(b.ivftm).str() + " =", sys::fF(at(v.jftm), 7, 2)});
  wito({"r0  =", sys::fF(at(v.jr0), 6, 3)});
  wito({sys::fA("theta", 6), sys::fA("phi", 6), sys::fA("psi", 6)});
  wito({sys::fF(deg(at(v.jtheta)), 6, 1), sys::fF(deg(at(v.jphi)), 6, 1), sys::fF(deg(at(v.jpsi)), 6, 1)});
  wito({"  Si  ", sys::fA("azimuth", 6), sys::fA("plunge", 6)});
  for (int k = 1; k <= 3; ++k)
    wito({"  " + sys::fI(k, 2) + "  ", sys::fF(deg(at(v.jazs(k))), 6, 1), sys::fF(deg(at(v.jpls(k))), 6, 1)});
  wito({frame});
}

}  // namespace qel
