// Histogram listing. Boundaries are printed in the units they are stored in
// (degrees for angle histograms); the bin table separates columns by TAB.
#include "histo/hstwrite.h"

#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/runinfo.h"
#include "histo/blkhst8.h"
#include "histo/hstmsg.h"
#include "histo/shstall.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {
namespace {
// The identity shown in the head of every error and warning box written by this listing.
constexpr procid id_hstwrite{"hstwrite", " 2.3", "03-09-2009"};
constexpr char tab = '\t';

// Writes to one output unit iu; each helper writes exactly one line, and the numeric ones pad the
// value to a fixed width after the text.
struct lister {
  int iu;
  void put(const std::string& s) const { sys::uwriteline(iu, s); }
  void text(std::string_view t) const { sys::wline(iu, {t}); }
  void equals() const { text(sys::repeat('=', 30)); }
  void dashes() const { text(sys::repeat('-', 30)); }
  void intw(std::string_view t, int v, int w) const { sys::wline(iu, {t, sys::fI(v, w)}); }
  void real(std::string_view t, float v) const { sys::wline(iu, {t, sys::fF(v, 10, 3)}); }
  void label(std::string_view t, const ftext<lnlabelhst0>& l) const { sys::wline(iu, {t, l.view()}); }
};

// Written once per listing, before any histogram: the run information, then the fixed limits next
// to the number of histograms in use.
void header(const lister& o) {
  o.equals();
  o.text("SOFTWARE / HARDWARE");
  writeruninfo0(o.iu, 1);
  o.equals();
  o.intw("Maximum number of Histograms =", mhst0, 3);
  o.intw("Current number of Histograms =", blkhst8.nhst0, 3);
  o.intw("Maximum number of Bins       =", mbinhst0, 3);
}

// Only the plunge- and dip-weighted types get the "N ... WEIGHTED" banner and the extra Weight
// column; every other type is listed as standard.
bool weighted(int itype) { return itype == hstplungeweighted || itype == hstdipweighted; }

// The bin count and boundaries come from the X axis the histogram points to (k), while counts,
// statistics and labels are indexed by the histogram itself.
void section(const lister& o, int ih) {
  const auto& h = blkhst8;
  const int k = h.ixhst0(ih);
  const int nbin = h.nbinhst0(k);
  const int itype = h.itypehst0(ih);
  o.equals();
  o.intw("Histogram number   =", ih, 3);
  o.intw("Histogram type     =", itype, 3);
  o.label("X axis label       =", h.labelhst0(5, ih));
  o.intw("Number of Bins     =", nbin, 3);
  o.label("Y axis label       =", h.labelhst0(8, ih));
  o.real("Y axis min         =", h.yminhst0(ih));
  o.real("Y axis max         =", h.ymaxhst0(ih));
  o.intw("Number of data     =", h.ntothst0(ih), 7);
  o.intw("Rejected data      =", h.nrejhst0(ih), 7);
  o.intw("Mode               =", h.modehst0(ih), 7);
  o.intw("Minimum            =", h.minihst0(ih), 7);
  o.real("Sum                =", h.sumhst0(ih));
  o.real("Average            =", h.avghst0(ih));
  o.dashes();
  o.put(" " + sys::fA("label #", 7) + " " + sys::fA("label", 25));
  // All eight labels are listed, including those whose draw switch is off.
  for (int l = 1; l <= mlabelhst0; ++l)
    o.put("    " + sys::fI(l, 1) + "    " + std::string(h.labelhst0(l, ih).view()));
  o.dashes();
  if (itype == hstplungeweighted) o.text("N PLUNGE WEIGHTED");
  else if (itype == hstdipweighted) o.text("N DIP WEIGHTED");
  else o.text("N STANDARD (NO WEIGHTING)");
  o.dashes();
  const bool w = weighted(itype);
  // Each row spans Xmin up to but not including Xmax, so the column heading reads "< Xmax".
  std::string head = " " + sys::fA("Xmin", 10) + tab + sys::fA("< Xmax", 10) + tab + sys::fA("N", 8);
  if (w) head += tab + sys::fA("Weight", 10);
  o.put(head);
  // nbin bins use nbin+1 boundaries, bin j running from boundary j to j+1; with 10 bins over 0 to
  // 10, row 1 shows 0.000 and 1.000.
  for (int j = 1; j <= nbin; ++j) {
    std::string row = " " + sys::fF(h.xbndhst0(j, k), 10, 3) + tab + sys::fF(h.xbndhst0(j + 1, k), 10, 3) +
                      tab + sys::fI(h.nycthst0(j, ih), 8);
    // The weight column reads weight1 by bin number only, so it shows the weights the last
    // weighting left there.
    if (w) row += tab + sys::fF(h.weight1(j), 10, 3);
    o.put(row);
  }
}

// The range is inclusive; when ih1 is above ih2 the loop writes no section, leaving only the
// header and the closing rule.
void listing(int iout1, int ih1, int ih2) {
  const lister o{iout1};
  header(o);
  for (int ih = ih1; ih <= ih2; ++ih) section(o, ih);
  o.equals();
}

// Range tests before anything else.
void checkrange(int& ihisto1, int& ihisto2) {
  const int n = blkhst8.nhst0;
  // A first number outside 1 to n becomes 1: with 3 histograms in use, 5 is reset to 1.
  if (ihisto1 < 1 || ihisto1 > n) {
    errorhead(id_hstwrite);
    wito({"maximum number of histograms =", fint(mhst0, 3)});
    wito({"current number of histograms =", fint(n, 3)});
    wito({"histogram init nb            =", fint(ihisto1, 3)});
    wito({"nb is outside [", fint(1, 3), ",", fint(n, 3), "]"});
    ihisto1 = 1;
    wito({"==> RESET init histogram nb =", fint(ihisto1, 3)});
    errortail00();
  }
  // Tested after the first number may have been reset; if it is still above the final number only
  // a warning is given and the final number is left as it is.
  if (ihisto1 > ihisto2) {
    warninghead(id_hstwrite);
    wito({"maximum number of histograms =", fint(mhst0, 3)});
    wito({"current number of histograms =", fint(n, 3)});
    wito({"histogram init nb            =", fint(ihisto1, 3)});
    wito({"histogram final nb           =", fint(ihisto2, 3)});
    wito({"Final < Initial ==> NO OUTPUT "});
    warningtail00();
  } else if (ihisto2 > n) {
    errorhead(id_hstwrite);
    wito({"maximum number of histograms =", fint(mhst0, 3)});
    wito({"current number of histograms =", fint(n, 3)});
    wito({"histogram final nb           =", fint(ihisto2, 3)});
    wito({"nb is outside [", fint(ihisto1, 3), ",", fint(n, 3), "]"});
    ihisto2 = n;
    wito({"==> RESET final histogram nb =", fint(ihisto2, 3)});
    errortail00();
  }
}

void menu(int iout1, int& ihisto1, int& ihisto2) {
  // The default answer of the prompt starts at WRITE and then follows the last choice made.
  int idef = 100;
  for (;;) {
    submenuhead(id_hstwrite);
    rule();
    wito({"READY TO WRITE HISTOGRAMS TO FILE"});
    wito({"Current histogram set up ..10"});
    wito({"initial histogram .........11", fint(ihisto1, 3)});
    wito({"final   histogram .........12", fint(ihisto2, 3)});
    rule();
    wito({"WRITE ....................100"});
    wito({"EXIT ......................99"});
    menutail();
    const int irep = yourchoice(idef);
    idef = irep;
    switch (irep) {
      case code_exit: return;
      case 10: {
        int imod = 0;
        // The global setup is opened with switch 0 and the stored-menu mode, so the histogram
        // settings can be viewed here but not changed.
        shstall(imod, mode_stored_menu);
        break;
      }
      case 11:
        askint(ihisto1, "initial histogram to write", 1, blkhst8.nhst0);
        break;
      case 12:
        // The final number may not be below the current initial number, which is the lower bound
        // of the prompt.
        askint(ihisto2, "final histogram to write", ihisto1, blkhst8.nhst0);
        break;
      case 100:
        listing(iout1, ihisto1, ihisto2);
        // After writing, the next prompt offers EXIT as its default.
        idef = code_exit;
        break;
      default: break;
    }
  }
}

}  // namespace

void hstwrite(int iout1, int& ihisto1, int& ihisto2, int intera) {
  // The range is always checked first, so both the direct listing and the menu start from
  // corrected numbers.
  checkrange(ihisto1, ihisto2);
  if (!showsmenu(intera)) {
    listing(iout1, ihisto1, ihisto2);
    return;
  }
  menu(iout1, ihisto1, ihisto2);
}

}  // namespace qel
