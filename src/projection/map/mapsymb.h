// What the map symbols share: the user length of one page centimetre in the
// current subplot, the symbol attributes kept and put back around a drawing,
// and the set-up of their settings (the caller's values tested with reset
// boxes, the menu of value lines with help lines before each prompt).
#pragma once
#include <span>
#include <string_view>

#include "general/console.h"

namespace qel {

// The user-unit distance between the images of the page points (0, 0) cm
// and (1, 0) cm in the current subplot: the page x direction alone.
float uspercm();

// Symbol size and type in force, fetched before a drawing and put back after.
struct symbkept {
  float size;
  int type;
};
// Keeps the symbol in force, makes symbol type of size (cm) current and,
// unless type is 0, draws it at the n points.
symbkept marklocations(const float* x, const float* y, int n, float size, int type);
void restoresymbol(const symbkept& k);

// One setting of a map-symbol set-up: a real (r) or an integer (i) of the
// caller, its menu line (ending in its code), the prompt with the help lines
// shown before it, and its test in the caller's modes. A ranged prompt takes
// values in [lo, hi]; an untested setting has no box name. A tested integer
// must lie in [lo, hi], a tested real above 0; a failure resets it to reset.
struct symbsetting {
  float* r;
  int* i;
  std::string_view item;
  int code;
  std::string_view prompt;
  std::span<const std::string_view> help;
  bool ranged;
  float lo, hi;
  std::string_view boxname;
  float reset;
};

// The caller's values tested in table order, each failure in a warning box
// of id: the value, "==> RESET TO:", the value reset.
void checksymbsettings(const procid& id, std::span<const symbsetting> table);

// The menu until 99, printed in full at every pass: banner, title between
// rules of 43 dashes, the value lines between rules of 30, "EXIT ...99".
void symbsettingsmenu(const procid& id, std::string_view title, std::span<const symbsetting> table);

}  // namespace qel
