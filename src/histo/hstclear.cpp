// Emptying a histogram; settings, Y extent and labels are kept.
#include "histo/hstclear.h"

#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr procid id_hstclear{"hstclear", " 4.2", "03-09-2009"};
}

void hstclear(int ihisto) {
  if (!hstnbok(ihisto)) {
    hstnbreport(id_hstclear, hstnborder::maxcurnb, ihisto, "==> EXITING WITHOUT ACTION");
    return;
  }
  auto& h = blkhst8;
  // Only the bins up to the current X axis's bin count are zeroed; any bins beyond it keep their
  // counts.
  const int nbin = h.nbinhst0(h.ixhst0(ihisto));
  for (int j = 1; j <= nbin; ++j) h.nycthst0(j, ihisto) = 0;
  h.ntothst0(ihisto) = 0;
  h.nrejhst0(ihisto) = 0;
  h.modehst0(ihisto) = 0;
  h.minihst0(ihisto) = 0;
  h.sumhst0(ihisto) = 0.0f;
  h.avghst0(ihisto) = 0.0f;
  // The type becomes empty (0), not defined (-1), so the histogram is marked as emptied at least
  // once.
  h.itypehst0(ihisto) = hstempty;
}

}  // namespace qel
