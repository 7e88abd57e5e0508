// Opening of every file: announcement, name prompt in the interactive mode,
// retry or stop on failure. A typed name is kept whole until it is opened.
#include "general/fileopen.h"

#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/prompts.h"
#include "system/fmt.h"
#include "system/stop.h"
#include "system/units.h"

namespace qel {
namespace {
constexpr procid id_opef2{"opef2      ", "4.3 ", "16-06-2010"};
constexpr int labellen = 40;
constexpr int namelen = 80;   // a text answer
}  // namespace

void opef2(textref fnam, std::string_view expl, int iu, std::string_view stat, int intera) {
  const std::string_view what = trimmed(expl);
  ftext<labellen> label(std::string(what) + " file name");
  // The name worked on holds a whole typed answer even when fnam is shorter.
  ftext<namelen> path(fnam.view());
  for (;;) {
    submenuhead(id_opef2);
    wito({"OPENING", what, "FILE"});
    menutail();
    if (intera == open_asks) {
      const std::string def = path.trim();
      infnamdef(path, label, def);
    }
    if (sys::uopen(iu, path, stat)) {
      fnam.assign(path);
      return;
    }
    const std::string shown = path.trim();
    if (intera == open_silent) {
      errorhead(id_opef2);
      wito({"COULD NOT OPEN FILE", shown});
      wito({"for unit =", sys::fI(iu, 4)});
      wito({"===> STOPPING EXECUTION"});
      errortail00();
      sys::stoprun("", 1);
    }
    warninghead(id_opef2);
    wito({"COULD NOT OPEN FILE", shown});
    wito({"===> RETRYING"});
    warningtail00();
  }
}

}  // namespace qel
