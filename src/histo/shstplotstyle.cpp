// Plot style of a histogram.
#include "histo/shstplotstyle.h"

#include "histo/hstintset.h"

namespace qel {
namespace {

bool valid(int v) { return v == 0 || v == 1 || (v >= 10 && v <= 12); }

void outside(int v, bool answer) {
  hstline({"outside"});
  if (!answer && (v < 0 || v > 12)) hstline({"[", hsti3(0), ",", hsti3(12), "]"});
  else hstline({"[", hsti3(0), ",", hsti3(1), "]U[", hsti3(10), ",", hsti3(12), "]"});
}

constexpr std::string_view choices[] = {
    "Plot Style ................command",
    " Outline top line .............0",
    " Outline line going to zero ...1",
    " One global polygon ..........10",
    " One rectangle per bin .......11",
    " One rectangle per data ......12",
};

const hstintsetting setting{
    {{"shistoplost", " 2.4", "03-09-2009"},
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

void shstplotstyle(int& ihplotstylea, int ihisto, int inter) {
  hstintset(setting, ihplotstylea, ihisto, inter);
}

}  // namespace qel
