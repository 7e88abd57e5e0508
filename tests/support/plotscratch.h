// A scratch plot file for drawing tests: subplot 1 with the identity map
// from user units to centimetres, the plot file marked open, the records
// going to `path` on `unit`. The caller sets the plot state it needs first.
#pragma once
#include <string>

#include "general/console.h"
#include "plot/subplot.h"
#include "system/units.h"

namespace qeltest {

// False when the file cannot be opened.
inline bool openscratchplot(int unit, const std::string& path) {
  qel::scm2de();
  qel::iocom.lop = true;
  int s = 1;
  qel::ssubplot(s, 1);
  float x0 = 0, y0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
  qel::sus2cm1(x0, y0, xx, xy, yx, yy, 1);
  return qel::sys::uopen(unit, path, "new");
}

inline void closescratchplot(int unit) {
  qel::iocom.lop = false;
  if (qel::sys::uisopen(unit)) qel::sys::uclose(unit);
}

}  // namespace qeltest
