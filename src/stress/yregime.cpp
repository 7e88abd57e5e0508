// The regime value y = 1 - r0 with S1 vertical, 1 + r0 with S2 vertical,
// 3 - r0 with S3 vertical: continuous across the band boundaries (r0 = 1
// at y = 0 and 2, r0 = 0 at y = 1 and 3). The frame draws that graph over
// r0 from 0 at ux2 to 1 at ux3 and y from 0 at uy1 to 3 at uy4.
#include "stress/yregime.h"

#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "plot/attrib.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/subplot.h"
#include "plot/usdraw.h"

namespace qel {

yregframwblk yregframw;

namespace {

constexpr procid id_yregime1{"yregime1", " 2.0", "04-10-2002"};
constexpr procid id_srepyregime{"srepyregime", "1.00", "18-10-2002"};
constexpr float yregbad = -0.2f;    // below the scale: no vertical axis known
constexpr int axisrule = 26;        // the rules round an axis title

// Alignment codes of the texts (blanks trimmed): anchor at the bottom
// centre, the centre, the top centre.
constexpr int alignbottom = -2;
constexpr int aligncentre = -6;
constexpr int aligntop = -10;
constexpr float svgap = 1.6f;       // "Sv" this many label heights off the column

// Regime axis -3, -1, 1, 3: the bottom, the two band boundaries and the top.
yregframwblk yregdefaults() {
  using namespace std::string_view_literals;
  return {0.0f, 1.0f, 1.0f, 0.5f, -3.0f, 3.0f, 2.0f, 0.5f, 1, 3, 0, 3, "r0"sv, "Tectonic regime"sv};
}

// One axis of the diagram as the menu edits it, held in the caller's variables.
struct axisargs {
  float &w1, &w2, &wd;
  textref lab;
  int& ndig;
  float& wsiz;
  int& nsubtic;
};

// The one-axis menu on a: the user-space ends it shows are copies of the
// annotation ends, so editing them changes nothing.
void editaxis(std::string_view title, axisargs a) {
  rule(axisrule);
  wito({title});
  rule(axisrule);
  float u1 = a.w1, u2 = a.w2;
  m1baxis(u1, u2, a.w1, a.w2, a.wd, a.wsiz, a.lab, a.ndig, a.nsubtic);
}

void menubody() {
  wito({"r0 - Gamma BOX AXIS SET UP"});
  rule();
  wito({"Horizontal  r0 axis .......100"});
  wito({"Vertical Gamma axis .......200"});
  rule();
  wito({"EXIT .......................99"});
  menutail();
}

}  // namespace

void yregime1(float* yreg, const float* r0, const int* isv, int nd) {
  for (int i = 1; i <= nd; ++i) {
    const float r = r0[i - 1];
    float& y = yreg[i - 1];
    switch (isv[i - 1]) {
      case 1: y = 1.0f - r; break;
      case 2: y = 1.0f + r; break;
      case 3: y = 3.0f - r; break;
      default:
        y = yregbad;
        warninghead(id_yregime1);
        wito({"PB: isv  = ", fint(isv[i - 1], 4)});
        wito({"data nb  = ", fint(i, 4)});
        wito({"==> setting:"});
        wito({"y regime = ", freal(y, 5, 2)});
        warningtail00();
        break;
    }
  }
}

void srepyregime(float& xw1a, float& xw2a, float& xwda, textref xwlaba, int& nxwdiga, float& xwsiza,
                 int& nxsubtica, float& yw1a, float& yw2a, float& ywda, textref ywlaba,
                 int& nywdiga, float& ywsiza, int& nysubtica, int intera) {
  yregframwblk& f = yregframw;
  auto load = [&](const yregframwblk& s) {
    xw1a = s.xw1, xw2a = s.xw2, xwda = s.xwd, xwsiza = s.xwsiz;
    yw1a = s.yw1, yw2a = s.yw2, ywda = s.ywd, ywsiza = s.ywsiz;
    nxwdiga = s.nxwdig, nxsubtica = s.nxsubtic, nywdiga = s.nywdig, nysubtica = s.nysubtic;
    xwlaba.assign(s.xwlab);
    ywlaba.assign(s.ywlab);
  };
  if (takesstored(intera)) load(f);
  if (loadsdefaults(intera)) {
    submenuhead(id_srepyregime);
    wito({"INITIALIZING TECTONIC REGIMER FRAME PARAMETERS"});
    load(yregdefaults());
  }
  if (showsmenu(intera)) {
    for (;;) {
      // Printed whatever the output levels.
      submenuhead(id_srepyregime);
      menubody();
      const int irep = yourchoice();
      if (irep == code_exit) break;
      if (irep == 100)
        editaxis(" X = r0 AXIS PARAMETERS", {xw1a, xw2a, xwda, xwlaba, nxwdiga, xwsiza, nxsubtica});
      if (irep == 200)
        editaxis(" Y = gamma AXIS PARAMETERS", {yw1a, yw2a, ywda, ywlaba, nywdiga, ywsiza, nysubtica});
    }
  }
  f.xw1 = xw1a, f.xw2 = xw2a, f.xwd = xwda, f.xwsiz = xwsiza;
  f.yw1 = yw1a, f.yw2 = yw2a, f.ywd = ywda, f.ywsiz = ywsiza;
  f.nxwdig = nxwdiga, f.nxsubtic = nxsubtica, f.nywdig = nywdiga, f.nysubtic = nysubtica;
  f.xwlab = xwlaba.view();
  f.ywlab = ywlaba.view();
}

void repyregime(float ux1, float ux2, float ux3, float uy1, float uy4, int it, int ib, int il, int ir) {
  const yregframwblk& f = yregframw;
  float size0 = 0.0f, angle0 = 0.0f;
  int align0 = 0;
  stextsize(size0, mode_stored);
  stextalign(align0, mode_stored);
  stextangle(angle0, mode_stored);
  const float dy = (uy4 - uy1) / 3.0f;
  const float uy2 = uy1 + dy, uy3 = uy4 - dy;
  const auto frame = [&f, uy1, uy4](float xa, float xb, int top, int bot, int left, int right) {
    usbax5(xa, xb, uy1, uy4, f.xw1, f.xw2, f.xwd, f.xwlab, f.nxwdig, f.xwsiz, f.nxsubtic, f.yw1,
           f.yw2, f.ywd, f.ywlab, f.nywdig, f.ywsiz, f.nysubtic, 0, top, bot, left, right);
  };
  frame(ux2, ux3, it, ib, 0, ir);
  const float zx[4] = {ux2, ux3, ux2, ux3};
  const float zy[4] = {uy4, uy3, uy2, uy1};
  usline(zx, zy, 4);
  frame(ux1, ux2, 0, 0, il, 0);
  const float b3x[2] = {ux1, ux2}, b3y[2] = {uy3, uy3};
  usline(b3x, b3y, 2);
  const float b2y[2] = {uy2, uy2};
  usline(b3x, b2y, 2);
  float size = f.xwsiz, angle = 0.0f;
  stextsize(size, mode_caller);
  stextangle(angle, mode_caller);
  const float xm = (ux1 + ux2) / 2.0f;
  const float xcm[2] = {0.0f, 0.0f}, ycm[2] = {0.0f, svgap * f.xwsiz};
  float xus[2], yus[2];
  cm2us(xus, yus, xcm, ycm, 2);
  const float h = yus[1] - yus[0];
  int align = alignbottom;
  if (it != 0) {
    stextalign(align, mode_caller);
    ustext2(xm, uy4 + h, "Sv");
  }
  if (ib != 0) {
    align = aligntop;
    stextalign(align, mode_caller);
    ustext2(xm, uy1 - h, "Sv");
  }
  align = aligncentre;
  stextalign(align, mode_caller);
  ustext2(xm, (uy4 + uy3) / 2.0f, "S3");
  ustext2(xm, (uy3 + uy2) / 2.0f, "S2");
  ustext2(xm, (uy2 + uy1) / 2.0f, "S1");
  stextsize(size0, mode_caller);
  stextalign(align0, mode_caller);
  stextangle(angle0, mode_caller);
}

}  // namespace qel
