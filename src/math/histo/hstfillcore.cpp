// PLACEHOLDER for the plotting core's fill colour setter, which is not built
// yet: hands back the core's current fill colour in modes 2 and 3 and makes
// the caller's index current in the other modes; no colour-table check and no
// menu. Replaced by a call of the core's setter once it exists.
#include "math/histo/hstfillcore.h"

#include "plot/psstate.h"

namespace qel {

void hstfillcore(int& icolora, int inter) {
  if (inter == 2 || inter == 3) icolora = plt2blk.ifillcolor;
  else if (inter == 4 || inter == 5) icolora = 8;
  plt2blk.ifillcolor = icolora;
}

}  // namespace qel
