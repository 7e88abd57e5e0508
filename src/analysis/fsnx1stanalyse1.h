// Pieces shared by the per-tensor analysis pages and the single-pair study:
// the activation value of a plane, the axis rules of the panels, the axes
// stereonet of one tensor and the window of a box panel. Reduced stresses
// in units of s1 - s3; angles in radians.
#pragma once
#include "system/farray.h"

namespace qel {

constexpr float s0flag = 1.08f;   // s0 above 1 or without value, drawn inside the s0 axis

// s0 = mu / (tau + mu (1 - sn)); the flag when the denominator is exactly 0
// or the quotient exceeds 1.
float s0activ(float tau, float sn, float mu);
// Friction coefficient of the line through (sn, tau) for the fixed s0:
// tau / (sn + 1/s0fixed - 1); NaN (no value) when that denominator is not
// finite or not positive.
float muactiv(float tau, float sn, float s0fixed);
// Lower end of the s0 axis: trunc(10 lo) / 10.
float s0axislow(float lo);
// Top of the mu axis: (trunc(10 up) + 1) / 10.
float muaxistop(float up);
// Top of the cumulative-error axis: 30 (trunc(total / 30) + 1); 30 when the
// total is not finite or negative.
int cumaxistop(float total);

// Selects subplot isub and draws the stereonet of the principal axes of
// tensor ist with the corner labels "S1,S2,S3", the tensor file, its id and
// its r0; ids beside the axes when withid.
void tensoraxesnet(int isub, int ist, const farr<int, 3>& jazs, const farr<int, 3>& jpls, int jr0, bool withid);

// The window of the current subplot set to x1..x2 by y1..y2 on the same
// paper place, scale flag ixy (the subplot's own when ixy is negative).
void panelwindow(float x1, float x2, float y1, float y2, int ixy);

// Box 1 with X axis ixax and Y axis iyax in the current subplot, its window
// from the bounds of both axes with scale flag ixy (the subplot's own
// flag when ixy is negative), the box drawn.
void boxpanel(int ixax, int iyax, int ixy);

// The coefficients of the reduced traction on a plane, t(R) = a - R b, in
// the frame of the plane (e1 slip, e2, e3 normal): eg the plane's EG
// matrix, sg the tensor's principal-axis matrix (both 3 x 3 column-major).
void stt1coef(const float* eg, const float* sg, farr<float, 3>& a, farr<float, 3>& b);

// The study's curves at the trial ratios R(j) = (j - 1)/99: the traction
// components, the shear stress, the predicted rake (the observed rake
// turned by the polar angle of the shear traction, wrapped into (-pi, pi])
// and the s0 to activate under friction coefficient mu.
constexpr int mval = 100;
struct stt1curves {
  float r[mval], t1[mval], t2[mval], t3[mval], tau[mval], rake[mval], s0[mval];
};
void stt1sample(const farr<float, 3>& a, const farr<float, 3>& b, float rakeobs, float mu, stt1curves& c);

}  // namespace qel
