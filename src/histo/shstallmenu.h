// The global histogram menu: the histograms in use and, for the number
// typed, the per-histogram settings menu.
#pragma once

namespace qel {

// imodifa in/out: the modification switch 0 to 3; intera: the mode of the
// procedures it opens (4 while the store loads its defaults in mode 4, else 2).
void shstallmenu(int& imodifa, int intera);

}  // namespace qel
