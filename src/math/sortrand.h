// The ascending index sort of real keys and the run's uniform random numbers
// (a fixed 32-bit linear congruential generator, never reseeded).
#pragma once
#include <cstdint>

namespace qel {

// ind(1..n) becomes a permutation with x(ind(1)) <= ... <= x(ind(n)); the keys
// are not changed. Equal keys end in the order the partitions leave them.
void ranind(int n, const float* x, int* ind);
// The same, where only positions 1..nfirst are wanted: they hold exactly what
// ranind leaves there; the later positions hold the other indices in an
// order of their own.
void ranindfirst(int n, const float* x, int* ind, int nfirst);
// Deepest level of the segment stack reached by the last call of ranind on
// the calling thread.
int ranindlevel();

// State of the generator: state := 69069 state + 1 (mod 2^32).
struct randblk {
  std::uint32_t state;
};
extern randblk randcom;
constexpr std::uint32_t randstart = 183608127u;

// iflag < 1: the next number, a multiple of 2^-24 in [0, 1). iflag >= 1: the
// sequence advances by one number and 0 is returned.
float rand(int iflag);

}  // namespace qel
