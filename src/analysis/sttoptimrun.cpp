// One optimisation run: each tensor t of rows it01..it02 gets n trial rows
// after the appended results, the scanned parameter stepping across its
// range (both ends tried) and the other three copied from t; one kernel call
// rates the scan, and the strictly best trial, or t itself, becomes result
// row nstt + (t - it01) + 1. Radians in memory, errors in degrees.
#include <algorithm>
#include <string>

#include "analysis/sfsinv4.h"
#include "analysis/sttonfs2.h"
#include "analysis/sttoptim.h"
#include "analysis/sttoptimpage.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "math/angles.h"
#include "math/euler.h"
#include "stress/sg2ap2.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {

namespace {


constexpr int rowdigits = 4;   // digits of a row number in a label

std::string_view literal(int irep) {
  switch (irep) {
    case optim_theta: return "Theta optimized ";
    case optim_phi: return "Phi optimized ";
    case optim_psi: return "Psi optimized ";
    default: return "r0 optimized ";
  }
}

float& cell(int i, int j) { return sttblk1.rstt(i, j); }

// Every real column of the tensor's orientation and shape, and its matrix.
void copyrow(int to, int from) {
  const sttoptimvis_t& v = sttoptimvis;
  sttblk1_t& b = sttblk1;
  for (int j : {v.jr0, v.jtheta, v.jphi, v.jpsi, v.jftm}) cell(to, j) = cell(from, j);
  for (int k = 1; k <= 3; ++k) {
    cell(to, v.jazs(k)) = cell(from, v.jazs(k));
    cell(to, v.jpls(k)) = cell(from, v.jpls(k));
    for (int l = 1; l <= 3; ++l) b.sgstt(l, k, to) = b.sgstt(l, k, from);
  }
}

// The trial rows q0..q0+n-1 of tensor t.
void filltrials(int irep, int t, int q0, int n, float step) {
  const sttoptimvis_t& v = sttoptimvis;
  sttblk1_t& b = sttblk1;
  const int js = optcolumn(irep);
  for (int k = 0; k < n; ++k) {
    const int q = q0 + k;
    if (irep == optim_r0) copyrow(q, t);
    for (int j : {v.jr0, v.jtheta, v.jphi, v.jpsi}) cell(q, j) = cell(t, j);
    cell(q, js) = sttoptimvalue(irep, step, k);
  }
  if (irep == optim_r0) return;
  eu2se231(&b.sgstt(1, 1, q0), b.rstt.col(v.jtheta, q0), b.rstt.col(v.jphi, q0), b.rstt.col(v.jpsi, q0), n,
           mstt + 1 - q0);
  sg2ap2(q0, q0 + n - 1);
}

void writeresult(int t, int w, int r, std::string_view title) {
  const sttoptimvis_t& v = sttoptimvis;
  sttblk1_t& b = sttblk1;
  copyrow(r, w);
  b.istt(r, v.jidstt) = r;
  sttblk2.cstt(r, v.jlabstt) = sttoptimlabel(t, title);
  for (int j = 1; j <= b.nccstt; ++j) {
    const int c = b.jsttacol(b.ivccstt(j));
    cell(r, c) = cell(t, c);
  }
}

void summary(int n, int nstt0) {
  wito({"TENSORS OPTIMISATION DONE"});
  wito({"TRIED TENSORS:", fint(n, 4)});
  wito({"SAVED TENSORS INITIAL:", fint(nstt0, 4)});
  wito({"              FINAL  :", fint(sttoptimvis.ntsave1, 4)});
  menutail();
}

}  // namespace

int optcolumn(int irep) {
  const sttoptimvis_t& v = sttoptimvis;
  switch (irep) {
    case optim_theta: return v.jtheta;
    case optim_phi: return v.jphi;
    case optim_psi: return v.jpsi;
    default: return v.jr0;
  }
}

float sttoptimstep(int irep, int n) {
  float span = 1.0f;
  if (irep == optim_theta) span = anglerad.pi2o1;
  else if (irep == optim_phi) span = anglerad.pi1o2;
  else if (irep == optim_psi) span = anglerad.pi1o1;
  return span / static_cast<float>(n - 1);
}

float sttoptimvalue(int irep, float step, int k) {
  const float x = step * static_cast<float>(k);
  return irep == optim_psi ? x - anglerad.pi1o2 : x;
}

int sttoptimwinner(int t, int q0, int q1) {
  const int j = sttoptimvis.jftm;
  int w = t;
  float best = cell(t, j);
  for (int q = q0; q <= q1; ++q) {
    if (best > cell(q, j)) {
      best = cell(q, j);
      w = q;
    }
  }
  return w;
}

std::string sttoptimlabel(int t, std::string_view title) {
  std::string s = "#" + intgtext(t, rowdigits) + " " + std::string(trimmed(title));
  if (s.size() > static_cast<std::size_t>(lcstt)) s.resize(lcstt);
  return s;
}

void sttoptimrun(int irep) {
  sttoptimvis_t& v = sttoptimvis;
  sttblk1_t& b = sttblk1;
  const sttoptimblk_t& s = sttoptimcom;
  ftext<optimtitlelen> globerr;
  ftext<16> dataerr;
  rfsinv1(globerr, dataerr);
  std::string t0 = std::string(literal(irep)) + std::string(trimmed(globerr.view()));
  ftext<optimtitlelen> title(t0);
  submenuhead(id_sttoptim);
  const bool plots = s.ipld != 0;
  if (plots) optpageaxes(irep);
  sttonfs2(v.it01, v.it02, 1);
  const int n = v.nttry1;
  const int q0 = v.ntsave1 + 1, q1 = v.ntsave1 + n;
  const float step = sttoptimstep(irep, n);
  const int nstt0 = b.nstt;
  for (int t = v.it01; t <= v.it02; ++t) {
    if (plots) optpageframe(irep, t == v.it01, title.view());
    filltrials(irep, t, q0, n, step);
    sttonfs2(q0, q1, 1);
    const int w = sttoptimwinner(t, q0, q1);
    const int r = nstt0 + (t - v.it01) + 1;
    writeresult(t, w, r, title.view());
    if (plots) optpageplots(irep, t, r, q0, n);
    opttable(t, r, w != t);
  }
  summary(n, nstt0);
  b.nstt = v.ntsave1;
  v.ntsave1 = b.nstt + v.it02 - v.it01 + 1;
}

}  // namespace qel
