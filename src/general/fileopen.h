// Opening of every file of the program: announcement, name prompt (mode 0),
// open with status "old" / "new" / "unknown", retry or stop on failure.
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

// fnam: default name in, opened name out. inter: 0 asks for the name and
// retries on failure; 1 asks nothing and stops the run on failure; any other
// value asks nothing and retries the same name.
void opef2(textref fnam, std::string_view expl, int iu, std::string_view stat, int inter);

}  // namespace qel
