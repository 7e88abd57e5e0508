// Completion of the fault-slip set after a read, whatever the format: angles
// brought into range in the unit of the file, then turned into radians; the
// EG matrix of every plane with a rake; the second nodal plane where the file
// gave one plane; ids where the file gave none. Dips are taken as read.
#include "fault/egfs.h"
#include "fault/fsread.h"
#include "fault/fstype.h"
#include "general/console.h"
#include "math/angles.h"
#include "math/euler.h"

namespace qel {

namespace {

float* column(int iv) { return fsblk1.rfs.col(fsblk1.jfsacol(iv)); }

// Strike into [0, period) and, with a rake, rake into (-period/2, period/2].
void normplane(int ip, float period, bool rake, int n) {
  const fsblk1_t& b = fsblk1;
  float* az = column(b.ivazi(ip));
  modulr(az, az, period, n);
  if (rake) {
    float* rk = column(b.ivrak(ip));
    moducr(rk, rk, period, n);
  }
}

void planetorad(int ip, bool rake, int n) {
  const fsblk1_t& b = fsblk1;
  for (const int iv : {b.ivazi(ip), b.ivdip(ip)}) deg2rad(column(iv), column(iv), n);
  if (rake) deg2rad(column(b.ivrak(ip)), column(b.ivrak(ip)), n);
}

// One plane given: plane 1 completed, plane 2 its auxiliary plane.
void oneplane(float period, bool ldeg, int n) {
  fsblk1_t& b = fsblk1;
  wito({"Normalizing 1st nodal plane angles"});
  normplane(1, period, true, n);
  if (ldeg) {
    wito({"1st plane strike,dip,rake -> radians"});
    planetorad(1, true, n);
  }
  wito({"Computing EG matrix"});
  sdr2egfs(1, 1, n);
  wito({"Computing 2nd nodal plane"});
  p1eg2p2(&b.egfs(2)(1, 1, 1), &b.egfs(1)(1, 1, 1), n, mfs);
  float* az2 = column(b.ivazi(2));
  float* rk2 = column(b.ivrak(2));
  se1232eu(az2, column(b.ivdip(2)), rk2, &b.egfs(2)(1, 1, 1), n, mfs);
  for (int i = 0; i < n; ++i) rk2[i] = -rk2[i];
  wito({"Normalizing 2nd nodal plane angles"});
  modulr(az2, az2, anglerad.pi2o1, n);
  moducr(rk2, rk2, anglerad.pi2o1, n);
  fsblk2_t& t = fsblk2;
  t.rfscolnam(b.jfsacol(b.ivazi(2))) = "strike.2";
  t.rfscolnam(b.jfsacol(b.ivdip(2))) = "dip.2";
  t.rfscolnam(b.jfsacol(b.ivrak(2))) = "rak.2";
}

// Every plane as the file gave it.
void allplanes(float period, bool ldeg, int n) {
  const fsblk1_t& b = fsblk1;
  const bool rake = b.lfsadri;
  if (b.lfsadi) {
    wito({rake ? "Normalizing strike, dip, rake" : "Normalizing strike, dip"});
    for (int ip = 1; ip <= b.nmultfs; ++ip) normplane(ip, period, rake, n);
  }
  if (b.lfsadi && ldeg) {
    wito({"strike, dip, rake -> radians"});
    for (int ip = 1; ip <= b.nmultfs; ++ip) planetorad(ip, rake, n);
  }
  if (rake) {
    wito({"Building EG: strike,dip,-rake -> EG"});
    for (int ip = 1; ip <= b.nmultfs; ++ip) sdr2egfs(ip, 1, n);
  }
}

}  // namespace

void fsreadpost() {
  fsblk1_t& b = fsblk1;
  const fsreadblk& r = fsreadcom;
  const int n = b.nfs;
  const float period = r.ldeg ? 360.0f : anglerad.pi2o1;
  if (r.lcompnp2) {
    oneplane(period, r.ldeg, n);
  } else {
    allplanes(period, r.ldeg, n);
  }
  if (b.lfsstrat) {
    wito({"Normalizing bedding strike, dip"});
    float* az = column(b.ivazistrat);
    modulr(az, az, period, n);
    if (r.ldeg) {
      wito({"bedding strike, dip -> radians"});
      deg2rad(az, az, n);
      deg2rad(column(b.ivdipstrat), column(b.ivdipstrat), n);
    }
  }
  if (b.lfserak && r.ldeg) {
    wito({"rake range -> radians"});
    deg2rad(column(b.iverak), column(b.iverak), n);
  }
  if (r.lindex) {
    wito({"Creating ID number"});
    const int jc = b.jfsacol(b.ivind);
    fsblk2.ifscolnam(jc) = "added id";
    for (int i = 1; i <= n; ++i) b.ifs(i, jc) = i;
  }
}

}  // namespace qel
