// The messages and menus the histogram procedures share.
#include "histo/hstmsg.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/shstnb.h"
#include "histo/shstxind.h"

namespace qel {

// The upper bound is nhst0, the count in use, not the maximum mhst0; with nhst0 at 0 every number
// fails.
bool hstnbok(int ihisto) { return ihisto >= 1 && ihisto <= blkhst8.nhst0; }

void hstnblines(hstnborder o, int ihisto) {
  const int n = blkhst8.nhst0;
  auto maxl = [] { wito({"maximum number of histograms =", fint(mhst0, 3)}); };
  auto curl = [n] { wito({"current number of histograms =", fint(n, 3)}); };
  auto nbl = [ihisto] { wito({"histogram nb =", fint(ihisto, 3)}); };
  auto nbaligned = [ihisto] { wito({"histogram nb                 =", fint(ihisto, 3)}); };
  // o only changes the order of the three lines; the closing "outside" line always gives 1 to
  // nhst0 as the accepted range.
  switch (o) {
    case hstnborder::maxcurnb: maxl(); curl(); nbl(); break;
    case hstnborder::nbcurmax: nbl(); curl(); maxl(); break;
    case hstnborder::curmaxnb: curl(); maxl(); nbl(); break;
    case hstnborder::maxcurnbaligned: maxl(); curl(); nbaligned(); break;
  }
  wito({"nb is outside [", fint(1, 3), ",", fint(n, 3), "]"});
}

void hstnbreport(const procid& id, hstnborder o, int ihisto, std::string_view last) {
  errorhead(id);
  hstnblines(o, ihisto);
  wito({last});
  errortail00();
}

// The number-of-histograms menu is offered nhst0 + 1 as the new count. ihisto is read only after
// that menu returns: with nhst0 of 4, accepting 5 makes ihisto 5.
void hstnbfallback(const procid& id, int& ihisto, int& intera, bool withxind) {
  errorhead(id);
  hstnblines(hstnborder::nbcurmax, ihisto);
  int nb = blkhst8.nhst0 + 1;
  shstnb(nb, mode_caller_menu);
  ihisto = blkhst8.nhst0;
  if (withxind) {
    // The X-axis index menu gets the new histogram number both as the X index and as the histogram
    // it applies to.
    int ix = ihisto, ih = ihisto;
    shstxind(ix, ih, mode_caller_menu);
  }
  wito({"==> RESET histogram nb =", fint(ihisto, 3)});
  errortail00();
  // withmenu turns the caller's mode into its menu form, so the caller's menu follows this box.
  intera = withmenu(intera);
}

void hstswitchcheck(const procid& id, int& imodifa, int ihisto) {
  // A switch within 0 to 3 passes untouched and writes nothing; any other value is reported and
  // reset to 1.
  if (imodifa >= hstimodifmin && imodifa <= hstimodifmax) return;
  errorhead(id);
  wito({"maximum number of histograms =", fint(mhst0, 3)});
  wito({"current number of histograms =", fint(blkhst8.nhst0, 3)});
  // The histogram lines appear only for a nonzero ihisto, and both the aligned and the plain form
  // of the number line are written.
  if (ihisto != 0) {
    wito({"histogram nb                 =", fint(ihisto, 3)});
    wito({"histogram nb =", fint(ihisto, 3)});
  }
  wito({"modification switch min      =", fint(hstimodifmin, 3)});
  wito({"modification switch max      =", fint(hstimodifmax, 3)});
  wito({"modification switch          =", fint(imodifa, 3)});
  wito({"is outside [", fint(hstimodifmin, 3), ",", fint(hstimodifmax, 3), "]"});
  imodifa = 1;
  wito({"==> RESET switch             =", fint(imodifa, 3)});
  errortail00();
}

// stored is the value held in the store and value the one being edited, shown one under the other
// above the choices and SET & EXIT (99).
void hstsetmenubody(const hstsetmenu& m, int ihisto, int stored, int value,
                    std::span<const std::string_view> choices) {
  ruled({m.title});
  wito({"Histogram nb            :", fint(ihisto, 3)});
  wito({"Current nb of histograms:", fint(blkhst8.nhst0, 3)});
  wito({"Maximum nb of histograms:", fint(mhst0, 3)});
  rule();
  wito({m.current, fint(stored, 3)});
  wito({m.edited, fint(value, 3)});
  rule();
  for (std::string_view c : choices) wito({c});
  rule();
  wito({"SET & EXIT ...................99"});
}

void hstvaluemenu(const procid& id, const std::function<void()>& body, std::string_view choose,
                  std::string_view vnam, int& value, int lo, int hi) {
  auto lines = [&] {
    body();
    wito({choose});
    rule();
    wito({"EXIT .......................99"});
  };
  menurun(id, lines, [&](int irep) {
    // Only answer 100 does anything here: askint edits value within lo to hi. Other answers change
    // nothing in this handler.
    if (irep == 100) askint(value, vnam, lo, hi);
  });
}

void hstyeditlines(float ymin, float ymax) {
  wito({"estimated ymax ..............100", freal(ymax, 12, 3)});
  wito({"estimated ymin ..............200", freal(ymin, 12, 3)});
}

bool hstyeditanswer(int irep, float& ymin, float& ymax) {
  if (irep == 100) askreal(ymax, "y axis max value");
  else if (irep == 200) askreal(ymin, "y axis min value");
  // True exactly for the two codes handled above, so a caller can tell an edit from any other
  // answer.
  return irep == 100 || irep == 200;
}

void hstymenutop(int ihisto) {
  const auto& h = blkhst8;
  const int ix = h.ixhst0(ihisto);
  wito({"histogram nb            :", fint(ihisto, 3)});
  wito({"Current nb of histograms:", fint(h.nhst0, 3)});
  wito({"Maximum nb of histograms:", fint(mhst0, 3)});
  rule(32);
  wito({"X axis    nb              :", fint(ix, 3)});
  wito({"Max nb of x axes          :", fint(mxhst0, 3)});
  wito({"Current nb of x intervals :", fint(h.nbinhst0(ix), 3)});
  wito({"Max nb of x intervals     :", fint(mbinhst0, 3)});
  rule(32);
  wito({"current ymax              :", freal(h.ymaxhst0(ihisto), 12, 3)});
  wito({"current ymin              :", freal(h.yminhst0(ihisto), 12, 3)});
}

void hstyrule(int ihisto, int mode, int mini) {
  auto& h = blkhst8;
  const int yrule = h.nyextyphst0(ihisto);
  // Rule 3 passes both tests: with mode 12 and mini 2 it gives ymin 2 and ymax 12. Rules 1 and 2
  // set only one end each.
  if (yrule == 2 || yrule == 3) h.yminhst0(ihisto) = static_cast<float>(mini);
  if (yrule == 1 || yrule == 3) h.ymaxhst0(ihisto) = static_cast<float>(mode);
}

}  // namespace qel
