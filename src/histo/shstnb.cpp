// Number of histograms in use.
#include "histo/shstnb.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr procid id_shstnb{"shstnb", " 4.1", "03-09-2009"};
}

void shstnb(int& nbhistoa, int intera) {
  // The sources are tried in turn: defaults load 0, stored modes take the current number, and any
  // other mode tests the caller's number.
  if (loadsdefaults(intera)) {
    submenuhead(id_shstnb);
    nbhistoa = 0;
    wito({"INITIALISING NB OF HISTOGRAMS TO:", fint(0, 3)});
  } else if (takesstored(intera)) {
    nbhistoa = blkhst8.nhst0;
  } else if (nbhistoa < 0 || nbhistoa > mhst0) {
    errorhead(id_shstnb);
    wito({"setting nb of histogram =", fint(nbhistoa, 3)});
    wito({"maximum nb of histogram =", fint(mhst0, 3)});
    nbhistoa = mhst0;
    wito({"==> RESET nb of histogram to max=", fint(mhst0, 3)});
    errortail00();
    intera = withmenu(intera);
  }
  if (showsmenu(intera)) {
    auto body = [&nbhistoa] {
      ruled({"Setting number of histograms"});
      wito({"Maximum nb of histograms:", fint(mhst0, 3)});
      wito({"Current nb of histograms:", fint(blkhst8.nhst0, 3)});
      wito({"New     nb of histograms:", fint(nbhistoa, 3)});
      rule();
    };
    // The menu only accepts 1 to the maximum, although 0 passes the test above.
    hstvaluemenu(id_shstnb, body, "Choose nb of histograms ...100", "nb of histograms to use", nbhistoa,
                 1, mhst0);
  }
  // The number is stored even when no menu ran.
  blkhst8.nhst0 = nbhistoa;
}

}  // namespace qel
