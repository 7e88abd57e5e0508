// Rake from the trend and plunge of the slip line. On a steep plane the two
// rakes a = -asin(sin p / sin dip) and pi - a have the plunge p, and t tells
// which; on a gentle plane the rake of the line of trend t follows from
// cos(rake) = cos t cos dip / sqrt(1 - sin^2 dip cos^2 t).
#include "fault/dap2r.h"

#include <algorithm>
#include <cmath>

#include "general/boxes.h"
#include "general/console.h"
#include "math/angles.h"
#include "system/fmt.h"

namespace qel {

using sys::fF;
using sys::fI;

namespace {

constexpr procid id_dap2r{"dap2r      ", " 1.0", "09-12-2008"};

// Margin of the plunge-steeper-than-dip warning and of the horizontal
// dextral slip.
constexpr float dap2rtol = 5e-5f;

std::string angle(float r) { return fF(deg(r), 10, 3); }

// The rake of the slip of trend t and plunge p from a, first matching row;
// false when t and p have opposite signs.
bool steeprake(float t, float p, float a, float& rake) {
  const float p1 = anglerad.pi1o1, h = anglerad.pi1o2;
  if (t <= -h && p <= 0.0f) {
    rake = p1 - a;
  } else if (t < 0.0f && p < 0.0f) {
    rake = a;
  } else if (t <= h && p >= 0.0f) {
    rake = a;
  } else if (t <= p1 && p >= 0.0f) {
    rake = a == 0.0f ? p1 : -(p1 + a);
  } else {
    return false;
  }
  return true;
}

// Sets the plunge to +-dip when it is steeper than the dip (r = sin p /
// sin dip beyond +-1), reported; returns the ratio r within [-1, 1].
float plungeratio(int k, float t, float& p, float dip, int& ierr) {
  float r = std::sin(p) / std::sin(dip);
  if (!(std::fabs(r) > 1.0f)) return r;
  const float diff = std::fabs(std::sin(p)) - std::fabs(std::sin(dip));
  const bool error = !(diff < dap2rtol);
  if (error) {
    ierr = 1;
    errorhead(id_dap2r);
  } else {
    warninghead(id_dap2r);
  }
  wito({"PLUNGE STEEPER THAN DIP:"});
  wito({"index        =", fI(k, 5)});
  wito({"trend-strike =", angle(t)});
  wito({"plunge       =", angle(p)});
  wito({"dip          =", angle(dip)});
  wito({"|sin(plunge)| - |sin(dip)| =", fF(diff, 10, 3)});
  wito({"|sin(plunge)| > |sin(dip)|"});
  wito({"===> RESETTING PLUNGE:"});
  if (p < 0.0f) {
    p = -dip;
    r = -1.0f;
  } else {
    p = dip;
    r = 1.0f;
  }
  wito({"plunge =", angle(p)});
  if (error) {
    errortail00();
  } else {
    warningtail00();
  }
  return r;
}

// t and p of opposite signs: a horizontal slip against the strike is
// dextral (t = pi, rake pi, a warning); otherwise t is turned to -t.
void conflict(int k, float& t, float p, float dip, float a, float& rake, int& ierr) {
  const bool dextral =
      std::fabs(std::fabs(t) - anglerad.pi1o1) <= dap2rtol && std::fabs(p) <= dap2rtol;
  if (dextral) {
    warninghead(id_dap2r);
    wito({"CORRECTING DEXTRAL SLIP:"});
  } else {
    ierr = 1;
    errorhead(id_dap2r);
    wito({"CONFLICTING SLIP SENSE:"});
  }
  wito({"===> TREND-STRIKE AND PLUNGE"});
  wito({"   HAVE OPPOSITE SIGNS"});
  wito({"index        =", fI(k, 5)});
  wito({"plunge       =", angle(p)});
  wito({"trend-strike =", angle(t)});
  wito({"dip          =", angle(dip)});
  wito({"===> RESETTING TREND:"});
  if (dextral) {
    t = anglerad.pi1o1;
    rake = anglerad.pi1o1;
    wito({"trend-strike =", angle(t)});
    wito({"Rake         =", angle(rake)});
    warningtail00();
    return;
  }
  errortail00();
  // Turned once. A t of 0 stays 0 when turned and still conflicts with a
  // plunge below 0: the slip is then taken as the limit of t -> 0 from below.
  t = -t;
  if (!steeprake(t, p, a, rake)) rake = a;
}

}  // namespace

// x = sin p cos dip - sin dip cos p sin t is the cosine of the angle between
// the slip line and the normal; the angle to the plane is |acos x - pi/2|.
void tpd2ang(float* angler, const float* dazimr, const float* plngr, const float* dipr, int ndat) {
  for (int k = 0; k < ndat; ++k) {
    const float t = dazimr[k], p = plngr[k], dip = dipr[k];
    const float x = std::sin(p) * std::cos(dip) - std::sin(dip) * std::cos(p) * std::sin(t);
    angler[k] = std::fabs(std::acos(std::clamp(x, -1.0f, 1.0f)) - anglerad.pi1o2);
  }
}

void dap2r(float* raker, float* dazimr, float* plngr, const float* dipr, int ndat, int& ierr) {
  ierr = 0;
  moducr(dazimr, dazimr, anglerad.pi2o1, ndat);
  for (int k = 0; k < ndat; ++k) {
    float& t = dazimr[k];
    const float dip = dipr[k];
    if (dip > anglerad.pi1o3) {
      float& p = plngr[k];
      const float a = -std::asin(plungeratio(k + 1, t, p, dip, ierr));
      if (!steeprake(t, p, a, raker[k])) conflict(k + 1, t, p, dip, a, raker[k], ierr);
    } else {
      const float ct = std::cos(t), sdip = std::sin(dip);
      const float q = ct * std::cos(dip) / std::sqrt(1.0f - sdip * sdip * (ct * ct));
      const float c = std::acos(std::clamp(q, -1.0f, 1.0f));
      raker[k] = t >= 0.0f ? -c : c;
    }
  }
}

}  // namespace qel
