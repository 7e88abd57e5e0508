// X axis of a histogram: bins, boundaries, ticks, X title.
// Boundaries: x(1) = xmin, x(n+1) = xmax exactly, the others a running sum
// of the single-precision bin width.
#include "histo/shstxbin2.h"

#include <cmath>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"
#include "histo/shstxind.h"

namespace qel {
namespace {
constexpr procid id_shstxbin2{"shstxbin", " 7.0", "06-10-2009"};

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

// The tests of the bin count, the range and the ticks; after the first two
// the mode falls back to its menu. Returns the bin width.
float checkaxis(xaxis& a, int& intera) {
  if (a.nxbin < 1 || a.nxbin > mbinhst0) {
    errorhead(id_shstxbin2);
    wito({"nb of intervals =", fint(a.nxbin, 3)});
    wito({"is outside [", fint(1, 3), ",", fint(mbinhst0, 3), "]"});
    a.nxbin = mbinhst0;
    wito({"==> RESET nb of intervals to max =", fint(mbinhst0, 3)});
    errortail00();
    intera = withmenu(intera);
  }
  if (!rangeok(a.xmin, a.xmax)) {
    errorhead(id_shstxbin2);
    wito({"xmin =", freal(a.xmin, 12, 3)});
    wito({"xmax =", freal(a.xmax, 12, 3)});
    wito({"xmin > xmax"});
    a.xmin = 0.0f;
    a.xmax = 10.0f;
    wito({"==> RESET to:"});
    wito({"xmin =", freal(a.xmin, 12, 3)});
    wito({"xmax =", freal(a.xmax, 12, 3)});
    errortail00();
    intera = withmenu(intera);
  }
  if (a.nxbiti < 1 || a.nxbiti > a.nxbin) {
    warninghead(id_shstxbin2);
    wito({"nb of intervals             =", fint(a.nxbin, 3)});
    wito({"nb of intervals within tics =", fint(a.nxbiti, 3)});
    a.nxbiti = a.nxbin;
    wito({"==> RESET nb of intervals within tics =", fint(a.nxbiti, 3)});
    warningtail00();
  }
  return (a.xmax - a.xmin) / static_cast<float>(a.nxbin);
}

// Code 500: a width that need not be exact; the count is the range over it,
// truncated (and saturated), and the width is fitted to the count.
void askwidth(xaxis& a, float width) {
  rule();
  wito({"The interval width you enter below"});
  wito({"  need not be accurate."});
  wito({"It will be readjusted so that"});
  wito({"  the whole range remains a multiple of it"});
  rule();
  askreal(width, "interval width");
  while (!(width > 0.0f)) {
    errorhead(id_shstxbin2);
    wito({"interval width", freal(width, 12, 3)});
    wito({"REQUIRED interval size > 0"});
    wito({"==> ASK AGAIN"});
    errortail00();
    askreal(width, "interval width");
  }
  const float range = a.xmax - a.xmin;
  a.nxbin = satint(range / width);
  // A width beyond the range gives no bin: the count test that follows
  // resets it, and the line shows the width as entered.
  if (a.nxbin >= 1) width = range / static_cast<float>(a.nxbin);
  wito({"adjusted interval width", freal(width, 12, 3)});
}

void menubody(const xaxis& a, textref xlabel, int ihisto, float width) {
  ruled({"X axis bin setting"});
  wito({"Histogram nb            :", fint(ihisto, 3)});
  wito({"Current nb of histograms:", fint(blkhst8.nhst0, 3)});
  wito({"Maximum nb of histograms:", fint(mhst0, 3)});
  rule(32);
  wito({"X axis nb               :", fint(blkhst8.ixhst0(ihisto), 3)});
  wito({"Max nb of x - axes      :", fint(mxhst0, 3)});
  wito({"Max nb of x - intervals :", fint(mbinhst0, 3)});
  rule(32);
  wito({"x-label ........................120", xlabel.view()});
  wito({"value mini .....................200", freal(a.xmin, 12, 3)});
  wito({"value maxi .....................300", freal(a.xmax, 12, 3)});
  wito({"nb of bins .....................400", fint(a.nxbin, 3)});
  wito({"bins within major tics .........450", fint(a.nxbiti, 3)});
  wito({"major intervals between labels .460", fint(a.nxintlab, 3)});
  wito({"interval size ..................500", freal(width, 12, 3)});
  rule();
  wito({"EXIT ............................99"});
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
  if (!hstnbok(ihisto)) hstnbfallback(id_shstxbin2, ihisto, intera, true);
  if (loadsdefaults(intera)) {
    submenuhead(id_shstxbin2);
    wito({"INITIALISING X AXIS OF HISTOGRAM NB:", fint(ihisto, 3)});
    xmin = 0.0f;
    xmax = 10.0f;
    nxbin = 10;
    nxbiti = 5;
    nxintlab = 1;
    xlabel.assign("X-undefined");
  } else if (takesstored(intera)) {
    const int ix = blkhst8.ixhst0(ihisto);
    nxbin = blkhst8.nbinhst0(ix);
    xmin = blkhst8.xbndhst0(1, ix);
    xmax = blkhst8.xbndhst0(nxbin + 1, ix);
    nxbiti = blkhst8.nxtichst0(ix);
    nxintlab = blkhst8.nxlabhst0(ix);
    xlabel.assign(blkhst8.labelhst0(5, ihisto).view());
  }
  xaxis a{xmin, xmax, nxbin, nxbiti, nxintlab};
  float width = checkaxis(a, intera);
  if (showsmenu(intera)) {
    menurun(id_shstxbin2, [&] { menubody(a, xlabel, ihisto, width); }, [&](int irep) {
      switch (irep) {
        case 120: asktext(xlabel, "histogram x-label"); return;
        case 200: askreal(xmin, "minimum value"); break;
        case 300: askreal(xmax, "maximum value"); break;
        case 400: askint(nxbin, "nb of intervals", 1, mbinhst0); break;
        case 450:
          askint(nxbiti, "nb of intervals within major tics", 1, nxbin);
          break;
        case 460:
          askint(nxintlab, "major intervals between labels", 1, nxbin / nxbiti);
          break;
        case 500: askwidth(a, width); break;
        default: break;
      }
      width = checkaxis(a, intera);   // the mode has its menu: it stays
    });
  }
  store(a, xlabel, ihisto);
}

}  // namespace qel
