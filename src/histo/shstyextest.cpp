// Estimated Y extent: ymax = INT(N/nbin + coef * sqrt(N) + 0.001), in single
// precision, the two terms summed first.
#include "histo/shstyextest.h"

#include <cmath>

#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr procid id_shstyextest{"shstyextest", " 5.5", "03-09-2009"};

// A sum that is not a number (a negative count, a coefficient that is not a
// number) gives 0; one beyond the integer range saturates.
float estimate(int ndata, int nbin, float coef) {
  const float n = static_cast<float>(ndata);
  const float sum = n / static_cast<float>(nbin) + coef * std::sqrt(n);
  return static_cast<float>(satint(sum + 0.001f));
}

}  // namespace

void shstyextest(float& ymin, float& ymax, int ndata, float& coef, int& ihisto, int intera) {
  if (!hstnbok(ihisto)) hstnbfallback(id_shstyextest, ihisto, intera, false);
  auto& h = blkhst8;
  if (loadsdefaults(intera)) coef = 0.5f;
  const int ix = h.ixhst0(ihisto);
  ymin = 0.0f;
  ymax = estimate(ndata, h.nbinhst0(ix), coef);
  if (showsmenu(intera)) {
    auto body = [&] {
      rule();
      wito({"Y axis min-max estimation"});
      wito({"ymin = 0"});
      wito({"ymax = Ndata/Ninterval + coef * sqrt(Ndata)"});
      rule();
      hstymenutop(ihisto);
      wito({"current mode              :", fint(h.modehst0(ihisto), 8)});
      wito({"current number of data    :", fint(h.ntothst0(ihisto), 8)});
      wito({"estimated total nb of data:", fint(ndata, 8)});
      rule();
      hstyeditlines(ymin, ymax);
      wito({"coef.........................300", freal(coef, 12, 3)});
      rule();
      wito({"EXIT .........................99"});
    };
    menurun(id_shstyextest, body, [&](int irep) {
      if (!hstyeditanswer(irep, ymin, ymax) && irep == 300) {
        askreal(coef, "coef of sqrt(N)");
        ymax = estimate(ndata, h.nbinhst0(ix), coef);
      }
    });
  }
  h.yminhst0(ihisto) = ymin;
  h.ymaxhst0(ihisto) = ymax;
}

}  // namespace qel
