// Labels of a histogram: 1 to 4 east, north, west, south of a rose; 5 to 8
// its corners, 5 and 8 also the X and Y titles of an X-Y box.
#include "histo/shstlabel.h"

#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/prompts.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr hstid id{"shstlabel", " 2.1", "03-09-2009"};

struct labeldef {
  std::string_view text;
  int on;
};
constexpr labeldef defaults[mlabelhst0] = {
    {"East", 1}, {"North", 1}, {"---", 0}, {"---", 0},
    {"X-Axis", 1}, {"---", 0}, {"---", 0}, {"N", 0},
};

void showmenu(textref labela, int ion, int ilab, int ihisto) {
  submenuhead(id);
  if (!hstlevel2()) return;
  hstrule43();
  hstline({"HISTOGRAM LABELS SETTING"});
  hstrule43();
  hstline({"histogram nb =", hsti3(ihisto)});
  hstline({"current number of histograms =", hsti3(blkhst8.nhst0)});
  hstline({"maximum number of histograms =", hsti3(mhst0)});
  hstrule43();
  hstline({"POSITIONS <-> INDEX:"});
  hstrule43();
  hstline({"  ROSE DIAGRAM:  |  X-Y BOX:  |"});
  hstline({" 7      2      6 |            |"});
  hstline({"        |        | 5 = X axis |"});
  hstline({"   3----|----1   |            |"});
  hstline({"        |        | 8 = Y axis |"});
  hstline({" 8      4      5 |            |"});
  hstrule43();
  hstline({"label index...........1", hsti3(ilab)});
  hstline({"label text............2", labela.view()});
  hstline({"draw label (0/1)......3", hsti3(ion)});
  hstrule43();
  hstline({"EXIT ................99"});
  menutail();
}

}  // namespace

void shstlabel(textref labela, int& ion, int& ilab, int ihisto, int intera) {
  if (!hstnbok(ihisto)) {
    hstnbreport(id, hstnborder::curmaxnb, ihisto, "==> NO ACTION");
    return;
  }
  auto& h = blkhst8;
  int mode = intera;
  if (ilab < 1 || ilab > mlabelhst0) {
    errorhead(id);
    hstline({"histogram nb =", hsti3(ihisto)});
    hstline({"label number =", hsti3(ilab)});
    hstline({"outside [", hsti3(1), ",", hsti3(mlabelhst0), "]"});
    ilab = 6;
    hstline({"==> label number reset to =", hsti3(ilab)});
    errortail00();
    mode = 2;
  }
  if (mode == 2 || mode == 3) {
    labela.assign(h.labelhst0(ilab, ihisto).view());
    ion = h.onlabelhst0(ilab, ihisto) ? 1 : 0;
  } else if (mode == 4 || mode == 5) {
    submenuhead(id);
    hstline({"INITIALIZING HISTOGRAM FRAME: label"});
    labela.assign(defaults[ilab - 1].text);
    ion = defaults[ilab - 1].on;
  } else if (ion != 0 && ion != 1) {
    errorhead(id);
    hstline({"histogram nb   =", hsti3(ihisto)});
    hstline({"label number   =", hsti3(ilab)});
    hstline({"drawing switch =", hsti3(ion)});
    hstline({"should be in [0,1]"});
    ion = 0;
    hstline({"==>reset to =", hsti3(ion)});
    errortail00();
    mode = 2;
  }
  if (hsteven(mode)) {
    for (;;) {
      showmenu(labela, ion, ilab, ihisto);
      const int irep = hstchoice();
      if (irep == 99) break;
      if (irep == 1) {
        inintegvindef(ilab, "label index", ilab, 1, mlabelhst0);
      } else if (irep == 2) {
        const std::string old(labela.view());
        inchardef(labela, "text to draw", old);
      } else if (irep == 3) {
        inintegvindef(ion, "whether to draw label (0=no/1=yes)", ion, 0, 1);
      }
    }
  }
  h.onlabelhst0(ilab, ihisto) = ion == 1;
  h.labelhst0(ilab, ihisto) = labela.view();
}

}  // namespace qel
