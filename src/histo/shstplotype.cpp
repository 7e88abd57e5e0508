// Plot type of a histogram.
#include "histo/shstplotype.h"

#include "general/dialog.h"
#include "histo/hstintset.h"

namespace qel {
namespace {
constexpr procid id_shstplotype{"shistoploty", " 4.4", "03-09-2009"};

// Any value from 1 to 9 is accepted: 1 for the X-Y histogram and 2 to 9 for the rose orientations.
bool valid(int v) { return v >= 1 && v <= 9; }

// The range text does not depend on the value or on whether it was typed, so both arguments are
// ignored.
void outside(int, bool) {
  wito({"outside"});
  wito({"[", fint(1, 3), ",", fint(9, 3), "]"});
}

// Lines without a code at the end are headings of the rose-diagram group, not choices.
constexpr std::string_view choices[] = {
    "Type of plot ..............command",
    "Standard X-Y histogram ........1",
    "Polar (rose) diagram:",
    " Origin   Angle",
    "  axis  direction",
    "   X    direct ................2",
    "   X    retrograde ............3",
    "   Y    direct ................4",
    "   Y    retrograde ............5",
    "  -X    direct ................6",
    "  -X    retrograde ............7",
    "  -Y    direct ................8",
    "  -Y    retrograde ............9",
};

// This links the menu texts, the stored field, the default of 1, the test and the messages for the
// shared integer-setting procedure.
const hstintsetting setting{
    {id_shstplotype,
     "Plot type setting",
     "Current plot type       :",
     "New     plot type       :"},
    &blkhst8blk::ipltypehst0,
    1,
    valid,
    "plot type =",
    outside,
    "==> RESET plot type =",
    choices,
};

}  // namespace

void shstplotype(int& ihplottypea, int ihisto, int intera) {
  hstintset(setting, ihplottypea, ihisto, intera);
}

}  // namespace qel
