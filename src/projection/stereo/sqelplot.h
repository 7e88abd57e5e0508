// The standard page: subplots 1 to 30 of an A4 portrait page, each with its
// map from user units to paper centimetres (stereonet frames, boxes, strips,
// the whole page), the default colour table, and the layout menu.
#pragma once

namespace qel {

// Subplots the layout defines, 1..30.
constexpr int nlayoutsubplot = 30;

// Mode 5 defines the subplots and the colour table silently; 4 does it
// through the set-up menus of the plotting core, then runs the layout menu;
// other even modes run the layout menu on the current maps; other odd modes
// do nothing. Subplot 30 is current after a definition.
void sqelplot(int intera);

// The page set-up codes the analysis menus share: 10 the page layout, 11 the
// stereonet projection, 15 the plot parameters (each in its menu); any other
// code does nothing.
void pagesetup(int irep);

}  // namespace qel
