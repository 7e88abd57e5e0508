// Fault planes with their slip line given by trend and plunge: strike =
// dip direction - 90 (the plane dips to the right of the strike), Dazim =
// trend - strike in (-180, 180], [0, 180] for a line pointing down the
// plane; the movement code picks the sense along the line. Degrees are read,
// radians stored; the rake comes from dap2r.
#include <string>

#include "fault/dap2r.h"
#include "fault/fsreadetc.h"
#include "general/boxes.h"
#include "general/console.h"
#include "math/angles.h"
#include "system/fmt.h"
#include "system/freeread.h"
#include "system/units.h"

namespace qel {

using sys::fF;
using sys::fI;

namespace {

constexpr procid id_rtpfs2ak{"rtpfs2ak   ", " 1.0", "15-12-2008"};

constexpr float anglemax1 = 0.05235988f;   // 3 degrees: a slip line off its plane is told
constexpr float anglemax2 = 0.17453292f;   // 10 degrees: and needs verification
constexpr int wnum = 6;                    // integers of the boxes: I6
constexpr int wval = 10, dval = 3;         // reals of the boxes: F10.3

// Movement codes.
constexpr int mvreverse = 1, mvnormal = 2, mvdextral = 3, mvsinistral = 4;

// One record as read, and what is derived from it, in degrees.
struct tprecord {
  float dipdir = 0, dip = 0, trend = 0, plunge = 0;
  int imvt = 0, id = 0;
  float strike = 0, dazim = 0;
};

std::string num(int v) { return fI(v, wnum); }
std::string val(float v) { return fF(v, wval, dval); }

// The lines of the record that open every box of a datum.
void recordlines(const tprecord& r) {
  wito({"input id      =", num(r.id)});
  wito({"dip direction =", val(r.dipdir)});
}

// A record out of range: its box, the record skipped.
void skipbox(int iread, const tprecord& r, std::string_view head, std::string_view should) {
  errorhead(id_rtpfs2ak);
  wito({head});
  wito({"input line #  =", num(iread)});
  recordlines(r);
  wito({"dip angle     =", val(r.dip)});
  wito({"slip trend    =", val(r.trend)});
  wito({"slip plunge   =", val(r.plunge)});
  wito({"movement #    =", num(r.imvt)});
  wito({should});
  wito({"===> SKIPPING DATA"});
  errortail00();
}

// The lines shared by the up-dip and off-plane boxes, up to the trend.
void datumlines(int i1, int iread, const tprecord& r) {
  wito({"stored line # =", num(i1)});
  wito({"input line #  =", num(iread)});
  recordlines(r);
  wito({"plane strike  =", val(r.strike)});
  wito({"plane dip     =", val(r.dip)});
  wito({"slip trend    =", val(r.trend)});
}

// A trend pointing up the plane is turned to its opposite.
void updip(int i1, int iread, tprecord& r) {
  warninghead(id_rtpfs2ak);
  wito({"UPDIP INPUT SLIP:"});
  datumlines(i1, iread, r);
  wito({"slip plunge   =", val(r.plunge)});
  wito({"movement #    =", num(r.imvt)});
  wito({"Dazim = trend-strike:"});
  wito({"Dazim         =", val(r.dazim)});
  wito({"Dazim SHOULD BE in [0,180]"});
  wito({"===> TAKING OPPOSITE TREND"});
  r.dazim += 180.0f;
  r.trend = r.dazim + r.strike;
  wito({"slip trend   =", val(r.trend)});
  wito({"Dazim        =", val(r.dazim)});
  warningtail00();
}

// The slip line A radians off its plane (A of 3 degrees or more); true when
// it is 10 degrees or more, an error.
bool offplane(int i1, int iread, const tprecord& r, float plunge, float a) {
  const bool error = !(a < anglemax2);
  if (error) {
    errorhead(id_rtpfs2ak);
  } else {
    warninghead(id_rtpfs2ak);
  }
  wito({"SLIP OUT OF PLANE:"});
  datumlines(i1, iread, r);
  wito({"slip plunge   =", val(plunge)});
  wito({"movement #    =", num(r.imvt)});
  wito({"Dazim = trend-strike:"});
  wito({"Dazim         =", val(r.dazim)});
  wito({"A = (slip,plane) angle:"});
  wito({"A             =", val(deg(a))});
  wito({"A threshold 1 =", val(deg(anglemax1))});
  wito({"A threshold 2 =", val(deg(anglemax2))});
  if (error) {
    wito({"A > threshold2"});
    wito({"===> DATA NEED VERIFICATION"});
    wito({"Calculations rely on"});
    wito({"plunge for dip > 60 deg"});
    wito({"trend  for dip < 60 deg"});
    errortail00();
  } else {
    wito({"threshold2 > A > threshold1"});
    warningtail00();
  }
  return error;
}

// The line turned to its other sense: Dazim - 180 (180 from 0), plunge
// negated.
void turn(tprecord& r, float& plunge) {
  r.dazim = r.dazim == 0.0f ? 180.0f : r.dazim - 180.0f;
  plunge = -plunge;
}

}  // namespace

void rtpfs2ak(float* strr, float* dipr, float* rakr, int* id, int& ndat, int& ierr, int mdat, int in,
              int iformat) {
  (void)iformat;   // one reading mode only
  ierr = 0;
  int iread = 0;
  int i1 = 1;
  while (i1 <= mdat) {
    tprecord r;
    const sys::rdst st =
        sys::freereadunit(in, {r.dipdir, r.dip, r.trend, r.plunge, r.imvt, r.id});
    if (st == sys::rdst::eof) break;
    if (st == sys::rdst::err) {
      ierr = 2;
      errorhead(id_rtpfs2ak);
      wito({"when trying to read", num(i1), "th data"});
      wito({"     in file line #", num(iread + 1)});
      wito({"Unrecoverable error"});
      wito({"===> ABORTING FILE READING"});
      errortail00();
      break;
    }
    ++iread;
    if (r.imvt < mvreverse || r.imvt > mvsinistral) {
      skipbox(iread, r, "NO MOVEMENT TYPE:", "movement # SHOULD BE in [1,4]");
      continue;
    }
    if (!(r.dip >= 0.0f && r.dip <= 90.0f)) {
      skipbox(iread, r, "ERRONEOUS PLANE DIP:", "dip SHOULD BE in [0,90]");
      continue;
    }
    if (!(r.plunge >= 0.0f && r.plunge <= r.dip)) {
      skipbox(iread, r, "ERRONEOUS SLIP PLUNGE:", "plunge SHOULD BE in [0,dip]");
      continue;
    }
    r.strike = r.dipdir - 90.0f;
    r.dazim = r.trend - r.strike;
    moducr(&r.dazim, &r.dazim, 360.0f, 1);
    if (r.dazim < 0.0f) {
      updip(i1, iread, r);
      ierr = 1;
    }
    float plunge = r.plunge;   // signed: negative once the line points up
    if (r.imvt == mvreverse || (r.imvt == mvdextral && r.dazim < 90.0f) ||
        (r.imvt == mvsinistral && r.dazim > 90.0f))
      turn(r, plunge);
    const int k = i1 - 1;
    strr[k] = rad(r.strike);
    dipr[k] = rad(r.dip);
    id[k] = r.id;
    float dazimr = rad(r.dazim), plngr = rad(plunge);
    float a = 0.0f;
    tpd2ang(&a, &dazimr, &plngr, &dipr[k], 1);
    if (!(a < anglemax1) && offplane(i1, iread, r, plunge, a)) ierr = 1;
    int ierrd = 0;
    dap2r(&rakr[k], &dazimr, &plngr, &dipr[k], 1, ierrd);
    if (ierrd != 0) ierr = 1;
    ++i1;
  }
  if (i1 > mdat) etcfullwarning(id_rtpfs2ak, mdat);
  ndat = i1 - 1;
}

}  // namespace qel
