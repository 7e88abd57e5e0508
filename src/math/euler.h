// Direction cosines in the geographic frame (x North, y East, z Down) and
// Euler angles (theta, phi, psi) of axis matrices R = Rz(theta) Rx(phi)
// Rz(psi). Axis matrices se(3,3,m) are stored column by column, se(i,j,k) =
// component i of axis j of matrix k; a pointer to se(1,1,1) is passed.
// Order 1-2-3: the columns of R (fault EG matrices from strike, dip, -rake);
// order 2-3-1: R columns 3, 1, 2 (stress axes S1, S2, S3). Radians.
#pragma once

namespace qel {

// Element (i, j, k) of an array se(3, 3, *) given by its first element.
inline float& se33(float* se, int i, int j, int k) { return se[((k - 1) * 3 + (j - 1)) * 3 + (i - 1)]; }
inline float se33(const float* se, int i, int j, int k) { return se[((k - 1) * 3 + (j - 1)) * 3 + (i - 1)]; }

// Direction cosines of (azimuth, plunge) pairs.
void ll2ccn(float* x1, float* y1, float* z1, const float* lon, const float* lat, int nd);
// Azimuth in (-pi, pi] and plunge of vectors; vectors whose squared length is
// farther than 5e-5 from 1 are scaled to length 1, and reported in a warning
// box when the length is farther than 1e-4 from 1. A zero vector is reported
// and gives azimuth 0, plunge 0. The inputs are not changed.
void cc2lln(float* lon, float* lat, const float* x1, const float* y1, const float* z1, int ndat);

// Axis matrices of Euler angles, in the 1-2-3 and the 2-3-1 order.
void eu2se123(float* se, const float* theta, const float* phi, const float* psi, int nd, int md);
void eu2se231(float* se, const float* theta, const float* phi, const float* psi, int nd, int md);
// Euler angles of axis matrices. A vertical third axis (1-2-3: se(3,3);
// 2-3-1: se(3,1)) whose cosine lies beyond +-1 is reset to +-1 in the
// caller's matrix and reported; the angles then rebuild the given matrix.
void se1232eu(float* theta, float* phi, float* psi, float* se, int ndat, int mdat);
void se2312eu(float* theta, float* phi, float* psi, float* se, int ndat, int mdat);

// The same rotation with theta in [0, 2pi), phi in [0, pi], psi in (-pi, pi].
void eu2neu(float* theta, float* phi, float* psi, int nd);
// Equivalent axes with phi in [0, pi/2] and psi in [-pi/2, pi/2].
void eu2s13upeu(float* theta, float* phi, float* psi, int nd);
// Euler angles (2-3-1 order) from the azimuth and plunge of S1 and of S2;
// az2 and pl2 are rewritten with the folded values.
void ap2eu231(float* theta, float* phi, float* psi, const float* az1, const float* pl1, float* az2,
              float* pl2, int nd, int md);
// First column of R: x(1..3) from e = (theta, phi, psi).
void euler2(float* x, const float* e);

}  // namespace qel
