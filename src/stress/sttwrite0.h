// The stress-tensor writer (main-menu code 201): the format menu of the
// loaded type, the output file on unit 56 named after the input file, the
// title line, the layout's header and records, appending while the file is
// open, and closing it.
#pragma once

namespace qel {

// State of the writer kept for the whole run.
struct sttwriteblk {
  bool lopen;   // unit 56 holds a table file this writer opened
};
extern sttwriteblk sttwritecom;

constexpr int sttwrite_unit = 56;

// Modes 4, 5 load the defaults; any other mode runs the dialogue.
void sttwrite0(int intera);

}  // namespace qel
