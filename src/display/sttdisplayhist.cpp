// Distribution and coordinate pages of the stress-tensor display: azimuth
// and plunge of S1, S2, S3 as X-Y histograms or roses with the plunge-area
// correction, the axes against a coordinate, and the coordinate histograms.
// Angles in radians in the set, degrees in the histograms; rows it1..it2.
#include <string>

#include "display/sttdisplay.h"
#include "display/sttdisplaypage.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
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
#include "plot/axes/axismodel.h"
#include "plot/symbols.h"
#include "projection/stereo/sqelhst.h"

namespace qel {
namespace {

// Plot types of the histogram library: the X-Y histogram, roses with the
// angle from +Y clockwise (azimuths) and from +X clockwise (plunges).
constexpr int xyplot = 1;
constexpr int roseazimuth = 5;
constexpr int roseplunge = 3;
constexpr int xtitle = 5;        // label: X-axis title
constexpr int cornerlabel = 6;   // label: the rose's count

// What a code draws in the left boxes (subplots 7, 8, 9) and the right
// boxes (10, 11, 12), one box per axis S1, S2, S3.
enum class pict { azimuth, plunge, corrected };
struct histopage {
  int code;
  pict left, right;
  bool rose;
};
constexpr histopage pages[] = {
    {200, pict::azimuth, pict::plunge, false},    {201, pict::azimuth, pict::corrected, false},
    {205, pict::azimuth, pict::plunge, true},     {206, pict::azimuth, pict::corrected, true},
    {210, pict::corrected, pict::plunge, false},  {215, pict::corrected, pict::plunge, true},
};
constexpr int leftbox = 6;    // + k
constexpr int rightbox = 9;   // + k

const histopage* pageof(int code) {
  for (const histopage& p : pages)
    if (p.code == code) return &p;
  return nullptr;
}

// Coordinate pages: the strips, the standard axes and slots.
constexpr int azimuthstrip = 15;
constexpr int plungestrip = 14;
constexpr int iaxstr1 = 10;   // azimuth, 0 to 2 pi
constexpr int iaxdip1 = 11;   // plunge, 0 to pi/2
constexpr int iaxcoord0 = 12; // + the coordinate: X, Y, Z axes 13, 14, 15
constexpr int coordfirst = 221, coordlast = 223;
constexpr int coordhisto = 230;
constexpr int coordboxes[3] = {15, 14, 13};   // X, Y, Z

struct extent {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// The top of a window on a Y extent: an empty slot (no extent) gets 1.
float ytop(const extent& e) { return e.ymax > e.ymin ? e.ymax : e.ymin + 1.0f; }

extent extentof(int h) {
  extent e;
  int ih = h;
  ghstsize(e.xmin, e.xmax, e.ymin, e.ymax, ih);
  return e;
}

void plotype(int h, int itype) {
  int t = itype;
  shstplotype(t, h, mode_caller);
}

void setlabel(int h, int ilab, std::string_view text, int ion) {
  ftext<lnlabelhst0> lab(text);
  int on = ion, il = ilab;
  shstlabel(lab, on, il, h, mode_caller);
}

// Label 5 of h becomes text, keeping its draw switch.
void settitle(int h, std::string_view text) {
  ftext<lnlabelhst0> lab;
  int ion = 0, ilab = xtitle;
  shstlabel(lab, ion, ilab, h, mode_stored);
  setlabel(h, xtitle, text, ion);
}

void listed(int h) {
  if (!sttdispset.lhistowrite) return;
  int h1 = h, h2 = h;
  hstwrite(iocom.ito, h1, h2, mode_caller);
}

void draw(int h) {
  int ih = h;
  hstfrmplt(ih);
  ih = h;
  hstvalplt(ih);
}

// The plot type and window of a picture on extent e: the X-Y box of the
// bins, or the rose's square of radius ymax with the count in its corner.
void frame(int h, int rosetype, const extent& e) {
  plotype(h, rosetype);
  if (rosetype == xyplot) {
    sttdispwindow(e.xmin, e.xmax, e.ymin, ytop(e), false);
    return;
  }
  setlabel(h, cornerlabel, sttdispcount(sttdisprange.nttd), 1);
  const float r = ytop(e);
  sttdispwindow(-r, r, -r, r, false);
}

// Slot h alone in subplot isub.
void picture(int h, int isub, int rosetype) {
  const extent e = extentof(h);
  sttdispselect(isub);
  frame(h, rosetype, e);
  draw(h);
}

// The plunge slot weighted by area into the corrected slot, drawn in
// subplot isub with the plunge slot over it on the corrected slot's Y
// extent. A refused weighting (its box shown) leaves the corrected slot
// empty of this axis: the plunge slot is drawn alone.
void overlay(int isub, bool rose) {
  const qelhisblk_t& q = qelhisblk;
  const int rosetype = rose ? roseplunge : xyplot;
  hstclear(q.ihdipcmp);
  hstweight(q.ihdipcmp, q.ihdip, hstweightplunge);
  if (blkhst8.itypehst0(q.ihdipcmp) != hstplungeweighted) {
    picture(q.ihdip, isub, rosetype);
    return;
  }
  listed(q.ihdipcmp);
  sttdispselect(isub);
  extent e = extentof(q.ihdipcmp);
  int ih = q.ihdip;
  shstyext(e.ymin, e.ymax, ih, mode_caller);
  frame(q.ihdipcmp, rosetype, e);
  if (rose) setlabel(q.ihdip, cornerlabel, sttdispcount(sttdisprange.nttd), 1);
  plotype(q.ihdip, rosetype);
  draw(q.ihdipcmp);
  draw(q.ihdip);
}

// Azimuths and plunges of axis k into the two slots, upward axes reversed.
void fill(int k) {
  const qelhisblk_t& q = qelhisblk;
  const sttdisprange_t& r = sttdisprange;
  const std::string digit = std::to_string(k);
  settitle(q.ihaz, "Azimuth S" + digit);
  settitle(q.ihdip, "Plunge S" + digit);
  hstclear(q.ihaz);
  hstclear(q.ihdip);
  for (int i = r.it1; i <= r.it2; ++i) {
    float a = deg(sttblk1.rstt(i, r.jazs(k)));
    float p = deg(sttblk1.rstt(i, r.jpls(k)));
    sttdispdownward(a, p);
    hstadd(&a, 1, q.ihaz);
    hstadd(&p, 1, q.ihdip);
  }
  hstcompend(q.ihaz);
  hstcompend(q.ihdip);
}

void improperbox() {
  warninghead(id_sttdisplay);
  wito({"IMPROPER COORD SET UP"});
  wito({"Coord to plot   =", fint(sttdispset.iplccstt, 3)});
  wito({"Coord available =", fint(sttblk1.nccstt, 3)});
  wito({"NEED TO SET THE COORD TO USE"});
  wito({"===> NO ACTION"});
  warningtail00();
}

void axislabel(std::string_view text, int iax) {
  ftext<axislablen> lab(text);
  s1axlabel(lab, iax, mode_caller);
}

void setsymbol(int isymb) {
  int s = isymb;
  ssymboltype(s, mode_caller);
}

// S2 turned downward into the work columns: azimuth, plunge, and 1 in the
// integer column for an axis that pointed upward.
void s2downward() {
  sttblk1_t& b = sttblk1;
  const sttdisprange_t& r = sttdisprange;
  for (int i = r.it1; i <= r.it2; ++i) {
    const float az = b.rstt(i, r.jazs(2)), p = b.rstt(i, r.jpls(2));
    const bool up = p < 0;
    float a = up ? az + anglerad.pi1o1 : az;
    if (up) modulr(&a, &a, anglerad.pi2o1, 1);
    b.rstt(i, jrsttwsp1) = a;
    b.rstt(i, jrsttwsp2) = up ? -p : p;
    b.istt(i, jisttwsp1) = up ? 1 : 0;
  }
}

// One strip: box 1 on the coordinate axis and iay over the axes' own bounds,
// then the points (coordinate, y).
void strip(int isub, int iay, const float* x, const float* y, bool second) {
  const sttdisprange_t& r = sttdisprange;
  sttdispselect(isub);
  sttdispbox(iaxcoord0 + sttdispset.iplccstt, iay);
  if (!second) {
    sttdisppoints(x, y);
    return;
  }
  const sttblk1_t& b = sttblk1;
  const int* up = b.istt.col(jisttwsp1, r.it1);
  const int* ids = b.istt.col(r.jid, r.it1);
  for (int i = 0; i < r.nttd; ++i) {
    setsymbol(b.isymbstt(up[i] == 1 ? 4 : 3));
    if (sttdispset.iplidstt == 1) ussymnb(x + i, y + i, ids + i, 1);
    else ussymbol(x + i, y + i, 1);
  }
}

}  // namespace

void sttdispdownward(float& a, float& p) {
  if (!(p < 0)) return;
  p = -p;
  a = a < 180.0f ? a + 180.0f : a - 180.0f;
}

void sttdisphisto(int irep) {
  const histopage* page = pageof(irep);
  if (!page || !sttblk1.lsttsi) return;
  const qelhisblk_t& q = qelhisblk;
  for (int k = 1; k <= 3; ++k) {
    fill(k);
    if (page->left == pict::azimuth) {
      listed(q.ihaz);
      picture(q.ihaz, leftbox + k, page->rose ? roseazimuth : xyplot);
    }
    listed(q.ihdip);
    if (page->right == pict::plunge) picture(q.ihdip, rightbox + k, page->rose ? roseplunge : xyplot);
    if (page->left == pict::corrected) overlay(leftbox + k, page->rose);
    if (page->right == pict::corrected) overlay(rightbox + k, page->rose);
  }
}

void sttdispcoord(int irep) {
  if (irep < coordfirst || irep > coordlast || !sttblk1.lsttsi) return;
  const sttblk1_t& b = sttblk1;
  const sttdisprange_t& r = sttdisprange;
  const int ic = sttdispset.iplccstt;
  if (ic < 1 || ic > b.nccstt) {
    improperbox();
    return;
  }
  const int k = irep - (coordfirst - 1);
  int saved = 0;
  ssymboltype(saved, mode_stored);
  const std::string name = "S" + std::to_string(k);
  axislabel(name + " Azimuth", iaxstr1);
  axislabel(name + " Plunge", iaxdip1);
  const float* x = sttdispcol(b.jsttacol(b.ivccstt(ic)));
  const bool second = k == 2;
  if (second) s2downward();
  const float* az = sttdispcol(second ? jrsttwsp1 : r.jazs(k));
  const float* pl = sttdispcol(second ? jrsttwsp2 : r.jpls(k));
  setsymbol(b.isymbstt(2 * k - 1));
  strip(azimuthstrip, iaxstr1, x, az, second);
  strip(plungestrip, iaxdip1, x, pl, second);
  setsymbol(saved);
}

void sttdispcoordhis(int irep) {
  const sttblk1_t& b = sttblk1;
  const sttdisprange_t& r = sttdisprange;
  if (irep != coordhisto || b.nccstt < 1 || b.nccstt > 3) return;
  const qelhisblk_t& q = qelhisblk;
  const int slots[3] = {q.ihxlong, q.ihylat, q.ihzdepth};
  for (int j = 1; j <= b.nccstt; ++j) {
    const int h = slots[j - 1];
    hstclear(h);
    hstadd(sttdispcol(b.jsttacol(b.ivccstt(j))), r.nttd, h);
    hstcompend(h);
    picture(h, coordboxes[j - 1], xyplot);
  }
}

}  // namespace qel
