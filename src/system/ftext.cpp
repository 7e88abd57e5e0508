// Fixed-length texts and the bounds fault of the fixed arrays.
#include "system/ftext.h"
#include "system/farray.h"

#include <cstdio>
#include <cstdlib>

namespace qel {

void boundsfault(int index, int lo, int hi) {
  // Standard output is flushed first so that everything printed before the fault comes out ahead
  // of the error message.
  std::fflush(stdout);
  std::fprintf(stderr, "qel: internal error: index %d outside [%d, %d]\n", index, lo, hi);
  std::abort();
}

void textref::assign(std::string_view s) const {
  int k = 0;
  for (; k < n && k < static_cast<int>(s.size()); ++k) p[k] = s[k];
  // A short text is padded with blanks; a long one is cut. With n = 5, "ab" becomes "ab   " and
  // "abcdefg" becomes "abcde".
  for (; k < n; ++k) p[k] = ' ';
}

std::string textref::trim() const { return std::string(rtrim(view())); }

char& textref::operator()(int i) const {
  farrcheck(i, n);
  // Characters are numbered from 1, so character i is p[i - 1].
  return p[i - 1];
}

int lentrim(std::string_view s) {
  int n = static_cast<int>(s.size());
  while (n > 0 && s[n - 1] == ' ') --n;
  // Only trailing blanks are dropped: " ab  " gives 3.
  return n;
}

std::string_view rtrim(std::string_view s) { return s.substr(0, lentrim(s)); }

bool texteq(std::string_view a, std::string_view b) { return rtrim(a) == rtrim(b); }

}  // namespace qel
