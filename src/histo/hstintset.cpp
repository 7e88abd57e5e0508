// One integer setting of one histogram with its per-setting menu.
#include "histo/hstintset.h"

#include "general/boxes.h"
#include "general/console.h"

namespace qel {
namespace {

void badvalue(const hstintsetting& s, int v, bool answer) {
  const hstid& id = s.menu.id;
  warninghead(id);
  hstline({s.valname, hsti3(v)});
  s.outside(v, answer);
  if (answer) hstline({"==> NO ACTION"});
  else hstline({s.resetname, hsti3(s.def)});
  warningtail00();
}

}  // namespace

void hstintset(const hstintsetting& s, int& value, int ihisto, int inter) {
  if (!hstnbok(ihisto)) {
    hstnbreport(s.menu.id, hstnborder::nbcurmax, ihisto, "==> NO ACTION");
    return;
  }
  farr<int, mhst0>& stored = blkhst8.*s.field;
  if (inter == 4 || inter == 5) {
    value = s.def;
  } else if (inter == 2 || inter == 3) {
    value = stored(ihisto);
  } else if (!s.valid(value)) {
    badvalue(s, value, false);
    value = s.def;
  }
  if (hsteven(inter)) {
    for (;;) {
      const int irep = hstsetmenuask(s.menu, ihisto, stored(ihisto), value, s.choices);
      if (irep == 99) break;
      if (s.valid(irep)) value = irep;
      else badvalue(s, irep, true);
    }
  }
  stored(ihisto) = value;
}

}  // namespace qel
