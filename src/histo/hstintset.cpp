// One integer setting of one histogram with its per-setting menu.
#include "histo/hstintset.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"

namespace qel {
namespace {

// Reports a bad value v. For a menu answer the value is kept and the box ends with "NO ACTION";
// for a caller's value the box names the default, which the caller then assigns.
void badvalue(const hstintsetting& s, int v, bool answer) {
  warninghead(s.menu.id);
  wito({s.valname, fint(v, 3)});
  s.outside(v, answer);
  if (answer) wito({"==> NO ACTION"});
  else wito({s.resetname, fint(s.def, 3)});
  warningtail00();
}

}  // namespace

void hstintset(const hstintsetting& s, int& value, int ihisto, int intera) {
  if (!hstnbok(ihisto)) {
    hstnbreport(s.menu.id, hstnborder::nbcurmax, ihisto, "==> NO ACTION");
    return;
  }
  // The member pointer picks this setting's per-histogram array in the store, so each table reads
  // and writes only its own field.
  farr<int, mhst0>& stored = blkhst8.*s.field;
  if (loadsdefaults(intera)) {
    value = s.def;
  } else if (takesstored(intera)) {
    value = stored(ihisto);
  } else if (!s.valid(value)) {
    badvalue(s, value, false);
    value = s.def;
  }
  if (showsmenu(intera)) {
    auto body = [&] { hstsetmenubody(s.menu, ihisto, stored(ihisto), value, s.choices); };
    menurun(s.menu.id, body, [&](int irep) {
      if (s.valid(irep)) value = irep;
      else badvalue(s, irep, true);
    });
  }
  // Written back in every mode, whether a default was loaded, the stored value was reread, or the
  // menu changed it.
  stored(ihisto) = value;
}

}  // namespace qel
