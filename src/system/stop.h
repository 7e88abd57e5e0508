// The one way the run ends. A stop (severe error answered STOP, a failed open
// in a silent mode, end of the keyboard input) flushes and closes every unit,
// finishes an open plot file with its trailer, and exits with status 1. The
// normal quits exit with status 0.
#pragma once
#include <string_view>

namespace qel::sys {

// Ends the run. A non-empty cause is printed as one line first.
[[noreturn]] void stoprun(std::string_view cause, int status = 1);

// Called by stoprun before the units close: the plotting core registers
// the writer of the plot file trailer here.
using stophook = void (*)();
void setplotstophook(stophook h);

// Tests replace the exit: the handler must not return (it throws).
using exithandler = void (*)(int status);
void setexithandler(exithandler h);

}  // namespace qel::sys
