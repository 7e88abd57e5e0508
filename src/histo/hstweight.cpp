// Area weighting of plunge or dip histograms. X boundaries in degrees.
// Area of bin i on the hemisphere: plunge sin x(i+1) - sin x(i), dip
// cos x(i) - cos x(i+1); weight = reference area / area, the reference being
// the first bin (plunge) or the last (dip).
#include "histo/hstweight.h"

#include <climits>
#include <cmath>

#include "general/boxes.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstclear.h"
#include "histo/hstmsg.h"
#include "histo/shstlabel.h"
#include "math/angles.h"
#include "system/ftext.h"

namespace qel {
namespace {
constexpr procid id_hstweight{"hstweight", " 3.1", "03-09-2009"};
constexpr std::string_view exiting = "==> EXITING WITHOUT ACTION";

void boxopen() { errorhead(id_hstweight); }
void boxclose() {
  wito({exiting});
  errortail00();
}

void badnumber(std::string_view which, int ih) {
  boxopen();
  wito({"maximum number of histograms =", fint(mhst0, 3)});
  wito({"current number of histograms =", fint(blkhst8.nhst0, 3)});
  wito({which, fint(ih, 3)});
  wito({"nb is outside [", fint(1, 3), ",", fint(blkhst8.nhst0, 3), "]"});
  boxclose();
}

void pairlines(int ihwght, int ihinit) {
  wito({"initial  histogram nb =", fint(ihinit, 3)});
  wito({"weighted histogram nb =", fint(ihwght, 3)});
}

void xindexlines(int ihwght, int ihinit) {
  wito({"initial  X index      =", fint(blkhst8.ixhst0(ihinit), 3)});
  wito({"weighted X index      =", fint(blkhst8.ixhst0(ihwght), 3)});
}

// Checks 1 to 5; true when the weighting may go on.
bool accepted(int ihwght, int ihinit, int iweightype) {
  const auto& h = blkhst8;
  if (!hstnbok(ihinit)) {
    badnumber("initial histogram nb         =", ihinit);
    return false;
  }
  if (h.itypehst0(ihinit) < hstfilled) {
    boxopen();
    wito({"initial histogram nb =", fint(ihinit, 3)});
    wito({"histogram type       =", fint(h.itypehst0(ihinit), 3)});
    wito({"initial type < 1"});
    boxclose();
    return false;
  }
  if (!hstnbok(ihwght)) {
    badnumber("weighted histogram nb        =", ihwght);
    return false;
  }
  if (h.ixhst0(ihwght) != h.ixhst0(ihinit)) {
    boxopen();
    pairlines(ihwght, ihinit);
    xindexlines(ihwght, ihinit);
    wito({"==> DIFFERENT X AXIS "});
    boxclose();
    return false;
  }
  if (iweightype != hstweightplunge && iweightype != hstweightdip) {
    boxopen();
    pairlines(ihwght, ihinit);
    wito({"weight type           =", fint(iweightype, 3)});
    wito({"type is outside [1, 2]"});
    boxclose();
    return false;
  }
  return true;
}

void areafailure(int ihwght, int ihinit, int itype, int i, float x1, float x2, float area) {
  const bool plunge = itype == hstweightplunge;
  boxopen();
  pairlines(ihwght, ihinit);
  xindexlines(ihwght, ihinit);
  wito({plunge ? "Plunge area correction problem:" : "Dip area correction problem"});
  wito({"Interval nb =", fint(i, 3)});
  wito({"         X1 =", freal(x1, 12, 3)});
  wito({"         X2 =", freal(x2, 12, 3)});
  wito({plunge ? "Area = sin(X2)-sin(X1)" : "Area = cos(X1)-cos(X2)", freal(area, 12, 3)});
  boxclose();
}

// The sine (plunge) or cosine (dip) of a boundary in degrees.
float areatrig(int itype, float xdeg) {
  float a = 0.0f;
  deg2rad(&a, &xdeg, 1);
  return itype == hstweightplunge ? std::sin(a) : std::cos(a);
}

// Rounds half away from zero into an integer, saturated at the integer range.
int roundsat(float v) { return satint(std::round(v)); }

}  // namespace

void hstweight(int ihwght, int ihinit, int iweightype) {
  if (!accepted(ihwght, ihinit, iweightype)) return;
  auto& h = blkhst8;
  const int ix = h.ixhst0(ihinit);
  const int nbin = h.nbinhst0(ix);
  // The counts, sum and average of the initial histogram are read before the
  // weighted one is emptied: both may be the same slot.
  farr<int, mbinhst0> counts{};
  for (int i = 1; i <= nbin; ++i) counts(i) = h.nycthst0(i, ihinit);
  const float sum = h.sumhst0(ihinit);
  const float avg = h.avghst0(ihinit);
  hstclear(ihwght);

  // Interval areas, each tested before the next.
  float t1 = areatrig(iweightype, h.xbndhst0(1, ix));
  for (int i = 1; i <= nbin; ++i) {
    const float t2 = areatrig(iweightype, h.xbndhst0(i + 1, ix));
    const float area = iweightype == hstweightplunge ? t2 - t1 : t1 - t2;
    h.weight1(i) = area;
    if (!(area > 0.0f)) {
      areafailure(ihwght, ihinit, iweightype, i, h.xbndhst0(i, ix), h.xbndhst0(i + 1, ix), area);
      return;
    }
    t1 = t2;
  }
  // Normalisation: the reference bin gets weight 1.
  const float aref = iweightype == hstweightplunge ? h.weight1(1) : h.weight1(nbin);
  for (int i = 1; i <= nbin; ++i) h.weight1(i) = aref / h.weight1(i);

  // Weighted counts and their statistics.
  int ntot = 0, mode = 0, mini = 0;
  for (int i = 1; i <= nbin; ++i) {
    const int n = roundsat(h.weight1(i) * static_cast<float>(counts(i)));
    h.nycthst0(i, ihwght) = n;
    ntot = n > 0 && ntot > INT_MAX - n ? INT_MAX : ntot + n;
    if (n > mode) mode = n;
    if (i == 1 || n < mini) mini = n;
  }
  h.ntothst0(ihwght) = ntot;
  h.modehst0(ihwght) = mode;
  h.minihst0(ihwght) = mini;
  h.sumhst0(ihwght) = sum;
  h.avghst0(ihwght) = avg;

  hstyrule(ihwght, mode, mini);

  const bool plunge = iweightype == hstweightplunge;
  h.itypehst0(ihwght) = plunge ? hstplungeweighted : hstdipweighted;
  ftext<35> label(plunge ? "Plunge weighted N" : "Dip weighted N");
  int ion = 1, ilab = 8;
  shstlabel(label, ion, ilab, ihwght, mode_caller);
  ilab = 5;
  shstlabel(label, ion, ilab, ihinit, mode_stored);
  ilab = 5;
  shstlabel(label, ion, ilab, ihwght, mode_caller);
}

}  // namespace qel
