// The column file reader's dialogue, forwarded to the console layer.
#include "general/colfiledlg.h"

#include "general/boxes.h"
#include "general/checks.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/fileopen.h"
#include "general/prompts.h"
#include "system/fmt.h"

namespace qel::cfdlg {

// Each text is handed to wito unchanged; per the header, wito prints the texts on one line, each
// after one blank.
void msg(std::initializer_list<std::string_view> texts) { wito(texts); }

// With label "Line" and n 7, the item is "Line", one blank, then 7 written by sys::fI in three
// columns.
std::string ln(std::string_view label, int n) { return std::string(label) + " " + sys::fI(n, 3); }

std::string trimmed(std::string_view s) { return std::string(qel::trimmed(s)); }

// n is converted into a two-character buffer, and only the first nt characters that carinm2
// reports are kept, so the prefix gets only as many digits as n needs.
std::string numname(std::string_view prefix, int n) {
  ftext<2> digits;
  int nt = 0;
  carinm2(digits, nt, 2, n);
  return std::string(prefix) + std::string(digits.view().substr(0, static_cast<std::size_t>(nt)));
}

void menuhead(const ident& id) { submenuhead(id); }
void menutail() { qel::menutail(); }
void warnhead(const ident& id) { warninghead(id); }
void warntail() { warningtail00(); }
void errhead(const ident& id) { errorhead(id); }
void errtail() { errortail00(); }

void cinvin(int n, int min, int max, std::string_view rnam, std::string_view vnam, int& ierr) {
  qel::cinvin(n, min, max, rnam, vnam, ierr);
}

// The answer goes through a local that starts at def and is returned, so no variable of the caller
// is bound to the prompt.
int askint(std::string_view vnam, int def) {
  int v = def;
  inintegdef(v, vnam, def);
  return v;
}
int askintin(std::string_view vnam, int def, int vmin, int vmax) {
  int v = def;
  inintegvindef(v, vnam, def, vmin, vmax);
  return v;
}
void asktext(textref v, std::string_view vnam, std::string_view vdef) {
  inchardef(v, vnam, vdef);
}

void opef2(textref fnam, std::string_view expl, int iu, std::string_view stat, int inter) {
  qel::opef2(fnam, expl, iu, stat, inter);
}

}  // namespace qel::cfdlg
