// Horizontal-stress symbols of the maps: the settings block and its set-up,
// and at each tensor position the epicentre symbol with a pair of bars or
// arrows along Shmax and another along Shmin, chosen by the vertical axis.
// Positions are user units of the current subplot; azimuths radians
// clockwise from the subplot's +y axis; sizes page centimetres.
#pragma once

namespace qel {

struct mapshpar_t {
  float sizmax1;   // major size (cm): length unit of the large symbols, epicentre size
  float sizmin1;   // minor size (cm): length unit of the small symbols
  int iepic1;      // epicentre symbol type (negative filled), 0 none
  int ish1;        // -2 Shmin only, -1 Shmax small, 0 both, 1 Shmin small, 2 Shmax only
};
extern mapshpar_t mapshpar;

// Settings in force: 2, 3 copy the stored ones unchecked, 4, 5 the defaults
// (0.4, 0.13, -1, 0), other modes test the caller's (major size above 0, else
// 0.4; minor size above 0, else 0.2; Sh type -2..2, else 0; the epicentre
// type is free); even modes run the menu; every mode stores.
void smapsh2(float& sizmaxa, float& sizmina, int& iepica, int& isha, int inter);

// Epicentre symbols, then the Shmax pair of each tensor, then the Shmin pair:
// isv (vertical axis) 1 bars on Shmax and outward arrows on Shmin, 2 inward
// and outward arrows, 3 inward arrows and bars; any other value bars after a
// warning box per tensor and pass. Symbols are 5 sizes long and start
// sizmax1 cm from the position. The symbol size and type are put back.
void dmapsh2(const float* usx, const float* usy, const float* azshmax, const int* isv, int nd);

}  // namespace qel
