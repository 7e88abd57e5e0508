// Shared line layouts and checks of the axis, box and grid dialogues.
#include "plot/axes/axdlg.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/prompts.h"
#include "plot/axes/axismodel.h"
#include "system/fmt.h"

namespace qel::axdlg {

void label(std::string_view text) { wito({text}); }
void intline(std::string_view text, int v, int w) { wito({text, sys::fI(v, w)}); }
void realline(std::string_view text, float v, int w, int d) { wito({text, sys::fF(v, w, d)}); }
void rule(int n) { wito({sys::repeat('-', n)}); }
bool level2() { return iocom.lwito(2); }
// The C++ remainder keeps the sign of mode, so -2 counts as even and -3 as odd.
bool even(int mode) { return mode % 2 == 0; }
// Mode 10 fetches the stored values just as 2 and 3 do.
bool fetchmode(int mode) { return mode == 2 || mode == 3 || mode == 10; }
bool defaultmode(int mode) { return mode == 4 || mode == 5; }

// 99 is both the start value and the default offered.
int choice() {
  int irep = 99;
  inintegdef(irep, "your choice", 99);
  return irep;
}

void askreal(float& v, std::string_view name) {
  inrealdef(v, name, v);
}

void askint(int& v, std::string_view name) {
  inintegdef(v, name, v);
}

void askrange(int& v, std::string_view name, int lo, int hi) {
  inintegvindef(v, name, v, lo, hi);
}

// The default is copied first, as the prompt writes into the same text it offers.
void asktext(textref v, std::string_view name) {
  const std::string def = v.str();
  inchardef(v, name, def);
}

void badboxbox(const procid& id, int ibxa) {
  errorhead(id);
  intline("trying to set box nb =", ibxa, 4);
  intline("max box nb =", maxbox, 4);
  label("===> NO ACTION");
  errortail00();
}

void badaxisbox(const procid& id, std::string_view what, int iaxa, std::string_view last) {
  errorhead(id);
  intline(what, iaxa, 4);
  intline("max axis nb =", maxaxis, 4);
  label(last);
  errortail00();
}



void incrementlines(float w1, float w2, float wd) {
  label("Inconsistent annotation increment:");
  annotlines(w1, w2, wd);
}

void annotlines(float w1, float w2, float wd) {
  realline("initial value      =", w1, 9, 3);
  realline("final   value      =", w2, 9, 3);
  realline("increment          =", wd, 9, 3);
}

int truncint(float f) {
  // A value that is not a number fails f == f. 2147483520 is the float just below 2^31, so it and
  // anything above give 2147483647, while -2^31 is exact; for example 3e9 gives 2147483647 and
  // -2.7 gives -2.
  if (!(f == f)) return 0;
  if (f >= 2147483520.f) return 2147483647;
  if (f <= -2147483648.f) return -2147483647 - 1;
  return static_cast<int>(f);
}

}  // namespace qel::axdlg
