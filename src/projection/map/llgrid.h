// The longitude-latitude grid of the map: meridians and parallels over a
// box, or only the box's sides, with ticks and degree labels on all four
// sides, every point drawn through projlln in the current subplot. Angles
// are radians in the block, degrees in the set-up's arguments.
#pragma once

namespace qel {

struct gridllblk {
  float latmin, latmax;     // southern and northern sides
  float longmin, longmax;   // western and eastern sides
  float dlat, dlong;        // nominal spacing of parallels and meridians
  float ticsize;            // tick length, along latitude (south, north) or longitude (east, west)
  int npg;                  // segments of each grid line
  int npt;                  // segments of each tick
  int igrid;                // 0 none, 1 regular grid, 2 ticks out, 3 ticks in
  int ivaldec;              // decimals of the labels
};
extern gridllblk gridll;

// Set-up. Modes 4, 5 load the start-up box (80 W to 80 E, 80 S to 80 N by
// 10 degrees, tick 1 degree, 3 and 2 segments, type 1, 1 decimal); 2, 3 the
// block; any other mode takes the arguments untested. An even mode runs the
// menu until 99. Every mode but 3 stores the arguments in the block.
void sllgrid3(float& latmina, float& latmaxa, float& longmina, float& longmaxa, float& dlata,
              float& dlonga, int& npga, float& ticsizea, int& npta, int& igrida, int& ivaldeca,
              int inter);
// Smallest and largest projected x and y of the box's four corners.
void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax);
// Draws the grid in the current subplot and reports its counts.
void drawllgrid();

}  // namespace qel
