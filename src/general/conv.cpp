// Numbers written into fixed texts with a width chosen from the value and the
// room available; impossible requests are reported and leave a filler ("9" in
// every available position, or "X" and blanks).
#include "general/conv.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {
namespace {
using sys::fF;
using sys::fI;

constexpr procid id_intg2char{"intg2char  ", "", ""};
constexpr procid id_careafmpn{"careafmpn  ", "", ""};
constexpr procid id_careaempn{"careaempn  ", "", ""};
constexpr procid id_real2charf1{"real2charf1", " 1.0", ""};

// "9" in positions 1 to mchar, the rest of the text left as it was.
void fillnines(textref chr, int mchar) {
  for (int i = 1; i <= mchar && i <= chr.n; ++i) chr(i) = '9';
}

// The short frame careafmp and caream write on standard output, no pause.
void starframe(std::initializer_list<std::string_view> body) {
  const int out = screen_unit;
  sys::wline(out, {sys::repeat('*', 27)});
  for (auto s : body) sys::uwriteline(out, " " + std::string(s));
  sys::wline(out, {"*** => fill with X      ***"});
  sys::wline(out, {sys::repeat('*', 27)});
}

// Integer digits of a value whose width rule holds: the truncated base-10
// logarithm plus one.
int intdigits(float a) { return static_cast<int>(std::log10(a)) + 1; }

// Integer digits d and width nt of x written with na decimals: a unit of the
// last decimal (a little more) on either side of x decides the digits, with
// room for the sign and the point. False when no case holds (x not a number).
bool fixedwidth(float x, int na, int& d, int& nt) {
  const float e = std::pow(10.0f, static_cast<float>(-na)) + 1e-7f;
  const float xlo = x - e, xhi = x + e;
  if (xhi <= -1.0f) {
    d = intdigits(std::fabs(xlo));
    nt = d + na + 2;
  } else if (x < 0.0f) {
    d = 1;
    nt = na + 3;
  } else if (xlo < 1.0f) {
    d = 1;
    nt = na + 2;
  } else if (xlo >= 1.0f) {
    d = intdigits(xhi);
    nt = d + na + 1;
  } else {
    return false;
  }
  return true;
}

// Decimals left when the width nt must fit in m columns (nt is cut to m).
int decimalsfor(int& nt, int m, int d, int na) {
  if (nt <= m) return na;
  nt = m;
  return m - d - 2;
}

// Error box of the "9" filler (intg2char, real2charf1).
void ninesbox(const procid& id, std::string_view cannot, int mchar) {
  errorhead(id);
  wito({cannot});
  wito({"with only ", fI(mchar, 20), "digits"});
  wito({"==> NEED LONGER CHARACTER STRING"});
  wito({"==> fill with 9 and set nchar =", fI(mchar, 20)});
  errortail00();
}

// Error box of an invalid format request, then "X" and blanks.
void invalidformat(textref chr, const procid& id, const char* what, int m, int n) {
  errorhead(id);
  wito({"m =", fI(m, 10), "n =", fI(n, 10)});
  wito({what});
  wito({" ===> fill with X"});
  errortail00();
  chr.assign("X");
}
}  // namespace

void textlen(int& i1, int& i2, std::string_view text) {
  i1 = 1;
  i2 = static_cast<int>(text.size());
  while (i1 < i2 && text[i1 - 1] == ' ') ++i1;
  while (i1 < i2 && text[i2 - 1] == ' ') --i2;
}

std::string_view trimmed(std::string_view text) {
  int i1 = 0, i2 = 0;
  textlen(i1, i2, text);
  if (i2 < i1) return {};
  return text.substr(i1 - 1, i2 - i1 + 1);
}

void integlen(int& len, int i) {
  long long a = i;   // the most negative integer has no positive counterpart
  len = a < 0 ? 2 : 1;
  if (a < 0) a = -a;
  while (a >= 10) {
    a /= 10;
    ++len;
  }
}

void intg2char(textref chr, int& nchar, int mchar, int ia) {
  integlen(nchar, ia);
  if (nchar > mchar) {
    ninesbox(id_intg2char, sys::items({"Cannot write integer =", fI(ia, 20)}).substr(1), mchar);
    fillnines(chr, mchar);
    nchar = mchar;
    return;
  }
  chr.assign(fI(ia, nchar));
}

void carinm2(textref chr, int& nt, int m, int i) { intg2char(chr, nt, m, i); }

std::string intgtext(int i, int m) {
  std::string c(static_cast<std::size_t>(std::max(m, 1)), ' ');
  int n = 0;
  intg2char(textref(c.data(), m), n, m, i);
  c.resize(static_cast<std::size_t>(std::max(0, std::min(n, m))));
  return c;
}

void careafmpn(textref chr, int m, int n, float x) {
  if (!(m >= 1 && m <= 99 && n < m)) {
    invalidformat(chr, id_careafmpn, "fm.n is not a valid format", m, n);
    return;
  }
  chr.assign(fF(x, m, n));
}

void careaempn(textref chr, int m, int n, float x) {
  if (!(m >= 7 && m <= 99 && n <= m - 7)) {
    invalidformat(chr, id_careaempn, "em.n is not a valid format", m, n);
    return;
  }
  chr.assign(sys::fE(x, m, n));
}

void careafmp(textref chr, int& nt, int na, int m, float x) {
  if (!std::isfinite(x)) {   // no usable width: the invalid-format report
    nt = 0;
    careafmpn(chr, nt, na, x);
    return;
  }
  int d = 0;
  fixedwidth(x, na, d, nt);   // x is finite: a case holds
  const int dec = decimalsfor(nt, m, d, na);
  if (dec >= 0) {
    careafmpn(chr, nt, dec, x);
    return;
  }
  starframe({"*** ERROR in careafmp   ***",
             sys::items({"*** Cannot write x =", fF(x, 30, 5)}).substr(1),
             sys::items({"*** with only ", std::to_string(m), "digits"}).substr(1)});
  chr.assign("X");
}

void real2charf1(textref chr, int& nchar, int na, int mchar, float ra) {
  if (std::isinf(ra)) {   // no usable width: the invalid-format report
    nchar = 0;
    careafmpn(chr, nchar, na, ra);
    return;
  }
  int d = 0;
  if (!fixedwidth(ra, na, d, nchar)) {   // not a number
    d = 4;
    nchar = na + 5;
    errorhead(id_real2charf1);
    wito({"Cannot get size of real =", fF(ra, 30, 5)});
    wito({"set n before =", fI(4, 20), "set nchar =", fI(nchar, 20)});
    wito({"Watch for NaN or +/-Inf in output ?"});
    errortail00();
  }
  const int dec = decimalsfor(nchar, mchar, d, na);
  if (dec >= 0) {
    careafmpn(chr, nchar, dec, ra);
    return;
  }
  ninesbox(id_real2charf1, sys::items({"Cannot write real =", fF(ra, 30, 5)}).substr(1), mchar);
  fillnines(chr, mchar);
}

void caream(textref chr, int m, float x) {
  if (m < 3) {
    starframe({"*** ERROR in caream     ***",
               sys::items({"*** m =", std::to_string(m), "need m >", std::to_string(2)}).substr(1)});
    chr.assign("X");
    return;
  }
  if (!std::isfinite(x)) {   // "NaN", "Inf" or "-Inf" right-aligned
    chr.assign(fF(x, m, 0));
    return;
  }
  if (x == 0.0f) {
    chr.assign(fF(x, m, m - 3));
    return;
  }
  const int k = static_cast<int>(std::log10(std::fabs(x)));
  if (k >= 0) {
    const int d = k + 1;
    if (d < m - 2) chr.assign(fF(x, m, m - d - 2));
    else if (d <= m - 1) chr.assign(fF(x, m, 0));
    else if (m >= 7) chr.assign(sys::fE(x, m, m - 7));
    else {
      starframe({"*** ERROR in carem      ***",
                 sys::items({"*** m =", std::to_string(m), "1+log10(x) >", std::to_string(d)}).substr(1)});
      chr.assign("X");
    }
    return;
  }
  if (k >= -4) chr.assign(fF(x, m, m - 3));
  else if (m >= 7) chr.assign(sys::fE(x, m, m - 7));
  else {
    starframe({"*** ERROR in carem      ***",
               sys::items({"*** m =", std::to_string(m), "log10(x) <", std::to_string(k)}).substr(1)});
    chr.assign("X");
  }
}

}  // namespace qel
