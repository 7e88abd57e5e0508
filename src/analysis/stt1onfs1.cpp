// One fault-slip datum (its active plane) under one stress tensor against
// the stress ratio R: the coefficients of the reduced traction t(R) = a - R b
// in the plane's frame (e1 slip, e2, e3 normal), and the page of predicted
// rake, s0 to activate and either the stresses or the shear fan and Mohr
// path for 100 values of R from 0 to 1. Angles in radians.
#include <cmath>
#include <string>

#include "analysis/fsnx1stanalyse1.h"
#include "analysis/fsxsttanalysepages.h"
#include "fault/fstype.h"
#include "general/boxes.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "math/angles.h"
#include "math/matrix3.h"
#include "plot/attrib.h"
#include "plot/axes/axismodel.h"
#include "plot/axes/box.h"
#include "plot/subplot.h"
#include "plot/symbols.h"
#include "plot/usdraw.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/spfsadri.h"
#include "stress/srepmohr.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {
namespace {

constexpr procid id_stt1onfs1{"stt1onfs1", "2.5", "14-05-2009"};
constexpr int iaxfre1 = 1, iaxr0 = 5, iaxs0 = 6, iaxrak1 = 12;   // standard axes
constexpr int sub_faults = 3, sub_tensor = 6, sub_fan = 2, sub_tau = 8, sub_sn = 11, sub_mohr = 11;
constexpr int sub_rake = 7, sub_s0 = 10;
constexpr int tablewidth = 38;
constexpr int rakemark = -4;                    // filled 4-gon at the observed rake
constexpr int just_below = -10, just_leftmid = -5;

void select(int isub) { ssubplot(isub, mode_caller); }

void wrongtype(std::string_view name, int id, std::string_view need) {
  warninghead(id_stt1onfs1);
  wito({"Data name =", name});
  wito({"Data ID   =", fint(id, 4)});
  wito({"INCORRECT DATA TYPE"});
  wito({need});
  wito({"===> EXITING WITHOUT ACTION"});
  warningtail00();
}

// Axis 1 as a stress axis from 0 to top, annotated every 0.05.
void stressaxis(float top, std::string_view label) {
  float u1 = 0.0f, u2 = top, w1 = 0.0f, w2 = top, wd = 0.05f, wsiz = 0.5f;
  ftext<axislablen> lab(label);
  int ndig = 1, nsint = 5, nblab = 2;
  s1axis1(u1, u2, w1, w2, wd, wsiz, lab, ndig, nsint, nblab, iaxfre1, mode_caller);
}

// Box of R (axis 5) against axis 1, Y fixed at 0..top.
void stressbox(int isub, float top, const float* r, const float* y) {
  select(isub);
  int ix = iaxr0, iy = iaxfre1;
  s1bx2ax(ix, iy, 1, mode_caller);
  float u1 = 0, u2 = 0;
  g1axbd(u1, u2, iaxr0);
  panelwindow(u1, u2, 0.0f, top, -1);
  d1bx2d(1);
  usline(r, y, mval);
}

}  // namespace

void stt1coef(const float* eg, const float* sg, farr<float, 3>& a, farr<float, 3>& b) {
  float ge[9], se[9];
  mtrans(ge, eg);
  m33x33(se, ge, sg);
  // se(i, k) = e_i . S_k; column-major.
  const auto s = [&se](int i, int k) { return se[(k - 1) * 3 + (i - 1)]; };
  for (int i = 1; i <= 3; ++i) {
    b(i) = s(i, 2) * s(3, 2);
    a(i) = s(i, 1) * s(3, 1) + b(i);
  }
}

void stt1sample(const farr<float, 3>& a, const farr<float, 3>& b, float rakeobs, float mu, stt1curves& c) {
  for (int j = 1; j <= mval; ++j) {
    const int q = j - 1;
    const float r = static_cast<float>(j - 1) / static_cast<float>(mval - 1);
    c.r[q] = r;
    c.t1[q] = a(1) - r * b(1);
    c.t2[q] = a(2) - r * b(2);
    c.t3[q] = a(3) - r * b(3);
    c.tau[q] = std::sqrt(c.t1[q] * c.t1[q] + c.t2[q] * c.t2[q]);
    c.rake[q] = rakeobs - panglerad(c.t1[q], c.t2[q]);
    c.s0[q] = s0activ(c.tau[q], c.t3[q], mu);
  }
  moducr(c.rake, c.rake, rad(360.0f), mval);
}

void stt1onfs1(int ifs01, int ist01, int iplot, int, float tp0, int) {
  const fsblk1_t& f = fsblk1;
  sttblk1_t& t = sttblk1;
  if (!f.lfsadri) {
    wrongtype(fsblk2.typfsnam(f.itypfs).view(), f.idtypfs(f.itypfs), "NEED FAULT + SLIP DATA");
    return;
  }
  if (!t.lsttsir0) {
    wrongtype(sttblk2.typsttnam(t.itypstt).view(), t.idtypstt(t.itypstt), "Si AXIS + R0 REQUIRED");
    return;
  }
  const int p = f.imultfs;
  const int jazi = f.jfsacol(f.ivazi(p)), jdip = f.jfsacol(f.ivdip(p)), jrak = f.jfsacol(f.ivrak(p));
  const int jind = f.jfsacol(f.ivind);
  const float rakeobs = f.rfs(ifs01, jrak);
  farr<int, 3> jazs{}, jpls{};
  for (int k = 1; k <= 3; ++k) {
    jazs(k) = t.jsttacol(t.ivazstt(k));
    jpls(k) = t.jsttacol(t.ivplstt(k));
  }
  const int jr0 = t.jsttacol(t.ivr0);

  if (iplot == 1 || iplot == 2) {
    int itype = fsplot_faultslip;
    int pair[2] = {0, 4};
    spfsadri(itype, sub_faults, pair, 1, f.rfs.col(jazi, ifs01), f.rfs.col(jdip, ifs01), f.rfs.col(jrak, ifs01),
             f.ifs.col(jind, ifs01), 1, fsblk2.titlefs.view(), fsblk2.filefs.view(), mode_caller);
    srepstereo0(stereo_clearcorners);
    tensoraxesnet(sub_tensor, ist01, jazs, jpls, jr0, true);
  }

  farr<float, 3> a{}, b{};
  stt1coef(&f.egfs(p)(1, 1, ifs01), &t.sgstt(1, 1, ist01), a, b);
  rule(tablewidth);
  wito({"|i|" + sys::fA("ai", 6) + "|" + sys::fA("bi", 6) + "|"});
  for (int i = 1; i <= 3; ++i) wito({"|" + fint(i, 1) + "|" + freal(a(i), 6, 3) + "|" + freal(b(i), 6, 3) + "|"});
  rule(tablewidth);

  stt1curves c{};
  stt1sample(a, b, rakeobs, tp0, c);

  // Predicted rake against R, the observed rake marked at both ends.
  select(sub_rake);
  {
    ftext<axislablen> lab("Rake");
    s1axlabel(lab, iaxrak1, mode_caller);
  }
  boxpanel(iaxr0, iaxrak1, -1);
  usline(c.r, c.rake, mval);
  int symb0 = 0;
  ssymboltype(symb0, mode_stored);
  int mark = rakemark;
  ssymboltype(mark, mode_caller);
  const float xm[2] = {-0.1f, 1.1f}, ym[2] = {rakeobs, rakeobs};
  ussymbol(xm, ym, 2);
  ssymboltype(symb0, mode_caller);

  select(sub_s0);
  boxpanel(iaxr0, iaxs0, -1);
  usline(c.r, c.s0, mval);

  if (iplot == 1) {
    stressaxis(0.5f, "tau_r");
    stressbox(sub_tau, 0.5f, c.r, c.tau);
    stressaxis(1.0f, "sn_r");
    stressbox(sub_sn, 1.0f, c.r, c.t3);
  } else if (iplot == 2) {
    // The plane seen with e1 down and e2 right, shear vectors doubled.
    select(sub_fan);
    const float hx[2] = {-0.5f, 0.5f}, hy[2] = {0.0f, 0.0f};
    usline(hx, hy, 2);
    usline(hy, hx, 2);
    int just = just_below;
    stextalign(just, mode_caller);
    ustext2(0.0f, -1.05f, "e1");
    just = just_leftmid;
    stextalign(just, mode_caller);
    ustext2(1.05f, 0.0f, "e2");
    const float fx[4] = {0.0f, 2.0f * c.t2[0], 2.0f * c.t2[mval - 1], 0.0f};
    const float fy[4] = {0.0f, -2.0f * c.t1[0], -2.0f * c.t1[mval - 1], 0.0f};
    uspolygon(fx, fy, 4);

    select(sub_mohr);
    panelwindow(0.0f, 1.0f, 0.0f, 0.5f, 1);
    repmohr2(t.rstt(ist01, jr0));
    usline(c.t3, c.tau, mval);
  }
}

}  // namespace qel
