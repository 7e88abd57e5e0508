// The one instance of each plot state record; static storage makes every
// number 0 and every flag false at program start, texts are blank.
#include "plot/psstate.h"

namespace qel {

plt1blk_t plt1blk;
plt2blk_t plt2blk;
pltcharblk_t pltcharblk;
pltbuff1_t pltbuff1;
psparams_t psparams;

}  // namespace qel
