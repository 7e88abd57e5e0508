// Benchmark of the random tensor search: NTRY random tensors rated against
// NDATA synthetic two-plane data (focal mechanisms: random first planes,
// the auxiliary planes computed) under the best-plane choice, 5 kept, no
// page. Each pass searches on one thread and then on THREADS threads, from
// the same start of the generator; prints the time of the fastest pass of
// each, the speed-up, whether the kept tensors (every column, the axis
// matrices) are the same bits, and the best global error.
//
//   ransearch_bench [-t THREADS] [NTRY [NDATA [PASSES]]]
//   (defaults: every hardware thread, 1000000 1100 3)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "analysis/fsxstt.h"
#include "analysis/sfsinv4.h"
#include "analysis/sttransearch.h"
#include "fault/egfs.h"
#include "fault/fsrangene.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "histo/shstall.h"
#include "math/angles.h"
#include "math/sortrand.h"
#include "projection/stereo/sqelaxis.h"
#include "projection/stereo/sqelhst.h"
#include "projection/stereo/sqelplot.h"
#include "stress/stttype.h"
#include "system/threads.h"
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

// The kept rows: every real column and the axis matrices.
std::vector<float> kept() {
  const auto& t = sttblk1;
  std::vector<float> v;
  for (int i = 1; i <= t.nstt; ++i) {
    for (int c = 1; c <= mcolrstt; ++c) v.push_back(t.rstt(i, c));
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 3; ++r) v.push_back(t.sgstt(r, c, i));
  }
  return v;
}

bool samebits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  int threads = static_cast<int>(std::thread::hardware_concurrency());
  int a = 1;
  if (argc >= 3 && std::strcmp(argv[1], "-t") == 0) {
    threads = std::atoi(argv[2]);
    a = 3;
  }
  const int ntry = argc > a ? std::atoi(argv[a]) : 1000000;
  const int ndata = argc > a + 1 ? std::atoi(argv[a + 1]) : mfs;
  const int passes = argc > a + 2 ? std::atoi(argv[a + 2]) : 3;
  if (threads < 1 || ntry < 5 || ntry > nttrymax || ndata < 1 || ndata > mfs || passes < 1 || argc > a + 3) {
    std::fprintf(stderr, "usage: ransearch_bench [-t THREADS] [NTRY [NDATA [PASSES]]]\n");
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

  // One search on n threads from the generator's start: its seconds.
  const std::uint32_t start = randcom.state;
  auto search = [&](int n) {
    sys::setthreadcount(n);
    randcom.state = start;
    const auto t0 = std::chrono::steady_clock::now();
    sttranrun(pc, ifp);
    const std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
    return dt.count();
  };
  double best1 = 1e30, bestn = 1e30;
  bool same = true;
  for (int k = 0; k < passes; ++k) {
    best1 = std::min(best1, search(1));
    const std::vector<float> one = kept();
    bestn = std::min(bestn, search(threads));
    same = same && samebits(one, kept());
  }
  const auto& t = sttblk1;
  const auto rate = [&](double s) {
    std::printf("%.3f s, %.2f M tensors/s, %.1f M tensor-datum pairs/s\n", s, ntry / s / 1e6,
                static_cast<double>(ntry) * fsblk1.nfs / s / 1e6);
  };
  std::printf("data: %d, two planes, best plane (choice %d)\n", fsblk1.nfs, fsinvblk.ifp2inv);
  std::printf("tensors tried: %d, kept: %d (fastest of %d searches each)\n", ntry, t.nstt, passes);
  std::printf("1 thread: ");
  rate(best1);
  std::printf("%d threads: ", threads);
  rate(bestn);
  std::printf("speed-up: %.2f\n", best1 / bestn);
  std::printf("kept tensors and errors identical: %s\n", same ? "yes" : "NO");
  std::printf("best global error: %.3f deg\n", t.rstt(1, t.jsttacol(t.ivftm)));
  return same ? 0 : 1;
}
