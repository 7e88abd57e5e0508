// Optimal planes of stress tensors: every tensor of a range of the
// stress-tensor set becomes one fault-slip datum with two planes, its two
// Coulomb-optimal conjugate planes or its two nodal planes (P, B, T = S1,
// S2, S3). Radians in memory, North-East-Down frames stored column by
// column. Also the menu and page pieces the optimal-stress converter
// (fs2steff.h) draws with the same frame.
#pragma once
#include <string>
#include <string_view>

#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

// Settings kept for the whole run and the values of one visit.
struct stt2cpsblk {
  float tp0;                      // friction coefficient mu
  float phi0r, phi0d;             // friction angle atan(mu), radians and degrees
  float phi1r;                    // pi/4 - phi/2: angle of each conjugate plane with S1
  float es0[2][9];                // frames of the two conjugate planes in the axis frame
  float eq0[2][9];                // frames of the two nodal planes in the axis frame
  int ipld;                       // 1: draw the result page after a computation
  int iplidfs, iplidstt;          // 1: ids beside the fault and axis symbols
  farr<int, 6> isubplt;           // subplots: planes, poles, slips; S1, S2, S3
  farr<ftext<10>, 3> plotnam;     // lower-right labels of the axis nets
  ftext<80> pfnam;                // plot-file name offered, the last chosen here
  int istt1, istt2, ntsave1;      // the range converted and its length
  float rsave1;                   // text height given back on leaving
};
extern stt2cpsblk stt2cpscom;

// Modes 4, 5 load the defaults and return; every other mode checks the
// stress-tensor set and runs the menu until 99.
void stt2cps(int intera);

// The pair of plane frames for the angle a: Y(a), the rotation by a about
// the second axis, and the same with elements (3,1), (2,2), (3,3) negated.
void yrotpair(float* m1, float* m2, float a);

// Codes 100 and 110 of the menu on the tensors istt1..istt2: the fault-slip
// set replaced by the planes (code 100 conjugate, 110 nodal).
constexpr int code_optimal = 100;
constexpr int code_pbt = 110;
void stt2cpscompute(int icode);

// Pieces of the menu frame and page both converters share.
// The "PLOT PARAMS" lines, with the plot-file name shown in 50 columns.
void convplotlines(std::string_view pfnam, int ipld);
// Codes 5 (friction angle in degrees) and 6 (coefficient): the other value
// follows (mu = tan phi, phi = atan mu); no range.
void convfriction(int icode, float& tp0, float& phi0r, float& phi0d);
// The plot file before the action of a code: 20 closes it; 30 opens it
// (only a warning when open); 100 and 110 with ipld 1 open it or ask for the
// next page. Each opening here saves the text height in rsave and sets
// 0.5 cm.
void convplotfile(int icode, int ipld, textref pfnam, float& rsave);
// The text height on entering (when a plot file is open), and on leaving.
void convtextin(float& rsave);
void convtextout(float rsave);
// The captions of the result page in subplot 16: run (centre), fault set
// (left), tensor set (right).
struct convcaption {
  std::string_view typenam, filenam, title;
  int count;
};
void convcaptions(const convcaption& fault, const convcaption& tensor);
// The three nets of fault data (planes with slips, poles, slips) in
// isubplt(1..3), strike, dip, rake and id arrays of n data from element 1.
void convfaultnets(const int* isubplt, int iplidfs, const float* azi, const float* dip,
                   const float* rak, const int* id, int n, std::string_view lllab,
                   std::string_view ullab);
// The three axis nets in isubplt(4..6): az(k), pl(k) the azimuth and plunge
// arrays of Sk of n tensors, id their ids; the corner labels given.
void convaxisnets(const int* isubplt, const farr<ftext<10>, 3>& plotnam, int iplidstt,
                  const float* const az[3], const float* const pl[3], const int* id, int n,
                  std::string_view ullab, std::string_view lllab);
// A label "prefix" followed by the id in at most 6 characters.
std::string convlabel(std::string_view prefix, int id);

}  // namespace qel
