// Range checks of reals and integers, reported in warning or error boxes, and
// the location of points in the nine zones around a rectangle.
#pragma once
#include <string_view>

namespace qel {

// v outside [vmin, vmax]: report with gravity igrave (0 warning, 1 error,
// 2 recoverable, 3 unrecoverable, 4 fatal) and reset v to the nearest bound
// (not at gravity 4); ierr 1 when outside.
void crevin2(std::string_view vnam, float& v, float vmin, float vmax, std::string_view rnam,
             int igrave, int& ierr);
// n > max: error box and the stop question; ierr 1.
void cinmax(int n, int max, std::string_view rnam, std::string_view vnam, int& ierr);
// n outside [min, max]: error box and the stop question; ierr 1.
void cinvin(int n, int min, int max, std::string_view rnam, std::string_view vnam, int& ierr);
// location(i) of point (xa(i), ya(i)), i = 1..npa: 0 inside, 1-3 above
// left to right, 4-8 clockwise from the right; -1 / -2 when x / y is not a
// number. Arrays as pointers to element 1.
void locate2dbox(int* location, float xmin, float xmax, float ymin, float ymax, const float* xa,
                 const float* ya, int npa);

}  // namespace qel
