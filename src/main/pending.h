// Entry points of the modules the main program calls that are not built yet,
// and the data-set fields it reads until the data sets exist. Each entry
// does nothing in its default-loading modes (4, 5, 8, 9) and otherwise
// prints one line saying it is not available yet. Each module, once built,
// replaces its lines here.
#pragma once
#include <string_view>

#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

// Array indexed from 0 to N-1 (the type tables), bounds-checked.
template <class T, int N>
struct pendarr0 {
  T a_[N];
  T& operator()(int i) { farrcheck(i + 1, N); return a_[i]; }
  const T& operator()(int i) const { farrcheck(i + 1, N); return a_[i]; }
};

// The fault-slip data set: the fields the main program reads, empty (type 0).
struct fsblk1pending {
  farr2<float, 1100, 13> rfs;
  farr3<float, 9, 1100, 2> egfs;   // matrix (column by column) of datum, plane
  farr<int, 2> ivazi{}, ivdip{}, ivrak{};
  int ivazistrat = 0, ivdipstrat = 0;
  int nccfs = 0, ncolrfs = 0, ncolifs = 0, ncolcfs = 0, nfs = 0, nvafs = 0, itypfs = 0;
  pendarr0<int, 12> idtypfs{};
  farr<int, 11> jfsacol{}, ivafstype{};
  bool lfsadri = false;
};
struct fsblk2pending {
  ftext<80> titlefs{"none"}, filefs{"none"};
  pendarr0<ftext<25>, 12> typfsnam;
  farr<ftext<10>, 11> varfsnam;
  farr<ftext<10>, 13> rfscolnam;
  farr<ftext<10>, 3> ifscolnam;
  farr<ftext<10>, 1> cfscolnam;
  fsblk2pending() { typfsnam(0) = "FAULT(NONE YET)"; }
};
extern fsblk1pending fsblk1;
extern fsblk2pending fsblk2;

// The stress-tensor data set, likewise.
struct sttblk1pending {
  int nccstt = 0, ncolrstt = 0, ncolistt = 0, ncolcstt = 0, nstt = 0, nvastt = 0, itypstt = 0;
  pendarr0<int, 13> idtypstt{};
  farr<int, 20> jsttacol{}, ivastttype{};
  bool lsttsi = false, lsttsir0 = false;
};
struct sttblk2pending {
  ftext<80> titlestt{"none"}, filestt{"none"};
  pendarr0<ftext<25>, 13> typsttnam;
  farr<ftext<10>, 20> varsttnam;
  farr<ftext<10>, 17> rsttcolnam;
  farr<ftext<10>, 4> isttcolnam;
  farr<ftext<10>, 2> csttcolnam;
  sttblk2pending() { typsttnam(0) = "STRESS (NONE YET)"; }
};
extern sttblk1pending sttblk1;
extern sttblk2pending sttblk2;

// Data-set types and status.
void fstype(int& idtypfsa, int intera);
void stttype(int& idtypstta, int intera);
void datastatus4(std::string_view dataname, std::string_view datatypename, int idatatype,
                 std::string_view datafilenam, std::string_view datatitle, int nline, int mline,
                 const ftext<10>* namvar, int nvar, int mvar, const int* jtype, const int* jcol,
                 const ftext<10>* namcol1, int ncol1, int mcol1, const ftext<10>* namcol2, int ncol2,
                 int mcol2, const ftext<10>* namcol3, int ncol3, int mcol3, int& ilista, int iouta,
                 int intera);
void stratrotate(float* azi2, float* dip2, float* rak2, float* eg2, const float* azi1, const float* dip1,
                 const float* rak1, const float* eg1, const float* azist, const float* dipst, int ndat,
                 int mdat);

// Angle constants.
void trigoset();

// Plotting core, axes, histograms, stereonets and layouts.
void plinit(textref pfname, int inter);
void plend();
void splotparam2(int intera);
void snaxis(int intera);
void shstall(int imodifa, int intera);
void sqelplot(int inter);
void sqelaxis(int intera);
void sqelhst(int inter);
void sspro(int& iproja, int inter);
void srepmohr(textref xlaba, textref ylaba, textref labela, int& npsa, int& imoa, int inter);
void fpsbchbll(float* azd1, float* dipd1, float* rakd1, float* azd2, float* dipd2, float* rakd2,
               ftext<35>* label0, int mdata, int ndata, int isubplt1, int itypea, int intera);

// Fault-slip and stress-tensor modules.
void sfs(int intera);
void fsread0(int intera);
void fsrangene(int intera);
void fswrite0(int intera);
void fsdisplay(int intera);
void sstt(int intera);
void sttread0(int intera);
void sttwrite0(int intera);
void stt2shv(int intera);
void sttdisplay(int intera);

// Inversion, analysis, converters, maps.
void sfsxstt(int intera);
void sfsinv4(float& pcfs2inva, int& iftmg2inva, int& ifp2inva, int& iftm2inva, int iouta, int intera);
void sttransearch(int intera);
void sttoptim(int intera);
void fsxsttanalyse(int intera);
void fsxsttwrite(int& nsttcomp, int& ist01, int& ist02, int& ifs01, int& ifs02, int& itype, int intera);
void stt2cps(int intera);
void fs2steff(int intera);
void fsxsttmap(int intera);
void sprojll2(int& iproja, int inter);
void sfrohproj(int& iproja, int inter);
void sfrohrep(int intera);

}  // namespace qel
