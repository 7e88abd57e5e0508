// List-directed reading. The scanner walks the current line value by value;
// a line end counts as a separator, so a read continues on the next line.
#include "system/freeread.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qel::sys {
namespace {

bool isblank(char c) { return c == ' ' || c == '\t'; }

// One scanned value.
struct token {
  enum { value, null, slash, endline } k;
  std::string text;
  bool quoted = false;
  std::string repeat{};   // the count of r*'text', else empty
};

class scanner {
 public:
  explicit scanner(std::string_view line) : s_(line) {}
  // The next line of the same read: a line end is a blank, so a comma that
  // opens the new line still closes a value that ended the previous one.
  void reset(std::string_view line) { s_ = line; i_ = 0; }

  // Next token: a value, a null value (empty between commas), a slash, or
  // the end of the line.
  token next() {
    skipblanks();
    if (i_ >= s_.size()) return {token::endline, {}};
    char c = s_[i_];
    if (c == ',') {
      ++i_;
      if (after_value_) {  // the comma closing the previous value
        after_value_ = false;
        skipblanks();
        if (i_ < s_.size() && s_[i_] == ',') { return nulltok(); }
        return next();
      }
      return {token::null, {}};
    }
    if (c == '/') { ++i_; return {token::slash, {}}; }
    after_value_ = true;
    if (c == '\'' || c == '"') return quoted(c);
    // r*'text': a repeat count before a quoted text.
    std::size_t d = i_;
    while (d < s_.size() && s_[d] >= '0' && s_[d] <= '9') ++d;
    if (d > i_ && d + 1 < s_.size() && s_[d] == '*' && (s_[d + 1] == '\'' || s_[d + 1] == '"')) {
      std::string count(s_.substr(i_, d - i_));
      i_ = d + 1;
      token r = quoted(s_[i_]);
      r.repeat = count;
      return r;
    }
    std::size_t b = i_;
    while (i_ < s_.size() && !isblank(s_[i_]) && s_[i_] != ',' && s_[i_] != '/') ++i_;
    return {token::value, std::string(s_.substr(b, i_ - b))};
  }

 private:
  token nulltok() {
    // The second comma then closes this empty value, as a separator.
    after_value_ = true;
    return {token::null, {}};
  }
  token quoted(char q) {
    ++i_;
    std::string t;
    while (i_ < s_.size()) {
      if (s_[i_] == q) {
        if (i_ + 1 < s_.size() && s_[i_ + 1] == q) { t.push_back(q); i_ += 2; continue; }
        ++i_;
        break;
      }
      t.push_back(s_[i_++]);
    }
    token r{token::value, t};
    r.quoted = true;
    return r;
  }
  void skipblanks() { while (i_ < s_.size() && isblank(s_[i_])) ++i_; }

  std::string_view s_;
  std::size_t i_ = 0;
  bool after_value_ = false;
};

bool assign(const fitem& it, const std::string& text, bool quoted) {
  switch (it.k) {
    case fitem::integer: {
      if (quoted) return false;
      return parseint(text, *static_cast<int*>(it.p));
    }
    case fitem::real: {
      if (quoted) return false;
      return parsereal(text, *static_cast<float*>(it.p));
    }
    case fitem::logical: {
      if (quoted) return false;
      return parselogical(text, *static_cast<bool*>(it.p));
    }
    case fitem::text:
      textref(static_cast<char*>(it.p), it.tlen).assign(text);
      return true;
  }
  return false;
}

}  // namespace

bool parseint(std::string_view s, int& v) {
  std::size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) { neg = s[i] == '-'; ++i; }
  if (i >= s.size()) return false;
  long long acc = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    acc = acc * 10 + (s[i] - '0');
    if (acc > 2147483648LL) return false;
  }
  if (neg) acc = -acc;
  if (acc > std::numeric_limits<int>::max() || acc < std::numeric_limits<int>::min()) return false;
  v = static_cast<int>(acc);
  return true;
}

bool parsereal(std::string_view s, float& v) {
  // [sign] digits [. digits] [exponent], exponent = (E|D|Q)[sign]digits or
  // sign digits; at least one digit in the mantissa.
  std::string m;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) m.push_back(s[i++]);
  int nd = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') { m.push_back(s[i++]); ++nd; }
  if (i < s.size() && s[i] == '.') {
    m.push_back(s[i++]);
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { m.push_back(s[i++]); ++nd; }
  }
  if (nd == 0) return false;
  if (i < s.size()) {
    char c = s[i];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') ++i;
    else if (c != '+' && c != '-') return false;
    m.push_back('e');
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) m.push_back(s[i++]);
    int ne = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { m.push_back(s[i++]); ++ne; }
    if (ne == 0 || i != s.size()) return false;
  }
  errno = 0;
  char* end = nullptr;
  double d = std::strtod(m.c_str(), &end);
  if (end != m.c_str() + m.size()) return false;
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    return false;
  v = static_cast<float>(d);
  return true;
}

bool parselogical(std::string_view s, bool& v) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '.') ++i;
  if (i >= s.size()) return false;
  char c = s[i];
  if (c == 't' || c == 'T') { v = true; return true; }
  if (c == 'f' || c == 'F') { v = false; return true; }
  return false;
}

rdst freeread(std::string_view first, const linesource& more, std::initializer_list<fitem> targets) {
  return freeread(first, more, std::span<const fitem>(targets.begin(), targets.size()));
}

rdst freeread(std::string_view first, const linesource& more, std::span<const fitem> targets) {
  std::string buf;
  scanner sc(first);
  auto it = targets.begin();
  int repeat = 0;          // pending repeats of `rtok`
  token rtok{token::null, {}};
  bool line_started = false;
  while (it != targets.end()) {
    if (repeat > 0) {
      if (rtok.k == token::value && !assign(*it, rtok.text, rtok.quoted)) return rdst::err;
      --repeat;
      ++it;
      continue;
    }
    token t = sc.next();
    if (t.k == token::endline) {
      if (!more) return rdst::eof;
      rdst r = more(buf);
      if (r != rdst::ok) return r;
      sc.reset(buf);
      line_started = true;
      continue;
    }
    if (t.k == token::slash) return rdst::ok;
    if (t.k == token::null) { ++it; continue; }
    // r*'text'
    if (!t.repeat.empty()) {
      int r = 0;
      if (!parseint(t.repeat, r) || r < 1) return rdst::err;
      repeat = r;
      rtok = t;
      continue;
    }
    // r*v or r*
    if (!t.quoted) {
      std::size_t star = t.text.find('*');
      if (star != std::string::npos && star > 0) {
        int r = 0;
        if (parseint(t.text.substr(0, star), r) && r > 0 && t.text[0] != '+' && t.text[0] != '-') {
          std::string rest = t.text.substr(star + 1);
          repeat = r;
          if (rest.empty()) rtok = {token::null, {}};
          else rtok = {token::value, rest};
          continue;
        }
      }
    }
    if (!assign(*it, t.text, t.quoted)) return rdst::err;
    ++it;
  }
  (void)line_started;
  return rdst::ok;
}

rdst freeread(std::string_view line, std::initializer_list<fitem> targets) {
  return freeread(line, linesource(), targets);
}

rdst freereadunit(int iu, std::initializer_list<fitem> targets) {
  std::string first;
  rdst r = ureadline(iu, first);
  if (r != rdst::ok) return r;
  return freeread(first, [iu](std::string& l) { return ureadline(iu, l); }, targets);
}

}  // namespace qel::sys
