// Completion of a histogram: mode, minimum, average and Y extent.
#include "histo/hstcompend.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr procid id_hstcompend{"hstcompend", " 1.2", "04-09-2009"};
}

void hstcompend(int ihisto) {
  if (!hstnbok(ihisto)) {
    hstnbreport(id_hstcompend, hstnborder::maxcurnb, ihisto, "==> EXITING WITHOUT ACTION");
    return;
  }
  auto& h = blkhst8;
  const int nbin = h.nbinhst0(h.ixhst0(ihisto));
  // The mode starts from the stored value, so it never drops below an earlier completion, while
  // the minimum starts from bin 1. Counts 3, 0, 5 after hstclear give mode 5 and minimum 0.
  int mode = h.modehst0(ihisto);
  int mini = h.nycthst0(1, ihisto);
  for (int j = 1; j <= nbin; ++j) {
    const int c = h.nycthst0(j, ihisto);
    if (c > mode) mode = c;
    if (c < mini) mini = c;
  }
  h.modehst0(ihisto) = mode;
  h.minihst0(ihisto) = mini;
  // The average needs at least one retained value. With none, an error box reports it and the
  // average is set to 0.
  if (h.ntothst0(ihisto) > 0) {
    h.avghst0(ihisto) = h.sumhst0(ihisto) / static_cast<float>(h.ntothst0(ihisto));
  } else {
    errorhead(id_hstcompend);
    wito({"histogram nb           =", fint(ihisto, 3)});
    wito({"nb of retained data    =", fint(h.ntothst0(ihisto), 3)});
    wito({"nb of rejected data    =", fint(h.nrejhst0(ihisto), 3)});
    h.avghst0(ihisto) = 0.0f;
    wito({"==> SETTING AVERAGE    =", freal(h.avghst0(ihisto), 12, 3)});
    errortail00();
  }
  // The Y extent follows the histogram's Y rule, using the mode and minimum just found.
  hstyrule(ihisto, mode, mini);
  h.itypehst0(ihisto) = hstcompleted;
}

}  // namespace qel
