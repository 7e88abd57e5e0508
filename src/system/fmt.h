// Fixed-width fields of the old formatted output: Iw, Fw.d, Ew.d, Gw.d, Lw,
// Aw. A number too wide for its field fills it with '*'. A value that is not
// finite is written "NaN", "Inf" or "-Inf" right-aligned (or '*' when narrow).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace qel::sys {

std::string fI(int v, int w);
std::string fF(float x, int w, int d);
std::string fE(float x, int w, int d);
std::string fG(float x, int w, int d);
std::string fL(bool v, int w);
// Text in w columns: right-aligned when shorter, its first w characters when
// longer.
std::string fA(std::string_view s, int w);
std::string blanks(int n);
std::string repeat(char c, int n);

// A line of items, each preceded by one blank (the console line rule).
std::string items(std::initializer_list<std::string_view> its);
// Writes such a line on unit iu.
void wline(int iu, std::initializer_list<std::string_view> its);

}  // namespace qel::sys
