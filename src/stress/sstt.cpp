// Tensor plot symbols: the menu over the three axis pairs of isymbstt, each
// edited in place by the stereonet pair editor. The menu is printed in full
// whatever the output levels.
#include "stress/sstt.h"

#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "projection/stereo/sdspaxsymb.h"
#include "stress/stttype.h"

namespace qel {

namespace {

constexpr procid id_sstt{"sstt", " 2.4", "01-04-2009"};

constexpr int symbdefault[nsymbstt] = {5, 9, 4, 40, 3, 6};
constexpr int titlerule = 36;   // the rules of the menu and its titles

constexpr std::string_view symbrow[nsymbstt] = {
    "S1 down plot symbol........10", "S1 up   plot symbol........10", "S2 down plot symbol........20",
    "S2 up   plot symbol........20", "S3 down plot symbol........30", "S3 up   plot symbol........30"};

void menubody() {
  wito({"STRESS TENSOR PARAMETERS:"});
  rule(titlerule);
  for (int k = 1; k <= nsymbstt; ++k) wito({symbrow[k - 1], fint(sttblk1.isymbstt(k), 4)});
  rule(titlerule);
  wito({"EXIT ......................99"});
  menutail();
}

// The pair of axis k (slots 2k - 1 and 2k) through the pair editor.
void editpair(std::string_view title, int k) {
  ruled({title}, titlerule);
  sdspaxsymb(sttblk1.isymbstt(2 * k - 1), sttblk1.isymbstt(2 * k), axsymb_edit);
}

}  // namespace

void sstt(int intera) {
  if (loadsdefaults(intera)) {
    submenuhead(id_sstt);
    wito({"INITIALIZING STRESS TENSOR PARAMETERS"});
    for (int k = 1; k <= nsymbstt; ++k) sttblk1.isymbstt(k) = symbdefault[k - 1];
  }
  if (!showsmenu(intera)) return;
  for (;;) {
    submenuhead(id_sstt);
    menubody();
    switch (yourchoice()) {
      case 10: editpair("Symbols for S1", 1); break;
      case 20: editpair("Symbols for S2", 2); break;
      case 30: editpair("Symbols for S3", 3); break;
      case code_exit: return;
      default:
        warninghead(id_sstt);
        wito({"UNKNOWN ANSWER !"});
        wito({"==> BACK TO MENU WITHOUT ACTION"});
        warningtail00();
        break;
    }
  }
}

}  // namespace qel
