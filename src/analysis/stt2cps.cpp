// Conjugate and nodal planes of stress tensors. With a = pi/4 - phi/2
// (conjugate) or pi/4 (nodal), c = cos a, s = sin a and the axes S1, S2, S3
// of a tensor, plane 1 has slip c S1 - s S3, second axis S2, normal
// s S1 + c S3; plane 2 slip c S1 + s S3, second axis -S2, normal s S1 - c S3:
// EG = SG Y(a) and SG Y'(a). The traction of diag(1, 1 - r0, 0) on either
// plane is s S1, whose shear part s c (slip) points along the slip.
#include "analysis/stt2cps.h"

#include <algorithm>
#include <cmath>

#include "fault/egfs.h"
#include "fault/fsstatus.h"
#include "fault/fstype.h"
#include "fault/sfs.h"
#include "general/boxes.h"
#include "general/console.h"
#include "general/conv.h"
#include "general/dialog.h"
#include "general/mode.h"
#include "general/runinfo.h"
#include "math/angles.h"
#include "math/euler.h"
#include "math/matrix3.h"
#include "plot/attrib.h"
#include "plot/caption.h"
#include "plot/plotctl.h"
#include "plot/subplot.h"
#include "projection/stereo/dspax.h"
#include "projection/stereo/repstereo.h"
#include "projection/stereo/sdspaxsymb.h"
#include "projection/stereo/spfsadri.h"
#include "projection/stereo/sqelplot.h"
#include "stress/sstt.h"
#include "stress/sttstatus.h"
#include "stress/stttype.h"
#include "system/fmt.h"

namespace qel {

// The settings shared by the menu, the computation and the page. loaddefaults fills them on the
// start-up modes, the menu edits them, and stt2cpscompute and convpage only read them.
stt2cpsblk stt2cpscom;

namespace {

constexpr procid id_stt2cps{"stt2cps", " 1.1", "14-05-2009"};
constexpr int idconjugate = 320;     // conjugate planes with slip
constexpr int idconjugatecc = 323;   // the same with X, Y, Z
constexpr int ncc = 3;               // coordinates carried over
constexpr int idwidth = 6;           // characters of an id in a label
constexpr float moduletext = 0.5f;   // text height of the pages, cm
constexpr int subplotpage = 16;      // the whole page, for captions
constexpr int pfnamshown = 50;       // columns of the plot-file name

// Text justifications of the captions, blanks trimmed.
constexpr int justleft = -1, justcentre = -2, justright = -3;

// Must follow every change of phi0r, or es0 keeps the planes of the old friction. Example: mu =
// 0.6 gives phi = atan 0.6 ≈ 0.540 rad, so phi1r ≈ 0.785 − 0.270 = 0.515 rad (about 29.5°).
void setfriction(stt2cpsblk& s) {
  s.phi1r = anglerad.pi1o4 - 0.5f * s.phi0r;
  yrotpair(s.es0[0], s.es0[1], s.phi1r);
}

// The nodal pair uses the fixed pi/4, so eq0 does not depend on the friction. Only es0 is rebuilt
// when mu or phi is edited.
void loaddefaults() {
  stt2cpsblk& s = stt2cpscom;
  s.tp0 = 0.6f;
  s.phi0r = std::atan(s.tp0);
  s.phi0d = deg(s.phi0r);
  setfriction(s);
  yrotpair(s.eq0[0], s.eq0[1], anglerad.pi1o4);
  convplotdefaults(s.plot);
}

int sttid() { return sttblk1.idtypstt(sttblk1.itypstt); }

void menubody() {
  const stt2cpsblk& s = stt2cpscom;
  convplotlines(s.plot);
  fsstatus(0, mode_caller);
  rule();
  wito({"FAULT DATA PARAMETERS"});
  wito({"nb that will be saved:", fint(s.ntsave1, 6)});
  wito({"plot fault id ..............54", fint(s.plot.iplidfs, 4)});
  wito({"Fault & slip symbols .......55"});
  sttstatus(0, mode_caller);
  rule();
  wito({"STRESS TENSORS PARAMETERS"});
  wito({"Initial stress tensor ......61", fint(s.istt1, 6)});
  wito({"Final   stress tensor ......62", fint(s.istt2, 6)});
  wito({"plot stress id .............64", fint(s.plot.iplidstt, 4)});
  wito({"stress axis symbol .........65"});
  convfrictionlines(s.phi0d, s.tp0);
  convcomputelines("COMPUTE CONJUGATE PLANES ..100", "COMPUTE NODAL PLANES ......110");
}

// Codes of this module: friction and range.
bool owncode(int irep) {
  stt2cpsblk& s = stt2cpscom;
  switch (irep) {
    case 5:
    case 6:
      convfriction(irep, s.tp0, s.phi0r, s.phi0d);
      setfriction(s);
      return true;
    case 61:
    // An empty set ends here with the warning box, before any prompt is posed.
    case 62:
      // A range prompt over an empty set has no answer: the box says so.
      if (convemptybox(id_stt2cps, "Number of stress tensors =", sttblk1.nstt)) return true;
      // The bounds passed are 1..min(istt2, nstt) for the first index and istt1..nstt for the
      // last, chosen so that istt1 ≤ istt2 ≤ nstt.
      if (irep == 61)
        askint(s.istt1, "initial stress tensor to use", 1, std::min(s.istt2, sttblk1.nstt));
      else
        askint(s.istt2, "final stress tensor to use", s.istt1, sttblk1.nstt);
      // The count is rebuilt after either edit. Example: istt1 = 3, istt2 = 7 gives 5 tensors.
      s.ntsave1 = s.istt2 - s.istt1 + 1;
      return true;
    default: return false;
  }
}

// Compute, then the page of all new data and the tensors used.
void computecode(int icode) {
  const stt2cpsblk& s = stt2cpscom;
  stt2cpscompute(icode);
  // The new data start at row 1, nfs having just been set to ntsave1. The tensors shown start at
  // istt1.
  if (s.plot.ipld == 1) convpage(s.plot, 1, fsblk1.nfs, s.istt1, s.ntsave1);
}

}  // namespace

// m1 is built first and copied, then the three elements of m2 are negated. m1 itself is left as
// Y(a).
void yrotpair(float* m1, float* m2, float a) {
  yrot(m1, a);
  std::copy(m1, m1 + 9, m2);
  m33(m2, 3, 1) = -m33(m2, 3, 1);
  m33(m2, 2, 2) = -m33(m2, 2, 2);
  m33(m2, 3, 3) = -m33(m2, 3, 3);
}

// se33(m, i, col, k) is element i of column col of frame k. Example: column (3e-6, 4e-6, −0.99999)
// has a horizontal part of 5e-6, below 1e-5, so it becomes (0, 0, −1). The other two columns of
// the frame are left as they are.
void snapvertical(float* m, int col, int n) {
  for (int k = 1; k <= n; ++k) {
    float& z = se33(m, 3, col, k);
    if (std::hypot(se33(m, 1, col, k), se33(m, 2, col, k)) < verticaltol) {
      se33(m, 1, col, k) = 0.0f;
      se33(m, 2, col, k) = 0.0f;
      z = z < 0.0f ? -1.0f : 1.0f;
    }
  }
}

// intg2char reports in nchar how many of the idwidth characters it wrote. Only those are appended,
// so padding of c never reaches the label.
std::string convlabel(std::string_view prefix, int id) {
  ftext<idwidth> c;
  int nchar = 0;
  intg2char(c, nchar, idwidth, id);
  return std::string(prefix) + std::string(c.view().substr(0, static_cast<std::size_t>(nchar)));
}

// The order matters. The type is set first, then its columns are named. The frames are written,
// then normalised and converted to strike, dip and rake. nfs is set last, once every row 1..n is
// written. Rows of the old fault-slip set beyond n are no longer counted.
void stt2cpscompute(int icode) {
  const stt2cpsblk& s = stt2cpscom;
  const sttblk1_t& b = sttblk1;
  const sttblk2_t& bt = sttblk2;
  fsblk1_t& f = fsblk1;
  fsblk2_t& ft = fsblk2;
  // Any code other than code_pbt computes the conjugate planes.
  const bool nodal = icode == code_pbt;
  const int n = s.ntsave1;

  int idnew = b.nccstt == ncc ? idconjugatecc : idconjugate;
  fstype(idnew, mode_caller);
  const int jind = f.jfsacol(f.ivind);
  const int jlabfs = f.jfsacol(f.ivfslabel);
  ft.ifscolnam(jind) = "ID";
  ft.cfscolnam(jlabfs) = "label";
  for (int k = 1; k <= 2; ++k) {
    const std::string nk = std::to_string(k);
    ft.rfscolnam(f.jfsacol(f.ivazi(k))) = "Strike_" + nk;
    ft.rfscolnam(f.jfsacol(f.ivdip(k))) = "Dip_" + nk;
    ft.rfscolnam(f.jfsacol(f.ivrak(k))) = "Rake_" + nk;
  }
  // All real, integer and character columns of the new type are declared in use.
  f.ncolrfs = f.nvarfs;
  f.ncolifs = f.nvaifs;
  f.ncolcfs = f.nvacfs;

  submenuhead(id_stt2cps);
  wito({nodal ? "Computing: EQ = QG*ES" : "Computing: EG = SG*ES"});
  const int jidstt = b.jsttacol(b.ivsttid);
  const std::string_view prefix = nodal ? "NP<-PBT." : "Cj<-st.";
  for (int i = 1; i <= n; ++i) {
    // Datum i comes from tensor istt1 + i − 1. Example: with istt1 = 3, datum 1 is tensor 3.
    const int j = s.istt1 + i - 1;
    for (int k = 1; k <= 2; ++k) {
      const float* m = nodal ? s.eq0[k - 1] : s.es0[k - 1];
      // EG = SG·ES (or SG·EQ): the plane frame, given in the axis frame, is carried into
      // North-East-Down by the tensor's axis frame.
      m33x33(&f.egfs(k)(1, 1, i), &b.sgstt(1, 1, j), m);
    }
    // Each datum keeps its tensor's id, both as the ID and inside the label.
    f.ifs(i, jind) = b.istt(j, jidstt);
    ft.cfs(i, jlabfs) = convlabel(prefix, b.istt(j, jidstt));
  }
  ft.titlefs = std::string(nodal ? "Nodal_plane_from_" : "Conjugate_from_") +
               std::string(trimmed(bt.filestt));
  wito({nodal ? "Computing: EQ -> Strike, dip, rake" : "Computing: EG -> Strike, dip, rake"});
  wito({"Normalizing:"});
  wito({"  e3 down"});
  wito({"  strike in [0,2pi["});
  wito({"  dip    in [0,pi/2]"});
  wito({"  rake   in ]-pi,pi]"});
  for (int k = 1; k <= 2; ++k) {
    wito({"Plane #", fint(k, 4)});
    float* eg = &f.egfs(k)(1, 1, 1);
    // Each frame is normalised in place, over all n data of plane k, before its near-vertical
    // normals are snapped. egfs2sdr then reads the final frames.
    eg2eg3up(eg, eg, n, mfs);
    snapvertical(eg, 3, n);
    egfs2sdr(k, 1, n);
  }
  if (b.nccstt == ncc) {
    for (int c = 1; c <= ncc; ++c) {
      const int jf = f.jfsacol(f.ivccfs(c));
      const int js = b.jsttacol(b.ivccstt(c));
      // X, Y, Z of tensor istt1 + i − 1 go to datum i, the same pairing as the frames.
      for (int i = 1; i <= n; ++i) f.rfs(i, jf) = b.rstt(s.istt1 + i - 1, js);
    }
  }
  ft.filefs = "None_Generated";
  f.nfs = n;
  convdone("CONJUGATE PLANES COMPUTED", "NB OF FAULT & SLIP DATA SAVED :", n,
           "new fault+slip data file name :", ft.filefs, "new fault+slip data title:", ft.titlefs);
}

// Modes that load defaults only initialise. Every other mode requires stress axes, then resets the
// range to the whole set on each visit.
void stt2cps(int intera) {
  stt2cpsblk& s = stt2cpscom;
  if (loadsdefaults(intera)) {
    convinit(id_stt2cps);
    loaddefaults();
    return;
  }
  if (!sttblk1.lsttsi) {
    convtypebox(id_stt2cps, sttblk2.typsttnam(sttblk1.itypstt), sttid(), 6, "NEED STRESS AXIS DATA");
    return;
  }
  // With an empty set, istt2 and ntsave1 are 0. Codes 61 and 62 then show only the empty-set box.
  s.istt1 = 1;
  s.istt2 = sttblk1.nstt;
  s.ntsave1 = sttblk1.nstt;
  conventer(id_stt2cps, s.plot, menubody, owncode, computecode);
}

namespace {

// The text height of the pages, set on entering or opening the plot file.
void convtextin(float& rsave) {
  // Without an open plot file nothing is saved or changed. rsave keeps its previous value.
  if (!iocom.lop) return;
  stextsize(rsave, mode_stored);
  float h = moduletext;
  stextsize(h, mode_caller);
}

// The plot file before the action of a code: 20 closes it; 30 opens it
// (only a warning when open); 100 and 110 with ipld 1 open it or ask for
// the next page. Each opening here saves the text height and sets 0.5 cm.
void convplotfile(int icode, convplot& p) {
  // draws is true only for codes 100 and 110 when the result page is wanted.
  const bool draws = (icode == code_optimal || icode == code_pbt) && p.ipld == 1;
  if (icode == 20) {
    plend();
  } else if (iocom.lop) {
    // An already open file gets a fresh page before the next result page is drawn on it.
    if (draws) newpage();
    if (icode == 30) plinit(p.pfnam, mode_stored_menu);
  } else if (icode == 30 || draws) {
    // A newly opened file has the caller's text height saved in rsave1 and the page height set to
    // 0.5 cm. convrun restores rsave1 on leaving.
    plinit(p.pfnam, mode_stored_menu);
    convtextin(p.rsave1);
  }
}

// ion = 1 switches the label on in the given corner slot.
void cornerlabel(std::string_view text, int slot) {
  ftext<stereolabellen> t(text);
  int ion = 1;
  srepstereolabel1(t, ion, slot, mode_caller);
}

}  // namespace

// ---- Pieces shared with the optimal-stress converter ----

void convinit(const procid& id) {
  submenuhead(id);
  wito({"INITIALIZING PARAMETERS"});
}

// The text height is saved before the menu runs, so that convrun's exit can give it back.
void conventer(const procid& id, convplot& p, void (*body)(), bool (*own)(int), void (*compute)(int)) {
  convtextin(p.rsave1);
  ssubinfo(id, 0, mode_caller);
  srepstereo0(mode_defaults);
  convrun(id, p, body, own, compute);
}

void convdone(std::string_view what, std::string_view nblabel, int n, std::string_view filelabel,
              std::string_view filenam, std::string_view titlelabel, std::string_view title) {
  rule();
  wito({what});
  rule();
  wito({nblabel, fint(n, 6)});
  wito({filelabel, trimmed(filenam)});
  wito({titlelabel, trimmed(title)});
  menutail();
}

void convfrictionlines(float phi0d, float tp0) {
  rule();
  wito({"COMPUTATION PARAMETERS"});
  wito({"friction angle in deg .......5", freal(phi0d, 6, 3)});
  wito({"friction coefficient ........6", freal(tp0, 6, 3)});
}

// isubplt(1..3) holds the planes, poles and slips nets and maps them to subplots 3, 2, 1.
// isubplt(4..6) holds S1, S2, S3 and maps them to 6, 5, 4. pfnam and rsave1 are not touched.
void convplotdefaults(convplot& p) {
  p.ipld = 1;
  p.iplidfs = 1;
  p.iplidstt = 1;
  const int sub[6] = {3, 2, 1, 6, 5, 4};
  for (int k = 1; k <= 6; ++k) p.isubplt(k) = sub[k - 1];
  p.plotnam(1) = "S1";
  p.plotnam(2) = "S2";
  p.plotnam(3) = "S3";
}

// Each pass redraws the head. The module's own codes are tried first, so a module can take any
// code number before the shared ones.
void convrun(const procid& id, convplot& p, void (*body)(), bool (*own)(int), void (*compute)(int)) {
  for (;;) {
    submenuhead(id);
    if (level2()) body();
    const int irep = yourchoice1();
    if (irep == code_exit) {
      if (iocom.lop) stextsize(p.rsave1, mode_caller);
      return;
    }
    if (!own(irep)) {
      switch (irep) {
        case 10:
        case 11:
        case 15: pagesetup(irep); break;
        case 14: askint(p.ipld, "whether to plot computation results (0/1)", 0, 1); break;
        case 54: askint(p.iplidfs, "whether to plot fault id number (0/1)", 0, 1); break;
        case 55: sfs(mode_stored_menu); break;
        case 64: askint(p.iplidstt, "whether to plot stress id number (0/1)", 0, 1); break;
        case 65: sstt(mode_stored_menu); break;
        default: break;
      }
    }
    // Runs for every answer, own codes included. Compute comes after it, so the file is open or on
    // a new page before the result is drawn.
    convplotfile(irep, p);
    if (irep == code_optimal || irep == code_pbt) compute(irep);
  }
}

void convplotlines(const convplot& p) {
  rule();
  wito({"PLOT PARAMS"});
  wito({"plot file name     :", sys::fA(p.pfnam, pfnamshown)});
  wito({"modify unit conversions ....10"});
  wito({"modify projection ..........11"});
  wito({"plot results ...............14", fint(p.ipld, 4)});
  wito({"modify plot params .........15"});
  wito({"close file = end plot ......20"});
  wito({"open plot file  ............30"});
}

void convcomputelines(std::string_view l100, std::string_view l110) {
  rule();
  wito({l100});
  wito({l110});
  rule();
  wito({"EXIT .......................99"});
  menutail();
}

void convtypebox(const procid& id, std::string_view typnam, int idtyp, int w, std::string_view need) {
  warninghead(id);
  wito({"Data name =", typnam});
  wito({"Data ID   =", fint(idtyp, w)});
  wito({"INCORRECT DATA TYPE"});
  wito({need});
  wito({"===> EXITING WITHOUT ACTION"});
  warningtail00();
}

// A count of zero or less counts as empty.
bool convemptybox(const procid& id, std::string_view what, int count) {
  if (count >= 1) return false;
  warninghead(id);
  wito({what, fint(count, 6)});
  wito({"==> NO RANGE TO CHOOSE"});
  warningtail00();
  return true;
}

// Any code other than 5 is taken as the coefficient. Example: phi = 30° gives 0.524 rad and mu =
// tan 0.524 ≈ 0.577. The reverse, mu = 0.6, gives phi ≈ 30.96°.
void convfriction(int icode, float& tp0, float& phi0r, float& phi0d) {
  if (icode == 5) {
    askreal(phi0d, "friction angle in degrees in [0,90]");
    phi0r = rad(phi0d);
    tp0 = std::tan(phi0r);
  } else {
    askreal(tp0, "friction coefficient");
    phi0r = std::atan(tp0);
    phi0d = deg(phi0r);
  }
}


void convpage(const convplot& p, int i0, int nf, int j0, int nt) {
  const fsblk1_t& f = fsblk1;
  const fsblk2_t& ft = fsblk2;
  const sttblk1_t& b = sttblk1;
  const sttblk2_t& bt = sttblk2;
  int isub = subplotpage;
  ssubplot(isub, mode_caller);
  int jsave = 0;
  // The current alignment is saved, so the three captions can be centred, left- and right-aligned
  // and the caller's alignment restored at 655.
  stextalign(jsave, mode_stored);
  int j = justcentre;
  stextalign(j, mode_caller);
  cmplotruninfo0(10.5f, 28.0f, mode_caller);
  j = justleft;
  stextalign(j, mode_caller);
  cmplotdatainfo0("FAULT", ft.typfsnam(f.itypfs), ft.filefs, ft.titlefs, f.nfs, 2.0f, 28.0f, mode_caller);
  j = justright;
  stextalign(j, mode_caller);
  cmplotdatainfo0("STRESS TENSOR", bt.typsttnam(b.itypstt), bt.filestt, bt.titlestt, b.nstt, 19.0f, 28.0f,
                  mode_caller);
  stextalign(jsave, mode_caller);

  const int ip = f.imultfs;
  // Each column pointer starts at row i0, so every net reads nf consecutive data from there.
  auto fcol = [&](int iv) { return f.rfs.col(f.jfsacol(iv), i0); };
  for (int kind = fsplot_faultslip; kind <= fsplot_slips; ++kind) {
    int itype = kind;
    // Net kind uses the symbol pair beginning at isymbfs(2·kind − 1) and the subplot
    // isubplt(kind).
    spfsadri(itype, p.isubplt(kind), &fsblk1.isymbfs(2 * kind - 1), p.iplidfs, fcol(f.ivazi(ip)),
             fcol(f.ivdip(ip)), fcol(f.ivrak(ip)), f.ifs.col(f.jfsacol(f.ivind), i0), nf, ft.titlefs,
             ft.filefs, mode_caller);
  }

  srepstereo0(stereo_clearcorners);
  cornerlabel(bt.filestt, slot_upleft);
  cornerlabel(bt.titlestt, slot_lowleft);
  // The upper-right corner shows the number of tensors drawn, for example "N = 5".
  cornerlabel(convlabel("N = ", nt), slot_upright);
  const int* id = b.istt.col(b.jsttacol(b.ivsttid), j0);
  for (int k = 1; k <= 3; ++k) {
    int isubk = p.isubplt(k + 3);
    ssubplot(isubk, mode_caller);
    cornerlabel(p.plotnam(k), slot_lowright);
    repstereo();
    // Axis k uses symbols 2k − 1 and 2k of the tensor set. With iplidstt = 1 the tensor ids, from
    // row j0, are drawn beside them.
    int sym1 = b.isymbstt(2 * k - 1), sym2 = b.isymbstt(2 * k);
    sdspaxsymb(sym1, sym2, mode_caller);
    const float* az = b.rstt.col(b.jsttacol(b.ivazstt(k)), j0);
    const float* pl = b.rstt.col(b.jsttacol(b.ivplstt(k)), j0);
    if (p.iplidstt == 1)
      dspaxfapin(az, pl, id, nt);
    else
      dspaxfapn(az, pl, nt);
  }
}

}  // namespace qel
