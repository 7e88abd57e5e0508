// The misfit cube and the start-up set-up of its layer indices.
#include "analysis/fsxstt.h"

#include "general/console.h"
#include "general/mode.h"

namespace qel {

fsxsttblk_t fsxsttblk;

namespace {
constexpr procid id_sfsxstt{"sfsxstt    ", " 2.0", "12-06-2009"};
}

void sfsxstt(int intera) {
  if (!loadsdefaults(intera)) return;
  submenuhead(id_sfsxstt);
  wito({"INITIALIZING FAULT x TENSOR array"});
  auto& b = fsxsttblk;
  for (int p = 1; p <= 2; ++p) {
    b.kdrake(p) = 5 * p - 4;
    b.ktau(p) = 5 * p - 3;
    b.ksign(p) = 5 * p - 2;
    b.kprake(p) = 5 * p - 1;
    b.kr0match(p) = 5 * p;
  }
  b.kerror = 11;
}

}  // namespace qel
