// Fixed Y extent of a histogram.
#include "histo/shstyext.h"

#include "general/console.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr hstid id{"shstyext", " 7.6", "03-09-2009"};
}

void shstyext(float& ymin, float& ymax, int& ihisto, int intera) {
  int mode = intera;
  if (!hstnbok(ihisto)) hstnbfallback(id, ihisto, mode, false);
  auto& h = blkhst8;
  if (mode == 4 || mode == 5) {
    ymin = 0.0f;
    ymax = 10.0f;
  } else if (mode == 2 || mode == 3) {
    ymin = h.yminhst0(ihisto);
    ymax = h.ymaxhst0(ihisto);
  }
  if (hsteven(mode)) {
    for (;;) {
      submenuhead(id);
      if (hstlevel2()) {
        hstrule43();
        hstline({"Y axis min-max setting"});
        hstrule43();
        hstymenutop(ihisto);
        hstline({"current mode              :", hsti8(h.modehst0(ihisto))});
        hstline({"current min               :", hsti8(h.minihst0(ihisto))});
        hstline({"current number of data    :", hsti8(h.ntothst0(ihisto))});
        hstrule43();
        hstyeditlines(ymin, ymax);
        hstrule43();
        hstline({"EXIT .........................99"});
        menutail();
      }
      const int irep = hstchoice();
      if (irep == 99) break;
      hstyeditanswer(irep, ymin, ymax);
    }
  }
  h.yminhst0(ihisto) = ymin;
  h.ymaxhst0(ihisto) = ymax;
}

}  // namespace qel
