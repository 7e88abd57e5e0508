// Value prompts, yes/no questions and the older prompts. Each asks on ito,
// reads one answer line through readanswer and asks again until the answer is
// usable; a command file that ends hands the question back to the keyboard.
#include "general/prompts.h"

#include <cmath>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "system/fmt.h"
#include "system/units.h"
#include "system/freeread.h"

namespace qel {
namespace {
using sys::fF;
using sys::fG;
using sys::fI;

constexpr int numfield = 20;    // answer field of the numeric prompts
constexpr int textfield = 80;   // answer field of the text prompt

bool lv2() { return iocom.lwito(2); }

// Outcome of taking the first value of an answer.
enum class firstval { value, none, bad };

// The first free-format value of s into v. An answer whose first value is
// empty (a leading comma or slash, "r*") gives no value: it cannot be read.
template <class T>
firstval readfirst(std::string_view s, T& v) {
  T a = T(0), b = T(1);
  sys::rdst ra = sys::freeread(s, {a});
  sys::rdst rb = sys::freeread(s, {b});
  if (ra == sys::rdst::err || rb == sys::rdst::err) return firstval::bad;
  if (ra != sys::rdst::ok || rb != sys::rdst::ok) return firstval::none;
  if (!(a == b)) return firstval::none;   // the target kept what it had
  v = a;
  return firstval::value;
}

bool blankline(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

// The answer field: the first n characters of the line, blank-padded.
std::string answerfield(const std::string& line, int n) {
  std::string f = line.substr(0, static_cast<std::size_t>(n));
  f.resize(static_cast<std::size_t>(n), ' ');
  return f;
}

bool takesdefault(char c) { return c == ' ' || c == '\n' || c == '\r'; }

void couldnotread(const procid& id, std::string_view vnam) {
  errorhead(id);
  wito({"could not read", trimmed(vnam)});
  wito({"==> RETRYING"});
  errortail00();
}

// Range line layout: "inside  [" lo "," hi "]" without blanks.
std::string rangetext(const char* head, const std::string& lo, const std::string& hi) {
  return std::string(head) + lo + "," + hi + "]";
}

std::string compact(int v) { return std::to_string(v); }

// Below the lower or above the upper bound; a value that is not a number (a
// default passed so) is outside too.
template <class T>
bool outside(T v, T lo, T hi) {
  return v < lo || v > hi || v != v;
}

// A value outside its range: the refusal box.
void refused(const procid& id, std::string_view vnam, const std::string& value,
             const std::string& lo, const std::string& hi) {
  errorhead(id);
  wito({std::string(trimmed(vnam)) + " =", value});
  wito({rangetext("outside [", lo, hi)});
  errortail00();
}

// A numeric answer with a default: the first value of the 20-character answer
// field, or the default when the field begins with a blank. err when it
// cannot be read.
template <class T>
ansread readwithdefault(T def, T& v) {
  std::string line;
  ansread r = readanswer(iocom.iti, line);
  if (r != ansread::ok) return r;
  v = def;
  const std::string f = answerfield(line, numfield);
  if (takesdefault(f[0])) return ansread::ok;
  return readfirst(f, v) == firstval::value ? ansread::ok : ansread::err;
}

// A numeric answer without a default: lines that hold no value are passed
// over, then the first value of the line.
template <class T>
ansread readnodefault(int iu, T& v) {
  std::string line;
  ansread r;
  do r = readanswer(iu, line);
  while (r == ansread::ok && blankline(line));
  if (r != ansread::ok) return r;
  return readfirst(line, v) == firstval::value ? ansread::ok : ansread::err;
}

// One numeric prompt (integer or real), with or without a default, optionally
// ranged.
// Each call names the fields it sets; the others keep the values below.
template <class T>
struct numprompt {
  procid id;
  std::string_view vnam;
  bool hasdef = false;
  T def = T(0);
  bool ranged = false;
  T lo = T(0), hi = T(0);
  std::string lotext = {}, hitext = {};       // bounds as shown
  std::string deftext = {};                   // default as shown
  std::string (*echo)(T) = nullptr;           // value as echoed and refused

  T run() {
    const std::string_view name = trimmed(vnam);
    for (;;) {
      if (lv2()) dotline(iocom.ito);
      wito({"Enter", name});
      if (ranged) wito({rangetext("inside  [", lotext, hitext)});
      if (hasdef && lv2()) {
        wito({"or return for default value"});
        wito({"Default =", deftext});
      }
      T v = def;
      ansread r = hasdef ? readwithdefault(def, v) : readnodefault(iocom.iti, v);
      if (r == ansread::again) continue;
      if (r == ansread::err) {
        couldnotread(id, vnam);
        continue;
      }
      if (ranged && outside(v, lo, hi)) {
        refused(id, vnam, echo(v), lotext, hitext);
        continue;
      }
      wito({"New value = ", echo(v)});
      if (lv2()) dotline(iocom.ito);
      return v;
    }
  }
};

std::string intfield(int v) { return fI(v, 12); }
std::string genfield(float v) { return fG(v, 12, 6); }

constexpr procid id_inintegdef{"inintegdef ", "1.3", "08-03-2000"};
constexpr procid id_ininteg1{"ininteg1   ", "1.1", "08-03-2000"};
constexpr procid id_inintegvindef{"inintegvind", "1.3", "08-03-2000"};
constexpr procid id_inintegvin1{"inintegvin1", "1.1", "08-03-2000"};
constexpr procid id_inrealdef{"inrealdef  ", "1.2", "08-03-2000"};
constexpr procid id_inrealvindef{"inrealvinde", "1.5", "15-11-2005"};
constexpr procid id_inchardef{"inchardef  ", "1.4", "08-03-2000"};
constexpr procid id_inchar1{"inchar1    ", "1.4", "08-03-2000"};
constexpr procid id_infnamdef{"infnamdef  ", "1.0", "12-12-2026"};
constexpr procid id_inlogicdef{"inlogicdef ", "1.2", "02-05-1999"};
constexpr procid id_inlogicdef2{"inlogicdef2", "1.0", "08-03-2000"};
constexpr procid id_inintegdefnp{"inintegdefnp", "1.10", "07-10-1996"};

// The text prompts: with a default (inchardef: an 80-character answer field,
// a leading blank takes the default) or without (inchar1: the whole line).
// Why a typed file name cannot be opened as typed, or "" when it can: the
// name is longer than the answer field, or holds a control byte (a NUL would
// end the name early, a tab or a line end would name another file).
std::string badfilename(const std::string& line) {
  const std::size_t n = line.find_last_not_of(' ') + 1;
  if (n > static_cast<std::size_t>(textfield))
    return "file name longer than " + std::to_string(textfield) + " characters";
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < 32 || c == 127) return "file name with a control character, code" + fI(c, 4);
  }
  return "";
}

void textprompt(textref v, std::string_view vnam, const std::string* def, const procid& id,
                bool filename = false) {
  const std::string_view name = trimmed(vnam);
  for (;;) {
    if (lv2()) dotline(iocom.ito);
    wito({"Enter", name});
    if (def && lv2()) {
      wito({"or return for default value"});
      wito({"Default =", trimmed(*def)});
    }
    std::string line;
    ansread r = readanswer(iocom.iti, line);
    if (r == ansread::again) continue;
    if (r == ansread::err) {
      couldnotread(id, vnam);
      continue;
    }
    if (!def) {
      v.assign(line);
    } else {
      const std::string f = answerfield(line, textfield);
      if (takesdefault(f[0])) {
        const int code = line.empty() ? 32 : static_cast<unsigned char>(line[0]);
        wito({"ichar =", fI(code, 3), "=> use default value"});
        v.assign(*def);
      } else if (const std::string why = filename ? badfilename(line) : ""; !why.empty()) {
        errorhead(id);
        wito({why});
        wito({"==> RETRYING"});
        errortail00();
        continue;
      } else {
        v.assign(f);
      }
    }
    wito({"New value =", v.view()});
    if (lv2()) dotline(iocom.ito);
    return;
  }
}

// Bounds of inrealvindef in the layout chosen by their larger magnitude.
void realbounds(float vmin, float vmax, std::string& lo, std::string& hi) {
  const float m = std::fmax(std::fabs(vmin), std::fabs(vmax));
  if (m < 10.0f) { lo = fF(vmin, 6, 3); hi = fF(vmax, 6, 3); }
  else if (m < 100.0f) { lo = fF(vmin, 7, 3); hi = fF(vmax, 7, 3); }
  else if (m < 1000.0f) { lo = fF(vmin, 7, 2); hi = fF(vmax, 7, 2); }
  else if (m < 1e6f) { lo = fF(vmin, 9, 1); hi = fF(vmax, 7, 2); }
  else if (m < 1e10f) { lo = fF(vmin, 13, 1); hi = fF(vmax, 11, 1); }
  else { lo = fG(vmin, 20, 1); hi = fF(vmax, 15, 6); }
}

// Default of inrealvindef in the layout chosen by the largest magnitude.
std::string realdefault(float vdef, float v, float vmin, float vmax) {
  const float m2 = std::fmax(std::fmax(std::fabs(vmin), std::fabs(vmax)),
                             std::fmax(std::fabs(vdef), std::fabs(v)));
  if (m2 < 10.0f) return fF(vdef, 6, 3);
  if (m2 < 100.0f) return fF(vdef, 7, 3);
  if (m2 < 1000.0f) return fF(vdef, 7, 2);
  return fG(vdef, 20, 1);
}

// Yes/no question on the units given.
struct yesno {
  procid id;
  int iti, ito;
  bool gated;   // lines other than the question and the echo follow level 2

  void help() {
    static const char* const lines[] = {"   To         type           ",
                                        "-----------------------------",
                                        "get help      h or H         ",
                                        "answer Yes    y or Y or 1    ",
                                        "answer No     n or N or 0    ",
                                        "use default   Carriage Return"};
    submenuhead(id);
    for (const char* l : lines) sys::wline(ito, {l});
    menutail();
  }

  bool ask(std::string_view question, bool ldefault) {
    const char* deftext = ldefault ? "Yes" : "No ";
    const bool verbose = !gated || lv2();
    if (!gated) dotline(ito);   // written once, before the first asking
    for (;;) {
      if (gated && lv2()) dotline(ito);
      sys::wline(ito, {trimmed(question), "?"});
      if (verbose) {
        sys::wline(ito, {"Enter", "(0/1)(n/y)(N/Y)"});
        sys::wline(ito, {"or return for default value or h for help"});
        sys::wline(ito, {"Default =", deftext});
      }
      std::string line;
      ansread r = readanswer(iti, line);
      if (r == ansread::again) {
        iti = iocom.iti;   // the command file ended: the keyboard answers
        continue;
      }
      if (r == ansread::err) {
        errorhead(id);
        wito({"could not read answer to", question});
        wito({"==> WILL ASK QUESTION AGAIN"});
        errortail00();
        continue;
      }
      const char c = line.empty() ? ' ' : line[0];
      bool lrep;
      if (c == 'y' || c == 'Y' || c == '1') lrep = true;
      else if (c == 'n' || c == 'N' || c == '0') lrep = false;
      else if (takesdefault(c)) lrep = ldefault;
      else if (c == 'h' || c == 'H') { help(); continue; }
      else {
        errorhead(id);
        wito({"incorrect answer:", std::string(1, c)});
        wito({"==> WILL ASK QUESTION AGAIN"});
        errortail00();
        help();
        continue;
      }
      sys::wline(ito, {"New value = ", lrep ? "Yes" : "No "});
      if (verbose) dotline(ito);
      return lrep;
    }
  }
};

// The colon line of the older prompts on unit iu.
void colonline(int iu) { sys::wline(iu, {sys::repeat(':', 35)}); }

// The older prompts inreal, ininteg, inchar: show the current value, read a
// new one, report an unreadable answer in a box of their own, no pause.
template <class T, class Show, class Read>
void oldprompt(T& v, std::string_view vnam, int iti, int ito, Show show, Read read) {
  for (;;) {
    colonline(ito);
    sys::uwriteline(ito, " Enter " + std::string(vnam));
    sys::uwriteline(ito, " Current   = " + show(v));
    const ansread r = read(iti);
    if (r == ansread::again) {
      iti = iocom.iti;
      continue;
    }
    if (r == ansread::ok) {
      sys::uwriteline(ito, " New value = " + show(v));
      colonline(ito);
      return;
    }
    const std::string stars(35, '*');
    sys::wline(ito, {stars});
    sys::wline(ito, {"*              ERROR              *"});
    sys::wline(ito, {stars});
    sys::wline(ito, {"          could not read           "});
    sys::wline(ito, {sys::fA(vnam, 35)});
    sys::wline(ito, {"             RETRYING              "});
    sys::wline(ito, {stars});
  }
}

// A free-format number for the older prompts: empty lines are passed over.
template <class T>
auto oldnumber(T& v) {
  return [&v](int iu) { return readnodefault(iu, v); };
}
}  // namespace

void inintegdef(int& iv, std::string_view vnam, int ivdef) {
  numprompt<int> p{.id = id_inintegdef, .vnam = vnam, .hasdef = true, .def = ivdef,
                   .deftext = intfield(ivdef), .echo = intfield};
  iv = p.run();
}

void ininteg1(int& iv, std::string_view vnam) {
  numprompt<int> p{.id = id_ininteg1, .vnam = vnam, .echo = intfield};
  iv = p.run();
}

void inintegvindef(int& iv, std::string_view vnam, int ivdef, int ivmin, int ivmax) {
  numprompt<int> p{.id = id_inintegvindef, .vnam = vnam, .hasdef = true, .def = ivdef,
                   .ranged = true, .lo = ivmin, .hi = ivmax, .lotext = compact(ivmin),
                   .hitext = compact(ivmax), .deftext = intfield(ivdef), .echo = intfield};
  iv = p.run();
}

void inintegvin1(int& iv, std::string_view vnam, int ivmin, int ivmax) {
  numprompt<int> p{.id = id_inintegvin1, .vnam = vnam, .ranged = true, .lo = ivmin,
                   .hi = ivmax, .lotext = compact(ivmin), .hitext = compact(ivmax),
                   .echo = intfield};
  iv = p.run();
}

void inrealdef(float& v, std::string_view vnam, float vdef) {
  numprompt<float> p{.id = id_inrealdef, .vnam = vnam, .hasdef = true, .def = vdef,
                     .deftext = genfield(vdef), .echo = genfield};
  v = p.run();
}

void inrealvindef(float& v, std::string_view vnam, float vdef, float vmin, float vmax) {
  std::string lo, hi;
  realbounds(vmin, vmax, lo, hi);
  numprompt<float> p{.id = id_inrealvindef, .vnam = vnam, .hasdef = true, .def = vdef,
                     .ranged = true, .lo = vmin, .hi = vmax, .lotext = lo, .hitext = hi,
                     .deftext = realdefault(vdef, v, vmin, vmax), .echo = genfield};
  v = p.run();
}

void inchardef(textref v, std::string_view vnam, std::string_view vdef) {
  const std::string def(vdef);   // v may share its storage
  textprompt(v, vnam, &def, id_inchardef);
}

void infnamdef(textref v, std::string_view vnam, std::string_view vdef) {
  const std::string def(vdef);
  textprompt(v, vnam, &def, id_infnamdef, true);
}

void inchar1(textref v, std::string_view vnam) {
  textprompt(v, vnam, nullptr, id_inchar1);
}

void inlogicdef(bool& lrep, std::string_view question, bool ldefault) {
  yesno q{id_inlogicdef, iocom.iti, iocom.ito, true};
  lrep = q.ask(question, ldefault);
}

void inlogicdef2(bool& lrep, std::string_view question, bool ldefault, int iti, int ito) {
  yesno q{id_inlogicdef2, iti, ito, false};
  lrep = q.ask(question, ldefault);
}

void inintegdefnp(int& iv, std::string_view vnam, int ivdef) {
  dotline(iocom.ito);
  for (;;) {
    wito({"Enter", vnam});
    wito({"or return for default value"});
    wito({"Default =", fI(ivdef, 12)});
    int v = ivdef;
    ansread r = readwithdefault(ivdef, v);
    if (r == ansread::again) continue;
    if (r == ansread::ok) {
      iv = v;
      dotline(iocom.ito);
      return;
    }
    errorhead(id_inintegdefnp);
    wito({"could not read", vnam});
    wito({"             RETRYING              "});
    errortail0(0);
  }
}

void inreal(float& v, std::string_view vnam, int iti, int ito) {
  oldprompt(v, vnam, iti, ito, [](float x) { return fF(x, 15, 6); }, oldnumber(v));
}

void ininteg(int& iv, std::string_view vnam, int iti, int ito) {
  oldprompt(iv, vnam, iti, ito, [](int x) { return fI(x, 12); }, oldnumber(iv));
}

void inchar(textref v, std::string_view vnam, int iti, int ito) {
  oldprompt(v, vnam, iti, ito, [](textref t) { return t.str(); },
            [v](int iu) {
              std::string line;
              ansread r = readanswer(iu, line);
              if (r == ansread::ok) v.assign(line);
              return r;
            });
}

}  // namespace qel
