// One integer setting of one histogram with its per-setting menu: the plot
// type, the plot style and the Y extrema rule share this procedure, each
// described by a table.
#pragma once
#include <span>
#include <string_view>

#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {

struct hstintsetting {
  hstsetmenu menu;                     // banner, title, current/new labels
  farr<int, mhst0> blkhst8blk::*field; // the stored setting
  int def;                             // default of modes 4 and 5
  bool (*valid)(int);
  std::string_view valname;            // "plot type =" ...
  // The lines that name the accepted values, for a bad value v (from the
  // caller, or a menu answer when `answer` is set).
  void (*outside)(int v, bool answer);
  std::string_view resetname;          // "==> RESET plot type =" ...
  std::span<const std::string_view> choices;
};

// Steps: bad histogram number (error box, nothing changes); value by mode;
// the menu in an even mode; the value stored in every mode.
void hstintset(const hstintsetting& s, int& value, int ihisto, int intera);

}  // namespace qel
