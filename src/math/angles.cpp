// Angle constants and angle arithmetic. Every constant is built from the
// single-precision pi/2 by single-precision steps (so degorad is 180 divided
// by the single-precision pi, not the correctly rounded 180/pi). The moduli
// use the exact float remainder (fmod, sign of the dividend).
#include "math/angles.h"

#include <cmath>

#include "general/console.h"

namespace qel {

angleradblk anglerad{};
angleradiblk angleradi{};
angleradsblk anglerads{};
trigblk trig{};

namespace {

constexpr procid id_trigoset{"trigoset   ", " 7.1", "15-12-2008"};

// Largest magnitude folded by na90 with single steps of 180 degrees; beyond
// it the angle is first reduced with the remainder by 180.
constexpr float na90steplimit = 1.0e6f;

// The modulr reduction of one value (steps 1 to 3).
float modulr1(float x, float xbase) {
  if (x >= xbase) return std::fmod(x, xbase);
  if (x >= 0.0f) return x;
  float r = std::fmod(x, xbase);
  if (r != 0.0f) r = r + xbase;
  return r;
}

}  // namespace

void trigoset() {
  submenuhead(id_trigoset);
  wito({"Initializing /trig/ block"});
  trig.pi2 = pi2single;
  trig.pi = 2.0f * trig.pi2;
  trig.pi4 = 0.5f * trig.pi2;
  trig.radpdeg = trig.pi2 / 90.0f;
  trig.pi2i = trig.pi2 + (-anglemargin);
  trig.pi2s = trig.pi2 + anglemargin;

  wito({"Initializing /anglerad/ block"});
  angleradblk& a = anglerad;
  a.pi1o1 = trig.pi;
  a.pi1o2 = 0.5f * a.pi1o1;
  a.pi1o3 = a.pi1o1 / 3.0f;
  a.pi1o4 = 0.25f * a.pi1o1;
  a.pi3o4 = 0.25f * (3.0f * a.pi1o1);
  a.pi3o2 = 0.5f * (3.0f * a.pi1o1);
  a.pi2o1 = 2.0f * a.pi1o1;

  angleradi.pi1o1i = a.pi1o1 + (-anglemargin);
  angleradi.pi1o2i = a.pi1o2 + (-anglemargin);
  angleradi.pi1o3i = a.pi1o3 + (-anglemargin);
  angleradi.pi1o4i = a.pi1o4 + (-anglemargin);
  angleradi.pi3o4i = a.pi3o4 + (-anglemargin);
  angleradi.pi3o2i = a.pi3o2 + (-anglemargin);
  angleradi.pi2o1i = a.pi2o1 + (-anglemargin);

  anglerads.pi1o1s = a.pi1o1 + anglemargin;
  anglerads.pi1o2s = a.pi1o2 + anglemargin;
  anglerads.pi1o3s = a.pi1o3 + anglemargin;
  anglerads.pi1o4s = a.pi1o4 + anglemargin;
  anglerads.pi3o4s = a.pi3o4 + anglemargin;
  anglerads.pi3o2s = a.pi3o2 + anglemargin;
  anglerads.pi2o1s = a.pi2o1 + anglemargin;

  a.radodeg = a.pi1o1 / 180.0f;
  a.degorad = 180.0f / a.pi1o1;
}

void deg2rad(float* rad, const float* deg, int n) {
  for (int i = 0; i < n; ++i) rad[i] = deg[i] * anglerad.radodeg;
}

void rad2deg(float* deg, const float* rad, int n) {
  for (int i = 0; i < n; ++i) deg[i] = rad[i] * anglerad.degorad;
}

float deg(float rad) { return rad * anglerad.degorad; }

float rad(float deg) { return deg * anglerad.radodeg; }

void modulr(float* xmod, const float* x, float xbase, int n) {
  for (int i = 0; i < n; ++i) xmod[i] = modulr1(x[i], xbase);
}

// Values in (-h, h] pass; others go into [0, xbase] (a value equal to xbase
// is kept) and then down by one period when above h.
void moducr(float* xmod, const float* x, float xbase, int n) {
  const float h = 0.5f * xbase;
  for (int i = 0; i < n; ++i) {
    float v = x[i];
    if (-h < v && v <= h) {
      xmod[i] = v;
      continue;
    }
    if (v > xbase) {
      v = std::fmod(v, xbase);
    } else if (!(v >= 0.0f)) {
      v = std::fmod(v, xbase);
      if (v != 0.0f) v = v + xbase;
    }
    if (v > h) v = v - xbase;
    xmod[i] = v;
  }
}

void modulro(float* xmod, const float* x, float xbase, float xorig, int n) {
  for (int i = 0; i < n; ++i) xmod[i] = modulr1(x[i] - xorig, xbase) + xorig;
}

void moduri(int* jmod, const int* j, int jbase, int n) {
  for (int i = 0; i < n; ++i) {
    int v = j[i];
    if (v > jbase) {
      v = v % jbase;
      if (v == 0) v = jbase;
    } else if (v < 1) {
      v = v % jbase + jbase;
    }
    jmod[i] = v;
  }
}

// Steps of 180, each a rounded addition, until the angle lies in (-90, 90].
void na90(float& angle) {
  if (!std::isfinite(angle)) return;
  if (std::fabs(angle) > na90steplimit) angle = std::fmod(angle, 180.0f);
  for (;;) {
    while (angle > 90.0f) angle = angle - 180.0f;
    if (angle <= -90.0f) {
      angle = angle + 180.0f;
      continue;
    }
    return;
  }
}

void na180(float& angle) {
  if (!std::isfinite(angle)) return;
  if (angle > 180.0f || angle <= -180.0f) {
    angle = modulr1(angle, 360.0f);
    if (angle > 180.0f) angle = angle + (-360.0f);
  }
}

void na360(float& angle) {
  if (!std::isfinite(angle)) return;
  if (angle >= 360.0f || angle < 0.0f) angle = modulr1(angle, 360.0f);
}

void na2pin(float* anglen, const float* angle, int na) {
  const float p2 = anglerad.pi2o1;
  for (int i = 0; i < na; ++i) {
    float a = angle[i];
    if ((0.0f <= a && a < p2) || !std::isfinite(a)) {
      anglen[i] = a;
    } else {
      anglen[i] = modulr1(a, p2);
    }
  }
}

void napin(float* anglen, const float* angle, int na) {
  const float p1 = anglerad.pi1o1, p2 = anglerad.pi2o1;
  for (int i = 0; i < na; ++i) {
    float a = angle[i];
    if ((-p1 < a && a <= p1) || !std::isfinite(a)) {
      anglen[i] = a;
    } else {
      a = modulr1(a, p2);
      if (a > p1) a = a - p2;
      anglen[i] = a;
    }
  }
}

// Five explicit branches (not atan2): the y axis and the origin give +-pi/2.
// A coordinate that is not a number gives a result that is not a number.
float panglerad(float x, float y) {
  if (x > 0.0f) return std::atan(y / x);
  if (x == 0.0f) {
    if (y >= 0.0f) return anglerad.pi1o2;
    if (y < 0.0f) return -anglerad.pi1o2;
    return y;
  }
  if (x < 0.0f) {
    if (y >= 0.0f) return std::atan(y / x) + anglerad.pi1o1;
    if (y < 0.0f) return std::atan(y / x) - anglerad.pi1o1;
    return y;
  }
  return x;
}

// The same branches in degrees; the conversion comes before the 180.
float pangledeg(float x, float y) {
  if (x > 0.0f) return deg(std::atan(y / x));
  if (x == 0.0f) {
    if (y >= 0.0f) return 90.0f;
    if (y < 0.0f) return -90.0f;
    return y;
  }
  if (x < 0.0f) {
    if (y >= 0.0f) return deg(std::atan(y / x)) + 180.0f;
    if (y < 0.0f) return deg(std::atan(y / x)) - 180.0f;
    return y;
  }
  return x;
}

void xy2t(float* theta, const float* x1, const float* y1, int np) {
  for (int i = 0; i < np; ++i) theta[i] = panglerad(x1[i], y1[i]);
}

}  // namespace qel
