// Completion of the stress-tensor set after a read. Radians in memory,
// North-East-Down axes, column k of each matrix the axis Sk; the final
// matrix is always the one built from the normalised Euler angles.
#include "stress/sttreadsi.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/matrix3.h"
#include "stress/sg2ap2.h"
#include "stress/stttype.h"

namespace qel {

namespace {

constexpr procid id_sttread{"sttread", "8.4", "20-04-2009"};
constexpr int explrule = 33;   // the rules round the explanation of result 1

// Why axes found not orthogonal are kept: only S1 and one angle of S2 build
// the frame.
void nonorthogonal() {
  static constexpr std::string_view expl[] = {
      " Found non orthogonal Si axis",       "=> these errors in data are not ",
      "   taken into account because",       "   only S1 azimuth and plunge",
      "   and  either S2 azimuth",           "        or     S2 plunge",
      "   are used to build the S frame",    "=> To evaluate this correction",
      "   output the current stress axis",   "   azimuth and plunge in a file",
      "   and compare them",                 "   with the input file values"};
  for (std::string_view l : expl) wito({l});
}

}  // namespace

// The two conversions run in this order, each over all n tensors and in place on the three arrays;
// the lines printed before them give the ranges the result ends in.
void sttnormeuler(float* theta, float* phi, float* psi, int n) {
  wito({"Normalizing Euler's angles"});
  wito({"S1 and S3 down"});
  wito({"theta in [0,2pi["});
  wito({"phi   in [0,pi/2]"});
  wito({"psi   in [-pi/2,pi/2]"});
  eu2neu(theta, phi, psi, n);
  eu2s13upeu(theta, phi, psi, n);
}

void sttreadsi(sttinkind kind, float eps1, float eps2) {
  sttblk1_t& b = sttblk1;
  const int n = b.nstt;

  wito({"Generating ID#"});
  // Ids always replace whatever was read: tensor i gets id i (n = 3 gives 1, 2, 3), and the
  // integer column of the id variable is renamed "ID_generated".
  const int jid = b.jsttacol(b.ivsttid);
  sttblk2.isttcolnam(jid) = "ID_generated";
  for (int i = 1; i <= n; ++i) b.istt(i, jid) = i;

  // Each pointer is the start of one contiguous column vector, so the array routines below take
  // tensor i at offset i - 1.
  float* th = b.rstt.col(b.jsttacol(b.ivtheta));
  float* ph = b.rstt.col(b.jsttacol(b.ivphi));
  float* ps = b.rstt.col(b.jsttacol(b.ivpsi));
  float* az[3];
  float* pl[3];
  for (int k = 1; k <= 3; ++k) {
    az[k - 1] = b.rstt.col(b.jsttacol(b.ivazstt(k)));
    pl[k - 1] = b.rstt.col(b.jsttacol(b.ivplstt(k)));
  }
  float* sg = &b.sgstt(1, 1, 1);

  if (kind != sttinkind::euler) {
    wito({"Converting azimuth, plunge to radians"});
    for (int k = 0; k < 3; ++k) {
      // For P,T input the S2 columns hold nothing read from the file; they are filled later from
      // the matrix, already in radians, so they must not be converted here.
      if (kind == sttinkind::ptonly && k == 1) continue;
      deg2rad(az[k], az[k], n);
      deg2rad(pl[k], pl[k], n);
    }
    wito({"Building SG:"});
    if (kind == sttinkind::ptonly) {
      wito({"    S1,S3 (azimuth,plunge) -> Coords"});
      wito({"    S2 = S3 x S1"});
      ap132sg(1, n);
      wito({"    S2 coords -> (azimuth,plunge)"});
      // s2 is the start of column 2 (the axis S2) of tensor i's matrix; its three components are
      // turned back into the S2 azimuth and plunge one tensor at a time.
      for (int i = 1; i <= n; ++i) {
        const float* s2 = &b.sgstt(1, 2, i);
        cc2lln(&az[1][i - 1], &pl[1][i - 1], s2, s2 + 1, s2 + 2, 1);
      }
    } else {
      wito({"    S1,S2,S3 (azimuth,plunge) -> SG"});
      ap2sg2(1, n);
    }
    int ierr = 0;
    // Only the report depends on ierr: 1 prints the explanation between two rules, 2 inside a
    // warning box, any other value nothing; the axes themselves are kept as they are.
    m33corth2(sg, 1, n, eps1, eps2, ierr);
    if (ierr == 1) {
      rule(explrule);
      nonorthogonal();
      rule(explrule);
    } else if (ierr == 2) {
      warninghead(id_sttread);
      nonorthogonal();
      warningtail00();
    }
    wito({"Computing: (azimuth,plunge) -> Euler"});
    // Only S1 and S2 azimuths and plunges feed the Euler angles; the S3 values are not used.
    ap2eu231(th, ph, ps, az[0], pl[0], az[1], pl[1], n, mstt);
  } else {
    wito({"Converting Euler angles to radians"});
    deg2rad(th, th, n);
    deg2rad(ph, ph, n);
    deg2rad(ps, ps, n);
  }

  // Both input kinds meet here, so Euler angles read directly are normalised in the same way as
  // those computed from the axes.
  sttnormeuler(th, ph, ps, n);

  wito({"Building SG: Euler -> SG"});
  // The matrix built from the axes is overwritten by the one built from the normalised angles.
  eu2se231(sg, th, ph, ps, n, mstt);

  wito({"Computing: SG -> (azimuth,plunge)"});
  wito({"Normalizing in [0,360[, [-90,+90]"});
  // The azimuths and plunges of all three axes are rewritten from the rebuilt matrices, so the
  // read values, and the S2 derived for P,T input, are replaced.
  sg2ap2(1, n);
  menutail();
}

}  // namespace qel
