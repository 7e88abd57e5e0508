// Drawing in the user units of the current subplot (us) or in paper
// centimetres (cm): polylines, polygons, texts and single pen steps, turned
// into device points and written through the PostScript path records.
// Point arrays are pointers to element 1 and are only read.
#pragma once
#include <string_view>

#include "plot/psstate.h"

namespace qel {

constexpr int plotbuffsize = maxdevbuff;   // points the device buffer carries at a time

void usline(const float* xu, const float* yu, int np);
void cmline(const float* xcm, const float* ycm, int np);
void uspolygon(const float* xu, const float* yu, int np);
void cmpolygon(const float* xcm, const float* ycm, int np);
void ustext2(float xu, float yu, std::string_view text);
void cmtext2(float xcm, float ycm, std::string_view text);
// One pen step: ia 0 moves (new path), 1 draws a line, others nothing.
void usplot(float xu, float yu, int ia);

// Copies the piece of x(1..nx), y(1..nx) starting at point is into xb, yb
// (room ib); ibe returns the points copied and is the index of the piece's
// last point, where the next piece starts.
void buffer2(float* xb, float* yb, int ib, int& ibe, const float* x, const float* y, int nx,
             int& is);

}  // namespace qel
