// The colour table: 13 entries 0..12 (0 the background, 1 black), each a name
// of 8 characters and red, green and blue in percent; ncolor colours in use
// (1 = black and white, colour output off). Three set-ups under the mode
// convention; the table file is read on unit 20.
#pragma once
#include <string>
#include <string_view>

#include "system/ftext.h"

namespace qel {

constexpr int colorunit = 20;     // colour table file
constexpr int lcolornam = 8;      // characters kept of a colour name

// Whole table: 4, 5 load the default table (12 colours); even modes run the
// table menu (number, one entry, reading a file) until 99.
void scolortable(int intera);
// Number of colours ncolora (in and out): 2, 3 fetch it, 4, 5 load 4; other
// modes test it against 1..12; even modes run the number menu (98 cancels);
// applying it sets the colour switch and re-checks the attribute colours
// after a reduction.
void scolornb(int& ncolora, int intera);
// One entry: index, name (any length) and components in percent, all in and
// out. 2, 3 fetch the stored entry, 4, 5 reload the default entries first;
// other modes test the components; odd modes store, even modes run the
// entry menu (99 stores, 98 cancels). The index is tested except in 4, 5.
void scolorrgb(int& icolora, textref colornama, float& reda, float& greena, float& bluea, int intera);

// Cells of the colour listings: " red% | green% | blue% |" as the header
// (each word in 6 characters between blanks, then "|") and the three
// percentages with 1 decimal in the same cells.
std::string rgbheadcells();
std::string rgbcells(float r, float g, float b);
// Header and row of the colour listings: "|index|", the name in 10
// characters, the three cells; the row shows entry i with the name given.
std::string colorlisthead();
std::string colorlistrow(int i, std::string_view name10);

}  // namespace qel
