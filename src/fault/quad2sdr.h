// The quadrant notation of field tables (strike with either end, dip
// quadrant letter, pitch with pitch quadrant letter or slip azimuth, fault
// type letter) turned into A&R strike, dip and rake, in degrees. Bad or
// inconsistent values are repaired: a repair the notation settles is shown
// in a warning box, any other in an error box that sets ierr = 1, and the
// datum is then summed up in a repair table. Letters are upper case.
#pragma once
#include <string_view>

namespace qel {

// Right-hand strike azad in [0, 360) and dip dipad in [0, 90] from the
// strike azed, dip diped and dip quadrant dhe as read.
void addh2ad(float& azad, float& dipad, int& ierr, float azed, float diped, std::string_view dhe);
// Rake in (-180, 180] from the right-hand strike azad, the pitch rakeed, its
// quadrant rhe and the fault type ftypee (N, I, S, D).
void arrhft2r(float& rakead, int& ierr, float azad, float rakeed, std::string_view rhe,
              std::string_view ftypee);
// Rake in [-180, 180] from the right-hand strike azad, the dip dipad (a
// vertical plane is set to 89 here), the slip azimuth azslede and the fault
// type ftypee.
void adaft2r(float& rakead, float& dipad, int& ierr, float azad, float azslede,
             std::string_view ftypee);

}  // namespace qel
