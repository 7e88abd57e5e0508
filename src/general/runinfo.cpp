// Run information and its lines; the input-file record; the clock, user and
// host texts. Names in the lines are trimmed; versions and dates are whole.
#include "general/runinfo.h"

#include <string>

#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "system/clock.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {

// Run record shared by the recording procedures and the line builders below. Slot 1 of each
// program array is written by smaininfo, slot 2 by ssubinfo; the date, time, user and host are
// written by smaininfo only.
runinfoblk runinfocom;
fioblk fiocom;

namespace {

constexpr procid id_sinfinfo{"sinfinfo   ", " 1.1", "09-03-2000"};

// Stores the three identity texts in slot k. The fixed-length fields take them as given, so
// padding and trimming are left to the line builders.
void setslot(int k, std::string_view progname, std::string_view version, std::string_view date) {
  runinfocom.pname(k) = progname;
  runinfocom.pversion(k) = version;
  runinfocom.pdate(k) = date;
}

// Zero-padded clock field: 7 gives "07", while 12 and any wider value pass unchanged.
std::string two(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

// A number in the narrowest integer form, at most 6 characters.
std::string num6(int v) { return intgtext(v, 6); }

// Run line k: 1 the main program, 2 the module now running, 3 host and start of the run, any other
// k the command with icom in 4 columns. lower selects the lower-case leading words of the console
// listing; the caption lines use capitals.
std::string runtext(int k, bool lower, int icom) {
  const runinfoblk& r = runinfocom;
  switch (k) {
    case 1:
      return std::string(lower ? "main program " : "Main program ") + std::string(trimmed(r.pname(1))) + " v" +
             r.pversion(1).str() + " on " + r.pdate(1).str();
    case 2:
      return std::string(lower ? "subroutine " : "Subroutine ") + std::string(trimmed(r.pname(2))) + " v" +
             r.pversion(2).str() + " on " + r.pdate(2).str();
    case 3:
      return "Run on " + std::string(trimmed(r.hnam)) + " on " + r.date10.str() + " at " + r.time8.str();
    default:
      return "Command = " + sys::fI(icom, 4);
  }
}

}  // namespace

void smaininfo(const procid& id, int) {
  setslot(1, id.name, id.version, id.date);
  c10date(runinfocom.date10);
  c8time(runinfocom.time8);
  username(runinfocom.usnam);
  hostname(runinfocom.hnam);
}

void ssubinfo(const procid& id, int, int) {
  setslot(2, id.name, id.version, id.date);
}

// The record has one input entry: an index above 1 is reported and reset, one below 1 is raised
// without a box, so entry 1 is always the one written.
void sinfinfo(std::string_view infnama, std::string_view infexpla, int& kinf, int) {
  constexpr int minf = 1;
  if (kinf > minf) {
    warninghead(id_sinfinfo);
    wito({"##  file index =", sys::fI(kinf, 12), "> minf =", sys::fI(minf, 12)});
    wito({"##  ===> reset file index =", sys::fI(minf, 12)});
    warningtail00();
    kinf = minf;
  }
  // A file index below 1 would address no entry: the record has one.
  if (kinf < 1) kinf = 1;
  fiocom.infnam(kinf) = infnama;
  fiocom.infexpl(kinf) = infexpla;
}

void writeruninfo0(int iout, int) {
  for (int k = 1; k <= 3; ++k) {
    ftext<caption_width> line(runtext(k, true, 0));
    sys::uwriteline(iout, " " + line.trim());
  }
}

ftext<caption_width> datumline(int iline, int nline) {
  return ftext<caption_width>("Data nb " + num6(iline) + " from total of " + num6(nline));
}

ftext<caption_width> runline(int k, int icom) { return ftext<caption_width>(runtext(k, false, icom)); }

ftext<caption_width> dataline(int k, std::string_view dataname, std::string_view datatypename,
                              std::string_view datafilenam, std::string_view datatitle, int iline,
                              int nline) {
  std::string s;
  switch (k) {
    case 1: s = std::string(trimmed(dataname)) + " data type: " + std::string(trimmed(datatypename)); break;
    case 2: s = "File name: " + std::string(trimmed(datafilenam)); break;
    case 3: s = "Title: " + std::string(trimmed(datatitle)); break;
    default:
      if (iline > 0) return datumline(iline, nline);
      s = "Number of data: " + num6(nline);
  }
  return ftext<caption_width>(s);
}

void c8time(textref c8) {
  sys::datetime t = sys::now();
  c8.assign(two(t.hour) + ":" + two(t.minute) + ":" + two(t.second));
}

// Year padded to four digits: 987 gives "0987".
void c10date(textref c10) {
  sys::datetime t = sys::now();
  std::string y = std::to_string(t.year);
  while (y.size() < 4) y = "0" + y;
  c10.assign(y + "-" + two(t.month) + "-" + two(t.day));
}

void username(textref uname) { uname.assign(sys::username()); }
void hostname(textref hname) { hname.assign(sys::hostname()); }

}  // namespace qel
