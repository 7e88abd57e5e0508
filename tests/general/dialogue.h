// Shared set-up of the dialogue tests: console state at its start values,
// console on strings.
#pragma once
#include <string>
#include <vector>

#include "general/console.h"
#include "support/testsupport.h"

namespace qeltest {

// Start values of the console state, without the start-up listing.
inline void resetconsole() {
  console quiet;
  qel::initsio();
  qel::setcmdfileeofhook(nullptr);
}

inline std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> r;
  std::size_t b = 0;
  while (b < s.size()) {
    std::size_t e = s.find('\n', b);
    if (e == std::string::npos) e = s.size();
    r.push_back(s.substr(b, e - b));
    b = e + 1;
  }
  return r;
}

}  // namespace qeltest
