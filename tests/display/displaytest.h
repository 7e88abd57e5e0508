// Shared set-up of the display tests: small fault-slip sets of any type,
// loaded silently with their EG matrices.
#pragma once
#include <vector>

#include "fault/egfs.h"
#include "fault/fstype.h"
#include "general/mode.h"
#include "math/angles.h"
#include "support/testsupport.h"

namespace qel {

struct sdr {
  float strike, dip, rake;
};

inline const std::vector<sdr> three = {{0, 60, 90}, {45, 30, -45}, {120, 80, 180}};

// Rows (degrees) into plane 1 of the set, ids 11, 12, ...
inline void fillrows(const std::vector<sdr>& rows) {
  fsblk1_t& b = fsblk1;
  const int n = static_cast<int>(rows.size());
  for (int i = 1; i <= n; ++i) {
    const sdr& r = rows[static_cast<std::size_t>(i - 1)];
    b.rfs(i, b.jfsacol(b.ivazi(1))) = rad(r.strike);
    b.rfs(i, b.jfsacol(b.ivdip(1))) = rad(r.dip);
    if (b.lfsadri) b.rfs(i, b.jfsacol(b.ivrak(1))) = rad(r.rake);
    b.ifs(i, b.jfsacol(b.ivind)) = 10 + i;
  }
  b.nfs = n;
  fsblk2.titlefs = "Net test";
  fsblk2.filefs = "net.txt";
}

// A set of type id holding the rows, with its EG matrices (a set without
// rake gets those of its planes with the rakes given) and, for two-plane
// types, the second planes.
inline void loadset(int id, const std::vector<sdr>& rows) {
  qeltest::console quiet;
  fsblk1_t& b = fsblk1;
  int t = 0;
  fstype(t, mode_defaults);
  t = 100;
  fstype(t, mode_caller);
  fillrows(rows);
  const int n = b.nfs;
  sdr2egfs(1, 1, n);
  if (id == 100) return;
  const auto eg = b.egfs(1);
  t = id;
  fstype(t, mode_caller);
  fillrows(rows);
  if (!b.lfsadri) {
    b.egfs(1) = eg;
    return;
  }
  sdr2egfs(1, 1, n);
  if (b.nmultfs == 2) {
    p1eg2p2(&b.egfs(2)(1, 1, 1), &b.egfs(1)(1, 1, 1), n, mfs);
    egfs2sdr(2, 1, n);
  }
}

}  // namespace qel
