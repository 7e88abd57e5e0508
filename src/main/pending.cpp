// Entries of the modules not built yet: silent while loading defaults, one
// line when asked to work.
#include "main/pending.h"

#include "general/console.h"
#include "general/mode.h"

namespace qel {

namespace {
void notyet(std::string_view name, int intera) {
  if (loadsdefaults(intera) || intera == sfrohrep_defaults_menu || intera == sfrohrep_defaults) return;
  wito({name, "is not available yet"});
}
}  // namespace

void stratrotate(float*, float*, float*, float*, const float*, const float*, const float*, const float*,
                 const float*, const float*, int, int) {
  notyet("stratrotate", mode_caller_menu);
}

void sqelaxis(int intera) { notyet("sqelaxis", intera); }
void sqelhst(int intera) { notyet("sqelhst", intera); }
void srepmohr(textref, textref, textref, int&, int&, int intera) { notyet("srepmohr", intera); }
void fpsbchbll(float*, float*, float*, float*, float*, float*, ftext<35>*, int, int, int, int, int intera) {
  notyet("fpsbchbll", intera);
}

void sfs(int intera) { notyet("sfs", intera); }
void fsread0(int intera) { notyet("fsread0", intera); }
void fsrangene(int intera) { notyet("fsrangene", intera); }
void fswrite0(int intera) { notyet("fswrite0", intera); }
void fsdisplay(int intera) { notyet("fsdisplay", intera); }
void sstt(int intera) { notyet("sstt", intera); }
void sttread0(int intera) { notyet("sttread0", intera); }
void sttwrite0(int intera) { notyet("sttwrite0", intera); }
void stt2shv(int intera) { notyet("stt2shv", intera); }
void sttdisplay(int intera) { notyet("sttdisplay", intera); }

void sfsxstt(int intera) { notyet("sfsxstt", intera); }
void sfsinv4(float&, int&, int&, int&, int, int intera) { notyet("sfsinv4", intera); }
void sttransearch(int intera) { notyet("sttransearch", intera); }
void sttoptim(int intera) { notyet("sttoptim", intera); }
void fsxsttanalyse(int intera) { notyet("fsxsttanalyse", intera); }
void fsxsttwrite(int&, int&, int&, int&, int&, int&, int intera) { notyet("fsxsttwrite", intera); }
void stt2cps(int intera) { notyet("stt2cps", intera); }
void fs2steff(int intera) { notyet("fs2steff", intera); }
void fsxsttmap(int intera) { notyet("fsxsttmap", intera); }
void sprojll2(int&, int intera) { notyet("sprojll2", intera); }
void sfrohproj(int&, int intera) { notyet("sfrohproj", intera); }
void sfrohrep(int intera) { notyet("sfrohrep", intera); }

}  // namespace qel
