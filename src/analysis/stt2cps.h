// Optimal planes of stress tensors: every tensor of a range of the
// stress-tensor set becomes one fault-slip datum with two planes, its two
// Coulomb-optimal conjugate planes or its two nodal planes (P, B, T = S1,
// S2, S3). Radians in memory, North-East-Down frames stored column by
// column. Also the menu and page pieces the optimal-stress converter
// (fs2steff.h) draws with the same frame.
#pragma once
#include <string>
#include <string_view>

#include "general/console.h"
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

// The plot settings of a converter, kept for the whole run, and the text
// height it gives back on leaving.
struct convplot {
  int ipld;                       // 1: draw the result page after a computation
  int iplidfs, iplidstt;          // 1: ids beside the fault and axis symbols
  farr<int, 6> isubplt;           // subplots: planes, poles, slips; S1, S2, S3
  farr<ftext<10>, 3> plotnam;     // lower-right labels of the axis nets
  ftext<80> pfnam;                // plot-file name offered, the last chosen here
  float rsave1;                   // text height given back on leaving
};

// Settings kept for the whole run and the values of one visit.
struct stt2cpsblk {
  float tp0;                      // friction coefficient mu
  float phi0r, phi0d;             // friction angle atan(mu), radians and degrees
  float phi1r;                    // pi/4 - phi/2: angle of each conjugate plane with S1
  float es0[2][9];                // frames of the two conjugate planes in the axis frame
  float eq0[2][9];                // frames of the two nodal planes in the axis frame
  convplot plot;
  int istt1, istt2, ntsave1;      // the range converted and its length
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
// The plot settings' defaults (the plot-file name is kept).
void convplotdefaults(convplot& p);
// The menu loop: the head, at output level 2 the body, the answer; `own`
// serves the codes of the module (false: not its code), the shared set-up
// codes follow, then the plot file, and codes 100 and 110 compute and draw
// the result page; 99 gives the text height back and leaves.
void convrun(const procid& id, convplot& p, void (*body)(), bool (*own)(int), void (*compute)(int));
// Entering with the set checked: the text height (when a plot file is
// open), the running module, the stereonet frame defaults, then the menu.
void conventer(const procid& id, convplot& p, void (*body)(), bool (*own)(int), void (*compute)(int));
// The announcement of the start-up (modes 4, 5).
void convinit(const procid& id);
// The report after a computation: the title between rules, the count, the
// new file name and title, trimmed.
void convdone(std::string_view what, std::string_view nblabel, int n, std::string_view filelabel,
              std::string_view filenam, std::string_view titlelabel, std::string_view title);
// The "COMPUTATION PARAMETERS" lines of the friction.
void convfrictionlines(float phi0d, float tp0);
// The "PLOT PARAMS" lines, with the plot-file name shown in 50 columns.
void convplotlines(const convplot& p);
// The closing lines: the two compute codes and EXIT.
void convcomputelines(std::string_view l100, std::string_view l110);
// Codes 5 (friction angle in degrees) and 6 (coefficient): the other value
// follows (mu = tan phi, phi = atan mu); no range.
void convfriction(int icode, float& tp0, float& phi0r, float& phi0d);
// The warning box of a data set the converter cannot use: its type name and
// id (in w columns), the need, and the exit.
void convtypebox(const procid& id, std::string_view typnam, int idtyp, int w, std::string_view need);
// The warning box of a range asked over an empty set; true when empty.
bool convemptybox(const procid& id, std::string_view what, int count);
// The result page: captions of both sets in subplot 16 (run centre, fault
// set left, tensor set right), the nets of the active plane of the fault
// data i0..i0+nf-1 and the axis nets of the tensors j0..j0+nt-1.
void convpage(const convplot& p, int i0, int nf, int j0, int nt);
// Axis `col` of each of the n frames m(3,3,1..n) that is vertical up to
// rounding (horizontal part below verticaltol) made exactly vertical, so
// that the Euler angles take it as vertical: otherwise their horizontal
// angles would be taken from rounding noise and the frame rebuilt from
// them would be turned about the vertical.
constexpr float verticaltol = 1e-5f;
void snapvertical(float* m, int col, int n);
// A label "prefix" followed by the id in at most 6 characters.
std::string convlabel(std::string_view prefix, int id);

}  // namespace qel
