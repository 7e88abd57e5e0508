// Optimal and P, B, T stress of fault planes. With the EG frame (slip e1,
// e2, normal e3) and b = pi/4 - phi/2 (optimal) or pi/4 (P, B, T):
// SG = EG Y(-b), so S1 = cos b e1 + sin b e3, S2 = e2,
// S3 = -sin b e1 + cos b e3: S1 at b from the slip towards the normal.
// The Euler angles are then normalised (S1 and S3 down) and the matrix
// rebuilt from them, so that matrices, angles and axes agree.
#include "analysis/fs2steff.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/stt2cps.h"
#include "fault/fsstatus.h"
#include "fault/fstype.h"
#include "fault/sfs.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/matrix3.h"
#include "stress/sg2ap2.h"
#include "stress/sttreadsi.h"
#include "stress/sttstatus.h"
#include "stress/stttype.h"

namespace qel {

fs2steffblk fs2steffcom;

namespace {

constexpr procid id_fs2steff{"fs2steff", " 5.0", "30-11-2009"};
constexpr int idstress = 200;     // Si(Euler)+r0
constexpr int idstresscc = 203;   // the same with X, Y, Z
constexpr int ncc = 3;            // coordinates carried over
constexpr int planewidth = 6;     // characters of the plane number in names
constexpr int filecut = 15;       // characters of the file name kept in the new one

void setfriction(fs2steffblk& s) {
  s.phi1r = 0.5f * s.phi0r - anglerad.pi1o4;
  yrot(s.se1, s.phi1r);
}

void loaddefaults() {
  fs2steffblk& s = fs2steffcom;
  s.tp0 = 0.6f;
  s.phi0r = std::atan(s.tp0);
  s.phi0d = deg(s.phi0r);
  s.r0set = 0.5f;
  setfriction(s);
  yrot(s.qe1, -anglerad.pi1o4);
  convplotdefaults(s.plot);
}

int fsid() { return fsblk1.idtypfs(fsblk1.itypfs); }

void menubody() {
  const fs2steffblk& s = fs2steffcom;
  convplotlines(s.plot);
  fsstatus(0, mode_caller);
  rule();
  wito({"FAULT DATA PARAMETERS"});
  wito({"initial fault data to use ..51", fint(s.ifs1, 6)});
  wito({"final   fault data to use...52", fint(s.ifs2, 6)});
  wito({"plot fault id ..............54", fint(s.plot.iplidfs, 4)});
  wito({"Fault & slip symbols .......55"});
  int imult = 0;
  simultfs(imult, simultfs_list);
  wito({"change active fault plane...60"});
  sttstatus(0, mode_caller);
  rule();
  wito({"STRESS TENSORS PARAMETERS"});
  wito({"nb that will be saved:", fint(s.ntsave1, 6)});
  wito({"plot stress id .............64", fint(s.plot.iplidstt, 4)});
  wito({"stress axis symbol .........65"});
  convfrictionlines(s.phi0d, s.tp0);
  wito({"arbitrary r0 ................7", freal(s.r0set, 6, 3)});
  convcomputelines("COMPUTE OPTIMAL STRESS ....100", "COMPUTE P, B, T ...........110");
}

// Codes of this module: friction, r0, range and active plane.
bool owncode(int irep) {
  fs2steffblk& s = fs2steffcom;
  switch (irep) {
    case 5:
    case 6:
      convfriction(irep, s.tp0, s.phi0r, s.phi0d);
      setfriction(s);
      return true;
    case 7: askreal(s.r0set, "arbitrary r0 value", 0.0f, 1.0f); return true;
    case 51:
    case 52:
      // A range prompt over an empty set has no answer: the box says so.
      if (convemptybox(id_fs2steff, "Number of fault data =", fsblk1.nfs)) return true;
      if (irep == 51)
        askint(s.ifs1, "initial fault data to use", 1, std::min(s.ifs2, fsblk1.nfs));
      else
        askint(s.ifs2, "final fault data to use", s.ifs1, fsblk1.nfs);
      s.ntsave1 = s.ifs2 - s.ifs1 + 1;
      return true;
    case 60: {
      int imult = fsblk1.imultfs;
      simultfs(imult, mode_stored_menu);
      return true;
    }
    default: return false;
  }
}

// Compute, then the page of the data used and all new tensors.
void computecode(int icode) {
  const fs2steffblk& s = fs2steffcom;
  fs2steffcompute(icode);
  if (s.plot.ipld == 1) convpage(s.plot, s.ifs1, s.ntsave1, 1, sttblk1.nstt);
}

float* sttcol(int iv) { return sttblk1.rstt.col(sttblk1.jsttacol(iv)); }

}  // namespace

void fs2steffcompute(int icode) {
  const fs2steffblk& s = fs2steffcom;
  const fsblk1_t& f = fsblk1;
  const fsblk2_t& ft = fsblk2;
  sttblk1_t& b = sttblk1;
  sttblk2_t& bt = sttblk2;
  const bool pbt = icode == code_pbt;
  const int n = s.ntsave1;
  const int p = f.imultfs;

  int idnew = f.nccfs == ncc ? idstresscc : idstress;
  stttype(idnew, mode_caller);
  submenuhead(id_fs2steff);
  wito({pbt ? "Computing: SG = EG*QE" : "Computing: SG = EG*SE"});
  const float* m = pbt ? s.qe1 : s.se1;
  const int jind = f.jfsacol(f.ivind);
  const int jid = b.jsttacol(b.ivsttid);
  const int jlab = b.jsttacol(b.ivlabel);
  const std::string_view prefix = pbt ? "PBT<-fs." : "Sf<-fs.";
  for (int i = 1; i <= n; ++i) {
    const int d = s.ifs1 + i - 1;
    m33x33(&b.sgstt(1, 1, i), &f.egfs(p)(1, 1, d), m);
    b.rstt(i, b.jsttacol(b.ivr0)) = s.r0set;
    // The fit measure belongs to a search; these tensors have none yet.
    b.rstt(i, b.jsttacol(b.ivftm)) = 0.0f;
    b.istt(i, jid) = f.ifs(d, jind);
    bt.cstt(i, jlab) = convlabel(prefix, f.ifs(d, jind));
  }
  float* th = sttcol(b.ivtheta);
  float* ph = sttcol(b.ivphi);
  float* ps = sttcol(b.ivpsi);
  float* sg = &b.sgstt(1, 1, 1);
  wito({"Computing: SG -> Euler"});
  snapvertical(sg, 1, n);
  se2312eu(th, ph, ps, sg, n, mstt);
  sttnormeuler(th, ph, ps, n);
  wito({"Normalizing SG: Euler -> SG"});
  eu2se231(sg, th, ph, ps, n, mstt);
  wito({"Computing: SG -> (azimuth,plunge)"});
  sg2ap2(1, n);
  if (f.nccfs == ncc) {
    for (int c = 1; c <= ncc; ++c) {
      const int jf = f.jfsacol(f.ivccfs(c));
      const int js = b.jsttacol(b.ivccstt(c));
      for (int i = 1; i <= n; ++i) b.rstt(i, js) = f.rfs(s.ifs1 + i - 1, jf);
    }
  }
  // The file name up to position 15 of its field, blanks trimmed.
  int i1 = 0, i2 = 0;
  textlen(i1, i2, ft.filefs);
  const std::string_view name = ft.filefs.view();
  const int cut = std::min(i2, filecut);
  const std::string head = cut >= i1 ? std::string(name.substr(i1 - 1, cut - i1 + 1)) : std::string();
  const std::string plane = intgtext(p, planewidth);
  bt.titlestt = "Sf_p" + plane + "_" + std::string(trimmed(ft.filefs));
  bt.filestt = head + ".Sef.p" + plane + ".txt";
  b.nstt = n;
  convdone("OPTIMAL STRESS COMPUTED", "NB OF TENSORS SAVED  :", n, "new tensor file name :", bt.filestt,
           "new tensor file title:", bt.titlestt);
}

void fs2steff(int intera) {
  fs2steffblk& s = fs2steffcom;
  if (loadsdefaults(intera)) {
    convinit(id_fs2steff);
    loaddefaults();
    return;
  }
  if (!fsblk1.lfsadri) {
    convtypebox(id_fs2steff, fsblk2.typfsnam(fsblk1.itypfs), fsid(), 4, "NEED FAULT + SLIP DATA");
    return;
  }
  s.ifs1 = 1;
  s.ifs2 = fsblk1.nfs;
  s.ntsave1 = fsblk1.nfs;
  conventer(id_fs2steff, s.plot, menubody, owncode, computecode);
}

}  // namespace qel
