// Whole stereonets of fault-slip data: the subplot made current, the corner
// labels set (plot title lower right, lllab lower left, ullab upper left,
// "N = " and the count upper right), the frame drawn, then the data in one
// of the plot types below, with identification numbers when inb is 1.
// Strike, dip and rake in radians (A&R); arrays are pointers to element 1;
// isymbfs(1..2) is the symbol pair of the poles and slip vectors, stored as
// the pair in force (and reset there if out of range) for types 1 to 3.
// Great circles are drawn with 40 points, which stay the setting.
#pragma once
#include <string_view>

namespace qel {

// Plot types of planes with slip; an unknown type becomes 1 (in itype).
constexpr int fsplot_faultslip = 1;   // slip vectors, then the great circles over them
constexpr int fsplot_poles = 2;
constexpr int fsplot_slips = 3;
constexpr int fsplot_planes = 4;
// Plot types of planes without slip (spfadi): 1 great circles, 2 poles.

void spfsadri(int& itype, int isubplt, int* isymbfs, int inb, const float* azi, const float* dip,
              const float* rak, const int* id, int nfs, std::string_view lllab,
              std::string_view ullab, int intera);
void spfadi(int& itype, int isubplt, int* isymbfs, int inb, const float* azi, const float* dip,
            const int* id, int nfs, std::string_view lllab, std::string_view ullab, int intera);
// inb: 1 numbers, 2 great circles in colour icolor(i), 3 both.
void spfsadric(int& itype, int isubplt, int* isymbfs, int inb, const float* azi, const float* dip,
               const float* rak, const int* id, const int* icolor, int nfs,
               std::string_view lllab, std::string_view ullab, int intera);
// A frame in each of the masubplt subplots iasubplt, each showing the whole
// count; datum i drawn in subplot indsubplt(i).
void spfsadris(int& itype, const int* iasubplt, int masubplt, int* isymbfs, int inb,
               const float* azi, const float* dip, const float* rak, const int* id,
               const int* indsubplt, int nfs, std::string_view lllab, std::string_view ullab,
               int intera);

}  // namespace qel
