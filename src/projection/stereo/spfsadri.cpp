// Fault-data stereonets: one labelling and framing step, one drawing step
// shared by the four front-ends (numbers, colours and subplots per datum
// as options).
#include "projection/stereo/spfsadri.h"

#include <string>

#include "general/conv.h"
#include "general/mode.h"
#include "plot/subplot.h"
#include "projection/stereo/dspax.h"
#include "projection/stereo/dspgc.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"

namespace qel {
namespace {

// Passed to sdspgc in caller mode, which stores it, so it remains the great-circle setting after
// the plot.
constexpr int gcpoints = 40;     // points per great circle of these nets
constexpr int countroom = 5;     // characters of the count after "N = "

constexpr std::string_view titlefaultslip = "FAULT & SLIP";
constexpr std::string_view titlepoles = "POLES OF PLANES";
constexpr std::string_view titleslips = "SLIPS";
constexpr std::string_view titleplanes = "FAULT PLANES";

// The text is copied so textref gets its own buffer. slot is a copy, so a reset inside
// srepstereolabel1 cannot reach the caller. ion = 1 switches the corner on, and caller mode stores
// it.
void corner(int slot, std::string_view text) {
  std::string t(text);
  int ion = 1;
  textref r(t.data(), static_cast<int>(t.size()));
  srepstereolabel1(r, ion, slot, mode_caller);
}

// The frame of one net in subplot isubplt with its four corner labels.
void labelledframe(int isubplt, std::string_view title, std::string_view lllab,
                   std::string_view ullab, int nfs) {
  // The order matters: the subplot is made current before the frame is drawn in it, the corners
  // are cleared and then set, and repstereo reads them last.
  int s = isubplt;
  ssubplot(s, mode_caller);
  srepstereo0(stereo_clearcorners);
  corner(slot_lowright, title);
  corner(slot_lowleft, lllab);
  corner(slot_upleft, ullab);
  ftext<countroom> n;
  int nchar = 0;
  intg2char(n, nchar, countroom, nfs);
  // Only the first nchar characters written by intg2char are appended after "N = ".
  corner(slot_upright, "N = " + std::string(n.view().substr(0, static_cast<std::size_t>(nchar))));
  repstereo();
}

// Unknown types fall back to the fault-and-slip title; checktype has already mapped them to 1
// anyway.
std::string_view titleof(int itype) {
  switch (itype) {
    case fsplot_poles: return titlepoles;
    case fsplot_slips: return titleslips;
    case fsplot_planes: return titleplanes;
    default: return titlefaultslip;
  }
}

// Stores the pair as the one in force; an out-of-range entry may be reset inside isymbfs itself.
void setpair(int* isymbfs) { sdspaxsymb(isymbfs[0], isymbfs[1], mode_caller); }

// How the data of a net are drawn.
struct dataway {
  bool numbers;
  const int* icolor;      // colours of the great circles, or none
  const int* indsubplt;   // a subplot per datum, or none
};

// Poles return before the great circles are drawn. Type 1 draws the slip vectors first, then the
// great circles over them. For the great circles, a subplot per datum takes precedence over
// colours.
void drawdata(int itype, int* isymbfs, const float* azi, const float* dip, const float* rak,
              const int* id, int nfs, const dataway& w) {
  if (itype == fsplot_poles) {
    setpair(isymbfs);
    if (w.indsubplt) {
      if (w.numbers) dsppolfadisn(azi, dip, id, w.indsubplt, nfs);
      else dsppolfadsn(azi, dip, w.indsubplt, nfs);
    } else {
      if (w.numbers) dsppolfadin(azi, dip, id, nfs);
      else dsppolfadn(azi, dip, nfs);
    }
    return;
  }
  if (itype == fsplot_faultslip || itype == fsplot_slips) {
    setpair(isymbfs);
    if (w.indsubplt) {
      if (w.numbers) dspaxfadrisn(azi, dip, rak, id, w.indsubplt, nfs);
      else dspaxfadrsn2(azi, dip, rak, w.indsubplt, nfs);
    } else {
      if (w.numbers) dspaxfadrin(azi, dip, rak, id, nfs);
      else dspaxfadrn2(azi, dip, rak, nfs);
    }
  }
  if (itype == fsplot_faultslip || itype == fsplot_planes) {
    int n = gcpoints;
    sdspgc(n, mode_caller);
    if (w.indsubplt) dspgcfadsn(azi, dip, w.indsubplt, nfs);
    else if (w.icolor) dspgcfadcn(azi, dip, w.icolor, nfs);
    else dspgcfadn(azi, dip, nfs);
  }
}

// itype is passed by reference so the caller sees the replacement; for example, 7 with maxtype 4
// becomes 1.
void checktype(int& itype, int maxtype) {
  if (itype < 1 || itype > maxtype) itype = fsplot_faultslip;
}

}  // namespace

void spfsadri(int& itype, int isubplt, int* isymbfs, int inb, const float* azi, const float* dip,
              const float* rak, const int* id, int nfs, std::string_view lllab,
              std::string_view ullab, int /*intera*/) {
  checktype(itype, fsplot_planes);
  labelledframe(isubplt, titleof(itype), lllab, ullab, nfs);
  drawdata(itype, isymbfs, azi, dip, rak, id, nfs, {inb == 1, nullptr, nullptr});
}

void spfadi(int& itype, int isubplt, int* isymbfs, int inb, const float* azi, const float* dip,
            const int* id, int nfs, std::string_view lllab, std::string_view ullab,
            int /*intera*/) {
  // Only types 1 and 2 are accepted. Type 1 is drawn as type 4, whose branch never reads rak, so
  // no slip array is needed.
  checktype(itype, fsplot_poles);
  // Planes without slip: type 1 is the great circles alone.
  const int drawn = itype == fsplot_poles ? fsplot_poles : fsplot_planes;
  labelledframe(isubplt, titleof(drawn), lllab, ullab, nfs);
  drawdata(drawn, isymbfs, azi, dip, nullptr, id, nfs, {inb == 1, nullptr, nullptr});
}

void spfsadric(int& itype, int isubplt, int* isymbfs, int inb, const float* azi, const float* dip,
               const float* rak, const int* id, const int* icolor, int nfs,
               std::string_view lllab, std::string_view ullab, int /*intera*/) {
  checktype(itype, fsplot_planes);
  labelledframe(isubplt, titleof(itype), lllab, ullab, nfs);
  // inb 1 gives numbers, 2 colours and 3 both; any other value gives neither.
  const bool numbers = inb == 1 || inb == 3;
  const bool colours = inb == 2 || inb == 3;
  drawdata(itype, isymbfs, azi, dip, rak, id, nfs, {numbers, colours ? icolor : nullptr, nullptr});
}

void spfsadris(int& itype, const int* iasubplt, int masubplt, int* isymbfs, int inb,
               const float* azi, const float* dip, const float* rak, const int* id,
               const int* indsubplt, int nfs, std::string_view lllab, std::string_view ullab,
               int /*intera*/) {
  checktype(itype, fsplot_planes);
  // Each subplot gets a full frame showing the whole count, nfs. drawdata then spreads the data
  // over the subplots by indsubplt.
  for (int j = 0; j < masubplt; ++j) labelledframe(iasubplt[j], titleof(itype), lllab, ullab, nfs);
  drawdata(itype, isymbfs, azi, dip, rak, id, nfs, {inb == 1, nullptr, indsubplt});
}

}  // namespace qel
