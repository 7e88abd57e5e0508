// The error-level colour scale and its level rule.
#include "analysis/fsxsttparam1.h"

namespace qel {

fsxsttparam1_t fsxsttparam1;

void loadfsxsttparam1() {
  fsxsttparam1_t& p = fsxsttparam1;
  constexpr int colours[mlevel + 1] = {7, 4, 6, 3, 8};   // yellow, blue, magenta, green, grey20
  constexpr float bounds[mlevel + 1] = {0.0f, 5.0f, 15.0f, 30.0f, 180.001f};
  p.nlevel = mlevel;
  for (int k = 0; k <= mlevel; ++k) {
    p.ivaluelevel(k) = colours[k];
    p.rvaluelevel(k) = bounds[k];
  }
  p.icolorcode = 2;
  p.icolornp(1) = 4;   // blue
  p.icolornp(2) = 2;   // red
}

int fsxsttlevel(float e) {
  const fsxsttparam1_t& p = fsxsttparam1;
  if (e < p.rvaluelevel(0)) return 0;
  const int n = p.nlevel < mlevel ? p.nlevel : mlevel;
  for (int k = 1; k <= n; ++k)
    if (e <= p.rvaluelevel(k)) return k;   // NaN never passes: level 0
  return 0;
}

}  // namespace qel
