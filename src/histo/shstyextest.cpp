// Estimated Y extent: ymax = INT(N/nbin + coef * sqrt(N) + 0.001), in single
// precision, the two terms summed first.
#include "histo/shstyextest.h"

#include <cmath>

#include "general/console.h"
#include "general/prompts.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr hstid id{"shstyextest", " 5.5", "03-09-2009"};

// A sum that is not a number (a negative count, a coefficient that is not a
// number) gives 0; one beyond the integer range saturates.
float estimate(int ndata, int nbin, float coef) {
  const float n = static_cast<float>(ndata);
  const float sum = n / static_cast<float>(nbin) + coef * std::sqrt(n);
  return static_cast<float>(hstsatint(sum + 0.001f));
}

}  // namespace

void shstyextest(float& ymin, float& ymax, int ndata, float& coef, int& ihisto, int intera) {
  int mode = intera;
  if (!hstnbok(ihisto)) hstnbfallback(id, ihisto, mode, false);
  auto& h = blkhst8;
  if (mode == 4 || mode == 5) coef = 0.5f;
  const int ix = h.ixhst0(ihisto);
  ymin = 0.0f;
  ymax = estimate(ndata, h.nbinhst0(ix), coef);
  if (hsteven(mode)) {
    for (;;) {
      submenuhead(id);
      if (hstlevel2()) {
        hstrule43();
        hstline({"Y axis min-max estimation"});
        hstline({"ymin = 0"});
        hstline({"ymax = Ndata/Ninterval + coef * sqrt(Ndata)"});
        hstrule43();
        hstymenutop(ihisto);
        hstline({"current mode              :", hsti8(h.modehst0(ihisto))});
        hstline({"current number of data    :", hsti8(h.ntothst0(ihisto))});
        hstline({"estimated total nb of data:", hsti8(ndata)});
        hstrule43();
        hstyeditlines(ymin, ymax);
        hstline({"coef.........................300", hstf12(coef)});
        hstrule43();
        hstline({"EXIT .........................99"});
        menutail();
      }
      const int irep = hstchoice();
      if (irep == 99) break;
      if (!hstyeditanswer(irep, ymin, ymax) && irep == 300) {
        inrealdef(coef, "coef of sqrt(N)", coef);
        ymax = estimate(ndata, h.nbinhst0(ix), coef);
      }
    }
  }
  h.yminhst0(ihisto) = ymin;
  h.ymaxhst0(ihisto) = ymax;
}

}  // namespace qel
