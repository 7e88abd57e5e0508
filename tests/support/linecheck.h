// Console output checks shared by the tests: lines of a transcript and the
// search for given lines in order.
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

inline int countof(const std::string& out, const std::string& line) {
  int n = 0;
  for (const auto& l : lines(out)) n += l == line;
  return n;
}

}  // namespace qeltest
