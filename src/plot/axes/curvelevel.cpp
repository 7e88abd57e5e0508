// Level curves and the curve-parameter menu.
#include "plot/axes/curvelevel.h"

#include <climits>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "plot/axes/curvebuf.h"
#include "plot/axes/curvefix.h"
#include "plot/axes/curvemsg.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {

// Keeps the level-curve record plevblock and runs two menus: scall's curve-parameter page and
// sclevel2's level set-up. scall does one of three things: it loads every default through
// curvedefaults, it prints the status page, or it loops on the menu page and hands each choice to
// serve. serve calls the matching set-up routine with mode_stored_menu. sclevel2 takes the stored
// or default levels, checks the calculation type and completes the levels with levelcomplete. It
// lets its own menu edit them, then writes the values and two caption strings back to plevblock.
// Page lines read plevblock, ptblock and pfixblock through small formatters, so a page shows the
// values stored at the moment it is printed.
plevblock_t plevblock{};

namespace {
// Identifiers passed to the head of scall's pages and of sclevel2's menu and boxes.
constexpr procid id_scall{"scall", " 1.2", "02-03-2009"};
constexpr procid id_sclevel2{"sclevel2", " 2.1", "02-03-2009"};

// ---- the page of scall -------------------------------------------------

// Status page (mode 6) or menu (even modes): the lines differ in their
// labels; a label left empty is not on that page.
struct pageline {
  std::string_view status, menu;
  // Called only when the line is printed, so the value shown is the one current at that moment.
  std::string (*value)();
};

// Integers take 6 columns, reals 8 with 3 decimals; vmp reads mp, the v-p-t functions read
// ptblock.
std::string vnlev() { return fint(plevblock.nlev, 6); }
std::string vplevi() { return freal(plevblock.plevi, 8, 3); }
std::string vplevf() { return freal(plevblock.plevf, 8, 3); }
std::string vplevd() { return freal(plevblock.plevd, 8, 3); }
std::string vplevname() { return plevblock.plevname.str(); }
std::string vmp() { return fint(mp, 6); }
std::string vnp() { return fint(ptblock.np, 6); }
std::string vrni() { return freal(ptblock.rni, 8, 3); }
std::string vpti() { return freal(ptblock.pti, 8, 3); }
std::string vptf() { return freal(ptblock.ptf, 8, 3); }
std::string vptd() { return freal(ptblock.ptd, 8, 3); }
std::string vptname() { return ptblock.ptname.str(); }

// The single level value line shows plevi, the same field as the initial value, because a single
// level sits at the initial value.
constexpr pageline levelstatus[] = {
    {"level name ...............:", "", vplevname},
    {"level initial value ......:", "", vplevi},
    {"level final   value ......:", "", vplevf},
    {"level increment ..........:", "", vplevd},
    {"single level value .......:", "", vplevi},
    {"nb of level curves .......:", "", vnlev},
};
// The last digits of each label are the choice numbers that serve handles: 200 enters sclevel2
// with type 1 and 210 with type 2.
constexpr pageline levelmenu[] = {
    {"", "nb of level curves ...........200", vnlev},
    {"", "level initial value ..........210", vplevi},
    {"", "level final   value ..........210", vplevf},
    {"", "level increment ..............210", vplevd},
    {"", "single level value ...........210", vplevi},
    {"", "level name ...................210", vplevname},
};
// Both pages share these lines; the first menu label carries no choice number, and serve has no
// case for it.
constexpr pageline pointlines[] = {
    {"max nb of points .........:", "max nb of points ................", vmp},
    {"nb of points to draw .....:", "nb of points to draw .........300", vnp},
    {"nb of segments to draw ...:", "nb of segments to draw .......300", vrni},
    {"initial value ............:", "initial value ................310", vpti},
    {"final   value ............:", "final   value ................310", vptf},
    {"increment ................:", "increment ....................320", vptd},
    {"name .....................:", "name .........................330", vptname},
};

template <std::size_t N>
void pagelines(const pageline (&lines)[N], bool menu) {
  for (const auto& l : lines) {
    const std::string_view label = menu ? l.menu : l.status;
    if (!label.empty()) wito({label, l.value()});
  }
}

void fixedrows() {
  sys::uwriteline(iocom.ito, " name       value     type   index");
  // Rows stop at the smaller of nparfix and mparfix; each value is cut to 9 characters, and the
  // trailing index k is the choice that serve sends to scparfix1.
  for (int k = 1; k <= pfixblock.nparfix && k <= mparfix; ++k) {
    const std::string value = pfixblock.pfixvalue(k).str().substr(0, 9);
    sys::uwriteline(iocom.ito, " " + sys::fA(pfixblock.pfixname(k).view(), 10) + " " + value +
                                   "  " + sys::fI(pfixblock.ipfixtype(k), 1) + " ......." +
                                   sys::fI(k, 2));
  }
}

void page(bool menu) {
  submenuhead(id_scall);
  rule();
  if (menu) {
    wito({"           CURVES PARAMETERS"});
    rule();
  } else {
    wito({"                 CURVES"});
  }
  wito({"         1 - FIXED PARAMETERS"});
  wito({menu ? "max nb of fixed params .........." : "max nb of fixed params    :",
        fint(mparfix, 6)});
  wito({menu ? "current nb of fixed params ...100" : "current nb of fixed params:",
        fint(pfixblock.nparfix, 6)});
  wito({"current fixed parameters:"});
  fixedrows();
  rule();
  wito({"         2 - LEVEL PARAMETERS"});
  // The level lines come from two tables because the menu and status pages list them in different
  // orders.
  if (menu) pagelines(levelmenu, true);
  else pagelines(levelstatus, false);
  rule();
  wito({"         3 - RUNNING POINT PARAMETERS"});
  pagelines(pointlines, menu);
  if (menu) {
    rule();
    curveexit();
  }
  menutail();
}

// Every default of the curve library, in the order of its groups.
void curvedefaults(int intera) {
  submenuhead(id_scall);
  wito({"INITIALIZING CURVES PARAMETERS"});
  int n = mparfix;
  // scparfixnb is called with the count mparfix in mode_caller before slots 1..mparfix pass
  // through scparfix1, and again with intera afterwards.
  scparfixnb(n, mode_caller);
  for (int k = 1; k <= mparfix; ++k) {
    ftext<10> name;
    ftext<35> value;
    int type = 0, ipfix = 0, slot = k;
    float pfix = 0.f;
    scparfix1(name, type, pfix, ipfix, value, slot, intera);
  }
  scparfixnb(n, intera);
  // curvedefaults runs only when loadsdefaults(intera) holds, so sclevel2 takes its default branch
  // and replaces the zeros and type 2 with its own values; i, f and d are then handed on to scptif
  // and scptd.
  float i = 0.f, f = 0.f, d = 0.f;
  int nlev = 0, type = 2;
  ftext<10> levname;
  sclevel2(i, f, d, nlev, type, levname, intera);
  ftext<20> ptname;
  scptnam(ptname, intera);
  int np = 0;
  scptnp(np, intera);
  scptif(i, f, intera);
  scptd(d, intera);
}

void serve(int c) {
  // Slot numbers are tested before the case numbers, so when nparfix reaches 100, choice 100
  // selects slot 100.
  if (c >= 1 && c <= pfixblock.nparfix) {
    ftext<10> name;
    ftext<35> value;
    int type = 0, ipfix = 0, slot = c;
    float pfix = 0.f;
    scparfix1(name, type, pfix, ipfix, value, slot, mode_stored_menu);
    return;
  }
  // Scratch values only; serve keeps none of them.
  float a = 0.f, b = 0.f, d = 0.f;
  int n = 0;
  switch (c) {
    case 100:
      scparfixnb(n, mode_stored_menu);
      break;
    case 200:
    case 210: {
      // Choice 200 asks for a count (type 1, increment from the count), choice 210 asks for values
      // (type 2, count from the increment).
      int type = c == 200 ? 1 : 2;
      ftext<10> name;
      sclevel2(a, b, d, n, type, name, mode_stored_menu);
      break;
    }
    case 300:
      scptnp(n, mode_stored_menu);
      break;
    case 310:
      scptif(a, b, mode_stored_menu);
      break;
    case 320:
      scptd(d, mode_stored_menu);
      break;
    case 330: {
      ftext<20> name;
      scptnam(name, mode_stored_menu);
      break;
    }
    // An unknown choice does nothing, and scall redraws the page.
    default:
      break;
  }
}

// ---- level curves ------------------------------------------------------

void levelhead(std::string_view t) {
  wito({"Levels computed from increment:"});
  wito({" Calculation type    =", t});
}

void ilfd(float i, float f, float d) {
  wito({" initial             =", freal(i, 8, 3)});
  wito({" final               =", freal(f, 8, 3)});
  wito({" increment           =", freal(d, 8, 3)});
}

// Completion of the levels by the type t (step 3).
void levelcomplete(float i, float f, float& d, int& n, int& t) {
  // The loop runs again after a correction: a count below 1 becomes 1, and an inconsistent loop
  // becomes type 1 with one level, which the next pass completes.
  for (;;) {
    if (t == 0 || t == 1) {
      if (n > 1) {
        // Example: i = 0, f = 1, n = 11 give d = 1 / 10 = 0.1.
        d = (f - i) / static_cast<float>(n - 1);
        return;
      }
      if (n == 1) {
        // With one level the range plays no part, so d takes the fixed value 1.
        d = 1.0f;
        return;
      }
      errorhead(id_sclevel2);
      wito({"Computing increment from nb of curves"});
      wito({" Calculation type =", fint(t, 4)});
      wito({" nb of curves =", fint(n, 4)});
      wito({"==> NEED nb > 0"});
      n = 1;
      wito({"==> RESET nb =", fint(n, 4)});
      errortail00();
      continue;
    }
    if (t == 2 || t == 3) {
      // curveloopok rejects a zero step and a step pointing away from f; for example i = 0, f = 1,
      // d = -0.1 fails, so the next pass with type 1 and n = 1 sets d = 1.
      if (!curveloopok(i, f, d)) {
        errorhead(id_sclevel2);
        levelhead(fint(t, 4));
        ilfd(i, f, d);
        wito({"==> INCONSISTENT LOOP"});
        wito({"==> NEED TO CORRECT IT"});
        wito({"==> SETTING SINGLE LEVEL"});
        n = 1;
        t = 1;
        wito({" Nb of levels        =", fint(n, 4)});
        wito({" Calculation type    =", fint(t, 4)});
        errortail00();
        continue;
      }
      // No upper limit on the number of levels; a quotient beyond the
      // integer range is clamped so the count stays an integer.
      n = curvecount((f - i) / d + 0.002f, INT_MAX - 1) + 1;
      // One level, as when the step exceeds the range or f equals i, has no remainder to check,
      // and this avoids the division by n - 1 = 0 below.
      if (n <= 1) return;
      // r is the fraction of a step left beyond the last level; in the example above it is (1 -
      // 0.9) / 0.3, about 0.333.
      const float r = ((f - i) - static_cast<float>(n - 1) * d) / d;
      // The negated test also returns on a NaN remainder.
      if (!(r > thresh1)) return;
      // Remainders above thresh1 but not above thresh2 are handled without a message.
      const bool report = r > thresh2;
      if (report) {
        warninghead(id_sclevel2);
        levelhead(fint(t, 4));
        wito({" nb of levels        =", fint(n, 4)});
        ilfd(i, f, d);
        wito({" remainder/increment =", freal(r, 8, 3)});
        wito({"==> large remainder"});
      }
      // Type 2 refits d so that the last level lands on f; in the example d becomes 1 / 3. Type 3
      // keeps d, and the last level stays short of f.
      if (t == 2) {
        d = (f - i) / static_cast<float>(n - 1);
        if (report) {
          wito({"==> RECOMPUTED:"});
          wito({" increment =", freal(d, 8, 3)});
        }
      } else if (report) {
        wito({"==> final level not reached"});
      }
      if (report) warningtail00();
      return;
    }
    // t == 4: a single level.
    if (n != 1) {
      warninghead(id_sclevel2);
      wito({"Single level:"});
      wito({" Calculation type    =", fint(4, 4)});
      wito({" nb of levels        =", fint(n, 4)});
      ilfd(i, f, d);
      n = 1;
      wito({"==> RESETTING:"});
      wito({" Nb of levels        =", fint(n, 4)});
      warningtail00();
    }
    return;
  }
}

// Choice numbers here match the switch in sclevel2; the single level line shows i because type 4
// sets f equal to i.
void levelmenupage(float i, float f, float d, int n, int t, textref name) {
  submenuhead(id_sclevel2);
  ruled({"         CURVES LEVEL PARAMETER"});
  wito({"level name       :", name.view()});
  wito({"Calculation type =", fint(t, 4)});
  wito({"level initial value ...........10", freal(i, 8, 3)});
  wito({"level final   value ...........11", freal(f, 8, 3)});
  wito({"level increment ...............12", freal(d, 8, 3)});
  wito({"modify init, final & inc ......13"});
  wito({"nb of level curves ............14", fint(n, 4)});
  wito({"modify init, final & nb .......15"});
  wito({"single level value ............20", freal(i, 8, 3)});
  rule();
  curveexit();
  menutail();
}

void askincrement(float& d) {
  // Asks until d is non-zero; the sign is left to levelcomplete's loop test.
  for (;;) {
    askreal(d, "level increment value >0<");
    if (d != 0.f) return;
    warninghead(id_sclevel2);
    wito({"Increment =", freal(d, 8, 3)});
    wito({"Increment MUST be non zero"});
    wito({"==> BACK TO QUERY"});
    warningtail00();
  }
}

void asknumber(int& n) {
  // Asks until n is positive, so a count set from the menu is never below 1.
  for (;;) {
    askint(n, "nb of level curves");
    if (n > 0) return;
    warninghead(id_sclevel2);
    wito({"Nb of level curves =", fint(n, 4)});
    wito({"MUST BE > 0"});
    wito({"==> BACK TO QUERY"});
    warningtail00();
  }
}

// The level numbers with 3 decimals in the narrowest width, at most 9.
std::string text3(float x) {
  ftext<9> t;
  int nchar = 0;
  real2charf1(t, nchar, 3, 9, x);
  // The reported length is clamped to 0..9 so substr stays inside the 9-character buffer.
  if (nchar < 0) nchar = 0;
  if (nchar > 9) nchar = 9;
  return t.str().substr(0, static_cast<std::size_t>(nchar));
}
}  // namespace

void scall(int intera) {
  // Other modes that neither load defaults, nor ask for the status page, nor show the menu return
  // without output.
  if (loadsdefaults(intera)) {
    curvedefaults(intera);
    if (!showsmenu(intera)) return;
  } else if (intera == mode_scall_status) {
    page(false);
    return;
  } else if (!showsmenu(intera)) {
    return;
  }
  // The page is redrawn after every choice so it shows what serve changed; 99 leaves.
  for (;;) {
    page(true);
    const int c = yourchoicenp();
    if (c == 99) return;
    serve(c);
  }
}

void sclevel2(float& plevia, float& plevfa, float& plevda, int& nleva, int& inctypea,
              textref plevnamea, int intera) {
  // The aliases are the caller's arguments, so every change, including levelcomplete's
  // corrections, reaches the caller.
  float& i = plevia;
  float& f = plevfa;
  float& d = plevda;
  int& n = nleva;
  int& t = inctypea;
  // The stored branch reads no calculation type, so t stays as passed. The defaults (0 to 1, d
  // 0.1, 11 levels, type 1) complete to d = 1 / 10.
  if (takesstored(intera)) {
    i = plevblock.plevi;
    f = plevblock.plevf;
    d = plevblock.plevd;
    n = plevblock.nlev;
    plevnamea.assign(plevblock.plevname);
  } else if (loadsdefaults(intera)) {
    i = 0.f;
    f = 1.f;
    d = 0.1f;
    n = 11;
    plevnamea.assign("level");
    t = 1;
  }
  if (t < 0 || t > 4) {
    curveunknowntype(id_sclevel2, t, 4, "==> RESETTING TYPE TO USE INCREMENT", 2);
    t = 2;
  }
  // Completed before the menu so that the first page already shows a consistent set.
  levelcomplete(i, f, d, n, t);
  if (showsmenu(intera)) {
    for (;;) {
      levelmenupage(i, f, d, n, t, plevnamea);
      const int c = yourchoicenp();
      if (c == 99) break;
      // An edited increment sets type 2 and an edited count sets type 1, so levelcomplete derives
      // the other value.
      switch (c) {
        case 10:
          askreal(i, "level initial value");
          break;
        case 11:
          askreal(f, "level final value");
          break;
        case 12:
          t = 2;
          askincrement(d);
          break;
        case 13:
          askreal(i, "level initial value");
          askreal(f, "level final value");
          t = 2;
          askincrement(d);
          break;
        case 14:
          t = 1;
          asknumber(n);
          break;
        case 15:
          askreal(i, "level initial value");
          askreal(f, "level final value");
          t = 1;
          asknumber(n);
          break;
        case 20:
          // Choice 20 builds a consistent single level itself (f = i, d = 1, type 4) and so skips
          // levelcomplete.
          askreal(i, "single level value");
          n = 1;
          f = i;
          d = 1.0f;
          t = 4;
          break;
        default:
          break;
      }
      if (c != 20) levelcomplete(i, f, d, n, t);
    }
  }
  // Stored in every mode, with or without the menu.
  plevblock.plevi = i;
  plevblock.plevf = f;
  plevblock.plevd = d;
  plevblock.plevname = plevnamea.view();
  plevblock.nlev = n;
  // The width adds up to 8 + 9 + 9 + 9 + 7 + 9 = 51, the capacity of plevvalue, because text3
  // gives at most 9 characters. A name of up to 5 characters then fills plevinfo's 56.
  plevblock.plevvalue =
      " init = " + text3(plevblock.plevi) + " final = " + text3(plevblock.plevf) + " inc = " +
      text3(plevblock.plevd);
  plevblock.plevinfo = std::string(trimmed(plevblock.plevname)) + plevblock.plevvalue.str();
}

}  // namespace qel
