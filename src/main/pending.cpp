// Entries of the modules not built yet: silent while loading defaults, one
// line when asked to work.
#include "main/pending.h"

#include "analysis/fsxsttanalysepages.h"

#include "general/console.h"
#include "general/mode.h"

namespace qel {

namespace {
void notyet(std::string_view name, int intera) {
  if (loadsdefaults(intera)) return;
  wito({name, "is not available yet"});
}
}  // namespace

void fsxsttallpages(int, const fsxsttvisit&) { notyet("fsxsttallpages", mode_caller); }
void fsxsttblock(int, const fsxsttvisit&) { notyet("fsxsttblock", mode_caller); }
void fsnx1stanalyse1(int, int, int, int, int, int, int, const farr<int, 3>&, const farr<int, 3>&, int, int, int, int,
                     const farr<int, 2>&, const farr<int, 2>&, const farr<int, 2>&, int, int, int, int, bool, float,
                     float, float, float, int, std::string_view, std::string_view, int, int, int, bool, int) {
  notyet("fsnx1stanalyse1", mode_caller);
}
void stt1onfs1(int, int, int, int, float, int intera) { notyet("stt1onfs1", intera); }

}  // namespace qel
