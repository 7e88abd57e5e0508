// Defaults of the whole histogram library: ten slots, each on its own X axis
// of one bin over 0 to 10. Counts and statistics are not touched.
#include "histo/shstall.h"

#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"
#include "histo/shstallmenu.h"
#include "histo/shstnb.h"

namespace qel {
namespace {

void loaddefaults(int intera) {
  submenuhead(id_shstall);
  wito({"HISTOGRAMS INITIALIZATION"});
  int nb = 0;
  shstnb(nb, intera);
  auto& h = blkhst8;
  for (int i = 1; i <= mhst0; ++i) {
    h.itypehst0(i) = hstdefined;
    h.ixhst0(i) = i;
    h.nbinhst0(i) = 1;
    h.xbndhst0(1, i) = 0.0f;
    h.xbndhst0(2, i) = 10.0f;
    h.nxtichst0(i) = 1;
    h.nxlabhst0(i) = 1;
    h.nyextyphst0(i) = 1;
    h.ymaxhst0(i) = 10.0f;
    h.yminhst0(i) = 0.0f;
    h.nytichst0(i) = 1;
    h.nylabhst0(i) = 1;
    h.ipltypehst0(i) = 1;
    h.iplstylehst0(i) = 11;
    h.iplflcolhst0(i) = 8;
    for (int k = 1; k <= mlabelhst0; ++k) {
      h.onlabelhst0(k, i) = false;
      h.labelhst0(k, i) = "-+-";
    }
    h.onlabelhst0(5, i) = true;
    h.labelhst0(5, i) = "X";
    h.onlabelhst0(8, i) = true;
    h.labelhst0(8, i) = "N";
  }
}

}  // namespace

void shstall(int& imodifa, int intera) {
  if (loadsdefaults(intera)) loaddefaults(intera);
  hstswitchcheck(id_shstall, imodifa, 0);
  if (!showsmenu(intera)) return;
  shstallmenu(imodifa, loadsdefaults(intera) ? mode_defaults_menu : mode_stored_menu);
}

}  // namespace qel
