// Box set-up: the box's axis numbers, border types and flags, with the full
// box menu and the shorter axis-pair menu.
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/axismsg.h"
#include "plot/axes/box.h"

namespace qel {
namespace {

constexpr procid id_s1bx2d{"s1bx2d", " 1.0", "18-06-2003"};
constexpr procid id_s1bx2ax{"s1bx2ax", " 3.0", "15-09-2007"};

constexpr std::string_view genericbox = "Generic box";

// Only box 1 exists: any other number is reported, and the callers then return without touching
// their arguments or the store.
bool boxok(const procid& id, int ibxa) {
  if (ibxa == 1) return true;
  badboxbox(id, ibxa);
  return false;
}

// An axis number outside 1..15 is reported and reset to `reset`.
void checkaxis(const procid& id, int& iax, int reset) {
  // A number in range passes without a message; the caller's `reset` is used only after the error
  // box has been shown.
  if (iax >= 1 && iax <= maxaxis) return;
  errorhead(id);
  wito({"trying to set axis nb =", fint(iax, 4)});
  wito({"max axis nb =", fint(maxaxis, 4)});
  iax = reset;
  wito({"===> RESET axis nb =", fint(iax, 4)});
  errortail00();
}

// The label of an axis, blank for a number outside 1..15.
std::string_view axislabel(int iax) {
  // A function-level static, so the view returned for an out-of-range number still points at live
  // storage after the call returns.
  static const ftext<axislablen> blank;
  return iax >= 1 && iax <= maxaxis ? axisblk7b.walab(iax).view() : blank.view();
}

// Shown before each axis-number prompt, so the user sees all 15 labels with their numbers.
void axislist() {
  rule();
  wito({"Available axes:"});
  wito({"label:", "nb"});
  rule();
  for (int i = 1; i <= maxaxis; ++i) wito({axislabel(i), fint(i, 4)});
  rule();
}

// These codes are the values the prompts for codes 30 to 33 accept (1 to 5), and the values d1bx2d
// later reads from ibborder to decide what each side draws.
void borderlist() {
  rule();
  wito({"Border types:"});
  wito({"line+tics+ticmarks+axelabel.......1"});
  wito({"line+tics+ticmarks................2"});
  wito({"line+tics.........................3"});
  wito({"line..............................4"});
  wito({"nothing...........................5"});
  rule();
}

// The head and the X and Y lines both box menus share.
void axispairlines(const procid& id, int ibxa, int ixax, int iyax) {
  // Ends on a rule with no exit line: each menu adds its own items, then the exit line and the
  // tail.
  submenuhead(id);
  wito({"SETTING BOX #", fint(ibxa, 4)});
  rule();
  wito({"X axis label:", axislabel(ixax)});
  wito({"X axis nb........................10", fint(ixax, 4)});
  wito({"X axis params ...................11"});
  rule(35);
  wito({"Y axis label:", axislabel(iyax)});
  wito({"Y axis nb........................20", fint(iyax, 4)});
  wito({"Y axis params ...................21"});
  rule();
}

// Codes 10, 20 (axis numbers) and 11, 21 (the axis menus, full or older);
// false for any other code.
bool axispaircode(int irep, int& ixax, int& iyax, bool fullaxis) {
  // The number prompts are limited to 1..maxaxis, so the menu cannot store an axis number that
  // checkaxis would reject.
  switch (irep) {
    case 10: axislist(); askint(ixax, "X axis nb", 1, maxaxis); return true;
    case 20: axislist(); askint(iyax, "Y axis nb", 1, maxaxis); return true;
    case 11:
    case 21: {
      const int iax = irep == 11 ? ixax : iyax;
      // The axis routine fills these locals, and they are dropped on return; only its own handling
      // of the chosen axis has any effect.
      float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
      ftext<axislablen> lab;
      int nd = 0, ns = 0, nl = 0;
      if (fullaxis) {
        s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, iax, mode_stored_menu);
      } else {
        s1axis(u1, u2, w1, w2, wd, ws, lab, nd, ns, iax, mode_stored_menu);
      }
      return true;
    }
    // False lets s1bx2d try its border, clipping and mark codes on the same answer.
    default: return false;
  }
}

}  // namespace

void s1bx2d(int& ixax, int& iyax, int& ileft, int& iright, int& ibot, int& itop, int& iclip,
            int& i0a, textref wlab, int ibxa, int intera) {
  const procid& id = id_s1bx2d;
  if (!boxok(id, ibxa)) return;
  // ibborder(side, direction, box): side 1 is the low side and 2 the high; direction 1 gives the
  // vertical sides (left, right) and 2 the horizontal ones (bottom, top).
  if (takesstoredaxis(intera)) {
    ixax = axisblk7a.ibax(1);
    iyax = axisblk7a.ibay(1);
    ileft = axisblk7a.ibborder(1, 1, 1);
    iright = axisblk7a.ibborder(2, 1, 1);
    ibot = axisblk7a.ibborder(1, 2, 1);
    itop = axisblk7a.ibborder(2, 2, 1);
    iclip = axisblk7a.ibclip(1);
    i0a = axisblk7a.i0mark(1);
    wlab.assign(axisblk7b.wblab(1));
  } else if (loadsdefaults(intera)) {
    submenuhead(id);
    wito({"INITIALIZING BOX NB", fint(ibxa, 4)});
    ixax = 1;
    iyax = 2;
    ileft = iright = ibot = itop = 1;
    iclip = 0;
    i0a = 0;
    wlab.assign(genericbox);
  } else {
    // The caller's values: only the axis numbers are checked, reset to 1 and 2; the border types
    // and flags go to the store as given.
    checkaxis(id, ixax, 1);
    checkaxis(id, iyax, 2);
  }
  if (showsmenu(intera)) {
    for (;;) {
      axispairlines(id, ibxa, ixax, iyax);
      wito({"Border types:"});
      wito({"left ............................30", fint(ileft, 4)});
      wito({"right ...........................31", fint(iright, 4)});
      wito({"bottom ..........................32", fint(ibot, 4)});
      wito({"top .............................33", fint(itop, 4)});
      rule();
      wito({"Clipping ........................40", fint(iclip, 4)});
      wito({"X=0 & Y=0 mark line .............50", fint(i0a, 4)});
      rule();
      wito({axisexitline});
      menutail();
      const int irep = yourchoice();
      if (irep == 99) break;
      // The axis codes are tried first, with the older axis menu (s1axis), not the full one.
      if (axispaircode(irep, ixax, iyax, false)) continue;
      switch (irep) {
        case 30: borderlist(); askint(ileft, "left border type", 1, 5); break;
        case 31: borderlist(); askint(iright, "right border type", 1, 5); break;
        case 32: borderlist(); askint(ibot, "bottom border type", 1, 5); break;
        case 33: borderlist(); askint(itop, "top border type", 1, 5); break;
        case 40: askint(iclip, "clipping (0/1)", 0, 1); break;
        case 50: askint(i0a, "X=0 & Y=0 mark line (0/1)", 0, 1); break;
        // An unknown code is ignored and the menu is drawn again.
        default: break;
      }
    }
  }
  // Every mode that passes boxok ends here, so the stored mode writes back the same values it
  // read.
  axisblk7a.ibax(1) = ixax;
  axisblk7a.ibay(1) = iyax;
  axisblk7a.ibborder(1, 1, 1) = ileft;
  axisblk7a.ibborder(2, 1, 1) = iright;
  axisblk7a.ibborder(1, 2, 1) = ibot;
  axisblk7a.ibborder(2, 2, 1) = itop;
  axisblk7a.ibclip(1) = iclip;
  axisblk7a.i0mark(1) = i0a;
  axisblk7b.wblab(1) = wlab.view();
}

void s1bx2ax(int& ixax, int& iyax, int ibxa, int intera) {
  const procid& id = id_s1bx2ax;
  if (!boxok(id, ibxa)) return;
  // The caller's numbers are checked before the mode is chosen, so a stored or defaults mode can
  // print a reset message for values it then overwrites.
  checkaxis(id, ixax, 1);
  checkaxis(id, iyax, 2);
  if (takesstoredaxis(intera)) {
    ixax = axisblk7a.ibax(1);
    iyax = axisblk7a.ibay(1);
  } else if (loadsdefaults(intera)) {
    submenuhead(id);
    wito({"INITIALIZING BOX NB", fint(ibxa, 4)});
    ixax = 1;
    iyax = 2;
  }
  if (showsmenu(intera)) {
    for (;;) {
      axispairlines(id, ibxa, ixax, iyax);
      wito({axisexitline});
      menutail();
      const int irep = yourchoice();
      if (irep == 99) break;
      // The result is ignored: any code other than 10, 11, 20, 21 or 99 simply redraws the menu.
      axispaircode(irep, ixax, iyax, true);
    }
  }
  // Only the axis pair is stored; border types, clipping, the mark flag and the label keep their
  // stored values.
  axisblk7a.ibax(1) = ixax;
  axisblk7a.ibay(1) = iyax;
}

}  // namespace qel
