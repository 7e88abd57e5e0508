// X-axis index of a histogram.
#include "histo/shstxind.h"

#include <algorithm>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr procid id_shstxind{"shstxind", " 1.1", "03-09-2009"};
}

// The histogram number is checked first, because the fallback may change ihisto and the reset
// below uses it. An out-of-range axis index is reset to min(ihisto, mxhst0). For example, with
// mxhst0 = 10, histogram 3 gets axis 3 and histogram 15 gets axis 10.
void shstxind(int& ixaxis, int& ihisto, int intera) {
  if (!hstnbok(ihisto)) hstnbfallback(id_shstxind, ihisto, intera, false);
  if (ixaxis < 1 || ixaxis > mxhst0) {
    errorhead(id_shstxind);
    wito({"histogram nb =", fint(ihisto, 3)});
    wito({"current number of histograms =", fint(blkhst8.nhst0, 3)});
    wito({"maximum number of histograms =", fint(mhst0, 3)});
    wito({"X axis nb    =", fint(ixaxis, 3)});
    wito({"maximum number of X axis     =", fint(mxhst0, 3)});
    wito({"axis nb is outside [", fint(1, 3), ",", fint(mxhst0, 3), "]"});
    ixaxis = std::min(ihisto, mxhst0);
    wito({"==> RESET axis nb =", fint(ixaxis, 3)});
    errortail00();
    // The mode is passed through withmenu before the default and stored choices below are made.
    intera = withmenu(intera);
  }
  // Defaults ignore the incoming index and use the capped histogram number. The stored mode
  // overwrites the caller's value with the index already kept for this histogram. Other modes keep
  // the caller's value.
  if (loadsdefaults(intera)) {
    submenuhead(id_shstxind);
    wito({"INITIALISING X AXIS INDEX OF HISTOGRAM NB:", fint(ihisto, 3)});
    ixaxis = std::min(ihisto, mxhst0);
  } else if (takesstored(intera)) {
    ixaxis = blkhst8.ixhst0(ihisto);
  }
  if (showsmenu(intera)) {
    // The stored index is read again from blkhst8 and shown beside the pending one. ixaxis is
    // captured by reference, so each redraw shows the latest edit.
    auto body = [&ixaxis, ihisto] {
      ruled({"X axis index setting"});
      wito({"histogram nb            :", fint(ihisto, 3)});
      wito({"Current nb of histograms:", fint(blkhst8.nhst0, 3)});
      wito({"Maximum nb of histograms:", fint(mhst0, 3)});
      rule();
      wito({"Maximum number of X axis:", fint(mxhst0, 3)});
      wito({"Current X axis index    :", fint(blkhst8.ixhst0(ihisto), 3)});
      wito({"New     X axis index    :", fint(ixaxis, 3)});
      rule();
    };
    // The edit bounds 1 and mxhst0 are the same range checked on entry.
    hstvaluemenu(id_shstxind, body, "Choose new X axis index ...100", "X axis index", ixaxis, 1, mxhst0);
  }
  // The index is written back in every mode, including the default-loading ones.
  blkhst8.ixhst0(ihisto) = ixaxis;
}

}  // namespace qel
