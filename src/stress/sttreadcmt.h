// Stress-tensor readers of the formats that are not column files: the CMT
// catalogues ndk and dek (type 253; P, N, T axes as S1, S2, S3, location
// and event name) and the free-format P,T-axis files (types 250 and 253; S1
// and S3 only). r0 is the reader's r0set. Each follows the contract of
// sttformatread (sttread0.h): angles in degrees, the file closed on success.
#pragma once
#include <string_view>

namespace qel {

// CMT-ndk (253, 2) or CMT-dek (253, 3), by the current format.
bool sttreadcmt(std::string_view varexpl, int& idata);
// "a1,p1,a3,p3: P,T only" (250, 2) and "a1,p1,a3,p3,x,y,z: P,T only" (253, 4).
bool sttreadpt(std::string_view varexpl, int& idata);

}  // namespace qel
