// Shared pieces of the axis, box and grid dialogues: the line layouts (a
// label line, an integer after its text, a real after its text), rules of
// dashes, mode tests, the prompts and error boxes of their menus, and the
// annotation reports of the axis drawing.
#pragma once
#include <string>
#include <string_view>

#include "general/console.h"
#include "system/ftext.h"

namespace qel::axdlg {

// Name, version and date passed to banners and boxes (only the name prints).
using procid = ::qel::procid;

void label(std::string_view text);                  // one blank and the text
void intline(std::string_view text, int v, int w);  // text, integer in w columns
void realline(std::string_view text, float v, int w, int d);   // text, Fw.d
void rule(int n);                                   // n dashes
bool level2();                                      // second output level on
bool even(int mode);                                // a menu mode (negatives too)
bool fetchmode(int mode);                           // 2, 3, 10: the stored values
bool defaultmode(int mode);                         // 4, 5: the defaults
// "your choice", default 99.
int choice();
// Prompts offering the current value as default.
void askreal(float& v, std::string_view name);
void askint(int& v, std::string_view name);
void askrange(int& v, std::string_view name, int lo, int hi);
void asktext(textref v, std::string_view name);

// Error box of a box number other than 1: "===> NO ACTION".
void badboxbox(const procid& id, int ibxa);
// Error box of an axis number outside 1 to 15, closed by `last`.
void badaxisbox(const procid& id, std::string_view what, int iaxa, std::string_view last);


// The three value lines of an annotation report (first, last, step).
void annotlines(float w1, float w2, float wd);
// "Inconsistent annotation increment:" and the three value lines.
void incrementlines(float w1, float w2, float wd);
// f truncated towards zero, saturated at the ends of the integer range
// (0 for a value that is not a number).
int truncint(float f);
}  // namespace qel::axdlg
