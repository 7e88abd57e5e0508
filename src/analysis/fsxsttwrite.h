// The misfit result file of the fault x tensor analysis (codes 100, 101).
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

constexpr int fsxsttwrite_unit = 23;   // unit of the result file
constexpr int lfsxsttoutnam = 30;      // characters of its kept name

// Kept between calls: the layout (true: TAB-separated, every matrix column
// in one block; false: blank-separated, blocks of 10 columns) and the name
// of the file, proposed at the next opening.
struct fsxsttwriteblk_t {
  bool ltab = true;
  ftext<lfsxsttoutnam> outpfnam{"fsxstt_out.txt"};
};
extern fsxsttwriteblk_t fsxsttwritecom;

// Writes the results of tensors ist01..ist02 (of the nsttcomp computed) over
// data ifs01..ifs02; itype the output proposed; mode 1 writes at once, mode 0
// opens the output menu, modes 4 and 5 load the defaults.
void fsxsttwrite(int& nsttcomp, int& ist01, int& ist02, int& ifs01, int& ifs02, int& itype, int intera);

// The output options and whether itype is one of them.
bool fsxsttwriteoption(int itype);

// One complete output of option itype on unit iu (appended: headed by the
// appended-output marker) in the layout ltab, named fnam in its output
// information.
void fsxsttwriteout(int iu, int itype, bool ltab, bool appended, std::string_view fnam, int nsttcomp, int ist01,
                    int ist02, int ifs01, int ifs02);

}  // namespace qel
