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

void srepmohr(textref, textref, textref, int&, int&, int intera) { notyet("srepmohr", intera); }
void fpsbchbll(float*, float*, float*, float*, float*, float*, ftext<35>*, int, int, int, int, int intera) {
  notyet("fpsbchbll", intera);
}

void fswrite0(int intera) { notyet("fswrite0", intera); }
void fsdisplay(int intera) { notyet("fsdisplay", intera); }
void sttwrite0(int intera) { notyet("sttwrite0", intera); }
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

void sfsxstt(int intera) { notyet("sfsxstt", intera); }
void sfsinv4(float&, int&, int&, int&, int, int intera) { notyet("sfsinv4", intera); }
void sttransearch(int intera) { notyet("sttransearch", intera); }
void sttoptim(int intera) { notyet("sttoptim", intera); }
void fsxsttanalyse(int intera) { notyet("fsxsttanalyse", intera); }
void fsxsttwrite(int&, int&, int&, int&, int&, int&, int intera) { notyet("fsxsttwrite", intera); }
void fsxsttmap(int intera) { notyet("fsxsttmap", intera); }

}  // namespace qel
