// Angle constants, degree-radian conversion, periodic moduli, angle folding
// and polar angles. Angles are radians in memory, degrees on the console;
// every step is single precision. Arrays are pointers to element 1, output
// first; an output array may be its input array; a count below 1 does nothing.
#pragma once

namespace qel {

// Multiples of pi and the degree-radian factors, filled by trigoset.
struct angleradblk {
  float pi1o4, pi1o3, pi1o2, pi3o4, pi1o1, pi3o2, pi2o1;
  float radodeg;   // radians per degree, pi/180
  float degorad;   // degrees per radian, 180/pi
};
// The same seven multiples minus 1e-5 (inner bounds of tests on angles).
struct angleradiblk {
  float pi1o4i, pi1o3i, pi1o2i, pi3o4i, pi1o1i, pi3o2i, pi2o1i;
};
// The same seven multiples plus 1e-5 (outer bounds).
struct angleradsblk {
  float pi1o4s, pi1o3s, pi1o2s, pi3o4s, pi1o1s, pi3o2s, pi2o1s;
};
// Older block, filled and read by nobody else.
struct trigblk {
  float pi, pi2, pi4, radpdeg, pi2i, pi2s;
};
extern angleradblk anglerad;
extern angleradiblk angleradi;
extern angleradsblk anglerads;
extern trigblk trig;

// Single-precision pi/2 from which every constant is built.
constexpr float pi2single = 1.57079637f;
// Margin of the inner and outer bounds.
constexpr float anglemargin = 1e-5f;

// Fills the four blocks and prints its two lines.
void trigoset();

void deg2rad(float* rad, const float* deg, int n);
void rad2deg(float* deg, const float* rad, int n);
float deg(float rad);
float rad(float deg);

// x(i) into [0, xbase).
void modulr(float* xmod, const float* x, float xbase, int n);
// x(i) into (-xbase/2, xbase/2].
void moducr(float* xmod, const float* x, float xbase, int n);
// x(i) into [xorig, xorig + xbase).
void modulro(float* xmod, const float* x, float xbase, float xorig, int n);
// j(i) into [1, jbase].
void moduri(int* jmod, const int* j, int jbase, int n);

// Degrees folded in place: into (-90, 90] by steps of 180, (-180, 180],
// [0, 360). A value that is not finite is left as it is.
void na90(float& angle);
void na180(float& angle);
void na360(float& angle);
// Radians into [0, 2pi) and (-pi, pi].
void na2pin(float* anglen, const float* angle, int na);
void napin(float* anglen, const float* angle, int na);

// Polar angle of (x, y): radians in (-pi, pi], degrees in (-180, 180];
// the origin gives pi/2 (90).
float panglerad(float x, float y);
float pangledeg(float x, float y);
void xy2t(float* theta, const float* x1, const float* y1, int np);

}  // namespace qel
