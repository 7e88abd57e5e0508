// The misfit kernel: per tensor, the plane layers of every datum (in vectors,
// or one plane at a time for the reference), the individual errors and the
// global error. Radians in memory, drake and errors in degrees; the layers of
// one tensor are contiguous vectors of data (misfit cube). The tensors after
// the first are rated on every thread, each tensor whole by one thread into
// its own rows of the cube and its own fit measure; the boxes they call for
// are printed afterwards in the order one thread would print them.
#include "analysis/sttonfs2.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/fsxstt.h"
#include "analysis/misfitplane.h"
#include "analysis/sfsinv4.h"
#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/dialog.h"
#include "math/angles.h"
#include "math/matrix3.h"
#include "math/sortrand.h"
#include "stress/stttype.h"
#include "system/fmt.h"
#include "system/threads.h"

namespace qel {

namespace {

constexpr procid id_sttonfs{"sttonfs    ", " 2.0", "12-06-2009"};
constexpr int jifsorder = jifswork1;   // the ascending order of the individual errors, last tensor
constexpr int groupsize = 8;           // tensors whose global errors are summed side by side

// What one call works with, fixed before the first tensor.
struct callset {
  int icalc;
  int nfs, nmult;
  int ifp;          // plane choice, 1..4
  int p1, p2;       // planes evaluated
  bool plain;       // one plane at a time, library arc cosine
};

// Data of each plane in vectors: the nine elements of the EG matrices and the
// rakes, each a vector of data padded to whole vectors. Written before the
// tensors are rated, read by every thread.
constexpr int mpad = 64;
struct planesoa {
  alignas(64) float v[10][mfs + mpad];
};
planesoa soa[2];

// A cosine beyond the tolerance: tensor, datum, plane.
struct flagrow {
  int j, i, p;
  bool operator<(const flagrow& o) const { return std::tie(j, i, p) < std::tie(o.j, o.i, o.p); }
};

// What one thread works in while it rates tensors.
struct workspace {
  misfitscratch scratch;
  int flagged[mfs];
  int order[mfs];                 // the ascending order of a tensor's errors
  std::vector<flagrow> flags;     // the boxes still to print
};
std::vector<std::unique_ptr<workspace>> spaces;

// The workspaces of threads 0..n-1, made by the calling thread.
void makespaces(int n) {
  while (static_cast<int>(spaces.size()) < n) spaces.push_back(std::make_unique<workspace>());
  for (auto& w : spaces) w->flags.clear();
}

void typebox(std::string_view name, int id, std::string_view need) {
  warninghead(id_sttonfs);
  wito({"Data name =", name});
  wito({"Data ID   =", fint(id, 4)});
  wito({"INCORRECT DATA TYPE"});
  wito({need});
  wito({"===> EXITING WITHOUT ACTION"});
  warningtail00();
}

// The name of the fit measure: ftm, the plane choice, ".", the percentage
// with one decimal, "%", in 10 characters.
void namefitmeasure(int ifp) {
  std::string pc = sys::fF(fsinvblk.pcfs2inv, 7, 1);
  pc.erase(0, pc.find_first_not_of(' '));
  sttblk2.varsttnam(sttblk1.ivftm) = "ftm" + std::to_string(ifp) + "." + pc + "%";
}

void fillsoa(const callset& cs) {
  for (int p = cs.p1; p <= cs.p2; ++p) {
    const float* eg = fsblk1.egfs(p).col(1, 1, 1);   // eg(1, 1, 1)
    const float* rake = fsblk1.rfs.col(fsblk1.jfsacol(fsblk1.ivrak(p)));
    auto& s = soa[p - 1];
    for (int i = 0; i < cs.nfs; ++i) {
      for (int k = 0; k < 9; ++k) s.v[k][i] = eg[9 * i + k];
      s.v[9][i] = rake[i];
    }
  }
}

float* layer(int j, int k) { return fsxsttblk.rfsxstt.col(j, k, 1); }

void cosinebox(int j, int i, const planemisfit& o) {
  errorhead(id_sttonfs);
  wito({"stress tensor # =", fint(j, 6)});
  wito({"fault slip    # =", fint(i, 6)});
  wito({"tau13           =", freal(o.t1, 8, 5)});
  wito({"tau23           =", freal(o.t2, 8, 5)});
  wito({"tau             =", freal(o.tau, 8, 5)});
  wito({"cos(drake)      =", freal(o.c, 8, 5)});
  wito({"==> Set Drake   =", freal(o.drake, 8, 5)});
  errortail00();
}

// The individual errors come with the plane layers when one plane decides
// them and the kind needs nothing else (rake difference or slip sense).
bool errorsinpass(const callset& cs) {
  return !cs.plain && cs.ifp <= 2 && (fsinvblk.iftm2inv == 1 || fsinvblk.iftm2inv == 2);
}

// The boxes of the cosines beyond the tolerance: by tensor, datum and plane.
void cosineboxes(std::vector<flagrow>& flags) {
  std::sort(flags.begin(), flags.end());
  for (const flagrow& f : flags) {
    float rt[9];
    mtrans(rt, sttblk1.sgstt.col(1, f.j, 1));
    const float q = 1.0f - sttblk1.rstt(f.j, sttblk1.jsttacol(sttblk1.ivr0));
    const float rake = fsblk1.rfs(f.i, fsblk1.jfsacol(fsblk1.ivrak(f.p)));
    cosinebox(f.j, f.i, planeplain(rt, q, fsblk1.egfs(f.p).col(1, f.i, 1), rake, 1));
  }
  flags.clear();
}

// The plane layers of tensor j for every datum; the cosines beyond the
// tolerance go to the workspace's boxes.
void planelayers(const callset& cs, int j, workspace& ws) {
  const auto& c = fsxsttblk;
  float rt[9];
  mtrans(rt, sttblk1.sgstt.col(1, j, 1));
  const float q = 1.0f - sttblk1.rstt(j, sttblk1.jsttacol(sttblk1.ivr0));
  for (int p = cs.p1; p <= cs.p2; ++p) {
    float* drake = layer(j, c.kdrake(p));
    float* tau = layer(j, c.ktau(p));
    float* sig = layer(j, c.ksign(p));
    float* prake = layer(j, c.kprake(p));
    float* r0m = layer(j, c.kr0match(p));
    if (cs.plain) {
      const float* rake = fsblk1.rfs.col(fsblk1.jfsacol(fsblk1.ivrak(p)));
      const float* eg = fsblk1.egfs(p).col(1, 1, 1);
      for (int i = 0; i < cs.nfs; ++i) {
        const planemisfit o = planeplain(rt, q, eg + 9 * i, rake[i], cs.icalc);
        drake[i] = o.drake;
        if (cs.icalc >= 2) {
          tau[i] = o.tau;
          sig[i] = o.t3;
        }
        if (cs.icalc >= 3) prake[i] = o.prake;
        if (cs.icalc >= 4) r0m[i] = o.r0match;
        if (o.outofrange) ws.flags.push_back({j, i + 1, p});
      }
    } else {
      misfitlanesin in{};
      const auto& s = soa[p - 1];
      for (int k = 0; k < 9; ++k) in.e[k] = s.v[k];
      in.rake = s.v[9];
      for (int k = 1; k <= 3; ++k) {
        in.rt[k - 1] = m33(rt, 1, k);
        in.rt[k + 2] = m33(rt, 2, k);
      }
      in.q = q;
      in.n = cs.nfs;
      in.icalc = cs.icalc;
      in.errkind = fsinvblk.iftm2inv;
      in.degorad = anglerad.degorad;
      in.radodeg = anglerad.radodeg;
      in.scratch = &ws.scratch;
      float* err = errorsinpass(cs) && p == cs.ifp ? layer(j, c.kerror) : nullptr;
      const int nf = misfitlanes(in, {drake, tau, sig, prake, r0m, err}, ws.flagged);
      for (int f = 0; f < nf; ++f) ws.flags.push_back({j, ws.flagged[f] + 1, p});
    }
  }
  if (cs.icalc >= 3) {
    for (int p = cs.p1; p <= cs.p2; ++p) {
      float* prake = layer(j, c.kprake(p));
      moducr(prake, prake, anglerad.pi2o1, cs.nfs);
    }
  }
}

bool rakerangemissing() { return fsinvblk.iftm2inv == 3 && !fsblk1.lfserak; }

void rakerangebox() {
  const int k = fsinvblk.iftm2inv;
  warninghead(id_sttonfs);
  wito({"inversion parameters:"});
  rakerangestatus(k);
  wito({"==>INCORRECT DATA TYPE"});
  wito({"==>USING STANDARD RAKE ERROR INSTEAD"});
  warningtail00();
}

// The individual errors of tensor j: the plane choice, then the kind.
void individualerrors(const callset& cs, int j) {
  if (errorsinpass(cs)) return;
  const auto& c = fsxsttblk;
  const int n = cs.nfs;
  float* err = layer(j, c.kerror);
  const float* d1 = layer(j, c.kdrake(1));
  const float* dn = layer(j, c.kdrake(cs.nmult));
  switch (cs.ifp) {
    case 1:
    case 2:
      std::copy(layer(j, c.kdrake(cs.ifp)), layer(j, c.kdrake(cs.ifp)) + n, err);
      break;
    case 3:
      for (int i = 0; i < n; ++i) err[i] = 0.5f * (d1[i] + dn[i]);
      break;
    default:
      for (int i = 0; i < n; ++i) err[i] = d1[i] < dn[i] ? d1[i] : dn[i];
      break;
  }
  const int kind = fsinvblk.iftm2inv;
  if (kind == 2) {
    for (int i = 0; i < n; ++i) err[i] = err[i] < 90.0f ? 0.0f : drakeopposite;
  } else if (kind == 3) {
    if (!fsblk1.lfserak) {
      rakerangebox();
      return;
    }
    const float* half = fsblk1.rfs.col(fsblk1.jfsacol(fsblk1.iverak));
    for (int i = 0; i < n; ++i) {
      const float v = err[i] - deg(half[i]);
      err[i] = v < 0.0f ? 0.0f : v;
    }
  }
}

float& fitmeasure(int j) { return sttblk1.rstt(j, sttblk1.jsttacol(sttblk1.ivftm)); }

// The global error of tensor j from its individual errors, correcting the
// number of data and the kind of global error when they are out of range.
// order receives the ascending order of the errors when only the best count.
void globalerror(const callset& cs, int j, int* order) {
  auto& s = fsinvblk;
  const int n = cs.nfs;
  const float* err = layer(j, fsxsttblk.kerror);
  for (;;) {
    float g = 0.0f;
    const int kind = s.iftmg2inv;
    if (s.nbfs2inv > n) {
      errorhead(id_sttonfs);
      wito({"total nb of data =", fint(n, 6)});
      wito({"nb of data to invert =", fint(s.nbfs2inv, 6)});
      s.nbfs2inv = n;
      wito({"==> reset nb of data to invert =", fint(s.nbfs2inv, 6)});
      errortail00();
      continue;
    }
    const int nb = s.nbfs2inv;
    const bool sorted = nb < n;
    if (sorted) ranind(n, err, order);
    auto value = [&](int k) { return sorted ? err[order[k] - 1] : err[k]; };
    if (kind == 1) {
      for (int k = 0; k < nb; ++k) g = g + value(k);
    } else if (kind == 2) {
      for (int k = 0; k < nb; ++k)
        if (value(k) > g) g = value(k);
    } else {
      errorhead(id_sttonfs);
      wito({"global error index =", fint(kind, 4)});
      s.iftmg2inv = 1;
      wito({"==> reset global error index =", fint(s.iftmg2inv, 4)});
      errortail00();
      continue;
    }
    if (kind == 1 && nb > 0) g = g / static_cast<float>(nb);
    fitmeasure(j) = g;
    return;
  }
}

// The global errors of tensors j1..j2 (at most groupsize) over all their
// data, summed side by side: each sum still runs over the data in order.
void globalerrorsall(const callset& cs, int j1, int j2) {
  const int n = cs.nfs;
  const float* e[groupsize];
  for (int t = 0; t < groupsize; ++t) e[t] = layer(std::min(j1 + t, j2), fsxsttblk.kerror);
  float g[groupsize] = {};
  if (fsinvblk.iftmg2inv == 1) {
    for (int i = 0; i < n; ++i) {
      g[0] = g[0] + e[0][i];
      g[1] = g[1] + e[1][i];
      g[2] = g[2] + e[2][i];
      g[3] = g[3] + e[3][i];
      g[4] = g[4] + e[4][i];
      g[5] = g[5] + e[5][i];
      g[6] = g[6] + e[6][i];
      g[7] = g[7] + e[7][i];
    }
    if (n > 0)
      for (float& x : g) x = x / static_cast<float>(n);
  } else {
    for (int i = 0; i < n; ++i)
      for (int t = 0; t < groupsize; ++t)
        if (e[t][i] > g[t]) g[t] = e[t][i];
  }
  for (int j = j1; j <= j2; ++j) fitmeasure(j) = g[j - j1];
}

void run(int it1, int it2, int icalc, bool plain) {
  if (!fsblk1.lfsadri) {
    typebox(fsblk2.typfsnam(fsblk1.itypfs), fsblk1.idtypfs(fsblk1.itypfs), "NEED FAULT + SLIP DATA");
    return;
  }
  if (!sttblk1.lsttsir0) {
    typebox(sttblk2.typsttnam(sttblk1.itypstt), sttblk1.idtypstt(sttblk1.itypstt), "NEED R0 + AXIS DATA");
    return;
  }
  callset cs{};
  cs.icalc = icalc >= 2 && icalc <= 4 ? icalc : 1;
  cs.nfs = fsblk1.nfs;
  cs.nmult = std::clamp(fsblk1.nmultfs, 1, 2);
  cs.ifp = fsinvblk.ifp2inv >= 1 && fsinvblk.ifp2inv <= mfp2invok ? fsinvblk.ifp2inv : 1;
  if (cs.ifp >= 2 && cs.nmult < 2) cs.ifp = 1;
  cs.plain = plain;
  if (cs.icalc == 1 && cs.ifp <= 2) {
    cs.p1 = cs.p2 = cs.ifp;
  } else {
    cs.p1 = 1;
    cs.p2 = cs.nmult;
  }
  namefitmeasure(cs.ifp);
  if (it2 < it1) return;
  if (!plain) fillsoa(cs);
  const int nthreads = sys::threadcount();
  makespaces(nthreads);
  int* lastorder = fsblk1.ifs.col(jifsorder);
  // The first tensor alone: its error stage may correct the settings, and
  // its boxes come at once.
  workspace& ws0 = *spaces[0];
  planelayers(cs, it1, ws0);
  cosineboxes(ws0.flags);
  individualerrors(cs, it1);
  globalerror(cs, it1, lastorder);
  if (rakerangemissing()) {
    // The rake-range warning comes for every tensor: one thread, in order.
    for (int j = it1 + 1; j <= it2; ++j) {
      planelayers(cs, j, ws0);
      cosineboxes(ws0.flags);
      individualerrors(cs, j);
      globalerror(cs, j, lastorder);
    }
    return;
  }
  // Then groups, whose error stages print nothing, spread over the threads.
  const int first = it1 + 1;
  const int ngroups = (it2 - first + groupsize) / groupsize;
  const auto& s = fsinvblk;
  const bool sideby = s.nbfs2inv == cs.nfs && (s.iftmg2inv == 1 || s.iftmg2inv == 2);
  sys::parallelfor(ngroups, [&](int w, int g) {
    workspace& ws = *spaces[w];
    const int j1 = first + g * groupsize;
    const int j2 = std::min(it2, j1 + groupsize - 1);
    for (int j = j1; j <= j2; ++j) {
      planelayers(cs, j, ws);
      individualerrors(cs, j);
    }
    if (sideby) {
      globalerrorsall(cs, j1, j2);
    } else {
      for (int j = j1; j <= j2; ++j) globalerror(cs, j, ws.order);
    }
  });
  // What one thread would leave: the order of the last tensor's errors.
  if (!sideby && it2 > it1) ranind(cs.nfs, layer(it2, fsxsttblk.kerror), lastorder);
  std::vector<flagrow>& flags = ws0.flags;
  for (int w = 1; w < nthreads; ++w) flags.insert(flags.end(), spaces[w]->flags.begin(), spaces[w]->flags.end());
  cosineboxes(flags);
}

}  // namespace

void sttonfs2(int it1, int it2, int icalc) { run(it1, it2, icalc, false); }
void sttonfs2plain(int it1, int it2, int icalc) { run(it1, it2, icalc, true); }

}  // namespace qel
