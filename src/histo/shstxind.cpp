// X-axis index of a histogram.
#include "histo/shstxind.h"

#include <algorithm>

#include "general/boxes.h"
#include "general/console.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr hstid id{"shstxind", " 1.1", "03-09-2009"};
}

void shstxind(int& ixaxis, int& ihisto, int intera) {
  int mode = intera;
  if (!hstnbok(ihisto)) hstnbfallback(id, ihisto, mode, false);
  if (ixaxis < 1 || ixaxis > mxhst0) {
    errorhead(id);
    hstline({"histogram nb =", hsti3(ihisto)});
    hstline({"current number of histograms =", hsti3(blkhst8.nhst0)});
    hstline({"maximum number of histograms =", hsti3(mhst0)});
    hstline({"X axis nb    =", hsti3(ixaxis)});
    hstline({"maximum number of X axis     =", hsti3(mxhst0)});
    hstline({"axis nb is outside [", hsti3(1), ",", hsti3(mxhst0), "]"});
    ixaxis = std::min(ihisto, mxhst0);
    hstline({"==> RESET axis nb =", hsti3(ixaxis)});
    errortail00();
    if (!hsteven(mode)) mode -= 1;
  }
  if (mode == 4 || mode == 5) {
    submenuhead(id);
    hstline({"INITIALISING X AXIS INDEX OF HISTOGRAM NB:", hsti3(ihisto)});
    ixaxis = std::min(ihisto, mxhst0);
  } else if (mode == 2 || mode == 3) {
    ixaxis = blkhst8.ixhst0(ihisto);
  }
  if (hsteven(mode)) {
    auto body = [&ixaxis, ihisto] {
      hstrule43();
      hstline({"X axis index setting"});
      hstrule43();
      hstline({"histogram nb            :", hsti3(ihisto)});
      hstline({"Current nb of histograms:", hsti3(blkhst8.nhst0)});
      hstline({"Maximum nb of histograms:", hsti3(mhst0)});
      hstrule43();
      hstline({"Maximum number of X axis:", hsti3(mxhst0)});
      hstline({"Current X axis index    :", hsti3(blkhst8.ixhst0(ihisto))});
      hstline({"New     X axis index    :", hsti3(ixaxis)});
      hstrule43();
    };
    hstvaluemenu(id, body, "Choose new X axis index ...100", "X axis index", ixaxis, 1, mxhst0);
  }
  blkhst8.ixhst0(ihisto) = ixaxis;
}

}  // namespace qel
