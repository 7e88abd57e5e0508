// Free-format (list-directed) input: values separated by blanks, tabs or one
// comma; texts with blanks quoted ('...' or "..."); a slash ends the read and
// leaves the remaining targets as they were; an empty value (two commas) keeps
// its target; r*v repeats v r times and r* gives r empty values. A read of n
// values goes on to the next lines until it has them and ignores the rest of
// its last line. NaN, infinities and numbers out of range are read errors.
#pragma once
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "system/ftext.h"
#include "system/units.h"

namespace qel::sys {

// One target of a read.
struct fitem {
  enum kind { integer, real, logical, text } k;
  void* p;
  int tlen = 0;   // length of a text target
  fitem(int& v) : k(integer), p(&v) {}            // NOLINT: implicit on purpose
  fitem(float& v) : k(real), p(&v) {}             // NOLINT
  fitem(bool& v) : k(logical), p(&v) {}           // NOLINT
  fitem(textref t) : k(text), p(t.p), tlen(t.n) {}  // NOLINT
  template <int N>
  fitem(ftext<N>& t) : k(text), p(t.c), tlen(N) {}  // NOLINT
};

// Source of further lines for a read that continues: returns ok with a line,
// eof or err.
using linesource = std::function<rdst(std::string&)>;

// Reads the targets from `first` and, when more values are needed, from the
// lines `more` gives. Returns ok, err (a value that does not convert) or eof
// (the lines ran out before every target had a value or a slash came).
// Targets already read keep their new values whatever the outcome.
rdst freeread(std::string_view first, const linesource& more, std::initializer_list<fitem> targets);
// The same for a number of targets known only at run time.
rdst freeread(std::string_view first, const linesource& more, std::span<const fitem> targets);
// The same for a single line (an internal read): running out is eof.
rdst freeread(std::string_view line, std::initializer_list<fitem> targets);
// The same reading the lines of unit iu.
rdst freereadunit(int iu, std::initializer_list<fitem> targets);

// Single conversions of one value text (no separators), used by the reader and
// by fixed-column readers: return false when the text is not such a value.
bool parseint(std::string_view s, int& v);
bool parsereal(std::string_view s, float& v);
bool parselogical(std::string_view s, bool& v);

}  // namespace qel::sys
