// Random tensors: theta = 2pi u1, phi = acos(1 - u2) (cos phi uniform, so
// the axis along R column 3 is uniform over the lower hemisphere),
// psi = pi u3 - pi/2, r0 = u4. Sorting moves columns, not records.
#include "stress/sttrand.h"

#include <cmath>

#include "general/reorder.h"
#include "math/angles.h"
#include "math/sortrand.h"
#include "stress/stttype.h"

namespace qel {

void sttrand3(float* th, float* ph, float* ps, float* r0, int mt, int it1, int it2) {
  (void)mt;
  const angleradblk& a = anglerad;
  for (int i = it1; i <= it2; ++i) {
    const float u1 = rand(0), u2 = rand(0), u3 = rand(0), u4 = rand(0);
    th[i - 1] = a.pi2o1 * u1;
    ph[i - 1] = std::acos(1.0f - u2);
    ps[i - 1] = a.pi1o1 * u3 - a.pi1o2;
    r0[i - 1] = u4;
  }
}

void sttsort(int ns, int it2) {
  sttblk1_t& b = sttblk1;
  const auto col = [&b](int iv) { return b.jsttacol(iv); };
  const int moved[11] = {col(b.ivtheta),     col(b.ivphi),       col(b.ivpsi),
                         col(b.ivr0),        col(b.ivftm),       col(b.ivazstt(1)),
                         col(b.ivplstt(1)),  col(b.ivazstt(2)),  col(b.ivplstt(2)),
                         col(b.ivazstt(3)),  col(b.ivplstt(3))};
  int* order = b.istt.col(jisttorder);
  float* buffer = b.rstt.col(jrsttwork);
  ranindfirst(it2, b.rstt.col(col(b.ivftm)), order, ns);
  for (int c : moved) orderline(b.rstt.col(c), buffer, order, mstt, 1, ns, 1);
  ordercol(&b.sgstt(1, 1, 1), buffer, order, 9, mstt, 9, ns);
}

}  // namespace qel
