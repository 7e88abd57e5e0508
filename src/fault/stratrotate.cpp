// Back-rotation about the bedding. R = hrot(bedding strike, -bedding dip)
// turns the bedding's downward normal (sin a sin d, -cos a sin d, cos d) to
// (0, 0, 1); the same R acts on slip, in-plane vector and normal, so the
// slip stays in its plane and keeps its sense.
#include "fault/stratrotate.h"

#include "fault/egfs.h"
#include "math/matrix3.h"

namespace qel {

void stratrotate(float* azi2, float* dip2, float* rak2, float* eg2, const float* azi1,
                 const float* dip1, const float* rak1, const float* eg1, const float* azist,
                 const float* dipst, int ndat, int mdat) {
  (void)azi1;
  (void)dip1;
  (void)rak1;
  if (ndat < 1) return;
  for (int i = 0; i < ndat; ++i) {
    float r[9];
    hrot(r, azist[i], -dipst[i]);
    m33x33(eg2 + 9 * i, r, eg1 + 9 * i);
  }
  normegfs(eg2, ndat, mdat);
  eg2sdr(azi2, dip2, rak2, eg2, ndat, mdat);
}

}  // namespace qel
