// Fault notations derived from the A&R angles (right-hand strike, dip 0 to
// 90, rake positive for reverse slip): the azimuth and plunge of the slip
// vector, and the quadrant notation of field tables (dip quadrant, pitch,
// pitch quadrant, fault type). Compass letters N, E, S, W name 90-degree
// sectors centred on their directions.
#pragma once
#include "system/ftext.h"

namespace qel {

// Slip azimuth in [0, 2pi) and plunge (positive down) of ndat data, radians.
// Arc-cosine arguments pushed beyond +-1 by rounding are reported.
void sdr2ap(float* azimr, float* plngr, const float* striker, const float* dipr,
            const float* raker, int ndat);
// Quadrant notation of one datum in degrees: dip quadrant dd, pitch rakeed,
// pitch quadrant rd, fault type ftype (N, I, S or D). dipad is not read;
// rakeed may be rakead.
void ak2etd(textref dd, float& rakeed, textref rd, textref ftype, float azad, float dipad,
            const float& rakead);
// Compass letter of an azimuth in degrees (any value).
void azd2cp0(textref cp, float azd);

// An angle in degrees beyond [-180, 180] brought into (-180, 180]; both ends
// of [-180, 180] stay as they are.
void fold180(float& angle);

}  // namespace qel
