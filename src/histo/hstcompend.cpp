// Completion of a histogram: mode, minimum, average and Y extent.
#include "histo/hstcompend.h"

#include "general/boxes.h"
#include "general/console.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr hstid id{"hstcompend", " 1.2", "04-09-2009"};
}

void hstcompend(int ihisto) {
  if (!hstnbok(ihisto)) {
    hstnbreport(id, hstnborder::maxcurnb, ihisto, "==> EXITING WITHOUT ACTION");
    return;
  }
  auto& h = blkhst8;
  const int nbin = h.nbinhst0(h.ixhst0(ihisto));
  int mode = h.modehst0(ihisto);
  int mini = h.nycthst0(1, ihisto);
  for (int j = 1; j <= nbin; ++j) {
    const int c = h.nycthst0(j, ihisto);
    if (c > mode) mode = c;
    if (c < mini) mini = c;
  }
  h.modehst0(ihisto) = mode;
  h.minihst0(ihisto) = mini;
  if (h.ntothst0(ihisto) > 0) {
    h.avghst0(ihisto) = h.sumhst0(ihisto) / static_cast<float>(h.ntothst0(ihisto));
  } else {
    errorhead(id);
    hstline({"histogram nb           =", hsti3(ihisto)});
    hstline({"nb of retained data    =", hsti3(h.ntothst0(ihisto))});
    hstline({"nb of rejected data    =", hsti3(h.nrejhst0(ihisto))});
    h.avghst0(ihisto) = 0.0f;
    hstline({"==> SETTING AVERAGE    =", hstf12(h.avghst0(ihisto))});
    errortail00();
  }
  hstyrule(ihisto, mode, mini);
  h.itypehst0(ihisto) = hstcompleted;
}

}  // namespace qel
