// Entries of the modules not built yet: silent while loading defaults, one
// line when asked to work.
#include "main/pending.h"

#include "general/console.h"
#include "general/mode.h"

namespace qel {

namespace {
void notyet(std::string_view name, int intera) {
  if (loadsdefaults(intera)) return;
  wito({name, "is not available yet"});
}
}  // namespace

void sttoptim(int intera) { notyet("sttoptim", intera); }
void fsxsttanalyse(int intera) { notyet("fsxsttanalyse", intera); }
void fsxsttwrite(int&, int&, int&, int&, int&, int&, int intera) { notyet("fsxsttwrite", intera); }
void stt2cps(int intera) { notyet("stt2cps", intera); }
void fs2steff(int intera) { notyet("fs2steff", intera); }

}  // namespace qel
