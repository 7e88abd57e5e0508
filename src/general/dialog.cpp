// The dialogue kit of the menus, over the console layer and the prompts.
#include "general/dialog.h"

#include <climits>
#include <cmath>

#include "general/prompts.h"
#include "system/fmt.h"

namespace qel {

// Writes n dashes on ito through wito, which adds the leading blank.
void rule(int n) { wito({sys::repeat('-', n)}); }
void ruled(std::initializer_list<std::string_view> its, int n) {
  rule(n);
  wito(its);
  rule(n);
}
std::string fint(int v, int w) { return sys::fI(v, w); }
std::string freal(float v, int w, int d) { return sys::fF(v, w, d); }
std::string labelint(std::string_view label, int v, int w) {
  return std::string(label) + " " + sys::fI(v, w);
}

// def is preset into irep, so it is also the value returned when the answer keeps the default.
int yourchoice(int def) {
  int irep = def;
  inintegdef(irep, "your choice", def);
  return irep;
}

int yourchoice1() {
  int irep = 0;
  ininteg1(irep, "your choice");
  return irep;
}

// Defaults to code_exit, the menus' exit answer.
int yourchoicenp() {
  int irep = code_exit;
  inintegdefnp(irep, "your choice", code_exit);
  return irep;
}

// The variable's current value serves as the default, so the answer leaves it unchanged.
void askint(int& v, std::string_view vnam) { inintegdef(v, vnam, v); }
void askint(int& v, std::string_view vnam, int vmin, int vmax) { inintegvindef(v, vnam, v, vmin, vmax); }
void askreal(float& v, std::string_view vnam) { inrealdef(v, vnam, v); }
void askreal(float& v, std::string_view vnam, float vmin, float vmax) {
  inrealvindef(v, vnam, v, vmin, vmax);
}
void asktext(textref v, std::string_view vnam) {
  const std::string def = v.str();   // v is overwritten by the answer
  inchardef(v, vnam, def);
}
bool askyes(std::string_view question, bool ldefault) {
  bool l = ldefault;
  inlogicdef(l, question, ldefault);
  return l;
}

// Values out of range are clamped to the int limits and NaN gives 0, and anything else is
// truncated toward zero: 3.9 gives 3, -3.9 gives -3, and 3e9 gives INT_MAX. The bound is 2^31
// because INT_MAX rounds up to that value as a float, so the clamp has to happen before the cast.
int satint(float x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0f) return INT_MAX;
  if (x <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(x);
}

}  // namespace qel
