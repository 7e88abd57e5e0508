// Fixed curve parameters: the number in use and one parameter's menu.
#include "plot/axes/curvefix.h"

#include <string>

#include "general/boxes.h"
#include "general/checks.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "plot/axes/curvemsg.h"

namespace qel {

pfixblock_t pfixblock{};

namespace {
constexpr procid id_scparfixnb{"scparfixnb", " 1.1", "02-03-2009"};
constexpr procid id_scparfix1{"scparfix", " 1.2", "02-03-2009"};
// The caption is built in 20 characters, but pfixinfo keeps only lfinfo (17).
constexpr int lcaption = 20;   // caption as built, before it is stored cut

// The value fields that follow from the type.
void valuefields(int type, float& pfixa, int& ipfixa, textref pfixvaluea) {
  // The type fixes which field is the source: type 1 derives the integer and text from the real,
  // type 2 the real and text from the integer, type 3 zeroes both numbers and keeps the typed
  // text, and any other type also writes "---".
  switch (type) {
    case 1:
      // 2147483647 is the largest int, so this cap never limits a value an int can hold.
      ipfixa = curvecount(pfixa, 2147483647);
      caream(pfixvaluea, 9, pfixa);
      break;
    case 2: {
      pfixa = static_cast<float>(ipfixa);
      // Blank first: an integer too wide leaves only its nines, no tail of
      // the former value text.
      pfixvaluea.assign("");
      int nt = 0;
      carinm2(pfixvaluea, nt, 9, ipfixa);
      break;
    }
    case 3:
      pfixa = 0.f;
      ipfixa = 0;
      break;
    default:
      pfixa = 0.f;
      ipfixa = 0;
      pfixvaluea.assign("---");
      break;
  }
}

// "name" alone for type 0, otherwise "name = value", in 20 characters.
void caption(ftext<lcaption>& info, int type, std::string_view name, std::string_view value) {
  // Example: name "Mass " with value "1.5" gives "Mass = 1.5"; type 0 gives "Mass".
  std::string c(trimmed(name));
  if (type != 0) {
    c += " = ";
    c += trimmed(value);
  }
  info = c;
}

void wrongtype() {
  warninghead(id_scparfix1);
  wito({"Wrong type of parameter"});
  wito({"=====> NO ACTION"});
  warningtail0(1);
}

// Only the type changes: the value fields and caption keep the old values until a value code (30,
// 40 or 50) rebuilds them.
void typemenu(int& type) {
  ruled({"Parameter type:"}, 28);
  wito({"name only - no value ......0"});
  wito({"real.......................1"});
  wito({"integer....................2"});
  wito({"character..................3"});
  rule(28);
  askint(type, "your choice", 0, 3);
}

// Only the value line of the current type shows its code; the other two show their values with no
// code.
void parammenu(textref name, int type, float pfixa, int ipfixa, textref value, int slot,
               const ftext<lcaption>& info) {
  submenuhead(id_scparfix1);
  ruled({"          CURVES FIXED PARAMETERS    "});
  wito({"max nb of fixed params .........", fint(mparfix, 6)});
  wito({"current nb of fixed params .....", fint(pfixblock.nparfix, 6)});
  ruled({"Parameter to modify"});
  wito({"index  ..........................", fint(slot, 6)});
  wito({"name ..........................10", name.view()});
  wito({"type ..........................20", fint(type, 6)});
  wito({type == 1 ? "real      value ...............30" : "real      value .................",
        freal(pfixa, 8, 3)});
  wito({type == 2 ? "integer   value ...............40" : "integer   value .................",
        fint(ipfixa, 6)});
  wito({type == 3 ? "character value ...............50" : "character value .................",
        value.view()});
  wito({"info:", info.view()});
  rule();
  curveexit();
  menutail();
}
}  // namespace

void scparfixnb(int& nparfixa, int intera) {
  if (takesstored(intera)) nparfixa = pfixblock.nparfix;
  else if (loadsdefaults(intera)) nparfixa = 0;
  int ierr = 0;
  // Checked against 0..mparfix; on failure the count is set to mparfix, while the menu prompt
  // itself allows only 1..mparfix.
  cinvin(nparfixa, 0, mparfix, id_scparfixnb.name, "nparfixa", ierr);
  if (ierr != 0) {
    nparfixa = mparfix;
    wito({"  ===> reset nparfixa =", fint(nparfixa, 6)});
  }
  if (showsmenu(intera)) {
    for (;;) {
      submenuhead(id_scparfixnb);
      ruled({"          CURVES FIXED PARAMETERS   "});
      wito({"max nb of fixed params ..........", fint(mparfix, 6)});
      wito({"current nb of fixed params ....10", fint(nparfixa, 6)});
      rule();
      curveexit();
      menutail();
      const int irep = yourchoicenp();
      if (irep == 99) break;
      if (irep == 10) askint(nparfixa, "nb of fixed parameters", 1, mparfix);
    }
  }
  pfixblock.nparfix = nparfixa;
}

void scparfix1(textref pfixnamea, int& ipfixtypea, float& pfixa, int& ipfixa, textref pfixvaluea,
               int& ifix1, int intera) {
  if (takesstored(intera)) {
    // A slot outside the record has nothing to copy: the slot test below
    // reports it and the caller's values stand.
    if (ifix1 >= 1 && ifix1 <= mparfix) {
      pfixnamea.assign(pfixblock.pfixname(ifix1));
      ipfixtypea = pfixblock.ipfixtype(ifix1);
      pfixa = pfixblock.pfix(ifix1);
      ipfixa = pfixblock.ipfix(ifix1);
      pfixvaluea.assign(pfixblock.pfixvalue(ifix1));
    }
  } else if (loadsdefaults(intera)) {
    // The integer and the value text are not loaded here: valuefields below derives them from the
    // real 0 of type 1.
    pfixnamea.assign("parameter");
    ipfixtypea = 1;
    pfixa = 0.f;
  }
  int ierr = 0;
  // An invalid type becomes 0, name only.
  cinvin(ipfixtypea, 0, 3, id_scparfix1.name, "ipfixtypea", ierr);
  if (ierr != 0) {
    ipfixtypea = 0;
    wito({"  ===> reset ipfixtypea =", fint(ipfixtypea, 6)});
  }
  // No parameter is in use: the routine returns before the slot test and the store, though the
  // copy, defaults and type reset above have already changed the outputs.
  if (pfixblock.nparfix < 1) {
    warninghead(id_scparfix1);
    wito({"nparfix =", fint(pfixblock.nparfix, 6)});
    wito({"need to set nparfix > 1 first"});
    wito({"=====> NO ACTION"});
    warningtail0(intera);
    return;
  }
  // The slot must lie among the parameters in use, not just in 1..mparfix; outside, it becomes the
  // last slot in use.
  cinvin(ifix1, 1, pfixblock.nparfix, id_scparfix1.name, "ifix1", ierr);
  if (ierr != 0) {
    ifix1 = pfixblock.nparfix;
    wito({"  ===> reset ifix1 =", fint(ifix1, 6)});
  }
  // Rebuilt before the menu so that its first display agrees with the type.
  valuefields(ipfixtypea, pfixa, ipfixa, pfixvaluea);
  ftext<lcaption> info;
  caption(info, ipfixtypea, pfixnamea, pfixvaluea);

  if (showsmenu(intera)) {
    for (;;) {
      parammenu(pfixnamea, ipfixtypea, pfixa, ipfixa, pfixvaluea, ifix1, info);
      const int irep = yourchoice();
      if (irep == 99) break;
      switch (irep) {
        case 10: {
          asktext(pfixnamea, "parameter name");
          // Renaming a name-only parameter also rewrites its zeros and the "---" text.
          if (ipfixtypea == 0) valuefields(0, pfixa, ipfixa, pfixvaluea);
          caption(info, ipfixtypea, pfixnamea, pfixvaluea);
          break;
        }
        case 20:
          typemenu(ipfixtypea);
          break;
        case 30:
        case 40:
        case 50: {
          // Example: 30 / 10 - 2 = 1, the real type; 40 gives 2 and 50 gives 3.
          const int want = irep / 10 - 2;   // 30 real, 40 integer, 50 text
          if (ipfixtypea != want) {
            wrongtype();
            break;
          }
          const std::string vnam = pfixnamea.str();
          if (want == 1) {
            askreal(pfixa, vnam);
          } else if (want == 2) {
            askint(ipfixa, vnam);
          } else {
            asktext(pfixvaluea, vnam);
          }
          // After an entry the other fields follow: a real gives the integer and text, an integer
          // gives the real and text.
          valuefields(want, pfixa, ipfixa, pfixvaluea);
          caption(info, ipfixtypea, pfixnamea, pfixvaluea);
          break;
        }
        default:
          break;
      }
    }
  }
  // Every mode that gets past the checks stores the slot, the stored mode included; the caption is
  // cut to the 17 characters of pfixinfo.
  pfixblock.pfixname(ifix1) = pfixnamea.view();
  pfixblock.ipfixtype(ifix1) = ipfixtypea;
  pfixblock.pfix(ifix1) = pfixa;
  pfixblock.ipfix(ifix1) = ipfixa;
  pfixblock.pfixvalue(ifix1) = pfixvaluea.view();
  pfixblock.pfixinfo(ifix1) = info.view();
}

}  // namespace qel
