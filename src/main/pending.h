// Entry points of the modules the main program calls that are not built yet.
// Each does nothing in its default-loading modes (4, 5, 8, 9) and otherwise
// prints one line saying it is not available yet. Each module, once built,
// replaces its lines here.
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

// Back-rotation of fault-slip data about the bedding.
void stratrotate(float* azi2, float* dip2, float* rak2, float* eg2, const float* azi1, const float* dip1,
                 const float* rak1, const float* eg1, const float* azist, const float* dipst, int ndat,
                 int mdat);

// Plotting core, axes, histograms, stereonets and layouts.
// Page layout: until it is built, its start-up modes (4, 5) load the colour
// table, which it sets up first.
void sqelplot(int inter);
void sqelaxis(int intera);
// Standard histograms. Until they are built, start-up loads the histogram
// store's defaults (shstall, switch 3, mode 5) here and puts the ten slots
// in use, emptied, so that the histogram set-up (code 12) reaches them.
void sqelhst(int inter);
void sspro(int& iproja, int inter);
void srepmohr(textref xlaba, textref ylaba, textref labela, int& npsa, int& imoa, int inter);
void fpsbchbll(float* azd1, float* dipd1, float* rakd1, float* azd2, float* dipd2, float* rakd2,
               ftext<35>* label0, int mdata, int ndata, int isubplt1, int itypea, int intera);

// Fault-slip and stress-tensor modules.
void sfs(int intera);
void fsread0(int intera);
void fsrangene(int intera);
void fswrite0(int intera);
void fsdisplay(int intera);
void sstt(int intera);
void sttread0(int intera);
void sttwrite0(int intera);
void stt2shv(int intera);
void sttdisplay(int intera);

// Inversion, analysis, converters, maps.
void sfsxstt(int intera);
void sfsinv4(float& pcfs2inva, int& iftmg2inva, int& ifp2inva, int& iftm2inva, int iouta, int intera);
void sttransearch(int intera);
void sttoptim(int intera);
void fsxsttanalyse(int intera);
void fsxsttwrite(int& nsttcomp, int& ist01, int& ist02, int& ifs01, int& ifs02, int& itype, int intera);
void stt2cps(int intera);
void fs2steff(int intera);
void fsxsttmap(int intera);
void sprojll2(int& iproja, int inter);
void sfrohproj(int& iproja, int inter);
void sfrohrep(int intera);

}  // namespace qel
