// Column file readers: the title, the column names and the records, all read
// through the one free-format reader. Header readers rewind the file after
// use; the record reader closes it after a complete reading.
#include <algorithm>
#include <vector>
#include <functional>

#include "general/colfile.h"
#include "general/boxes.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "system/fmt.h"
#include "system/freeread.h"
#include "system/units.h"

namespace qel {

// The shared settings, zero at start-up. sfheader1 and scol2var2 write them, and getfreal reads
// them.
readrealsetup_t readrealsetup;

namespace {

using sys::rdst;

constexpr procid id_getftitle1{"getftitle1", "1.3", "15-01-2008"};
constexpr procid id_getfnamcol{"getfnamcol", "1.00", "28-09-1998"};
constexpr procid id_getfreal{"getfreal", "5.2", "15-01-2008"};

using itemof = std::function<sys::fitem(int)>;

// Free-format read of n values (0..99) from the next lines of unit iu.
rdst readunit(int iu, int n, const itemof& item) {
  // The first line is read on its own, so an end of file before any value comes back as that
  // status. The free-format reader then gets a callback that reads further lines of the same unit.
  std::string first;
  rdst r = sys::ureadline(iu, first);
  if (r != rdst::ok) return r;
  std::vector<sys::fitem> targets;
  targets.reserve(n);
  // Targets are built in order for k from 1 to n, so value k of the record lands in item(k).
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

// Reads n values from header line iline, after passing over the lines before
// it, and rewinds the file. A failure opens the error box of `id` with the
// line that failed: 2 for a line before (`skiplabel`), 1 for the line itself
// (`readlabel`); 0 on success.
int readheaderline(int in, int iline, int n, const itemof& item, const procid& id,
                   std::string_view skiplabel, std::string_view readlabel) {
  int ierr = 0;
  if (int i = skiplines(in, iline - 1)) {
    ierr = 2;
    errorhead(id);
    wito({labelint(skiplabel, i, 3), "th LINE"});
  } else if (readunit(in, n, item) != rdst::ok) {
    ierr = 1;
    errorhead(id);
    wito({labelint(readlabel, iline, 3), "th LINE"});
  }
  sys::urewind(in);
  return ierr;
}

}  // namespace

void getftitle1(int& ierr, textref title, std::string_view fnam, int in, int ititle, int intera) {
  const std::string_view fn = trimmed(fnam);
  ierr = 0;
  // The default is set first, so the title holds a value even when no line is read.
  title.assign("Untitled");
  if (ititle < 1) {
    warninghead(id_getftitle1);
    wito({"Input file name  :", fn});
    wito({labelint("Title line nb =", ititle, 3)});
    wito({"==> NOT ATTEMPTING TO READ TITLE"});
    wito({"Title set to default:", trimmed(title)});
    wito({"INPUT FILE", fn, "UNTOUCHED"});
    warningtail00();
    return;
  }
  ierr = readheaderline(in, ititle, 1, [&](int) { return sys::fitem(title); }, id_getftitle1,
                        "READING ERROR WHILE SKIPPING", "WHILE TRYING TO READ TITLE IN");
  if (ierr != 0) {
    // The read goes straight into title, so the default is set again after a failure.
    title.assign("Untitled");
    wito({"==> COULD NOT READ TITLE"});
    wito({"IN INPUT FILE:", fn});
    wito({"==> SETTING title =", trimmed(title)});
    wito({"INPUT FILE", fn, "IS REWOUND"});
    errortail00();
    return;
  }
  // A successful read is listed only in menu modes; the error and warning boxes above show in
  // every mode.
  if (!showsmenu(intera)) return;
  submenuhead(id_getftitle1);
  wito({"Input file name:", fn});
  wito({"Read title from header:", trimmed(title)});
  wito({"INPUT FILE", fn, "IS REWOUND"});
  menutail();
}

void getfnamcol(int& ierr, textarr namfcol, int mfcol, int nfcol, std::string_view fnam, int in,
                int iheader, int intera) {
  const std::string_view fn = trimmed(fnam);
  // Never more names than the array holds, nor than a record can supply.
  const int nn = std::clamp(nfcol, 0, std::min(mfcol, mcolvar));
  auto listnames = [&] {
    for (int k = 1; k <= nn; ++k) wito({labelint("Name of column", k, 3), rtrim(namfcol(k).view())});
  };
  ierr = 0;
  // Defaults are written first, so any name the header line does not supply keeps File.col.NN,
  // with NN from intgtext in two places.
  for (int k = 1; k <= nn; ++k) namfcol(k).assign("File.col." + intgtext(k, 2));
  if (iheader < 1) {
    warninghead(id_getfnamcol);
    wito({"Input file name  :", fn});
    wito({labelint("Column headers line nb =", iheader, 3)});
    wito({"==> NOT ATTEMPTING TO READ HEADERS"});
    wito({"==> Headers set to defaults:"});
    if (intera == mode_caller_menu) listnames();
    warningtail00();
    return;
  }
  ierr = readheaderline(in, iheader, nn, [&](int k) { return sys::fitem(namfcol(k)); }, id_getfnamcol,
                        "WHILE SKIPPING", "WHILE TRYING TO READ HEADERS IN");
  if (ierr != 0) {
    wito({"IN FILE:", fn});
    wito({"INPUT FILE", fn, "IS REWOUND"});
    errortail00();
    return;
  }
  submenuhead(id_getfnamcol);
  if (intera == mode_caller_menu) {
    wito({"Input file name  :", fn});
    listnames();
  }
  wito({"INPUT FILE", fn, "IS REWOUND"});
  menutail();
}

void getfreal(int& ierra, int& nline, int& nrcol, float* rdat, int mline, int mrcol,
              std::string_view fnam, int in, int intera) {
  readrealsetup_t& s = readrealsetup;
  const std::string_view fn = trimmed(fnam);
  // Both counts are clamped to 0..99, so the loops stay inside the fixed arrays of the setup.
  const int nvar = std::clamp(s.nvar, 0, mcolvar);
  const int nfcol = std::clamp(s.nfcol, 0, mcolvar);
  ierra = 0;
  nrcol = 0;
  // A slash or an empty value keeps the previous value of this file only.
  s.rr.fill(0.0f);
  for (int n = 1; n <= nvar; ++n) {
    int& jc = s.jcol(n);
    // An array column outside 1..mrcol is moved to the nearer end and ierra is set to 2, but
    // reading goes on. Example: with mrcol 5, column 7 becomes 5 and column 0 becomes 1. nrcol
    // ends as the largest array column in use.
    if (jc > mrcol || jc < 1) {
      errorhead(id_getfreal);
      wito({labelint("         variable nb   =", n, 3)});
      wito({labelint("array col nb to fill   =", jc, 3)});
      wito({labelint("max array col nb       =", mrcol, 3)});
      jc = jc > mrcol ? mrcol : 1;
      wito({labelint("==> RESET array col nb =", jc, 3)});
      wito({"==> NEED TO GO BACK TO SETTINGS"});
      wito({"==> AND READ THE FILE AGAIN"});
      errortail00();
      ierra = 2;
    }
    nrcol = std::max(nrcol, jc);
  }
  ftext<50> title;
  int ierrt = 0;
  // The title is read only for the summary screen, and its status is ignored. The read leaves the
  // file rewound for the header skip that follows.
  getftitle1(ierrt, title, fnam, in, s.ititle, mode_caller_menu);

  auto fail = [&] {
    wito({"IN FILE:", fn});
    ierra = 1;
    sys::urewind(in);
    wito({"input file", fn, "rewound"});
    errortail00();
  };
  if (int i = skiplines(in, s.iskip)) {
    errorhead(id_getfreal);
    wito({labelint("WHILE READING", i, 3), "th HEADER LINE"});
    fail();
    return;
  }
  int count = 0;
  bool full = true;
  // At most mline records are read. Record i goes to row i of each variable's array column, stored
  // column by column: with mline 100, array column 3 and record 5, the index is 2*100+4 = 204.
  for (int i = 1; i <= mline; ++i) {
    rdst r = readunit(in, nfcol, [&](int k) { return sys::fitem(s.rr(k)); });
    if (r == rdst::eof) { full = false; break; }
    if (r == rdst::err) {
      errorhead(id_getfreal);
      wito({labelint("WHILE READING", i, 3), "th DATA LINE"});
      fail();
      return;
    }
    for (int n = 1; n <= nvar; ++n) {
      const int jc = s.jcol(n), jf = s.jfcol(n);
      // A variable with a column out of range is skipped, so nothing is written outside rdat or
      // rr.
      if (jc < 1 || jc > mrcol || jf < 1 || jf > mcolvar) continue;
      rdat[static_cast<long>(jc - 1) * mline + (i - 1)] = s.rr(jf);
    }
    count = i;
  }
  // full stays true only when mline records were read without reaching the end of file, so the
  // file may hold more.
  if (full) {
    warninghead(id_getfreal);
    wito({"The array size has been reached"});
    wito({"==> the data may not have been fully read"});
    warningtail00();
  }
  nline = count;
  // Only a complete reading reaches this point and closes the file. The failure paths return
  // earlier and leave it open and rewound.
  sys::uclose(in);
  submenuhead(id_getfreal);
  if (!showsmenu(intera)) {
    wito({"Stored", sys::fI(nvar, 3), "variables and", sys::fI(nline, 5), "lines"});
  } else {
    wito({"Input file name:", fn});
    wito({"Title:", trimmed(title)});
    wito({"    Number of variable status"});
    wito({labelint("Could read up to:", mcolvar, 3)});
    wito({labelint("Actually read   :", nvar, 3)});
    wito({"        Array status             "});
    wito({"Could read up to:", sys::fI(mline, 5), "lines"});
    wito({"Actually read   :", sys::fI(nline, 5), "lines"});
    wito({labelint("Can use up to   :", mrcol, 3), "columns"});
    wito({labelint("Actually used   :", nrcol, 3), "columns"});
  }
  wito({"input file", fn, "closed"});
  menutail();
}

}  // namespace qel
