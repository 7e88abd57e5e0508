// PostScript records of paths, fills, colours and texts, in the three types
// (1 Compressed, 2 NeWS, 3 Illustrator 88). Coordinates are device points.
#include "plot/psdriver.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "math/angles.h"
#include "plot/psstate.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {
namespace {
using sys::fF;
using sys::fG;
using sys::fI;

constexpr procid id_psmoveto{"psmoveto", " 1.0", "12-12-2026"};
constexpr procid id_pslineto{"pslineto", " 1.0", "12-12-2026"};
constexpr procid id_detext2{"detext2", " 1.0", "12-12-2026"};

constexpr float metresperpoint = 3.5278e-4f;
constexpr int coordroom = 10;   // characters of a 2-decimal number

void put(std::string_view line) { sys::uwriteline(psparams.lun, line); }

// Token of a record in the type of the open file.
const char* tok(const char* t1, const char* t2, const char* t3) {
  return psparams.ips == 1 ? t1 : psparams.ips == 2 ? t2 : t3;
}

// Narrowest fixed-point text with 2 decimals (coordinates, widths, leading).
std::string num2(float v) {
  ftext<coordroom> t;
  int n = 0;
  real2charf1(t, n, 2, coordroom, v);
  return std::string(t.view().substr(0, n));
}

// Font size: the text height in points, truncated to a whole number.
std::string fontsize() {
  ftext<10> t;
  int n = 0;
  intg2char(t, n, 10, satint(psparams.pstxtheight));
  return std::string(t.view().substr(0, n));
}

std::string fonttoken() { return psparams.fonts(psparams.ipsfont).trim(); }

// Colour component: percent / 100 with 3 decimals in 6 characters, a blank.
std::string comp(float pct) { return fF(pct / 100.0f, 6, 3) + " "; }

std::string rgb(int ic) {
  return comp(plt2blk.red(ic)) + comp(plt2blk.green(ic)) + comp(plt2blk.blue(ic));
}

void writecolor(int ic) { put(rgb(ic) + "setrgbcolor"); }

// One coordinate limited to the plotting range; non-finite values too
// (+-Inf to the bounds, NaN to 0), reported in a warning box.
void clamp1(float& v, const char* axis, const procid& routine) {
  const char* reset = nullptr;
  float nv = v;
  if (v > psmaxcoord) { nv = psmaxcoord; reset = "max ="; }
  else if (v < -psmaxcoord) { nv = -psmaxcoord; reset = "min ="; }
  else if (std::isnan(v)) { nv = 0.0f; reset = " ="; }
  if (!reset) return;
  warninghead(routine);
  wito({std::string(axis) + " in meters =", fG(v * metresperpoint, 10, 3)});
  wito({"==> reset to " + std::string(axis) + reset, fG(nv * metresperpoint, 10, 3)});
  warningtail00();
  v = nv;
}

void clamp(float& x, float& y, const procid& routine) {
  clamp1(x, "x", routine);
  clamp1(y, "y", routine);
}

// The text between the parentheses: whole for a justification of 0 or
// more, trimmed of leading and trailing blanks for a negative one.
std::string textrange(std::string_view text) {
  if (plt2blk.itxtjust >= 0) return psescape(text);
  int i1 = 0, i2 = 0;
  textlen(i1, i2, text);
  if (i2 < i1) return {};
  return psescape(text.substr(i1 - 1, i2 - i1 + 1));
}

// A number in a type-3 text matrix: its field, or in full with a blank
// before it when it fills or overflows the field (the field widths are the
// only separators).
std::string t3field(float v, int w, int d) {
  std::string s = fF(v, w, d);
  if (s[0] == ' ') return s;
  std::string full = fF(v, 30, d);
  return psspaced(full.substr(full.find_first_not_of(' ')));
}

void detext3(float x, float y, std::string_view text) {
  std::string body = textrange(text);
  psstrokepath();
  int j = std::abs(plt2blk.itxtjust);
  int align = 0;
  if (j == 2 || j == 6 || j == 10) align = 1;
  else if (j == 3 || j == 7 || j == 11) align = 2;
  // A position that is not finite cannot be written: clamped like a move.
  if (!std::isfinite(x)) clamp1(x, "x", id_detext2);
  if (!std::isfinite(y)) clamp1(y, "y", id_detext2);
  float a = rad(plt2blk.txtangle);
  float c = std::cos(a), s = std::sin(a);
  put("/_" + fonttoken() + " " + fontsize() + " " + num2(1.64f * psparams.pstxtheight) + " 0" +
      fI(align, 2) + " z [" + fF(c, 7, 3) + fF(s, 7, 3) + fF(-s, 7, 3) + fF(c, 7, 3) +
      t3field(x, 8, 1) + t3field(y, 8, 1) + "]e");
  put("(" + body + ")t T");
}

}  // namespace

namespace {
// The text with every byte outside printable ASCII as its octal escape (a
// line end or a NUL never splits a record, the file stays plain text), and,
// inside a PostScript string, backslash and parentheses escaped too.
std::string escaped(std::string_view s, bool instring) {
  std::string r;
  r.reserve(s.size());
  for (char ch : s) {
    const auto u = static_cast<unsigned char>(ch);
    if (u < 32 || u >= 127) {
      const char oct[] = {'\\', static_cast<char>('0' + (u >> 6)),
                          static_cast<char>('0' + ((u >> 3) & 7)), static_cast<char>('0' + (u & 7))};
      r.append(oct, 4);
      continue;
    }
    if (instring && (ch == '\\' || ch == '(' || ch == ')')) r.push_back('\\');
    r.push_back(ch);
  }
  return r;
}
}  // namespace

std::string psescape(std::string_view s) { return escaped(s, true); }
std::string pscomment(std::string_view s) { return escaped(s, false); }

std::string psspaced(const std::string& field) {
  return !field.empty() && field[0] == ' ' ? field : " " + field;
}

std::string psint(int v, int w) {
  std::string s = fI(v, w);
  return s.find('*') == std::string::npos ? s : std::to_string(v);
}

void psmoveto(float& x1, float& y1, int kpen) {
  clamp(x1, y1, id_psmoveto);
  std::string xy = num2(x1) + " " + num2(y1) + " ";
  psstrokepath();
  if (kpen == 0) {
    put(xy + tok("M", "moveto", "m"));
  } else if (kpen == 1) {
    if (psparams.ips != 3) put(tok("np", "newpath", ""));
    put(xy + tok("M", "moveto", "m"));
    psparams.lopenpath = true;
  }
}

void pslineto(float* x1, float* y1, int np) {
  if (!psparams.lopenpath) {
    warninghead(id_pslineto);
    wito({"Path begins with Draw instead of Move"});
    psparams.lopenpath = true;
    warningtail00();
  }
  for (int i = 0; i < np; ++i) {
    clamp(x1[i], y1[i], id_pslineto);
    put(num2(x1[i]) + " " + num2(y1[i]) + " " + tok("L", "lineto", "l"));
  }
}

void psstrokepath() {
  if (!psparams.lopenpath) return;
  psrgbcolor(1);
  put(tok("sk", "stroke", "S"));
  psparams.lopenpath = false;
}

void deline(float* xdev, float* ydev, int np) {
  if (np < 1) return;   // no point to start from
  psmoveto(xdev[0], ydev[0], 1);
  if (np == 1) pslineto(xdev, ydev, 1);
  else pslineto(xdev + 1, ydev + 1, np - 1);
  psstrokepath();
}

void deplot(float& xdev, float& ydev, int ipen) {
  if (ipen == 0) psmoveto(xdev, ydev, 1);
  else if (ipen == 1) pslineto(&xdev, &ydev, 1);
}

void depolygon(float* x, float* y, int n) {
  if (n < 1) return;   // no point to start from
  psmoveto(x[0], y[0], 1);
  if (n > 1) pslineto(x + 1, y + 1, n - 1);
  const bool filled = plt2blk.ifillstyle != 0;
  if (psparams.ips == 3) {
    put(filled ? "b" : "s");
    psparams.lopenpath = false;
    return;
  }
  const bool t1 = psparams.ips == 1;
  if (filled) {
    put(t1 ? "cp gs" : "closepath gsave");
    if (plt2blk.loncolor) {
      put(rgb(plt2blk.ifillcolor) + (t1 ? "setrgbcolor fill gr" : "setrgbcolor fill grestore"));
    } else {
      put(comp(50.0f) + (t1 ? "stg fill gr" : "setgray fill grestore"));
    }
  } else {
    put(t1 ? "cp" : "closepath");
  }
  psstrokepath();
}

void intslinewidth(float size) {
  psstrokepath();
  put(num2(size) + " " + tok("slw", "setlinewidth", "w"));
}

void psrgbcolor(int itypea) {
  if (!plt2blk.loncolor) return;
  int want;
  switch (itypea) {
    case 1: want = plt2blk.ilinecolor; break;
    case 2: want = plt2blk.ifillcolor; break;
    case 3: want = plt2blk.itxtcolor; break;
    case 0: writecolor(plt2blk.icurrentcolor); return;
    case -1:
      plt2blk.icurrentcolor = 1;
      writecolor(1);
      return;
    default: return;
  }
  if (want == plt2blk.icurrentcolor) return;
  writecolor(want);
  plt2blk.icurrentcolor = want;
}

void detext2(float x, float y, std::string_view text) {
  if (psparams.ips == 3) {
    detext3(x, y, text);
    return;
  }
  const bool t1 = psparams.ips == 1;
  std::string body = textrange(text);
  const int j = std::abs(plt2blk.itxtjust);
  const float angle = plt2blk.txtangle;
  // Reference point moved across the baseline towards the foot of the text.
  const int v = j / 4;
  float xr = x, yr = y;
  if (v != 0) {
    float d = static_cast<float>(v) * 0.5f * psparams.pstxtheight;
    float a = rad(angle);
    xr = x + d * std::sin(a);
    yr = y - d * std::cos(a);
  }
  psmoveto(xr, yr, 0);
  if (angle != 0.0f) put(fF(angle, 7, 2) + " rotate");
  put(fontsize() + " " + fonttoken() + (t1 ? " sym" : " findfont exch scalefont setfont"));
  psrgbcolor(3);
  const int h = j % 4;
  if (h <= 1) {
    put("(" + body + ") show");
  } else {
    put("(" + body + ")");
    put(std::string(t1 ? "sl" : "dup stringwidth pop") + " " + fI(h - 4, 2) + " " +
        (t1 ? "div 0 G" : "div 0 rmoveto"));
    put("show");
  }
  if (angle != 0.0f) put(fF(-angle, 7, 2) + " rotate");
}

void intstextsize(float sizecma) { psparams.pstxtheight = sizecma * plt1blk.rcmtode; }

}  // namespace qel
