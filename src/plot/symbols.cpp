// Plot symbols: shapes as offsets in device points (x right, y up) around
// the device image of each user point, drawn with the current line and fill
// attributes; the symbol type and size set-ups.
#include "plot/symbols.h"

#include <cmath>
#include <string>
#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/psdriver.h"
#include "plot/psstate.h"
#include "plot/subplot.h"
#include "plot/usdraw.h"
#include "system/fmt.h"

namespace qel {
namespace {
using sys::fF;
using sys::fI;

// Identities that name the two set-ups in attribfetch, in the menu head and in the mode box.
constexpr procid id_ssymboltype{"ssymboltype", "1.0", "12-12-2026"};
constexpr procid id_ssymbolsize{"ssymbolsize", "1.0", "12-12-2026"};

// Values attribfetch falls back to in the default modes; the size is a diameter, so the default
// symbol radius is 0.2 cm.
constexpr int symboltypedefault = 1;
constexpr float symbolsizedefault = 0.4f;
// The circle has 20 points at steps of 360/19 degrees, so point 20 lies at 19 × 18.947 = 360
// degrees and repeats point 1, which closes the 19-gon.
constexpr int circlepoints = 20;             // a closed 19-gon
constexpr float circlestep = 18.947369f;     // degrees, 360/19
constexpr float cos45 = 0.70710677f;
constexpr float cos30 = 0.8660254f;
constexpr float sqrt2 = 1.4142135f;
constexpr int nbroom = 5;                    // characters of a symbol number
// The number's text height as a fraction of the symbol size: a 0.4 cm symbol gets 0.24 cm digits.
constexpr float nbheight = 0.6f;             // number height per symbol size
constexpr int nbjust = -6;                   // centred at half height, trimmed

// Claims the next free part of the shape. The shapes built below stay within the five parts and
// twenty points of symbolpart: type 17 uses all five parts, and the circle uses all twenty points.
symbolpart& addpart(symbolshape& sh, bool closed) {
  symbolpart& p = sh.part[sh.nparts++];
  p.closed = closed;
  p.np = 0;
  return p;
}

void addpoint(symbolpart& p, float dx, float dy) {
  p.dx[p.np] = dx;
  p.dy[p.np] = dy;
  ++p.np;
}

// Points at distance r in the direction a (degrees, counter-clockwise).
void addpolar(symbolpart& p, float r, float adeg) {
  // The angle in degrees is turned into radians by rad before cos and sin.
  const float a = rad(adeg);
  addpoint(p, r * std::cos(a), r * std::sin(a));
}

void circle(symbolshape& sh, float r) {
  symbolpart& p = addpart(sh, true);
  for (int i = 1; i <= circlepoints; ++i) addpolar(p, r, static_cast<float>(i - 1) * circlestep);
}

// Regular polygon of c corners, the first straight up, closed by repeating it.
void polygon(symbolshape& sh, int c, float r) {
  // There are c + 1 points, so the last repeats the first. For example, c = 4 gives the angles 90,
  // 180, 270, 360 and 450, a square standing on a corner with its first corner at (0, r).
  symbolpart& p = addpart(sh, true);
  const float step = 360.0f / static_cast<float>(c);
  for (int i = 1; i <= c + 1; ++i) addpolar(p, r, 90.0f + static_cast<float>(i - 1) * step);
}

void stroke(symbolshape& sh, float x1, float y1, float x2, float y2) {
  symbolpart& p = addpart(sh, false);
  addpoint(p, x1, y1);
  addpoint(p, x2, y2);
}

// A stroke of two equal points at the centre.
void dot(symbolshape& sh) { stroke(sh, 0.0f, 0.0f, 0.0f, 0.0f); }
void hbar(symbolshape& sh, float r) { stroke(sh, -r, 0.0f, r, 0.0f); }
void vbar(symbolshape& sh, float r) { stroke(sh, 0.0f, -r, 0.0f, r); }

void ray(symbolshape& sh, float r, float adeg) {
  symbolpart& p = addpart(sh, false);
  addpoint(p, 0.0f, 0.0f);
  addpolar(p, r, adeg);
}

}  // namespace

// Only |itype| picks the shape; the sign matters only to ussymbol, which fills the closed parts.
// Types 3..9 are polygons. Types 0, 1, 2 and every value not listed fall to the default circle.
// The point (s, h) = (r cos 30°, r sin 30°) lies on the circle: type 15 draws three diameters at
// 30, 90 and 150 degrees, and type 16 draws three spokes at -30, 90 and 210 degrees.
void symbolshapeof(symbolshape& sh, int itype, float r) {
  sh.nparts = 0;
  const int c = std::abs(itype);
  const float s = cos30 * r;
  const float h = 0.5f * r;
  if (c >= 3 && c <= 9) {
    polygon(sh, c, r);
    return;
  }
  switch (c) {
    case 10: dot(sh); break;
    case 11: hbar(sh, r); break;
    case 12: vbar(sh, r); break;
    case 13:
      hbar(sh, r);
      vbar(sh, r);
      break;
    case 14: {
      // The diagonal ends at (±a, ±a) lie on the circle of radius r.
      const float a = cos45 * r;
      stroke(sh, a, a, -a, -a);
      stroke(sh, -a, a, a, -a);
      break;
    }
    case 15:
      stroke(sh, s, h, -s, -h);
      stroke(sh, 0.0f, r, 0.0f, -r);
      stroke(sh, -s, h, s, -h);
      break;
    case 16:
      stroke(sh, 0.0f, 0.0f, s, -h);
      stroke(sh, 0.0f, 0.0f, 0.0f, r);
      stroke(sh, 0.0f, 0.0f, -s, -h);
      break;
    case 17:
      // Five rays 72 degrees apart; the ray at 90 points straight up.
      for (float a : {-54.0f, 18.0f, 90.0f, 162.0f, 234.0f}) ray(sh, r, a);
      break;
    case 20:
      circle(sh, r);
      dot(sh);
      break;
    case 21:
      circle(sh, r);
      hbar(sh, r);
      break;
    case 22:
      circle(sh, r);
      vbar(sh, r);
      break;
    case 23:
      circle(sh, r);
      vbar(sh, r);
      hbar(sh, r);
      break;
    case 40: {
      // With a = r/√2 the corners lie on the circle, so this square stands on its sides, unlike
      // type 4, which stands on a corner.
      const float a = r / sqrt2;
      symbolpart& p = addpart(sh, true);
      addpoint(p, a, a);
      addpoint(p, -a, a);
      addpoint(p, -a, -a);
      addpoint(p, a, -a);
      addpoint(p, a, a);
      break;
    }
    default: circle(sh, r); break;
  }
}

void ussymbol(const float* xu, const float* yu, int ns) {
  if (ns < 1) return;
  const int itype = plt2blk.isymbtype;
  const bool filled = itype < 0;
  float r = 0.0f;
  lengthcm2de(r, 0.5f * plt2blk.symbsize);
  symbolshape sh;
  symbolshapeof(sh, itype, r);
  for (int i = 0; i < ns; ++i) {
    float xc = 0.0f, yc = 0.0f;
    us2de(&xc, &yc, xu + i, yu + i, 1);
    for (int k = 0; k < sh.nparts; ++k) {
      const symbolpart& p = sh.part[k];
      for (int j = 0; j < p.np; ++j) {
        pltbuff1.xdevbuff(j + 1) = xc + p.dx[j];
        pltbuff1.ydevbuff(j + 1) = yc + p.dy[j];
      }
      if (p.closed && filled) depolygon(pltbuff1.xdevbuff.ptr(), pltbuff1.ydevbuff.ptr(), p.np);
      else deline(pltbuff1.xdevbuff.ptr(), pltbuff1.ydevbuff.ptr(), p.np);
    }
  }
}

// The stored text size and alignment are fetched before they are changed. The digits are then set
// at 0.6 of the symbol size and justified at -6. After all symbols and numbers are drawn, the
// fetched values are stored again. For ns < 1 nothing is drawn, but the text settings are still
// put back.
void ussymnb(const float* xu, const float* yu, const int* inb, int ns) {
  float h = 0.0f, size = 0.0f;
  int just = 0;
  stextsize(h, mode_stored);
  stextalign(just, mode_stored);
  ssymbolsize(size, mode_stored);
  float nbh = nbheight * size;
  int nbj = nbjust;
  stextsize(nbh, mode_caller);
  stextalign(nbj, mode_caller);
  ussymbol(xu, yu, ns);
  for (int i = 0; i < ns; ++i) {
    ftext<nbroom> t;
    int n = 0;
    // n returns the length of the digits in t, and only that length is written.
    intg2char(t, n, nbroom, inb[i]);
    ustext2(xu[i], yu[i], t.view().substr(0, static_cast<std::size_t>(n)));
  }
  stextsize(h, mode_caller);
  stextalign(just, mode_caller);
}

// attribfetch answers the fetch and default modes. The list is shown when showsmenu allows it and
// the output level is 2. The list-only mode returns right after listing, before any question or
// store.
void ssymboltype(int& isymba, int intera) {
  attribfetch(isymba, intera, plt2blk.isymbtype, symboltypedefault, id_ssymboltype,
              [](int v) { wito({"INITIALISING SYMBOL TYPE =", fI(v, 4)}); });
  if (showsmenu(intera)) {
    const bool listonly = intera == symboltype_listonly;
    if (!listonly) submenuhead(id_ssymboltype);
    if (level2()) {
      if (!listonly) {
        rule();
        for (std::string_view l : {"SYMBOL TYPE:", " Negative number => filled symbol",
                                   " N.B. Symbols also depend on", "      polygon & line attributes"})
          wito({l});
        rule();
        if (intera == symboltype_askonly) {
          wito({"ready to set type =", fI(isymba, 4)});
        } else {
          wito({"currently stored type =", fI(plt2blk.isymbtype, 4)});
          wito({"ready to  store  type =", fI(isymba, 4)});
        }
        rule();
        wito({"Symbol type ... symbol number"});
      }
      for (std::string_view l :
           {"circle   .................. 0", "circle   .................. 1", "circle   .................. 2",
            "triangle .................. 3", "square   .................. 4", "pentagon .................. 5",
            "hexagon  .................. 6", "heptagon .................. 7", "octogon  .................. 8",
            "enneagon .................. 9", "   .     ................. 10", "   -     ................. 11",
            "   |     ................. 12", "   +     ................. 13", "   x     ................. 14",
            "   *     ................. 15", "   *     ................. 16", "   *     ................. 17",
            "circle . ................. 20", "circle - ................. 21", "circle | ................. 22",
            "circle + ................. 23", "square   ..................40", "circle   ....... other values"})
        wito({l});
      if (!listonly) menutail();
    }
    if (listonly) return;
    // Ask-only mode shows the value it is ready to set, then asks here like the other menu modes,
    // but it never stores.
    askint(isymba, "symbol number");
  }
  // Base modes store the value in plt2blk. The other modes show the mode box, except ask-only,
  // which leaves plt2blk untouched.
  if (basemode(intera)) {
    plt2blk.isymbtype = isymba;
  } else if (intera != symboltype_askonly) {
    attribmodebox(id_ssymboltype, intera, 4);
  }
}

void ssymbolsize(float& sizecma, int intera) {
  attribfetch(sizecma, intera, plt2blk.symbsize, symbolsizedefault, id_ssymbolsize,
              [](float v) { wito({"INITIALISING SYMBOL SIZE (cm) =", fF(v, 8, 3)}); });
  // Unlike the type, the size menu is shown only in base modes.
  if (basemode(intera) && showsmenu(intera)) {
    submenuhead(id_ssymbolsize);
    if (level2()) {
      ruled({"SYMBOL SIZE (cm):"});
      wito({"currently stored size =", fF(plt2blk.symbsize, 8, 3)});
      wito({"ready to  store  size =", fF(sizecma, 8, 3)});
      menutail();
    }
    askreal(sizecma, "symbol size in cm");
  }
  if (basemode(intera)) {
    plt2blk.symbsize = sizecma;
  } else {
    attribmodebox(id_ssymbolsize, intera);
  }
}

}  // namespace qel
