// The running point: its four set-up routines with their menus and the
// completion that derives the increment or the number of points.
#include "plot/axes/curvebuf.h"

#include <functional>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "plot/axes/curvelevel.h"
#include "plot/axes/curvemsg.h"

namespace qel {

// Definitions of the shared blocks declared in curvebuf.h, zero-initialised.
ptblock_t ptblock{};
cc2dbuff_t cc2dbuff{};
cc3dbuff_t cc3dbuff{};

namespace {
constexpr procid id_scptnp{"scptnp", " 1.3", "10-11-2008"};
constexpr procid id_scptif{"scptif", " 1.1", "10-11-2008"};
constexpr procid id_scptd{"scptd", " 1.1", "10-11-2008"};
constexpr procid id_scptnam{"scptnam", " 1.1", "10-11-2008"};
constexpr procid id_scptend{"scptend", " 1.4", "02-03-2009"};

// With the default bounds 0 and 1, the 11 points make 10 intervals, and scptend types 0 and 1 then
// derive an increment of 0.1, the default of scptd.
constexpr int npdefault = 11;

// The frame of the set-up menus: banner, title, the item lines, exit; the
// answer to "your choice" (default 99).
int setupmenu(const procid& id, std::string_view title, const std::function<void()>& itemlines) {
  // The callback prints the lines of each routine between the shared rules, so the four set-up
  // menus differ only in title and items.
  submenuhead(id);
  rule();
  curvetitle(title);
  rule();
  itemlines();
  rule();
  curveexit();
  menutail();
  return yourchoicenp();
}

// The count check of scptnp.
void checkcount(int& npa, int intera) {
  // After this check npa always lies in 1..mp: a larger count is cut to mp with a warning, a count
  // below 1 is raised to 1 with an error box, and exactly 1 only warns.
  if (npa > mp) {
    warninghead(id_scptnp);
    wito({"nb of points =", fint(npa, 7), "> plot buffer size =", fint(mp, 7)});
    npa = mp;
    wito({"===> reset nb of points =", fint(mp, 7)});
    wito({"===> WILL NOT PLOT ALL THE DATA"});
    warningtail00();
  } else if (npa == 1) {
    // Modes 6 and 7 accept a single point without a message.
    if (singlepointquiet(intera)) return;
    warninghead(id_scptnp);
    wito({"nb of points =", fint(npa, 7)});
    wito({"===> WILL PLOT ONLY ONE POINT"});
    warningtail00();
  } else if (npa < 1) {
    errorhead(id_scptnp);
    wito({"nb of points np =", fint(npa, 7)});
    wito({"===> UPSTREAM PROBLEM ?"});
    wito({"Increment inconsistent with bounds ?"});
    npa = 1;
    wito({"===> RESETTING np =", fint(npa, 7)});
    errortail00();
  }
}

// A value of 9 characters by caream.
std::string text9(float x) {
  ftext<9> t;
  caream(t, 9, x);
  return t.str();
}

// The sizes fit exactly: 8 + 9 + 9 + 9 + 7 + 9 = 51 characters for ptvalue, and up to 5 characters
// of trimmed name plus 51 gives the 56 of ptinfo.
void captions() {
  ptblock.ptvalue = " init = " + text9(ptblock.pti) + " final = " + text9(ptblock.ptf) +
                    " inc = " + text9(ptblock.ptd);
  ptblock.ptinfo = std::string(trimmed(ptblock.ptname)) + ptblock.ptvalue.str();
}

void typeline(int t) { wito({"Calculation type =", fint(t, 6)}); }

// Types 2 and 3: the number of points from the increment. False when the
// loop is inconsistent (after its error box).
bool pointsfromincrement(int t, int intera) {
  ptblock_t& p = ptblock;
  // Tested before the division by ptd below; a failure returns false, and scptend opens the curve
  // menu and tries again.
  if (!curveloopok(p.pti, p.ptf, p.ptd)) {
    errorhead(id_scptend);
    typeline(t);
    wito({"Computing np from td with:"});
    wito({"  pti =", freal(p.pti, 8, 3)});
    wito({"  ptf =", freal(p.ptf, 8, 3)});
    wito({"  ptd =", freal(p.ptd, 8, 3)});
    wito({"==> INCONSISTENT LOOP"});
    wito({"==> NEED TO CORRECT IT"});
    errortail00();
    return false;
  }
  // A quotient beyond mp points is counted as mp + 1: the count check then
  // warns and limits it, whatever the size of the quotient.
  int n = curvecount((p.ptf - p.pti) / p.ptd + 0.002f, mp) + 1;
  // The count goes through scptnp's checks and into the store; with a menu mode the user may still
  // change it, so p.np, not n, sets rnp and rni.
  scptnp(n, showsmenu(intera) ? mode_caller_menu : mode_caller);
  p.rnp = static_cast<float>(p.np);
  p.rni = static_cast<float>(p.np - 1);
  // The part of the range left past the last point, in increments: for 0 to 1 by 0.3 with n = 4, r
  // = (1 - 0.9) / 0.3 ≈ 0.333.
  const float r = ((p.ptf - p.pti) - static_cast<float>(n - 1) * p.ptd) / p.ptd;
  // A remainder up to thresh1 (5e-5) counts as an exact fit, and the increment stays as it is.
  if (!(r > thresh1)) return true;
  // Above thresh1 type 2 still refits the increment, but only a remainder above thresh2 (0.001) is
  // reported.
  const bool report = r > thresh2;
  if (report) {
    warninghead(id_scptend);
    typeline(t);
    wito({"np computed from td with:"});
    wito({" mp  =", fint(mp, 6)});
    wito({" np  =", fint(p.np, 6)});
    wito({" pti =", freal(p.pti, 8, 3)});
    wito({" ptf =", freal(p.ptf, 8, 3)});
    wito({" ptd =", freal(p.ptd, 8, 3)});
    wito({" remainder/ptd =", freal(r, 8, 3)});
    wito({"==> large remainder"});
  }
  if (t == 2) {
    // Type 2 spreads the stored points evenly over the range: 0 to 1 with 4 points gives ptd =
    // 1/3. One point gives 0, with no division.
    p.ptd = n > 1 ? (p.ptf - p.pti) / p.rni : 0.f;
    if (report) {
      wito({"RECOMPUTED VALUE:"});
      wito({" ptd =", freal(p.ptd, 8, 3)});
    }
  } else if (report) {
    // Type 3 keeps ptd, so the last point stops short of ptf by r increments.
    wito({"==> final point is not reached"});
  }
  if (report) warningtail00();
  return true;
}
}  // namespace

void scptnp(int& npa, int intera) {
  // The stored count also goes through the check below before it is stored again.
  if (takesstored(intera)) {
    npa = ptblock.np;
  } else if (loadsdefaults(intera)) {
    submenuhead(id_scptnp);
    npa = npdefault;
    wito({"INITIALIZING NUMBER OF POINTS TO:", fint(npa, 7)});
  }
  if (showsmenu(intera)) {
    for (;;) {
      const int irep = setupmenu(id_scptnp, "RUNNING POINT PARAMETERS:", [&npa] {
        wito({"max nb of points ................", fint(mp, 7)});
        wito({"nb of points ..................10", fint(npa, 7)});
        wito({"nb of segments ..................", fint(npa - 1, 7)});
      });
      if (irep == 99) break;
      // The prompt allows only 1..mp, so after the menu the check can only have warned about a
      // single point.
      if (irep == 10) askint(npa, "nb of pts per curve", 1, mp);
    }
  }
  checkcount(npa, intera);
  ptblock.np = npa;
}

// The bounds are not ordered or compared here; only scptend types 2 and 3 test the loop they form.
void scptif(float& ptia, float& ptfa, int intera) {
  if (takesstored(intera)) {
    ptia = ptblock.pti;
    ptfa = ptblock.ptf;
  } else if (loadsdefaults(intera)) {
    ptia = 0.f;
    ptfa = 1.f;
  }
  if (showsmenu(intera)) {
    for (;;) {
      const int irep = setupmenu(id_scptif, "RUNNING POINT parameters :", [&] {
        wito({"initial value .................10", freal(ptia, 8, 3)});
        wito({"final   value .................11", freal(ptfa, 8, 3)});
      });
      if (irep == 99) break;
      if (irep == 10) askreal(ptia, "initial value");
      if (irep == 11) askreal(ptfa, "final value");
    }
  }
  ptblock.pti = ptia;
  ptblock.ptf = ptfa;
}

void scptd(float& ptda, int intera) {
  if (takesstored(intera)) ptda = ptblock.ptd;
  else if (loadsdefaults(intera)) ptda = 0.1f;
  if (showsmenu(intera)) {
    for (;;) {
      const int irep = setupmenu(id_scptd, "RUNNING POINT parameters :", [&ptda] {
        wito({"increment .....................10", freal(ptda, 8, 3)});
      });
      if (irep == 99) break;
      if (irep == 10) askreal(ptda, "increment");
    }
  }
  ptblock.ptd = ptda;
}

void scptnam(textref ptnamea, int intera) {
  if (takesstored(intera)) ptnamea.assign(ptblock.ptname);
  else if (loadsdefaults(intera)) ptnamea.assign("Point.parameter");
  if (showsmenu(intera)) {
    for (;;) {
      const int irep = setupmenu(id_scptnam, "RUNNING POINT parameters :", [&ptnamea] {
        wito({"name ..........................10", ptnamea.view()});
      });
      if (irep == 99) break;
      if (irep == 10) asktext(ptnamea, "running point parameter name");
    }
  }
  // The store keeps 5 characters: the default "Point.parameter" is kept as "Point".
  ptblock.ptname = ptnamea.view();
  subtail(id_scptnam);
}

void scptend(int inctypea, int intera) {
  // Example: 102 is type 2 without captions; 2 is type 2 with them.
  const bool withcaptions = inctypea < 100;
  int t = withcaptions ? inctypea : inctypea - 100;
  if (showsmenu(intera)) scall(mode_caller_menu);
  ptblock_t& p = ptblock;
  // The loop ends only on a completed type: each failure opens the curve menu for a correction,
  // then tests again.
  for (;;) {
    if (t == 0 || t == 1) {
      // Set before the check: the curve menu opened on a zero count shows
      // the intervals of that count.
      p.rnp = static_cast<float>(p.np);
      p.rni = static_cast<float>(p.np - 1);
      if (p.np < 1) {
        errorhead(id_scptend);
        typeline(t);
        wito({"Computing increment from np =", fint(p.np, 6)});
        wito({"==> NEED TO SET np > 0"});
        errortail00();
        scall(mode_caller_menu);
        continue;
      }
      // Example: 11 points from 0 to 1 give ptd = 1 / 10 = 0.1; a single point gives ptd = 0.
      p.ptd = p.np > 1 ? (p.ptf - p.pti) / p.rni : 0.f;
      break;
    }
    if (t == 2 || t == 3) {
      if (pointsfromincrement(t, intera)) break;
      scall(mode_caller_menu);
      continue;
    }
    // Any other type, including 4..99 or a negative value, is reported, and the next pass uses
    // type 1.
    curveunknowntype(id_scptend, t, 6, "==> RESETTING TYPE TO USE NP", 1);
    t = 1;
  }
  // Built after the increment is final, so the captions show the derived ptd.
  if (withcaptions) captions();
}

}  // namespace qel
