// Map points: the input up to its first NUL is the point file (pts.txt), the
// rest the keyboard of one visit of the points menu (its codes, the column
// reader's dialogue, box pauses). The projection in force, 1 to 25 from the
// input's length, has its start-up parameters; the points go to a scratch
// plot file where user units are page centimetres.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "fuzz/mapfuzz.h"
#include "general/console.h"
#include "general/mode.h"
#include "projection/map/mappoint.h"

using namespace qel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string file, keyboard;
  qelfuzz::split(qelfuzz::text(data, size), file, keyboard);
  qelfuzz::writefile("pts.txt", file);
  std::remove("plot.ps");
  const int iproj = 1 + static_cast<int>(size % nproj);
  qelfuzz::withconsole(keyboard, [iproj] {
    qelfuzz::mapstartup(iproj);
    if (!qelfuzz::scratchplot()) return;
    bool lproj = true;
    mappoint(lproj, mode_defaults);
    mappoint(lproj, mode_caller_menu);
    qeltest::closescratchplot(qelfuzz::plotunit);
  });
  return 0;
}
