// Messages of the axis, box and grid set-ups and of the axis drawing.
#include "plot/axes/axismsg.h"

#include "general/boxes.h"
#include "general/dialog.h"
#include "plot/axes/axismodel.h"

namespace qel {

void badboxbox(const procid& id, int ibxa) {
  errorhead(id);
  wito({"trying to set box nb =", fint(ibxa, 4)});
  wito({"max box nb =", fint(maxbox, 4)});
  wito({"===> NO ACTION"});
  errortail00();
}

// Writes the lines `what` with the number, the limit maxaxis, then `last`, the outcome the caller
// chose, such as no action or fallback bounds.
void badaxisbox(const procid& id, std::string_view what, int iaxa, std::string_view last) {
  errorhead(id);
  wito({what, fint(iaxa, 4)});
  wito({"max axis nb =", fint(maxaxis, 4)});
  wito({last});
  errortail00();
}

// Each value is F9.3, the same format as the axis menus.
void annotlines(float w1, float w2, float wd) {
  wito({"initial value      =", freal(w1, 9, 3)});
  wito({"final   value      =", freal(w2, 9, 3)});
  wito({"increment          =", freal(wd, 9, 3)});
}

void incrementlines(float w1, float w2, float wd) {
  wito({"Inconsistent annotation increment:"});
  annotlines(w1, w2, wd);
}

// Follows incrementlines once the step has been replaced, before the warning tail.
void resetincrementline(float wd) { wito({"=> RESET increment =", freal(wd, 9, 3)}); }

}  // namespace qel
