// What the map fuzz targets share: every projection parameter at its
// start-up default under projection iproj, and a scratch type-1 plot file
// on unit 50 with fresh plot state.
#pragma once
#include "general/mode.h"
#include "math/angles.h"
#include "plot/psstate.h"
#include "projection/map/mapblocks.h"
#include "projection/map/projdialogs.h"
#include "projection/map/sellipsoid.h"
#include "support/plotscratch.h"

namespace qelfuzz {

constexpr int plotunit = 50;

inline void mapstartup(int iproj) {
  using namespace qel;
  trigoset();
  projtype.iproj = iproj;
  float a = 0.0f, b = 0.0f;
  int ie = 0;
  sellipsoid(ie, mode_defaults);
  slong1(a, mode_defaults);
  slong2(a, mode_defaults);
  slat1(a, mode_defaults);
  slat2(a, mode_defaults);
  sangle1(a, mode_defaults);
  soblique(a, b, mode_defaults);
  sllorig(a, b, mode_defaults);
}

// Opens plot.ps as the scratch plot file; false when it cannot.
inline bool scratchplot() {
  using namespace qel;
  plt1blk = plt1blk_t{};
  plt2blk = plt2blk_t{};
  psparams = psparams_t{};
  plt1blk.rcmtode = 28.35f;
  plt2blk.ncolor = 3;
  psparams.lun = plotunit;
  psparams.ips = 1;
  psparams.npage = 1;
  return qeltest::openscratchplot(plotunit, "plot.ps");
}

}  // namespace qelfuzz
