// The reduced Mohr diagram: its settings and menu, the frame with the three
// circles, and the friction lines drawn over it. Circle centres and radii
// from s1 = 1, s2 = 1 - r0, s3 = 0; angles in radians, counter-clockwise
// from the normal-stress axis.
#include "stress/srepmohr.h"

#include <string>
#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/attrib.h"
#include "plot/axes/arrows.h"
#include "plot/axes/curvebuf.h"
#include "plot/usdraw.h"

namespace qel {

mohfram_t mohfram{};

namespace {

constexpr procid id_srepmohr{"srepmohr", "1.0", "12-12-2026"};
constexpr procid id_s0line{"s0line", "1.0", "12-12-2026"};

constexpr int npsdefault = 200;
constexpr int npsmax = mp;             // a full circle fills at most the curve buffer
constexpr std::string_view xlabdefault = "Sn";
constexpr std::string_view ylabdefault = "tau";
constexpr std::string_view labeldefault = "Reduced Mohr";

// Drawing constants, user units.
constexpr float snaxisend = 1.05f;     // end of the normal-stress axis
constexpr float taulimit = 0.53f;      // end of the shear axis, limit of the friction lines
constexpr float xlabx = 1.03f, xlaby = -0.02f;
constexpr float ylabx = -0.03f, ylaby = 0.455f;
constexpr float ratiox = 1.0f, ratioy = 0.5f;
constexpr float titlex = 0.5f, titlehalf = -0.05f, titlefull = -0.55f;

// Text alignments (blanks trimmed): upper left, lower right, right at mid
// height, centred below the point.
constexpr int alignupleft = -9;
constexpr int alignlowright = -3;
constexpr int alignmidright = -7;
constexpr int aligntopcentre = -10;
constexpr float vertical = 90.0f;      // degrees

bool full() { return mohfram.imo == mohr_full; }

void settext(float angle, int align) {
  stextangle(angle, mode_caller);
  stextalign(align, mode_caller);
}

void line2(float x1, float y1, float x2, float y2) {
  const float x[2] = {x1, x2}, y[2] = {y1, y2};
  usline(x, y, 2);
}

void menubody(textref xlaba, textref ylaba, textref labela, int npsa, int imoa) {
  // The texts as the block keeps them.
  const ftext<3> xlab(xlaba.view()), ylab(ylaba.view());
  const ftext<20> label(labela.view());
  rule();
  wito({"MOHR FRAME PARAMETERS :"});
  rule();
  wito({"nb of points for full circle ..10", fint(npsa, 4)});
  wito({"full or half Mohr .............20", fint(imoa, 4)});
  wito({"xlabel ..........................", xlab.trim()});
  wito({"ylabel ..........................", ylab.trim()});
  wito({"general label ...................", label.trim()});
  rule();
  wito({"EXIT ..........................99"});
  menutail();
}

void asktype(int& imoa) {
  wito({" do not draw mohr frame .....0"});
  wito({" full mohr ..................1"});
  wito({" half mohr ..................2"});
  askint(imoa, "your choice", mohr_none, mohr_half);
}

}  // namespace

void srepmohr(textref xlaba, textref ylaba, textref labela, int& npsa, int& imoa, int intera) {
  mohfram_t& f = mohfram;
  if (takesstored(intera)) {
    xlaba.assign(f.xlab);
    ylaba.assign(f.ylab);
    labela.assign(f.label);
    npsa = f.nps;
    imoa = f.imo;
  } else if (loadsdefaults(intera)) {
    submenuhead(id_srepmohr);
    wito({"INITIALIZING MOHR FRAME PARAMETERS"});
    xlaba.assign(xlabdefault);
    ylaba.assign(ylabdefault);
    labela.assign(labeldefault);
    npsa = npsdefault;
    imoa = mohr_half;
  }
  if (showsmenu(intera)) {
    // Printed whatever the output levels.
    for (;;) {
      submenuhead(id_srepmohr);
      menubody(xlaba, ylaba, labela, npsa, imoa);
      const int irep = yourchoice();
      if (irep == code_exit) break;
      if (irep == 10) askint(npsa, "nb of pts per curve", 1, npsmax);
      if (irep == 20) asktype(imoa);
    }
  }
  f.nps = npsa;
  f.imo = imoa;
  f.xlab = xlaba.view();
  f.ylab = ylaba.view();
  f.label = labela.view();
}

void repmohr2(float r0) {
  const mohfram_t& f = mohfram;
  if (f.imo == mohr_none) return;
  float angle0 = 0.0f;
  int align0 = 0;
  stextangle(angle0, mode_stored);
  stextalign(align0, mode_stored);

  line2(0.0f, 0.0f, snaxisend, 0.0f);
  settext(0.0f, alignupleft);
  ustext2(xlabx, xlaby, f.xlab);

  line2(0.0f, full() ? -taulimit : 0.0f, 0.0f, taulimit);
  settext(vertical, alignlowright);
  ustext2(ylabx, ylaby, f.ylab);

  // s3-s2, s3-s1, s2-s1.
  const float turn = rad(full() ? 360.0f : 180.0f);
  const float r32 = (1.0f - r0) / 2.0f;
  usacircle(r32, 0.0f, r32, 0.0f, turn, f.nps);
  usacircle(0.5f, 0.0f, 0.5f, 0.0f, turn, f.nps);
  usacircle(1.0f - r0 / 2.0f, 0.0f, r0 / 2.0f, 0.0f, turn, f.nps);

  ftext<4> ratio;
  int nchar = 0;
  real2charf1(ratio, nchar, 2, ftext<4>::len, r0);
  settext(0.0f, alignmidright);
  ustext2(ratiox, ratioy, "r0 = " + std::string(ratio.view().substr(0, static_cast<std::size_t>(nchar))));

  int align = aligntopcentre;
  stextalign(align, mode_caller);
  ustext2(titlex, full() ? titlefull : titlehalf, f.label);

  stextangle(angle0, mode_caller);
  stextalign(align0, mode_caller);
}

void s0line(float tp0, const float* s0, int nline) {
  int np = 2;
  scptnp(np, mode_caller);
  const float limit = taulimit;
  for (int i = 1; i <= nline; ++i) {
    const float s = s0[i - 1];
    if (s == 0.0f) {
      warninghead(id_s0line);
      wito({"i=", fint(i, 3)});
      wito({"s0(i)=", freal(s, 7, 3)});
      wito({"===> skipping line plot"});
      warningtail00();
      continue;
    }
    // tau = tp0 (sn - 1 + 1/s): from sn = 0 to sn = 1, or to where tau
    // reaches the limit. A flat line (tp0 = 0) lies on the axis up to 1.
    cc2dbuff.xp(1) = 0.0f;
    cc2dbuff.yp(1) = tp0 * (1.0f / s - 1.0f);
    if (tp0 == 0.0f || s >= tp0 / limit) {
      cc2dbuff.xp(2) = 1.0f;
      cc2dbuff.yp(2) = tp0 / s;
    } else {
      cc2dbuff.xp(2) = 1.0f + limit / tp0 - 1.0f / s;
      cc2dbuff.yp(2) = limit;
    }
    usline(cc2dbuff.xp(), cc2dbuff.yp(), 2);
    if (full()) {
      cc2dbuff.yp(1) = -cc2dbuff.yp(1);
      cc2dbuff.yp(2) = -cc2dbuff.yp(2);
      usline(cc2dbuff.xp(), cc2dbuff.yp(), 2);
    }
  }
}

}  // namespace qel
