// The stress axes page of the stress-tensor display: S1, S2, S3 on three
// stereonets (stored azimuth and plunge, or the principal-axis matrices),
// r0 as a line against the tensor number or as a histogram, the tectonic
// regime diagram and the triangle diagram of the three axes. Rows it1..it2
// of the set; the work columns hold the points drawn.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/sttdisplay.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/ghstsize.h"
#include "histo/hstadd.h"
#include "histo/hstclear.h"
#include "histo/hstcompend.h"
#include "histo/hstfrmplt.h"
#include "histo/hstvalplt.h"
#include "histo/shstplotype.h"
#include "math/angles.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/axes/intaxis.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "plot/usdraw.h"
#include "projection/stereo/dspax.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/spron.h"
#include "projection/stereo/sqelhst.h"
#include "projection/triangle/frohproj.h"
#include "projection/triangle/frohrep.h"
#include "stress/yregime.h"

namespace qel {
namespace {

constexpr int isubplt[3] = {6, 5, 4};                  // S1, S2, S3
constexpr std::string_view plotnam[3] = {"S1", "S2", "S3"};
constexpr int r0subplot = 9;
constexpr int iaxstt = 4;       // standard axis "Stress tensor nb"
constexpr int iaxr0 = 5;        // standard axis "r0 = (s1-s2)/(s1-s3)"
constexpr int iaxfre1 = 1;
constexpr int iaxfre2 = 2;
constexpr int countroom = 5;    // digits of the count after "N = "
constexpr int intaxis_counts = 100;   // step table of int2ax2 for counts
constexpr float sqrt3 = 1.7320508f;

bool isaxespage(int irep) { return irep == 100 || irep == 101 || irep == 102; }

void select(int isub) {
  int s = isub;
  ssubplot(s, mode_caller);
}

void label(std::string_view text, int slot) {
  std::string t(text);
  int ion = 1, ilab = slot;
  textref r(t.data(), static_cast<int>(t.size()));
  srepstereolabel1(r, ion, ilab, mode_caller);
}

// The paper placement of the current subplot with a new window.
void setwindow(float xmin, float xmax, float ymin, float ymax, bool keepflag) {
  float x0 = 0, y0 = 0, xl = 0, yl = 0, u1 = 0, u2 = 0, v1 = 0, v2 = 0;
  int ixy = 0;
  sus2cm3(x0, y0, xl, yl, u1, u2, v1, v2, ixy, mode_stored);
  if (!keepflag) ixy = 0;
  sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, ixy, mode_caller);
}

const int* ids() {
  const sttdisprange_t& r = sttdisprange;
  return sttblk1.istt.col(r.jid, r.it1);
}

// The points (x, y) of the range with the current symbol, numbered or not.
void drawpoints(const float* x, const float* y) {
  if (sttdispset.iplidstt == 1) ussymnb(x, y, ids(), sttdisprange.nttd);
  else ussymbol(x, y, sttdisprange.nttd);
}

float* work(int col) { return sttblk1.rstt.col(col, sttdisprange.it1); }

}  // namespace

void sttdispstereo(int irep) {
  sttblk1_t& b = sttblk1;
  const sttdisprange_t& r = sttdisprange;
  if (!isaxespage(irep) || !b.lsttsi) return;
  srepstereo0(stereo_clearcorners);
  label(sttblk2.filestt.view(), slot_upleft);
  label(sttblk2.titlestt.view(), slot_lowleft);
  ftext<countroom> n;
  int nchar = 0;
  intg2char(n, nchar, countroom, b.nstt);
  ftext<9> count("N = " + std::string(n.view().substr(0, static_cast<std::size_t>(nchar))));
  label(count.view(), slot_upright);
  const bool numbers = sttdispset.iplidstt == 1;
  for (int k = 1; k <= 3; ++k) {
    select(isubplt[k - 1]);
    label(plotnam[k - 1], slot_lowright);
    repstereo();
    int s1 = b.isymbstt(2 * k - 1), s2 = b.isymbstt(2 * k);
    sdspaxsymb(s1, s2, mode_caller);
    if (irep != 102) {
      const float* az = b.rstt.col(r.jazs(k), r.it1);
      const float* pl = b.rstt.col(r.jpls(k), r.it1);
      if (numbers) dspaxfapin(az, pl, ids(), r.nttd);
      else dspaxfapn(az, pl, r.nttd);
      continue;
    }
    float* x = work(jrsttwsp1);
    float* y = work(jrsttwsp2);
    int* flag = b.istt.col(jisttwsp1, r.it1);
    if (r.nttd > 0) spmg2cc(x, y, flag, &b.sgstt(1, 1, r.it1), r.nttd, k);
    if (numbers) daxi1(x, y, flag, ids(), r.nttd);
    else dax1(x, y, flag, r.nttd);
  }
}

void sttdispr0his(int irep) {
  const sttdisprange_t& r = sttdisprange;
  if (irep != 101 || !sttblk1.lsttsir0) return;
  int ih = qelhisblk.ihr0;
  hstclear(ih);
  hstadd(sttblk1.rstt.col(r.jr0, r.it1), r.nttd, ih);
  hstcompend(ih);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  ghstsize(xmin, xmax, ymin, ymax, ih);
  // An empty histogram has no Y extent: one count gives the window a height.
  if (!(ymax > ymin)) ymax = ymin + 1.0f;
  select(r0subplot);
  setwindow(xmin, xmax, ymin, ymax, false);
  int itype = 1;
  shstplotype(itype, ih, mode_caller);
  hstfrmplt(ih);
  hstvalplt(ih);
}

void sttdispr0plot(int irep) {
  const sttdisprange_t& r = sttdisprange;
  if ((irep != 100 && irep != 102) || !sttblk1.lsttsir0) return;
  select(r0subplot);
  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, wsiz = 0;
  ftext<axislablen> wlab;
  int ndig = 0, nsint = 0, nlab = 0;
  s1axis1(u1, u2, w1, w2, wd, wsiz, wlab, ndig, nsint, nlab, iaxstt, mode_stored);
  int lower = r.it1 - 1, upper = r.it2 + 1;
  if (sttdispset.lsttaxot) {
    int step = 0;
    int2ax2(lower, upper, step, nsint, nlab, lower, upper, 0, intaxis_counts);
    wd = static_cast<float>(step);
  }
  u1 = w1 = static_cast<float>(lower);
  u2 = w2 = static_cast<float>(upper);
  s1axis1(u1, u2, w1, w2, wd, wsiz, wlab, ndig, nsint, nlab, iaxstt, mode_caller);
  int ix = iaxstt, iy = iaxr0;
  s1bx2ax(ix, iy, 1, mode_caller);
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  g1axbd(x1, x2, iaxstt);
  g1axbd(y1, y2, iaxr0);
  setwindow(x1, x2, y1, y2, true);
  d1bx2d(1);
  float* x = work(jrsttwsp1);
  for (int i = 0; i < r.nttd; ++i) x[i] = static_cast<float>(r.it1 + i);
  // An empty range has no line (the line drawer refuses zero points).
  if (r.nttd > 0) usline(x, sttblk1.rstt.col(r.jr0, r.it1), r.nttd);
}

void sttdispregime(int isub) {
  const sttdisprange_t& r = sttdisprange;
  if (!sttblk1.lsttsir0 || !sttblk1.lsttshv) return;
  select(isub);
  setwindow(0.0f, 3.0f, 0.0f, 3.0f, false);
  {
    float u1 = 0.5f, u2 = 1.5f, w1 = 0, w2 = 1, wd = 1, wsiz = 0.5f;
    ftext<axislablen> lab("data");
    int ndig = 0, nsint = 0, nlab = 1;
    s1axis1(u1, u2, w1, w2, wd, wsiz, lab, ndig, nsint, nlab, iaxfre1, mode_caller);
  }
  {
    float u1 = 0, u2 = 3, w1 = -3, w2 = 3, wd = 2, wsiz = 0.5f;
    ftext<axislablen> lab("Tectonic regime");
    int ndig = 0, nsint = 3, nlab = 1;
    s1axis1(u1, u2, w1, w2, wd, wsiz, lab, ndig, nsint, nlab, iaxfre2, mode_caller);
  }
  int ix = iaxfre1, iy = iaxfre2, il = 1, ir = 0, ib = 0, it = 0, ic = 0, i0 = 0;
  ftext<boxlablen> blab("Tectonic regime");
  s1bx2d(ix, iy, il, ir, ib, it, ic, i0, blab, 1, mode_caller);
  d1bx2d(1);
  repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 1, 1, 0, 1);
  float* x = work(jrsttwsp1);
  float* y = work(jrsttwsp2);
  std::fill(x, x + r.nttd, 1.0f);
  if (r.nttd > 0) yregime1(y, sttblk1.rstt.col(r.jr0, r.it1), sttblk1.istt.col(r.jsv, r.it1), r.nttd);
  drawpoints(x, y);
  s1bx2d(ix, iy, il, ir, ib, it, ic, i0, blab, 1, mode_defaults);
}

void sttdisptriwindow(float& xmin, float& xmax, float& ymin, float& ymax) {
  float x = 0, y = 0;
  float lon = anglerad.pi1o4, lat = anglerad.pi1o2;
  frohprojll(&x, &y, &lon, &lat, 1);
  const float h = 0.5f * (sqrt3 * y);
  if (std::isfinite(h) && h > 0) {
    xmin = -h;
    xmax = h;
    ymin = 2.0f * h / (-3.0f);
    ymax = -2.0f * (2.0f * h / (-3.0f));
    return;
  }
  // The centre or origin moved so far that the Z vertex is not above the
  // origin: the square around the three projected vertices instead.
  float vx[3], vy[3];
  float ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
  frohprojxyz(vx, vy, ex, ey, ez, 3);
  const float x1 = *std::min_element(vx, vx + 3), x2 = *std::max_element(vx, vx + 3);
  const float y1 = *std::min_element(vy, vy + 3), y2 = *std::max_element(vy, vy + 3);
  float side = std::max(x2 - x1, y2 - y1);
  if (!(std::isfinite(side) && side > 0)) side = 1.0f;
  const float cx = std::isfinite(x1 + x2) ? 0.5f * (x1 + x2) : 0.0f;
  const float cy = std::isfinite(y1 + y2) ? 0.5f * (y1 + y2) : 0.0f;
  xmin = cx - 0.5f * side;
  xmax = cx + 0.5f * side;
  ymin = cy - 0.5f * side;
  ymax = cy + 0.5f * side;
}

void sttdisptriangle(int isub) {
  const sttdisprange_t& r = sttdisprange;
  sttblk1_t& b = sttblk1;
  if (!b.lsttsi) return;
  select(isub);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  sttdisptriwindow(xmin, xmax, ymin, ymax);
  setwindow(xmin, xmax, ymin, ymax, false);
  frohrep();
  wito({"plotting data"});
  for (int i = r.it1; i <= r.it2; ++i) {
    // Copies: the projection turns its input vectors in place.
    float s3 = std::fabs(b.sgstt(3, 3, i)), s1 = std::fabs(b.sgstt(3, 1, i));
    float s2 = std::fabs(b.sgstt(3, 2, i));
    frohprojxyz(&b.rstt(i, jrsttwsp1), &b.rstt(i, jrsttwsp2), &s3, &s1, &s2, 1);
  }
  drawpoints(work(jrsttwsp1), work(jrsttwsp2));
}

}  // namespace qel
