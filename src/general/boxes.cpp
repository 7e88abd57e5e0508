// Warning and error boxes: heads, the keyboard pause and the closing lines.
// Frames go to itoer, the caller's message lines to ito.
#include "general/boxes.h"

#include <string>

#include "general/console.h"
#include "system/fmt.h"

namespace qel {
namespace {
using sys::repeat;

// With "/// " and " ///" around it, a name field of 35 makes the name row 43 characters, the same
// as the WARNING and ERROR rows built from blanks of 14 and 15.
constexpr int namefield_width = 35;

// "       subroutine " and the name as passed, cut or padded to 35.
std::string namefield(std::string_view progname) {
  // The prefix takes 18 characters, so names longer than 17 are cut by the resize.
  std::string f = "       subroutine " + std::string(progname);
  f.resize(namefield_width, ' ');
  return f;
}

void funnel(const char* label) {
  constexpr int w = 24;
  auto row = [](int n) {
    // Each row centres n '@' in 24 columns; for example, n = 4 gives 10 blanks, 4 '@' and 10
    // blanks.
    int side = (w - n) / 2;
    witoer({sys::blanks(side) + repeat('@', n) + sys::blanks(w - n - side)});
  };
  // Rows narrow from 24 to 4 '@' above the label and widen back to 24 below it.
  for (int n = 24; n >= 4; n -= 4) row(n);
  witoer({repeat('@', w)});
  witoer({label});
  witoer({repeat('@', w)});
  for (int n = 4; n <= 24; n += 4) row(n);
}
}  // namespace

void warninghead(const procid& id) {
  witoer({repeat('/', frame_width)});
  witoer({"/// " + namefield(id.name) + " ///"});
  witoer({"/// " + sys::blanks(14) + "WARNING" + sys::blanks(14) + " ///"});
  witoer({repeat('/', frame_width)});
}

void errorhead(const procid& id) {
  const std::string stars = repeat('*', frame_width);
  const std::string empty = "*** " + sys::blanks(namefield_width) + " ***";
  witoer({stars});
  witoer({stars});
  witoer({empty});
  witoer({"*** " + namefield(id.name) + " ***"});
  witoer({empty});
  witoer({"*** " + sys::blanks(15) + "ERROR" + sys::blanks(15) + " ***"});
  witoer({empty});
  witoer({stars});
  witoer({stars});
}

void boxpause() {
  std::string line;
  for (;;) {
    witoer({iocom.locom ? "===> HIT RETURN TO RESUME COMMANDS" : "===> HIT RETURN TO CONTINUE"});
    // The prompt is repeated until one line is read successfully from the error input.
    if (readerrinput(line) == ansread::ok) return;
  }
}

void warningtail00() {
  if (iocom.lcrerr) boxpause();
  witoer({repeat('/', frame_width)});
}

void errortail00() {
  if (iocom.lcrerr) boxpause();
  witoer({repeat('*', frame_width)});
}

void warningtail0(int) {
  funnel("OUTDATED    warningtail0");
  warningtail00();
}

void errortail0(int) {
  funnel("OUTDATED    errortail0");
  errortail00();
}

}  // namespace qel
