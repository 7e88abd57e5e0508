// Synthetic fault-slip data. The dip is acos(1 - u): its cosine, the Down
// component of the normal, is uniform, so normals spread uniformly over the
// lower hemisphere. Generating a type replaces the set (fstype mode 1),
// names its columns and builds the EG matrices where the rake is known.
#include "fault/fsrangene.h"

#include <cmath>
#include <string>

#include "fault/egfs.h"
#include "fault/fsstatus.h"
#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/runinfo.h"
#include "general/typestatus.h"
#include "math/angles.h"
#include "math/sortrand.h"

namespace qel {

fsrangeneblk fsrangenecom;

namespace {

constexpr procid id_fsrangene{"fsrangene", " 1.0", "12-06-2007"};
constexpr int idgene[ntypgene] = {100, 300, 400};
constexpr int idnorake = 400;   // generated without rake: no matrices
constexpr int separator = 35;   // the rules round the index lines

// Index of a type id in the fault-slip type table.
int typeindex(int id) {
  int idx = 0, ierr = 0;
  ival2ind1(idx, id, &fsblk1.idtypfs(0), 0, fsblk1.ntypfs, ierr);
  return idx;
}

void loaddefaults() {
  fsrangeneblk& g = fsrangenecom;
  g.ifs1a = 1;
  g.ifs2a = 100;
  for (int k = 1; k <= ntypgene; ++k) {
    g.idtype(k) = idgene[k - 1];
    g.idxtype(k) = typeindex(g.idtype(k));
  }
  g.idtype2do = g.idtype(1);
  g.idxtype2do = g.idxtype(1);
}

void unknownbox(std::string_view line1, std::string_view line2 = {}) {
  warninghead(id_fsrangene);
  wito({line1});
  if (!line2.empty()) wito({line2});
  warningtail00();
}

void menubody() {
  const fsrangeneblk& g = fsrangenecom;
  ruled({"SYNTHETIC FAULT DATA GENERATION"});
  fsstatus(0, mode_caller);
  typestatus1("NEW GENERATED", "FAULT", fsblk2.typfsnam(g.idxtype2do), g.idtype2do, g.idxtype2do,
              fsblk1.ntypfs, iocom.ito, 3);
  rule(separator);
  wito({"Can generate at most", fint(mfs, 6), "data"});
  wito({"Initial index =", fint(g.ifs1a, 6)});
  wito({"Final   index =", fint(g.ifs2a, 6)});
  rule(separator);
  wito({"Number of data to generate ......10", fint(g.ifs2a, 6)});
  wito({"Set data type to generate .......20"});
  rule();
  wito({"GENERATE SYNTHETIC DATA ........100"});
  wito({"EXIT.............................99"});
  menutail();
}

// Code 20: one row per type that can be generated, the answer is its id.
void choosetype() {
  fsrangeneblk& g = fsrangenecom;
  ruled({"TYPE OF DATA TO GENERATE"});
  wito({"Data type...................Command"});
  for (int k = 1; k <= ntypgene; ++k)
    wito({fsblk2.typfsnam(g.idxtype(k)).str() + "......." + fint(g.idtype(k), 3)});
  rule();
  const int irep = yourchoice1();
  for (int k = 1; k <= ntypgene; ++k) {
    if (irep == g.idtype(k)) {
      g.idtype2do = g.idtype(k);
      g.idxtype2do = g.idxtype(k);
      return;
    }
  }
  unknownbox("WRONG TYPE ==> NO ACTION");
}

// Column names of plane p of a one- or two-plane set: "Strike" or "Strike_p".
std::string colname(const char* base, int p, int nplanes) {
  return nplanes == 1 ? std::string(base) : std::string(base) + "_" + std::to_string(p);
}

// Code 100: the set replaced by ifs2a random data of the chosen type.
void generate() {
  const fsrangeneblk& g = fsrangenecom;
  const int n = g.ifs2a;
  int id = g.idtype2do;
  fstype(id, mode_caller);
  fsblk1_t& b = fsblk1;
  fsblk2_t& t = fsblk2;
  t.filefs = "None_Generated";
  t.titlefs = "Synthetic";
  const int jid = b.jfsacol(b.ivind);
  t.ifscolnam(jid) = "ID";
  for (int p = 1; p <= b.nmultfs; ++p) {
    t.rfscolnam(b.jfsacol(b.ivazi(p))) = colname("Strike", p, b.nmultfs);
    t.rfscolnam(b.jfsacol(b.ivdip(p))) = colname("Dip", p, b.nmultfs);
  }
  const bool norake = b.idtypfs(b.itypfs) == idnorake;
  int jrake = jrfswork1;
  if (!norake) {
    jrake = b.jfsacol(b.ivrak(1));
    for (int p = 1; p <= b.nmultfs; ++p) t.rfscolnam(b.jfsacol(b.ivrak(p))) = colname("Rake", p, b.nmultfs);
  }
  wito({"Generating data"});
  fsrand3(b.rfs.col(b.jfsacol(b.ivazi(1))), b.rfs.col(b.jfsacol(b.ivdip(1))), b.rfs.col(jrake), mfs,
          g.ifs1a, n);
  b.nfs = n;
  for (int i = 1; i <= n; ++i) b.ifs(i, jid) = i;
  // A label column left from an earlier set would read as labels of these data.
  if (b.nvacfs > 0)
    for (int i = 1; i <= n; ++i) t.cfs(i, b.jfsacol(b.ivfslabel)) = "";
  b.ncolrfs = b.nvarfs;
  b.ncolifs = b.nvaifs;
  b.ncolcfs = b.nvacfs;
  if (b.lfsadri) sdr2egfs(1, 1, n);
  if (b.nmultfs == 2) {
    wito({"Computing 2nd nodal plane"});
    p1eg2p2(&b.egfs(2)(1, 1, 1), &b.egfs(1)(1, 1, 1), n, mfs);
    egfs2sdr(2, 1, n);
  }
  int kinf = 1;
  sinfinfo(t.filefs, t.titlefs, kinf, mode_caller);
}

}  // namespace

void fsrand3(float* aza, float* dipa, float* rakea, int mfsa, int ifs1a, int ifs2a) {
  (void)mfsa;
  const angleradblk& a = anglerad;
  for (int i = ifs1a - 1; i < ifs2a; ++i) {
    const float u1 = rand(0), u2 = rand(0), u3 = rand(0);
    aza[i] = a.pi2o1 * u1;
    dipa[i] = std::acos(1.0f - u2);
    rakea[i] = a.pi2o1 * u3 - a.pi1o1;
  }
  // A product that rounds up to 2pi, and a rake of exactly -pi, folded.
  for (int i = ifs1a - 1; i < ifs2a; ++i) {
    if (aza[i] >= a.pi2o1) aza[i] -= a.pi2o1;
    if (rakea[i] <= -a.pi1o1) rakea[i] += a.pi2o1;
  }
}

void fsrangene(int intera) {
  if (loadsdefaults(intera)) {
    submenuhead(id_fsrangene);
    wito({"INITIALIZING FAULT RANDOM GENERATION"});
    loaddefaults();
    return;
  }
  for (;;) {
    submenuhead(id_fsrangene);
    if (level2()) menubody();
    const int irep = yourchoice1();
    switch (irep) {
      case 10: askint(fsrangenecom.ifs2a, "nb of data to generate", 1, mfs); break;
      case 20: choosetype(); break;
      case 100: generate(); break;
      case code_exit: return;
      default: unknownbox("UNKNOWN ANSWER !", "==> BACK TO MENU WITHOUT ACTION"); break;
    }
  }
}

}  // namespace qel
