// Fixed-length, blank-padded texts: assigning cuts or pads with blanks;
// comparison ignores trailing blanks, as for the old character fields.
#pragma once
#include <string>
#include <string_view>

namespace qel {

// Mutable view of a fixed text of any length (an in/out text argument).
struct textref {
  char* p;
  int n;
  textref(char* p_, int n_) : p(p_), n(n_) {}
  void assign(std::string_view s) const;          // cut or blank-pad to n
  std::string_view view() const { return {p, static_cast<std::size_t>(n)}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  std::string trim() const;                        // without trailing blanks
  char& operator()(int i) const;                   // 1-based character
};

template <int N>
struct ftext {
  static_assert(N > 0);
  char c[N];
  ftext() { for (auto& x : c) x = ' '; }
  ftext(std::string_view s) { assign(s); }         // NOLINT: implicit on purpose
  ftext& operator=(std::string_view s) { assign(s); return *this; }
  void assign(std::string_view s) { textref(c, N).assign(s); }
  static constexpr int len = N;
  std::string_view view() const { return {c, static_cast<std::size_t>(N)}; }
  operator std::string_view() const { return view(); }
  operator textref() { return {c, N}; }
  textref ref() { return {c, N}; }
  std::string str() const { return std::string(view()); }
  std::string trim() const { return textref(const_cast<char*>(c), N).trim(); }
  char& operator()(int i) { return textref(c, N)(i); }
  char operator()(int i) const { return textref(const_cast<char*>(c), N)(i); }
};

// Length without trailing blanks (0 for an all-blank text).
int lentrim(std::string_view s);
// The text without trailing blanks.
std::string_view rtrim(std::string_view s);
// Equality of two texts, the shorter one taken as blank-padded.
bool texteq(std::string_view a, std::string_view b);

template <int N, int M>
bool operator==(const ftext<N>& a, const ftext<M>& b) { return texteq(a.view(), b.view()); }
template <int N>
bool operator==(const ftext<N>& a, std::string_view b) { return texteq(a.view(), b); }

}  // namespace qel
