// Orientation matrices of fault planes (EG matrices): the frame of a plane
// and its slip in the North-East-Down frame, built as the Euler matrix of
// (strike, dip, -rake). Column 1 is the slip of the hanging wall, column 2
// the in-plane vector normal x slip, column 3 the normal into the footwall.
// Matrices eg(3,3,m) are stored column by column, a pointer to eg(1,1,1) is
// passed; output and input arrays may be the same. Radians.
#pragma once

namespace qel {

// EG matrices of plane ip of the fault-slip set for rows i0..i0+n-1, from
// the strike, dip and rake columns of that plane; the negated rakes go to
// the work column 10 on the way.
void sdr2egfs(int ip, int i0, int n);
// Strike, dip and rake of plane ip for rows i0..i0+n-1 from the EG matrices:
// strike in [0, 2pi), rake in (-pi, pi]. A horizontal plane comes back with
// strike 0, the rake carrying the strike.
void egfs2sdr(int ip, int i0, int n);
// The same from the matrices eg(3,3,1..n) into the arrays az, dip, rake
// (m rows available); a vertical normal rounded beyond +-1 is reset in eg.
void eg2sdr(float* az, float* dip, float* rake, float* eg, int n, int m);

// Matrices of the auxiliary planes: the old slip becomes the normal, the old
// normal the slip, the new normal pointing down.
void p1eg2p2(float* eg2, const float* eg1, int np, int mp);
// Matrices whose normal points up (element (3,3) < 0) turned into the same
// plane and motion seen from the other block (columns 1 and 3 negated).
void normegfs(float* eg, int n, int m);
// The same into eg2, which is written only for the matrices changed.
void eg2eg3up(float* eg2, const float* eg1, int np, int mp);

}  // namespace qel
