// Opening of every file of the program: announcement, name prompt (mode 0),
// open with status "old" / "new" / "unknown", retry or stop on failure.
#pragma once
#include <string_view>

#include "general/mode.h"
#include "system/ftext.h"

namespace qel {

// The modes of opef2, as openmode gives them for a module's mode.
constexpr int open_asks = 0;     // asks for the name, retries on failure
constexpr int open_silent = 1;   // asks nothing, stops the run on failure
static_assert(openmode(mode_caller_menu) == open_asks && openmode(mode_caller) == open_silent);

// fnam: default name in, opened name out. intera: open_asks, open_silent, or
// any other value: asks nothing and retries the same name.
void opef2(textref fnam, std::string_view expl, int iu, std::string_view stat, int intera);

}  // namespace qel
