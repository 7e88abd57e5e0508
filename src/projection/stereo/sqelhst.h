// The ten standard histograms of the histogram library and the numbers by
// which their users find them.
#pragma once

namespace qel {

// Number of each standard histogram (1 to 10); all 0 until start-up, then
// never changed. Written only by sqelhst.
struct qelhisblk_t {
  int ihaz;       // strike or azimuth
  int ihdip;      // dip or plunge
  int ihrak;      // rake
  int ihr0;       // stress ratio r0
  int iherr;      // misfit angle
  int ihaverr;    // average misfit angle
  int ihxlong;    // longitude (X)
  int ihylat;     // latitude (Y)
  int ihzdepth;   // depth (Z)
  int ihdipcmp;   // dip or plunge, second histogram for comparisons
};
extern qelhisblk_t qelhisblk;

// Modes 4, 5 announce and define the histograms (4 also runs the library's
// global menu while loading its defaults); then an even mode runs the
// histogram layout menu and an odd one returns.
void sqelhst(int inter);

}  // namespace qel
