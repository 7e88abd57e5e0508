// The optimisation menu: its kept settings, the checks at the start of a
// visit, the capacity rule that keeps the results and the trials inside the
// 1100 rows of the tensor set, the codes and the plot-file step. Trials of a
// scan lie in rows ntsave1+1..ntsave1+nttry1, so ntsave1 + nttry1 <= 1100
// whenever the menu is shown.
#include "analysis/sttoptim.h"

#include <algorithm>

#include "analysis/sfsinv4.h"
#include "analysis/sttoptimpage.h"
#include "fault/fsstatus.h"
#include "fault/fstype.h"
#include "fault/sfs.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "general/runinfo.h"
#include "plot/attrib.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/plotctl.h"
#include "plot/psstate.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sqelplot.h"
#include "stress/sttstatus.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {

// Settings kept between visits. loaddefaults writes them only on the default-loading path of
// sttoptim, so every field keeps what earlier visits left.
sttoptimblk_t sttoptimcom;
// Values of one visit: startvisit sets the range, the trial count and the storage columns, and
// serve changes them on codes 51 and 61 to 68.
sttoptimvis_t sttoptimvis;

namespace {

constexpr int wide = 43;            // the menu's dash lines
constexpr int nttrydef = 361;       // values tried per tensor at the start of a visit
// The capacity rule shrinks the trials to this count, while code 63 lets the user go down to
// nttrymin.
constexpr int nttryleast = 10;      // the least computing space the capacity rule keeps
constexpr float textheight = 0.5f;  // text height of the visit's pages, cm
// Tensor data ids that tensortypeok lets through; any other id ends the visit after its box.
constexpr int acceptedtypes[] = {200, 202, 203, 250, 252, 253};

// One message line of a box: text, one blank, the integer in 4 columns.
void valueline(std::string_view text, int v) { wito({text, fint(v, 4)}); }

void loaddefaults() {
  sttoptimblk_t& s = sttoptimcom;
  s.pfnam = "sttoptim.ps";
  s.ipld = 1;
  s.iplidfs = 1;
  s.iplidstt = 1;
  s.lnodalboth = false;
  s.lsuperpose = true;
  s.plotnam(1) = "S1";
  s.plotnam(2) = "S2";
  s.plotnam(3) = "S3";
  s.isubplt(1) = 6;
  s.isubplt(2) = 2;
  s.isubplt(3) = 5;
  s.icolor(1) = 4;
  s.icolor(2) = 2;
}

// A plane choice of 1 or 2 draws that plane alone unless both nodal planes are asked for; any
// other choice, or code 51 on, draws planes 1..nmultfs. It runs again after every change of either
// setting, so the net follows both.
void planerange() {
  sttoptimvis_t& v = sttoptimvis;
  if ((v.ifp2inva == 1 || v.ifp2inva == 2) && !sttoptimcom.lnodalboth) {
    v.inp1 = v.inp2 = v.ifp2inva;
  } else {
    v.inp1 = 1;
    v.inp2 = fsblk1.nmultfs;
  }
}

// The stored tensors plus one result per tensor of it01..it02: for nstt 20 and the range 5..8, 20
// + 8 - 5 + 1 = 24. It must follow every change of it01 or it02, since the capacity rule reads
// ntsave1.
void savetosave() { sttoptimvis.ntsave1 = sttblk1.nstt + sttoptimvis.it02 - sttoptimvis.it01 + 1; }

bool faultslipok() {
  const fsblk1_t& f = fsblk1;
  if (f.lfsadri) return true;
  warninghead(id_sttoptim);
  wito({"Data name =", fsblk2.typfsnam(f.itypfs).view()});
  valueline("Data ID   =", f.idtypfs(f.itypfs));
  wito({"INCORRECT DATA TYPE"});
  wito({"NEED FAULT + SLIP DATA"});
  wito({"===> EXITING WITHOUT ACTION"});
  warningtail00();
  return false;
}

// The clamp keeps p within the two entries of jazi, jdip and jrak; a plane count of 0 still looks
// up plane 1.
void faultcolumns() {
  const fsblk1_t& f = fsblk1;
  sttoptimvis_t& v = sttoptimvis;
  v.jind = f.jfsacol(f.ivind);
  for (int p = 1; p <= std::clamp(f.nmultfs, 1, 2); ++p) {
    v.jazi(p) = f.jfsacol(f.ivazi(p));
    v.jdip(p) = f.jfsacol(f.ivdip(p));
    v.jrak(p) = f.jfsacol(f.ivrak(p));
  }
}

// A warning only: the visit goes on with several planes.
void multipleplanes() {
  const fsblk1_t& f = fsblk1;
  if (f.nmultfs <= 1) return;
  warninghead(id_sttoptim);
  wito({"Data name    =", fsblk2.typfsnam(f.itypfs).view()});
  valueline("Data ID      =", f.idtypfs(f.itypfs));
  valueline("Nb of planes =", f.nmultfs);
  wito({"NOT FULLY TESTED FOR MULTIPLE PLANES"});
  wito({"===> CHECK RESULTS AND REPORT PROBLEMS"});
  warningtail00();
}

// The box names the first reason that holds: no r0 and axis data, then Sv and Sh data, else a type
// not listed. Each of these ends the visit.
bool tensortypeok() {
  const sttblk1_t& b = sttblk1;
  const int id = b.idtypstt(b.itypstt);
  if (std::find(std::begin(acceptedtypes), std::end(acceptedtypes), id) != std::end(acceptedtypes)) return true;
  warninghead(id_sttoptim);
  wito({"Data name =", sttblk2.typsttnam(b.itypstt).view()});
  valueline("Data ID   =", id);
  if (!b.lsttsir0) {
    wito({"INCORRECT DATA TYPE"});
    wito({"Si AXIS + R0 REQUIRED"});
  } else if (b.lsttshv) {
    wito({"CANNOT DEAL WITH Sv, Sh INFORMATION"});
    wito({"INPUT SAME DATA WITHOUT Sv, Sh INFORMATION"});
  } else {
    wito({"DATA TYPE NOT YET SUPPORTED"});
    wito({"SUPPORT MAY BE POSSIBLE"});
    wito({"==> REPORT IT"});
  }
  wito({"===> EXITING WITHOUT ACTION"});
  warningtail00();
  return false;
}

void tensorcolumns() {
  const sttblk1_t& b = sttblk1;
  sttoptimvis_t& v = sttoptimvis;
  for (int k = 1; k <= 3; ++k) {
    v.jazs(k) = b.jsttacol(b.ivazstt(k));
    v.jpls(k) = b.jsttacol(b.ivplstt(k));
  }
  v.jtheta = b.jsttacol(b.ivtheta);
  v.jphi = b.jsttacol(b.ivphi);
  v.jpsi = b.jsttacol(b.ivpsi);
  v.jr0 = b.jsttacol(b.ivr0);
  v.jftm = b.jsttacol(b.ivftm);
  v.jlabstt = b.jsttacol(b.ivlabel);
  v.jidstt = b.jsttacol(b.ivsttid);
}

// The text height and line colour in force, kept to be put back on leaving;
// the visit's pages write at 0.5 cm.
void savetext() {
  // The height and colour in force are read before the height is set to 0.5, so rsave1 keeps the
  // value to put back; the colour is only recorded.
  sttoptimvis_t& v = sttoptimvis;
  stextsize(v.rsave1, mode_stored);
  float h = textheight;
  stextsize(h, mode_caller);
  slinecolor(v.rsave2, mode_stored);
}

bool nostoredtensor() {
  if (sttblk1.nstt >= 1) return false;
  warninghead(id_sttoptim);
  valueline("Number of saved tensors =", sttblk1.nstt);
  wito({"==> CANNOT PROCEED"});
  wito({"==> EXITING"});
  warningtail00();
  return true;
}

// Only the plane choice is kept from the misfit settings; the other outputs go into locals and are
// dropped. The drawn planes follow the new choice at once.
void fetchsettings(int intera) {
  float pc = 0.0f;
  int iftmg = 0, iftm = 0;
  sfsinv4(pc, iftmg, sttoptimvis.ifp2inva, iftm, iocom.ito, intera);
  planerange();
}

void resetbox1() {
  int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, it = 0, ic = 0, i0 = 0;
  ftext<boxlablen> lab;
  s1bx2d(ix, iy, il, ir, ib, it, ic, i0, lab, 1, mode_defaults);
}

// The checks and values of the start of a visit; false ends it.
bool startvisit() {
  // faultcolumns runs only after the fault-slip type is accepted, tensorcolumns only after the
  // tensor type is, and the range defaults only once at least one tensor is stored.
  if (!faultslipok()) return false;
  faultcolumns();
  multipleplanes();
  if (!tensortypeok()) return false;
  tensorcolumns();
  ssubinfo(id_sttoptim, 0, mode_caller_menu);
  srepstereo0(mode_defaults);
  // Read from the plot state in any case, so that leaving puts back what was
  // in force even when the plot file is opened later by another menu.
  sttoptimvis.rsave1 = plt2blk.txtheight;
  sttoptimvis.rsave2 = plt2blk.ilinecolor;
  if (iocom.lop) savetext();
  if (nostoredtensor()) return false;
  sttoptimvis_t& v = sttoptimvis;
  // Each visit starts on every stored tensor with 361 trials, then counts the rows that would be
  // held.
  v.it01 = 1;
  v.it02 = sttblk1.nstt;
  v.nttry1 = nttrydef;
  savetosave();
  fetchsettings(mode_stored);
  resetbox1();
  return true;
}

// The summary mode of sfsinv4 prints the misfit settings inside the menu; its outputs are not
// used.
void menubody() {
  const sttoptimblk_t& s = sttoptimcom;
  const sttoptimvis_t& v = sttoptimvis;
  rule(wide);
  wito({"PLOT PARAMS"});
  wito({"plot file name     :", s.pfnam.view()});
  wito({"modify unit conversions ....10"});
  wito({"modify projection ..........11"});
  valueline("plot during drawing.........14", s.ipld);
  wito({"modify plot params .........15"});
  wito({"superpose plots ............16", sys::fL(s.lsuperpose, 1)});
  wito({"close file = end plot ......20"});
  wito({"open plot file  ............30"});
  fsstatus(0, mode_caller);
  rule(wide);
  wito({"FAULT DATA PARAMETERS"});
  wito({"display both nodal planes ..51", sys::fL(s.lnodalboth, 1)});
  valueline("plot fault id ..............54", s.iplidfs);
  wito({"fault & slip symbols .......55"});
  sttstatus(0, mode_caller);
  rule(wide);
  wito({"STRESS TENSORS PARAMETERS"});
  valueline("nb that will be saved:", v.ntsave1);
  valueline("initial nb to optimize .....61", v.it01);
  valueline("final   nb to optimize .....62", v.it02);
  valueline("nb of tensors to try .......63", v.nttry1);
  valueline("plot stress id .............64", s.iplidstt);
  float pc = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  sfsinv4(pc, iftmg, ifp, iftm, iocom.ito, sfsinv4_summary);
  wito({"modify inversion parameters.68"});
  rule(wide);
  wito({"Optimise r0 ...............100"});
  wito({"Optimise theta ............200"});
  wito({"Optimise phi ..............300"});
  wito({"Optimise psi ..............400"});
  rule(wide);
  wito({"EXIT .......................99"});
  menutail();
}

// True for every code from 100 to 400, not only the four scan codes; serve starts a scan only when
// the code is also a multiple of 100.
bool isscancode(int irep) { return irep >= optim_r0 && irep <= optim_psi; }

// After the action of every code: close, page or open the plot file.
void plotfilestep(int irep) {
  // Runs after the code's own action and before any scan, so a scan that plots finds the file open
  // and on a fresh page. When this step opens the file for code 30 or a scan, it records the text
  // state with savetext only if the file is then open.
  sttoptimblk_t& s = sttoptimcom;
  const bool plots = isscancode(irep) && s.ipld != 0;
  if (irep == 20) {
    plend();
  } else if (iocom.lop && plots) {
    newpage();
  } else if (iocom.lop && irep == 30) {
    plinit(s.pfnam, mode_stored_menu);
  } else if (!iocom.lop && (irep == 30 || plots)) {
    plinit(s.pfnam, mode_stored_menu);
    if (iocom.lop) savetext();
  }
}

// Codes with no case still reach the plot-file step, which is where 20 and 30 act; the scan codes
// reach sttoptimrun after it.
void serve(int irep) {
  sttoptimblk_t& s = sttoptimcom;
  sttoptimvis_t& v = sttoptimvis;
  switch (irep) {
    case 10:
    case 11:
    case 15: pagesetup(irep); break;
    case 14: inintegvindef(s.ipld, "whether to plot computation results (0/1)", s.ipld, 0, 1); break;
    case 16: inlogicdef(s.lsuperpose, "superpose plots", s.lsuperpose); break;
    case 51:
      inlogicdef(s.lnodalboth, "display both nodal planes", s.lnodalboth);
      planerange();
      break;
    case 54: inintegvindef(s.iplidfs, "whether to plot fault id number (0/1)", s.iplidfs, 0, 1); break;
    case 55: sfs(mode_stored_menu); break;
    case 61:
      // The bounds keep it01 <= it02 and both within the stored tensors; code 62 is bounded from
      // below by it01.
      inintegvindef(v.it01, "initial tensor to optimize", v.it01, 1, std::min(v.it02, sttblk1.nstt));
      // ntsave1 is recomputed at once, so the capacity rule before the next menu pass sees the new
      // range.
      savetosave();
      break;
    case 62:
      inintegvindef(v.it02, "final tensor to optimize", v.it02, v.it01, sttblk1.nstt);
      savetosave();
      break;
    // At least two values, so that a scan has a step; the capacity rule
    // always leaves room for ten.
    case 63: inintegvindef(v.nttry1, "nb of tensors to try", v.nttry1, nttrymin, mstt - v.ntsave1); break;
    case 64: inintegvindef(s.iplidstt, "whether to plot stress id number (0/1)", s.iplidstt, 0, 1); break;
    // Reopens the misfit settings for editing and refreshes the plane choice and the drawn planes.
    case 68: fetchsettings(mode_stored_menu); break;
    default: break;
  }
  plotfilestep(irep);
  if (isscancode(irep) && irep % optim_r0 == 0) sttoptimrun(irep);
}

// Puts back the height and colour only when a plot file is open at leaving; otherwise nothing is
// restored.
void leavevisit() {
  if (!iocom.lop) return;
  stextsize(sttoptimvis.rsave1, mode_caller);
  slinecolor(sttoptimvis.rsave2, mode_caller);
}

}  // namespace

// When trials and results overflow mstt rows there are three outcomes. If at least ten rows remain
// beside the results, the trials shrink to the free rows. Otherwise the trials become ten and it02
// is pulled in so the results fill the rest. Failing both, the visit ends. Example with 1100 rows,
// 600 stored and range 1..600: ntsave1 is 1200, so the first test fails; 611 <= 1100 passes the
// second, giving nttry1 10, ntsave1 1090 and it02 = 1090 - 600 + 1 - 1 = 490, which savetosave
// would reproduce.
bool sttoptimcapacity() {
  sttoptimvis_t& v = sttoptimvis;
  const int nstt = sttblk1.nstt;
  if (v.nttry1 + v.ntsave1 <= mstt) return true;
  warninghead(id_sttoptim);
  valueline("Size of tensor array         =", mstt);
  valueline("Number of stored tensors     =", nstt);
  valueline("Number of tensors to store   =", v.ntsave1);
  valueline("Number of tensors to compute =", v.nttry1);
  valueline("Available computing space    =", mstt - v.ntsave1);
  wito({"==> Working space is too small"});
  valueline("Mini nb of tensor to store   =", nstt + 1);
  valueline("Mimimum computing space      =", nttryleast);
  bool ok = true;
  if (v.ntsave1 + nttryleast <= mstt) {
    v.nttry1 = mstt - v.ntsave1;
    wito({"==> RESET VALUES:"});
    valueline("Number of tensors to compute =", v.nttry1);
  } else if (nstt + 1 + nttryleast <= mstt) {
    v.nttry1 = nttryleast;
    v.ntsave1 = mstt - v.nttry1;
    v.it02 = v.ntsave1 - nstt + v.it01 - 1;
    wito({"==> RESET VALUES:"});
    valueline("Number of tensors to compute =", v.nttry1);
    valueline("Initial tensor index         =", v.it01);
    valueline("Final   tensor index         =", v.it02);
    valueline("Number of tensors to store   =", v.ntsave1);
  } else {
    wito({"==> CANNOT PROCEED"});
    wito({"==> Reduce the number of saved tensors"});
    wito({"==> EXITING"});
    ok = false;
  }
  warningtail00();
  return ok;
}

// The capacity rule runs before every menu pass, so range or trial changes from the last code are
// corrected, or end the visit, before the menu shows them. That return, like a failed start, skips
// leavevisit.
void sttoptim(int intera) {
  if (loadsdefaults(intera)) {
    submenuhead(id_sttoptim);
    wito({"INITIALIZING PARAMETERS"});
    loaddefaults();
    return;
  }
  if (!startvisit()) return;
  for (;;) {
    if (!sttoptimcapacity()) return;
    submenuhead(id_sttoptim);
    if (level2()) menubody();
    const int irep = yourchoice1();
    if (irep == code_exit) break;
    serve(irep);
  }
  leavevisit();
}

}  // namespace qel
