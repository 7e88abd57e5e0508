// Defaults of the whole histogram library and the global histogram menu.
#pragma once
#include "general/console.h"

namespace qel {

// The identity of shstall, which its global menu (shstallmenu) shows too.
inline constexpr procid id_shstall{"shstall", " 7.0", "03-09-2009"};

// imodifa in/out: the modification switch 0 to 3 (outside: reported and set
// to 1); intera: the mode (4, 5 load the defaults of all ten slots and set 0
// histograms in use; an even mode then runs the global histogram menu).
void shstall(int& imodifa, int intera);

}  // namespace qel
