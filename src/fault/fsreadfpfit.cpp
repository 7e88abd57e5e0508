// One line per datum: FPFIT and HASH focal mechanisms (type 313; one nodal
// plane, the second computed by the completion; the date and time as label)
// and Geoframe tables (type 411: depth, dip, dip direction). Blank lines are
// passed over; an error names the line. Columns 1-based and inclusive.
#include <string>

#include "fault/fixcol.h"
#include "fault/fsreadcat.h"
#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/fileopen.h"
#include "system/fmt.h"

namespace qel {

namespace {

using fk = fixkind;

// Sixteen fields, listed in the order of the enum below. Columns not listed here, such as 9 and 46
// to 83, are never read.
constexpr fixfield fpfitrec[] = {
    {1, 4, fk::integer},    {5, 6, fk::integer},    {7, 8, fk::integer},    {10, 11, fk::integer},
    {12, 13, fk::integer},  {14, 19, fk::real, 2},  {20, 22, fk::real},     {23, 23, fk::text},
    {24, 28, fk::real, 2},  {29, 32, fk::real},     {33, 33, fk::text},     {34, 38, fk::real, 2},
    {39, 45, fk::real, 2},  {84, 86, fk::real},     {88, 89, fk::real},     {90, 93, fk::real}};
// Indexes into the values that fixread fills from fpfitrec, so this enum must keep the same order
// as the table. The first six entries are year to second, which is what datelabel expects.
enum { fyear, fmonth, fday, fhour, fmin, fsec, flatd, flath, flatm, flond, flonh, flonm, fdepth,
       fdipdir, fdip, frake };

// Fourteen fields, indexed by the enum below. Year to second come first here too, so datelabel
// works for both formats.
constexpr fixfield hashrec[] = {
    {1, 4, fk::integer},   {6, 7, fk::integer},    {9, 10, fk::integer},   {12, 13, fk::integer},
    {15, 16, fk::integer}, {18, 23, fk::real, 3},  {25, 32, fk::integer},  {34, 42, fk::real, 5},
    {44, 53, fk::real, 5}, {55, 61, fk::real, 3},  {63, 68, fk::real, 3},  {70, 73, fk::integer},
    {75, 77, fk::integer}, {79, 82, fk::integer}};
enum { hyear, hmonth, hday, hhour, hmin, hsec, hid, hlat, hlon, hdepth, hmag, hstrike, hdip, hrake };

// Read as v[0], v[1] and v[2] by storegeof: depth, dip and dip direction, in that order.
constexpr fixfield geofrec[] = {{1, 9, fk::real, 2}, {10, 13, fk::real, 1}, {16, 18, fk::integer}};

// Two digits with a leading zero; asterisks when they cannot hold v.
std::string twodigits(int v) {
  // For example, 7 becomes "07", while -1 and 123 both become "**".
  if (v < 0 || v > 99) return "**";
  return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

// "yyyy-mm-dd hh:mm:ss.s"
std::string datelabel(const fixval* v) {
  // Uses the first six values as year, month, day, hour, minute and second. Only the fpfit and
  // hash layouts have them in that order.
  return sys::fI(v[0].i, 4) + "-" + twodigits(v[1].i) + "-" + twodigits(v[2].i) + " " +
         twodigits(v[3].i) + ":" + twodigits(v[4].i) + ":" + sys::fF(v[5].r, 4, 1);
}

// The next line that is not blank; nline counts the lines read.
sys::rdst nextline(std::string& line, int& nline) {
  for (;;) {
    // At end of file nline is not advanced. A failed read is still counted, so an error is
    // reported with the number of the line that failed.
    const sys::rdst s = sys::ureadline(fsread_unit, line);
    if (s == sys::rdst::eof) return s;
    ++nline;
    if (s == sys::rdst::err || !blankline(line)) return s;
  }
}

// One record per datum through `store(i, values)`; on an unreadable line
// its number goes to ndatum.
template <std::size_t N, class F>
catend readlines(const fixfield (&rec)[N], std::string_view fullmsg, F&& store, int& n) {
  std::string line;
  int nline = 0;
  fixval v[N];
  // The same v array is reused for every datum; store must copy what it needs before the next line
  // is read. Blank lines are skipped but still counted in nline.
  const catend e = readevents(mfs, id_fsread, fullmsg, [&](int i) {
    const sys::rdst s = nextline(line, nline);
    if (s != sys::rdst::ok) return s;
    if (!fixread(line, rec, v)) return sys::rdst::err;
    store(i, v);
    return sys::rdst::ok;
  }, n);
  // On error, n changes meaning: it no longer counts data but holds the number of the offending
  // line.
  if (e == catend::error) n = nline;
  return e;
}

// An empty field reads as a space, so a blank hemisphere column compares equal to " ".
std::string letter(std::string_view t) { return t.empty() ? " " : std::string(t.substr(0, 1)); }

// Prints both coordinates, with lat choosing which hemisphere letter is reported. The stored value
// is left positive, that is north or east.
void hemiwarning(const fixval* v, bool lat) {
  const std::string la = sys::fG(v[flatd].r, 9, 3), lm = sys::fG(v[flatm].r, 9, 3);
  const std::string lo = sys::fG(v[flond].r, 9, 3), om = sys::fG(v[flonm].r, 9, 3);
  warninghead(id_fsread);
  if (lat) {
    wito({"longitude degrees   =", lo});
    wito({"longitude minutes   =", om});
    wito({"latitude  degrees   =", la});
    wito({"latitude  minutes   =", lm});
    wito({"latitude hemisphere =", letter(v[flath].t)});
    wito({"should be S or blank"});
    wito({"=> LATITUDE NEEDS TO BE CORRECTED"});
    wito({"=> Assuming = North"});
  } else {
    wito({"latitude  degrees   =", la});
    wito({"latitude  minutes   =", lm});
    wito({"longitude degrees   =", lo});
    wito({"longitude minutes   =", om});
    wito({"longitude direction =", letter(v[flonh].t) + " "});
    wito({"should be E or blank"});
    wito({"=> LONGITUDE NEEDS TO BE CORRECTED"});
    wito({"=> Assuming = East"});
  }
  warningtail00();
}

// Row i of the real column that holds variable iv.
float& col(int i, int iv) { return fsblk1.rfs(i, fsblk1.jfsacol(iv)); }

void storefpfit(int i, const fixval* v) {
  const fsblk1_t& b = fsblk1;
  float& lat = col(i, b.ivccfs(2));
  float& lon = col(i, b.ivccfs(1));
  // 34 degrees and 30 minutes give 34.5. An "S" turns this into -34.5.
  lat = v[flatd].r + v[flatm].r / 60.0f;
  const std::string h = letter(v[flath].t);
  if (h == "S") lat = -lat;
  else if (h != " ") hemiwarning(v, true);
  lon = v[flond].r + v[flonm].r / 60.0f;
  const std::string e = letter(v[flonh].t);
  // A blank longitude letter means west. For example, 118 degrees and 15 minutes with a blank
  // letter give -118.25. Any letter other than "E" warns and keeps the value positive.
  if (e == " ") lon = -lon;
  else if (e != "E") hemiwarning(v, false);
  col(i, b.ivccfs(3)) = v[fdepth].r;
  // Strike is dip direction minus 90, so a dip direction of 0 gives -90. Bringing it into range is
  // left to fsreadpost.
  col(i, b.ivazi(1)) = v[fdipdir].r - 90.0f;
  col(i, b.ivdip(1)) = v[fdip].r;
  col(i, b.ivrak(1)) = v[frake].r;
  fsblk2.cfs(i, b.jfsacol(b.ivfslabel)) = datelabel(v);
}

void storehash(int i, const fixval* v) {
  const fsblk1_t& b = fsblk1;
  col(i, b.ivccfs(1)) = v[hlon].r;
  col(i, b.ivccfs(2)) = v[hlat].r;
  col(i, b.ivccfs(3)) = v[hdepth].r;
  // Strike, dip and rake are read as integers and stored as reals.
  col(i, b.ivazi(1)) = static_cast<float>(v[hstrike].i);
  col(i, b.ivdip(1)) = static_cast<float>(v[hdip].i);
  col(i, b.ivrak(1)) = static_cast<float>(v[hrake].i);
  fsblk2.cfs(i, b.jfsacol(b.ivfslabel)) = datelabel(v);
}

void storegeof(int i, const fixval* v) {
  const fsblk1_t& b = fsblk1;
  // The depth goes into the X coordinate column. Dip and dip direction go to the active plane
  // imultfs.
  col(i, b.ivccfs(1)) = v[0].r;
  col(i, b.ivdip(b.imultfs)) = v[1].r;
  col(i, b.ivazi(b.imultfs)) = static_cast<float>(v[2].i) - 90.0f;
}

template <std::size_t N>
fsreadway onelineread(textref varexpl, const fixfield (&rec)[N], void (*store)(int, const fixval*),
                      int& ndatum) {
  fscatopen(varexpl);
  int n = 0;
  // On error, ndatum receives the failing line number.
  if (readlines(rec, fullmaybe, store, n) == catend::error) {
    ndatum = n;
    return fsreadway::datumerror;
  }
  return fscatend(n, true);
}

}  // namespace

fsreadway fsreadfpfit(textref varexpl, int& ndatum) {
  return onelineread(varexpl, fpfitrec, storefpfit, ndatum);
}

fsreadway fsreadhash(textref varexpl, int& ndatum) {
  return onelineread(varexpl, hashrec, storehash, ndatum);
}

fsreadway fsreadgeof(textref varexpl, int& ndatum) {
  fsblk2_t& t = fsblk2;
  // The file name also becomes the title, and the count is reset here instead of by fscatopen.
  opef2(t.filefs, varexpl, fsread_unit, "old", open_asks);
  t.titlefs = t.filefs.view();
  fsblk1.nfs = 0;
  int n = 0;
  if (readlines(geofrec, "=>data may not have been fully read", storegeof, n) == catend::error) {
    ndatum = n;
    return fsreadway::datumerror;
  }
  return fscatend(n, false);
}

}  // namespace qel
