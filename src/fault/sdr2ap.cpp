// Slip vectors and quadrant notation from strike, dip and rake. The slip
// vector makes the angle rake with the strike direction in the plane;
// Dazim is the horizontal angle from the strike to its azimuth, clockwise.
#include "fault/sdr2ap.h"

#include <cmath>

#include "general/boxes.h"
#include "general/console.h"
#include "math/angles.h"
#include "system/fmt.h"

namespace qel {

using sys::fF;
using sys::fI;

namespace {

constexpr procid id_sdr2ap{"sdr2ap     ", " 1.1", "24-11-2009"};

// |Q| up to this is reported without pause, beyond it in an error box.
constexpr float qslight = 1.0001f;

// Q = cos(rake)/cos(plunge) beyond +-1, reported with the Dazim taken.
void reportq(int k, float rake, float dip, float plunge, float q, float dazim) {
  const bool severe = std::fabs(q) > qslight;
  if (severe) {
    errorhead(id_sdr2ap);
  } else {
    submenuhead(id_sdr2ap);
  }
  wito({"index  =", fI(k, 5)});
  wito({"rake   =", fF(deg(rake), 8, 3)});
  wito({"dip    =", fF(deg(dip), 8, 3)});
  wito({"plunge =", fF(deg(plunge), 8, 3)});
  wito({"Q = cos(Dazim) = cos(rake)/cos(plunge)"});
  wito({"Q =", fF(q, 10, 6)});
  wito({q > 1.0f ? "==> Q > +1" : "==> Q < -1"});
  wito({"==> Setting Dazim =", fF(deg(dazim), 8, 3)});
  if (severe) {
    errortail00();
  } else {
    menutail();
  }
}

// Compass letter of an azimuth in [0, 360).
char compass(float a) {
  if (a < 45.0f) return 'N';
  if (a < 135.0f) return 'E';
  if (a < 225.0f) return 'S';
  if (a < 315.0f) return 'W';
  return 'N';
}

}  // namespace

void fold180(float& angle) {
  if (angle < -180.0f || angle > 180.0f) na180(angle);
}

// plunge = -asin(sin dip sin rake); Q = cos(rake)/cos(plunge) = cos(Dazim),
// Dazim negative for rakes in (0, pi).
void sdr2ap(float* azimr, float* plngr, const float* striker, const float* dipr,
            const float* raker, int ndat) {
  const float p1 = anglerad.pi1o1;
  for (int k = 0; k < ndat; ++k) {
    const float r = raker[k];
    const float plunge = -std::asin(std::sin(dipr[k]) * std::sin(r));
    const float cp = std::cos(plunge);
    plngr[k] = plunge;
    if (cp == 0.0f) {
      azimr[k] = 0.0f;
      continue;
    }
    const float q = std::cos(r) / cp;
    const bool up = std::sin(r) > 0.0f;
    float dazim;
    if (std::fabs(q) <= 1.0f) {
      dazim = up ? -std::acos(q) : std::acos(q);
    } else {
      dazim = q > 1.0f ? 0.0f : (up ? -p1 : p1);
      reportq(k + 1, r, dipr[k], plunge, q, dazim);
    }
    azimr[k] = striker[k] + dazim;
  }
  modulr(azimr, azimr, anglerad.pi2o1, ndat);
}

void azd2cp0(textref cp, float azd) {
  float a = azd;
  modulr(&a, &a, 360.0f, 1);
  const char c = compass(a);
  cp.assign(std::string_view(&c, 1));
}

// Sectors of the rake: the pitch is the acute angle to the strike line, its
// quadrant the end of that line toward which the slip line plunges.
void ak2etd(textref dd, float& rakeed, textref rd, textref ftype, float azad, float dipad,
            const float& rakead) {
  (void)dipad;
  azd2cp0(dd, azad + 90.0f);
  float r = rakead;
  fold180(r);
  float pitch;
  bool strikeend;
  char t;
  if (r < -90.0f) {
    pitch = 180.0f + r;
    strikeend = false;
    t = r < -135.0f ? 'D' : 'N';
  } else if (r < 0.0f) {
    pitch = -r;
    strikeend = true;
    t = r < -45.0f ? 'N' : 'S';
  } else if (r < 90.0f) {
    pitch = r;
    strikeend = false;
    t = r < 45.0f ? 'S' : 'I';
  } else {
    pitch = 180.0f - r;
    strikeend = true;
    t = r < 135.0f ? 'I' : 'D';
  }
  azd2cp0(rd, strikeend ? azad : azad + 180.0f);
  ftype.assign(std::string_view(&t, 1));
  rakeed = pitch;
}

}  // namespace qel
