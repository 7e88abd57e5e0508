// Column file header: the layout set-up (lines shown, header lines, title
// line, column-name line) with its menu and help, and the tagged display of
// the first lines of the open file. Line numbers count from 1.
#include <algorithm>
#include <string>

#include "general/colfile.h"
#include "general/colfiledlg.h"
#include "system/units.h"

namespace qel {
namespace {

using cfdlg::ln;
using cfdlg::msg;

const cfdlg::ident idsf{"sfheader1", "2.00", "29-09-98"};
const cfdlg::ident idshow{"showfhead1", "3.00", "29-09-98"};
const std::string dashes(43, '-');

constexpr int displaywidth = 400;   // characters of a line kept for display
constexpr int piecewidth = 100;     // characters per displayed piece

// A line number beyond the header lines is reset to 0 in a warning box.
void checkline(int& iline, int iskip, std::string_view what) {
  if (!(iskip < iline)) return;
  cfdlg::warnhead(idsf);
  msg({ln(std::string(what) + " =", iline), ln("> iskip =", iskip)});
  iline = 0;
  msg({ln("===> RESET " + std::string(what) + " =", iline)});
  cfdlg::warntail();
}

void helpscreen() {
  cfdlg::menuhead(idsf);
  msg({"          ACCEPTABLE FILE FORMAT           "});
  msg({dashes});
  msg({"Default file header"});
  msg({"line nb", "content"});
  msg({dashes});
  msg({"1", "  'Title of the data set'"});
  msg({"2", "  'header1'   'header2'   'header3'"});
  msg({"3", "      65.3           5         6.3"});
  msg({dashes});
  msg({"line nb for title  = 0 => do not read title"});
  msg({"line nb for header = 0 => do not read header"});
  msg({dashes});
  msg({"numerical data are read in"});
  msg({"  fortran free format"});
  msg({"  => they can be separated by tabs or spaces"});
  msg({" "});
  msg({"character strings are read in"});
  msg({"  fortran free format"});
  msg({"  => they must be enclosed within quotes"});
  msg({"     as above. If not, do not read them."});
  cfdlg::menutail();
}

}  // namespace

void showfhead1(int& ierr, std::string_view fnam, int in, int idisp, int iskip, int ititle,
                int iheader) {
  const std::string fn = cfdlg::trimmed(fnam);
  ierr = 0;
  cfdlg::menuhead(idshow);
  msg({"         DISPLAYING FILE HEADER            "});
  msg({"OF FILE:", fn});
  msg({dashes});
  for (int i = 1; i <= idisp; ++i) {
    auto tag = [&](std::string_view t) { msg({ln("==>Line nb:", i), t}); };
    if (i <= iskip) {
      if (i != ititle && i != iheader) tag("= Header to skip ==========");
      if (i == ititle) tag("= Header: Title ===========");
      if (i == iheader) tag("= Header: Column names ====");
    } else {
      tag("= Data ====================");
    }
    std::string line;
    sys::rdst r = sys::ureadline(in, line);
    if (r != sys::rdst::ok) {
      if (r == sys::rdst::err) {
        cfdlg::errhead(idshow);
        msg({ln("WHILE READING", i), "th LINE"});
        msg({"IN FILE:", fn});
      } else {
        cfdlg::warnhead(idshow);
        msg({"REACHED END OF FILE"});
        msg({"IN FILE:", fn});
        msg({ln("WHILE READING", i), "th LINE"});
      }
      sys::urewind(in);
      msg({"==> FILE", fn, "IS REWOUND"});
      ierr = 1;
      if (r == sys::rdst::err) cfdlg::errtail();
      else cfdlg::warntail();
      return;
    }
    line.resize(displaywidth, ' ');
    int last = lentrim(line);
    if (last == 0) last = displaywidth;
    for (int b = 0; b < last; b += piecewidth)
      msg({std::string_view(line).substr(b, std::min(piecewidth, last - b))});
  }
  msg({std::string(43, '=')});
  sys::urewind(in);
  msg({"==> FILE", fn, "IS REWOUND"});
  cfdlg::menutail();
}

void sfheader1(int& ierra, int& idispa, int& iskipa, int& ititlea, int& iheadera,
               std::string_view fnam, int in, int intera) {
  readrealsetup_t& s = readrealsetup;
  if (intera == 2 || intera == 3) {
    idispa = s.idisp; iskipa = s.iskip; ititlea = s.ititle; iheadera = s.iheader;
  } else if (intera == 4 || intera == 5) {
    cfdlg::menuhead(idsf);
    msg({"INITIALIZING INPUT FILE HEADER"});
    cfdlg::menutail();
    idispa = 3; iskipa = 2; ititlea = 1; iheadera = 2;
  } else if (intera != 0 && intera != 1) {
    int ierr = 0;
    cfdlg::cinvin(intera, 0, 5, "sfheader1", "inter", ierr);
  }
  checkline(ititlea, iskipa, "ititle");
  checkline(iheadera, iskipa, "iheader");
  if (intera % 2 == 0) {
    const std::string fn = cfdlg::trimmed(fnam);
    for (;;) {
      if (sys::uisopen(in)) {
        showfhead1(ierra, fnam, in, idispa, iskipa, ititlea, iheadera);
      } else {
        cfdlg::warnhead(idsf);
        msg({"Input file", fn, "is not opened"});
        msg({"======> cannot display header"});
        cfdlg::warntail();
      }
      cfdlg::menuhead(idsf);
      msg({"            FILE HEADER SET UP             "});
      msg({dashes});
      msg({ln("nb of lines to display in dialog.100", idispa)});
      msg({ln("nb of header lines without data .110", iskipa)});
      msg({ln("line nb to read title ...........120", ititlea)});
      msg({ln("line nb to read column header....130", iheadera)});
      msg({"HELP ............................900"});
      msg({"SET UP IS OK, EXIT AND PROCEED ...99"});
      cfdlg::menutail();
      const int icho = cfdlg::askint("your choice", 99);
      // A negative number of header lines still leaves 0 to choose.
      const int maxline = std::max(0, iskipa);
      if (icho == 99) break;
      if (icho == 100) idispa = cfdlg::askint("Number of header lines to display", idispa);
      else if (icho == 110) iskipa = cfdlg::askint("Number of dataless lines to skip", iskipa);
      else if (icho == 120)
        ititlea = cfdlg::askintin("line number to read title from", ititlea, 0, maxline);
      else if (icho == 130)
        iheadera = cfdlg::askintin("line number to read column headers from", iheadera, 0, maxline);
      else if (icho == 900) helpscreen();
    }
  }
  s.idisp = idispa; s.iskip = iskipa; s.ititle = ititlea; s.iheader = iheadera;
}

}  // namespace qel
