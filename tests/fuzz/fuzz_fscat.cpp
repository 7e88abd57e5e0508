// Fault-slip catalogue readers: the first byte of the input picks the data
// type and format (CMT dek and ndk, FPFIT, HASH, Geoframe), the rest is the
// file, read with every pause answered. When the reader returns, the set
// must be complete: a count within the capacity, every strike and rake in
// range and every stored value finite.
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
constexpr pair pairs[] = {{300, 3}, {313, 3}, {313, 4}, {313, 5}, {313, 6}, {411, 3}};
constexpr int npairs = sizeof pairs / sizeof pairs[0];

pair chosen;

// The set complete, every stored value finite.
void check() {
  qelfuzz::fscheck();
  const fsblk1_t& b = fsblk1;
  if (b.itypfs == 0) return;
  for (int i = 1; i <= b.nfs; ++i)
    for (int v = 1; v <= b.nvarfs; ++v)
      if (!std::isfinite(b.rfs(i, b.jfsacol(v)))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  chosen = pairs[data[0] % npairs];
  qelfuzz::withcatalogue(data, size, [] {
    trigoset();
    int id = 0;
    fstype(id, 5);
    fsread0(5);
    id = chosen.id;
    fstype(id, 1);
    fsblk1.ifmtfsin = chosen.fmt;
    fsread0(0);
    check();
  });
  return 0;
}
