// Fixed curve parameters: the number in use and one parameter's menu.
#include "plot/axes/curvefix.h"

#include <string>

#include "general/boxes.h"
#include "general/checks.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/prompts.h"
#include "plot/axes/curvemsg.h"
#include "system/fmt.h"

namespace qel {

pfixblock_t pfixblock{};

namespace {
constexpr curveid idnb{"scparfixnb", " 1.1", "2009-03-02"};
constexpr curveid id1{"scparfix", " 1.2", "2009-03-02"};
constexpr int lcaption = 20;   // caption as built, before it is stored cut

std::string i6(int v) { return curvei(v, 6); }

// The value fields that follow from the type.
void valuefields(int type, float& pfixa, int& ipfixa, textref pfixvaluea) {
  switch (type) {
    case 1:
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
  std::string c(trimmed(name));
  if (type != 0) {
    c += " = ";
    c += trimmed(value);
  }
  info = c;
}

void wrongtype() {
  warninghead(id1);
  wito({"Wrong type of parameter"});
  wito({"=====> NO ACTION"});
  warningtail0(1);
}

void typemenu(int& type) {
  const std::string dash28 = sys::repeat('-', 28);
  wito({dash28});
  wito({"Parameter type:"});
  wito({dash28});
  wito({"name only - no value ......0"});
  wito({"real.......................1"});
  wito({"integer....................2"});
  wito({"character..................3"});
  wito({dash28});
  inintegvindef(type, "your choice", type, 0, 3);
}

void parammenu(textref name, int type, float pfixa, int ipfixa, textref value, int slot,
               const ftext<lcaption>& info) {
  submenuhead(id1);
  curvedash();
  wito({"          CURVES FIXED PARAMETERS    "});
  curvedash();
  wito({"max nb of fixed params .........", i6(mparfix)});
  wito({"current nb of fixed params .....", i6(pfixblock.nparfix)});
  curvedash();
  wito({"Parameter to modify"});
  curvedash();
  wito({"index  ..........................", i6(slot)});
  wito({"name ..........................10", name.view()});
  wito({"type ..........................20", i6(type)});
  wito({type == 1 ? "real      value ...............30" : "real      value .................",
        curvef(pfixa)});
  wito({type == 2 ? "integer   value ...............40" : "integer   value .................",
        i6(ipfixa)});
  wito({type == 3 ? "character value ...............50" : "character value .................",
        value.view()});
  wito({"info:", info.view()});
  curvedash();
  curveexit();
  menutail();
}
}  // namespace

void scparfixnb(int& nparfixa, int inter) {
  if (inter == 2 || inter == 3) nparfixa = pfixblock.nparfix;
  else if (inter == 4 || inter == 5) nparfixa = 0;
  int ierr = 0;
  cinvin(nparfixa, 0, mparfix, idnb.name, "nparfixa", ierr);
  if (ierr != 0) {
    nparfixa = mparfix;
    wito({"  ===> reset nparfixa =", i6(nparfixa)});
  }
  if (curveeven(inter)) {
    for (;;) {
      submenuhead(idnb);
      curvedash();
      wito({"          CURVES FIXED PARAMETERS   "});
      curvedash();
      wito({"max nb of fixed params ..........", i6(mparfix)});
      wito({"current nb of fixed params ....10", i6(nparfixa)});
      curvedash();
      curveexit();
      menutail();
      int irep = 99;
      inintegdefnp(irep, "your choice", 99);
      if (irep == 99) break;
      if (irep == 10) inintegvindef(nparfixa, "nb of fixed parameters", nparfixa, 1, mparfix);
    }
  }
  pfixblock.nparfix = nparfixa;
}

void scparfix1(textref pfixnamea, int& ipfixtypea, float& pfixa, int& ipfixa, textref pfixvaluea,
               int& ifix1, int inter) {
  if (inter == 2 || inter == 3) {
    // A slot outside the record has nothing to copy: the slot test below
    // reports it and the caller's values stand.
    if (ifix1 >= 1 && ifix1 <= mparfix) {
      pfixnamea.assign(pfixblock.pfixname(ifix1));
      ipfixtypea = pfixblock.ipfixtype(ifix1);
      pfixa = pfixblock.pfix(ifix1);
      ipfixa = pfixblock.ipfix(ifix1);
      pfixvaluea.assign(pfixblock.pfixvalue(ifix1));
    }
  } else if (inter == 4 || inter == 5) {
    pfixnamea.assign("parameter");
    ipfixtypea = 1;
    pfixa = 0.f;
  }
  int ierr = 0;
  cinvin(ipfixtypea, 0, 3, id1.name, "ipfixtypea", ierr);
  if (ierr != 0) {
    ipfixtypea = 0;
    wito({"  ===> reset ipfixtypea =", i6(ipfixtypea)});
  }
  if (pfixblock.nparfix < 1) {
    warninghead(id1);
    wito({"nparfix =", i6(pfixblock.nparfix)});
    wito({"need to set nparfix > 1 first"});
    wito({"=====> NO ACTION"});
    warningtail0(inter);
    return;
  }
  cinvin(ifix1, 1, pfixblock.nparfix, id1.name, "ifix1", ierr);
  if (ierr != 0) {
    ifix1 = pfixblock.nparfix;
    wito({"  ===> reset ifix1 =", i6(ifix1)});
  }
  valuefields(ipfixtypea, pfixa, ipfixa, pfixvaluea);
  ftext<lcaption> info;
  caption(info, ipfixtypea, pfixnamea, pfixvaluea);

  if (curveeven(inter)) {
    for (;;) {
      parammenu(pfixnamea, ipfixtypea, pfixa, ipfixa, pfixvaluea, ifix1, info);
      int irep = 99;
      inintegdef(irep, "your choice", 99);
      if (irep == 99) break;
      switch (irep) {
        case 10: {
          const std::string old = pfixnamea.str();
          inchardef(pfixnamea, "parameter name", old);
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
          const int want = irep / 10 - 2;   // 30 real, 40 integer, 50 text
          if (ipfixtypea != want) {
            wrongtype();
            break;
          }
          const std::string vnam = pfixnamea.str();
          if (want == 1) {
            inrealdef(pfixa, vnam, pfixa);
          } else if (want == 2) {
            inintegdef(ipfixa, vnam, ipfixa);
          } else {
            const std::string old = pfixvaluea.str();
            inchardef(pfixvaluea, vnam, old);
          }
          valuefields(want, pfixa, ipfixa, pfixvaluea);
          caption(info, ipfixtypea, pfixnamea, pfixvaluea);
          break;
        }
        default:
          break;
      }
    }
  }
  pfixblock.pfixname(ifix1) = pfixnamea.view();
  pfixblock.ipfixtype(ifix1) = ipfixtypea;
  pfixblock.pfix(ifix1) = pfixa;
  pfixblock.ipfix(ifix1) = ipfixa;
  pfixblock.pfixvalue(ifix1) = pfixvaluea.view();
  pfixblock.pfixinfo(ifix1) = info.view();
}

}  // namespace qel
