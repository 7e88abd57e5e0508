// What every fault-slip reader must leave, whatever its input: a count
// within the capacity and every strike and rake in range (radians).
#pragma once
#include <cstdlib>

#include "fault/fstype.h"
#include "math/angles.h"

namespace qelfuzz {

inline void fscheck() {
  using namespace qel;
  const fsblk1_t& b = fsblk1;
  if (b.nfs < 0 || b.nfs > mfs) std::abort();
  if (b.itypfs == 0 || !b.lfsadi) return;
  const float slack = 1e-4f, twopi = anglerad.pi2o1, pi = anglerad.pi1o1;
  for (int ip = 1; ip <= b.nmultfs; ++ip) {
    for (int i = 1; i <= b.nfs; ++i) {
      const float az = b.rfs(i, b.jfsacol(b.ivazi(ip)));
      if (!(az >= 0.0f && az <= twopi + slack)) std::abort();
      if (!b.lfsadri) continue;
      const float rk = b.rfs(i, b.jfsacol(b.ivrak(ip)));
      if (!(rk >= -pi - slack && rk <= pi + slack)) std::abort();
    }
  }
}

}  // namespace qelfuzz
