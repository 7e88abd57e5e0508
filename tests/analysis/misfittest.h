// Shared set-up of the misfit tests: the angle constants, the cube's layer
// indices and default settings loaded silently, a fault-slip set of a given
// type whose EG matrices are written directly (exact components), and a
// stress-tensor set of type 200 whose axis matrices are written directly.
#pragma once
#include <gtest/gtest.h>

#include <array>

#include "analysis/fsxstt.h"
#include "analysis/sfsinv4.h"
#include "fault/fstype.h"
#include "math/mathtest.h"
#include "stress/stttype.h"
#include "support/testsupport.h"

namespace qeltest {

// A vector given by its three components (North, East, Down).
using vec3 = std::array<float, 3>;

inline void misfitstart(int fsid, int nfs, int ntensor) {
  fillangles();
  console quiet;
  int id = 0;
  qel::fstype(id, 5);
  id = fsid;
  if (fsid != 0) qel::fstype(id, 1);
  qel::fsblk1.nfs = nfs;
  int is = 0;
  qel::stttype(is, 5);
  is = 200;
  qel::stttype(is, 1);
  qel::sttblk1.nstt = ntensor;
  qel::sfsxstt(5);
  float pc = 0;
  int a = 0, b = 0, c = 0;
  qel::sfsinv4(pc, a, b, c, 6, 5);
}

// EG matrix of datum i, plane p: columns slip, in-plane normal to the slip,
// plane normal.
inline void putegfs(int i, int p, vec3 slip, vec3 perp, vec3 normal) {
  for (int r = 1; r <= 3; ++r) {
    qel::fsblk1.egfs(p)(r, 1, i) = slip[r - 1];
    qel::fsblk1.egfs(p)(r, 2, i) = perp[r - 1];
    qel::fsblk1.egfs(p)(r, 3, i) = normal[r - 1];
  }
}

// Tensor j with axis matrix of columns S1, S2, S3 and ratio r0.
inline void puttensor(int j, vec3 s1, vec3 s2, vec3 s3, float r0) {
  auto& b = qel::sttblk1;
  const vec3 s[3] = {s1, s2, s3};
  for (int k = 1; k <= 3; ++k)
    for (int r = 1; r <= 3; ++r) b.sgstt(r, k, j) = s[k - 1][r - 1];
  b.rstt(j, b.jsttacol(b.ivr0)) = r0;
}
inline void putidentity(int j, float r0) { puttensor(j, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, r0); }

inline float cube(int i, int j, int k) { return qel::fsxsttblk.rfsxstt(i, j, k); }
inline float ftm(int j) { return qel::sttblk1.rstt(j, qel::sttblk1.jsttacol(qel::sttblk1.ivftm)); }

// The settings as the kernel reads them, set directly.
inline void settings(int ifp, int iftm, int iftmg, int nb) {
  auto& s = qel::fsinvblk;
  s.ifp2inv = ifp;
  s.iftm2inv = iftm;
  s.iftmg2inv = iftmg;
  s.nbfs2inv = nb;
}

}  // namespace qeltest
