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
// Smallest and largest projected x and y of what the map shows of the box:
// its sides and inside sampled every degree (or at the grid's own point
// spacing where finer), only the points the projection can place and shows
// (llshown). The corners alone when no such point is left.
void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax);

// The frame of the map being drawn, in map units: the extent it was scaled
// to. Line files are clipped to it and no symbol is drawn outside it; the
// map drawing sets it after the scaling and clears it at the end (`set`
// false: no frame).
struct mapframeblk {
  bool set;
  float xmin, ymin, xmax, ymax;
};
extern mapframeblk mapframe;
// True when there is no frame or (x, y) lies in it.
bool inmapframe(float x, float y);

// Whether the map draws a symbol at a location: given as (xin, yin), inside
// the grid box (projected: longitude modulo 360 and latitude in degrees, a
// point the projection shows; unprojected: the X-Y grid's box), its plotted
// point (x, y) placeable and within the frame.
bool mapsymbolshown(bool projected, float xin, float yin, float x, float y);
// Draws the grid in the current subplot and reports its counts.
void drawllgrid();

}  // namespace qel
