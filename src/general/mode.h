// The mode argument `intera` that every module and set-up procedure takes,
// decoded in one place. The base modes:
//   0, 1  take the values passed by the caller (tested, bad ones reset)
//   2, 3  take the values stored in the procedure's global block
//   4, 5  load the defaults
// An even mode then runs the procedure's menu until the user types 99; an
// odd mode prints no menu. Modes outside 0..5 belong to the procedures that
// name them (extending a type, listing only, ...) and are named beside them.
#pragma once

namespace qel {

// The six base modes by name.
constexpr int mode_caller_menu = 0;
constexpr int mode_caller = 1;
constexpr int mode_stored_menu = 2;
constexpr int mode_stored = 3;
constexpr int mode_defaults_menu = 4;
constexpr int mode_defaults = 5;

// An even mode runs the menu (negative even modes too).
constexpr bool showsmenu(int intera) { return intera % 2 == 0; }
// The caller's values (0, 1).
constexpr bool takescaller(int intera) { return intera == 0 || intera == 1; }
// The stored values (2, 3).
constexpr bool takesstored(int intera) { return intera == 2 || intera == 3; }
// The defaults (4, 5).
constexpr bool loadsdefaults(int intera) { return intera == 4 || intera == 5; }
// One of the six base modes.
constexpr bool basemode(int intera) { return intera >= 0 && intera <= 5; }
// The mode of a file-opening dialogue for this mode: 0 asks (even), 1 is
// silent (odd).
constexpr int openmode(int intera) { return showsmenu(intera) ? 0 : 1; }
// The same mode with its menu, and without it.
constexpr int withmenu(int intera) { return showsmenu(intera) ? intera : intera - 1; }
constexpr int withoutmenu(int intera) { return showsmenu(intera) ? intera + 1 : intera; }

}  // namespace qel
