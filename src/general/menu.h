// The one menu driver. A menu is data: the identity record of its procedure,
// its lines (each with an optional test that shows it), and an action per
// code; the driver prints the frame, the lines at the second output level
// and reads the answer at "your choice".
#pragma once
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

#include "general/console.h"
#include "general/dialog.h"

namespace qel {

// One line of a menu; a line without a test is always shown.
struct menuline {
  std::string_view text;
  bool (*shown)() = nullptr;
};

// Writes the lines of `table` whose test passes (or that have none).
void menulines(std::span<const menuline> table);

// One pass of a set-up menu: the head of `id`; at the second output level
// `body` (its lines) and the tail; then the answer at "your choice", whose
// default 99 leaves the menu.
int menuask(const procid& id, const std::function<void()>& body);

// Runs a set-up menu until the answer 99: every other answer goes to `act`.
// An `act` that returns a bool leaves the menu at once by returning false.
template <class Act>
void menurun(const procid& id, const std::function<void()>& body, Act&& act) {
  for (;;) {
    const int irep = menuask(id, body);
    if (irep == code_exit) return;
    if constexpr (std::is_void_v<decltype(act(irep))>) {
      act(irep);
    } else if (!act(irep)) {
      return;
    }
  }
}

}  // namespace qel
