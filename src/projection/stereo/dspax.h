// Points on the stereonet of the current subplot: axes (azimuth, plunge),
// poles of planes (strike, dip), slip vectors of faults (strike, dip, rake)
// and points already projected with their hemisphere flags. Angles are
// radians in the North-East-Down frame; arrays are pointers to element 1.
//
// A direction into the lower hemisphere is drawn at its projected point with
// the standard symbol dspaxbk.iaxtyp1; an upward one at the point of its
// opposite with the alternate symbol iaxtyp2 (or, where named, the negated
// standard symbol -iaxtyp1). A standard symbol of 100 (101) draws, in the
// axis, slip and projected-point plotters, a radial line (arrow) of 0.2
// units instead: outward from a lower-hemisphere point, inward from an
// upper one. Numbers id(i) are written on symbols only. The "s" forms make
// subplot isubplt(i) current for datum i and leave the last one current.
// The symbol type of the plotting core comes back as it was.
#pragma once

namespace qel {

constexpr float axstroke = 0.2f;   // length of a radial line or arrow, net units

// Axes; upward axes (plunge < 0) are drawn turned over.
void dspaxfapin(const float* az, const float* plunge, const int* id, int nax);
void dspaxfapn(const float* az, const float* plunge, int nax);    // upper: -iaxtyp1
void dspaxfapn2(const float* az, const float* plunge, int nax);
void dspaxfapisn(const float* az, const float* plunge, const int* id, const int* isubplt, int nax);
void dspaxfapsn2(const float* az, const float* plunge, const int* isubplt, int nax);

// Poles of planes: azimuth strike + 3pi/2, plunge pi/2 - dip; an overturned
// plane (dip above pi/2) has its pole turned over. 100 and 101 reach the
// plotting core as symbol numbers.
void dsppolfadin(const float* az, const float* dip, const int* id, int nax);
void dsppolfadn(const float* az, const float* dip, int nax);     // overturned: -iaxtyp1
void dsppolfadisn(const float* az, const float* dip, const int* id, const int* isubplt, int nax);
void dsppolfadsn(const float* az, const float* dip, const int* isubplt, int nax);   // -iaxtyp1

// Slip vectors (first column of each fault's EG matrix), at most 1000 of
// them (the curve buffer, which receives their azimuths and plunges; a larger
// count is reported and cut); a count below 1 draws nothing.
void dspaxfadrin(const float* az, const float* dip, const float* rake, const int* id, int naxa);
void dspaxfadrn2(const float* az, const float* dip, const float* rake, int naxa);
void dspaxfadrisn(const float* az, const float* dip, const float* rake, const int* id,
                  const int* isubplt, int naxa);
void dspaxfadrsn2(const float* az, const float* dip, const float* rake, const int* isubplt,
                  int naxa);

// Points projected with their hemisphere flags (1 lower, 2 upper and already
// turned over); another flag is reported and drawn as a lower one.
void daxi1(const float* xw1, const float* yw1, const int* iw1, const int* id, int nax);
void dax1(const float* xw1, const float* yw1, const int* iw1, int nax);

}  // namespace qel
