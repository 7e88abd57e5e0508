// Column-file reader: the input up to its first NUL is the file, the rest
// the keyboard. The file is read once silently with a title line, a line of
// column names and six variables, then once through the reader's menus.
#include <cstdint>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "general/colfile.h"
#include "system/farray.h"
#include "system/ftext.h"

namespace {
using namespace qel;

struct caller {
  static constexpr int mvar = 20, mline = 50, mcol = 8;
  int ierr = 0, nline = 0, nrcol = 0, nvar = 6;
  int idisp = 3, iskip = 2, ititle = 1, iheader = 2;
  int jcol[mvar], jfcol[mvar];
  ftext<10> namvar[mvar];
  ftext<10> namrcol[mcol];
  farr2<float, mline, mcol> rdat;
  ftext<80> title, fnam{"columns.txt"};
  caller() {
    readrealsetup = readrealsetup_t{};
    for (int k = 0; k < mvar; ++k) {
      jcol[k] = k % mcol + 1;
      jfcol[k] = k + 1;
    }
  }
  void read(int intera) {
    readreal6(ierr, title, fnam, "column data", 12, idisp, iskip, ititle, iheader, jcol, jfcol,
              tarr(namvar), nvar, mvar, rdat.col(1), tarr(namrcol), nline, nrcol, mline, mcol, 1, intera);
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string file, keyboard;
  qelfuzz::split(qelfuzz::text(data, size), file, keyboard);
  qelfuzz::writefile("columns.txt", file);
  qelfuzz::withconsole(keyboard, [] {
    caller c;
    c.read(1);
  });
  qelfuzz::withconsole(keyboard, [] {
    caller c;
    c.read(0);
  });
  return 0;
}
