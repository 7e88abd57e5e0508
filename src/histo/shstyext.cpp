// Fixed Y extent of a histogram.
#include "histo/shstyext.h"

#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"

namespace qel {
namespace {
constexpr procid id_shstyext{"shstyext", " 7.6", "03-09-2009"};
}

// Defaults are 0 and 10, and the stored mode reads both extents for this histogram. Nothing checks
// that ymin lies below ymax before storing.
void shstyext(float& ymin, float& ymax, int& ihisto, int intera) {
  if (!hstnbok(ihisto)) hstnbfallback(id_shstyext, ihisto, intera, false);
  auto& h = blkhst8;
  if (loadsdefaults(intera)) {
    ymin = 0.0f;
    ymax = 10.0f;
  } else if (takesstored(intera)) {
    ymin = h.yminhst0(ihisto);
    ymax = h.ymaxhst0(ihisto);
  }
  if (showsmenu(intera)) {
    auto body = [&] {
      ruled({"Y axis min-max setting"});
      hstymenutop(ihisto);
      wito({"current mode              :", fint(h.modehst0(ihisto), 8)});
      wito({"current min               :", fint(h.minihst0(ihisto), 8)});
      wito({"current number of data    :", fint(h.ntothst0(ihisto), 8)});
      rule();
      hstyeditlines(ymin, ymax);
      rule();
      wito({"EXIT .........................99"});
    };
    // Each answer goes to hstyeditanswer with ymin and ymax by reference. The body captures them
    // by reference, so each redraw shows the edited pair.
    menurun(id_shstyext, body, [&](int irep) { hstyeditanswer(irep, ymin, ymax); });
  }
  // Both extents are stored in every mode.
  h.yminhst0(ihisto) = ymin;
  h.ymaxhst0(ihisto) = ymax;
}

}  // namespace qel
