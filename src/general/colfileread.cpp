// Column file readers: the title, the column names and the records, all read
// through the one free-format reader. Header readers rewind the file after
// use; the record reader closes it after a complete reading.
#include <algorithm>
#include <vector>
#include <functional>

#include "general/colfile.h"
#include "general/colfiledlg.h"
#include "system/fmt.h"
#include "system/freeread.h"
#include "system/units.h"

namespace qel {

readrealsetup_t readrealsetup;

namespace {

using cfdlg::ln;
using cfdlg::msg;
using sys::rdst;

const cfdlg::ident idtitle{"getftitle1", "1.3", "15-01-2008"};
const cfdlg::ident idnamcol{"getfnamcol", "1.00", "28-09-98"};
const cfdlg::ident idreal{"getfreal", "5.2", "15-01-2008"};

using itemof = std::function<sys::fitem(int)>;

// Free-format read of n values (0..99) from the next lines of unit iu.
rdst readunit(int iu, int n, const itemof& item) {
  std::string first;
  rdst r = sys::ureadline(iu, first);
  if (r != rdst::ok) return r;
  std::vector<sys::fitem> targets;
  targets.reserve(n);
  for (int k = 1; k <= n; ++k) targets.push_back(item(k));
  return sys::freeread(first, [iu](std::string& l) { return sys::ureadline(iu, l); }, targets);
}

// Passes over lines 1..n; returns the line that failed, or 0.
int skiplines(int iu, int n) {
  std::string l;
  for (int i = 1; i <= n; ++i)
    if (sys::ureadline(iu, l) != rdst::ok) return i;
  return 0;
}

bool even(int mode) { return mode % 2 == 0; }

// Reads n values from header line iline, after passing over the lines before
// it, and rewinds the file. A failure opens the error box of `id` with the
// line that failed: 2 for a line before (`skiplabel`), 1 for the line itself
// (`readlabel`); 0 on success.
int readheaderline(int in, int iline, int n, const itemof& item, const cfdlg::ident& id,
                   std::string_view skiplabel, std::string_view readlabel) {
  int ierr = 0;
  if (int i = skiplines(in, iline - 1)) {
    ierr = 2;
    cfdlg::errhead(id);
    msg({ln(skiplabel, i), "th LINE"});
  } else if (readunit(in, n, item) != rdst::ok) {
    ierr = 1;
    cfdlg::errhead(id);
    msg({ln(readlabel, iline), "th LINE"});
  }
  sys::urewind(in);
  return ierr;
}

}  // namespace

void getftitle1(int& ierr, textref title, std::string_view fnam, int in, int ititle, int inter) {
  const std::string fn = cfdlg::trimmed(fnam);
  ierr = 0;
  title.assign("Untitled");
  if (ititle < 1) {
    cfdlg::warnhead(idtitle);
    msg({"Input file name  :", fn});
    msg({ln("Title line nb =", ititle)});
    msg({"==> NOT ATTEMPTING TO READ TITLE"});
    msg({"Title set to default:", cfdlg::trimmed(title)});
    msg({"INPUT FILE", fn, "UNTOUCHED"});
    cfdlg::warntail();
    return;
  }
  ierr = readheaderline(in, ititle, 1, [&](int) { return sys::fitem(title); }, idtitle,
                        "READING ERROR WHILE SKIPPING", "WHILE TRYING TO READ TITLE IN");
  if (ierr != 0) {
    title.assign("Untitled");
    msg({"==> COULD NOT READ TITLE"});
    msg({"IN INPUT FILE:", fn});
    msg({"==> SETTING title =", cfdlg::trimmed(title)});
    msg({"INPUT FILE", fn, "IS REWOUND"});
    cfdlg::errtail();
    return;
  }
  if (!even(inter)) return;
  cfdlg::menuhead(idtitle);
  msg({"Input file name:", fn});
  msg({"Read title from header:", cfdlg::trimmed(title)});
  msg({"INPUT FILE", fn, "IS REWOUND"});
  cfdlg::menutail();
}

void getfnamcol(int& ierr, textarr namfcol, int mfcol, int nfcol, std::string_view fnam, int in,
                int iheader, int inter) {
  const std::string fn = cfdlg::trimmed(fnam);
  // Never more names than the array holds, nor than a record can supply.
  const int nn = std::clamp(nfcol, 0, std::min(mfcol, mcolvar));
  auto listnames = [&] {
    for (int k = 1; k <= nn; ++k) msg({ln("Name of column", k), rtrim(namfcol(k).view())});
  };
  ierr = 0;
  for (int k = 1; k <= nn; ++k) namfcol(k).assign(cfdlg::numname("File.col.", k));
  if (iheader < 1) {
    cfdlg::warnhead(idnamcol);
    msg({"Input file name  :", fn});
    msg({ln("Column headers line nb =", iheader)});
    msg({"==> NOT ATTEMPTING TO READ HEADERS"});
    msg({"==> Headers set to defaults:"});
    if (inter == 0) listnames();
    cfdlg::warntail();
    return;
  }
  ierr = readheaderline(in, iheader, nn, [&](int k) { return sys::fitem(namfcol(k)); }, idnamcol,
                        "WHILE SKIPPING", "WHILE TRYING TO READ HEADERS IN");
  if (ierr != 0) {
    msg({"IN FILE:", fn});
    msg({"INPUT FILE", fn, "IS REWOUND"});
    cfdlg::errtail();
    return;
  }
  cfdlg::menuhead(idnamcol);
  if (inter == 0) {
    msg({"Input file name  :", fn});
    listnames();
  }
  msg({"INPUT FILE", fn, "IS REWOUND"});
  cfdlg::menutail();
}

void getfreal(int& ierra, int& nline, int& nrcol, float* rdat, int mline, int mrcol,
              std::string_view fnam, int in, int intera) {
  readrealsetup_t& s = readrealsetup;
  const std::string fn = cfdlg::trimmed(fnam);
  const int nvar = std::clamp(s.nvar, 0, mcolvar);
  const int nfcol = std::clamp(s.nfcol, 0, mcolvar);
  ierra = 0;
  nrcol = 0;
  // A slash or an empty value keeps the previous value of this file only.
  s.rr.fill(0.0f);
  for (int n = 1; n <= nvar; ++n) {
    int& jc = s.jcol(n);
    if (jc > mrcol || jc < 1) {
      cfdlg::errhead(idreal);
      msg({ln("         variable nb   =", n)});
      msg({ln("array col nb to fill   =", jc)});
      msg({ln("max array col nb       =", mrcol)});
      jc = jc > mrcol ? mrcol : 1;
      msg({ln("==> RESET array col nb =", jc)});
      msg({"==> NEED TO GO BACK TO SETTINGS"});
      msg({"==> AND READ THE FILE AGAIN"});
      cfdlg::errtail();
      ierra = 2;
    }
    nrcol = std::max(nrcol, jc);
  }
  ftext<50> title;
  int ierrt = 0;
  getftitle1(ierrt, title, fnam, in, s.ititle, 0);

  auto fail = [&] {
    msg({"IN FILE:", fn});
    ierra = 1;
    sys::urewind(in);
    msg({"input file", fn, "rewound"});
    cfdlg::errtail();
  };
  if (int i = skiplines(in, s.iskip)) {
    cfdlg::errhead(idreal);
    msg({ln("WHILE READING", i), "th HEADER LINE"});
    fail();
    return;
  }
  int count = 0;
  bool full = true;
  for (int i = 1; i <= mline; ++i) {
    rdst r = readunit(in, nfcol, [&](int k) { return sys::fitem(s.rr(k)); });
    if (r == rdst::eof) { full = false; break; }
    if (r == rdst::err) {
      cfdlg::errhead(idreal);
      msg({ln("WHILE READING", i), "th DATA LINE"});
      fail();
      return;
    }
    for (int n = 1; n <= nvar; ++n) {
      const int jc = s.jcol(n), jf = s.jfcol(n);
      if (jc < 1 || jc > mrcol || jf < 1 || jf > mcolvar) continue;
      rdat[static_cast<long>(jc - 1) * mline + (i - 1)] = s.rr(jf);
    }
    count = i;
  }
  if (full) {
    cfdlg::warnhead(idreal);
    msg({"The array size has been reached"});
    msg({"==> the data may not have been fully read"});
    cfdlg::warntail();
  }
  nline = count;
  sys::uclose(in);
  cfdlg::menuhead(idreal);
  if (!even(intera)) {
    msg({"Stored", sys::fI(nvar, 3), "variables and", sys::fI(nline, 5), "lines"});
  } else {
    msg({"Input file name:", fn});
    msg({"Title:", cfdlg::trimmed(title)});
    msg({"    Number of variable status"});
    msg({ln("Could read up to:", mcolvar)});
    msg({ln("Actually read   :", nvar)});
    msg({"        Array status             "});
    msg({"Could read up to:", sys::fI(mline, 5), "lines"});
    msg({"Actually read   :", sys::fI(nline, 5), "lines"});
    msg({ln("Can use up to   :", mrcol), "columns"});
    msg({ln("Actually used   :", nrcol), "columns"});
  }
  msg({"input file", fn, "closed"});
  cfdlg::menutail();
}

}  // namespace qel
