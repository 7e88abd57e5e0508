// Field formatting. Rounding is to nearest from the exact binary value of the
// float (the C library's conversion), as the old formatted output did.
#include "system/fmt.h"
#include "system/units.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qel::sys {
namespace {

std::string stars(int w) { return std::string(w > 0 ? w : 0, '*'); }

std::string rjust(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(w - s.size(), ' ') + s;
}

// Not-finite values in a field of width w.
std::string nonfinite(float x, int w) {
  const char* t = std::isnan(x) ? "NaN" : (x > 0 ? "Inf" : "-Inf");
  return rjust(t, w);
}

// Keeps `keep` digits of the exact decimal digit string `dig`, rounding half
// away from zero on the exact value; returns true when a carry adds a digit.
bool rounddigits(std::string& dig, std::size_t keep) {
  if (dig.size() <= keep) { dig.append(keep - dig.size(), '0'); return false; }
  bool up = dig[keep] >= '5';
  dig.resize(keep);
  if (!up) return false;
  for (std::size_t k = keep; k-- > 0;) {
    if (dig[k] == '9') { dig[k] = '0'; continue; }
    ++dig[k];
    return false;
  }
  dig.insert(dig.begin(), '1');
  return true;
}

// |x| with d decimals, rounded from the exact binary value.
std::string fixedmag(float x, int d) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.200f", std::fabs(static_cast<double>(x)));
  std::string b = buf;
  std::size_t dot = b.find('.');
  std::string dig = b.substr(0, dot) + b.substr(dot + 1);
  std::size_t ip = dot;
  if (rounddigits(dig, ip + d)) ++ip;
  std::string r = dig.substr(0, ip);
  std::size_t nz = r.find_first_not_of('0');
  r = nz == std::string::npos ? "0" : r.substr(nz);
  r += "." + dig.substr(ip);   // the point is written even with no decimals
  return r;
}

// Significant digits of |x| (x != 0) rounded to nd digits, and the decimal
// exponent e with |x| ~ 0.d1d2... * 10^e.
std::string sigdigits(float x, int nd, int& e) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.200e", std::fabs(static_cast<double>(x)));
  std::string b = buf;
  std::size_t ep = b.find('e');
  e = std::atoi(b.c_str() + ep + 1) + 1;
  std::string dig;
  for (std::size_t k = 0; k < ep; ++k)
    if (b[k] != '.') dig.push_back(b[k]);
  if (rounddigits(dig, nd)) { ++e; dig.resize(nd); }
  return dig;
}

}  // namespace

std::string blanks(int n) { return std::string(n > 0 ? n : 0, ' '); }
std::string repeat(char c, int n) { return std::string(n > 0 ? n : 0, c); }

std::string fI(int v, int w) {
  if (w <= 0) return {};
  return rjust(std::to_string(v), w);
}

std::string fF(float x, int w, int d) {
  if (w <= 0) return {};
  if (!std::isfinite(x)) return nonfinite(x, w);
  if (d < 0) d = 0;
  if (d >= w) return stars(w);   // the point and d decimals alone overflow
  std::string mag = fixedmag(x, d);
  bool neg = std::signbit(x);
  // A value rounding to zero keeps no minus sign unless it is nonzero.
  if (neg && x == 0.0f) neg = false;
  std::string s = (neg ? "-" : "") + mag;
  if (static_cast<int>(s.size()) > w && mag.size() > 1 && mag[0] == '0' && mag[1] == '.') {
    s = (neg ? "-" : "") + mag.substr(1);   // the optional leading zero goes
  }
  return rjust(s, w);
}

std::string fE(float x, int w, int d) {
  if (w <= 0) return {};
  if (!std::isfinite(x)) return nonfinite(x, w);
  if (d < 0) d = 0;
  if (d >= w) return stars(w);   // the point and d digits alone overflow
  bool neg = std::signbit(x) && x != 0.0f;
  double a = std::fabs(static_cast<double>(x));
  int e = 0;
  std::string digits;
  if (a == 0.0) digits = std::string(d, '0');
  else digits = sigdigits(x, d, e);
  std::string ex;
  int ae = std::abs(e);
  char eb[16];
  if (ae <= 99) {
    std::snprintf(eb, sizeof eb, "E%c%02d", e < 0 ? '-' : '+', ae);
  } else {
    std::snprintf(eb, sizeof eb, "%c%03d", e < 0 ? '-' : '+', ae);
  }
  ex = eb;
  std::string body = "." + digits + ex;
  std::string s = (neg ? "-" : "") + std::string("0") + body;
  if (static_cast<int>(s.size()) > w) s = (neg ? "-" : "") + body;
  return rjust(s, w);
}

std::string fG(float x, int w, int d) {
  if (w <= 0) return {};
  if (!std::isfinite(x)) return nonfinite(x, w);
  if (d <= 0) return fE(x, w, d);
  // Neither form fits: d significant digits and the point overflow the field,
  // and the fixed form needs room before its four trailing blanks.
  if (d >= w || w <= 4) return stars(w);
  if (x == 0.0f) return rjust(fF(x, w - 4, d > 0 ? d - 1 : 0), w - 4) + "    ";
  // Round to d significant digits first, then choose the form.
  int k = 0;                                      // 10^(k-1) <= rounded |x| < 10^k
  sigdigits(x, d, k);
  if (k >= 0 && k <= d) {
    return fF(x, w - 4, d - k) + "    ";
  }
  return fE(x, w, d);
}

std::string fL(bool v, int w) {
  if (w <= 0) return {};
  return blanks(w - 1) + (v ? "T" : "F");
}

std::string fA(std::string_view s, int w) {
  if (w <= 0) return {};
  if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, w));
  return blanks(w - static_cast<int>(s.size())) + std::string(s);
}

std::string items(std::initializer_list<std::string_view> its) {
  std::string r;
  for (auto s : its) {
    r.push_back(' ');
    r.append(s);
  }
  return r;
}

void wline(int iu, std::initializer_list<std::string_view> its) { uwriteline(iu, items(its)); }

}  // namespace qel::sys
