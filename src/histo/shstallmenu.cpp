// The global histogram menu: the histograms in use with their X titles; a
// histogram number opens its settings menu, 100 (switch 3) the number of
// histograms in use.
#include "histo/shstallmenu.h"

#include <string>

#include "general/console.h"
#include "general/dialog.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"
#include "histo/shst1.h"
#include "histo/shstall.h"
#include "histo/shstnb.h"

namespace qel {
namespace {

void body(int imodifa) {
  const auto& h = blkhst8;
  ruled({"      Global Histogram set up"});
  wito({"maximum number of histograms ..:", fint(mhst0, 3)});
  wito({imodifa == hstimodifmax ? "nb of histograms to use .....100" : "nb of histograms to use .......:",
           fint(h.nhst0, 3)});
  rule();
  const bool codes = imodifa >= 1;
  wito({codes ? "|histo nb|        X label        |command|" : "|histo nb|    X label            |"});
  rule();
  for (int i = 1; i <= h.nhst0; ++i) {
    std::string row = "|   " + fint(i, 2) + "   |" + std::string(h.labelhst0(5, i).view().substr(0, 23)) + "|";
    if (codes) row += "  " + fint(i, 3) + "  |";
    wito({row});
  }
  rule();
  wito({"EXIT .........................99"});
}

}  // namespace

void shstallmenu(int& imodifa, int intera) {
  menurun(id_shstall, [&] { body(imodifa); }, [&](int irep) {
    if (irep == 100 && imodifa == hstimodifmax) {
      int nb = blkhst8.nhst0;
      shstnb(nb, intera);
    } else if (hstnbok(irep)) {
      shst1(irep, imodifa, intera);
    }
  });
}

}  // namespace qel
