// Extent of a histogram.
#include "histo/ghstsize.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr procid id_ghstsize{"ghstsize", " 3.4", "03-09-2009"};
}

void ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& ihisto) {
  auto& h = blkhst8;
  // An invalid number is replaced by the number in use; with none in use that gives 0, which leads
  // to the empty extent below.
  if (!hstnbok(ihisto)) {
    errorhead(id_ghstsize);
    hstnblines(hstnborder::maxcurnb, ihisto);
    ihisto = h.nhst0;
    wito({"==> RESET histogram nb =", fint(ihisto, 3)});
    errortail00();
  }
  if (ihisto < 1) {
    // No histogram in use: nothing to read, an empty extent.
    xmin = xmax = ymin = ymax = 0.0f;
    return;
  }
  // The X range runs from the first to the last boundary of the axis: an axis of 20 bins uses
  // boundaries 1 and 21.
  const int k = h.ixhst0(ihisto);
  xmin = h.xbndhst0(1, k);
  xmax = h.xbndhst0(h.nbinhst0(k) + 1, k);
  ymin = h.yminhst0(ihisto);
  ymax = h.ymaxhst0(ihisto);
}

}  // namespace qel
