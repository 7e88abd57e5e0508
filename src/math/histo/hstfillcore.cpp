// PLACEHOLDER for the plotting core's fill colour setter, which is not built
// yet: keeps a current index (8 at start), hands it back in modes 2 and 3,
// takes the caller's in the other modes; no colour table, check or menu.
// Replaced by a call of the core's setter once it exists.
#include "math/histo/hstfillcore.h"

namespace qel {
namespace {
int currentfill = 8;
}

void hstfillcore(int& icolora, int inter) {
  if (inter == 2 || inter == 3) icolora = currentfill;
  else if (inter == 4 || inter == 5) icolora = 8;
  currentfill = icolora;
}

}  // namespace qel
