// The axis record and the set-up of its axes: defaults, the axis list menu,
// the menu of one axis, its label and its link between user units and
// annotation values.
#include "plot/axes/axismodel.h"

#include <cmath>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/prompts.h"
#include "plot/axes/axismsg.h"
#include "system/fmt.h"

namespace qel {

// The axis record that every set-up below reads and writes. Each set-up stores its results here at
// its end, so a later call in a stored-values mode fetches exactly what was last set.
axisblk7a_t axisblk7a{};
axisblk7b_t axisblk7b{};

namespace {

constexpr procid id_snaxis{"snaxis", " 2.0", "16-09-2007"};
constexpr procid id_s1axis1{"s1axis1", " 3.0", "15-09-2007"};
constexpr procid id_s1axis{"s1axis", " 3.0", "15-09-2007"};
constexpr procid id_s1axlabel{"s1axlabel", " 1.2", "14-09-2007"};
constexpr procid id_s1axuswdtyp{"s1axuswdtyp", " 1.0", "15-09-2007"};
constexpr procid id_g1axbd{"g1axbd", " 2.0", "19-06-2003"};
constexpr procid id_m1baxis{"m1boxaxis3", "1.20", "13-06-95"};

constexpr std::string_view genericlabel = "Generic 0-10 axis";

// Axis numbers run from 1 to maxaxis (15), and the record is indexed from 1. Each public entry
// point tests the number before it touches the record.
bool axisok(int iaxa) { return iaxa >= 1 && iaxa <= maxaxis; }

// A menu value line: the 35-character item, one blank, F9.3.
void valline(std::string_view item, float v) { wito({item, freal(v, 9, 3)}); }
// The general form of the link scale: G13.6.
std::string g13(float v) { return sys::fG(v, 13, 6); }

// The values one axis menu edits; nblab is null for the older twin.
struct axisargs {
  // These references are bound to the caller's variables, so every fetch, default or menu edit
  // lands directly in them. nblab is the one pointer, which lets s1axis leave out the number
  // interval. Every use of it is guarded.
  float &u1, &u2, &w1, &w2, &wd, &wsiz;
  textref wlab;
  int &ndig, &nsint;
  int* nblab;
};

// Overwrites all of the caller's values with the stored ones of axis iaxa. The link type and the
// scale are not part of this set; s1axuswdtyp handles them.
void fetchaxis(axisargs& a, int iaxa) {
  a.u1 = axisblk7a.usa1(iaxa);
  a.u2 = axisblk7a.usa2(iaxa);
  a.w1 = axisblk7a.wau1(iaxa);
  a.w2 = axisblk7a.wau2(iaxa);
  a.wd = axisblk7a.waud(iaxa);
  a.wsiz = axisblk7a.walas(iaxa);
  a.wlab.assign(axisblk7b.walab(iaxa));
  a.ndig = axisblk7a.nawdig(iaxa);
  a.nsint = axisblk7a.nasubint(iaxa);
  if (a.nblab) *a.nblab = axisblk7a.nlabintk(iaxa);
}

// User and annotation bounds run 0 to 10 with step 5, which gives three ticks. There are five
// sub-tick intervals, whole numbers, 0.5 cm size and a number at every tick.
void defaultaxis(axisargs& a) {
  a.u1 = 0.f;
  a.u2 = 10.f;
  a.w1 = 0.f;
  a.w2 = 10.f;
  a.wd = 5.f;
  a.wsiz = 0.5f;
  a.wlab.assign(genericlabel);
  a.ndig = 0;
  a.nsint = 5;
  if (a.nblab) *a.nblab = 1;
}

// The menu of one axis until 99.
void runaxismenu(const procid& id, axisargs& a, int iaxa) {
  // Read once, before the loop, because the link type cannot change inside this menu. With link 1
  // the stored user bounds are replaced by the annotation bounds, so items 1 and 2 are hidden and
  // their choices ignored.
  const bool userequal = axisblk7a.iuswdtyp(iaxa) == 1;
  for (;;) {
    submenuhead(id);
    // Only the printing depends on level2. The choice is read on every pass, so the values can
    // still be edited when the menu is not shown.
    if (level2()) {
      wito({"Sizes:"});
      wito({"max nb of axis    =", fint(maxaxis, 4)});
      wito({"axis label length =", fint(axislablen, 4)});
      rule();
      wito({"SETTING UP AXIS #", fint(iaxa, 4)});
      rule(13);
      if (userequal) {
        wito({"user space = annotation"});
      } else {
        wito({"user space:"});
        valline("initial value ....................1", a.u1);
        valline("final   value ....................2", a.u2);
        rule(13);
        wito({"annotation:"});
      }
      valline("initial value ...................20", a.w1);
      valline("final   value ...................21", a.w2);
      valline("increment .......................22", a.wd);
      valline("size in cm ......................23", a.wsiz);
      wito({"nb of digits after dec. point ...24", fint(a.ndig, 4)});
      wito({"nb of subtics intervals..........25", fint(a.nsint, 4)});
      wito({"axis label ......................26", a.wlab.view()});
      if (a.nblab) wito({"nb of tics intervals for label ..27", fint(*a.nblab, 4)});
      rule();
      wito({axisexitline});
      menutail();
    }
    switch (yourchoice()) {
      case 1: if (!userequal) askreal(a.u1, "user initial value"); break;
      case 2: if (!userequal) askreal(a.u2, "user final value"); break;
      case 20: askreal(a.w1, "annotation initial value"); break;
      case 21: askreal(a.w2, "annotation final value"); break;
      case 22: askreal(a.wd, "annotation increment"); break;
      case 23: askreal(a.wsiz, "annotation size in cm"); break;
      case 24: askint(a.ndig, "nb of digits after dec. point"); break;
      case 25: askint(a.nsint, "nb of intervals between tics"); break;
      case 26: asktext(a.wlab, "axis label"); break;
      // Item 27 exists only for s1axis1. For s1axis this choice does nothing, like an unknown one.
      case 27: if (a.nblab) askint(*a.nblab, "nb of tics intervals for label"); break;
      case 99: return;
      default: break;
    }
  }
}

// A step is inconsistent when it is zero or points away from w2. Equal bounds with a nonzero step
// pass. Example: w1 = 10, w2 = 0, wd = 2 fails, and wd = -2 passes.
bool inconsistentstep(float w1, float w2, float wd) {
  return wd == 0.f || (wd > 0.f && w1 > w2) || (wd < 0.f && w2 > w1);
}

// The increment warning and its reset. In a silent mode a step that the
// reset leaves at 0 (equal bounds) falls back to the stored step, else 1,
// so the test cannot repeat for ever.
void resetstep(const procid& id, axisargs& a, int iaxa, bool silent) {
  warninghead(id);
  incrementlines(a.w1, a.w2, a.wd);
  // A zero step becomes half the range, giving three ticks: 0 to 10 gives 5. Any other step only
  // had the wrong sign and is negated, e.g. -5 on 0 to 10 becomes 5.
  a.wd = a.wd == 0.f ? 0.5f * (a.w2 - a.w1) : -a.wd;
  if (silent && a.wd == 0.f) {
    const float stored = axisblk7a.waud(iaxa);
    a.wd = std::isfinite(stored) && stored != 0.f ? stored : 1.f;
  }
  resetincrementline(a.wd);
  warningtail00();
}

// Fill, menu, increment test and store of s1axis1 (scaled: link type 2
// divides by the scale) and s1axis.
void setupaxis(const procid& id, axisargs& a, int iaxa, int intera, bool scaled) {
  if (!axisok(iaxa)) {
    badaxisbox(id, "trying to set axis nb =", iaxa, "===> NO ACTION");
    return;
  }
  // In a mode that neither takes stored values nor loads defaults, the caller's values are used as
  // given.
  if (takesstoredaxis(intera)) {
    fetchaxis(a, iaxa);
  } else if (loadsdefaults(intera)) {
    submenuhead(id);
    wito({"INITIALIZING AXIS NB", fint(iaxa, 4)});
    defaultaxis(a);
  }
  const bool menu = showsmenu(intera);
  // With the menu, the user sees and may edit the reset step before the test runs again. Without
  // it, resetstep alone changes the step, and the loop repeats until the test passes.
  for (;;) {
    if (menu) runaxismenu(id, a, iaxa);
    if (!inconsistentstep(a.w1, a.w2, a.wd)) break;
    resetstep(id, a, iaxa, !menu);
  }
  // The user bounds stored depend on the link. Link 1 copies the annotation bounds. Link 2, only
  // for s1axis1, divides them by the stored scale: annotation 0 to 20 with scale 2 gives user 0 to
  // 10. Otherwise the caller's u1 and u2 are kept.
  const int link = axisblk7a.iuswdtyp(iaxa);
  if (link == 1) {
    axisblk7a.usa1(iaxa) = a.w1;
    axisblk7a.usa2(iaxa) = a.w2;
  } else if (link == 2 && scaled) {
    axisblk7a.usa1(iaxa) = a.w1 / axisblk7a.waous(iaxa);
    axisblk7a.usa2(iaxa) = a.w2 / axisblk7a.waous(iaxa);
  } else {
    axisblk7a.usa1(iaxa) = a.u1;
    axisblk7a.usa2(iaxa) = a.u2;
  }
  // The annotation, size, label, decimals and sub-ticks are stored whatever the link. The number
  // interval is stored only when it was given.
  axisblk7a.wau1(iaxa) = a.w1;
  axisblk7a.wau2(iaxa) = a.w2;
  axisblk7a.waud(iaxa) = a.wd;
  axisblk7a.walas(iaxa) = a.wsiz;
  axisblk7b.walab(iaxa) = a.wlab.view();
  axisblk7a.nawdig(iaxa) = a.ndig;
  axisblk7a.nasubint(iaxa) = a.nsint;
  if (a.nblab) axisblk7a.nlabintk(iaxa) = *a.nblab;
}

// The axis list menu of snaxis, its second-level part.
void axislist() {
  wito({"AXIS SET UP"});
  rule();
  wito({"axis label" + sys::blanks(18) + "axis nb"});
  rule(35);
  for (int i = 1; i <= maxaxis; ++i) {
    // Each row shows the first 20 label characters and, after twelve dots, the axis number to type
    // to edit that axis.
    wito({axisblk7b.walab(i).view().substr(0, 20), sys::repeat('.', 12) + fint(i, 2)});
  }
  rule();
  wito({"Go through all axes.............100"});
  wito({axisexitline});
}

// Link-type menu (from mode 10 on), then the full axis menu of axis i.
void editaxis(int i, int intera) {
  // The link type is set first because the axis menu reads the stored link to decide whether user
  // bounds are shown and how they are stored.
  if (opensaxislink(intera)) {
    int t = 0;
    float s = 1.f;
    s1axuswdtyp(t, s, i, mode_stored_menu);
  }
  // These locals only receive the results. s1axis1 itself writes everything back to the record.
  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
  ftext<35> lab;
  int nd = 0, ns = 0, nl = 0;
  s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, i, mode_stored_menu);
}

}  // namespace

void snaxis(int intera) {
  if (loadsdefaults(intera)) {
    submenuhead(id_snaxis);
    wito({"INITIALIZING AXES"});
    // All link types are stored before any axis is set up, because s1axis1 reads the stored link
    // of its axis to pick its user bounds. Type 0 with scale 1 passes the range check without a
    // warning.
    for (int i = 1; i <= maxaxis; ++i) {
      int t = 0;
      float s = 1.f;
      s1axuswdtyp(t, s, i, mode_caller);
    }
    for (int i = 1; i <= maxaxis; ++i) {
      // The same values as defaultaxis, handed in with mode_caller as the caller's values.
      float u1 = 0, u2 = 10, w1 = 0, w2 = 10, wd = 5, ws = 0.5f;
      ftext<35> lab(genericlabel);
      int nd = 0, ns = 5, nl = 1;
      s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, i, mode_caller);
    }
  }
  if (!showsmenu(intera)) return;
  for (;;) {
    submenuhead(id_snaxis);
    if (level2()) {
      axislist();
      menutail();
    }
    const int irep = yourchoice();
    if (irep == 99) return;
    // Choices 1 to maxaxis edit that axis, 100 edits every axis in turn and 99 leaves. Any other
    // choice just shows the list again.
    if (irep >= 1 && irep <= maxaxis) {
      editaxis(irep, intera);
    } else if (irep == 100) {
      for (int i = 1; i <= maxaxis; ++i) editaxis(i, intera);
    }
  }
}

void s1axis1(float& u1, float& u2, float& w1, float& w2, float& wd, float& wsiz, textref wlab,
             int& ndig, int& nsint, int& nblabintck, int iaxa, int intera) {
  axisargs a{u1, u2, w1, w2, wd, wsiz, wlab, ndig, nsint, &nblabintck};
  setupaxis(id_s1axis1, a, iaxa, intera, true);
}

void s1axis(float& u1, float& u2, float& w1, float& w2, float& wd, float& wsiz, textref wlab,
            int& ndig, int& nsint, int iaxa, int intera) {
  axisargs a{u1, u2, w1, w2, wd, wsiz, wlab, ndig, nsint, nullptr};
  setupaxis(id_s1axis, a, iaxa, intera, false);
}

void s1axlabel(textref wlab, int iaxa, int intera) {
  const procid& id = id_s1axlabel;
  if (!axisok(iaxa)) {
    badaxisbox(id, "trying to set axis nb =", iaxa, "===> NO ACTION");
    return;
  }
  if (takesstoredaxis(intera)) {
    wlab.assign(axisblk7b.walab(iaxa));
  } else if (loadsdefaults(intera)) {
    submenuhead(id);
    wito({"INITIALIZING AXIS NB", fint(iaxa, 4)});
    wlab.assign(genericlabel);
  }
  if (showsmenu(intera)) {
    for (;;) {
      submenuhead(id);
      wito({"Sizes:"});
      wito({"max nb of axis    =", fint(maxaxis, 4)});
      wito({"axis label length =", fint(axislablen, 4)});
      rule(42);
      wito({"SETTING UP AXIS   #", fint(iaxa, 4)});
      wito({"axis label ......................26", wlab.view()});
      rule();
      wito({axisexitline});
      menutail();
      const int irep = yourchoice();
      if (irep == 99) break;
      if (irep == 26) asktext(wlab, "axis label");
    }
  }
  // The label is stored in every mode once the axis number has passed, with or without the menu.
  axisblk7b.walab(iaxa) = wlab.view();
}

void s1axuswdtyp(int& iuswdtypa, float& waousa, int iaxa, int intera) {
  const procid& id = id_s1axuswdtyp;
  if (!axisok(iaxa)) {
    badaxisbox(id, "trying to set axis nb =", iaxa, "===> NO ACTION");
    return;
  }
  if (takesstoredaxis(intera)) {
    iuswdtypa = axisblk7a.iuswdtyp(iaxa);
    waousa = axisblk7a.waous(iaxa);
  } else if (loadsdefaults(intera)) {
    submenuhead(id);
    wito({"INITIALIZING US-WD FOR AXIS NB", fint(iaxa, 4)});
    iuswdtypa = 0;
    waousa = 1.f;
  } else if (iuswdtypa < 0 || iuswdtypa > 2) {
    warninghead(id);
    wito({"trying to set us/wd type =", fint(iuswdtypa, 4)});
    wito({"UNKNOWN TYPE"});
    iuswdtypa = 0;
    wito({"==> RESET TYPE =", fint(iuswdtypa, 4)});
    warningtail00();
  }
  if (showsmenu(intera)) {
    for (bool done = false; !done;) {
      // Checked at the top of each pass, so a zero scale read at item 20 is reset to 1 before the
      // menu is shown again.
      if (waousa == 0.f) {
        warninghead(id);
        wito({"trying to set wd/us scaling =", g13(waousa)});
        waousa = 1.f;
        wito({"==> RESET SCALING =", g13(waousa)});
        warningtail00();
      }
      submenuhead(id);
      if (level2()) {
        wito({"SETTING UP AXIS #", fint(iaxa, 4)});
        wito({"max nb of axis  =", fint(maxaxis, 4)});
        rule();
        wito({iuswdtypa == 1 ? "user space = annotation"
                             : "user space and annotations independent"});
        wito({"user space versus annotations ...10", fint(iuswdtypa, 4)});
        wito({"annotations/user scaling  .......20", g13(waousa)});
        rule();
        wito({axisexitline});
        menutail();
      }
      switch (yourchoice()) {
        case 10:
          wito({"link between user units and annotations:"});
          wito({"annotation & user independent ....0"});
          wito({"annotation = user ................1"});
          wito({"annotation = user * scale ........2"});
          // The read is bounded to 0 to 2, the three link types.
          askint(iuswdtypa, "your choice (0-2)", 0, 2);
          break;
        case 20: askreal(waousa, "annotation/user scaling"); break;
        case 99: done = true; break;
        default: break;
      }
    }
  }
  // Stored in every mode once the axis number has passed, including any reset values.
  axisblk7a.iuswdtyp(iaxa) = iuswdtypa;
  axisblk7a.waous(iaxa) = waousa;
}

// Only reads the record. A bad number gives 0 and 10, the default user bounds, and leaves the
// record as it was.
void g1axbd(float& u1, float& u2, int iaxa) {
  if (axisok(iaxa)) {
    u1 = axisblk7a.usa1(iaxa);
    u2 = axisblk7a.usa2(iaxa);
    return;
  }
  badaxisbox(id_g1axbd, "trying to get bounds of axis nb =", iaxa, "===> RETURNING [0, 10]");
  u1 = 0.f;
  u2 = 10.f;
}

void m1baxis(float& u1, float& u2, float& w1, float& w2, float& wd, float& wsiz, textref wlab,
             int& ndig, int& nstic) {
  const procid& id = id_m1baxis;
  subhead(id);
  // Values are written as F8.3 and counts as six-character integers here, narrower than in the
  // axis menu above.
  auto val = [](std::string_view item, float v) { wito({item, freal(v, 8, 3)}); };
  for (;;) {
    ruled({"SET UP: AXIS INFO FOR BOXHV        "});
    wito({"user space:                        "});
    val("initial value ....................1", u1);
    val("final   value ....................2", u2);
    rule();
    wito({"annotation:                        "});
    val("initial value ...................20", w1);
    val("final   value ...................21", w2);
    val("increment .......................22", wd);
    val("size in cm ......................23", wsiz);
    wito({"nb of digits after dec. point ...24", fint(ndig, 6)});
    wito({"nb of subtics ...................25", fint(nstic, 6)});
    wito({"axis label ......................26", wlab.view().substr(0, 10)});
    ruled({axisexitline});
    const int irep = yourchoicenp();
    // iti and ito are taken from iocom after each choice and passed to every read below.
    const int iti = iocom.iti, ito = iocom.ito;
    switch (irep) {
      case 1: inreal(u1, "user initial value", iti, ito); break;
      case 2: inreal(u2, "user final value", iti, ito); break;
      case 20: inreal(w1, "annotation initial value", iti, ito); break;
      case 21: inreal(w2, "annotation final value", iti, ito); break;
      case 22: inreal(wd, "annotation increment", iti, ito); break;
      case 23: inreal(wsiz, "annotation size in cm", iti, ito); break;
      case 24: ininteg(ndig, "nb of digits after dec. point", iti, ito); break;
      case 25: ininteg(nstic, "nb of subtics between tics", iti, ito); break;
      case 26: inchar(wlab, "axis label (character*20)", iti, ito); break;
      // Only 99 leaves, and nothing is stored: the edits exist only in the caller's variables.
      case 99: subtail(id); return;
      default: break;
    }
  }
}

}  // namespace qel
