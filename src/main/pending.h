// Entry points of the modules the main program calls that are not built yet.
// Each does nothing in its default-loading modes (4, 5) and otherwise
// prints one line saying it is not available yet.
// Each module, once built, replaces its lines here.
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

// Inversion, analysis, converters.
void sttoptim(int intera);
void fsxsttanalyse(int intera);
void fsxsttwrite(int& nsttcomp, int& ist01, int& ist02, int& ifs01, int& ifs02, int& itype, int intera);
void stt2cps(int intera);
void fs2steff(int intera);

}  // namespace qel
