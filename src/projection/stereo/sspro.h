// The stereonet projection in force for every net of the program (Wulff or
// Schmidt, direct or retrograde plot axes), its set-up menu and the set-ups
// of the two kernels. Angles in radians in the blocks, degrees at the set-ups.
#pragma once

namespace qel {

// Projection numbers: North along +x and East along +y when direct, North
// along +y and East along +x when retrograde.
constexpr int proj_wulff_direct = 1;
constexpr int proj_wulff_retro = 2;
constexpr int proj_schmidt_direct = 3;
constexpr int proj_schmidt_retro = 4;   // the default
constexpr int nproj = 4;

// The projection in force, 1..4 after start-up; written only by sspro.
struct sprojtype_t {
  int iproj;
};
extern sprojtype_t sprojtype;

// Largest colatitude (from the downward vertical) each kernel projects.
struct wulfparams_t {
  float clatmax;
};
extern wulfparams_t wulfparams;
struct schmidtparams_t {
  float clatmax;
  float r2;   // radius factor, sqrt(2)
};
extern schmidtparams_t schmidtparams;

// Modes 6, 7 of the three set-ups: the defaults, as 4 and 5.
constexpr int sspro_defaults_menu2 = 6;
constexpr int sspro_defaults2 = 7;

// Set-up of the projection. iproja: the projection asked for (modes 0, 1),
// the one in force on return. Modes 2, 3 take the stored one; 4 to 7 load
// the default 4 with their lines. An even mode, or a bad number, runs the
// menu: one answer in 1..4, no 99. Every accepted number re-runs its kernel's
// set-up in mode 5.
void sspro(int& iproja, int intera);

// Set-ups of the kernels: clma, the largest colatitude in degrees (180 in
// modes 4 to 7); even modes print a short title box. Both store clma.
void swulf(float& clma, int intera);
void sschmidt(float& clma, int intera);

}  // namespace qel
