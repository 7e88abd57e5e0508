// Direction cosines and Euler angles in the North-East-Down frame, radians,
// single precision. R = Rz(theta) Rx(phi) Rz(psi), with c1 s1, c2 s2, c3 s3
// the cosines and sines of theta, phi, psi; matrices column by column.
#include "math/euler.h"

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

constexpr procid id_cc2lln{"cc2lln     ", " 3.3", "22-04-2009"};
constexpr procid id_se1232eu{"se1232eu   ", " 2.0", "29-09-2003"};
constexpr procid id_se2312eu{"se2312eu   ", " 1.1", "20-04-2009"};

// Renormalisation thresholds of cc2lln: on the squared length, on the length.
constexpr float cc2lln_sqtol = 5e-5f;
constexpr float cc2lln_reporttol = 1e-4f;
// 1 + eps: a cosine up to it beyond 1 is reset with a warning, beyond with an
// error box (eight units in the last place above 1).
constexpr float onepluseps = 1.000001f;

float clampunit(float v) { return std::clamp(v, -1.0f, 1.0f); }

// The nine elements of R(theta, phi, psi), r[j-1][i-1] = R(i, j).
void eulermatrix(float r[3][3], float theta, float phi, float psi) {
  const float c1 = std::cos(theta), s1 = std::sin(theta);
  const float c2 = std::cos(phi), s2 = std::sin(phi);
  const float c3 = std::cos(psi), s3 = std::sin(psi);
  r[0][0] = c1 * c3 - s1 * c2 * s3;
  r[0][1] = s1 * c3 + c1 * c2 * s3;
  r[0][2] = s2 * s3;
  r[1][0] = -c1 * s3 - s1 * c2 * c3;
  r[1][1] = -s1 * s3 + c1 * c2 * c3;
  r[1][2] = s2 * c3;
  r[2][0] = s1 * s2;
  r[2][1] = -c1 * s2;
  r[2][2] = c2;
}

void cc2lln_report(int ndat, int i, float x, float y, float z, float n) {
  warninghead(id_cc2lln);
  wito({"Expecting unitary V = (Vx,Vy,Vz)"});
  wito({"Loop final   index =", fI(ndat, 6)});
  wito({"Loop current index =", fI(i, 6)});
  wito({"Vx =", fF(x, 8, 4), "Vy =", fF(y, 8, 4), "Vz =", fF(z, 8, 4)});
  wito({"||V|| =", fF(n, 8, 4)});
  wito({"V is not unitary"});
  wito({"==> Normalizing it to 1"});
  warningtail00();
}

// Texts of one of the two matrix-to-Euler procedures.
struct verticalnames {
  const procid& id;
  const char* axis;   // "Vertical s3"
  const char* elem;   // "se(3,3)"
};

// Resets a vertical axis cosine beyond +-1 to +-1 (in place) and reports it.
void resetvertical(float& cz, int i, const verticalnames& t) {
  if (!(cz > 1.0f || cz < -1.0f)) return;
  const float was = cz;
  const bool up = cz > 1.0f;
  const bool severe = up ? cz > onepluseps : cz < -onepluseps;
  cz = up ? 1.0f : -1.0f;
  if (severe) {
    errorhead(t.id);
  } else {
    warninghead(t.id);
  }
  const std::string e = t.elem;
  wito({"data number =", fI(i, 6)});
  wito({t.axis});
  if (up && !severe) wito({"1 < " + e + " =", fF(was, 8, 5), "< 1+eps"});
  if (up && severe) wito({"1 < " + e + " =", fF(was, 8, 5)});
  if (!up && !severe) wito({"-1-eps < " + e + " =", fF(was, 8, 5), "< -1"});
  if (!up && severe) wito({e + " =", fF(was, 8, 5), "< -1"});
  wito({"===> reset " + e + " =", fF(cz, 8, 5)});
  if (severe) {
    errortail00();
  } else {
    warningtail00();
  }
}

// Euler angles of one matrix given by the elements of R it needs:
// cz = R(3,3), (r13, r23) = R(1,3), R(2,3), (r31, r32) = R(3,1), R(3,2),
// (r11, r21) = R(1,1), R(2,1).
void matrixtoeuler(float& theta, float& phi, float& psi, float cz, float r13, float r23, float r31,
                   float r32, float r11, float r21) {
  if (std::fabs(cz) < 1.0f) {
    phi = std::acos(cz);
    const float s = std::sqrt(1.0f - cz * cz);
    theta = panglerad(-r23 / s, r13 / s);
    psi = panglerad(r32 / s, r31 / s);
    return;
  }
  // Vertical axis: theta 0; with phi = 0 the first column is (c3, s3, 0),
  // with phi = pi it is (c3, -s3, 0).
  phi = std::acos(cz);
  theta = 0.0f;
  psi = cz < 0.0f ? panglerad(r11, -r21) : panglerad(r11, r21);
}

// Column orders of the axis matrices: the se column that holds R column
// 1, 2, 3.
struct colorder {
  int c[3];
};
constexpr colorder order123{{1, 2, 3}};
constexpr colorder order231{{2, 3, 1}};

void eulerstore(float* se, const float* theta, const float* phi, const float* psi, int nd,
                const colorder& o) {
  for (int k = 1; k <= nd; ++k) {
    float r[3][3];
    eulermatrix(r, theta[k - 1], phi[k - 1], psi[k - 1]);
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 3; ++i) se33(se, i, o.c[j - 1], k) = r[j - 1][i - 1];
  }
}

// Euler angles of each matrix, the vertical axis cosine R(3,3) reset first
// when it lies beyond +-1.
void eulerangles(float* theta, float* phi, float* psi, float* se, int ndat, const colorder& o,
                 const verticalnames& t) {
  const int c1 = o.c[0], c2 = o.c[1], c3 = o.c[2];
  for (int k = 1; k <= ndat; ++k) {
    float& cz = se33(se, 3, c3, k);
    if (!(std::fabs(cz) < 1.0f)) resetvertical(cz, k, t);
    matrixtoeuler(theta[k - 1], phi[k - 1], psi[k - 1], cz, se33(se, 1, c3, k), se33(se, 2, c3, k),
                  se33(se, 3, c1, k), se33(se, 3, c2, k), se33(se, 1, c1, k), se33(se, 2, c1, k));
  }
}

}  // namespace

void ll2ccn(float* x1, float* y1, float* z1, const float* lon, const float* lat, int nd) {
  for (int i = 0; i < nd; ++i) {
    const float ca = std::cos(lon[i]), sa = std::sin(lon[i]);
    const float cp = std::cos(lat[i]), sp = std::sin(lat[i]);
    x1[i] = ca * cp;
    y1[i] = sa * cp;
    z1[i] = sp;
  }
}

void cc2lln(float* lon, float* lat, const float* x1, const float* y1, const float* z1, int ndat) {
  for (int i = 0; i < ndat; ++i) {
    float x = x1[i], y = y1[i], z = z1[i];
    const float q = x * x + y * y + z * z;
    if (std::fabs(q - 1.0f) > cc2lln_sqtol) {
      const float n = std::sqrt(q);
      if (std::fabs(n - 1.0f) > cc2lln_reporttol) cc2lln_report(ndat, i + 1, x, y, z, n);
      if (n > 0.0f) {
        x = x / n;
        y = y / n;
        z = z / n;
      }
    }
    // Azimuth: a vertical vector (x = y = 0) gets 0.
    float a;
    if (x > 0.0f) {
      a = std::atan(y / x);
    } else if (x < 0.0f) {
      a = y >= 0.0f ? std::atan(y / x) + anglerad.pi1o1 : std::atan(y / x) - anglerad.pi1o1;
    } else if (y > 0.0f) {
      a = anglerad.pi1o2;
    } else if (y < 0.0f) {
      a = -anglerad.pi1o2;
    } else {
      a = 0.0f;
    }
    lon[i] = a;
    lat[i] = std::asin(clampunit(z));
  }
}

void eu2se123(float* se, const float* theta, const float* phi, const float* psi, int nd, int md) {
  (void)md;
  eulerstore(se, theta, phi, psi, nd, order123);
}

void eu2se231(float* se, const float* theta, const float* phi, const float* psi, int nd, int md) {
  (void)md;
  eulerstore(se, theta, phi, psi, nd, order231);
}

void se1232eu(float* theta, float* phi, float* psi, float* se, int ndat, int mdat) {
  (void)mdat;
  static const verticalnames t{id_se1232eu, "Vertical s3", "se(3,3)"};
  eulerangles(theta, phi, psi, se, ndat, order123, t);
}

void se2312eu(float* theta, float* phi, float* psi, float* se, int ndat, int mdat) {
  (void)mdat;
  static const verticalnames t{id_se2312eu, "Vertical s1", "se(3,1)"};
  eulerangles(theta, phi, psi, se, ndat, order231, t);
}

void eu2neu(float* theta, float* phi, float* psi, int nd) {
  const float p1 = anglerad.pi1o1, p2 = anglerad.pi2o1;
  na2pin(theta, theta, nd);
  na2pin(phi, phi, nd);
  for (int i = 0; i < nd; ++i) {
    if (phi[i] > p1) {
      phi[i] = p2 - phi[i];
      theta[i] = theta[i] > p1 ? theta[i] - p1 : theta[i] + p1;
      psi[i] = psi[i] + p1;
    }
  }
  napin(psi, psi, nd);
}

void eu2s13upeu(float* theta, float* phi, float* psi, int nd) {
  const float p1 = anglerad.pi1o1, h = anglerad.pi1o2;
  for (int i = 0; i < nd; ++i) {
    if (phi[i] > h) {
      phi[i] = p1 - phi[i];
      theta[i] = theta[i] >= p1 ? theta[i] - p1 : theta[i] + p1;
      psi[i] = -psi[i];
    }
    if (psi[i] < -h) {
      psi[i] = psi[i] + p1;
    } else if (psi[i] > h) {
      psi[i] = psi[i] - p1;
    }
  }
}

void ap2eu231(float* theta, float* phi, float* psi, const float* az1, const float* pl1, float* az2,
              float* pl2, int nd, int md) {
  (void)md;
  const angleradblk& a = anglerad;
  for (int i = 0; i < nd; ++i) {
    theta[i] = az1[i] - a.pi3o2;
    phi[i] = a.pi1o2 - pl1[i];
  }
  moducr(phi, phi, a.pi2o1, nd);
  for (int i = 0; i < nd; ++i) {
    if (phi[i] < 0.0f) {
      phi[i] = -phi[i];
      theta[i] = theta[i] + a.pi1o1;
    }
  }
  modulr(theta, theta, a.pi2o1, nd);
  moducr(pl2, pl2, a.pi2o1, nd);
  for (int i = 0; i < nd; ++i) {
    if (pl2[i] > a.pi1o2) {
      pl2[i] = a.pi1o1 - pl2[i];
      az2[i] = az2[i] + a.pi1o1;
    } else if (pl2[i] < -a.pi1o2) {
      pl2[i] = -(a.pi1o1 + pl2[i]);
      az2[i] = az2[i] + a.pi1o1;
    }
  }
  for (int i = 0; i < nd; ++i) {
    float d = az2[i] - theta[i];
    moducr(&d, &d, a.pi2o1, 1);
    const bool far = std::fabs(d) > a.pi1o2;
    if (phi[i] <= a.pi1o3) {
      // Tangent form: T = atan(tan(az2 - theta) / cos phi).
      const float t = std::atan(std::tan(az2[i] - theta[i]) / std::cos(phi[i]));
      if (!far) {
        psi[i] = t;
      } else {
        psi[i] = pl2[i] >= 0.0f ? t + a.pi1o1 : t - a.pi1o1;
      }
    } else {
      // Sine form: S = asin(sin pl2 / sin phi).
      const float s = std::asin(clampunit(std::sin(pl2[i]) / std::sin(phi[i])));
      if (!far) {
        psi[i] = s;
      } else {
        psi[i] = pl2[i] >= 0.0f ? a.pi1o1 - s : -(s + a.pi1o1);
      }
    }
  }
}

void euler2(float* x, const float* e) {
  float r[3][3];
  eulermatrix(r, e[0], e[1], e[2]);
  for (int i = 0; i < 3; ++i) x[i] = r[0][i];
}

}  // namespace qel
