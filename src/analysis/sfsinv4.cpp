// The misfit settings: defaults, range and data tests, the settings menu,
// the summary and the two error names.
#include "analysis/sfsinv4.h"

#include <string>

#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/prompts.h"
#include "system/fmt.h"

namespace qel {

// Holds the stored settings, the long and built names and nbfs2inv that every call of sfsinv4
// reads or writes.
fsinvblk_t fsinvblk;

namespace {

constexpr procid id_sfsinv{"sfsinv     ", " 4.0", "12-06-2009"};

// Short names of the choices, used to build the error names.
constexpr std::string_view snamfp2inv[mfp2inv] = {"P1", "P2", "P1+P2", "Pmini", "Pinpt"};
constexpr std::string_view snamftm2inv[mftm2inv] = {"rake diff", "dirct diff", "range diff"};
constexpr std::string_view snamftmg2inv[mftmg2inv] = {"% Avg", "% Max"};
constexpr int lsnamftm = 10;   // the individual kind's short name is used at this length

constexpr int ruleshort = 33;
// Value taken on defaults and when a percentage outside [0, 100] is reset.
constexpr float pcdefault = 100.0f;

// The values being worked on, in the order of the block.
struct settings {
  // Brace initialisations in sfsinv4 follow this order, not the argument order of sfsinv4.
  float pc;
  int ifp, iftm, iftmg;
};

int fsid() { return fsblk1.idtypfs(fsblk1.itypfs); }

// Percentage written 7 wide with 1 decimal in warnings, menu and summary.
std::string pcfield(float pc) { return freal(pc, 7, 1); }

// One range test: the value outside [lo, hi] is reported and reset to 1.
void rangetest(int& v, int lo, int hi, std::string_view name) {
  // A value in range passes silently; otherwise the warning shows the old value and then 1. For
  // example, iftm 5 with mftm2inv 3 becomes 1.
  if (v >= lo && v <= hi) return;
  warninghead(id_sfsinv);
  wito({"trying to set " + std::string(name) + " =", fint(v, 4)});
  v = 1;
  wito({"===> RESET " + std::string(name) + " =", fint(v, 4)});
  warningtail00();
}

// The head of the rake-range boxes of the settings.
void rakerangelines(int iftm) {
  wito({"trying to set:"});
  rakerangestatus(iftm);
  wito({"NEED DATA WITH RAKE RANGE"});
}

void rangetests(settings& s) {
  // The test is negated so that a percentage that is not a number is also reset to 100.
  if (!(s.pc >= 0.0f && s.pc <= 100.0f)) {
    warninghead(id_sfsinv);
    wito({"trying to set % =", pcfield(s.pc)});
    s.pc = pcdefault;
    wito({"===> RESET % =", pcfield(s.pc)});
    warningtail00();
  }
  // The bound is mfp2invok, so plane choices above it are reset to 1 even though they have names.
  rangetest(s.ifp, 1, mfp2invok, "ifp2inva");
  rangetest(s.iftm, 1, mftm2inv, "iftm2inva");
  rangetest(s.iftmg, 1, mftmg2inv, "iftmg2inva");
}

// A choice other than the first plane needs at least two planes, and the rake range error (3)
// needs rake range data; both fall back to 1. nbfs2inv is recomputed between them from the
// possibly reset percentage.
void datatests(settings& s) {
  const auto& n = fsinvblk;
  if (s.ifp > 1 && fsblk1.nmultfs < 2) {
    warninghead(id_sfsinv);
    wito({"trying to invert", n.namfp2inv(s.ifp)});
    wito({"ifp2inva      =", fint(s.ifp, 4)});
    wito({"with nmultfs =", fint(fsblk1.nmultfs, 4)});
    s.ifp = 1;
    wito({"===> RESET ifp2inva =", fint(s.ifp, 4)});
    wito({"===> invert", n.namfp2inv(1)});
    warningtail00();
  }
  fsinvblk.nbfs2inv = nbfs2invof(s.pc, fsblk1.nfs, tolrefresh);
  if (s.iftm == 3 && !fsblk1.lfserak) {
    warninghead(id_sfsinv);
    rakerangelines(s.iftm);
    wito({"==>INCORRECT DATA TYPE"});
    wito({"==>RESET TO:"});
    s.iftm = 1;
    wito({"iftm2inva   =", fint(s.iftm, 4)});
    wito({"ftm type    =", n.namftm2inv(s.iftm)});
    warningtail00();
  }
}

// The header line and the three value lines of the menu and the summary.
void valuelines(int iu, const settings& s) {
  const auto& n = fsinvblk;
  sys::wline(iu, {sys::fA("switch", 6) + " name of current set up"});
  auto value = [&](int v, std::string_view name) {
    sys::wline(iu, {"  " + fint(v, 2) + "   " + std::string(name)});
  };
  value(s.ifp, n.namfp2inv(s.ifp).view());
  value(s.iftm, n.namftm2inv(s.iftm).view());
  value(s.iftmg, n.namftmg2inv(s.iftmg).view());
}

// Writes the settings, both built names and the data count between dashed rules to unit iu,
// without changing anything.
void summary(int iu, const settings& s) {
  const auto& n = fsinvblk;
  const std::string dashes = sys::repeat('-', frame_width);
  sys::wline(iu, {dashes});
  sys::wline(iu, {"INVERSION PARAMETERS"});
  sys::wline(iu, {dashes});
  valuelines(iu, s);
  sys::wline(iu, {"data   error:", n.namdataerr});
  sys::wline(iu, {"global error:", n.namgloberr});
  sys::wline(iu, {"%  of data to explain:", pcfield(s.pc)});
  sys::wline(iu, {"nb of data to explain:", fint(n.nbfs2inv, 4)});
  sys::wline(iu, {dashes});
}

// An option line: long name, nine dots, the code in 3 columns.
void option(const ftext<21>& name, int code) { wito({std::string(name.view()) + "........." + fint(code, 3)}); }

// Shows the codes menu reacts to: 100+k, 200+k, 300+k, 10 and 99. With fewer than two planes only
// code 101 is listed.
void menubody(const settings& s) {
  const auto& n = fsinvblk;
  submenuhead(id_sfsinv);
  ruled({"INVERSION PARAMETERS"});
  valuelines(iocom.ito, s);
  rule();
  wito({"fault plane choice"});
  const int nfp = fsblk1.nmultfs >= 2 ? mfp2invok : 1;
  for (int k = 1; k <= nfp; ++k) option(n.namfp2inv(k), 100 + k);
  rule();
  wito({"fault plane error"});
  for (int k = 1; k <= mftm2inv; ++k) option(n.namftm2inv(k), 200 + k);
  rule();
  wito({"global error"});
  for (int k = 1; k <= mftmg2inv; ++k) option(n.namftmg2inv(k), 300 + k);
  rule(ruleshort);
  wito({"% of data to explain ..........10", pcfield(s.pc)});
  rule();
  wito({"EXIT ..........................99"});
  menutail();
}

// Loops until code_exit. Each choice changes only s (and nbfs2inv for the percentage); sfsinv4
// stores s afterwards.
void menu(settings& s) {
  for (;;) {
    menubody(s);
    const int irep = yourchoice();
    if (irep == code_exit) return;
    if (irep == 10) {
      float v = s.pc;
      inrealvindef(v, "%  of data to explain", s.pc, 0.0f, 100.0f);
      s.pc = v;
      // The count is recomputed with toledit, not the tolrefresh used by datatests.
      fsinvblk.nbfs2inv = nbfs2invof(s.pc, fsblk1.nfs, toledit);
    } else if (irep >= 101 && irep <= 100 + mfp2inv) {
      const int k = irep - 100;
      const int nm = fsblk1.nmultfs;
      // k must be within mfp2invok, and either at least two planes exist or the choice is k 1 with
      // one plane; with no plane every choice is refused.
      if (k <= mfp2invok && (nm >= 2 || (nm == 1 && k == 1))) {
        s.ifp = k;
      } else {
        warninghead(id_sfsinv);
        wito({"trying to set ifp2inva =", fint(k, 4)});
        wito({"with  nmultfs =", fint(nm, 4)});
        wito({"===> NO ACTION"});
        warningtail00();
      }
    } else if (irep == 203 && !fsblk1.lfserak) {
      warninghead(id_sfsinv);
      rakerangelines(3);
      wito({"==> INCORRECT DATA TYPE"});
      wito({"==> MODIFICATION NOT DONE"});
      wito({"iftm2inva   =", fint(s.iftm, 4)});
      wito({"ftm type    =", fsinvblk.namftm2inv(s.iftm)});
      warningtail00();
    } else if (irep >= 201 && irep <= 200 + mftm2inv) {
      s.iftm = irep - 200;
    } else if (irep >= 301 && irep <= 300 + mftmg2inv) {
      s.iftmg = irep - 300;
    }
  }
}

std::string trimboth(std::string_view t) {
  const auto b = t.find_first_not_of(' ');
  // A text of blanks only gives the empty string.
  if (b == std::string_view::npos) return {};
  return std::string(t.substr(b, t.find_last_not_of(' ') - b + 1));
}

// namdataerr is the trimmed plane short name, a blank, then the error short name as a 10-character
// text. namgloberr is satint of the percentage, the trimmed global short name, a blank, then
// namdataerr. For example, pc 100 with global choice 1 starts with "100% Avg ".
void buildnames() {
  auto& n = fsinvblk;
  n.namdataerr = trimboth(snamfp2inv[n.ifp2inv - 1]) + " " +
                 std::string(ftext<lsnamftm>(snamftm2inv[n.iftm2inv - 1]).view());
  n.namgloberr = std::to_string(satint(n.pcfs2inv)) + trimboth(snamftmg2inv[n.iftmg2inv - 1]) + " " +
                 std::string(n.namdataerr.view());
}

// Fills the long names of the three choice lists, indexed from 1.
void loadnames() {
  auto& n = fsinvblk;
  constexpr std::string_view fp[mfp2inv] = {"1st  fault plane", "2nd  fault plane", "Both fault planes",
                                            "Best fault plane", "Input nb"};
  constexpr std::string_view ftm[mftm2inv] = {"rake difference", "slip sense", "rake range difference"};
  constexpr std::string_view ftmg[mftmg2inv] = {"Average on % best", "Maximum on % best"};
  for (int k = 1; k <= mfp2inv; ++k) n.namfp2inv(k) = fp[k - 1];
  for (int k = 1; k <= mftm2inv; ++k) n.namftm2inv(k) = ftm[k - 1];
  for (int k = 1; k <= mftmg2inv; ++k) n.namftmg2inv(k) = ftmg[k - 1];
}

}  // namespace

void rakerangestatus(int iftm) {
  wito({"iftm2inva   =", fint(iftm, 4)});
  wito({"ftm type    =", fsinvblk.namftm2inv(iftm)});
  wito({"with fault data:"});
  wito({"Rake range  =", sys::fL(fsblk1.lfserak, 1)});
  wito({"Data name   =", fsblk2.typfsnam(fsblk1.itypfs)});
  wito({"Data ID     =", fint(fsid(), 4)});
}

int nbfs2invof(float pcfs2inv, int nfs, float tol) {
  // The percentage of the data count is formed in float: pc 50 with nfs 7 gives 350, then 3.5,
  // plus tol, and the result goes to satint.
  float x = pcfs2inv * static_cast<float>(nfs);
  x = x / 100.0f;
  x = x + tol;
  return satint(x);
}

void sfsinv4(float& pcfs2inva, int& iftmg2inva, int& ifp2inva, int& iftm2inva, int iouta, int intera) {
  auto& b = fsinvblk;
  int mode = intera;
  // Modes other than the base ones and the summary are mapped to mode_caller_menu or mode_caller,
  // depending on whether a menu is shown.
  if (!basemode(mode) && mode != sfsinv4_summary) mode = showsmenu(mode) ? mode_caller_menu : mode_caller;
  settings s{pcfs2inva, ifp2inva, iftm2inva, iftmg2inva};
  // The summary and stored modes ignore the caller's values and start from the block.
  if (takesstored(mode) || mode == sfsinv4_summary) s = {b.pcfs2inv, b.ifp2inv, b.iftm2inv, b.iftmg2inv};
  // Defaults replace every setting, clear the data count and reload the long names, before the
  // tests run.
  if (loadsdefaults(mode)) {
    submenuhead(id_sfsinv);
    wito({"INITIALIZING INVERSION PARAMETERS"});
    s = {pcdefault, 1, 1, 1};
    b.nbfs2inv = 0;
    loadnames();
  }
  if (takescaller(mode)) rangetests(s);
  if (mode >= mode_caller_menu && mode <= mode_stored) datatests(s);
  // The summary only writes; it neither stores the settings nor rebuilds the names.
  if (mode == sfsinv4_summary) {
    summary(iouta, s);
  } else {
    if (showsmenu(mode)) menu(s);
    b.pcfs2inv = s.pc;
    b.ifp2inv = s.ifp;
    b.iftm2inv = s.iftm;
    b.iftmg2inv = s.iftmg;
    buildnames();
  }
  // Every mode returns the final settings through the four arguments.
  pcfs2inva = s.pc;
  ifp2inva = s.ifp;
  iftm2inva = s.iftm;
  iftmg2inva = s.iftmg;
}

// Hands out the names built by the latest non-summary call of sfsinv4.
void rfsinv1(textref cgloberra, textref cdataerra) {
  cgloberra.assign(fsinvblk.namgloberr.view());
  cdataerra.assign(fsinvblk.namdataerr.view());
}

}  // namespace qel
