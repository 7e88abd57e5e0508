// The two descriptions of a tensor's principal axes in the stress-tensor set
// kept in step: the axis matrix sgstt (column k the unit vector of Sk, North,
// East, Down) and the azimuth and plunge columns of S1, S2, S3 (radians,
// azimuth clockwise from North, plunge positive down). Tensors it1..it2, in
// increasing order; none when it1 > it2. The set's type must be set.
#pragma once

namespace qel {

// Matrices from the azimuths and plunges of the three axes, as they are.
void ap2sg2(int it1, int it2);
// Matrices from S1 and S3 with S2 = S3 x S1 made of unit length; S1 and S3
// far from perpendicular are reported, a zero S2 gives the identity.
void ap132sg(int it1, int it2);
// Azimuths in [0, 2pi) and plunges of the three axes from the matrices;
// upward axes keep their direction (negative plunge).
void sg2ap2(int it1, int it2);

}  // namespace qel
