// Subplots and their coordinate maps: user units (us) of the current subplot,
// paper centimetres (cm) and device points (de, 28.35 per cm). A map is an
// origin o and a 2 x 2 matrix M: out(i) = o(i) + M(i,1) in(1) + M(i,2) in(2).
// Point arrays are pointers to element 1; an output may be its input array.
#pragma once
#include "plot/psstate.h"

namespace qel {

constexpr float cmtodefactor = 28.35f;   // device points per centimetre (not 72/2.54)

// Modes 6, 7 of the subplot set-ups: the defaults, for all 35 subplots.
constexpr int subplot_all_menu = 6;
constexpr int subplot_all = 7;

// Selection of the current subplot (modes 2, 3 give it back in isa; 4 to 7
// reset isa to 1; even modes show the information box).
void ssubplot(int& isa, int intera);
// Window-to-paper set-up of the current subplot (modes 6, 7: of all 35).
void sus2cm3(float& xcm0a, float& ycm0a, float& xlcma, float& ylcma, float& xumina,
             float& xumaxa, float& yumina, float& yumaxa, int& ixya, int intera);
// Affine set-up: x_cm = xxa x_u + xya y_u + xp0a, y_cm = yxa x_u + yya y_u + yp0a.
void sus2cm1(float& xp0a, float& yp0a, float& xxa, float& xya, float& yxa, float& yya, int intera);
// Paper-to-device map of all subplots.
void scm2de();
// User-to-device map of the current subplot.
void sus2de();
// Paper-to-user map of the current subplot.
void scm2us();

// Point conversions in the current subplot; nothing for np <= 0.
void us2cm(float* xcm, float* ycm, const float* xus, const float* yus, int np);
void cm2us(float* xus, float* yus, const float* xcm, const float* ycm, int np);
void us2de(float* xdev, float* ydev, const float* xus, const float* yus, int np);
void cm2de(float* xdev, float* ydev, const float* xcm, const float* ycm, int np);
// A length in cm as device points.
void lengthcm2de(float& del, float cml);

// Copies a map of the current subplot (imat 1 user-to-paper, 3 user-to-device)
// into v0tow(1..2) and vtow(1..2, 1..2) (column-major); modes 2 and 3 only.
void splotunits(float* v0tow, float* vtow, int imat, int intera);

}  // namespace qel
