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
#include "general/mode.h"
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

// One call of scol2var2: the caller's arrays and counts, and what its steps
// share. Variables, file columns and array columns count from 1.
struct correspondence {
  int& ierra;
  int* jcola;              // array column of each variable
  int* jfcola;             // file column of each variable
  textarr namvara;
  int& nvara;
  int mvara;
  textarr namrcol;         // names of the array columns
  int& nrcol;
  int mrcol;
  std::string_view fnam;
  int in;
  int imodifa;             // modification level 0..4
  int intera;

  readrealsetup_t& s = readrealsetup;
  std::string_view fn = trimmed(fnam);
  int maxvar = std::clamp(mvara, 0, mcolvar);
  bool canmodify = imodifa >= 1 && imodifa <= 4;
  bool isopen = false;
  ftext<50> title{"Untitled"};
  int ilist = 0;           // 1 adds the array status to the screen

  int& jc(int n) const { return jcola[n - 1]; }
  int& jf(int n) const { return jfcola[n - 1]; }
  // Every jc(n) lies in 1..mrcol once the columns are checked.
  bool arraycol() const { return mrcol >= 1; }

  void setdefault(int n) const {
    jf(n) = std::min(n, mcolvar);
    jc(n) = std::min(n, mrcol);
    namvara(n).assign("Variable." + intgtext(n, 2));
  }

  // The correspondence of the mode: the stored one, the defaults, or the
  // caller's (capped at the arrays' size, also for a mode out of range).
  void takemode() {
    if (takesstored(intera)) takestored();
    else if (loadsdefaults(intera)) loaddefaults();
    else checkcaller();
    nvara = std::max(nvara, 0);
  }

  void takestored() {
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
  }

  void loaddefaults() {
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
  }

  void checkcaller() {
    if (!takescaller(intera)) {
      int ierr = 0;
      cinvin(intera, mode_caller_menu, mode_defaults, "scol2var", "inter", ierr);
    }
    if (nvara > maxvar) {
      warninghead(id_scol2var);
      wito({labelint("Trying to set nvar =", nvara, 3), "variables"});
      wito({labelint("Max nb of variables =", maxvar, 3)});
      nvara = maxvar;
      wito({labelint("===> RESET nvar =", nvara, 3)});
      warningtail00();
    }
  }

  // The title shown on the status screen (menu modes only).
  void readtitle() {
    if (isopen) {
      int ierr = 0;
      getftitle1(ierr, title, fnam, in, s.ititle, mode_caller);
      if (ierr != 0) ierra = 1;
    } else if (loadsdefaults(intera)) {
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

  // File columns into 1..99 and array columns into 1..mrcol, and the
  // numbers of columns they use.
  void checkcolumns() {
    s.nfcol = 0;
    for (int n = 1; n <= nvara; ++n) {
      if (jf(n) > mcolvar || jf(n) < 1)
        columnbox(n, jf(n), 1, mcolvar,
                  {"            variable nb =", "    file col nb to read =",
                   "max file col nb to read =", "====> RESET file col nb ="});
      s.nfcol = std::max(s.nfcol, jf(n));
    }
    nrcol = 0;
    for (int n = 1; n <= nvara; ++n) {
      if (jc(n) > mrcol || jc(n) < 1)
        columnbox(n, jc(n), jc(n) > mrcol ? mrcol : 1, mrcol,
                  {"               variable nb =", "    array col nb to store  =",
                   "max array col nb available =", ""});
      nrcol = std::max(nrcol, jc(n));
    }
  }

  // Names of the file columns (from the file or defaulted) and of the
  // array columns they feed.
  void namecolumns() {
    bool defaults = true;
    if (isopen) {
      int ierr = 0;
      getfnamcol(ierr, tarr(s.namfcol.ptr()), mcolvar, s.nfcol, fnam, in, s.iheader, mode_caller_menu);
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
    } else if (loadsdefaults(intera)) {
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
    if (arraycol())
      for (int n = 1; n <= nvara; ++n) namrcol(jc(n)).assign(s.namfcol(jf(n)).view());
  }

  // The status screen and the menu of commands.
  void showstatus() const {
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
      const std::string rcolname = arraycol() ? cell(namrcol(jc(n)).view()) : cell("");
      std::string r = "|" + num2(n) + "|" + cell(namvara(n).view()) + "|" + num2(jc(n)) + "|" +
                      rcolname + "|" + num2(jf(n)) + "|" + cell(s.namfcol(jf(n)).view()) + "|";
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
  }

  // Variable n's columns (and, at level 3 and above, its name) asked anew.
  void modify(int n) const {
    wito({"Modifying correspondance"});
    wito({" Variable name  =", rtrim(namvara(n).view())});
    wito({labelint(" Array col nb   =", jc(n), 3)});
    wito({" Array col name =", arraycol() ? rtrim(namrcol(jc(n)).view()) : ""});
    wito({labelint(" File col nb    =", jf(n), 3)});
    wito({" File col name  =", rtrim(s.namfcol(jf(n)).view())});
    if (imodifa >= 3) asktext(namvara(n), "New variable name");
    if (imodifa >= 2) askint(jc(n), "New array column nb", 1, std::max(mrcol, 1));
    askint(jf(n), "New file column nb", 1, mcolvar);
  }

  // One answer of the menu; false for 99 (tested first, so it leaves even
  // with 99 variables).
  bool command(int icho) {
    if (icho == code_exit) return false;
    if (icho == 200 && imodifa == 4) {
      int newn = nvara;
      askint(newn, "total nb of variables to store", 0, maxvar);
      for (int n = nvara + 1; n <= newn; ++n) setdefault(n);   // only the added ones
      nvara = newn;
    } else if (canmodify && icho >= 1 && icho <= nvara) {
      modify(icho);
    } else if (icho == 300) {
      askint(ilist, "Show array status ? (0/1)", 0, 1);
    }
    return true;
  }

  // The correspondence kept for the stored modes and the record reader.
  void store() const {
    s.nvar = std::min(nvara, mcolvar);
    for (int n = 1; n <= s.nvar; ++n) {
      s.jcol(n) = jc(n);
      s.jfcol(n) = jf(n);
      s.namvar(n) = namvara(n).view();
    }
  }

  void run() {
    ierra = 0;
    takemode();
    isopen = sys::uisopen(in);
    if (showsmenu(intera)) readtitle();
    for (;;) {
      checkcolumns();
      namecolumns();
      if (!showsmenu(intera)) break;
      showstatus();
      if (!command(yourchoice())) break;
    }
    store();
  }
};

}  // namespace

void scol2var2(int& ierra, int* jcola, int* jfcola, textarr namvara, int& nvara, int mvara,
               textarr namrcol, int& nrcol, int mrcol, std::string_view fnam, int in,
               int imodifa, int intera) {
  correspondence c{.ierra = ierra, .jcola = jcola, .jfcola = jfcola, .namvara = namvara,
                   .nvara = nvara, .mvara = mvara, .namrcol = namrcol, .nrcol = nrcol,
                   .mrcol = mrcol, .fnam = fnam, .in = in, .imodifa = imodifa, .intera = intera};
  c.run();
}

}  // namespace qel
