// SHmax and the vertical axis. Of the three principal axes the steepest is
// taken as vertical (Sv) and the flattest as horizontal; SHmax is the
// azimuth of S1 or S2 when that axis is the flattest and the other of the
// two is vertical, otherwise the azimuth of the flattest axis turned by
// pi/2 (the horizontal direction normal to it), reduced modulo pi.
#include "stress/stt2shv.h"

#include <cmath>
#include <string>

#include "general/boxes.h"
#include "general/checks.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "stress/sttstatus.h"
#include "stress/stttype.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {

// Filled by the defaults of stt2shv (70 degrees, listing on) and changed only through menu codes
// 50 and 51; compute and listlow only read it.
stt2shvblk stt2shvcom;

namespace {

constexpr procid id_stt2shv{"stt2shv", " 1.4", "23-01-2008"};
constexpr procid id_siap2sv{"siap2sv", " 3.1", "08-01-2008"};
constexpr float plgmindefault = 70.0f;
constexpr int listingdashes = 74;

// Degrees and radians are always set together: the menu shows plgmindeg, while siap2sv2 compares
// plunges with plgminrad, so setting one alone would let them disagree.
void setplgmin(float deg) {
  stt2shvcom.plgmindeg = deg;
  deg2rad(&stt2shvcom.plgminrad, &stt2shvcom.plgmindeg, 1);
}

int sttid() { return sttblk1.idtypstt(sttblk1.itypstt); }

// The base types that can carry the Sh/Sv columns; each one's extended
// type has the id plus 10.
constexpr int shvbase[] = {200, 202, 203, 250, 252, 253};
// For example, base type 202 extends to 212; an id of 212 fails isshvbase but 212 - 10 = 202
// passes, which is how an already extended set is recognised.
constexpr int shvextension = 10;
bool isshvbase(int id) {
  for (int b : shvbase)
    if (id == b) return true;
  return false;
}

// A warning box naming the current type.
void typebox(std::initializer_list<std::string_view> lines) {
  warninghead(id_stt2shv);
  wito({"DATA TYPE =", sttblk2.typsttnam(sttblk1.itypstt)});
  for (std::string_view l : lines) wito({l});
  warningtail00();
}

// Pointers to element 1 of the stored column of variable iv, found through the variable-to-column
// map jsttacol.
float* rcol(int iv) { return sttblk1.rstt.col(sttblk1.jsttacol(iv)); }
int* icol(int iv) { return sttblk1.istt.col(sttblk1.jsttacol(iv)); }

// Code 100; false when nothing was computed.
bool compute() {
  const int id = sttid();
  // A base type is first extended (250 becomes 260) so the Sh and Sv columns exist before siap2sv2
  // writes into them.
  if (isshvbase(id)) {
    int idx = id + shvextension;
    stttype(idx, stttype_extend);
  } else if (isshvbase(id - shvextension)) {
    typebox({"Sh-Sv ALREADY COMPUTED", "=> CALCULATION WILL OVERWRITE THEM"});
    // An empty answer keeps the computed columns.
    if (!askyes("to overwrite current Sh, Sv data ?", false)) {
      wito({"==> NO ACTION"});
      return false;
    }
  } else {
    typebox({"NO Sh-Sv COMPUTATION FROM THIS DATA TYPE", "===> NO ACTION"});
    return false;
  }
  const sttblk1_t& b = sttblk1;
  rule();
  wito({"Projecting S1,S2,S3 -> Sh1,Sh2,Sv"});
  // The three output columns come first; the radian threshold decides each tensor's quality flag.
  siap2sv2(rcol(b.ivazsh), icol(b.ivsv), icol(b.ivqual), rcol(b.ivazstt(1)), rcol(b.ivplstt(1)),
           rcol(b.ivazstt(2)), rcol(b.ivplstt(2)), rcol(b.ivazstt(3)), rcol(b.ivplstt(3)),
           stt2shvcom.plgminrad, b.nstt);
  wito({"nb of projected data =", fint(b.nstt, 6)});
  rule();
  return true;
}

// Code 110, and the listing after a computation.
void listlow() {
  const sttblk1_t& b = sttblk1;
  // Both flags of the loaded type must be set, so a base type that has never been extended is
  // refused here.
  if (!(b.lsttshv && b.lsttsi)) {
    typebox({"NO Sv PLUNGE LISTING FOR THIS DATA TYPE", "===> NO ACTION"});
    return;
  }
  wito({"minimum Sv plunge required =", freal(stt2shvcom.plgmindeg, 10, 3)});
  wito({"data with plunge lower than minimum:"});
  writepbsv2(rcol(b.ivazsh), icol(b.ivsv), icol(b.ivqual), rcol(b.ivazstt(1)), rcol(b.ivplstt(1)),
             rcol(b.ivazstt(2)), rcol(b.ivplstt(2)), rcol(b.ivazstt(3)), rcol(b.ivplstt(3)), b.nstt,
             iocom.ito);
}

void menubody() {
  const stt2shvblk& s = stt2shvcom;
  rule();
  wito({"PARAMS"});
  wito({"Minimum Sv plunge ..........50", freal(s.plgmindeg, 10, 3)});
  wito({"List low plunge ............51", sys::fL(s.lwritepb, 1)});
  sttstatus(0, mode_caller);
  rule();
  wito({"COMPUTE Sv,Sh .............100"});
  wito({"LIST LOW PLUNGE ...........110"});
  wito({"EXIT .......................99"});
  rule();
  menutail();
}

}  // namespace

void stt2shv(int intera) {
  stt2shvblk& s = stt2shvcom;
  if (loadsdefaults(intera)) {
    submenuhead(id_stt2shv);
    wito({"INITIALIZING S1,2,3 -> SH,h,v"});
    setplgmin(plgmindefault);
    wito({"Sv plunge threshold =", freal(s.plgmindeg, 10, 3)});
    s.lwritepb = true;
    return;
  }
  if (sttblk1.nstt < 1) {
    warninghead(id_stt2shv);
    wito({"Number of saved tensors =", fint(sttblk1.nstt, 6)});
    wito({"==> CANNOT PROCEED"});
    wito({"==> EXITING"});
    warningtail00();
    return;
  }
  for (;;) {
    submenuhead(id_stt2shv);
    if (level2()) menubody();
    // The choice is read even when level2 hides the menu text.
    switch (yourchoice1()) {
      case 50: {
        float v = s.plgmindeg;
        // setplgmin runs even on an unchanged answer, so the radian copy always follows the
        // degrees.
        askreal(v, "Minimum Sv plunge (deg)", 0.0f, 90.0f);
        setplgmin(v);
        break;
      }
      case 51: s.lwritepb = askyes("list low plunge", s.lwritepb); break;
      case 100:
        // The listing follows only a computation that actually ran, and only while the switch is
        // on.
        if (compute() && s.lwritepb) listlow();
        break;
      case 110:
        rule();
        listlow();
        break;
      case code_exit: return;
      // Unknown codes loop back silently, with no warning box.
      default: break;
    }
  }
}

void siap2sv2(float* azshmax, int* isv, int* ivqual, const float* az1, const float* pl1,
              const float* az2, const float* pl2, const float* az3, const float* pl3, float plvmin,
              int nd) {
  const float* pl[3] = {pl1, pl2, pl3};
  const angleradblk& a = anglerad;
  for (int i = 1; i <= nd; ++i) {
    float plsr[3];
    // Starting smallest at 2, above pi/2, makes axis 1 the first candidate for the flattest. The
    // strict comparisons keep the lower index on ties, and leave v at 0 when every plunge is 0.
    float largest = 0.0f, smallest = 2.0f;
    int v = 0, h = 0;
    for (int k = 1; k <= 3; ++k) {
      plsr[k - 1] = std::fabs(pl[k - 1][i - 1]);
      int ierr = 0;
      // Each magnitude is checked against [0, pi/2]; a failure only prints an error box naming the
      // axis and datum, and the loop carries on.
      crevin2("plunge", plsr[k - 1], 0.0f, anglerads.pi1o2s, "siap2sv", 1, ierr);
      if (ierr != 0) {
        errorhead(id_siap2sv);
        wito({"Out of range plunge for"});
        wito({"iSi     =", fint(k, 10)});
        wito({"data nb =", fint(i, 10)});
        errortail00();
      }
    }
    for (int k = 1; k <= 3; ++k) {
      if (plsr[k - 1] > largest) {
        v = k;
        largest = plsr[k - 1];
      }
      if (plsr[k - 1] < smallest) {
        h = k;
        smallest = plsr[k - 1];
      }
    }
    isv[i - 1] = v;
    float& sh = azshmax[i - 1];
    // Example: plunges 80, 5, 10 degrees give v = 1 and h = 2, so SHmax is az2 (S2 flat, S1
    // vertical). Plunges 10, 5, 80 give v = 3 and h = 2, so SHmax is az2 + pi/2, normal to S2. If
    // S3 is the flattest, SHmax lies normal to it.
    if (h == 1) {
      sh = az1[i - 1];
    } else if (h == 2 && v == 1) {
      sh = az2[i - 1];
    } else if (h == 2 && v == 3) {
      sh = az2[i - 1] + a.pi1o2;
    } else if (h == 3) {
      sh = az3[i - 1] + a.pi1o2;
    } else {
      errorhead(id_siap2sv);
      wito({"Out of range value"});
      wito({"iShmax  =", fint(h, 10)});
      wito({"iSv     =", fint(v, 10)});
      wito({"data nb =", fint(i, 10)});
      errortail00();
      // Never left holding a value of another tensor or computation.
      sh = az1[i - 1];
    }
    // With the default 70 degrees (about 1.2217 rad), a steepest plunge of 65 degrees gives
    // quality 0, so writepbsv2 lists that tensor.
    ivqual[i - 1] = plvmin <= largest ? 1 : 0;
  }
  // A horizontal axis direction is only defined modulo pi, so, for example, 3.0 + pi/2 = 4.571
  // becomes about 1.429.
  modulr(azshmax, azshmax, a.pi1o1, nd);
}

void writepbsv2(const float* azshmax, const int* isv, const int* ivqual, const float* az1,
                const float* pl1, const float* az2, const float* pl2, const float* az3,
                const float* pl3, int nd, int iu) {
  const bool console = iu == screen_unit;
  // The console gets "|" separators between dash rules; any other unit gets TAB-separated lines
  // without rules.
  const std::string c = console ? "|" : "\t";
  const std::string dashes = " " + sys::repeat('-', listingdashes);
  if (console) sys::uwriteline(iu, dashes);
  std::string head = " " + sys::fA("data nb", 7) + c + sys::fA("isv", 3);
  for (const char* t : {"azshmax", "azim.S1", "plung.S1", "azim.S2", "plung.S2", "azim.S3", "plung.S3"})
    head += c + sys::fA(t, 8);
  sys::uwriteline(iu, head);
  if (console) sys::uwriteline(iu, dashes);
  for (int i = 1; i <= nd; ++i) {
    // Only tensors with a vertical axis that is too flat are listed, each under its 1-based data
    // number.
    if (ivqual[i - 1] >= 1) continue;
    std::string row = " " + sys::fI(i, 7) + c + sys::fI(isv[i - 1], 3);
    // Every angle is stored in radians and converted to degrees with one decimal.
    for (const float* col : {azshmax, az1, pl1, az2, pl2, az3, pl3}) row += c + sys::fF(deg(col[i - 1]), 8, 1);
    sys::uwriteline(iu, row);
  }
}

}  // namespace qel
