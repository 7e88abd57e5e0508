// Fault symbols of the maps: the settings block and its set-up, the location
// symbol, strike line and dip mark at each fault position, and the slip
// arrow. Positions are user units of the current subplot; angles radians,
// azimuths clockwise from the subplot's +y axis; sizes page centimetres.
#pragma once

namespace qel {

struct mapfspar_t {
  float sizeloc1;   // location symbol size (cm), the length unit of every mark
  int iloc1;        // location symbol type (negative filled), 0 none
  int istrik1;      // strike line: 0 none, 1 line along the strike
  int idprk1;       // dip mark: 0 none, 1 tail, 2 tail or triangle by the rake
  int islip1;       // slip arrow: 0 none, 1 slip vector
};
extern mapfspar_t mapfspar;

// Settings in force: 2, 3 copy the stored ones unchecked, 4, 5 the defaults
// (0.4, -4, 1, 0, 0), other modes test the caller's (size above 0, strike
// type 0..1, dip-rake type 0..2, slip type 0..1; the location type is
// free); even modes run the menu; every mode stores.
void smapfs(float& sizeloca, int& iloca, int& istrika, int& idprka, int& islipa, int inter);

// At each of the nd positions: the location symbol, then the strike lines
// (12 sizeloc1 long, centred), then the dip marks (a tick of 3 sizeloc1
// towards strike + 90 degrees, or with idprk1 2 and a rake >= 0 a triangle).
// The symbol size and type are put back afterwards; the dip is not used.
void dmapfs(const float* usx, const float* usy, const float* strike, const float* dip, const float* rake,
            int nd);

// Slip arrows 6 sizeloc1 long from each position towards azimuth azimt; the
// plunge is not used; no attribute is touched.
void dmapslip(const float* usx, const float* usy, const float* azimt, const float* plnge, int nd);

}  // namespace qel
