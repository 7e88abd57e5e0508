// Start-up state of the histogram store.
#include "histo/hststartup.h"

#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstclear.h"
#include "histo/shstall.h"
#include "histo/shstnb.h"

namespace qel {

void hststartup(int intera) {
  // Any mode that does not load defaults returns here. Otherwise every slot takes its defaults,
  // the count in use becomes mhst0, and then each slot is cleared.
  if (!loadsdefaults(intera)) return;
  int imodif = 3;
  shstall(imodif, mode_defaults);
  int nb = mhst0;
  shstnb(nb, mode_caller);
  for (int i = 1; i <= mhst0; ++i) hstclear(i);
}

}  // namespace qel
