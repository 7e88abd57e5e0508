// Fill colour of the bars of a histogram.
#include "histo/shstfillcolor.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"
#include "plot/attrib.h"

namespace qel {
namespace {
constexpr procid id_shstfillcolor{"shistofillc", " 1.4", "03-09-2009"};

// The title and the current and new value lines shown by the fill-colour menu.
const hstsetmenu menu{id_shstfillcolor,
                      "Plot fill color setting",
                      "Current fill color      :",
                      "New     fill color      :"};
constexpr std::string_view choices[] = {"Change new fill color .......100"};

}  // namespace

void shstfillcolor(int& ihfillcolora, int ihisto, int intera) {
  if (!hstnbok(ihisto)) {
    hstnbreport(id_shstfillcolor, hstnborder::nbcurmax, ihisto, "==> NO ACTION");
    return;
  }
  auto& h = blkhst8;
  int saved = 0;
  // The plotting core's current fill colour is saved here and restored at the end, so this call
  // leaves the core's colour unchanged.
  sfillcolor(saved, mode_stored);
  if (loadsdefaults(intera)) ihfillcolora = 8;
  else if (takesstored(intera)) ihfillcolora = h.iplflcolhst0(ihisto);
  // Handing the value to the core in caller mode lets the core check it and return a replacement
  // before it is shown or stored.
  sfillcolor(ihfillcolora, mode_caller);
  if (showsmenu(intera)) {
    auto body = [&] { hstsetmenubody(menu, ihisto, h.iplflcolhst0(ihisto), ihfillcolora, choices); };
    menurun(id_shstfillcolor, body, [&](int irep) {
      // Only 100 acts: it lets the core ask for a new colour. Any other answer gets a warning and
      // changes nothing.
      if (irep == 100) {
        sfillcolor(ihfillcolora, mode_caller_menu);
      } else {
        warninghead(id_shstfillcolor);
        wito({"Unexpected answer ==> NO ACTION"});
        warningtail00();
      }
    });
  }
  // Reached after every accepted histogram number, whether or not the menu ran.
  h.iplflcolhst0(ihisto) = ihfillcolora;
  sfillcolor(saved, mode_caller);
}

}  // namespace qel
