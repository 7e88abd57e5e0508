// Entries of the modules not built yet: silent while loading defaults, one
// line when asked to work.
#include "main/pending.h"

#include "analysis/fsxsttanalysepages.h"
#include "analysis/fsxsttwrite.h"

#include "general/console.h"
#include "general/mode.h"

namespace qel {

namespace {
void notyet(std::string_view name, int intera) {
  if (loadsdefaults(intera)) return;
  wito({name, "is not available yet"});
}
}  // namespace

void fsxsttwrite(int&, int&, int&, int&, int&, int&, int intera) { notyet("fsxsttwrite", intera); }

}  // namespace qel
