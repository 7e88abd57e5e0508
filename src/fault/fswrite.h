// The fault data table writer (main-menu code 101): the choice of an output
// format of the current data type, the file named after the input file with
// the format's suffix, new or appended to within one visit, and the record
// layouts of the single-plane and two-plane types. Angles are written in
// degrees from the radians of the set.
#pragma once
#include "general/console.h"

namespace qel {

// Identity of every banner and box the writer opens.
constexpr procid id_fswrite{"fswrite", " 8.4", "12-05-2010"};
constexpr int fswrite_unit = 55;   // the fault data table file

// Modes 4, 5 load the start-up state; every other mode runs the dialogue
// until 99 (or refuses a type without output format and returns).
void fswrite0(int intera);

// The record layouts, by what they write.
enum class fslayout {
  none,   // listed but not writable
  adr,    // strike, dip, rake, slip azimuth and plunge
  adri,   // the same with the id after the rake
  em,     // quadrant notation, TAB-separated
  ef,     // quadrant notation in fixed columns, end record 450
  l200,   // rotated plane, input plane, bedding, id
  l300,   // two planes, id, label
  l313,   // two planes, X, Y, Z, id, label
};

// One block (title, header, records) of the current set in layout `lay`,
// appended to the file open on fswrite_unit. Asks nothing; a layout that
// had to fill a field with asterisks says so in a warning box.
void fswriteblock(fslayout lay);

}  // namespace qel
