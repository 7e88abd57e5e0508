// Variable-to-column correspondence of the column file reader: for each
// variable the file column that feeds it and the array column that receives
// it; checks, counts, column names, status screen and menu. Columns from 1.
#include <algorithm>
#include <string>

#include "general/colfile.h"
#include "general/boxes.h"
#include "general/checks.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {
namespace {

constexpr procid id_scol2var{"scol2var", "3.2", "15-01-2008"};

// A name in a ten-character table cell.
std::string cell(std::string_view name) { return sys::fA(name, 10); }
std::string num2(int n) { return sys::fI(n, 2); }

void row(std::string_view r) { wito({r}); }

// A column of variable n outside its limits, set to `reset` in a warning
// box; labels: variable, column, maximum and (when not empty) the reset line.
void columnbox(int n, int& col, int reset, int max, const std::string_view (&labels)[4]) {
  warninghead(id_scol2var);
  wito({labelint(labels[0], n, 3)});
  wito({labelint(labels[1], col, 3)});
  wito({labelint(labels[2], max, 3)});
  col = reset;
  if (!labels[3].empty()) wito({labelint(labels[3], col, 3)});
  warningtail00();
}

}  // namespace

void scol2var2(int& ierra, int* jcola, int* jfcola, textarr namvara, int& nvara, int mvara,
               textarr namrcol, int& nrcol, int mrcol, std::string_view fnam, int in,
               int imodifa, int intera) {
  readrealsetup_t& s = readrealsetup;
  const std::string_view fn = trimmed(fnam);
  const int maxvar = std::clamp(mvara, 0, mcolvar);
  const bool canmodify = imodifa >= 1 && imodifa <= 4;
  const bool evenmode = intera % 2 == 0;
  auto jc = [&](int n) -> int& { return jcola[n - 1]; };
  auto jf = [&](int n) -> int& { return jfcola[n - 1]; };
  auto setdefault = [&](int n) {
    jf(n) = std::min(n, mcolvar);
    jc(n) = std::min(n, mrcol);
    namvara(n).assign("Variable." + intgtext(n, 2));
  };
  ierra = 0;
  int ilist = 0;

  if (intera == 2 || intera == 3) {
    if (s.nvar > maxvar) {
      errorhead(id_scol2var);
      wito({labelint("Currently set nvar =", s.nvar, 3), "variables"});
      wito({labelint("Max nb of variables =", maxvar, 3)});
      s.nvar = maxvar;
      wito({labelint("===> RESET nvar =", s.nvar, 3)});
      errortail00();
    }
    nvara = std::max(s.nvar, 0);
    for (int n = 1; n <= nvara; ++n) {
      jc(n) = s.jcol(n);
      jf(n) = s.jfcol(n);
      namvara(n).assign(s.namvar(n).view());
    }
  } else if (intera == 4 || intera == 5) {
    submenuhead(id_scol2var);
    wito({"INITIALIZING VARIABLES<->COLUMNS"});
    menutail();
    for (int n = 1; n <= mvara; ++n) setdefault(n);
    nvara = 0;
    s.nvar = 0;
    for (int n = 1; n <= mcolvar; ++n) {
      s.jfcol(n) = n;
      s.jcol(n) = std::min(n, mrcol);
      s.namvar(n) = "Variable." + intgtext(n, 2);
    }
    nrcol = 0;
    for (int m = 1; m <= mrcol; ++m) namrcol(m).assign("Nodata." + intgtext(m, 2));
  } else {
    if (intera != 0 && intera != 1) {
      int ierr = 0;
      cinvin(intera, 0, 5, "scol2var", "inter", ierr);
    }
    // The cap also holds for a mode out of range: the arrays hold no more.
    if (nvara > maxvar) {
      warninghead(id_scol2var);
      wito({labelint("Trying to set nvar =", nvara, 3), "variables"});
      wito({labelint("Max nb of variables =", maxvar, 3)});
      nvara = maxvar;
      wito({labelint("===> RESET nvar =", nvara, 3)});
      warningtail00();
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
      submenuhead(id_scol2var);
      wito({"Input file not yet open"});
      wito({"===> initializing title =", title.trim()});
      menutail();
    } else {
      warninghead(id_scol2var);
      wito({"Input file is not opened"});
      wito({"===> cannot read title"});
      wito({"setting title =", title.trim()});
      warningtail00();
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
        errorhead(id_scol2var);
        wito({"COULD NOT READ COLUMN HEADERS"});
        wito({"IN FILE:", fn});
        wito({"===> setting default header"});
        errortail00();
        ierra = 1;
      } else {
        defaults = false;
      }
    } else if (intera == 4 || intera == 5) {
      submenuhead(id_scol2var);
      wito({"Input file not yet open"});
      wito({"===> initializing header"});
      menutail();
    } else {
      warninghead(id_scol2var);
      wito({"Input file is not opened"});
      wito({"===> cannot read header"});
      wito({"===> setting default header"});
      warningtail00();
    }
    if (defaults)
      for (int k = 1; k <= s.nfcol; ++k) s.namfcol(k) = "File.col." + intgtext(k, 2);
    for (int m = 1; m <= mrcol; ++m) namrcol(m).assign("Nodata." + intgtext(m, 2));
    if (arraycol)
      for (int n = 1; n <= nvara; ++n) namrcol(jc(n)).assign(s.namfcol(jf(n)).view());
    if (!evenmode) break;

    // Status screen.
    auto rcolname = [&](int n) { return arraycol ? cell(namrcol(jc(n)).view()) : cell(""); };
    submenuhead(id_scol2var);
    wito({"        PROGRAM            <-->  INPUT FILE"});
    rule();
    wito({"VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN"});
    wito({"RECORD   <--> ARRAY LINE   <--> FILE LINE"});
    wito({" CAN ALTER THE COLUMN CORRESPONDANCE ONLY "});
    rule();
    wito({"    Input file status"});
    wito({"Input file name:", fn});
    wito({"Title:", trimmed(title)});
    wito({"    Number of variable status"});
    wito({labelint("Could read up to     :", maxvar, 3)});
    wito({labelint("Planning to read     :", nvara, 3)});
    wito({"    Number of array columns status"});
    wito({labelint("Can use up to        :", mrcol, 3)});
    wito({labelint("Planning to use up to:", nrcol, 3)});
    wito({"    Number of input file columns status"});
    wito({labelint("Can read up to       :", mcolvar, 3)});
    wito({labelint("Planning to read     :", s.nfcol, 3)});
    wito({"    Listing type"});
    wito({labelint("ilist                :", ilist, 3)});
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
      wito({"------------------------------------------- |"});
      wito({"Command to modify correspondance <----------+"});
    } else {
      rule();
    }
    if (imodifa == 4) wito({"Change nb of variables to read...200"});
    wito({"Change listing type .............300"});
    wito({"SET UP IS OK, EXIT AND PROCEED ...99"});
    menutail();
    const int icho = yourchoice();

    // 99 is tested first, so it leaves even with 99 variables.
    if (icho == 99) break;
    if (icho == 200 && imodifa == 4) {
      int newn = nvara;
      askint(newn, "total nb of variables to store", 0, maxvar);
      for (int n = nvara + 1; n <= newn; ++n) setdefault(n);   // only the added ones
      nvara = newn;
    } else if (canmodify && icho >= 1 && icho <= nvara) {
      const int n = icho;
      wito({"Modifying correspondance"});
      wito({" Variable name  =", rtrim(namvara(n).view())});
      wito({labelint(" Array col nb   =", jc(n), 3)});
      wito({" Array col name =", arraycol ? rtrim(namrcol(jc(n)).view()) : ""});
      wito({labelint(" File col nb    =", jf(n), 3)});
      wito({" File col name  =", rtrim(s.namfcol(jf(n)).view())});
      if (imodifa >= 3) asktext(namvara(n), "New variable name");
      if (imodifa >= 2) askint(jc(n), "New array column nb", 1, std::max(mrcol, 1));
      askint(jf(n), "New file column nb", 1, mcolvar);
    } else if (icho == 300) {
      askint(ilist, "Show array status ? (0/1)", 0, 1);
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
