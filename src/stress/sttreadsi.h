// The completion of the stress-tensor set after every read: ids, then Euler
// angles, axis matrices and axis azimuths and plunges made to agree, all in
// radians. The reader leaves one description of each tensor in degrees.
#pragma once

namespace qel {

// What a read left in the set, by format: the Euler angles, the azimuths and
// plunges of the three axes, or those of S1 and S3 only (P and T axes).
enum class sttinkind { euler, axes3, ptonly };

// Tensors 1..nstt of the loaded type: ids 1..nstt ("ID_generated"); the
// given angles to radians; for the axis kinds a matrix from the axes (S2 =
// S3 x S1 for P,T input), its orthogonality checked against eps1 and eps2
// and reported, and Euler angles from S1 and one angle of S2; then Euler
// angles brought into theta [0, 2pi), phi [0, pi/2], psi [-pi/2, pi/2],
// the matrix rebuilt from them and the axes from the matrix. Prints one
// line per step; nothing is rejected, the count never changes.
void sttreadsi(sttinkind kind, float eps1, float eps2);

// Euler angles of n tensors brought into theta [0, 2pi), phi [0, pi/2],
// psi [-pi/2, pi/2] (S1 and S3 down), with the lines that say so.
void sttnormeuler(float* theta, float* phi, float* psi, int n);

}  // namespace qel
