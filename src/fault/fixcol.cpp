// Fixed-column fields: blanks removed, then the text parsed by the one
// number parser of the platform layer; a real without a point gets one
// inserted before its last `dec` mantissa digits.
#include "fault/fixcol.h"

#include "general/boxes.h"
#include "system/freeread.h"

namespace qel {

namespace {

std::string squeezed(std::string_view field) {
  std::string s;
  for (char c : field)
    if (c != ' ') s.push_back(c);
  return s;
}

bool isdigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view fixcols(std::string_view line, int c1, int c2) {
  const auto n = static_cast<int>(line.size());
  // A start past the line's end, or a reversed range, gives an empty view, which the numeric
  // fields read as 0.
  if (c1 > n || c2 < c1) return {};
  // Only as many columns as the line holds are kept: on a 10-character line, columns 8..12 give
  // characters 8..10.
  const int last = c2 < n ? c2 : n;
  return line.substr(static_cast<std::size_t>(c1 - 1), static_cast<std::size_t>(last - c1 + 1));
}

bool fixint(std::string_view field, int& v) {
  const std::string s = squeezed(field);
  if (s.empty()) {
    v = 0;
    return true;
  }
  return sys::parseint(s, v);
}

bool fixreal(std::string_view field, int dec, float& v) {
  std::string s = squeezed(field);
  if (s.empty()) {
    v = 0.0f;
    return true;
  }
  // With no point, a point goes before the last dec mantissa digits, padded with leading zeros.
  // For example, "-123e1" with dec 2 gives a=1, e=4, digits "1.23", and the text "-1.23e1"; "5"
  // with dec 3 gives ".005".
  if (s.find('.') == std::string::npos) {
    // Sign, mantissa digits, then whatever follows (an exponent).
    std::size_t a = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    std::size_t e = a;
    while (e < s.size() && isdigit(s[e])) ++e;
    // A field with no digits after its sign, such as "-" or "e5", is refused here.
    if (e == a) return false;
    std::string digits = s.substr(a, e - a);
    if (static_cast<int>(digits.size()) < dec) digits.insert(0, dec - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(dec), ".");
    s = s.substr(0, a) + digits + s.substr(e);
  }
  return sys::parsereal(s, v);
}

bool fixread(std::string_view line, std::span<const fixfield> fields, std::span<fixval> vals) {
  bool ok = true;
  for (std::size_t k = 0; k < fields.size() && k < vals.size(); ++k) {
    const fixfield& f = fields[k];
    const std::string_view s = fixcols(line, f.c1, f.c2);
    fixval& v = vals[k];
    switch (f.kind) {
      // The call stands before "&& ok", so fields after a failed one are still converted.
      case fixkind::real: ok = fixreal(s, f.dec, v.r) && ok; break;
      case fixkind::integer: ok = fixint(s, v.i) && ok; break;
      // The view points into line's storage and is valid only while that storage lives.
      case fixkind::text: v.t = s; break;
    }
  }
  return ok;
}

bool blankline(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

void catfull(const procid& who, std::string_view fullmsg) {
  warninghead(who);
  wito({"reached array size"});
  wito({fullmsg});
  warningtail00();
}

}  // namespace qel
