// Principal-axis matrices and axis azimuths and plunges of the tensors of the
// stress-tensor set. Direction cosines of azimuth a and plunge p:
// (cos a cos p, sin a cos p, sin p).
#include "stress/sg2ap2.h"

#include "general/boxes.h"
#include "general/console.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/matrix3.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {

using sys::fF;
using sys::fI;

namespace {

constexpr procid id_ap132sg{"ap132sg    ", " 1.0", "21-04-2009"};

// |S3 x S1| outside these bounds: S1 and S3 are reported as not perpendicular.
constexpr float perpmin = 0.9f;
constexpr float perpmax = 1.1f;

// Storage columns of the azimuth and plunge of S1, S2, S3.
struct axiscols {
  int az[3], pl[3];
};

axiscols lookaxes() {
  const sttblk1_t& b = sttblk1;
  axiscols c{};
  for (int k = 1; k <= 3; ++k) {
    c.az[k - 1] = b.jsttacol(b.ivazstt(k));
    c.pl[k - 1] = b.jsttacol(b.ivplstt(k));
  }
  return c;
}

float* axis(int k, int i) { return &sttblk1.sgstt(1, k, i); }

// Column k of the matrix of tensor i from the azimuth and plunge of Sk.
void axisfromap(const axiscols& c, int k, int i) {
  sttblk1_t& b = sttblk1;
  float* s = axis(k, i);
  ll2ccn(s, s + 1, s + 2, &b.rstt(i, c.az[k - 1]), &b.rstt(i, c.pl[k - 1]), 1);
}

}  // namespace

void ap2sg2(int it1, int it2) {
  const axiscols c = lookaxes();
  for (int i = it1; i <= it2; ++i)
    for (int k = 1; k <= 3; ++k) axisfromap(c, k, i);
}

void ap132sg(int it1, int it2) {
  const axiscols c = lookaxes();
  for (int i = it1; i <= it2; ++i) {
    axisfromap(c, 1, i);
    axisfromap(c, 3, i);
    float* s2 = axis(2, i);
    vecprod3d(s2, axis(3, i), axis(1, i), 1);
    float n;
    vecnorm(&n, s2, 3, 1);
    if (n < perpmin || n > perpmax) {
      errorhead(id_ap132sg);
      wito({"S2 = S3 x S1"});
      wito({"index =", fI(i, 6)});
      wito({"||S2|| =", fF(n, 10, 5)});
      wito({"=> S3 & S1 ARE NOT PERPENDICULAR"});
      if (n == 0.0f) {
        wito({"=> S3 // S1 OR S1 = 0 OR S3 = 0 ?"});
        wito({"=> RESETTING SG = I"});
        identity(axis(1, i));
        errortail00();
        continue;
      }
      wito({"=> CORRECTING S2 = S2/||S2||"});
      errortail00();
    }
    for (int j = 0; j < 3; ++j) s2[j] = s2[j] / n;
  }
}

void sg2ap2(int it1, int it2) {
  if (it1 > it2) return;
  sttblk1_t& b = sttblk1;
  const axiscols c = lookaxes();
  for (int i = it1; i <= it2; ++i) {
    for (int k = 1; k <= 3; ++k) {
      const float* s = axis(k, i);
      cc2lln(&b.rstt(i, c.az[k - 1]), &b.rstt(i, c.pl[k - 1]), s, s + 1, s + 2, 1);
    }
  }
  const float fullturn = rad(360.0f);
  for (int k = 0; k < 3; ++k) {
    float* az = b.rstt.col(c.az[k], it1);
    modulr(az, az, fullturn, it2 - it1 + 1);
  }
}

}  // namespace qel
