// The box: a 2-D frame built from two axes of the axis record, with a border
// type per side, zero lines and a clipping flag; its set-up and the framed
// boxes drawn in the user units of the current subplot.
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

// The whole box: X and Y axis numbers, border types of the left, right,
// bottom and top sides (1 full axis, 2 no label, 3 line and ticks, 4 line,
// 5 nothing; 0 a plain line from a silent caller), clipping flag, zero-line
// flag, label; ibxa the box number (1). In and out.
void s1bx2d(int& ixax, int& iyax, int& ileft, int& iright, int& ibot, int& itop, int& iclip,
            int& i0a, textref wlab, int ibxa, int intera);
// The box's two axis numbers only.
void s1bx2ax(int& ixax, int& iyax, int ibxa, int intera);

// Framed box over x ux1..ux2 and y uy1..uy2 (either may run backwards), the
// annotation wx1 at the ux1 end and wy1 at the uy1 end; nxsubtic sub-ticks
// between ticks; i0 1 draws the zero lines; side flags: 0 a plain line, any
// other value the full annotated axis (itop: side at the larger user y,
// ileft: at the smaller user x).
// Ticks, numbers and labels stand outside the frame.
void usbax5(float ux1, float ux2, float uy1, float uy2, float wx1, float wx2, float wxd,
            std::string_view wxlab, int nwxdig, float wxsiz, int nxsubtic, float wy1, float wy2,
            float wyd, std::string_view wylab, int nwydig, float wysiz, int nysubtic, int i0,
            int itop, int ibot, int ileft, int iright);
// The same with sub-tick intervals and a number every n-th tick per axis.
void usbax6(float ux1, float ux2, float uy1, float uy2, float wx1, float wx2, float wxd,
            std::string_view wxlab, int nwxdig, float wxsiz, int nxsubint, int nxlabintk,
            float wy1, float wy2, float wyd, std::string_view wylab, int nwydig, float wysiz,
            int nysubint, int nylabintk, int i0, int itop, int ibot, int ileft, int iright);
// Draws box ibxa of the axis record, each side as its border type says.
void d1bx2d(int ibxa);

}  // namespace qel
