// Plane point lists (x and y arrays, 1-based counts, pointers to element 1),
// circles and arcs, 2-D transforms, the bar and arrow symbol templates of the
// maps, and 2 x 2 matrices (a pointer to element (1,1), column by column).
// Angles in radians unless a name says degrees. Transforms and matrix
// results may write over their inputs.
#pragma once

namespace qel {

// Element (i, j) of a 2 x 2 matrix stored column by column.
inline float& m22(float* a, int i, int j) { return a[(j - 1) * 2 + (i - 1)]; }
inline float m22(const float* a, int i, int j) { return a[(j - 1) * 2 + (i - 1)]; }

// Closed circle of np points (the last repeats the first).
void circle(float* x, float* y, int np, float xc, float yc, float r);
// Arc of np points from angle ar1 to ar2 (radians) or ad1 to ad2 (degrees).
void arcirclerad(float* x, float* y, int np, float xc, float yc, float r, float ar1, float ar2);
void arcircledeg(float* x, float* y, int np, float xc, float yc, float r, float ad1, float ad2);
// Polar to cartesian, point by point.
void rt2xy(float* x1, float* y1, const float* rho, const float* theta, int np);

// Rotation by angle counter-clockwise about (xc, yc).
void rot2daff(float* xf, float* yf, const float* xi, const float* yi, int ndat, float xc, float yc,
              float angle);
void transl2d1(float* xt, float* yt, const float* xi, const float* yi, int nd, float tx, float ty);
// Scaling about the origin.
void homot02d1(float* xh, float* yh, const float* xi, const float* yi, int n1, float ratio);

// Unit bar (4 vertices) and unit arrow (7 vertices, tip at the origin) along
// x; nv out; m1 the size of the caller's arrays.
void rectangle1(float* x1, float* y1, int& nv, int m1);
void arrow2d(float* x1, float* y1, int& nv, int m1);

// Counter-clockwise rotation matrix.
void matrot2drad(float* rotm, float arad);
void detm22(float& det, const float* a);
// a = b c (c a 2-vector), a = b c (2 x 2), a = inverse of b.
void m22x21(float* a, const float* b, const float* c);
void m22x22(float* a, const float* b, const float* c);
// A zero determinant is reported (error box and the resume question) and
// leaves a unchanged.
void minv2d(float* a, const float* b);
// w(i) = u(i) + v(i).
void vsum(float* w, const float* u, const float* v, int n);

}  // namespace qel
