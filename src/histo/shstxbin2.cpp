// X axis of a histogram: bins, boundaries, ticks, X title.
// Boundaries: x(1) = xmin, x(n+1) = xmax exactly, the others a running sum
// of the single-precision bin width.
#include "histo/shstxbin2.h"

#include <cmath>
#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/prompts.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"
#include "histo/shstxind.h"

namespace qel {
namespace {
constexpr hstid id{"shstxbin", " 7.0", "06-10-2009"};

struct xaxis {
  float& xmin;
  float& xmax;
  int& nxbin;
  int& nxbiti;
  int& nxintlab;
};

// A range both ends and width of which are finite numbers, xmin below xmax.
bool rangeok(float xmin, float xmax) {
  return xmin < xmax && std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(xmax - xmin);
}

// The tests of the bin count, the range and the ticks; an odd mode falls
// back to the even one after the first two. Returns the bin width.
float checkaxis(xaxis& a, int& mode) {
  if (a.nxbin < 1 || a.nxbin > mbinhst0) {
    errorhead(id);
    hstline({"nb of intervals =", hsti3(a.nxbin)});
    hstline({"is outside [", hsti3(1), ",", hsti3(mbinhst0), "]"});
    a.nxbin = mbinhst0;
    hstline({"==> RESET nb of intervals to max =", hsti3(mbinhst0)});
    errortail00();
    if (!hsteven(mode)) mode -= 1;
  }
  if (!rangeok(a.xmin, a.xmax)) {
    errorhead(id);
    hstline({"xmin =", hstf12(a.xmin)});
    hstline({"xmax =", hstf12(a.xmax)});
    hstline({"xmin > xmax"});
    a.xmin = 0.0f;
    a.xmax = 10.0f;
    hstline({"==> RESET to:"});
    hstline({"xmin =", hstf12(a.xmin)});
    hstline({"xmax =", hstf12(a.xmax)});
    errortail00();
    if (!hsteven(mode)) mode -= 1;
  }
  if (a.nxbiti < 1 || a.nxbiti > a.nxbin) {
    warninghead(id);
    hstline({"nb of intervals             =", hsti3(a.nxbin)});
    hstline({"nb of intervals within tics =", hsti3(a.nxbiti)});
    a.nxbiti = a.nxbin;
    hstline({"==> RESET nb of intervals within tics =", hsti3(a.nxbiti)});
    warningtail00();
  }
  return (a.xmax - a.xmin) / static_cast<float>(a.nxbin);
}

// Code 500: a width that need not be exact; the count is the range over it,
// truncated (and saturated), and the width is fitted to the count.
void askwidth(xaxis& a, float width) {
  hstrule43();
  hstline({"The interval width you enter below"});
  hstline({"  need not be accurate."});
  hstline({"It will be readjusted so that"});
  hstline({"  the whole range remains a multiple of it"});
  hstrule43();
  inrealdef(width, "interval width", width);
  while (!(width > 0.0f)) {
    errorhead(id);
    hstline({"interval width", hstf12(width)});
    hstline({"REQUIRED interval size > 0"});
    hstline({"==> ASK AGAIN"});
    errortail00();
    inrealdef(width, "interval width", width);
  }
  const float range = a.xmax - a.xmin;
  a.nxbin = hstsatint(range / width);
  // A width beyond the range gives no bin: the count test that follows
  // resets it, and the line shows the width as entered.
  if (a.nxbin >= 1) width = range / static_cast<float>(a.nxbin);
  hstline({"adjusted interval width", hstf12(width)});
}

void showmenu(const xaxis& a, textref xlabel, int ihisto, float width) {
  submenuhead(id);
  if (!hstlevel2()) return;
  hstrule43();
  hstline({"X axis bin setting"});
  hstrule43();
  hstline({"Histogram nb            :", hsti3(ihisto)});
  hstline({"Current nb of histograms:", hsti3(blkhst8.nhst0)});
  hstline({"Maximum nb of histograms:", hsti3(mhst0)});
  hstrule32();
  hstline({"X axis nb               :", hsti3(blkhst8.ixhst0(ihisto))});
  hstline({"Max nb of x - axes      :", hsti3(mxhst0)});
  hstline({"Max nb of x - intervals :", hsti3(mbinhst0)});
  hstrule32();
  hstline({"x-label ........................120", xlabel.view()});
  hstline({"value mini .....................200", hstf12(a.xmin)});
  hstline({"value maxi .....................300", hstf12(a.xmax)});
  hstline({"nb of bins .....................400", hsti3(a.nxbin)});
  hstline({"bins within major tics .........450", hsti3(a.nxbiti)});
  hstline({"major intervals between labels .460", hsti3(a.nxintlab)});
  hstline({"interval size ..................500", hstf12(width)});
  hstrule43();
  hstline({"EXIT ............................99"});
  menutail();
}

void store(const xaxis& a, textref xlabel, int ihisto) {
  const int ix = blkhst8.ixhst0(ihisto);
  blkhst8.nbinhst0(ix) = a.nxbin;
  blkhst8.labelhst0(5, ihisto) = xlabel.view();
  blkhst8.xbndhst0(1, ix) = a.xmin;
  blkhst8.xbndhst0(a.nxbin + 1, ix) = a.xmax;
  const float width = (a.xmax - a.xmin) / static_cast<float>(a.nxbin);
  for (int j = 2; j <= a.nxbin; ++j) blkhst8.xbndhst0(j, ix) = blkhst8.xbndhst0(j - 1, ix) + width;
  blkhst8.nxtichst0(ix) = a.nxbiti;
  blkhst8.nxlabhst0(ix) = a.nxintlab;
}

}  // namespace

void shstxbin2(float& xmin, float& xmax, int& nxbin, int& nxbiti, int& nxintlab, textref xlabel,
               int& ihisto, int intera) {
  int mode = intera;
  if (!hstnbok(ihisto)) hstnbfallback(id, ihisto, mode, true);
  if (mode == 4 || mode == 5) {
    submenuhead(id);
    hstline({"INITIALISING X AXIS OF HISTOGRAM NB:", hsti3(ihisto)});
    xmin = 0.0f;
    xmax = 10.0f;
    nxbin = 10;
    nxbiti = 5;
    nxintlab = 1;
    xlabel.assign("X-undefined");
  } else if (mode == 2 || mode == 3) {
    const int ix = blkhst8.ixhst0(ihisto);
    nxbin = blkhst8.nbinhst0(ix);
    xmin = blkhst8.xbndhst0(1, ix);
    xmax = blkhst8.xbndhst0(nxbin + 1, ix);
    nxbiti = blkhst8.nxtichst0(ix);
    nxintlab = blkhst8.nxlabhst0(ix);
    xlabel.assign(blkhst8.labelhst0(5, ihisto).view());
  }
  xaxis a{xmin, xmax, nxbin, nxbiti, nxintlab};
  float width = checkaxis(a, mode);
  if (hsteven(mode)) {
    int menumode = 0;   // the tests inside the menu never leave it
    for (;;) {
      showmenu(a, xlabel, ihisto, width);
      const int irep = hstchoice();
      if (irep == 99) break;
      switch (irep) {
        case 120: {
          const std::string old(xlabel.view());
          inchardef(xlabel, "histogram x-label", old);
          continue;
        }
        case 200: inrealdef(xmin, "minimum value", xmin); break;
        case 300: inrealdef(xmax, "maximum value", xmax); break;
        case 400: inintegvindef(nxbin, "nb of intervals", nxbin, 1, mbinhst0); break;
        case 450:
          inintegvindef(nxbiti, "nb of intervals within major tics", nxbiti, 1, nxbin);
          break;
        case 460:
          inintegvindef(nxintlab, "major intervals between labels", nxintlab, 1, nxbin / nxbiti);
          break;
        case 500: askwidth(a, width); break;
        default: break;
      }
      width = checkaxis(a, menumode);
    }
  }
  store(a, xlabel, ihisto);
}

}  // namespace qel
