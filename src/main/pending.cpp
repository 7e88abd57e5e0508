// Entries of the modules not built yet: silent while loading defaults (the
// stress-tensor display's start-up loads the regime frame's settings, which
// are built), one line when asked to work.
#include "main/pending.h"

#include "general/console.h"
#include "general/mode.h"
#include "stress/yregime.h"

namespace qel {

namespace {
void notyet(std::string_view name, int intera) {
  if (loadsdefaults(intera)) return;
  wito({name, "is not available yet"});
}
}  // namespace

void sttdisplay(int intera) {
  if (intera == mode_defaults) {
    float xw1 = 0, xw2 = 0, xwd = 0, xwsiz = 0, yw1 = 0, yw2 = 0, ywd = 0, ywsiz = 0;
    int nxwdig = 0, nxsubtic = 0, nywdig = 0, nysubtic = 0;
    ftext<5> xwlab;
    ftext<15> ywlab;
    srepyregime(xw1, xw2, xwd, xwlab, nxwdig, xwsiz, nxsubtic, yw1, yw2, ywd, ywlab, nywdig, ywsiz,
                nysubtic, intera);
  }
  notyet("sttdisplay", intera);
}

void sttoptim(int intera) { notyet("sttoptim", intera); }
void fsxsttanalyse(int intera) { notyet("fsxsttanalyse", intera); }
void fsxsttwrite(int&, int&, int&, int&, int&, int&, int intera) { notyet("fsxsttwrite", intera); }
void stt2cps(int intera) { notyet("stt2cps", intera); }
void fs2steff(int intera) { notyet("fs2steff", intera); }

}  // namespace qel
