// Stress-tensor catalogue and P,T-axis readers: the first byte of the input
// picks the type and format (CMT ndk and dek, P,T files of types 250 and
// 253), the rest is the file, read with every pause answered. When the
// reader returns, the set must be complete: a count within the capacity and
// every angle finite and in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "math/angles.h"
#include "stress/sttread0.h"
#include "stress/stttype.h"

namespace {
using namespace qel;

struct pair {
  int id, fmt;
};
constexpr pair pairs[] = {{253, 2}, {253, 3}, {250, 2}, {253, 4}};
constexpr int npairs = sizeof pairs / sizeof pairs[0];

pair chosen;

void check() {
  const sttblk1_t& b = sttblk1;
  if (b.nstt < 0 || b.nstt > mstt) std::abort();
  if (b.itypstt == 0) return;
  const float slack = 1e-4f, twopi = anglerad.pi2o1, halfpi = anglerad.pi1o2;
  for (int i = 1; i <= b.nstt; ++i) {
    for (int v = 1; v <= b.nvarstt; ++v)
      if (!std::isfinite(b.rstt(i, b.jsttacol(v)))) std::abort();
    for (int k = 1; k <= 3; ++k) {
      const float az = b.rstt(i, b.jsttacol(b.ivazstt(k)));
      const float pl = b.rstt(i, b.jsttacol(b.ivplstt(k)));
      if (!(az >= 0.0f && az <= twopi + slack)) std::abort();
      if (!(pl >= -halfpi - slack && pl <= halfpi + slack)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  chosen = pairs[data[0] % npairs];
  qelfuzz::withcatalogue(data, size, [] {
    trigoset();
    int id = 0;
    stttype(id, 5);
    sttread0(5);
    id = chosen.id;
    stttype(id, 1);
    sttblk1.ifmtsttin = chosen.fmt;
    sttread0(0);
    check();
  });
  return 0;
}
