// Numbers written into fixed-length texts, with a width chosen from the value
// and the room available, and the trimming used wherever a name is printed.
// Positions in texts count from 1.
#pragma once
#include <string>
#include <string_view>

#include "system/ftext.h"

namespace qel {

// i1 = first non-blank position, i2 = last (only the blank counts as blank).
// All-blank text of length L: i1 = i2 = L; empty text: i1 = 1, i2 = 0.
void textlen(int& i1, int& i2, std::string_view text);
// The text from i1 to i2 of textlen (the trimmed name).
std::string_view trimmed(std::string_view text);
// Characters of i in decimal form, a minus sign included.
void integlen(int& len, int i);
// ia written at the start of char; nchar = characters used.
void intg2char(textref chr, int& nchar, int mchar, int ia);
void carinm2(textref chr, int& nt, int m, int i);
// The characters intg2char writes for i in at most m characters, without
// the padding (a default name "Variable.12", a caption number).
std::string intgtext(int i, int m);
// x in fixed-point form fm.n / exponential form em.n.
void careafmpn(textref chr, int m, int n, float x);
void careaempn(textref chr, int m, int n, float x);
// x in fixed-point form in at most m characters, fewer decimals if needed.
void careafmp(textref chr, int& nt, int na, int m, float x);
void real2charf1(textref chr, int& nchar, int na, int mchar, float ra);
// x in exactly m characters, fixed-point or exponential from its magnitude.
void caream(textref chr, int m, float x);

}  // namespace qel
