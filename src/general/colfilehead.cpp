// Column file header: the layout set-up (lines shown, header lines, title
// line, column-name line) with its menu and help, and the tagged display of
// the first lines of the open file. Line numbers count from 1.
#include <algorithm>
#include <string>

#include "general/colfile.h"
#include "general/boxes.h"
#include "general/checks.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "system/units.h"

namespace qel {
namespace {

constexpr procid id_sfheader1{"sfheader1", "2.00", "29-09-1998"};
constexpr procid id_showfhead1{"showfhead1", "3.00", "29-09-1998"};

// Each line is padded or cut to 400 characters before display, so nothing past column 400 is ever
// shown.
constexpr int displaywidth = 400;   // characters of a line kept for display
constexpr int piecewidth = 100;     // characters per displayed piece

// A line number beyond the header lines is reset to 0 in a warning box.
void checkline(int& iline, int iskip, std::string_view what) {
  // Only a line number above iskip is reset: a title or header line must lie within the skipped
  // header lines. Example: with iskip 2, iline 3 gives a warning and becomes 0, while iline 0 or 2
  // passes unchanged.
  if (!(iskip < iline)) return;
  warninghead(id_sfheader1);
  wito({labelint(std::string(what) + " =", iline, 3), labelint("> iskip =", iskip, 3)});
  iline = 0;
  wito({labelint("===> RESET " + std::string(what) + " =", iline, 3)});
  warningtail00();
}

void helpscreen() {
  submenuhead(id_sfheader1);
  wito({"          ACCEPTABLE FILE FORMAT           "});
  rule();
  wito({"Default file header"});
  wito({"line nb", "content"});
  rule();
  wito({"1", "  'Title of the data set'"});
  wito({"2", "  'header1'   'header2'   'header3'"});
  wito({"3", "      65.3           5         6.3"});
  rule();
  wito({"line nb for title  = 0 => do not read title"});
  wito({"line nb for header = 0 => do not read header"});
  rule();
  wito({"numerical data are read in"});
  wito({"  fortran free format"});
  wito({"  => they can be separated by tabs or spaces"});
  wito({" "});
  wito({"character strings are read in"});
  wito({"  fortran free format"});
  wito({"  => they must be enclosed within quotes"});
  wito({"     as above. If not, do not read them."});
  menutail();
}

}  // namespace

void showfhead1(int& ierr, std::string_view fnam, int in, int idisp, int iskip, int ititle,
                int iheader) {
  const std::string_view fn = trimmed(fnam);
  ierr = 0;
  submenuhead(id_showfhead1);
  wito({"         DISPLAYING FILE HEADER            "});
  wito({"OF FILE:", fn});
  rule();
  // Each line i from 1 to idisp is tagged before it is read. Within the first iskip lines it is
  // tagged as title, column names or skipped header, and beyond them as data. A line that is both
  // title and column-name line gets both tags.
  for (int i = 1; i <= idisp; ++i) {
    auto tag = [&](std::string_view t) { wito({labelint("==>Line nb:", i, 3), t}); };
    if (i <= iskip) {
      if (i != ititle && i != iheader) tag("= Header to skip ==========");
      if (i == ititle) tag("= Header: Title ===========");
      if (i == iheader) tag("= Header: Column names ====");
    } else {
      tag("= Data ====================");
    }
    std::string line;
    sys::rdst r = sys::ureadline(in, line);
    // A read error opens an error box and an end of file opens a warning box. Both rewind the
    // file, set ierr to 1 and close the box that was opened.
    if (r != sys::rdst::ok) {
      if (r == sys::rdst::err) {
        errorhead(id_showfhead1);
        wito({labelint("WHILE READING", i, 3), "th LINE"});
        wito({"IN FILE:", fn});
      } else {
        warninghead(id_showfhead1);
        wito({"REACHED END OF FILE"});
        wito({"IN FILE:", fn});
        wito({labelint("WHILE READING", i, 3), "th LINE"});
      }
      sys::urewind(in);
      wito({"==> FILE", fn, "IS REWOUND"});
      ierr = 1;
      if (r == sys::rdst::err) errortail00();
      else warningtail00();
      return;
    }
    // Example: a 250-character line is padded to 400, lentrim finds 250, and the line is shown in
    // pieces of 100, 100 and 50. An all-blank line shows as four blank pieces, because last falls
    // back to 400.
    line.resize(displaywidth, ' ');
    int last = lentrim(line);
    if (last == 0) last = displaywidth;
    for (int b = 0; b < last; b += piecewidth)
      wito({std::string_view(line).substr(b, std::min(piecewidth, last - b))});
  }
  wito({std::string(43, '=')});
  sys::urewind(in);
  wito({"==> FILE", fn, "IS REWOUND"});
  menutail();
}

void sfheader1(int& ierra, int& idispa, int& iskipa, int& ititlea, int& iheadera,
               std::string_view fnam, int in, int intera) {
  readrealsetup_t& s = readrealsetup;
  if (takesstored(intera)) {
    idispa = s.idisp; iskipa = s.iskip; ititlea = s.ititle; iheadera = s.iheader;
  } else if (loadsdefaults(intera)) {
    submenuhead(id_sfheader1);
    wito({"INITIALIZING INPUT FILE HEADER"});
    menutail();
    idispa = 3; iskipa = 2; ititlea = 1; iheadera = 2;
  } else if (!takescaller(intera)) {
    int ierr = 0;
    cinvin(intera, mode_caller_menu, mode_defaults, "sfheader1", "inter", ierr);
  }
  checkline(ititlea, iskipa, "ititle");
  checkline(iheadera, iskipa, "iheader");
  if (showsmenu(intera)) {
    const std::string_view fn = trimmed(fnam);
    for (;;) {
      if (sys::uisopen(in)) {
        // ierra holds only the status of the latest display. When the file is not open, it keeps
        // its earlier value.
        showfhead1(ierra, fnam, in, idispa, iskipa, ititlea, iheadera);
      } else {
        warninghead(id_sfheader1);
        wito({"Input file", fn, "is not opened"});
        wito({"======> cannot display header"});
        warningtail00();
      }
      submenuhead(id_sfheader1);
      wito({"            FILE HEADER SET UP             "});
      rule();
      wito({labelint("nb of lines to display in dialog.100", idispa, 3)});
      wito({labelint("nb of header lines without data .110", iskipa, 3)});
      wito({labelint("line nb to read title ...........120", ititlea, 3)});
      wito({labelint("line nb to read column header....130", iheadera, 3)});
      wito({"HELP ............................900"});
      wito({"SET UP IS OK, EXIT AND PROCEED ...99"});
      menutail();
      // After each choice the loop shows the file top again with the new layout before the menu
      // returns. An unknown code only repeats the display.
      const int icho = yourchoice();
      // A negative number of header lines still leaves 0 to choose.
      const int maxline = std::max(0, iskipa);
      if (icho == 99) break;
      if (icho == 100) askint(idispa, "Number of header lines to display");
      else if (icho == 110) askint(iskipa, "Number of dataless lines to skip");
      else if (icho == 120)
        askint(ititlea, "line number to read title from", 0, maxline);
      else if (icho == 130)
        askint(iheadera, "line number to read column headers from", 0, maxline);
      else if (icho == 900) helpscreen();
    }
  }
  // Every mode stores the layout it ends with, so a later call in a stored mode picks it up.
  s.idisp = idispa; s.iskip = iskipa; s.ititle = ititlea; s.iheader = iheadera;
}

}  // namespace qel
