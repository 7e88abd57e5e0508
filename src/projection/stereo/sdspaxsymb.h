// The stereonet symbol pair in force (standard symbol: directions into the
// lower hemisphere; alternate symbol: upward ones drawn at their opposite)
// and the number of points of a great circle. Symbols -99..99 are symbol
// types of the plotting core (negative filled), 100 a radial line, 101 an
// arrow.
#pragma once

namespace qel {

constexpr int axsymbmin = -99;
constexpr int axsymbmax = 101;
constexpr int axsymb_line = 100;
constexpr int axsymb_arrow = 101;

struct dspaxbk_t {
  int iaxtyp1;   // standard symbol
  int iaxtyp2;   // alternate symbol
};
extern dspaxbk_t dspaxbk;

struct dspgcbk_t {
  int npgc;      // points per great circle
};
extern dspgcbk_t dspgcbk;

// Mode 200 of sdspaxsymb: test the caller's pair and run the menu on it,
// storing nothing (the symbol menus of the data sets edit their own pairs).
constexpr int axsymb_edit = 200;

// The pair in force: modes 0, 1 and 200 test the caller's pair (a value
// outside -99..101 is reset, standard to 1, alternate to -1, in a warning
// box each); 2, 3 load the stored pair, 4, 5 the defaults (1, -1); even modes
// run the menu; every mode but 200 stores the pair.
void sdspaxsymb(int& iaxtypa1, int& iaxtypa2, int intera);

// Points per great circle: 2, 3 load the stored number, 4, 5 the default 40,
// other modes take the caller's without a test; even modes run the menu
// (1..1000); the number is stored in every mode.
void sdspgc(int& npgca, int intera);

}  // namespace qel
