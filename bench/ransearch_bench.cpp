// Benchmark of the random tensor search: NTRY random tensors rated against
// NDATA synthetic two-plane data (focal mechanisms: random first planes,
// the auxiliary planes computed) under the best-plane choice, 5 kept, no
// page; prints the time of the fastest of PASSES searches and the best
// global error. One thread.
//
//   ransearch_bench [NTRY [NDATA [PASSES]]]     (defaults 1000000 1100 3)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "analysis/fsxstt.h"
#include "analysis/sfsinv4.h"
#include "analysis/sttransearch.h"
#include "fault/egfs.h"
#include "fault/fsrangene.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "histo/shstall.h"
#include "math/angles.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "stress/stttype.h"
#include "system/units.h"

using namespace qel;

namespace {

constexpr int quietunit = 98;   // the program's messages go here
constexpr int bestplane = 4;

void makefaults(int n) {
  int id = 0;
  fstype(id, 5);
  id = 300;
  fstype(id, 1);
  auto& b = fsblk1;
  const auto col = [&b](int iv) { return b.rfs.col(b.jfsacol(iv)); };
  fsrand3(col(b.ivazi(1)), col(b.ivdip(1)), col(b.ivrak(1)), mfs, 1, n);
  b.nfs = n;
  sdr2egfs(1, 1, n);
  p1eg2p2(&b.egfs(2)(1, 1, 1), &b.egfs(1)(1, 1, 1), n, mfs);
  egfs2sdr(2, 1, n);
  for (int i = 1; i <= n; ++i) b.ifs(i, b.jfsacol(b.ivind)) = i;
}

}  // namespace

int main(int argc, char** argv) {
  const int ntry = argc >= 2 ? std::atoi(argv[1]) : 1000000;
  const int ndata = argc >= 3 ? std::atoi(argv[2]) : mfs;
  const int passes = argc >= 4 ? std::atoi(argv[3]) : 3;
  if (ntry < 5 || ntry > nttrymax || ndata < 1 || ndata > mfs || passes < 1) {
    std::fprintf(stderr, "usage: ransearch_bench [NTRY [NDATA [PASSES]]]\n");
    return 2;
  }
  sys::uopen(quietunit, "/dev/null", "unknown");
  iocom.iti = iocom.itier = keyboard_unit;
  iocom.ito = iocom.itoer = quietunit;
  iocom.lcrerr = false;
  trigoset();
  int imodif = 0;
  shstall(imodif, 5);
  sqelplot(5);
  sqelaxis(5);
  sqelhst(5);
  sfsxstt(5);
  int id = 0;
  stttype(id, 5);
  makefaults(ndata);
  float pc = 100.0f;
  int iftmg = 1, ifp = bestplane, iftm = 1;
  sfsinv4(pc, iftmg, ifp, iftm, quietunit, 5);
  pc = 100.0f;
  iftmg = 1;
  ifp = bestplane;
  iftm = 1;
  sfsinv4(pc, iftmg, ifp, iftm, quietunit, 1);
  sttransearch(5);
  sttransearchcom.nttry1 = ntry;
  sttransearchcom.ntsave1 = 5;
  sttransearchcom.ipld = 0;

  double best = 1e30;
  for (int k = 0; k < passes; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    sttranrun(pc, ifp);
    const std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
    best = std::min(best, dt.count());
  }
  const auto& t = sttblk1;
  std::printf("data: %d, two planes, best plane (choice %d)\n", fsblk1.nfs, fsinvblk.ifp2inv);
  std::printf("tensors tried: %d, kept: %d\n", ntry, t.nstt);
  std::printf("search: %.3f s (fastest of %d), %.2f M tensors/s, %.1f M tensor-datum pairs/s\n", best, passes,
              ntry / best / 1e6, static_cast<double>(ntry) * fsblk1.nfs / best / 1e6);
  std::printf("best global error: %.3f deg\n", t.rstt(1, t.jsttacol(t.ivftm)));
  return 0;
}
