// Orientation pages of the fault-slip display. Angles of the set are radians
// in rfs; histograms take degrees. Subplots of the standard page: 1 to 3 the
// nets of the left column (bottom to top), 7 to 12 the histogram boxes
// (left column 7 to 9, right column 10 to 12), 18 the large net.
#include "display/fsdisplaypages.h"

#include <string>

#include "display/fs2steplt1.h"
#include "display/fsdisplay.h"
#include "fault/fstype.h"
#include "general/conv.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/ghstsize.h"
#include "histo/hstadd.h"
#include "histo/hstclear.h"
#include "histo/hstcompend.h"
#include "histo/hstfrmplt.h"
#include "histo/hstvalplt.h"
#include "histo/hstweight.h"
#include "histo/hstwrite.h"
#include "histo/shstlabel.h"
#include "histo/shstplotype.h"
#include "histo/shstyext.h"
#include "math/angles.h"
#include "plot/subplot.h"
#include "projection/stereo/spfsadri.h"
#include "projection/stereo/sqelhst.h"

namespace qel {
namespace {

// Where the nets of a page come from.
enum class netsource { none, angles, matrices };

// One net: its plot type and subplot.
struct netat {
  int itype, isubplt;
};

// Subplots of the histograms (0: not drawn); rose: the page shows roses.
struct histoat {
  int strike, dip, weighted, rake;
  bool rose;
};

struct pagedef {
  int code;
  netsource src;
  int nnet;
  netat nets[3];
  bool filled;    // the page fills the orientation histograms
  histoat h;
};

constexpr netat threenets[3] = {{1, 3}, {2, 2}, {3, 1}};
constexpr histoat threehistos{12, 11, 0, 10, false};
constexpr histoat dipcorrected{12, 11, 8, 10, false};
constexpr histoat roses{12, 11, 0, 10, true};
constexpr histoat twohistos{7, 10, 0, 0, false};
constexpr histoat nohisto{0, 0, 0, 0, false};

constexpr pagedef pages[] = {
    {100, netsource::angles, 3, {threenets[0], threenets[1], threenets[2]}, true, threehistos},
    {101, netsource::angles, 2, {threenets[1], threenets[2], {}}, true, threehistos},
    {102, netsource::none, 0, {}, true, dipcorrected},
    {105, netsource::angles, 3, {threenets[0], threenets[1], threenets[2]}, true, roses},
    {110, netsource::angles, 1, {{1, 18}, {}, {}}, true, twohistos},
    {111, netsource::angles, 1, {{2, 18}, {}, {}}, true, twohistos},
    {120, netsource::angles, 1, {{1, 18}, {}, {}}, false, nohisto},
    {121, netsource::angles, 1, {{2, 18}, {}, {}}, false, nohisto},
    {130, netsource::none, 0, {}, true, twohistos},
    {150, netsource::matrices, 3, {threenets[0], threenets[1], threenets[2]}, true, threehistos},
    {151, netsource::matrices, 2, {threenets[1], threenets[2], {}}, true, threehistos},
    {152, netsource::none, 0, {}, true, dipcorrected},
};

// Rose plot types: strike from Y counted retrograde (azimuths), dip from X
// retrograde, rake from X direct.
constexpr int rosestrike = 5;
constexpr int rosedip = 3;
constexpr int roserake = 2;
constexpr int xyplot = 1;
constexpr int countlabel = 9;   // characters kept of the rose's "N = n"

const pagedef* pageof(int code) {
  for (const pagedef& p : pages)
    if (p.code == code) return &p;
  return nullptr;
}

void net(const pagedef& p, const netat& n, const fsdispcols& c) {
  fsblk1_t& b = fsblk1;
  const fsdispblk& s = fsdispcom;
  const int k = b.imultfs;
  int itype = n.itype;
  int* pair = b.isymbfs.ptr(2 * n.itype - 1);
  if (p.src == netsource::matrices) {
    if (b.lfsadri) fs2steplt1(n.isubplt, 0, s.iplidfs, n.itype, 1, b.nfs, mode_caller);
    return;
  }
  const int* ids = b.ifs.col(c.jid);
  if (b.lfsadri) {
    spfsadri(itype, n.isubplt, pair, s.iplidfs, b.rfs.col(c.jazi(k)), b.rfs.col(c.jdip(k)),
             b.rfs.col(c.jrak(k)), ids, b.nfs, fsblk2.titlefs.view(), fsblk2.filefs.view(), mode_caller);
  } else if (n.itype != fsplot_slips) {
    spfadi(itype, n.isubplt, pair, s.iplidfs, b.rfs.col(c.jazi(k)), b.rfs.col(c.jdip(k)), ids, b.nfs,
           fsblk2.titlefs.view(), fsblk2.filefs.view(), mode_caller);
  }
}

// The window of histogram h mapped onto the paper rectangle of the current
// subplot with independent scales. An empty histogram (extent 0..0) gets a
// Y extent of 1, so every coordinate stays finite.
void window(float xmin, float xmax, float ymin, float ymax) {
  float x0 = 0, y0 = 0, w = 0, hgt = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
  int ixy = 0;
  sus2cm3(x0, y0, w, hgt, u1, u2, v1, v2, ixy, mode_stored);
  ixy = 0;
  sus2cm3(x0, y0, w, hgt, xmin, xmax, ymin, ymax, ixy, mode_caller);
}

float ytop(float ymin, float ymax) { return ymax > ymin ? ymax : ymin + 1.0f; }

void drawhisto(int h) {
  hstfrmplt(h);
  hstvalplt(h);
}

// Selects subplot isubplt, gives h the plot type iplot and returns its
// extent: first and last bin boundary, Y extent.
struct extent {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
extent select(int h, int isubplt, int iplot) {
  int s = isubplt;
  ssubplot(s, mode_caller);
  extent e;
  ghstsize(e.xmin, e.xmax, e.ymin, e.ymax, h);
  int t = iplot;
  shstplotype(t, h, mode_caller);
  return e;
}

// h as an X-Y histogram in subplot isubplt, on its own extent.
void drawxy(int h, int isubplt) {
  const extent e = select(h, isubplt, xyplot);
  window(e.xmin, e.xmax, e.ymin, ytop(e.ymin, e.ymax));
  drawhisto(h);
}

// h as a rose in subplot isubplt: the square window of its Y maximum and
// the count in its upper corner.
void drawrose(int h, int isubplt, int rosetype) {
  const extent e = select(h, isubplt, rosetype);
  const float r = ytop(e.ymin, e.ymax);
  ftext<countlabel> nlab;
  int nchar = 0;
  intg2char(nlab, nchar, countlabel, fsblk1.nfs);
  std::string n = "N = " + std::string(nlab.view().substr(0, static_cast<std::size_t>(nchar)));
  if (n.size() > countlabel) n.resize(countlabel);
  ftext<lnlabelhst0> lab(n);
  int ion = 1, ilab = 6;
  shstlabel(lab, ion, ilab, h, mode_caller);
  window(-r, r, -r, r);
  drawhisto(h);
}

// Fills h with the angles of column jcol of the active plane, in degrees,
// after giving it the X-axis title xtitle (none for the rake); lists it
// when asked.
void fill(int h, std::string_view xtitle, int jcol) {
  if (!xtitle.empty()) {
    ftext<lnlabelhst0> lab;
    int ion = 0, ilab = 5;
    shstlabel(lab, ion, ilab, h, mode_stored);
    lab = xtitle;
    ilab = 5;
    shstlabel(lab, ion, ilab, h, mode_caller);
  }
  hstclear(h);
  const fsblk1_t& b = fsblk1;
  for (int i = 1; i <= b.nfs; ++i) {
    const float v = deg(b.rfs(i, jcol));
    hstadd(&v, 1, h);
  }
  hstcompend(h);
  if (fsdispcom.lhistowrite) {
    int h1 = h, h2 = h;
    hstwrite(iocom.ito, h1, h2, mode_caller);
  }
}

void orient(int h, std::string_view xtitle, int jcol, int isubplt, bool rose, int rosetype) {
  fill(h, xtitle, jcol);
  if (isubplt == 0) return;
  if (rose) drawrose(h, isubplt, rosetype);
  else drawxy(h, isubplt);
}

// The dip-area weighted copy of the dip histogram in subplot isubplt, with
// the dip histogram drawn over it on the same Y extent. When the weighting
// is refused (its box shown), the dip histogram is drawn there alone.
void dipcorrection(int isubplt) {
  const qelhisblk_t& q = qelhisblk;
  hstclear(q.ihdipcmp);
  hstweight(q.ihdipcmp, q.ihdip, hstweightdip);
  if (blkhst8.itypehst0(q.ihdipcmp) != hstdipweighted) {
    drawxy(q.ihdip, isubplt);
    return;
  }
  if (fsdispcom.lhistowrite) {
    int h1 = q.ihdipcmp, h2 = q.ihdipcmp;
    hstwrite(iocom.ito, h1, h2, mode_caller);
  }
  int hw = q.ihdipcmp, hd = q.ihdip;
  extent e = select(hw, isubplt, xyplot);
  shstyext(e.ymin, e.ymax, hd, mode_caller);
  window(e.xmin, e.xmax, e.ymin, ytop(e.ymin, e.ymax));
  drawhisto(hw);
  int t = xyplot;
  shstplotype(t, hd, mode_caller);
  drawhisto(hd);
}

}  // namespace

bool fsorientcode(int code) { return pageof(code) != nullptr; }

void fsorientpage(int code, const fsdispcols& c) {
  const pagedef* p = pageof(code);
  if (!p) return;
  const fsblk1_t& b = fsblk1;
  for (int i = 0; i < p->nnet; ++i) net(*p, p->nets[i], c);
  if (!p->filled) return;
  const qelhisblk_t& q = qelhisblk;
  const int k = b.imultfs;
  const histoat& h = p->h;
  if (b.lfsadi) {
    orient(q.ihaz, "Strike", c.jazi(k), h.strike, h.rose, rosestrike);
    orient(q.ihdip, "Dip", c.jdip(k), h.dip, h.rose, rosedip);
    if (h.weighted != 0) dipcorrection(h.weighted);
  }
  if (b.lfsadri) orient(q.ihrak, "", c.jrak(k), h.rake, h.rose, roserake);
}

}  // namespace qel
