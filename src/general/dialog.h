// The dialogue kit every menu is written with: message lines and rules on
// the standard output unit, the integer and real fields of those lines, the
// output-level tests, the "your choice" prompt, value prompts that offer the
// current value as default, and the one conversion of an unchecked real to
// an integer.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "general/console.h"
#include "system/ftext.h"

namespace qel {

// One line of items on ito, each after one blank (wito in console.h).
// A rule: one blank and n dashes (the frame width by default).
void rule(int n = frame_width);
// A title line between two such rules.
void ruled(std::initializer_list<std::string_view> its, int n = frame_width);
// Fields of the message lines: Iw and Fw.d.
std::string fint(int v, int w);
std::string freal(float v, int w, int d);
// "label" and the integer in w columns, as one item (label, blank, field).
std::string labelint(std::string_view label, int v, int w);

// Output levels: 2 adds the menus, separators and informational lines.
inline bool level1() { return iocom.lwito(1); }
inline bool level2() { return iocom.lwito(2); }
inline bool level3() { return iocom.lwito(3); }

// The answer of a menu at the prompt "your choice" (default 99: leave).
constexpr int code_exit = 99;
int yourchoice(int def = code_exit);
// The same prompt without a default (action menus).
int yourchoice1();
// The older form of the prompt (default 99), whose separator and default
// lines show at every output level.
int yourchoicenp();

// Prompts that offer the current value as default; they never fail.
void askint(int& v, std::string_view vnam);
void askint(int& v, std::string_view vnam, int vmin, int vmax);
void askreal(float& v, std::string_view vnam);
void askreal(float& v, std::string_view vnam, float vmin, float vmax);
void asktext(textref v, std::string_view vnam);
bool askyes(std::string_view question, bool ldefault);

// Truncation toward zero of a real that nothing has checked: NaN gives 0,
// values beyond the integer range saturate at its ends.
int satint(float x);

}  // namespace qel
