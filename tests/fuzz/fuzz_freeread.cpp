// Free-format reader: the first line of the input is read into an integer, a
// real, a logical and a text; the further lines feed a read that goes on.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzzsupport.h"
#include "system/freeread.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qel;
  const std::string in = qelfuzz::text(data, size);
  const auto nl = in.find('\n');
  const std::string_view first = std::string_view(in).substr(0, nl);
  std::string_view rest = nl == std::string::npos ? std::string_view() : std::string_view(in).substr(nl + 1);
  int i = 0;
  float r = 0;
  bool l = false;
  ftext<20> t;
  sys::freeread(first, {i, r, l, t});
  sys::linesource more = [&rest](std::string& line) {
    if (rest.empty()) return sys::rdst::eof;
    const auto p = rest.find('\n');
    line.assign(rest.substr(0, p));
    rest = p == std::string_view::npos ? std::string_view() : rest.substr(p + 1);
    return sys::rdst::ok;
  };
  float a[6] = {};
  sys::freeread(first, more, {a[0], a[1], a[2], a[3], a[4], a[5], t, i});
  int iv = 0;
  float rv = 0;
  bool lv = false;
  sys::parseint(first, iv);
  sys::parsereal(first, rv);
  sys::parselogical(first, lv);
  return 0;
}
