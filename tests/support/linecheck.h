// Console and file output checks shared by the tests: lines of a text, the
// search for given lines in order, counts of lines and of substrings.
#pragma once
#include <sstream>
#include <string>
#include <vector>

namespace qeltest {

inline std::vector<std::string> lines(const std::string& out) {
  std::vector<std::string> v;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// True when every line of `want` appears in `out`, in this order (other
// lines may come between).
inline bool inorder(const std::string& out, const std::vector<std::string>& want) {
  auto got = lines(out);
  std::size_t k = 0;
  for (const auto& l : got)
    if (k < want.size() && l == want[k]) ++k;
  return k == want.size();
}

// The line n lines after the first occurrence of `line` ("" when none).
inline std::string after(const std::string& out, const std::string& line, int n) {
  auto got = lines(out);
  for (std::size_t k = 0; k < got.size(); ++k)
    if (got[k] == line) return k + n < got.size() ? got[k + n] : "";
  return "";
}

// Number of lines of `out` equal to `line`.
inline int countof(const std::string& out, const std::string& line) {
  int n = 0;
  for (const auto& l : lines(out)) n += l == line;
  return n;
}

// Number of lines of `out` ending with `tail`.
inline int countsuffix(const std::string& out, const std::string& tail) {
  int n = 0;
  for (const auto& l : lines(out))
    n += l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0;
  return n;
}

// Number of occurrences of `part` anywhere in `text` (overlapping ones too).
inline int countsub(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

inline bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace qeltest
