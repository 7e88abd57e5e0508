// The optimisation of stored stress tensors (main-menu code 260): for each
// tensor of a range of rows, one parameter (r0, theta, phi or psi) is
// scanned over its whole range with the other three fixed, every trial is
// rated by the misfit kernel, and the best one (or the tensor itself when no
// trial is strictly better) is appended after the stored tensors. Trials use
// the rows after the appended ones as scratch. Radians in memory.
#pragma once
#include <string>
#include <string_view>

#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

// Settings kept between visits.
struct sttoptimblk_t {
  ftext<50> pfnam;               // plot file name offered when the menu opens it
  int ipld;                      // 1 draw the pages (and open or page the plot file)
  int iplidfs;                   // 1 write the fault ids on the fault net
  int iplidstt;                  // 1 write the tensor ids beside the axes
  bool lnodalboth;               // draw every plane of each datum
  bool lsuperpose;               // all tensors of a run on one page
  farr<ftext<2>, 3> plotnam;     // labels of the S1, S2, S3 nets
  farr<int, 3> isubplt;          // their subplots
  farr<int, 2> icolor;           // line colours of the stored tensor and of its result
};
extern sttoptimblk_t sttoptimcom;

// Values of one visit, set when it starts (and the storage columns looked
// up then).
struct sttoptimvis_t {
  int it01, it02;                // rows to optimise
  int nttry1;                    // values tried per tensor
  int ntsave1;                   // rows held after a run
  int ifp2inva;                  // plane choice of the misfit settings
  int inp1, inp2;                // planes drawn on the fault net
  float rsave1;                  // text height before the visit
  int rsave2;                    // line colour before the visit
  int jind;
  farr<int, 2> jazi, jdip, jrak;
  farr<int, 3> jazs, jpls;
  int jtheta, jphi, jpsi, jr0, jftm, jlabstt, jidstt;
};
extern sttoptimvis_t sttoptimvis;

// Modes 4, 5 load the defaults and return; any other mode runs a visit
// until 99 or a failed precondition.
void sttoptim(int intera);

// Menu codes of the four scans.
constexpr int optim_r0 = 100;
constexpr int optim_theta = 200;
constexpr int optim_phi = 300;
constexpr int optim_psi = 400;
// Fewest values a scan tries (both ends of the range).
constexpr int nttrymin = 2;

// The capacity rule before each menu pass: false (after its box) when not
// even ten trials and one result fit beside the stored tensors.
bool sttoptimcapacity();

// Step of a scan of n values (n >= 2) and the value of trial k = 0..n-1,
// single precision with the angle constants.
float sttoptimstep(int irep, int n);
float sttoptimvalue(int irep, float step, int k);
// Among rows q0..q1, the row whose fit measure is strictly lower than that
// of row t and of every earlier trial; t when none is.
int sttoptimwinner(int t, int q0, int q1);
// The label of the result of tensor t: "#", t, one blank, the trimmed run
// title, cut to the 25 characters of a label.
std::string sttoptimlabel(int t, std::string_view title);
// The run of scan irep over the visit's range (the plot file ready).
void sttoptimrun(int irep);

}  // namespace qel
