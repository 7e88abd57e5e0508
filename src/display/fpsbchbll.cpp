// Beach-ball pages: the module's saved state, its menu, the pages of balls
// and the P, B, T axes of a plane. Ball j (1..20) of a page stands in column
// (j - 1) div 5 and row (j - 1) mod 5 from the lower-left ball, 3 radii
// apart; net units are the ball's radius.
#include "display/fpsbchbll.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/menu.h"
#include "general/mode.h"
#include "general/runinfo.h"
#include "math/angles.h"
#include "math/matrix3.h"
#include "plot/attrib.h"
#include "plot/caption.h"
#include "plot/plotctl.h"
#include "plot/plotparam.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "plot/usdraw.h"
#include "projection/stereo/dspax.h"
#include "projection/stereo/dspgc.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/sspro.h"
#include "system/fmt.h"

namespace qel {

fpsbchbllblk_t fpsbchbllblk{};

namespace {

constexpr procid id_fpsbchbll{"fpsbchbll", " 7.0", "01-05-2010"};

constexpr std::string_view pfnamdefault = "fps_bb.ps";
constexpr int symbdefault[2][3] = {{1, 4, 3}, {-1, -4, -3}};   // (standard | alternate, P B T)
constexpr float sc1default[6] = {4.0f, 4.0f, 1.5f, 0.0f, 0.0f, 1.5f};
constexpr float sysizdefault = 0.3f;

constexpr int gcpoints = 40;           // points per great circle of a ball
constexpr float ballstep = 3.0f;       // distance between ball centres, in radii
constexpr float textsize = 0.4f;       // cm
constexpr float captionx = 2.0f, runcaptionx = 10.5f, captiony = 28.0f;   // cm
constexpr float labely = -1.2f;        // label below the net, net units
constexpr int alignbottomcentre = -2;
constexpr int alignleft = -1;
constexpr int aligncentre = -6;
constexpr int numroom = 10;            // characters of a number in a caption

constexpr std::string_view axisname[3] = {"P", "B", "T"};

// Attributes of the plot file in force before the module drew, set back on
// leaving. Valid while the plot file is open.
struct savedattributes {
  float symbsize = 0.0f;
  float txtsize = 0.0f;
  int align = 0;
};
savedattributes saved;

void saveattributes() {
  ssymbolsize(saved.symbsize, mode_stored);
  stextsize(saved.txtsize, mode_stored);
  stextalign(saved.align, mode_stored);
}

void restoreattributes() {
  ssymbolsize(saved.symbsize, mode_caller);
  stextsize(saved.txtsize, mode_caller);
  stextalign(saved.align, mode_caller);
}

void loaddefaults() {
  fpsbchbllblk_t& b = fpsbchbllblk;
  b.pfnam = pfnamdefault;
  for (int a = 1; a <= 3; ++a)
    for (int s = 1; s <= 2; ++s) b.ipbtsymb(s, a) = symbdefault[s - 1][a - 1];
  for (int i = 1; i <= 6; ++i) b.sc1(i) = sc1default[i - 1];
  b.sysiz1 = sysizdefault;
}

// The six angles of one datum, in radians.
struct mechanism {
  float az[2], dip[2], rak[2];
};

// The data as the caller passed them.
struct dataset {
  const float *az1, *dip1, *rak1, *az2, *dip2, *rak2;
  const ftext<35>* label;
  int mdata, n;        // the arrays' size and the data to draw
  bool lrad;           // angles in radians
  int isubplt;
  mechanism at(int k) const {
    mechanism m{{az1[k - 1], az2[k - 1]}, {dip1[k - 1], dip2[k - 1]}, {rak1[k - 1], rak2[k - 1]}};
    if (!lrad)
      for (int p = 0; p < 2; ++p) {
        m.az[p] = rad(m.az[p]);
        m.dip[p] = rad(m.dip[p]);
        m.rak[p] = rad(m.rak[p]);
      }
    return m;
  }
};

// The count of data to draw: ndata within 0..mdata, a count beyond the
// arrays reported.
int datacount(int ndata, int mdata) {
  const int room = std::max(mdata, 0);
  if (ndata > room) {
    warninghead(id_fpsbchbll);
    wito({"current nb of data =", fint(ndata, 6)});
    wito({"maximum nb of data =", fint(mdata, 6)});
    wito({"===> plotting only", fint(room, 6), "data"});
    warningtail00();
    return room;
  }
  return std::max(ndata, 0);
}

void menubody(const dataset& d) {
  rule();
  wito({"SET UP:"});
  rule(32);
  wito({"DATA:"});
  wito({"maximum nb of data =", fint(d.mdata, 6)});
  wito({"current nb of data =", fint(d.n, 6)});
  wito({"angles in radians  :", d.lrad ? "T" : "F"});
  rule(32);
  wito({"PLOT:"});
  wito({"plot file name:", fpsbchbllblk.pfnam.view().substr(0, 20)});
  for (std::string_view l : {"open plot file  ..............10", "scaling ......................11",
                             "plot parameters ..............12", "close file = end plot ........20",
                             "stereo type..................300", "symbol types ................310"})
    wito({l});
  rule();
  wito({"RUN = PLOT FPS .............1000"});
  wito({"EXIT .........................99"});
}

// Opens the plot file under the module's name (an open one only warns).
void openplot() {
  const bool wasopen = iocom.lop;
  plinit(fpsbchbllblk.pfnam, mode_stored_menu);
  if (!wasopen) saveattributes();
}

void scaling(int isubplt) {
  int s = isubplt;
  ssubplot(s, mode_caller);
  const std::string bar = sys::repeat('=', 31);
  wito({bar});
  wito({" SCALING FOR LOWER LEFT STEREO "});
  wito({bar});
  farr<float, 6>& c = fpsbchbllblk.sc1;
  sus2cm1(c(1), c(2), c(3), c(4), c(5), c(6), mode_caller_menu);
}

void symbols() {
  const std::string bar = sys::repeat(':', frame_width);
  for (int a = 1; a <= 3; ++a) {
    wito({bar});
    wito({"choose symbols for " + std::string(axisname[a - 1])});
    wito({bar});
    sdspaxsymb(fpsbchbllblk.ipbtsymb(1, a), fpsbchbllblk.ipbtsymb(2, a), axsymb_edit);
  }
}

// Ball j of a page: the map of the current subplot centred on its place.
void placeball(int j) {
  const farr<float, 6>& c = fpsbchbllblk.sc1;
  const int col = (j - 1) / bbpercolumn, row = (j - 1) % bbpercolumn;
  float x0 = c(1) + ballstep * c(3) * static_cast<float>(col);
  float y0 = c(2) + ballstep * c(6) * static_cast<float>(row);
  float xx = c(3), xy = c(4), yx = c(5), yy = c(6);
  sus2cm1(x0, y0, xx, xy, yx, yy, mode_caller);
}

void drawball(const mechanism& m, std::string_view label) {
  repstereo();
  ustext2(0.0f, labely, label);
  dspgcfadn(m.az, m.dip, 2);
  for (int p = 0; p < 2; ++p) {
    float az[3], pl[3];
    fsadr2steff(az, pl, m.az[p], m.dip[p], m.rak[p], 0.0f);
    for (int a = 1; a <= 3; ++a) {
      int i1 = fpsbchbllblk.ipbtsymb(1, a), i2 = fpsbchbllblk.ipbtsymb(2, a);
      sdspaxsymb(i1, i2, mode_caller);
      dspaxfapn2(&az[a - 1], &pl[a - 1], 1);
    }
  }
}

void setsizes() {
  float s = fpsbchbllblk.sysiz1, t = textsize, angle = 0.0f;
  ssymbolsize(s, mode_caller);
  stextsize(t, mode_caller);
  stextangle(angle, mode_caller);
}

void setalign(int code) { stextalign(code, mode_caller); }

void drawpages(const dataset& d) {
  if (iocom.lop) newpage();
  else openplot();
  int fill = 0;
  sfillstyle(fill, mode_defaults);
  int npgc = gcpoints;
  sdspgc(npgc, mode_caller);
  const int npage = d.n / bbperpage + (d.n % bbperpage != 0 ? 1 : 0);
  for (int i = 1; i <= npage; ++i) {
    if (i > 1) newpage();
    // The balls' subplot, again on each page: a new file opened from the
    // next-plot menu starts from subplot 1.
    int s = d.isubplt;
    ssubplot(s, mode_caller);
    setsizes();
    const int first = bbperpage * (i - 1) + 1;
    const int last = i == npage ? d.n : bbperpage * i;
    setalign(alignbottomcentre);
    cmplotruninfo0(runcaptionx, captiony, 0);
    setalign(alignleft);
    const std::string page = "Page " + intgtext(i, numroom) + "/" + intgtext(npage, numroom);
    wito({"PLOTTING", page});
    cmplotcharinfo0(page, 1, captionx, captiony, 0);
    const std::string range = "Data " + intgtext(first, numroom) + " -> " + intgtext(last, numroom);
    wito({range});
    cmplotcharinfo0(range, 2, captionx, captiony, 0);
    setalign(aligncentre);
    for (int k = first; k <= last; ++k) {
      placeball(k - first + 1);
      drawball(d.at(k), d.label[k - 1].view());
    }
  }
}

}  // namespace

void fpsbchbll(float* azd1, float* dipd1, float* rakd1, float* azd2, float* dipd2, float* rakd2,
               ftext<35>* label0, int mdata, int ndata, int isubplt1, int itypea, int intera) {
  if (loadsdefaults(intera)) {
    loaddefaults();
    submenuhead(id_fpsbchbll);
    wito({"INITIALIZING FPS PLOT PARAMETERS"});
    return;
  }
  ssubinfo(id_fpsbchbll, 0, intera);
  srepstereo0(mode_defaults);
  const dataset d{azd1, dipd1, rakd1, azd2, dipd2, rakd2, label0, mdata, datacount(ndata, mdata),
                  itypea != 1, isubplt1};
  if (iocom.lop) saveattributes();
  menurun(id_fpsbchbll, [&] { menubody(d); }, [&](int irep) {
    switch (irep) {
      case 10: openplot(); break;
      case 11: scaling(d.isubplt); break;
      case 12: splotparam2(mode_caller_menu); break;
      case 20: plend(); break;
      case 300: {
        int iproj = 0;
        sspro(iproj, mode_stored_menu);
        break;
      }
      case 310: symbols(); break;
      case 1000: drawpages(d); break;
      default: break;
    }
  });
  if (iocom.lop) restoreattributes();
}

void fsadr2steff(float* azsr, float* plsr, float azpr, float dipr, float rakpr, float phi0r) {
  const float a = phi0r / 2.0f - anglerad.pi1o4;
  float sg0[9], r[9];
  // sg0 = Rz(az) Rx(dip) Rz(-rake) Ry(a), formed from the right.
  zrot(sg0, -rakpr);
  yrot(r, a);
  m33x33(sg0, sg0, r);
  xrot(r, dipr);
  m33x33(sg0, r, sg0);
  zrot(r, azpr);
  m33x33(sg0, r, sg0);
  for (int i = 1; i <= 3; ++i) {
    azsr[i - 1] = panglerad(m33(sg0, 1, i), m33(sg0, 2, i));
    plsr[i - 1] = std::asin(m33(sg0, 3, i));
  }
}

}  // namespace qel
