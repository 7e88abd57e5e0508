// Rose orientation and the drawing of the curve buffer.
#include "histo/hstorient.h"

#include "general/boxes.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstbox.h"
#include "histo/hstmsg.h"
#include "plot/axes/curvebuf.h"
#include "plot/usdraw.h"

namespace qel {

hstorient hstorientof(int t) {
  hstorient o{};
  o.lpolar = t >= 2 && t <= 9;
  o.lxminus = t >= 6 && t <= 9;
  o.lyminus = t == 3 || t == 4 || t == 6 || t == 9;
  o.lxy = o.lpolar && (t == 4 || t == 5 || t == 8 || t == 9);
  return o;
}

float hstpolarangle(int t, float a) {
  switch (t) {
    case 3: case 4: return -a;
    case 6: case 9: return a + 180.0f;
    case 7: case 8: return 180.0f - a;
    default: return a;
  }
}

void hstptnp(int npa) {
  int n = npa;
  scptnp(n, mode_caller);
}

void hstdrawcurve(const hstorient& o, int n, bool polygon) {
  auto& c = cc2dbuff;
  const float* xs = o.lxy ? c.yp() : c.xp();
  const float* ys = o.lxy ? c.xp() : c.yp();
  if (polygon) uspolygon(xs, ys, n);
  else usline(xs, ys, n);
}

bool hstdrawnb(const procid& id, int& ihisto) {
  if (hstnbok(ihisto)) return true;
  errorhead(id);
  hstnblines(hstnborder::nbcurmax, ihisto);
  ihisto = blkhst8.nhst0;
  wito({"==> RESET histogram nb =", fint(ihisto, 3)});
  errortail00();
  // With no histogram in use there is nothing to draw: the store is not read.
  return hstnbok(ihisto);
}

}  // namespace qel
