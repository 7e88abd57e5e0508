// The running point: its four set-up routines with their menus and the
// completion that derives the increment or the number of points.
#include "plot/axes/curvebuf.h"

#include <functional>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/prompts.h"
#include "plot/axes/curvelevel.h"
#include "plot/axes/curvemsg.h"
#include "system/fmt.h"

namespace qel {

ptblock_t ptblock{};
cc2dbuff_t cc2dbuff{};
cc3dbuff_t cc3dbuff{};

namespace {
constexpr curveid idnp{"scptnp", " 1.3", "2008-11-10"};
constexpr curveid idif{"scptif", " 1.1", "2008-11-10"};
constexpr curveid idd{"scptd", " 1.1", "2008-11-10"};
constexpr curveid idnam{"scptnam", " 1.1", "2008-11-10"};
constexpr curveid idend{"scptend", " 1.4", "2009-03-02"};

constexpr int npdefault = 11;

std::string i7(int v) { return curvei(v, 7); }
std::string i6(int v) { return curvei(v, 6); }

// The frame of the set-up menus: banner, title, the item lines, exit; the
// answer to "your choice" (default 99).
int setupmenu(const curveid& id, std::string_view title, const std::function<void()>& itemlines) {
  submenuhead(id);
  curvedash();
  curvetitle(title);
  curvedash();
  itemlines();
  curvedash();
  curveexit();
  menutail();
  int irep = 99;
  inintegdefnp(irep, "your choice", 99);
  return irep;
}

// The count check of scptnp.
void checkcount(int& npa, int inter) {
  if (npa > mp) {
    warninghead(idnp);
    wito({"nb of points =", i7(npa), "> plot buffer size =", i7(mp)});
    npa = mp;
    wito({"===> reset nb of points =", i7(mp)});
    wito({"===> WILL NOT PLOT ALL THE DATA"});
    warningtail00();
  } else if (npa == 1) {
    if (inter == 6 || inter == 7) return;
    warninghead(idnp);
    wito({"nb of points =", i7(npa)});
    wito({"===> WILL PLOT ONLY ONE POINT"});
    warningtail00();
  } else if (npa < 1) {
    errorhead(idnp);
    wito({"nb of points np =", i7(npa)});
    wito({"===> UPSTREAM PROBLEM ?"});
    wito({"Increment inconsistent with bounds ?"});
    npa = 1;
    wito({"===> RESETTING np =", i7(npa)});
    errortail00();
  }
}

// A value of 9 characters by caream.
std::string text9(float x) {
  ftext<9> t;
  caream(t, 9, x);
  return t.str();
}

void captions() {
  ptblock.ptvalue = " init = " + text9(ptblock.pti) + " final = " + text9(ptblock.ptf) +
                    " inc = " + text9(ptblock.ptd);
  ptblock.ptinfo = std::string(trimmed(ptblock.ptname)) + ptblock.ptvalue.str();
}

void typeline(int t) { wito({"Calculation type =", i6(t)}); }

// Types 2 and 3: the number of points from the increment. False when the
// loop is inconsistent (after its error box).
bool pointsfromincrement(int t, int intera) {
  ptblock_t& p = ptblock;
  if (!curveloopok(p.pti, p.ptf, p.ptd)) {
    errorhead(idend);
    typeline(t);
    wito({"Computing np from td with:"});
    wito({"  pti =", curvef(p.pti)});
    wito({"  ptf =", curvef(p.ptf)});
    wito({"  ptd =", curvef(p.ptd)});
    wito({"==> INCONSISTENT LOOP"});
    wito({"==> NEED TO CORRECT IT"});
    errortail00();
    return false;
  }
  // A quotient beyond mp points is counted as mp + 1: the count check then
  // warns and limits it, whatever the size of the quotient.
  int n = curvecount((p.ptf - p.pti) / p.ptd + 0.002f, mp) + 1;
  scptnp(n, curveeven(intera) ? 0 : 1);
  p.rnp = static_cast<float>(p.np);
  p.rni = static_cast<float>(p.np - 1);
  const float r = ((p.ptf - p.pti) - static_cast<float>(n - 1) * p.ptd) / p.ptd;
  if (!(r > thresh1)) return true;
  const bool report = r > thresh2;
  if (report) {
    warninghead(idend);
    typeline(t);
    wito({"np computed from td with:"});
    wito({" mp  =", i6(mp)});
    wito({" np  =", i6(p.np)});
    wito({" pti =", curvef(p.pti)});
    wito({" ptf =", curvef(p.ptf)});
    wito({" ptd =", curvef(p.ptd)});
    wito({" remainder/ptd =", curvef(r)});
    wito({"==> large remainder"});
  }
  if (t == 2) {
    p.ptd = n > 1 ? (p.ptf - p.pti) / p.rni : 0.f;
    if (report) {
      wito({"RECOMPUTED VALUE:"});
      wito({" ptd =", curvef(p.ptd)});
    }
  } else if (report) {
    wito({"==> final point is not reached"});
  }
  if (report) warningtail00();
  return true;
}
}  // namespace

void scptnp(int& npa, int inter) {
  if (inter == 2 || inter == 3) {
    npa = ptblock.np;
  } else if (inter == 4 || inter == 5) {
    submenuhead(idnp);
    npa = npdefault;
    wito({"INITIALIZING NUMBER OF POINTS TO:", i7(npa)});
  }
  if (curveeven(inter)) {
    for (;;) {
      const int irep = setupmenu(idnp, "RUNNING POINT PARAMETERS:", [&npa] {
        wito({"max nb of points ................", i7(mp)});
        wito({"nb of points ..................10", i7(npa)});
        wito({"nb of segments ..................", i7(npa - 1)});
      });
      if (irep == 99) break;
      if (irep == 10) {
        inintegvindef(npa, "nb of pts per curve", npa, 1, mp);
      }
    }
  }
  checkcount(npa, inter);
  ptblock.np = npa;
}

void scptif(float& ptia, float& ptfa, int intera) {
  if (intera == 2 || intera == 3) {
    ptia = ptblock.pti;
    ptfa = ptblock.ptf;
  } else if (intera == 4 || intera == 5) {
    ptia = 0.f;
    ptfa = 1.f;
  }
  if (curveeven(intera)) {
    for (;;) {
      const int irep = setupmenu(idif, "RUNNING POINT parameters :", [&] {
        wito({"initial value .................10", curvef(ptia)});
        wito({"final   value .................11", curvef(ptfa)});
      });
      if (irep == 99) break;
      if (irep == 10) inrealdef(ptia, "initial value", ptia);
      if (irep == 11) inrealdef(ptfa, "final value", ptfa);
    }
  }
  ptblock.pti = ptia;
  ptblock.ptf = ptfa;
}

void scptd(float& ptda, int intera) {
  if (intera == 2 || intera == 3) ptda = ptblock.ptd;
  else if (intera == 4 || intera == 5) ptda = 0.1f;
  if (curveeven(intera)) {
    for (;;) {
      const int irep = setupmenu(idd, "RUNNING POINT parameters :", [&ptda] {
        wito({"increment .....................10", curvef(ptda)});
      });
      if (irep == 99) break;
      if (irep == 10) inrealdef(ptda, "increment", ptda);
    }
  }
  ptblock.ptd = ptda;
}

void scptnam(textref ptnamea, int inter) {
  if (inter == 2 || inter == 3) ptnamea.assign(ptblock.ptname);
  else if (inter == 4 || inter == 5) ptnamea.assign("Point.parameter");
  if (curveeven(inter)) {
    for (;;) {
      const int irep = setupmenu(idnam, "RUNNING POINT parameters :", [&ptnamea] {
        wito({"name ..........................10", ptnamea.view()});
      });
      if (irep == 99) break;
      if (irep == 10) {
        const std::string old = ptnamea.str();
        inchardef(ptnamea, "running point parameter name", old);
      }
    }
  }
  ptblock.ptname = ptnamea.view();
  subtail(idnam);
}

void scptend(int inctypea, int intera) {
  const bool withcaptions = inctypea < 100;
  int t = withcaptions ? inctypea : inctypea - 100;
  if (curveeven(intera)) scall(0);
  ptblock_t& p = ptblock;
  for (;;) {
    if (t == 0 || t == 1) {
      // Set before the check: the curve menu opened on a zero count shows
      // the intervals of that count.
      p.rnp = static_cast<float>(p.np);
      p.rni = static_cast<float>(p.np - 1);
      if (p.np < 1) {
        errorhead(idend);
        typeline(t);
        wito({"Computing increment from np =", i6(p.np)});
        wito({"==> NEED TO SET np > 0"});
        errortail00();
        scall(0);
        continue;
      }
      p.ptd = p.np > 1 ? (p.ptf - p.pti) / p.rni : 0.f;
      break;
    }
    if (t == 2 || t == 3) {
      if (pointsfromincrement(t, intera)) break;
      scall(0);
      continue;
    }
    curveunknowntype(idend, t, 6, "==> RESETTING TYPE TO USE NP", 1);
    t = 1;
  }
  if (withcaptions) captions();
}

}  // namespace qel
