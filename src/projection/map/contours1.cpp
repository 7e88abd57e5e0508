// Placeholder of the map's line-file overlay: silent while defaults are
// loaded, one line when asked to work.
#include "projection/map/contours1.h"

#include "general/console.h"
#include "general/mode.h"

namespace qel {

void contours1(float&, float&, float&, float&, int intera) {
  if (loadsdefaults(intera)) return;
  wito({"contours1", "is not available yet"});
}

}  // namespace qel
