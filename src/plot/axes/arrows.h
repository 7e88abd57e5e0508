// Arrows, circular arcs and circles in the user units of the current
// subplot, drawn with the current line attributes. Angles in radians,
// counter-clockwise from the user x axis; arrays are pointers to element 1.
#pragma once

namespace qel {

// Arrow i (1..na) from (xa1(i), ya1(i)) to its tip (xa2(i), ya2(i)): a shaft
// to 60 % of the way and an open triangular head.
void usarrow1(const float* xa1, const float* ya1, const float* xa2, const float* ya2, int na);
// Arc of centre (xc, yc) from angle ar1 to ar2, npa points per full turn,
// sampled through the running point into the curve buffer.
void usacircle(float xc, float yc, float radius, float ar1, float ar2, int npa);
// Whole circle: the arc from 0 to 2 pi.
void uscircle(float xc, float yc, float radius, int npa);

}  // namespace qel
