// 3 x 3 matrices and arrays of vectors in the geographic frame (x North,
// y East, z Down), single precision, radians. A matrix is passed as a pointer
// to element (1,1) of a column-by-column array; column j is axis j. Arrays of
// vectors are (ndim, n), one vector per column. Products, transposes and
// cross products may write over one of their inputs.
#pragma once

namespace qel {

// Element (i, j) of a 3 x 3 matrix stored column by column.
inline float& m33(float* a, int i, int j) { return a[(j - 1) * 3 + (i - 1)]; }
inline float m33(const float* a, int i, int j) { return a[(j - 1) * 3 + (i - 1)]; }

// Right-handed rotations by ar about x, y, z.
void xrot(float* rotmat, float ar);
void yrot(float* rotmat, float ar);
void zrot(float* rotmat, float ar);
// Right-handed rotation by angle about the horizontal axis of azimuth
// azimuthrad.
void hrot(float* r, float azimuthrad, float angle);
void identity(float* onemat);
// a = b c.
void m33x33(float* a, const float* b, const float* c);
// a = transpose of b.
void mtrans(float* a, const float* b);
void mat3x1(float* x, float x1, float x2, float x3);
// wa(:, i) = ua(:, i) x va(:, i), i = 1..ndat.
void vecprod3d(float* wa, const float* ua, const float* va, int ndat);
// sp(i) = ua(:, i) . va(:, i) over ndim components.
void scalprodn(float* sp, const float* ua, const float* va, int ndim, int ndat);
// vnorm(i) = length of va(:, i).
void vecnorm(float* vnorm, const float* va, int ndim, int ndat);
// Checks that the columns of matrices it1..it2 of sgt(3,3,*) are
// orthogonal: ierr 0 all dot products within eps1, 2 some beyond eps2, 1
// otherwise; suspect matrices are listed on the console.
void m33corth2(const float* sgt, int it1, int it2, float eps1, float eps2, int& ierr);

}  // namespace qel
