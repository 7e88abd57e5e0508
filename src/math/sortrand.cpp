// Index sort by partition around the mean of each segment, with an explicit
// stack of segment boundaries, and the fixed random generator.
#include "math/sortrand.h"

#include <algorithm>

namespace qel {

randblk randcom{randstart};

namespace {

constexpr int stackdepth = 40;   // levels of the segment stack
thread_local int lastlevel = 0;   // of the last call on this thread

// Straight insertion of positions l..r of ind by their keys: finishes a
// segment the stack has no room left for.
void insertionsort(const float* x, int* ind, int l, int r) {
  for (int i = l + 1; i <= r; ++i) {
    const int v = ind[i - 1];
    int m = i - 1;
    while (m >= l && x[ind[m - 1] - 1] > x[v - 1]) {
      ind[m] = ind[m - 1];
      --m;
    }
    ind[m] = v;
  }
}

}  // namespace

// The current segment is positions l = nx(kx) to r = nx(kx - 1); each level
// of the stack stands for the right-hand remainder of a partitioned segment,
// and the left part is always sorted first, so once a segment starts beyond
// nfirst, every segment left does too.
void ranindfirst(int n, const float* x, int* ind, int nfirst) {
  auto key = [&](int pos) { return x[ind[pos - 1] - 1]; };
  for (int i = 1; i <= n; ++i) ind[i - 1] = i;
  lastlevel = 0;
  if (n <= 1) return;
  int nx[stackdepth + 1];
  nx[1] = n;
  nx[2] = 1;
  int kx = 2;
  lastlevel = kx;
  for (;;) {
    const int l = nx[kx], r = nx[kx - 1];
    if (l > nfirst) return;
    bool pop = l >= r;
    int j = r;
    if (!pop) {
      float sum = 0.0f;
      for (int i = l; i <= r; ++i) sum = sum + key(i);
      const float mean = sum / static_cast<float>(r - l + 1);
      // Partition: keys <= mean to l..j, keys > mean to j+1..r.
      bool done = false;
      for (int i = l; i <= r && !done; ++i) {
        if (key(i) <= mean) continue;
        int m = j;
        while (m > i && !(key(m) <= mean)) --m;
        if (m > i) {
          std::swap(ind[i - 1], ind[m - 1]);
          j = m - 1;
          done = !(i < j);
        } else {
          j = i - 1;
          done = true;
        }
      }
      pop = !done;   // no key above the mean: the segment counts as sorted
      if (done && l < j) {
        if (kx >= stackdepth) {
          insertionsort(x, ind, l, r);
          pop = true;
        } else {
          nx[kx + 1] = nx[kx];
          nx[kx] = j;
          ++kx;
          lastlevel = std::max(lastlevel, kx);
          continue;
        }
      }
    }
    if (pop) {
      --kx;
      if (kx <= 1) return;
    }
    nx[kx] = nx[kx] + 1;
  }
}

void ranind(int n, const float* x, int* ind) { ranindfirst(n, x, ind, n); }

int ranindlevel() { return lastlevel; }

// The upper 24 bits of the state as a fraction (exact in single precision).
float rand(int iflag) {
  randcom.state = 69069u * randcom.state + 1u;
  if (iflag >= 1) return 0.0f;
  return static_cast<float>(randcom.state >> 8) / 16777216.0f;
}

}  // namespace qel
