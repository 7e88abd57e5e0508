// Field formatter: the first bytes choose a field and its width and decimals,
// the next four are the value; every field is exactly as wide as asked.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "system/fmt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qel::sys;
  if (size < 7) return 0;
  const int kind = data[0] % 6;
  const int w = 1 + data[1] % 40;
  const int d = data[2] % (w + 1);
  float x;
  int v;
  std::memcpy(&x, data + 3, 4);
  std::memcpy(&v, data + 3, 4);
  std::string f;
  switch (kind) {
    case 0: f = fI(v, w); break;
    case 1: f = fF(x, w, d); break;
    case 2: f = fE(x, w, d); break;
    case 3: f = fG(x, w, d); break;
    case 4: f = fL(v & 1, w); break;
    default: f = fA(std::string(reinterpret_cast<const char*>(data + 3), size - 3), w); break;
  }
  if (static_cast<int>(f.size()) != w) std::abort();
  return 0;
}
