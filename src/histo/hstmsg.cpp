// Shared dialogue pieces of the histogram library.
#include "histo/hstmsg.h"

#include <climits>
#include <cmath>

#include "general/boxes.h"
#include "general/console.h"
#include "general/prompts.h"
#include "histo/blkhst8.h"
#include "histo/shstnb.h"
#include "histo/shstxind.h"
#include "system/fmt.h"

namespace qel {

void hstline(std::initializer_list<std::string_view> its) { sys::wline(iocom.ito, its); }
std::string hsti3(int v) { return sys::fI(v, 3); }
std::string hsti8(int v) { return sys::fI(v, 8); }
std::string hstf12(float v) { return sys::fF(v, 12, 3); }
void hstrule43() { hstline({sys::repeat('-', 43)}); }
void hstrule32() { hstline({sys::repeat('-', 32)}); }
bool hstlevel2() { return iocom.lwito(2); }
bool hsteven(int mode) { return mode % 2 == 0; }

int hstchoice() {
  int irep = 99;
  inintegdef(irep, "your choice", irep);
  return irep;
}

bool hstnbok(int ihisto) { return ihisto >= 1 && ihisto <= blkhst8.nhst0; }

void hstnblines(hstnborder o, int ihisto) {
  const int n = blkhst8.nhst0;
  auto maxl = [] { hstline({"maximum number of histograms =", hsti3(mhst0)}); };
  auto curl = [n] { hstline({"current number of histograms =", hsti3(n)}); };
  auto nbl = [ihisto] { hstline({"histogram nb =", hsti3(ihisto)}); };
  auto nbaligned = [ihisto] { hstline({"histogram nb                 =", hsti3(ihisto)}); };
  switch (o) {
    case hstnborder::maxcurnb: maxl(); curl(); nbl(); break;
    case hstnborder::nbcurmax: nbl(); curl(); maxl(); break;
    case hstnborder::curmaxnb: curl(); maxl(); nbl(); break;
    case hstnborder::maxcurnbaligned: maxl(); curl(); nbaligned(); break;
  }
  hstline({"nb is outside [", hsti3(1), ",", hsti3(n), "]"});
}

void hstnbreport(const hstid& id, hstnborder o, int ihisto, std::string_view last) {
  errorhead(id);
  hstnblines(o, ihisto);
  hstline({last});
  errortail00();
}

void hstnbfallback(const hstid& id, int& ihisto, int& mode, bool withxind) {
  errorhead(id);
  hstnblines(hstnborder::nbcurmax, ihisto);
  int nb = blkhst8.nhst0 + 1;
  shstnb(nb, 0);
  ihisto = blkhst8.nhst0;
  if (withxind) {
    int ix = ihisto, ih = ihisto;
    shstxind(ix, ih, 0);
  }
  hstline({"==> RESET histogram nb =", hsti3(ihisto)});
  errortail00();
  if (!hsteven(mode)) mode -= 1;
}

void hstswitchcheck(const hstid& id, int& imodifa, int ihisto) {
  if (imodifa >= hstimodifmin && imodifa <= hstimodifmax) return;
  errorhead(id);
  hstline({"maximum number of histograms =", hsti3(mhst0)});
  hstline({"current number of histograms =", hsti3(blkhst8.nhst0)});
  if (ihisto != 0) {
    hstline({"histogram nb                 =", hsti3(ihisto)});
    hstline({"histogram nb =", hsti3(ihisto)});
  }
  hstline({"modification switch min      =", hsti3(hstimodifmin)});
  hstline({"modification switch max      =", hsti3(hstimodifmax)});
  hstline({"modification switch          =", hsti3(imodifa)});
  hstline({"is outside [", hsti3(hstimodifmin), ",", hsti3(hstimodifmax), "]"});
  imodifa = 1;
  hstline({"==> RESET switch             =", hsti3(imodifa)});
  errortail00();
}

int hstsetmenuask(const hstsetmenu& m, int ihisto, int stored, int value,
                  std::span<const std::string_view> choices) {
  submenuhead(m.id);
  if (hstlevel2()) {
    hstrule43();
    hstline({m.title});
    hstrule43();
    hstline({"Histogram nb            :", hsti3(ihisto)});
    hstline({"Current nb of histograms:", hsti3(blkhst8.nhst0)});
    hstline({"Maximum nb of histograms:", hsti3(mhst0)});
    hstrule43();
    hstline({m.current, hsti3(stored)});
    hstline({m.edited, hsti3(value)});
    hstrule43();
    for (std::string_view c : choices) hstline({c});
    hstrule43();
    hstline({"SET & EXIT ...................99"});
    menutail();
  }
  return hstchoice();
}

void hstvaluemenu(const hstid& id, const std::function<void()>& body, std::string_view choose,
                  std::string_view vnam, int& value, int lo, int hi) {
  for (;;) {
    submenuhead(id);
    if (hstlevel2()) {
      body();
      hstline({choose});
      hstrule43();
      hstline({"EXIT .......................99"});
      menutail();
    }
    const int irep = hstchoice();
    if (irep == 99) return;
    if (irep == 100) {
      inintegvindef(value, vnam, value, lo, hi);
    }
  }
}

void hstyeditlines(float ymin, float ymax) {
  hstline({"estimated ymax ..............100", hstf12(ymax)});
  hstline({"estimated ymin ..............200", hstf12(ymin)});
}

bool hstyeditanswer(int irep, float& ymin, float& ymax) {
  if (irep == 100) inrealdef(ymax, "y axis max value", ymax);
  else if (irep == 200) inrealdef(ymin, "y axis min value", ymin);
  return irep == 100 || irep == 200;
}

void hstymenutop(int ihisto) {
  const auto& h = blkhst8;
  const int ix = h.ixhst0(ihisto);
  hstline({"histogram nb            :", hsti3(ihisto)});
  hstline({"Current nb of histograms:", hsti3(h.nhst0)});
  hstline({"Maximum nb of histograms:", hsti3(mhst0)});
  hstrule32();
  hstline({"X axis    nb              :", hsti3(ix)});
  hstline({"Max nb of x axes          :", hsti3(mxhst0)});
  hstline({"Current nb of x intervals :", hsti3(h.nbinhst0(ix))});
  hstline({"Max nb of x intervals     :", hsti3(mbinhst0)});
  hstrule32();
  hstline({"current ymax              :", hstf12(h.ymaxhst0(ihisto))});
  hstline({"current ymin              :", hstf12(h.yminhst0(ihisto))});
}

void hstyrule(int ihisto, int mode, int mini) {
  auto& h = blkhst8;
  const int rule = h.nyextyphst0(ihisto);
  if (rule == 2 || rule == 3) h.yminhst0(ihisto) = static_cast<float>(mini);
  if (rule == 1 || rule == 3) h.ymaxhst0(ihisto) = static_cast<float>(mode);
}

int hstsatint(float x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0f) return INT_MAX;
  if (x <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(x);
}

}  // namespace qel
