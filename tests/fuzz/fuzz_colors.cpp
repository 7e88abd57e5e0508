// Colour file: the input up to its first NUL is the file, read through the
// colour-table menu (code 300); the rest follows on the keyboard (box
// pauses, further codes) until it ends.
#include <cstdint>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "general/mode.h"
#include "plot/colortable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string file, keyboard;
  qelfuzz::split(qelfuzz::text(data, size), file, keyboard);
  qelfuzz::writefile("colors.txt", file);
  qelfuzz::withconsole("300\ncolors.txt\n" + keyboard, [] {
    qel::scolortable(qel::mode_defaults);
    qel::scolortable(qel::mode_stored_menu);
  });
  return 0;
}
