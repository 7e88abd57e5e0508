// The random search page. Stereonets in subplots 3 to 6 and histograms in 7
// and 8 of the standard page; the histogram frames map the subplot's paper
// box onto the histogram's X range and its Y extent estimated for the
// tensors to come. Radians in the data sets.
#include "analysis/sttransearchpage.h"

#include "analysis/sttransearch.h"
#include "fault/fstype.h"
#include "general/conv.h"
#include "general/mode.h"
#include "histo/ghstsize.h"
#include "histo/hstfrmplt.h"
#include "histo/hstvalplt.h"
#include "histo/shstplotstyle.h"
#include "histo/shstplotype.h"
#include "histo/shstyextest.h"
#include "histo/shstyextype.h"
#include "plot/subplot.h"
#include "projection/stereo/dspax.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/spfsadri.h"
#include "projection/stereo/sqelhst.h"
#include "stress/stttype.h"

namespace qel {
namespace {

constexpr int sub_faults = 3;
constexpr int sub_errhist = 7;
constexpr int sub_r0hist = 8;
// Subplot of the net of axis Sk: 6, 5, 4 for S1, S2, S3.
constexpr int axissubplot(int k) { return 7 - k; }
constexpr float coef_r0 = 0.2f;    // Y-extent coefficients of sqrt(N)
constexpr float coef_err = 0.4f;

// The settings of the two histograms saved on entering.
struct savedhist {
  int style = 0, yextype = 0;
};
savedhist saved_r0, saved_err;

void selectsubplot(int isub) { ssubplot(isub, mode_caller); }

void save(savedhist& s, int ih) {
  shstplotstyle(s.style, ih, mode_stored);
  shstyextype(s.yextype, ih, mode_stored);
}
void restore(savedhist s, int ih) {
  shstplotstyle(s.style, ih, mode_caller);
  shstyextype(s.yextype, ih, mode_caller);
}
void setforpage(int ih) {
  int style = sttransearchcom.ihstyle, yextype = 0, ptype = 1;
  shstplotstyle(style, ih, mode_caller);
  shstyextype(yextype, ih, mode_caller);
  shstplotype(ptype, ih, mode_caller);
}

// The histogram's frame in subplot isub, its Y extent estimated for nttry
// values with coefficient coef.
void histframe(int isub, int ih, float coef, int nttry) {
  selectsubplot(isub);
  float ymin = 0, ymax = 0;
  shstyextest(ymin, ymax, nttry, coef, ih, mode_stored);
  float xumin = 0, xumax = 0, yumin = 0, yumax = 0;
  ghstsize(xumin, xumax, yumin, yumax, ih);
  float xcm0 = 0, ycm0 = 0, xlcm = 0, ylcm = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x0, x1, y0, y1, ixy, mode_stored);
  ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, mode_caller);
  hstfrmplt(ih);
}

void faultnet(int ip) {
  const fsblk1_t& f = fsblk1;
  const auto rcol = [&f](int iv) { return f.rfs.col(f.jfsacol(iv)); };
  int itype = fsplot_faultslip;
  int pair[2] = {f.isymbfs(1), f.isymbfs(2)};
  spfsadri(itype, sub_faults, pair, sttransearchcom.iplidfs, rcol(f.ivazi(ip)), rcol(f.ivdip(ip)),
           rcol(f.ivrak(ip)), f.ifs.col(f.jfsacol(f.ivind)), f.nfs, trimmed(fsblk2.titlefs.view()),
           trimmed(fsblk2.filefs.view()), mode_caller);
}

}  // namespace

void ranpageenter() {
  srepstereo0(mode_defaults);
  save(saved_r0, qelhisblk.ihr0);
  save(saved_err, qelhisblk.ihaverr);
  setforpage(qelhisblk.ihr0);
  setforpage(qelhisblk.ihaverr);
}

void ranpageleave() {
  shstplotstyle(sttransearchcom.ihstyle, qelhisblk.ihaverr, mode_stored);
  restore(saved_r0, qelhisblk.ihr0);
  restore(saved_err, qelhisblk.ihaverr);
}

void ranpagestart(int ifp, int nttry) {
  srepstereo0(stereo_clearcorners);
  for (int k = 1; k <= 3; ++k) {
    selectsubplot(axissubplot(k));
    ftext<stereolabellen> label(sttransearchcom.plotnam(k + 1).view());
    int ion = 1, ilab = slot_lowright;
    srepstereolabel1(label, ion, ilab, mode_caller);
    repstereo();
  }
  // Plane choice 3 (both) and 4 (best) show both planes on one net.
  if (ifp == 1 || ifp == 2) {
    faultnet(ifp);
  } else if (ifp == 3 || ifp == 4) {
    faultnet(1);
    faultnet(2);
  }
  histframe(sub_r0hist, qelhisblk.ihr0, coef_r0, nttry);
  histframe(sub_errhist, qelhisblk.ihaverr, coef_err, nttry);
}

void ranpagebatch(int it1, int it2) {
  sttblk1_t& b = sttblk1;
  const int n = it2 - it1 + 1;
  for (int k = 1; k <= 3; ++k) {
    selectsubplot(axissubplot(k));
    int down = b.isymbstt(2 * k - 1), up = b.isymbstt(2 * k);
    sdspaxsymb(down, up, mode_caller);
    dspaxfapn(b.rstt.col(b.jsttacol(b.ivazstt(k)), it1), b.rstt.col(b.jsttacol(b.ivplstt(k)), it1), n);
  }
}

void ranpagehist() {
  int ih = qelhisblk.ihr0;
  selectsubplot(sub_r0hist);
  hstvalplt(ih);
  ih = qelhisblk.ihaverr;
  selectsubplot(sub_errhist);
  hstvalplt(ih);
}

}  // namespace qel
