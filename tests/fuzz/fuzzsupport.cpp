// Console, stop and scratch folder of the fuzz targets.
#include "fuzz/fuzzsupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "general/console.h"
#include "system/stop.h"
#include "system/units.h"

namespace qelfuzz {
namespace {
struct stopped {};
// The stop handler throws instead of ending the process, so a stop inside a target's body unwinds
// back to withconsole.
[[noreturn]] void throwstop(int) { throw stopped{}; }

// Unit closing and console start-up run with their output sent to a local sink, which drops it;
// the command-file hook is cleared so it cannot carry into the next run.
void reset() {
  qel::sys::ucloseall();
  std::ostringstream sink;
  qel::sys::setconsole(nullptr, &sink);
  qel::initsio();
  qel::setcmdfileeofhook(nullptr);
  qel::sys::setconsole(nullptr, nullptr);
}
}  // namespace

void withconsole(const std::string& keyboard, void (*body)(void*), void* arg) {
  scratch();
  // Resetting before and after the body means each run starts from the same console and unit
  // state.
  reset();
  std::istringstream in(keyboard);
  std::ostringstream out;
  qel::sys::setconsole(&in, &out);
  qel::sys::setexithandler(&throwstop);
  try {
    body(arg);
  } catch (const stopped&) {
  }
  qel::sys::setexithandler(nullptr);
  qel::sys::setconsole(nullptr, nullptr);
  reset();
}

const std::string& scratch() {
  // Never destroyed: the handler that removes the folder at exit needs it.
  static const std::string& dir = *new std::string([] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qelfuzzXXXXXX").string();
    const char* p = ::mkdtemp(tmpl.data());
    // If mkdtemp fails, the temp directory itself is used. Making it the current directory lets
    // relative file names land there.
    std::string d = p ? p : std::filesystem::temp_directory_path().string();
    std::filesystem::current_path(d);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
      std::filesystem::remove_all(scratch(), ec);
    });
    return d;
  }());
  return dir;
}

void writefile(const std::string& name, const std::string& bytes) {
  std::ofstream(scratch() + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

void split(const std::string& in, std::string& first, std::string& rest) {
  const auto p = in.find('\0');
  first = in.substr(0, p);
  // Without a NUL, all of the input is first and rest is empty; the NUL itself goes to neither.
  rest = p == std::string::npos ? std::string() : in.substr(p + 1);
}

}  // namespace qelfuzz
