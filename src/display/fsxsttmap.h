// The map of the fault-slip data and stress tensors in memory: locations,
// strike, dip-rake and slip symbols, horizontal-stress symbols, over the
// longitude-latitude grid (projected map) or the X-Y grid, in subplot 31 of
// an A4 portrait page, and the listing of the mapped tensor locations.
// Coordinates are kept as read (degrees on a projected map); angles radians.
#pragma once
#include "general/console.h"
#include "system/ftext.h"

namespace qel {

// Settings kept between visits, loaded at start-up (modes 4, 5).
struct fsxsttmappar_t {
  ftext<80> pfnam;   // name offered when the module opens the plot file
  int isubplt1;      // subplot of the map
  int inodal;        // planes to map: 0 every plane, 1 the first, 2 the second
  bool lprojll;      // project the first two coordinates (longitude, latitude in degrees)
  bool lscalgrd;     // fit the grid's extent to the page before drawing
  bool lcont;        // draw line files
  bool lpoint;       // draw map points
  bool locfs;        // fault locations
  bool lfsdir;       // fault strike and dip-rake symbols
  bool lslip;        // slip directions
  bool locstt;       // tensor locations
  bool lshdir;       // Shmax symbols
  bool lsttscreen;   // list the tensor locations after drawing
};
extern fsxsttmappar_t fsxsttmappar;

// What one visit maps: rows ifs01..ifs02 of the faults and ist01..ist02 of
// the tensors, rebuilt from all data on every entry.
struct fsxsttmapvisit_t {
  bool lfs0;
  int ifs01, ifs02, nfs2d;
  bool lst0;
  int ist01, ist02, nst2d;
};
extern fsxsttmapvisit_t fsxsttmapvis;

extern const procid id_fsxsttmap;

// The map module: modes 4 and 5 load the settings and the grids', points'
// and symbols' defaults silently; every other mode runs the menu until 99.
void fsxsttmap(int intera);

// The drawing of code 1000 on the open plot file, from the settings and the
// current visit; it ends with the listing below.
void drawfsxsttmap();

// The listing of the selected tensors' locations (with Shmax and the
// vertical axis when the set has them).
void sttloclist();

}  // namespace qel
