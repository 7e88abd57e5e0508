// The histogram store: zero at start; shstall loads its defaults.
#include "histo/blkhst8.h"

namespace qel {

blkhst8blk blkhst8{};

}  // namespace qel
