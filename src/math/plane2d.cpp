// Plane figures, 2-D transforms and 2 x 2 matrices, single precision, angles
// in radians; matrices column by column.
#include "math/plane2d.h"

#include <algorithm>
#include <cmath>

#include "general/boxes.h"
#include "general/checks.h"
#include "general/console.h"
#include "general/outcomes.h"
#include "math/angles.h"
#include "system/fmt.h"

namespace qel {

namespace {

constexpr procid id_minv2d{"minv2d     ", "    ", "          "};

// Level handed to the error outcome after a zero determinant: recoverable.
constexpr int minv2d_level = 0;

// Writes the vertices of a template up to the caller's array size m1 (all of
// them unless the size check failed and the user went on).
void puttemplate(float* x1, float* y1, int& nv, int m1, const float* vx, const float* vy, int n,
                 const char* name) {
  nv = n;
  int ierr = 0;
  cinmax(nv, m1, name, "plot array dimension", ierr);
  if (ierr != 0) nv = std::max(0, m1);
  std::copy(vx, vx + nv, x1);
  std::copy(vy, vy + nv, y1);
}

}  // namespace

// Point i at (i - 1) times rad(360) / (np - 1); a single point lies at angle 0.
void circle(float* x, float* y, int np, float xc, float yc, float r) {
  const float dt = np > 1 ? rad(360.0f) / static_cast<float>(np - 1) : 0.0f;
  for (int i = 1; i <= np; ++i) {
    const float t = static_cast<float>(i - 1) * dt;
    x[i - 1] = xc + r * std::cos(t);
    y[i - 1] = yc + r * std::sin(t);
  }
}

// The angle is accumulated by repeated addition of the step.
void arcirclerad(float* x, float* y, int np, float xc, float yc, float r, float ar1, float ar2) {
  const float dt = np > 1 ? (ar2 - ar1) / static_cast<float>(np - 1) : 0.0f;
  float t = ar1;
  for (int i = 0; i < np; ++i) {
    x[i] = xc + r * std::cos(t);
    y[i] = yc + r * std::sin(t);
    t = t + dt;
  }
}

void arcircledeg(float* x, float* y, int np, float xc, float yc, float r, float ad1, float ad2) {
  arcirclerad(x, y, np, xc, yc, r, rad(ad1), rad(ad2));
}

void rt2xy(float* x1, float* y1, const float* rho, const float* theta, int np) {
  for (int i = 0; i < np; ++i) {
    const float r = rho[i], t = theta[i];
    x1[i] = r * std::cos(t);
    y1[i] = r * std::sin(t);
  }
}

// (xf, yf) = R (xi, yi) + b with b = c - R c for the centre c.
void rot2daff(float* xf, float* yf, const float* xi, const float* yi, int ndat, float xc, float yc,
              float angle) {
  float rm[4];
  matrot2drad(rm, angle);
  const float c[2] = {xc, yc};
  float rc[2];
  m22x21(rc, rm, c);
  const float b1 = xc - rc[0], b2 = yc - rc[1];
  for (int k = 0; k < ndat; ++k) {
    const float p[2] = {xi[k], yi[k]};
    float q[2];
    m22x21(q, rm, p);
    xf[k] = q[0] + b1;
    yf[k] = q[1] + b2;
  }
}

void transl2d1(float* xt, float* yt, const float* xi, const float* yi, int nd, float tx, float ty) {
  for (int k = 0; k < nd; ++k) {
    xt[k] = xi[k] + tx;
    yt[k] = yi[k] + ty;
  }
}

void homot02d1(float* xh, float* yh, const float* xi, const float* yi, int n1, float ratio) {
  for (int k = 0; k < n1; ++k) {
    xh[k] = xi[k] * ratio;
    yh[k] = yi[k] * ratio;
  }
}

// Half-width 3/28 from x = 0 to 1.
void rectangle1(float* x1, float* y1, int& nv, int m1) {
  const float w = 3.0f / 28.0f;
  const float vx[4] = {0.0f, 1.0f, 1.0f, 0.0f};
  const float vy[4] = {-w, -w, w, w};
  puttemplate(x1, y1, nv, m1, vx, vy, 4, "rectangle1");
}

// Tip at the origin, head to x = 3/7 of half-width 3/14, neck at x = 5/14 of
// half-width 1/14, shaft to half-width 3/28 at x = 1; vertices 5 to 7 mirror
// vertices 4 to 2.
void arrow2d(float* x1, float* y1, int& nv, int m1) {
  float vx[7] = {0.0f, 3.0f / 7.0f, 5.0f / 14.0f, 1.0f};
  float vy[7] = {0.0f, 3.0f / 14.0f, 1.0f / 14.0f, 3.0f / 28.0f};
  for (int k = 5; k <= 7; ++k) {
    vx[k - 1] = vx[8 - k];
    vy[k - 1] = -vy[8 - k];
  }
  puttemplate(x1, y1, nv, m1, vx, vy, 7, "arrow2d");
}

void matrot2drad(float* rotm, float arad) {
  const float c = std::cos(arad), s = std::sin(arad);
  m22(rotm, 1, 1) = c;
  m22(rotm, 1, 2) = -s;
  m22(rotm, 2, 1) = s;
  m22(rotm, 2, 2) = c;
}

void detm22(float& det, const float* a) {
  det = m22(a, 1, 1) * m22(a, 2, 2) - m22(a, 1, 2) * m22(a, 2, 1);
}

void m22x21(float* a, const float* b, const float* c) {
  const float t1 = m22(b, 1, 1) * c[0] + m22(b, 1, 2) * c[1];
  const float t2 = m22(b, 2, 1) * c[0] + m22(b, 2, 2) * c[1];
  a[0] = t1;
  a[1] = t2;
}

void m22x22(float* a, const float* b, const float* c) {
  float t[4];
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) m22(t, i, j) = m22(b, i, 1) * m22(c, 1, j) + m22(b, i, 2) * m22(c, 2, j);
  std::copy(t, t + 4, a);
}

void minv2d(float* a, const float* b) {
  float d;
  detm22(d, b);
  if (d == 0.0f) {
    using sys::fG;
    errorhead(id_minv2d);
    wito({"det(B) =", fG(d, 15, 3)});
    wito({"b(1,1) =", fG(m22(b, 1, 1), 15, 3), "b(1,2) =", fG(m22(b, 1, 2), 15, 3)});
    wito({"b(2,1) =", fG(m22(b, 2, 1), 15, 3), "b(2,2) =", fG(m22(b, 2, 2), 15, 3)});
    wito({"=> Cannot Invert B"});
    errorstop(minv2d_level);
    return;
  }
  float t[4];
  m22(t, 1, 1) = m22(b, 2, 2) / d;
  m22(t, 1, 2) = -m22(b, 1, 2) / d;
  m22(t, 2, 1) = -m22(b, 2, 1) / d;
  m22(t, 2, 2) = m22(b, 1, 1) / d;
  std::copy(t, t + 4, a);
}

void vsum(float* w, const float* u, const float* v, int n) {
  for (int i = 0; i < n; ++i) w[i] = u[i] + v[i];
}

}  // namespace qel
