// The text state through the text attribute setters: the stored values
// fetched, the caller's values checked and stored.
#include "plot/axes/axtext.h"

#include "general/mode.h"
#include "plot/attrib.h"

namespace qel::axtext {

textstate get() {
  textstate s{};
  stextsize(s.height, mode_stored);
  stextangle(s.angle, mode_stored);
  stextalign(s.just, mode_stored);
  return s;
}

void set(const textstate& s) {
  textstate v = s;
  stextsize(v.height, mode_caller);
  stextangle(v.angle, mode_caller);
  stextalign(v.just, mode_caller);
}

}  // namespace qel::axtext
