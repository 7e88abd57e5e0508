// The plot-parameter set-up: brings the plot state to a known condition at
// every opening of a plot file (device maps, subplot 1, default attributes)
// and, as a menu, reaches every attribute set-up and the colour table.
#pragma once

namespace qel {

// Modes: 0, 2 menu from the stored values; 1, 3 nothing; 4, 5 angle
// constants, default maps and colour table, attributes reset; 6, 7 device
// maps recomputed (user-to-paper maps and colour table kept), attributes
// reset (7 at every opening); 8, 9 as 4, 5 without the attributes. Modes
// 4, 6, 8 then run the menu from the defaults.
void splotparam2(int intera);
// Its modes beyond 0..5 by name.
constexpr int plotparam_maps_menu = 6;
constexpr int plotparam_maps = 7;
constexpr int plotparam_keepattr_menu = 8;
constexpr int plotparam_keepattr = 9;

}  // namespace qel
