// Table fields through the one field formatter, widened where needed.
#include "general/tabfield.h"

#include <cmath>
#include <string>

#include "system/fmt.h"

namespace qel {
namespace {
constexpr int widest = 64;   // holds any finite float in F format at a few decimals

std::string unpadded(const std::string& s) { return s.substr(s.find_first_not_of(' ')); }
}  // namespace

std::string tabreal(float x, int w, int d) {
  const std::string full = sys::fF(x, widest, d);
  const bool zero = std::isfinite(x) && full.find_first_of("123456789") == std::string::npos;
  const float v = zero ? 0.0f : x;
  const std::string s = sys::fF(v, w, d);
  if (s.find('*') == std::string::npos || !std::isfinite(v)) return s;
  return unpadded(sys::fF(v, widest, d));
}

std::string tabint(int v, int w) {
  const std::string s = std::to_string(v);
  return static_cast<int>(s.size()) > w ? s : sys::fI(v, w);
}

}  // namespace qel
