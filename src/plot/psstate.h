// The plot state: coordinate maps of the subplots, colour table and current
// drawing attributes, colour names and subplot titles, the device-point
// buffer and the PostScript driver state. One instance of each, zero at start.
// Units: user (us), paper centimetres (cm), device points (de); maps are
// out(i) = o(i) + M(i,1) in(1) + M(i,2) in(2); colour indices run 0..12.
#pragma once
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int maxsubplot = 35;     // subplots 1..35
constexpr int maxcolor = 12;       // colour indices 0..12
constexpr int maxdevbuff = 501;    // points of one hand-over to the driver
constexpr int maxpsfont = 16;      // font numbers 1..16

struct plt1blk_t {
  farr2<float, 2, maxsubplot> cm0tode;        // cm -> de origin (points)
  farr2<float, 2, 2> cmtode;                  // cm -> de matrix
  float rcmtode;                              // points per centimetre
  farr2<float, 2, maxsubplot> us0tode;        // us -> de origin
  farr3<float, 2, 2, maxsubplot> ustode;      // us -> de matrix
  farr2<float, 2, maxsubplot> us0tocm;        // us -> cm origin
  farr3<float, 2, 2, maxsubplot> ustocm;      // us -> cm matrix
  farr2<float, 2, maxsubplot> cm0tous;        // cm -> us origin
  farr3<float, 2, 2, maxsubplot> cmtous;      // cm -> us matrix
  farr2<float, 2, maxsubplot> usmintocm;      // window: paper place of (xmin, ymin)
  farr3<float, 2, 2, maxsubplot> usextr;      // window: (1|2 = min|max, 1|2 = x|y)
  farr2<float, 2, maxsubplot> cmaxlength;     // window: paper size along x, y
  farr<int, maxsubplot> isoxy;                // 1 = equal scales
  int isubplot;                               // current subplot
  int nsubplot;                               // unused, stays 0
};
extern plt1blk_t plt1blk;

struct plt2blk_t {
  farrb<float, 0, maxcolor> red;     // percent
  farrb<float, 0, maxcolor> green;
  farrb<float, 0, maxcolor> blue;
  float rlinewidth;               // cm
  float txtheight;                // cm
  float txtangle;                 // degrees, counter-clockwise
  float symbsize;                 // cm
  int ncolor;                     // colours in use, 1 = black and white
  int icurrentcolor;              // colour last written to the plot file
  bool loncolor;                  // colour output on
  int ilinestyle;                 // unused, stays 0
  int ilinecolor;
  int ifillstyle;                 // 0 hollow, otherwise filled
  int ifillcolor;
  int itxtjust;                   // text alignment code
  int itxtfont;                   // font number chosen, 1..16
  int itxtcolor;
  int isymbtype;
};
extern plt2blk_t plt2blk;

struct pltcharblk_t {
  farr<ftext<20>, maxsubplot> subplotitle;
  farrb<ftext<8>, 0, maxcolor> colornam;
};
extern pltcharblk_t pltcharblk;

struct pltbuff1_t {
  farr<float, maxdevbuff> xdevbuff;   // device points
  farr<float, maxdevbuff> ydevbuff;
};
extern pltbuff1_t pltbuff1;

struct psparams_t {
  int lun;                            // unit of the plot file (50)
  int ipsfont;                        // font number of the next text
  int ips;                            // 1 Compressed, 2 NeWS, 3 Illustrator 88
  int npage;                          // current page
  bool lopenpath;                     // a path awaits its stroke
  float pstxtheight;                  // text height, points
  farr<ftext<22>, maxpsfont> fonts;   // font tokens of the current type
  ftext<3> sys;                       // "P  ", "LUS" or "LA4"
};
extern psparams_t psparams;

}  // namespace qel
