// Record readers of the quadrant notation: each record turned into A&R
// degrees as soon as it is read (addh2ad, arrhft2r, adaft2r), a repaired
// datum kept and told, an unreadable record ending the read. Faille records
// are fixed columns of integers (blanks inside a field count for nothing)
// and one-character letters; free-format records are values.
#include <string>
#include <string_view>

#include "fault/fixcol.h"
#include "fault/fsreadetc.h"
#include "fault/quad2sdr.h"
#include "general/boxes.h"
#include "general/console.h"
#include "system/fmt.h"
#include "system/freeread.h"
#include "system/units.h"

namespace qel {

using sys::fI;

namespace {

constexpr procid id_retfs2ak{"retfs2ak   ", " 8.3", "15-01-2008"};
constexpr procid id_retfp2ak{"retfp2ak   ", " 8.4", "15-01-2008"};
constexpr procid id_remfss02ak{"remfss02ak ", " 1.1", "15-01-2008"};

constexpr int faillend = 450;   // strike of the end record
constexpr int wnum = 6;         // numbers in the boxes: I6

// One field of a faille record, columns c1..c2.
struct column {
  int c1, c2;
};
constexpr column cstrike{3, 5}, cdip{10, 11}, cpitch{21, 22}, cazslip{29, 31}, cid{70, 72};
constexpr int cdh = 17, crh = 26, cft = 35;

bool intfield(std::string_view line, column c, int& v) { return fixint(fixcols(line, c.c1, c.c2), v); }
std::string letterfield(std::string_view line, int c) {
  return c <= static_cast<int>(line.size()) ? std::string(1, line[c - 1]) : std::string(" ");
}

// The values of one record, whatever the layout.
struct record {
  float strike = 0, dip = 0, slip = 0;   // slip: pitch or slip azimuth
  float sstrike = 0, sdip = 0;           // bedding
  ftext<1> dh, rh, ft, sdh;              // letters; rh "A" for a slip azimuth
  int id = 0;
  bool byazimuth = false;
};

// What a record reader reads.
enum class recfields { plane, slip, bedding };

// One faille record: the fields of the plane (and slip); true when readable.
bool faillerecord(std::string_view line, bool withslip, record& r, int& strike) {
  int dip = 0, pitch = 0, azslip = 0;
  if (!intfield(line, cstrike, strike) || !intfield(line, cdip, dip) || !intfield(line, cid, r.id))
    return false;
  r.dh = letterfield(line, cdh);
  r.strike = static_cast<float>(strike);
  r.dip = static_cast<float>(dip);
  if (!withslip) return true;
  if (!intfield(line, cpitch, pitch) || !intfield(line, cazslip, azslip)) return false;
  r.rh = letterfield(line, crh);
  r.ft = letterfield(line, cft);
  r.byazimuth = r.rh(1) == ' ' && pitch == 0;
  r.slip = static_cast<float>(r.byazimuth ? azslip : pitch);
  return true;
}

// One free-format record.
sys::rdst freerecord(int in, recfields f, record& r) {
  using sys::freereadunit;
  sys::rdst st;
  if (f == recfields::plane) {
    st = freereadunit(in, {r.strike, r.dip, r.dh, r.id});
  } else if (f == recfields::slip) {
    st = freereadunit(in, {r.strike, r.dip, r.dh, r.slip, r.rh, r.ft, r.id});
  } else {
    st = freereadunit(in, {r.strike, r.dip, r.dh, r.slip, r.rh, r.ft, r.id, r.sstrike, r.sdip, r.sdh});
  }
  r.byazimuth = r.rh(1) == 'A' || r.rh(1) == 'a';
  return st;
}

void unreadable(const procid& id, int k) {
  errorhead(id);
  wito({"when trying to read", fI(k, wnum), "th data"});
  wito({"Unrecoverable error"});
  wito({"==> ABORT FILE READING"});
  errortail00();
}

// The datum k was repaired: `what` names the conversion that repaired it.
void repaired(const procid& id, int k, std::string_view what) {
  errorhead(id);
  wito({"in data number", fI(k, wnum)});
  wito({what});
  wito({"==> ERROR has been recovered"});
  wito({"==> by modifying the data"});
  wito({"==> INPUT FILE NEEDS CORRECTIONS"});
  errortail00();
}

// Where a reader stores its data, element 1 first.
struct targets {
  float *azn, *dip, *raken, *azns0, *dips0;
  int* ift;
};

// The loop every quadrant reader runs: read, convert, store, tell.
void quadrantread(const procid& pid, recfields f, const targets& t, int md, int in, int& ierr,
                  int& ndat, int iformat) {
  ierr = 0;
  const bool fixed = iformat == etc_fixed;
  for (int k = 1; k <= md; ++k) {
    record r;
    if (fixed) {
      std::string line;
      const sys::rdst st = sys::ureadline(in, line);
      int strike = 0;
      if (st == sys::rdst::err || (st == sys::rdst::ok && !faillerecord(line, f == recfields::slip, r, strike))) {
        ierr = 2;
        ndat = k - 1;
        unreadable(pid, k);
        return;
      }
      if (st == sys::rdst::eof) {
        ierr = 1;
        ndat = k - 1;
        warninghead(pid);
        wito({"Reached end of file without 450"});
        warningtail00();
        return;
      }
      if (strike == faillend) {
        ndat = k - 1;
        return;
      }
    } else {
      const sys::rdst st = freerecord(in, f, r);
      if (st == sys::rdst::err) {
        ierr = 2;
        ndat = k - 1;
        unreadable(pid, k);
        return;
      }
      if (st == sys::rdst::eof) {
        ndat = k - 1;
        return;
      }
    }
    const int i = k - 1;
    t.ift[i] = r.id;
    int ierr1 = 0, ierr2 = 0, ierr3 = 0;
    addh2ad(t.azn[i], t.dip[i], ierr1, r.strike, r.dip, r.dh.view());
    if (f == recfields::bedding) addh2ad(t.azns0[i], t.dips0[i], ierr3, r.sstrike, r.sdip, r.sdh.view());
    if (f != recfields::plane) {
      if (r.byazimuth) {
        adaft2r(t.raken[i], t.dip[i], ierr2, t.azn[i], r.slip, r.ft.view());
      } else {
        arrhft2r(t.raken[i], ierr2, t.azn[i], r.slip, r.rh.view(), r.ft.view());
      }
    }
    if (ierr1 == 0 && ierr2 == 0 && ierr3 == 0) continue;
    if (f == recfields::bedding) {
      repaired(pid, k,
               ierr1 != 0   ? "==> ERROR in fault azimuth conversion"
               : ierr2 != 0 ? "==> ERROR in rake conversion"
                            : "==> ERROR in strat azimuth conversion");
    } else {
      repaired(pid, k, ierr1 != 0 ? "==> ERROR in azimuth conversion" : "==> ERROR in rake conversion");
    }
    ierr = 1;
  }
  ndat = md;
  etcfullwarning(pid, md);
}

}  // namespace

void etcfullwarning(const procid& pid, int md) {
  warninghead(pid);
  wito({"data have not have been fully read"});
  wito({"Stopped at max nb of data =", fI(md, wnum)});
  warningtail00();
}

void retfs2ak(float* azn, float* dip, float* raken, int* ift, int md, int in, int& ierr, int& ndat,
              int iformat) {
  quadrantread(id_retfs2ak, recfields::slip, {azn, dip, raken, nullptr, nullptr, ift}, md, in, ierr,
               ndat, iformat);
}

void retfp2ak(float* azn, float* dip, int* ift, int md, int in, int& ierr, int& ndat, int iformat) {
  quadrantread(id_retfp2ak, recfields::plane, {azn, dip, nullptr, nullptr, nullptr, ift}, md, in, ierr,
               ndat, iformat);
}

void remfss02ak(float* azn, float* dip, float* raken, float* azns0, float* dips0, int* ift, int md,
                int in, int& ierr, int& ndat) {
  quadrantread(id_remfss02ak, recfields::bedding, {azn, dip, raken, azns0, dips0, ift}, md, in, ierr,
               ndat, etc_free);
}

}  // namespace qel
