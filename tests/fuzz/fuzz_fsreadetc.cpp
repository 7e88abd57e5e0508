// Field-notebook fault tables: quadrant notation in faille columns or free
// format, and dip direction, trend and plunge (see fsreadfuzz.h for the
// layout of an input). Every box is let pass. When the reader returns, the
// set must be complete: a count within the capacity, every strike and rake
// in range, finite dips.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fscheck.h"
#include "fuzz/fsreadfuzz.h"

namespace {
using namespace qel;

constexpr qelfuzz::fspair pairs[] = {{100, 3}, {100, 4}, {100, 5}, {150, 3}, {400, 3}, {400, 4}};

void check() {
  qelfuzz::fscheck();
  const fsblk1_t& b = fsblk1;
  if (b.itypfs == 0) return;
  for (int i = 1; i <= b.nfs; ++i)
    if (!std::isfinite(b.rfs(i, b.jfsacol(b.ivdip(1))))) std::abort();
}

// Every default taken: empty lines answer the prompts and the pauses.
const std::string accept = "1000\nfaults.txt\n" + std::string(400, '\n') + "99\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qelfuzz::fsreadinput(data, size, pairs, "faults.txt", accept, check);
  return 0;
}
