// Entry points of the modules the main program calls that are not built yet.
// Each does nothing in its default-loading modes (4, 5) and otherwise
// prints one line saying it is not available yet.
// Each module, once built, replaces its lines here.
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

// Mohr diagram and beach-ball pages.
void srepmohr(textref xlaba, textref ylaba, textref labela, int& npsa, int& imoa, int intera);
void fpsbchbll(float* azd1, float* dipd1, float* rakd1, float* azd2, float* dipd2, float* rakd2,
               ftext<35>* label0, int mdata, int ndata, int isubplt1, int itypea, int intera);

// Fault-slip and stress-tensor modules. At start-up the stress-tensor
// display loads the regime diagram's annotation settings.
void fswrite0(int intera);
void fsdisplay(int intera);
void sttwrite0(int intera);
void sttdisplay(int intera);

// Inversion, analysis, maps.
void sfsxstt(int intera);
void sfsinv4(float& pcfs2inva, int& iftmg2inva, int& ifp2inva, int& iftm2inva, int iouta, int intera);
void sttransearch(int intera);
void sttoptim(int intera);
void fsxsttanalyse(int intera);
void fsxsttwrite(int& nsttcomp, int& ist01, int& ist02, int& ifs01, int& ifs02, int& itype, int intera);
void fsxsttmap(int intera);

}  // namespace qel
