// EG matrices of fault planes: building them from the angles of a plane of
// the fault-slip set, the way back to angles, auxiliary planes and the turn
// of upward normals into downward ones. se33(eg, i, j, k) is component i of
// column j of matrix k.
#include "fault/egfs.h"

#include <algorithm>

#include "fault/fstype.h"
#include "math/angles.h"
#include "math/euler.h"

namespace qel {

namespace {

// Storage columns of the strike, dip and rake of plane ip.
struct sdrcols {
  int az, dip, rake;
};

sdrcols planecols(int ip) {
  const fsblk1_t& b = fsblk1;
  return {b.jfsacol(b.ivazi(ip)), b.jfsacol(b.ivdip(ip)), b.jfsacol(b.ivrak(ip))};
}

// Rows i0..i0+n-1 must lie in the set's arrays.
void checkrows(int i0, int n) {
  farrcheck(i0, mfs);
  farrcheck(i0 + n - 1, mfs);
}

float* egfrom(int ip, int i0) { return &fsblk1.egfs(ip)(1, 1, i0); }

// Matrix k with columns 1 and 3 negated, into out (column 2 copied).
void flipslipnormal(float* out, const float* in, int k) {
  float* o = out + (k - 1) * 9;
  const float* a = in + (k - 1) * 9;
  for (int i = 0; i < 3; ++i) {
    o[i] = -a[i];
    o[3 + i] = a[3 + i];
    o[6 + i] = -a[6 + i];
  }
}

}  // namespace

void sdr2egfs(int ip, int i0, int n) {
  if (n < 1) return;
  checkrows(i0, n);
  fsblk1_t& b = fsblk1;
  const sdrcols c = planecols(ip);
  for (int i = i0; i < i0 + n; ++i) b.rfs(i, jrfswork1) = -b.rfs(i, c.rake);
  eu2se123(egfrom(ip, i0), b.rfs.col(c.az, i0), b.rfs.col(c.dip, i0), b.rfs.col(jrfswork1, i0), n,
           mfs - i0 + 1);
}

void egfs2sdr(int ip, int i0, int n) {
  if (n < 1) return;
  checkrows(i0, n);
  fsblk1_t& b = fsblk1;
  const sdrcols c = planecols(ip);
  eg2sdr(b.rfs.col(c.az, i0), b.rfs.col(c.dip, i0), b.rfs.col(c.rake, i0), egfrom(ip, i0), n,
         mfs - i0 + 1);
}

// Euler angles (strike, dip, -rake) of the matrices; the rake is the negated
// third angle; strike into [0, 2pi), rake into (-pi, pi].
void eg2sdr(float* az, float* dip, float* rake, float* eg, int n, int m) {
  if (n < 1) return;
  se1232eu(az, dip, rake, eg, n, m);
  for (int i = 0; i < n; ++i) rake[i] = -rake[i];
  const float fullturn = rad(360.0f);
  modulr(az, az, fullturn, n);
  moducr(rake, rake, fullturn, n);
}

// New columns (n, -b, s) when the slip s points down or is horizontal,
// (-n, -b, -s) when it points up: the new normal points down and the frame
// stays right-handed.
void p1eg2p2(float* eg2, const float* eg1, int np, int mp) {
  (void)mp;
  for (int k = 1; k <= np; ++k) {
    const float sgn = se33(eg1, 3, 1, k) >= 0.0f ? 1.0f : -1.0f;
    float t[9];
    for (int i = 1; i <= 3; ++i) {
      t[i - 1] = sgn * se33(eg1, i, 3, k);
      t[3 + i - 1] = -se33(eg1, i, 2, k);
      t[6 + i - 1] = sgn * se33(eg1, i, 1, k);
    }
    std::copy(t, t + 9, &se33(eg2, 1, 1, k));
  }
}

void normegfs(float* eg, int n, int m) {
  (void)m;
  for (int k = 1; k <= n; ++k)
    if (se33(eg, 3, 3, k) < 0.0f) flipslipnormal(eg, eg, k);
}

void eg2eg3up(float* eg2, const float* eg1, int np, int mp) {
  (void)mp;
  for (int k = 1; k <= np; ++k)
    if (se33(eg1, 3, 3, k) < 0.0f) flipslipnormal(eg2, eg1, k);
}

}  // namespace qel
