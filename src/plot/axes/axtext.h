// The text height, angle and justification the axis and grid drawings set
// for their numbers and labels, and the caller's values they put back.
#pragma once

namespace qel::axtext {

struct textstate {
  float height;   // cm
  float angle;    // degrees, counter-clockwise
  int just;       // justification code
};

// The current text height, angle and justification.
textstate get();
// Makes h, a, j the current text height, angle and justification.
void set(const textstate& s);

}  // namespace qel::axtext
