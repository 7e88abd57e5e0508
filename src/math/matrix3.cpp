// 3 x 3 rotations, products and vector arrays, single precision, matrices
// column by column in the North-East-Down frame, angles in radians.
#include "math/matrix3.h"

#include <algorithm>
#include <cmath>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "math/angles.h"
#include "system/fmt.h"

namespace qel {

namespace {

// Identifier shown in the box headers of m33corth2.
constexpr procid id_m33corth2{"m33corth   ", " 7.0", "21-04-2009"};

// Fills a matrix from its rows.
void setrows(float* a, float r11, float r12, float r13, float r21, float r22, float r23, float r31,
             float r32, float r33) {
  // Takes the values by rows but stores them column by column through m33, so each call reads like
  // the matrix as written on paper.
  m33(a, 1, 1) = r11;
  m33(a, 1, 2) = r12;
  m33(a, 1, 3) = r13;
  m33(a, 2, 1) = r21;
  m33(a, 2, 2) = r22;
  m33(a, 2, 3) = r23;
  m33(a, 3, 1) = r31;
  m33(a, 3, 2) = r32;
  m33(a, 3, 3) = r33;
}

}  // namespace

void xrot(float* rotmat, float ar) {
  const float c = std::cos(ar), s = std::sin(ar);
  // Each rotation is a right-handed rotation about one coordinate axis. A call with ar = 0 gives
  // the identity.
  setrows(rotmat, 1.0f, 0.0f, 0.0f, 0.0f, c, -s, 0.0f, s, c);
}

void yrot(float* rotmat, float ar) {
  const float c = std::cos(ar), s = std::sin(ar);
  setrows(rotmat, c, 0.0f, s, 0.0f, 1.0f, 0.0f, -s, 0.0f, c);
}

void zrot(float* rotmat, float ar) {
  const float c = std::cos(ar), s = std::sin(ar);
  setrows(rotmat, c, -s, 0.0f, s, c, 0.0f, 0.0f, 0.0f, 1.0f);
}

// Rotation about the unit vector (ca, sa, 0), with k = 1 - cos(angle).
void hrot(float* r, float azimuthrad, float angle) {
  const float ca = std::cos(azimuthrad), sa = std::sin(azimuthrad);
  const float cw = std::cos(angle), sw = std::sin(angle);
  const float k = 1.0f - cw;
  // With angle 0, k and sw are 0, so the result is the identity. Element (3,3) is simply cw
  // because the axis has no z component.
  setrows(r, 1.0f - sa * sa * k, sa * ca * k, sw * sa, sa * ca * k, 1.0f - ca * ca * k, -sw * ca,
          -sw * sa, sw * ca, cw);
}

void identity(float* onemat) {
  setrows(onemat, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f);
}

void m33x33(float* a, const float* b, const float* c) {
  // The product is built in t, so a may be b or c.
  float t[9];
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      float s = 0.0f;
      for (int k = 1; k <= 3; ++k) s = s + m33(b, i, k) * m33(c, k, j);
      m33(t, i, j) = s;
    }
  }
  std::copy(t, t + 9, a);
}

void mtrans(float* a, const float* b) {
  float t[9];
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) m33(t, j, i) = m33(b, i, j);
  std::copy(t, t + 9, a);
}

void mat3x1(float* x, float x1, float x2, float x3) {
  x[0] = x1;
  x[1] = x2;
  x[2] = x3;
}

// Component j from its cyclic successors j1, j2 (the base-3 modulus).
void vecprod3d(float* wa, const float* ua, const float* va, int ndat) {
  for (int i = 0; i < ndat; ++i) {
    const float* u = ua + 3 * i;
    const float* v = va + 3 * i;
    float t[3];
    for (int j = 1; j <= 3; ++j) {
      // Component j uses the next two components in cyclic order. For j = 3 the pair 4, 5 must
      // wrap to 1, 2, giving t3 = u1 v2 - u2 v1.
      const int next[2] = {j + 1, j + 2};
      int jn[2];
      moduri(jn, next, 3, 2);
      t[j - 1] = u[jn[0] - 1] * v[jn[1] - 1] - u[jn[1] - 1] * v[jn[0] - 1];
    }
    // The temporary lets wa be ua or va.
    std::copy(t, t + 3, wa + 3 * i);
  }
}

void scalprodn(float* sp, const float* ua, const float* va, int ndim, int ndat) {
  for (int i = 0; i < ndat; ++i) {
    float s = 0.0f;
    // Vector i occupies ndim consecutive floats starting at ndim*i.
    for (int k = 0; k < ndim; ++k) s = s + ua[ndim * i + k] * va[ndim * i + k];
    sp[i] = s;
  }
}

void vecnorm(float* vnorm, const float* va, int ndim, int ndat) {
  scalprodn(vnorm, va, va, ndim, ndat);
  for (int i = 0; i < ndat; ++i) vnorm[i] = std::sqrt(vnorm[i]);
}

void m33corth2(const float* sgt, int it1, int it2, float eps1, float eps2, int& ierr) {
  static constexpr int pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
  static constexpr const char* labels[3] = {"angle (V1,V2) =", "angle (V1,V3) =",
                                            "angle (V2,V3) ="};
  // ierr starts at 0 and the box opens even when no matrix is suspect.
  ierr = 0;
  submenuhead(id_m33corth2);
  wito({"Checking [V1,V2,V3] orthogonality"});
  for (int it = it1; it <= it2; ++it) {
    // Matrix it starts at float 9(it-1), and its columns V1, V2, V3 sit at offsets 0, 3 and 6.
    const float* m = sgt + 9 * (it - 1);
    float d[3];
    bool suspect = false, severe = false;
    for (int p = 0; p < 3; ++p) {
      scalprodn(&d[p], m + 3 * (pairs[p][0] - 1), m + 3 * (pairs[p][1] - 1), 3, 1);
      suspect = suspect || std::fabs(d[p]) > eps1;
      severe = severe || std::fabs(d[p]) > eps2;
    }
    // Matrices whose three dot products are all within eps1 are not listed.
    if (!suspect) continue;
    if (severe) {
      warninghead(id_m33corth2);
    } else {
      // Only matrices beyond eps2 get a warning box. Milder ones are separated by a rule.
      rule(27);
    }
    wito({"matrix number =", sys::fI(it, 4)});
    for (int p = 0; p < 3; ++p) {
      if (!(std::fabs(d[p]) > eps1)) continue;
      // acos of the dot product is the angle only for unit columns. The clamp keeps acos defined.
      // For example, d = 0.01 prints about 89.427 degrees.
      const float angle = deg(std::acos(std::clamp(d[p], -1.0f, 1.0f)));
      wito({labels[p], sys::fF(angle, 8, 3)});
      // ierr never decreases: once a pair beyond eps2 sets it to 2, max(2,1) keeps it at 2.
      ierr = std::fabs(d[p]) > eps2 ? 2 : std::max(ierr, 1);
    }
    if (severe) warningtail00();
  }
  wito({"Done"});
  menutail();
}

}  // namespace qel
