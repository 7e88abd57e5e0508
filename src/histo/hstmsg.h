// The messages and menus the histogram procedures share, written with the
// dialogue kit: the histogram-number test and its report, the fall-back to
// the number-of-histograms menu after a bad histogram number, the
// modification switch test, the per-setting and one-value menus and the
// Y extent lines.
#pragma once
#include <functional>
#include <span>
#include <string_view>

#include "general/console.h"
#include "general/menu.h"
#include "general/dialog.h"

namespace qel {

// A histogram number within 1 to the number in use.
bool hstnbok(int ihisto);
// The order of the first three lines of the bad-number report.
enum class hstnborder {
  maxcurnb,   // maximum, current, histogram nb
  nbcurmax,   // histogram nb, current, maximum
  curmaxnb,   // current, maximum, histogram nb
  maxcurnbaligned,   // as maxcurnb, its "=" under the others
};
// The three number lines and "nb is outside [ 1 , nhst0 ]".
void hstnblines(hstnborder o, int ihisto);
// The whole error box of a bad number, closed by `last`.
void hstnbreport(const procid& id, hstnborder o, int ihisto, std::string_view last);
// Bad histogram number of the X-axis, bins and Y-extent set-ups: the error
// box offers one more histogram through the number-of-histograms menu, the
// histogram number becomes the number in use after it (with `withxind`, its
// X-axis index is offered in the X-axis index menu too), and the mode
// intera falls back to its menu.
void hstnbfallback(const procid& id, int& ihisto, int& intera, bool withxind);

// Test of the modification switch of the histogram menus (0 to 3): outside,
// an error box (naming histogram ihisto when it is not 0) and the switch set
// to 1.
constexpr int hstimodifmin = 0;
constexpr int hstimodifmax = 3;
void hstswitchcheck(const procid& id, int& imodifa, int ihisto);

// The body of the per-setting menus (plot type, plot style, Y rule, fill
// colour): title, histogram numbers, the stored and the edited value, the
// choices, "SET & EXIT".
struct hstsetmenu {
  const procid& id;   // the identity record of the procedure
  std::string_view title, current, edited;
};
void hstsetmenubody(const hstsetmenu& m, int ihisto, int stored, int value,
                    std::span<const std::string_view> choices);

// A menu that edits one integer: its body is `body` (its title and value
// lines), `choose` (the item of code 100) and "EXIT ...99"; code 100 asks
// `vnam` within lo, hi.
void hstvaluemenu(const procid& id, const std::function<void()>& body, std::string_view choose,
                  std::string_view vnam, int& value, int lo, int hi);

// The part of the Y extent menus from the histogram numbers to the stored
// Y extent ("current ymax", "current ymin").
void hstymenutop(int ihisto);

// The edited Y extent in those menus (codes 100 and 200), and the answers
// 100 and 200 that ask for it; false for any other answer.
void hstyeditlines(float ymin, float ymax);
bool hstyeditanswer(int irep, float& ymin, float& ymax);

// The Y extent of histogram ihisto by its Y extrema rule, from its largest
// and smallest bin count: 1 Y maximum = mode, 2 Y minimum = mini, 3 both,
// any other rule leaves the extent as it was.
void hstyrule(int ihisto, int mode, int mini);

}  // namespace qel
