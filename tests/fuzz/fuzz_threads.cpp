// QEL_THREADS value: the input up to its first NUL is the environment value;
// the count read from it is always a usable thread count.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "system/threads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string value, rest;
  qelfuzz::split(qelfuzz::text(data, size), value, rest);
  const int hardware = rest.empty() ? 8 : static_cast<unsigned char>(rest[0]);
  const qel::sys::threadsetting s = qel::sys::threadsfrom(value.c_str(), hardware);
  if (s.count < 1 || s.count > 256 || (s.unreadable && s.count != 1)) std::abort();
  return 0;
}
