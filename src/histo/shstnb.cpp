// Number of histograms in use.
#include "histo/shstnb.h"

#include "general/boxes.h"
#include "general/console.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr hstid id{"shstnb", " 4.1", "03-09-2009"};
}

void shstnb(int& nbhistoa, int intera) {
  int mode = intera;
  if (mode == 4 || mode == 5) {
    submenuhead(id);
    nbhistoa = 0;
    hstline({"INITIALISING NB OF HISTOGRAMS TO:", hsti3(0)});
  } else if (mode == 2 || mode == 3) {
    nbhistoa = blkhst8.nhst0;
  } else if (nbhistoa < 0 || nbhistoa > mhst0) {
    errorhead(id);
    hstline({"setting nb of histogram =", hsti3(nbhistoa)});
    hstline({"maximum nb of histogram =", hsti3(mhst0)});
    nbhistoa = mhst0;
    hstline({"==> RESET nb of histogram to max=", hsti3(mhst0)});
    errortail00();
    if (!hsteven(mode)) mode -= 1;
  }
  if (hsteven(mode)) {
    auto body = [&nbhistoa] {
      hstrule43();
      hstline({"Setting number of histograms"});
      hstrule43();
      hstline({"Maximum nb of histograms:", hsti3(mhst0)});
      hstline({"Current nb of histograms:", hsti3(blkhst8.nhst0)});
      hstline({"New     nb of histograms:", hsti3(nbhistoa)});
      hstrule43();
    };
    hstvaluemenu(id, body, "Choose nb of histograms ...100", "nb of histograms to use", nbhistoa,
                 1, mhst0);
  }
  blkhst8.nhst0 = nbhistoa;
}

}  // namespace qel
