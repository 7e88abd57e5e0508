// Binning values: bin j holds x(j) <= v < x(j+1); the margins are absolute
// and added in single precision, so they shrink or vanish at large bounds.
#include "histo/hstadd.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr procid id_hstadd{"hstadd", " 4.3", "03-09-2009"};
constexpr float eps1 = 1e-5f;   // rejection margin
constexpr float eps2 = 2e-6f;   // warning margin

enum class endbox { lowreject, lowwarn, highwarn, highreject };

void report(endbox b, int ihisto, float bound, float v) {
  const bool reject = b == endbox::lowreject || b == endbox::highreject;
  const bool low = b == endbox::lowreject || b == endbox::lowwarn;
  if (reject) errorhead(id_hstadd);
  else warninghead(id_hstadd);
  switch (b) {
    case endbox::lowreject: wito({"VALUE BELOW LOWEST HISTOGRAM BIN"}); break;
    case endbox::lowwarn: wito({"Value below lowest histogram bin"}); break;
    case endbox::highwarn: wito({"Value above highest histogram bin"}); break;
    case endbox::highreject: wito({"VALUE ABOVE HIGHEST HISTOGRAM BIN"}); break;
  }
  if (!reject) wito({" but close enough"});
  wito({"Histogram number =", fint(ihisto, 3)});
  wito({"X axis label     =", blkhst8.labelhst0(5, ihisto).view()});
  if (b == endbox::lowreject) wito({"Lowest bin value =", freal(bound, 12, 3)});
  else if (low) wito({"lowest bin value =", freal(bound, 12, 3)});
  else wito({"highest bin value =", freal(bound, 12, 3)});
  wito({"Value            =", freal(v, 12, 3)});
  if (reject) {
    wito({"==> Value is discarded"});
    errortail00();
  } else {
    wito({low ? "==> Value added to first bin" : "==> Value added to last bin"});
    warningtail00();
  }
}

}  // namespace

void hstadd(const float* vx, int nvx, int ihisto) {
  if (!hstnbok(ihisto)) {
    hstnbreport(id_hstadd, hstnborder::maxcurnb, ihisto, "==> EXITING WITHOUT ACTION");
    return;
  }
  auto& h = blkhst8;
  const int k = h.ixhst0(ihisto);
  const int n = h.nbinhst0(k);
  const float xlow = h.xbndhst0(1, k);
  const float xhigh = h.xbndhst0(n + 1, k);
  const float xmininf1 = xlow - eps1;
  const float xmininf2 = xlow - eps2;
  const float xmaxsup1 = xhigh + eps1;
  const float xmaxsup2 = xhigh + eps2;
  // The bin of v: the first b whose upper boundary b + 1 is above v, 0 when
  // none is. Boundaries in order (as the bin set-up makes them) are reached
  // from a guess by equal widths; boundaries set by hand out of order are
  // scanned in turn. Both give the bin the scan gives.
  const float* bnd = &h.xbndhst0(1, k);   // bnd[j - 1] is boundary j
  bool ascending = true;
  for (int j = 1; j <= n && ascending; ++j) ascending = bnd[j - 1] <= bnd[j];
  const float scale = xhigh > xlow ? static_cast<float>(n) / (xhigh - xlow) : 0.0f;
  const auto binof = [&](float v) {
    if (!ascending) {
      for (int j = 2; j <= n + 1; ++j)
        if (bnd[j - 1] > v) return j - 1;
      return 0;
    }
    if (!(bnd[n] > v)) return 0;
    const float t = (v - xlow) * scale;
    int b = !(t >= 0.0f) ? 1 : t >= static_cast<float>(n) ? n : static_cast<int>(t) + 1;
    while (b > 1 && !(bnd[b - 1] <= v)) --b;
    while (!(bnd[b] > v)) ++b;
    return b;
  };
  for (int i = 0; i < nvx; ++i) {
    const float v = vx[i];
    int bin = 0;
    if (v < xmininf1) {
      report(endbox::lowreject, ihisto, xlow, v);
      h.nrejhst0(ihisto) += 1;
      continue;
    }
    if (v < xmininf2) {
      report(endbox::lowwarn, ihisto, xlow, v);
      bin = 1;
    } else {
      bin = binof(v);
      if (bin == 0) {
        // At or above the last boundary, or not a number.
        if (!(v <= xmaxsup1)) {
          report(endbox::highreject, ihisto, xhigh, v);
          h.nrejhst0(ihisto) += 1;
          continue;
        }
        if (v > xmaxsup2) report(endbox::highwarn, ihisto, xhigh, v);
        bin = n;
      }
    }
    h.nycthst0(bin, ihisto) += 1;
    h.ntothst0(ihisto) += 1;
    h.sumhst0(ihisto) += v;
  }
  h.itypehst0(ihisto) = hstfilled;
}

}  // namespace qel
