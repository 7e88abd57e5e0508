// Labels of a histogram: 1 to 4 east, north, west, south of a rose; 5 to 8
// its corners, 5 and 8 also the X and Y titles of an X-Y box.
#include "histo/shstlabel.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr procid id_shstlabel{"shstlabel", " 2.1", "03-09-2009"};

struct labeldef {
  std::string_view text;
  int on;
};
// One entry per label index, read at ilab-1: the default text and draw switch, for example label 5
// "X-Axis" drawn and label 8 "N" not drawn.
constexpr labeldef defaults[mlabelhst0] = {
    {"East", 1}, {"North", 1}, {"---", 0}, {"---", 0},
    {"X-Axis", 1}, {"---", 0}, {"---", 0}, {"N", 0},
};

void menubody(textref labela, int ion, int ilab, int ihisto) {
  ruled({"HISTOGRAM LABELS SETTING"});
  wito({"histogram nb =", fint(ihisto, 3)});
  wito({"current number of histograms =", fint(blkhst8.nhst0, 3)});
  wito({"maximum number of histograms =", fint(mhst0, 3)});
  ruled({"POSITIONS <-> INDEX:"});
  wito({"  ROSE DIAGRAM:  |  X-Y BOX:  |"});
  wito({" 7      2      6 |            |"});
  wito({"        |        | 5 = X axis |"});
  wito({"   3----|----1   |            |"});
  wito({"        |        | 8 = Y axis |"});
  wito({" 8      4      5 |            |"});
  rule();
  wito({"label index...........1", fint(ilab, 3)});
  wito({"label text............2", labela.view()});
  wito({"draw label (0/1)......3", fint(ion, 3)});
  rule();
  wito({"EXIT ................99"});
}

}  // namespace

void shstlabel(textref labela, int& ion, int& ilab, int ihisto, int intera) {
  if (!hstnbok(ihisto)) {
    hstnbreport(id_shstlabel, hstnborder::curmaxnb, ihisto, "==> NO ACTION");
    return;
  }
  auto& h = blkhst8;
  // A bad label number becomes 6 and the mode becomes stored-menu, so the stored values of label 6
  // are loaded and the menu is shown.
  if (ilab < 1 || ilab > mlabelhst0) {
    errorhead(id_shstlabel);
    wito({"histogram nb =", fint(ihisto, 3)});
    wito({"label number =", fint(ilab, 3)});
    wito({"outside [", fint(1, 3), ",", fint(mlabelhst0, 3), "]"});
    ilab = 6;
    wito({"==> label number reset to =", fint(ilab, 3)});
    errortail00();
    intera = mode_stored_menu;
  }
  // Stored values take precedence over defaults; only when neither is loaded are the caller's
  // values tested.
  if (takesstored(intera)) {
    labela.assign(h.labelhst0(ilab, ihisto).view());
    ion = h.onlabelhst0(ilab, ihisto) ? 1 : 0;
  } else if (loadsdefaults(intera)) {
    submenuhead(id_shstlabel);
    wito({"INITIALIZING HISTOGRAM FRAME: label"});
    labela.assign(defaults[ilab - 1].text);
    ion = defaults[ilab - 1].on;
  } else if (ion != 0 && ion != 1) {
    errorhead(id_shstlabel);
    wito({"histogram nb   =", fint(ihisto, 3)});
    wito({"label number   =", fint(ilab, 3)});
    wito({"drawing switch =", fint(ion, 3)});
    wito({"should be in [0,1]"});
    ion = 0;
    wito({"==>reset to =", fint(ion, 3)});
    errortail00();
    intera = mode_stored_menu;
  }
  if (showsmenu(intera)) {
    menurun(id_shstlabel, [&] { menubody(labela, ion, ilab, ihisto); }, [&](int irep) {
      if (irep == 1) {
        // The index can change in the menu; the text and switch are then stored under the new
        // index. Text edited for label 3, after a change to 4, lands on label 4, and label 3 is
        // left as it was.
        askint(ilab, "label index", 1, mlabelhst0);
      } else if (irep == 2) {
        asktext(labela, "text to draw");
      } else if (irep == 3) {
        askint(ion, "whether to draw label (0=no/1=yes)", 0, 1);
      }
    });
  }
  h.onlabelhst0(ilab, ihisto) = ion == 1;
  h.labelhst0(ilab, ihisto) = labela.view();
}

}  // namespace qel
