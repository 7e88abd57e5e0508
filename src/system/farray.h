// Fixed-size arrays with 1-based, bounds-checked indexing and column-major
// storage (first index fastest), so a column from a given row is contiguous.
// No heap: every array lives inside its owner.
#pragma once
#include <cstddef>

namespace qel {

[[noreturn]] void boundsfault(int index, int lo, int hi);

inline void farrcheck(int i, int n) {
  if (__builtin_expect(i < 1 || i > n, 0)) boundsfault(i, 1, n);
}

template <class T, int N>
struct farr {
  static_assert(N > 0);
  T a_[N];
  static constexpr int size = N;
  T& operator()(int i) { farrcheck(i, N); return a_[i - 1]; }
  const T& operator()(int i) const { farrcheck(i, N); return a_[i - 1]; }
  // Pointer to element i (1-based); i may be N+1 for an end pointer.
  T* ptr(int i = 1) { if (i != N + 1) farrcheck(i, N); return a_ + (i - 1); }
  const T* ptr(int i = 1) const { if (i != N + 1) farrcheck(i, N); return a_ + (i - 1); }
  void fill(const T& v) { for (auto& x : a_) x = v; }
};

template <class T, int N1, int N2>
struct farr2 {
  static_assert(N1 > 0 && N2 > 0);
  T a_[N1 * N2];
  static constexpr int rows = N1, cols = N2;
  T& operator()(int i, int j) { farrcheck(i, N1); farrcheck(j, N2); return a_[(j - 1) * N1 + (i - 1)]; }
  const T& operator()(int i, int j) const { farrcheck(i, N1); farrcheck(j, N2); return a_[(j - 1) * N1 + (i - 1)]; }
  // Contiguous slice of column j from row i0 on.
  T* col(int j, int i0 = 1) { farrcheck(j, N2); farrcheck(i0, N1); return a_ + (j - 1) * N1 + (i0 - 1); }
  const T* col(int j, int i0 = 1) const { farrcheck(j, N2); farrcheck(i0, N1); return a_ + (j - 1) * N1 + (i0 - 1); }
  void fill(const T& v) { for (auto& x : a_) x = v; }
};

template <class T, int N1, int N2, int N3>
struct farr3 {
  static_assert(N1 > 0 && N2 > 0 && N3 > 0);
  T a_[N1 * N2 * N3];
  T& operator()(int i, int j, int k) {
    farrcheck(i, N1); farrcheck(j, N2); farrcheck(k, N3);
    return a_[((k - 1) * N2 + (j - 1)) * N1 + (i - 1)];
  }
  const T& operator()(int i, int j, int k) const {
    farrcheck(i, N1); farrcheck(j, N2); farrcheck(k, N3);
    return a_[((k - 1) * N2 + (j - 1)) * N1 + (i - 1)];
  }
  T* col(int j, int k, int i0 = 1) {
    farrcheck(i0, N1); farrcheck(j, N2); farrcheck(k, N3);
    return a_ + ((k - 1) * N2 + (j - 1)) * N1 + (i0 - 1);
  }
  void fill(const T& v) { for (auto& x : a_) x = v; }
};

// Fixed array with indices LO..HI (tables indexed from 0, for example).
template <class T, int LO, int HI>
struct farrb {
  static_assert(HI >= LO);
  T a_[HI - LO + 1];
  static constexpr int lo = LO, hi = HI;
  T& operator()(int i) { check(i); return a_[i - LO]; }
  const T& operator()(int i) const { check(i); return a_[i - LO]; }
  T* ptr(int i = LO) { check(i); return a_ + (i - LO); }
  const T* ptr(int i = LO) const { check(i); return a_ + (i - LO); }
  void fill(const T& v) { for (auto& x : a_) x = v; }

 private:
  static void check(int i) {
    if (__builtin_expect(i < LO || i > HI, 0)) boundsfault(i, LO, HI);
  }
};

}  // namespace qel
