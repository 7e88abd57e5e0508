// Plot style of a histogram.
#include "histo/shstplotstyle.h"

#include "general/dialog.h"
#include "histo/hstintset.h"

namespace qel {
namespace {
constexpr procid id_shstplotstyle{"shistoplost", " 2.4", "03-09-2009"};

// Only 0, 1 and 10 to 12 are accepted, so 5 is rejected.
bool valid(int v) { return v == 0 || v == 1 || (v >= 10 && v <= 12); }

// The second argument selects the range text. A value outside 0 to 12 that was not typed as an
// answer is shown against [0,12]; an answer, or a value in the gap such as 5, is shown against the
// two accepted ranges.
void outside(int v, bool answer) {
  wito({"outside"});
  if (!answer && (v < 0 || v > 12)) wito({"[", fint(0, 3), ",", fint(12, 3), "]"});
  else wito({"[", fint(0, 3), ",", fint(1, 3), "]U[", fint(10, 3), ",", fint(12, 3), "]"});
}

constexpr std::string_view choices[] = {
    "Plot Style ................command",
    " Outline top line .............0",
    " Outline line going to zero ...1",
    " One global polygon ..........10",
    " One rectangle per bin .......11",
    " One rectangle per data ......12",
};

// This links the menu texts, the stored field, the default of 11, the test and the messages for
// the shared integer-setting procedure.
const hstintsetting setting{
    {id_shstplotstyle,
     "Plot style setting",
     "Current plot style      :",
     "New     plot style      :"},
    &blkhst8blk::iplstylehst0,
    11,
    valid,
    "plot style =",
    outside,
    "==> RESET plot style =",
    choices,
};

}  // namespace

void shstplotstyle(int& ihplotstylea, int ihisto, int intera) {
  hstintset(setting, ihplotstylea, ihisto, intera);
}

}  // namespace qel
