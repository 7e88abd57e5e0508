// Settings file of the PostScript output: the input up to its first NUL is
// the file; the plot file is opened with it (the rest of the input answers
// the settings dialogue, then the defaults are taken), written to and
// closed, and must come out complete.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "general/console.h"
#include "general/mode.h"
#include "plot/colortable.h"
#include "plot/plotctl.h"
#include "plot/psfile.h"
#include "plot/subplot.h"
#include "system/ftext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string file, keyboard;
  qelfuzz::split(qelfuzz::text(data, size), file, keyboard);
  qelfuzz::writefile("kalvo7_ini.txt", file);
  std::remove((qelfuzz::scratch() + "/fuzz.ps").c_str());
  qelfuzz::withconsole(keyboard + "\n\n\n\nfuzz.ps\n\n", [] {
    qel::scolortable(qel::mode_defaults);
    qel::ftext<80> name{"fuzz.ps"};
    qel::plinit(name, qel::mode_stored_menu);
    if (qel::iocom.lop) qel::psend();
  });
  return 0;
}
