// Fault-slip reader: the first byte of the input picks the data type and
// column format, the rest up to the first NUL is the file, what follows the
// keyboard. The file is read once accepting every default, then the reader's
// dialogue runs on the keyboard part. When the reader returns, the set must
// be complete: a count within the capacity and every strike and rake in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fault/fsread.h"
#include "fault/fstype.h"
#include "fuzz/fscheck.h"
#include "fuzz/fuzzsupport.h"
#include "math/angles.h"

namespace {
using namespace qel;

struct pair {
  int id, fmt;
};
constexpr pair pairs[] = {{100, 1}, {110, 1}, {150, 1}, {300, 1}, {300, 2}, {313, 1}, {313, 2},
                          {320, 1}, {323, 1}, {400, 1}, {411, 1}, {400, 2}, {411, 2}};
constexpr int npairs = sizeof pairs / sizeof pairs[0];

pair chosen;

void start() {
  trigoset();
  int id = 0;
  fstype(id, 5);
  fsread0(5);
  id = chosen.id;
  fstype(id, 1);
  fsblk1.ifmtfsin = chosen.fmt;
}

void check() { qelfuzz::fscheck(); }

// Every default taken: blank lines answer the prompts and the pauses.
const std::string accept = "1000\nfaults.txt\n" + std::string(40, '\n') + "99\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  chosen = pairs[data[0] % npairs];
  std::string file, keyboard;
  qelfuzz::split(qelfuzz::text(data + 1, size - 1), file, keyboard);
  qelfuzz::writefile("faults.txt", file);
  qelfuzz::withconsole(accept, [] {
    start();
    fsread0(0);
    check();
  });
  qelfuzz::withconsole(keyboard, [] {
    start();
    fsread0(0);
    check();
  });
  return 0;
}
