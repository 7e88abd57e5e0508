// Constants of the rational arc cosine (single precision, given by their
// bit patterns): pi/2 split in a high and a low part, and the coefficients
// of the numerator and denominator in z (z = x^2, or (1 - |x|)/2 near +-1).
#pragma once
#include <bit>
#include <cstdint>

namespace qel::acosc {

constexpr float fbits(std::uint32_t u) { return std::bit_cast<float>(u); }

constexpr float pi = fbits(0x40490fda);
constexpr float pio2hi = fbits(0x3fc90fda);
constexpr float pio2lo = fbits(0x33a22168);
constexpr float ps0 = fbits(0x3e2aaaab);
constexpr float ps1 = fbits(0xbea6b090);
constexpr float ps2 = fbits(0x3e4e0aa8);
constexpr float ps3 = fbits(0xbd241146);
constexpr float ps4 = fbits(0x3a4f7f04);
constexpr float ps5 = fbits(0x3811ef08);
constexpr float qs1 = fbits(0xc019d139);
constexpr float qs2 = fbits(0x4001572d);
constexpr float qs3 = fbits(0xbf303361);
constexpr float qs4 = fbits(0x3d9dc62e);
constexpr float tiny = fbits(0x23000000);          // 2^-57: below it acos is pi/2
constexpr std::uint32_t highmask = 0xfffff000u;   // the high part of sqrt(z)

}  // namespace qel::acosc
