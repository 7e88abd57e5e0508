// PLACEHOLDER: the global histogram menu is not built yet; this returns at
// once, as if 99 had been chosen. The settings menus replace this file.
#include "math/histo/shstallmenu.h"

namespace qel {

void shstallmenu(int& /*imodifa*/, int /*inter*/) {}

}  // namespace qel
