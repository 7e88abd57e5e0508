// The random tensor search. Tensor k of a search takes draws 4k-3..4k of the
// run's generator (theta, phi, psi, r0), whatever the batches; each batch is
// rated by one call of the misfit kernel at level 1, then the ntsave1 best
// of rows 1..it2 move to rows 1..ntsave1. Memory is the tensor set alone.
#include "analysis/sttransearch.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "analysis/sfsinv4.h"
#include "analysis/sttonfs2.h"
#include "analysis/sttransearchpage.h"
#include "fault/fstype.h"
#include "fault/fsstatus.h"
#include "fault/sfs.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "histo/hstadd.h"
#include "histo/hstclear.h"
#include "histo/shstall.h"
#include "math/euler.h"
#include "math/sortrand.h"
#include "plot/plotctl.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "stress/sg2ap2.h"
#include "stress/sttrand.h"
#include "stress/sttstatus.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {

// The block's single instance; loaddefaults fills it in the start-up modes and the menu codes edit
// it in place, so the values persist between visits.
sttransearchblk_t sttransearchcom;

namespace {

constexpr procid id_sttransearch{"sttransearc", " 2.3", "03-09-2009"};   // name in 11 characters
constexpr int wide = 43;         // the module's dash lines
constexpr int narrow = 30;
// With more than mstt tried and at most this many kept, the room mstt - ntsave in sttranbatches is
// at least 1, so the batch count never divides by zero and each later batch gets a row.
constexpr int nsavedmax = mstt - 1;   // kept tensors when more than mstt are tried
constexpr int pcchars = 3;            // characters of the percentage and count in names

// The per-visit copies of the misfit settings the module uses itself.
struct visit {
  // Placeholders until fetchsettings runs on entry; code 8 refreshes them and code 100 passes them
  // to the run.
  float pc = 100.0f;
  int ifp = 1;
};

void fetchsettings(visit& v, int intera) {
  int iftmg = 0, iftm = 0;
  // Only pc and ifp are kept; the other two outputs land in locals and are dropped.
  sfsinv4(v.pc, iftmg, v.ifp, iftm, iocom.ito, intera);
}

// An integer field of a value line: one blank and w columns.
void valueline(std::string_view text, int v, int w = 6) { wito({text, fint(v, w)}); }

void menubody(const visit& v) {
  const sttransearchblk_t& s = sttransearchcom;
  rule(wide);
  wito({"RANDOM SEARCH AND SELECTION OF STRESS"});
  wito({"TENSORS THAT BEST FIT THE FAULT SLIP DATA"});
  ruled({"PLOT PARAMETERS"}, wide);
  wito({"plot file name :", trimmed(s.pfnam.view())});
  for (const char* l : {"modify unit conversions ...10", "modify projection .........11",
                        "modify histogram  .........12", "modify plot params ........15",
                        "close file = end plot .....20", "open plot file  ...........30"})
    wito({l});
  valueline("histogram at what steps....13", s.ips);
  valueline("plot during drawing........14", s.ipld);
  fsstatus(0, mode_caller);
  rule(narrow);
  wito({"FAULT PARAMETERS:"});
  wito({"Fault & slip symbols ......55"});
  valueline("Plot fault id .............56", s.iplidfs, 8);
  sttstatus(0, mode_caller);
  ruled({"RANDOM TENSOR SEARCH PARAMETERS"}, wide);
  valueline("nb of tensors to save......... 1", s.ntsave1);
  valueline("nb of tensors to try ......... 2", s.nttry1);
  wito({"initialise rand .............. 3"});
  // A local copy goes to the summary call, so whatever sfsinv4 does with its arguments leaves the
  // visit's pc untouched.
  float pc = v.pc;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pc, iftmg, ifp, iftm, iocom.ito, sfsinv4_summary);
  wito({"modify inversion parameters .. 8"});
  ruled({"RUN ........................ 100"}, wide);
  wito({"EXIT .........................99"});
  menutail();
}

// The kept count brought back under the free-row rule after code 2.
void keepfreerow() {
  sttransearchblk_t& s = sttransearchcom;
  // Nothing to correct when one batch holds every tensor or the kept count already leaves a free
  // row.
  if (s.nttry1 <= mstt || s.ntsave1 <= nsavedmax) return;
  warninghead(id_sttransearch);
  wito({"nb of tensors to try  =", fint(s.nttry1, 10)});
  wito({"nb of tensors to save =", fint(s.ntsave1, 10)});
  wito({"NO ROOM LEFT FOR THE NEXT DRAWINGS"});
  wito({"==> RESETTING TO:", fint(nsavedmax, 10)});
  warningtail00();
  s.ntsave1 = nsavedmax;
}

// Code 14.
void asksplot() {
  sttransearchblk_t& s = sttransearchcom;
  wito({"No plot .......0"});
  wito({"Plot ..........1"});
  inintegvindef(s.ipld, "your choice", s.ipld, 0, 1);
}

// The plot-file step after codes 20, 30 and 100.
void plotfilestep(int irep) {
  sttransearchblk_t& s = sttransearchcom;
  if (irep == 20) {
    plend();
  } else if (irep == 30 || (irep == 100 && s.ipld == 1 && !iocom.lop)) {
    plinit(s.pfnam, mode_stored_menu);
  } else if (irep == 100 && s.ipld == 1) {
    newpage();
  }
}

void serve(int irep, visit& v) {
  sttransearchblk_t& s = sttransearchcom;
  switch (irep) {
    case 1:
      // The kept count is capped by the tried count while one batch suffices, else by nsavedmax.
      inintegvindef(s.ntsave1, "nb of tensors to save", s.ntsave1, 1, s.nttry1 <= mstt ? s.nttry1 : nsavedmax);
      break;
    case 2:
      // The tried count may not drop below the kept count; raising it past mstt can make the kept
      // count too large, hence the check after.
      inintegvindef(s.nttry1, "nb of tensors to try", s.nttry1, s.ntsave1, nttrymax);
      keepfreerow();
      break;
    case 3: rand(1); break;
    case 8: fetchsettings(v, mode_stored_menu); break;
    case 10:
    case 11:
    case 15: pagesetup(irep); break;
    case 12: {
      int imodif = 1;
      shstall(imodif, mode_stored_menu);
      break;
    }
    case 13: inintegdef(s.ips, "How many steps ?", s.ips); break;
    case 14: asksplot(); break;
    case 55: sfs(mode_stored_menu); break;
    case 56: inintegvindef(s.iplidfs, "whether to plot fault id number (0/1)", s.iplidfs, 0, 1); break;
    default: break;
  }
  // The plot-file step comes before the run so the page has a file and a fresh sheet when drawing
  // starts.
  if (irep == 20 || irep == 30 || irep == 100) plotfilestep(irep);
  if (irep == 100) sttranrun(v.pc, v.ifp);
}

bool faultslipok() {
  const fsblk1_t& f = fsblk1;
  // Without fault-slip data the caller leaves before the menu opens.
  if (f.lfsadri) return true;
  warninghead(id_sttransearch);
  wito({"Data name =", fsblk2.typfsnam(f.itypfs).view()});
  wito({"Data ID   =", fint(f.idtypfs(f.itypfs), 6)});
  wito({"INCORRECT DATA TYPE"});
  wito({"NEED FAULT + SLIP DATA"});
  wito({"===> EXITING WITHOUT ACTION"});
  warningtail00();
  return false;
}

void loaddefaults() {
  sttransearchblk_t& s = sttransearchcom;
  s.nttry1 = 1000;
  s.ntsave1 = 5;
  s.ips = 100;
  s.ipld = 1;
  s.pfnam = "random.tensor.ps";
  s.iplidfs = 1;
  s.plotnam(1) = "FAULT DATA";
  s.plotnam(2) = "S1";
  s.plotnam(3) = "S2";
  s.plotnam(4) = "S3";
  s.ihstyle = 0;
}

float* rcol(int iv) { return sttblk1.rstt.col(sttblk1.jsttacol(iv)); }

// Adds rows i1..i2 of r0 and the fit measure to the two histograms; with
// the page on, draws them each time the count tried reaches a multiple of
// the step (no intermediate drawing for a step of 0).
void addtohist(int i1, int i2, int& nt1, bool page) {
  // A negative step acts as its magnitude; 0 means only the final drawing in sttranrun.
  const long long step = std::llabs(static_cast<long long>(sttransearchcom.ips));
  const float* r0 = rcol(sttblk1.ivr0);
  const float* ftm = rcol(sttblk1.ivftm);
  for (int i = i1; i <= i2;) {
    int last = i2;
    if (page && step > 0) {
      // The next multiple of the step above the count so far. With step 100, nt1 = 250, i = 1 and
      // i2 = 1100: next = 300, last = 50, so 50 values bring nt1 to 300, the histograms are drawn,
      // and the following chunks are 100 rows each.
      const long long next = (nt1 / step + 1) * step;
      last = static_cast<int>(std::min<long long>(i2, i + (next - nt1) - 1));
    }
    const int n = last - i + 1;
    // Rows are 1-based, so row i sits at offset i - 1 of the column.
    hstadd(r0 + (i - 1), n, qelhisblk.ihr0);
    hstadd(ftm + (i - 1), n, qelhisblk.ihaverr);
    nt1 += n;
    if (page && step > 0 && nt1 % step == 0) ranpagehist();
    i = last + 1;
  }
}

// Labels, ids, title and file name of the kept tensors.
void nameresult(float pc) {
  sttblk1_t& b = sttblk1;
  sttblk2_t& t = sttblk2;
  const sttransearchblk_t& s = sttransearchcom;
  const std::string p = intgtext(satint(pc), pcchars);
  const std::string label = p + "% random search";
  for (int i = 1; i <= s.ntsave1; ++i) {
    t.cstt(i, b.jsttacol(b.ivlabel)) = label;
    b.istt(i, b.jsttacol(b.ivsttid)) = i;
  }
  const std::string_view file = fsblk2.filefs.view();
  t.titlestt = std::string(trimmed(file)) + " " + label;
  int i1 = 0, i2 = 0;
  textlen(i1, i2, file);
  // At most the first 9 columns of the file name, from its first text column i1; an empty head
  // when that column lies beyond 9.
  const int last = std::min(i2, 9);
  const std::string head = last >= i1 ? std::string(file.substr(i1 - 1, last - i1 + 1)) : std::string();
  // 1000 kept tensors and more do not fit: the conversion reports it and
  // writes nines.
  t.filestt = head + "." + p + "b" + intgtext(s.ntsave1, pcchars);
  // The tensor set shrinks to the kept rows, which sttsort left at the top.
  b.nstt = s.ntsave1;
}

void summary(int nt1) {
  const sttransearchblk_t& s = sttransearchcom;
  ruled({"RANDOM TENSOR SEARCH DONE"}, wide);
  valueline("NB OF TENSORS TRIED  :", nt1);
  valueline("NB OF TENSORS SAVED  :", s.ntsave1);
  wito({"new tensor file name :", trimmed(sttblk2.filestt.view())});
  wito({"new tensor file title:", trimmed(sttblk2.titlestt.view())});
  menutail();
}

}  // namespace

int sttranbatches(int nttry, int ntsave) {
  if (nttry <= mstt) return 1;
  const int room = mstt - ntsave;
  // A ceiling division of the tensors after the first batch by the rows free in each. With mstt =
  // 1100, nttry = 5000, ntsave = 100: room 1000, 4900 / 1000 gives 4 remainder 900, so 5 batches.
  return (nttry - ntsave) / room + ((nttry - ntsave) % room != 0 ? 1 : 0);
}

void sttranrows(int itir, int ntir, int nttry, int ntsave, int nt1, int& it1, int& it2) {
  // The first batch fills every row; later ones start after the kept rows and the last takes only
  // what remains. Continuing 5000/100: batch 1 rows 1..1100, batches 2 to 4 rows 101..1100 (nt1
  // reaches 4100), batch 5 rows 101..1000, 5000 in all.
  if (ntir == 1) {
    it1 = 1;
    it2 = nttry;
  } else if (itir == 1) {
    it1 = 1;
    it2 = mstt;
  } else if (itir == ntir) {
    it1 = ntsave + 1;
    it2 = ntsave + nttry - nt1;
  } else {
    it1 = ntsave + 1;
    it2 = mstt;
  }
}

bool sttranrun(float pc, int ifp) {
  const sttransearchblk_t& s = sttransearchcom;
  // The condition keepfreerow corrects; here the run refuses rather than resetting the count.
  if (s.nttry1 > mstt && s.ntsave1 > nsavedmax) {
    warninghead(id_sttransearch);
    wito({"nb of tensors to try  =", fint(s.nttry1, 10)});
    wito({"nb of tensors to save =", fint(s.ntsave1, 10)});
    wito({"NO ROOM LEFT FOR THE NEXT DRAWINGS"});
    wito({"===> EXITING WITHOUT ACTION"});
    warningtail00();
    return false;
  }
  int id = 200;
  stttype(id, mode_caller);
  sttblk1_t& b = sttblk1;
  const bool page = s.ipld == 1;
  if (page) ranpagestart(ifp, s.nttry1);
  hstclear(qelhisblk.ihr0);
  hstclear(qelhisblk.ihaverr);
  const int ntir = sttranbatches(s.nttry1, s.ntsave1);
  submenuhead(id_sttransearch);
  float pcs = pc;
  int iftmg = 0, ifps = 0, iftm = 0;
  sfsinv4(pcs, iftmg, ifps, iftm, iocom.ito, sfsinv4_summary);
  wito({"Starting drawing loop ntir =", fint(ntir, 6)});
  wito({sys::fA("itir", 6), sys::fA("nt1", 6), sys::fA("it1", 6), sys::fA("it2", 6)});
  float* th = rcol(b.ivtheta);
  float* ph = rcol(b.ivphi);
  float* ps = rcol(b.ivpsi);
  int nt1 = 0;
  for (int itir = 1; itir <= ntir; ++itir) {
    int it1 = 0, it2 = 0;
    sttranrows(itir, ntir, s.nttry1, s.ntsave1, nt1, it1, it2);
    wito({fint(itir, 6), fint(nt1, 6), fint(it1, 6), fint(it2, 6)});
    const int n = it2 - it1 + 1;
    // Draws fill rows it1..it2 only, so the kept rows above it1 survive each batch.
    sttrand3(th, ph, ps, rcol(b.ivr0), mstt, it1, it2);
    eu2se231(&b.sgstt(1, 1, it1), th + (it1 - 1), ph + (it1 - 1), ps + (it1 - 1), n, mstt);
    // Each batch is rated by one kernel call at level 1.
    sttonfs2(it1, it2, 1);
    if (page) {
      // Axis azimuths and plunges are needed at once only for the drawing; without the page they
      // are computed once after the loop, for the kept rows alone.
      sg2ap2(it1, it2);
      ranpagebatch(it1, it2);
    }
    addtohist(it1, it2, nt1, page);
    // The best ntsave1 of rows 1..it2 move to the top, where the next batch, starting at ntsave1 +
    // 1, cannot reach them.
    sttsort(s.ntsave1, it2);
  }
  // A final drawing covers counts that ended between two step multiples.
  if (page) ranpagehist();
  else sg2ap2(1, s.ntsave1);
  nameresult(pc);
  summary(nt1);
  return true;
}

void sttransearch(int intera) {
  // The start-up modes set the values and leave without checking the data or opening the menu.
  if (loadsdefaults(intera)) {
    submenuhead(id_sttransearch);
    wito({"INITIALIZING RANDOM TENSOR PARAMETERS"});
    loaddefaults();
    return;
  }
  if (!faultslipok()) return;
  visit v;
  fetchsettings(v, mode_stored);
  // Histogram settings saved here are put back by ranpageleave; the loop leaves only by break, so
  // the restore always runs.
  ranpageenter();
  for (;;) {
    submenuhead(id_sttransearch);
    if (level2()) menubody(v);
    const int irep = yourchoice1();
    if (irep == code_exit) break;
    serve(irep, v);
  }
  ranpageleave();
}

}  // namespace qel
