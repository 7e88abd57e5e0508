// The histogram store: ten histograms over ten X-axis (bin) definitions of up
// to 180 bins, their settings, labels and statistics, for the whole run.
// Indices are 1-based: bin j of histogram i is nycthst0(j, i); boundary j of
// X axis k is xbndhst0(j, k); label k of histogram i is labelhst0(k, i).
#pragma once
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int mhst0 = 10;          // histogram slots
constexpr int mxhst0 = 10;         // X-axis definitions
constexpr int mbinhst0 = 180;      // bins per X axis (181 boundaries)
constexpr int mlabelhst0 = 8;      // labels per histogram
constexpr int lnlabelhst0 = 25;    // characters per label

// Histogram types (states).
constexpr int hstdefined = -1;     // defaults loaded, never emptied
constexpr int hstempty = 0;
constexpr int hstfilled = 1;
constexpr int hstcompleted = 2;
constexpr int hstplungeweighted = 11;
constexpr int hstdipweighted = 12;

struct blkhst8blk {
  farr2<float, mbinhst0 + 1, mxhst0> xbndhst0;   // bin boundaries per X axis
  farr<float, mhst0> ymaxhst0;                   // Y extent, in counts
  farr<float, mhst0> yminhst0;
  farr<float, mhst0> sumhst0;                    // sum of the retained values
  farr<float, mhst0> avghst0;                    // their average
  farr<float, mhst0> stdhst0;                    // never computed: stays 0
  farr<float, mbinhst0> weight1;                 // weights of the latest weighting
  farr2<int, mbinhst0, mhst0> nycthst0;          // bin counts
  farr<int, mhst0> ntothst0;                     // retained values
  farr<int, mhst0> nrejhst0;                     // rejected values
  farr<int, mhst0> modehst0;                     // largest bin count
  farr<int, mhst0> minihst0;                     // smallest bin count
  farr<int, mhst0> ixhst0;                       // X-axis index, 1 to 10
  farr<int, mhst0> itypehst0;                    // type (state)
  farr<int, mhst0> nyextyphst0;                  // Y extrema rule, 0 to 3
  farr<int, mhst0> nytichst0;                    // Y tick step
  farr<int, mhst0> nylabhst0;                    // Y ticks between numbers
  farr<int, mxhst0> nbinhst0;                    // bins per X axis, 1 to 180
  farr<int, mxhst0> nxtichst0;                   // bins within a major X tick
  farr<int, mxhst0> nxlabhst0;                   // major X ticks between numbers
  farr<int, mhst0> ipltypehst0;                  // plot type 1 to 9
  farr<int, mhst0> iplstylehst0;                 // plot style 0, 1, 10, 11, 12
  farr<int, mhst0> iplflcolhst0;                 // fill colour index
  int nhst0;                                     // histograms in use, 0 to 10
  farr2<bool, mlabelhst0, mhst0> onlabelhst0;    // label drawn
  farr2<ftext<lnlabelhst0>, mlabelhst0, mhst0> labelhst0;
};
extern blkhst8blk blkhst8;

}  // namespace qel
