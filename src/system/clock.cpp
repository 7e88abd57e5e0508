// Clock with the reproducible-build override; fixed user and host texts.
#include "system/clock.h"

#include <cstdlib>
#include <ctime>

#include "system/freeread.h"

namespace qel::sys {

datetime now() {
  std::time_t t = std::time(nullptr);
  bool fixed = false;
  if (const char* e = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    long long v = std::strtoll(e, &end, 10);
    // Only text that is wholly decimal digits and not negative overrides the clock; empty text,
    // "12x" or "-5" leaves the real time in use.
    if (end != e && *end == '\0' && v >= 0) { t = static_cast<std::time_t>(v); fixed = true; }
  }
  std::tm tm{};
  if (fixed) gmtime_r(&t, &tm);
  else localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, so both are shifted to calendar values.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string username() { return "Windows user"; }
std::string hostname() { return "WindowsOS-ix86"; }

}  // namespace qel::sys
