// The running point and the shared curve buffers. A curve is sampled by
// setting the number of points (scptnp), the first and last value (scptif),
// completing the increment (scptend), then storing the curve's value at
// pt = pti + (ip - 1) ptd for ip = 1..np in xp(ip), yp(ip) and drawing the
// np points. Indices are 1-based; the buffers hold mp points.
#pragma once
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int mp = 1000;             // plot buffer size: points of one curve
constexpr float thresh1 = 5e-5f;     // remainder (in increments) that refits
constexpr float thresh2 = 0.001f;    // remainder that is also reported

struct ptblock_t {
  float pt;               // current value of the parameter (callers)
  float pti;              // first value
  float ptf;              // last value
  float ptd;              // increment
  float rnp;              // number of points as a real
  float rni;              // number of intervals, rnp - 1
  int np;                 // number of points, 1..mp
  int ip;                 // index of the current point (callers)
  ftext<5> ptname;        // name of the parameter
  ftext<51> ptvalue;      // " init = ... final = ... inc = ..."
  ftext<56> ptinfo;       // trimmed ptname followed by ptvalue
};
extern ptblock_t ptblock;

// The 2-D curve buffer: rvar(i, 1) is xp(i), rvar(i, 2) is yp(i) (one
// storage, column by column, so rvar can be filled as a table of 2 columns).
struct cc2dbuff_t {
  farr2<float, mp, 2> rvar;
  float& xp(int i) { return rvar(i, 1); }
  float& yp(int i) { return rvar(i, 2); }
  // Pointers to element 1 of each column, for the drawing calls.
  float* xp() { return rvar.col(1); }
  float* yp() { return rvar.col(2); }
};
extern cc2dbuff_t cc2dbuff;

// The 3-D curve buffer.
struct cc3dbuff_t {
  farr<float, mp> xe;
  farr<float, mp> ye;
  farr<float, mp> ze;
};
extern cc3dbuff_t cc3dbuff;

// Number of points: modes 2, 3 stored, 4, 5 the default 11, others the
// caller's (6 and 7 as 0 and 1 but without the one-point warning); an even
// mode runs the menu; the count is limited to 1..mp with its boxes, stored,
// and returned in npa.
void scptnp(int& npa, int intera);
// Modes 6 and 7 of scptnp: the caller's count, with and without the menu,
// and no warning for a single point.
constexpr int mode_scptnp_onepoint_menu = 6;
constexpr int mode_scptnp_onepoint = 7;
constexpr bool singlepointquiet(int intera) {
  return intera == mode_scptnp_onepoint_menu || intera == mode_scptnp_onepoint;
}
// First and last value (defaults 0 and 1).
void scptif(float& ptia, float& ptfa, int intera);
// Increment (default 0.1).
void scptd(float& ptda, int intera);
// Name: its first 5 characters are stored (default "Point.parameter").
void scptnam(textref ptnamea, int intera);
// Completes the running point by the calculation type: 0, 1 increment from
// the number of points; 2 number of points from the increment, increment
// refitted; 3 the same with the increment kept; +100 without captions. An
// even intera first opens the curve-parameter menu.
void scptend(int inctypea, int intera);

}  // namespace qel
