// Entries of the modules not built yet: silent while loading defaults, one
// line when asked to work.
#include "main/pending.h"

#include "general/console.h"
#include "histo/blkhst8.h"
#include "histo/hstclear.h"
#include "histo/shstall.h"
#include "histo/shstnb.h"
#include "plot/axes/axismodel.h"
#include "plot/colortable.h"

namespace qel {

namespace {
void notyet(std::string_view name, int mode) {
  if (mode == 4 || mode == 5 || mode == 8 || mode == 9) return;
  wito({name, "is not available yet"});
}
}  // namespace

void stratrotate(float*, float*, float*, float*, const float*, const float*, const float*, const float*,
                 const float*, const float*, int, int) {
  notyet("stratrotate", 0);
}

void sqelplot(int inter) {
  if (inter == 4 || inter == 5) scolortable(inter);
  notyet("sqelplot", inter);
}
void sqelaxis(int intera) {
  // The axis library's generic definition of all 15 axes; the standard axes
  // 3 to 15 come with the standard layouts.
  if (intera == 4 || intera == 5) snaxis(5);
  notyet("sqelaxis", intera);
}
void sqelhst(int inter) {
  if (inter == 4 || inter == 5) {
    int imodif = 3;
    shstall(imodif, 5);
    int nb = mhst0;
    shstnb(nb, 1);
    for (int i = 1; i <= mhst0; ++i) hstclear(i);
  }
  notyet("sqelhst", inter);
}
void sspro(int&, int inter) { notyet("sspro", inter); }
void srepmohr(textref, textref, textref, int&, int&, int inter) { notyet("srepmohr", inter); }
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
void sprojll2(int&, int inter) { notyet("sprojll2", inter); }
void sfrohproj(int&, int inter) { notyet("sfrohproj", inter); }
void sfrohrep(int intera) { notyet("sfrohrep", intera); }

}  // namespace qel
