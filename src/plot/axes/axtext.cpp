// The text state through the text attribute setters: mode 3 fetches, mode 1
// checks and stores.
#include "plot/axes/axtext.h"

#include "plot/attrib.h"

namespace qel::axtext {

textstate get() {
  textstate s{};
  stextsize(s.height, 3);
  stextangle(s.angle, 3);
  stextalign(s.just, 3);
  return s;
}

void set(const textstate& s) {
  textstate v = s;
  stextsize(v.height, 1);
  stextangle(v.angle, 1);
  stextalign(v.just, 1);
}

}  // namespace qel::axtext
