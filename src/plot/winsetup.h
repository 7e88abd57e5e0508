// The two dialogues that show and edit a subplot's user-to-paper map before
// the set-ups store it: the window menu (user window on a paper rectangle)
// and the affine menu (free 2 x 2 map and origin). Paper values are in cm.
#pragma once

namespace qel {

// Window: user window xumin..xumax by yumin..yumax, the user point
// (xumin, yumin) on (xcm0, ycm0) cm, paper lengths xlcm, ylcm cm; ixy 1 asks
// for equal scales. All in and out.
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int& ixy);

// Affine: xcm = xx xu + xy yu + xcm0, ycm = yx xu + yy yu + ycm0. All in and out.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy);

}  // namespace qel
