// Variable-to-column correspondence of the column file reader: for each
// variable the file column that feeds it and the array column that receives
// it; checks, counts, column names, status screen and menu. Columns from 1.
#include <algorithm>
#include <string>

#include "general/colfile.h"
#include "general/colfiledlg.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {
namespace {

using cfdlg::ln;
using cfdlg::msg;

const cfdlg::ident idsc{"scol2var", "3.2", "15-01-2008"};
const std::string dashes(43, '-');

// A name in a ten-character table cell.
std::string cell(std::string_view name) { return sys::fA(name, 10); }
std::string num2(int n) { return sys::fI(n, 2); }

void row(std::string_view r) { msg({r}); }

// A column of variable n outside its limits, set to `reset` in a warning
// box; labels: variable, column, maximum and (when not empty) the reset line.
void columnbox(int n, int& col, int reset, int max, const std::string_view (&labels)[4]) {
  cfdlg::warnhead(idsc);
  msg({ln(labels[0], n)});
  msg({ln(labels[1], col)});
  msg({ln(labels[2], max)});
  col = reset;
  if (!labels[3].empty()) msg({ln(labels[3], col)});
  cfdlg::warntail();
}

}  // namespace

void scol2var2(int& ierra, int* jcola, int* jfcola, textarr namvara, int& nvara, int mvara,
               textarr namrcol, int& nrcol, int mrcol, std::string_view fnam, int in,
               int imodifa, int intera) {
  readrealsetup_t& s = readrealsetup;
  const std::string fn = cfdlg::trimmed(fnam);
  const int maxvar = std::clamp(mvara, 0, mcolvar);
  const bool canmodify = imodifa >= 1 && imodifa <= 4;
  const bool evenmode = intera % 2 == 0;
  auto jc = [&](int n) -> int& { return jcola[n - 1]; };
  auto jf = [&](int n) -> int& { return jfcola[n - 1]; };
  auto setdefault = [&](int n) {
    jf(n) = std::min(n, mcolvar);
    jc(n) = std::min(n, mrcol);
    namvara(n).assign(cfdlg::numname("Variable.", n));
  };
  ierra = 0;
  int ilist = 0;

  if (intera == 2 || intera == 3) {
    if (s.nvar > maxvar) {
      cfdlg::errhead(idsc);
      msg({ln("Currently set nvar =", s.nvar), "variables"});
      msg({ln("Max nb of variables =", maxvar)});
      s.nvar = maxvar;
      msg({ln("===> RESET nvar =", s.nvar)});
      cfdlg::errtail();
    }
    nvara = std::max(s.nvar, 0);
    for (int n = 1; n <= nvara; ++n) {
      jc(n) = s.jcol(n);
      jf(n) = s.jfcol(n);
      namvara(n).assign(s.namvar(n).view());
    }
  } else if (intera == 4 || intera == 5) {
    cfdlg::menuhead(idsc);
    msg({"INITIALIZING VARIABLES<->COLUMNS"});
    cfdlg::menutail();
    for (int n = 1; n <= mvara; ++n) setdefault(n);
    nvara = 0;
    s.nvar = 0;
    for (int n = 1; n <= mcolvar; ++n) {
      s.jfcol(n) = n;
      s.jcol(n) = std::min(n, mrcol);
      s.namvar(n) = cfdlg::numname("Variable.", n);
    }
    nrcol = 0;
    for (int m = 1; m <= mrcol; ++m) namrcol(m).assign(cfdlg::numname("Nodata.", m));
  } else {
    if (intera != 0 && intera != 1) {
      int ierr = 0;
      cfdlg::cinvin(intera, 0, 5, "scol2var", "inter", ierr);
    }
    // The cap also holds for a mode out of range: the arrays hold no more.
    if (nvara > maxvar) {
      cfdlg::warnhead(idsc);
      msg({ln("Trying to set nvar =", nvara), "variables"});
      msg({ln("Max nb of variables =", maxvar)});
      nvara = maxvar;
      msg({ln("===> RESET nvar =", nvara)});
      cfdlg::warntail();
    }
  }
  nvara = std::max(nvara, 0);

  const bool isopen = sys::uisopen(in);
  ftext<50> title("Untitled");
  if (evenmode) {
    if (isopen) {
      int ierr = 0;
      getftitle1(ierr, title, fnam, in, s.ititle, 1);
      if (ierr != 0) ierra = 1;
    } else if (intera == 4) {
      cfdlg::menuhead(idsc);
      msg({"Input file not yet open"});
      msg({"===> initializing title =", title.trim()});
      cfdlg::menutail();
    } else {
      cfdlg::warnhead(idsc);
      msg({"Input file is not opened"});
      msg({"===> cannot read title"});
      msg({"setting title =", title.trim()});
      cfdlg::warntail();
    }
  }

  for (;;) {
    // File columns: 1 to 99.
    s.nfcol = 0;
    for (int n = 1; n <= nvara; ++n) {
      if (jf(n) > mcolvar || jf(n) < 1)
        columnbox(n, jf(n), 1, mcolvar,
                  {"            variable nb =", "    file col nb to read =",
                   "max file col nb to read =", "====> RESET file col nb ="});
      s.nfcol = std::max(s.nfcol, jf(n));
    }
    // Array columns: 1 to mrcol.
    nrcol = 0;
    for (int n = 1; n <= nvara; ++n) {
      if (jc(n) > mrcol || jc(n) < 1)
        columnbox(n, jc(n), jc(n) > mrcol ? mrcol : 1, mrcol,
                  {"               variable nb =", "    array col nb to store  =",
                   "max array col nb available =", ""});
      nrcol = std::max(nrcol, jc(n));
    }
    const bool arraycol = mrcol >= 1;   // every jc(n) now lies in 1..mrcol
    // Column names, from the file or defaulted.
    bool defaults = true;
    if (isopen) {
      int ierr = 0;
      getfnamcol(ierr, tarr(s.namfcol.ptr()), mcolvar, s.nfcol, fnam, in, s.iheader, 0);
      if (ierr != 0) {
        cfdlg::errhead(idsc);
        msg({"COULD NOT READ COLUMN HEADERS"});
        msg({"IN FILE:", fn});
        msg({"===> setting default header"});
        cfdlg::errtail();
        ierra = 1;
      } else {
        defaults = false;
      }
    } else if (intera == 4 || intera == 5) {
      cfdlg::menuhead(idsc);
      msg({"Input file not yet open"});
      msg({"===> initializing header"});
      cfdlg::menutail();
    } else {
      cfdlg::warnhead(idsc);
      msg({"Input file is not opened"});
      msg({"===> cannot read header"});
      msg({"===> setting default header"});
      cfdlg::warntail();
    }
    if (defaults)
      for (int k = 1; k <= s.nfcol; ++k) s.namfcol(k) = cfdlg::numname("File.col.", k);
    for (int m = 1; m <= mrcol; ++m) namrcol(m).assign(cfdlg::numname("Nodata.", m));
    if (arraycol)
      for (int n = 1; n <= nvara; ++n) namrcol(jc(n)).assign(s.namfcol(jf(n)).view());
    if (!evenmode) break;

    // Status screen.
    auto rcolname = [&](int n) { return arraycol ? cell(namrcol(jc(n)).view()) : cell(""); };
    cfdlg::menuhead(idsc);
    msg({"        PROGRAM            <-->  INPUT FILE"});
    msg({dashes});
    msg({"VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN"});
    msg({"RECORD   <--> ARRAY LINE   <--> FILE LINE"});
    msg({" CAN ALTER THE COLUMN CORRESPONDANCE ONLY "});
    msg({dashes});
    msg({"    Input file status"});
    msg({"Input file name:", fn});
    msg({"Title:", cfdlg::trimmed(title)});
    msg({"    Number of variable status"});
    msg({ln("Could read up to     :", maxvar)});
    msg({ln("Planning to read     :", nvara)});
    msg({"    Number of array columns status"});
    msg({ln("Can use up to        :", mrcol)});
    msg({ln("Planning to use up to:", nrcol)});
    msg({"    Number of input file columns status"});
    msg({ln("Can read up to       :", mcolvar)});
    msg({ln("Planning to read     :", s.nfcol)});
    msg({"    Listing type"});
    msg({ln("ilist                :", ilist)});
    if (ilist == 1) {
      row("|-----------------------------------------|");
      row("|               ARRAY STATUS              |");
      row("|-----------------------------------------|");
      row("|  ARRAY col  |                           |");
      row("|-------------|---------------------------|");
      row("|nb|   name   |                           |");
      row("|--|----------|---------------------------|");
      for (int m = 1; m <= mrcol; ++m) row("|" + num2(m) + "|" + cell(namrcol(m).view()) + "|");
    }
    row("|-----------------------------------------|");
    row("|          CORRESPONDANCE STATUS          |");
    row("|-----------------------------------------|");
    row("|   VARIABLE  |  ARRAY col  |  FILE col   |");
    row("|-------------|-------------|-------------|");
    row("|nb|   name   |nb|   name   |nb|   name   |");
    row("|--|----------|--|----------|--|----------|");
    for (int n = 1; n <= nvara; ++n) {
      std::string r = "|" + num2(n) + "|" + cell(namvara(n).view()) + "|" + num2(jc(n)) + "|" +
                      rcolname(n) + "|" + num2(jf(n)) + "|" + cell(s.namfcol(jf(n)).view()) + "|";
      if (canmodify) r += num2(n);
      row(r);
    }
    if (canmodify) {
      msg({"------------------------------------------- |"});
      msg({"Command to modify correspondance <----------+"});
    } else {
      msg({dashes});
    }
    if (imodifa == 4) msg({"Change nb of variables to read...200"});
    msg({"Change listing type .............300"});
    msg({"SET UP IS OK, EXIT AND PROCEED ...99"});
    cfdlg::menutail();
    const int icho = cfdlg::askint("your choice", 99);

    // 99 is tested first, so it leaves even with 99 variables.
    if (icho == 99) break;
    if (icho == 200 && imodifa == 4) {
      const int newn = cfdlg::askintin("total nb of variables to store", nvara, 0, maxvar);
      for (int n = nvara + 1; n <= newn; ++n) setdefault(n);   // only the added ones
      nvara = newn;
    } else if (canmodify && icho >= 1 && icho <= nvara) {
      const int n = icho;
      msg({"Modifying correspondance"});
      msg({" Variable name  =", rtrim(namvara(n).view())});
      msg({ln(" Array col nb   =", jc(n))});
      msg({" Array col name =", arraycol ? rtrim(namrcol(jc(n)).view()) : ""});
      msg({ln(" File col nb    =", jf(n))});
      msg({" File col name  =", rtrim(s.namfcol(jf(n)).view())});
      if (imodifa >= 3) {
        const std::string cur = namvara(n).str();
        cfdlg::asktext(namvara(n), "New variable name", cur);
      }
      if (imodifa >= 2) jc(n) = cfdlg::askintin("New array column nb", jc(n), 1, std::max(mrcol, 1));
      jf(n) = cfdlg::askintin("New file column nb", jf(n), 1, mcolvar);
    } else if (icho == 300) {
      ilist = cfdlg::askintin("Show array status ? (0/1)", ilist, 0, 1);
    }
  }

  s.nvar = std::min(nvara, mcolvar);
  for (int n = 1; n <= s.nvar; ++n) {
    s.jcol(n) = jc(n);
    s.jfcol(n) = jf(n);
    s.namvar(n) = namvara(n).view();
  }
}

}  // namespace qel
