// Annotated axis between two paper points (cm): the axis line, ticks at an
// angle to it, sub-ticks, numbers and the label. Angles in degrees,
// counter-clockwise; the caller's text height, angle and justification are
// put back at the end.
#pragma once
#include <string_view>

namespace qel {

// Axis from (cmx1, cmy1), where w1 stands, to (cmx2, cmy2), where w2 stands;
// wd the signed step between ticks; ticks at ticangledega from the axis
// direction; nbsubticint sub-tick intervals per tick interval; nwdiga
// decimals (0: whole numbers, truncated); cmwsize the label height in cm
// from which every size derives; iwalign 2 writes the numbers parallel to the
// axis, any other value along the ticks. A number at every tick.
void cmaxis01(float cmx1, float cmy1, float cmx2, float cmy2, float ticangledega, int nbsubticint,
              float w1, float w2, float wd, int nwdiga, float cmwsize, int iwalign,
              std::string_view wlab);
// The same with a number every nblabintck ticks, from the first.
void cmaxis11(float cmx1, float cmy1, float cmx2, float cmy2, float ticangledega, int nbsubticint,
              int nblabintck, float w1, float w2, float wd, int nwdiga, float cmwsize, int iwalign,
              std::string_view wlab);
// What a side of a framed box draws of its axis: everything, all but the
// label, or the line and ticks alone.
enum class axisparts { all, nolabel, ticksonly };
// The arguments of cmaxis01 and cmaxis11 (nblabintck unused by cmaxis01).
struct axisspec {
  float cmx1, cmy1, cmx2, cmy2, ticangledega;
  int nbsubticint, nblabintck;
  float w1, w2, wd;
  int nwdiga;
  float cmwsize;
  int iwalign;
  std::string_view wlab;
};
// cmaxis01 and cmaxis11 limited to the parts given.
void cmaxis01p(const axisspec& s, axisparts parts);
void cmaxis11p(const axisspec& s, axisparts parts);

// Ticks from orig(1..2) every cmaxtic(1..2), each the vector dtic(1..2);
// nsubticint sub-tick intervals between ticks, sub-ticks rsubtic x dtic long;
// nbsubticend sub-ticks after the last tick.
void cmtic2(const float* orig, const float* cmaxtic, const float* dtic, float rsubtic, int ntics,
            int nsubticint, int nbsubticend);

}  // namespace qel
