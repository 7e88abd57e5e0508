// The maximum horizontal stress and the vertical axis of the stored tensors:
// the Sh/Sv menu, the computation of the SHmax azimuth, the axis nearest the
// vertical and its quality, and the listing of the tensors whose vertical
// axis is too flat. Radians in memory, degrees on the console. Arrays are
// pointers to element 1 of nd values.
#pragma once

namespace qel {

// Settings of the Sh/Sv menu, kept for the whole run.
struct stt2shvblk {
  float plgmindeg;   // minimum plunge of the vertical axis, degrees in [0, 90]
  float plgminrad;   // the same in radians
  bool lwritepb;     // list the low-plunge tensors after each computation
};
extern stt2shvblk stt2shvcom;

// Modes 4, 5 load the defaults and return; every other mode runs the menu
// (50 minimum plunge, 51 listing switch, 100 compute, 110 list, 99 leave).
void stt2shv(int intera);

// For tensors 1..nd: isv the index of the steepest axis (ties to the lower
// index; 0 when every plunge is 0), azshmax the SHmax azimuth in [0, pi)
// from the flattest axis, ivqual 1 when the steepest plunge is at least
// plvmin. Plunge magnitudes beyond pi/2 are reported and taken at the bound.
void siap2sv2(float* azshmax, int* isv, int* ivqual, const float* az1, const float* pl1,
              const float* az2, const float* pl2, const float* az3, const float* pl3, float plvmin,
              int nd);

// Lists on unit iu the tensors 1..nd whose ivqual is below 1, in degrees:
// "|" separators and dash lines on the console (unit 6), TABs elsewhere.
void writepbsv2(const float* azshmax, const int* isv, const int* ivqual, const float* az1,
                const float* pl1, const float* az2, const float* pl2, const float* az3,
                const float* pl3, int nd, int iu);

}  // namespace qel
