// Line files drawn over a longitude-latitude map (coastlines, bathymetric
// lines, polygons): the line-file menu, the readers of the six layouts and
// their drawing through the current map projection in the current subplot.
// Bounds and file coordinates in degrees; projected points go through projlln.
#pragma once

namespace qel {

// Settings kept between calls, loaded by the start-up modes.
struct contblk_t {
  bool lclip;      // keep types 1, 2 and 5 to the grid box (menu code 10)
  float rnp1deg;   // points per degree of selection polygon sides (code 11)
};
extern contblk_t contblk;

// Modes 4 and 5 load the settings; every other mode runs the menu over the
// grid box given by its longitude and latitude bounds (degrees).
void contours1(float& dlongmina, float& dlongmaxa, float& dlatmina, float& dlatmaxa, int intera);

}  // namespace qel
