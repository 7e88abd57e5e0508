// Pieces shared by the files of the stress-tensor display: the menu's
// identity, subplot selection, a new window on a subplot's paper frame and
// the points of the tensor range. Internal to src/display.
#pragma once
#include <string>

#include "general/console.h"

namespace qel {

inline constexpr procid id_sttdisplay{"sttdisplay", "11.0", "02-10-2009"};

// Makes subplot isub the current one.
void sttdispselect(int isub);
// The current subplot's paper frame with the window xmin..xmax by
// ymin..ymax; keepflag keeps its equal-scale flag, else scales are independent.
void sttdispwindow(float xmin, float xmax, float ymin, float ymax, bool keepflag);
// Box 1 on the axes iax (X) and iay (Y), the window of the current subplot
// set to their user bounds (its equal-scale flag kept), and the box drawn.
void sttdispbox(int iax, int iay);
// Column col of rstt from row it1 of the range.
float* sttdispcol(int col);
// The nttd points (x, y) of the range with the current symbol, with the
// tensors' id numbers when they are asked for.
void sttdisppoints(const float* x, const float* y);
// "N = " and n written with the fewest digits (at most 5).
std::string sttdispcount(int n);

}  // namespace qel
