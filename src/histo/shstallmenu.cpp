// The global histogram menu: the histograms in use with their X titles; a
// histogram number opens its settings menu, 100 (switch 3) the number of
// histograms in use.
#include "histo/shstallmenu.h"

#include <string>

#include "general/console.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"
#include "histo/shst1.h"
#include "histo/shstnb.h"
#include "system/fmt.h"

namespace qel {
namespace {
constexpr hstid id{"shstall", " 7.0", "03-09-2009"};

void body(int imodifa) {
  const auto& h = blkhst8;
  hstrule43();
  hstline({"      Global Histogram set up"});
  hstrule43();
  hstline({"maximum number of histograms ..:", hsti3(mhst0)});
  hstline({imodifa == hstimodifmax ? "nb of histograms to use .....100" : "nb of histograms to use .......:",
           hsti3(h.nhst0)});
  hstrule43();
  const bool codes = imodifa >= 1;
  hstline({codes ? "|histo nb|        X label        |command|" : "|histo nb|    X label            |"});
  hstrule43();
  for (int i = 1; i <= h.nhst0; ++i) {
    std::string row = "|   " + sys::fI(i, 2) + "   |" + std::string(h.labelhst0(5, i).view().substr(0, 23)) + "|";
    if (codes) row += "  " + sys::fI(i, 3) + "  |";
    hstline({row});
  }
  hstrule43();
  hstline({"EXIT .........................99"});
}

}  // namespace

void shstallmenu(int& imodifa, int inter) {
  for (;;) {
    submenuhead(id);
    if (hstlevel2()) {
      body(imodifa);
      menutail();
    }
    const int irep = hstchoice();
    if (irep == 99) return;
    if (irep == 100 && imodifa == hstimodifmax) {
      int nb = blkhst8.nhst0;
      shstnb(nb, inter);
    } else if (hstnbok(irep)) {
      shst1(irep, imodifa, inter);
    }
  }
}

}  // namespace qel
