// Plot symbols of the fault-slip data (isymbfs of fsblk1) and the active
// plane of two-plane data (imultfs). Both keep their values in fsblk1.
#pragma once

namespace qel {

// Symbol slots of isymbfs: three stereonet pairs (slip on the great circle,
// pole, slip vector; lower then upper hemisphere) and the two symbols of the
// azimuth-rake diagram (azimuth below 180 degrees, then 180 or more).
constexpr int nsymbfs = 8;

// The eight plot symbols. Modes 4, 5 load the defaults (4 then runs the
// menu); nothing comes from the caller, so 0 and 2 both run the menu on the
// stored slots and the other odd modes do nothing.
void sfs(int intera);

// Mode of simultfs that lists the planes and returns, without menu and
// without storing (used inside other modules' menus).
constexpr int simultfs_list = 10;

// The active plane, 1 to nmultfs, in and out of imultfsa: 0, 1 and the
// modes not named below test the caller's plane; 2, 3 take the stored one;
// 4, 5 take 1; simultfs_list lists. Even modes run the plane menu; every
// mode but simultfs_list stores the plane on return.
void simultfs(int& imultfsa, int intera);

}  // namespace qel
