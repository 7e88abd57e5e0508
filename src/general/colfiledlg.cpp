// PLACEHOLDER dialogue layer for the column file reader, until the console
// dialogue of src/general (frames, boxes, prompts, cinvin, carinm2, opef2)
// is merged; then each function here forwards to it. Texts follow the
// dialogue's own layout.
#include "general/colfiledlg.h"

#include "system/fmt.h"
#include "system/freeread.h"
#include "system/stop.h"
#include "system/units.h"

namespace qel::cfdlg {
namespace {

constexpr int ito = sys::stdout_unit;
constexpr int iti = sys::stdin_unit;

void line(std::string_view s) { sys::wline(ito, {s}); }

std::string namefield(std::string_view name) {
  std::string f = "       subroutine " + std::string(name);
  f.resize(35, ' ');
  return f;
}

void pause() {
  std::string l;
  line("===> HIT RETURN TO CONTINUE");
  if (sys::ureadline(iti, l) == sys::rdst::eof) sys::stoprun("end of the keyboard input");
}

std::string readanswer() {
  std::string l;
  if (sys::ureadline(iti, l) == sys::rdst::eof) sys::stoprun("end of the keyboard input");
  return l;
}

void couldnotread(std::string_view name, std::string_view vnam) {
  errhead({name, "", ""});
  msg({"could not read", trimmed(vnam)});
  msg({"==> RETRYING"});
  errtail();
}

// The shared integer prompt with an optional range.
int askintr(std::string_view name, std::string_view vnam, int def, bool ranged, int vmin, int vmax) {
  std::string range = "inside  [" + std::to_string(vmin) + "," + std::to_string(vmax) + "]";
  for (;;) {
    line(std::string(42, '.'));
    msg({"Enter", trimmed(vnam)});
    if (ranged) line(range);
    msg({"or return for default value"});
    msg({"Default =", sys::fI(def, 12)});
    std::string a = readanswer().substr(0, 20);
    int v = def;
    if (!(a.empty() || a[0] == ' ' || a[0] == '\r')) {
      a.resize(20, ' ');
      int w = 0;
      if (sys::freeread(a, {w}) != sys::rdst::ok) { couldnotread(name, vnam); continue; }
      v = w;
    }
    if (ranged && (v < vmin || v > vmax)) {
      errhead({name, "", ""});
      msg({trimmed(vnam) + " =", sys::fI(v, 12)});
      line("outside [" + std::to_string(vmin) + "," + std::to_string(vmax) + "]");
      errtail();
      continue;
    }
    msg({"New value =", sys::fI(v, 12)});
    line(std::string(42, '.'));
    return v;
  }
}

}  // namespace

void msg(std::initializer_list<std::string_view> texts) { sys::wline(ito, texts); }

std::string ln(std::string_view label, int n) { return std::string(label) + " " + sys::fI(n, 3); }

std::string trimmed(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return std::string(s);
  std::size_t e = s.find_last_not_of(' ');
  return std::string(s.substr(b, e - b + 1));
}

std::string numname(std::string_view prefix, int n) {
  std::string d = std::to_string(n);
  if (d.size() > 2) d = "99";
  return std::string(prefix) + d;
}

void menuhead(const ident& id) {
  line(std::string(43, '@'));
  msg({"@ subroutine", id.name});
  line("@" + std::string(42, '='));
}
void menutail() { line(std::string(43, '@')); }

void warnhead(const ident& id) {
  line(std::string(43, '/'));
  line("/// " + namefield(id.name) + " ///");
  line("///               WARNING               ///");
  line(std::string(43, '/'));
}
void warntail() {
  pause();
  line(std::string(43, '/'));
}

void errhead(const ident& id) {
  std::string stars(43, '*'), empty = "*** " + std::string(35, ' ') + " ***";
  line(stars); line(stars); line(empty);
  line("*** " + namefield(id.name) + " ***");
  line(empty);
  line("***                ERROR                ***");
  line(empty); line(stars); line(stars);
}
void errtail() {
  pause();
  line(std::string(43, '*'));
}

void cinvin(int n, int min, int max, std::string_view rnam, std::string_view vnam, int& ierr) {
  ierr = 0;
  if (min <= n && n <= max) return;
  ierr = 1;
  errhead({"cinvin", "", ""});
  msg({trimmed(vnam) + " =", sys::fI(n, 12)});
  msg({"outside [", sys::fI(min, 12), ",", sys::fI(max, 12), "]"});
  msg({"Problem originated in :"});
  msg({"subroutine:", trimmed(rnam)});
  line("UNRECOVERABLE ERROR =====> QUITTING ADVISED");
  msg({"STOP"});
  std::string a = readanswer();
  if (a.empty() || a[0] == 'y' || a[0] == 'Y' || a[0] == '1') sys::stoprun("");
  line("ENTERING THE TWILIGHT ZONE OF COMPUTING !");
  line("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
  errtail();
}

int askint(std::string_view vnam, int def) { return askintr("inintegdef", vnam, def, false, 0, 0); }
int askintin(std::string_view vnam, int def, int vmin, int vmax) {
  return askintr("inintegvind", vnam, def, true, vmin, vmax);
}

void asktext(textref v, std::string_view vnam, std::string_view vdef) {
  line(std::string(42, '.'));
  msg({"Enter", trimmed(vnam)});
  msg({"or return for default value"});
  msg({"Default =", trimmed(vdef)});
  std::string a = readanswer().substr(0, 80);
  if (a.empty() || a[0] == ' ' || a[0] == '\r') v.assign(vdef);
  else v.assign(a);
  msg({"New value =", v.view()});
  line(std::string(42, '.'));
}

void opef2(textref fnam, std::string_view expl, int iu, std::string_view stat, int inter) {
  for (;;) {
    menuhead({"opef2", "4.3 ", "16-06-2010"});
    msg({"OPENING", trimmed(expl), "FILE"});
    menutail();
    if (inter == 0) {
      std::string lab = trimmed(expl) + " file name";
      asktext(fnam, lab.substr(0, 40), fnam.view());
    }
    if (sys::uopen(iu, fnam.view(), stat)) return;
    if (inter == 1) {
      errhead({"opef2", "", ""});
      msg({"COULD NOT OPEN FILE", fnam.trim()});
      msg({"for unit =", sys::fI(iu, 4)});
      msg({"===> STOPPING EXECUTION"});
      errtail();
      sys::stoprun("");
    }
    warnhead({"opef2", "", ""});
    msg({"COULD NOT OPEN FILE", fnam.trim()});
    msg({"===> RETRYING"});
    warntail();
  }
}

}  // namespace qel::cfdlg
