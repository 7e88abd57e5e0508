// Y extrema rule of a histogram.
#include "histo/shstyextype.h"

#include "general/dialog.h"
#include "histo/hstintset.h"

namespace qel {
namespace {
constexpr procid id_shstyextype{"shstyextype", " 2.4", "03-09-2009"};

// The range 0 to 3 matches the four choice lines. valid, outside and choices must change together.
bool valid(int v) { return v >= 0 && v <= 3; }

void outside(int, bool) { wito({"outside [", fint(0, 3), ",", fint(3, 3), "]"}); }

constexpr std::string_view choices[] = {
    "ymin & ymax = last set ........0",
    "ymax = data mode ..............1",
    "ymin = data minimum ...........2",
    "ymin & ymax = mode & mini......3",
};

// Everything specific to this setting is held in this table: the field nyextyphst0, the default 0,
// the range test, the messages and the choices. hstintset is handed the table instead of a body of
// its own.
const hstintsetting setting{
    {id_shstyextype,
     "Y axis extrema method setting",
     "Current y extrema type  :",
     "New     y extrema type  :"},
    &blkhst8blk::nyextyphst0,
    0,
    valid,
    "y extrema type =",
    outside,
    "==> RESET ihymaxtypea =",
    choices,
};

}  // namespace

void shstyextype(int& ihymaxtypea, int ihisto, int intera) {
  hstintset(setting, ihymaxtypea, ihisto, intera);
}

}  // namespace qel
