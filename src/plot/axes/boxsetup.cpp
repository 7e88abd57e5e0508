// Box set-up: the box's axis numbers, border types and flags, with the full
// box menu and the shorter axis-pair menu.
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/prompts.h"
#include "plot/axes/axdlg.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "system/fmt.h"

namespace qel {
namespace {
using axdlg::askrange;
using axdlg::intline;
using axdlg::label;
using axdlg::procid;
using axdlg::rule;

constexpr procid id_s1bx2d{"s1bx2d", " 1.0", "18-06-2003"};
constexpr procid id_s1bx2ax{"s1bx2ax", " 3.0", "15-09-2007"};

constexpr std::string_view genericbox = "Generic box";

bool boxok(const procid& id, int ibxa) {
  if (ibxa == 1) return true;
  axdlg::badboxbox(id, ibxa);
  return false;
}

// An axis number outside 1..15 is reported and reset to `reset`.
void checkaxis(const procid& id, int& iax, int reset) {
  if (iax >= 1 && iax <= maxaxis) return;
  errorhead(id);
  intline("trying to set axis nb =", iax, 4);
  intline("max axis nb =", maxaxis, 4);
  iax = reset;
  intline("===> RESET axis nb =", iax, 4);
  errortail00();
}

// The label of an axis, blank for a number outside 1..15.
std::string_view axislabel(int iax) {
  static const ftext<axislablen> blank;
  return iax >= 1 && iax <= maxaxis ? axisblk7b.walab(iax).view() : blank.view();
}

void axislist() {
  rule(43);
  label("Available axes:");
  wito({"label:", "nb"});
  rule(43);
  for (int i = 1; i <= maxaxis; ++i) wito({axislabel(i), sys::fI(i, 4)});
  rule(43);
}

void borderlist() {
  rule(43);
  label("Border types:");
  label("line+tics+ticmarks+axelabel.......1");
  label("line+tics+ticmarks................2");
  label("line+tics.........................3");
  label("line..............................4");
  label("nothing...........................5");
  rule(43);
}

// The head and the X and Y lines both box menus share.
void axispairlines(const procid& id, int ibxa, int ixax, int iyax) {
  submenuhead(id);
  intline("SETTING BOX #", ibxa, 4);
  rule(43);
  wito({"X axis label:", axislabel(ixax)});
  intline("X axis nb........................10", ixax, 4);
  label("X axis params ...................11");
  rule(35);
  wito({"Y axis label:", axislabel(iyax)});
  intline("Y axis nb........................20", iyax, 4);
  label("Y axis params ...................21");
  rule(43);
}

// Codes 10, 20 (axis numbers) and 11, 21 (the axis menus, full or older);
// false for any other code.
bool axispaircode(int irep, int& ixax, int& iyax, bool fullaxis) {
  switch (irep) {
    case 10: axislist(); askrange(ixax, "X axis nb", 1, maxaxis); return true;
    case 20: axislist(); askrange(iyax, "Y axis nb", 1, maxaxis); return true;
    case 11:
    case 21: {
      const int iax = irep == 11 ? ixax : iyax;
      float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
      ftext<axislablen> lab;
      int nd = 0, ns = 0, nl = 0;
      if (fullaxis) {
        s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, iax, 2);
      } else {
        s1axis(u1, u2, w1, w2, wd, ws, lab, nd, ns, iax, 2);
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace

void s1bx2d(int& ixax, int& iyax, int& ileft, int& iright, int& ibot, int& itop, int& iclip,
            int& i0a, textref wlab, int ibxa, int intera) {
  const procid& id = id_s1bx2d;
  if (!boxok(id, ibxa)) return;
  if (axdlg::fetchmode(intera)) {
    ixax = axisblk7a.ibax(1);
    iyax = axisblk7a.ibay(1);
    ileft = axisblk7a.ibborder(1, 1, 1);
    iright = axisblk7a.ibborder(2, 1, 1);
    ibot = axisblk7a.ibborder(1, 2, 1);
    itop = axisblk7a.ibborder(2, 2, 1);
    iclip = axisblk7a.ibclip(1);
    i0a = axisblk7a.i0mark(1);
    wlab.assign(axisblk7b.wblab(1));
  } else if (axdlg::defaultmode(intera)) {
    submenuhead(id);
    intline("INITIALIZING BOX NB", ibxa, 4);
    ixax = 1;
    iyax = 2;
    ileft = iright = ibot = itop = 1;
    iclip = 0;
    i0a = 0;
    wlab.assign(genericbox);
  } else {
    checkaxis(id, ixax, 1);
    checkaxis(id, iyax, 2);
  }
  if (axdlg::even(intera)) {
    for (;;) {
      axispairlines(id, ibxa, ixax, iyax);
      label("Border types:");
      intline("left ............................30", ileft, 4);
      intline("right ...........................31", iright, 4);
      intline("bottom ..........................32", ibot, 4);
      intline("top .............................33", itop, 4);
      rule(43);
      intline("Clipping ........................40", iclip, 4);
      intline("X=0 & Y=0 mark line .............50", i0a, 4);
      rule(43);
      label("EXIT.............................99");
      menutail();
      const int irep = axdlg::choice();
      if (irep == 99) break;
      if (axispaircode(irep, ixax, iyax, false)) continue;
      switch (irep) {
        case 30: borderlist(); askrange(ileft, "left border type", 1, 5); break;
        case 31: borderlist(); askrange(iright, "right border type", 1, 5); break;
        case 32: borderlist(); askrange(ibot, "bottom border type", 1, 5); break;
        case 33: borderlist(); askrange(itop, "top border type", 1, 5); break;
        case 40: askrange(iclip, "clipping (0/1)", 0, 1); break;
        case 50: askrange(i0a, "X=0 & Y=0 mark line (0/1)", 0, 1); break;
        default: break;
      }
    }
  }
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
  checkaxis(id, ixax, 1);
  checkaxis(id, iyax, 2);
  if (axdlg::fetchmode(intera)) {
    ixax = axisblk7a.ibax(1);
    iyax = axisblk7a.ibay(1);
  } else if (axdlg::defaultmode(intera)) {
    submenuhead(id);
    intline("INITIALIZING BOX NB", ibxa, 4);
    ixax = 1;
    iyax = 2;
  }
  if (axdlg::even(intera)) {
    for (;;) {
      axispairlines(id, ibxa, ixax, iyax);
      label("EXIT.............................99");
      menutail();
      const int irep = axdlg::choice();
      if (irep == 99) break;
      axispaircode(irep, ixax, iyax, true);
    }
  }
  axisblk7a.ibax(1) = ixax;
  axisblk7a.ibay(1) = iyax;
}

}  // namespace qel
