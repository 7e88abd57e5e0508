// Map set-up dialogues fed as the keyboard: the projection menu with the
// dialogs of the chosen projection, then the longitude-latitude grid menu
// (its free-format triples included); the grid's extent and, when its line
// counts stay modest (the drawing time grows with the counts asked for),
// its drawing into a scratch plot file.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/psstate.h"
#include "projection/map/llgrid.h"
#include "projection/map/projlln.h"
#include "projection/map/sprojll2.h"
#include "support/plotscratch.h"

namespace {

constexpr int plotunit = 50;
constexpr float maxlines = 1000.0f;   // per family, for the drawing

bool modest(float span, float step) {
  const float q = std::fabs(span / step);
  return std::isfinite(q) && q <= maxlines;
}

void scratchplot() {
  qel::plt1blk = qel::plt1blk_t{};
  qel::plt2blk = qel::plt2blk_t{};
  qel::psparams = qel::psparams_t{};
  qel::psparams.lun = plotunit;
  qel::psparams.ips = 1;
  qel::psparams.npage = 1;
  qel::psparams.ipsfont = 1;
  qel::psparams.fonts(1) = "Fn";
  qel::plt2blk.txtheight = 0.5f;
  std::remove("grid.ps");
  qeltest::openscratchplot(plotunit, "grid.ps");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qelfuzz::withconsole(qelfuzz::text(data, size), [] {
    qel::trigoset();
    qel::setprojsetuphook(qel::sprojll2);
    int ip = 0;
    qel::sprojll2(ip, qel::mode_defaults);
    float a[7] = {};
    int n[4] = {};
    qel::sllgrid3(a[0], a[1], a[2], a[3], a[4], a[5], n[0], a[6], n[1], n[2], n[3], qel::mode_defaults);
    qel::sprojll2(ip, qel::mode_stored_menu);
    qel::sllgrid3(a[0], a[1], a[2], a[3], a[4], a[5], n[0], a[6], n[1], n[2], n[3], qel::mode_stored_menu);
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    qel::extrllgrid(xmin, ymin, xmax, ymax);
    if (modest(a[1] - a[0], a[4]) && modest(a[3] - a[2], a[5]) && std::abs(n[0]) <= 1000 &&
        std::abs(n[1]) <= 1000) {
      scratchplot();
      qel::drawllgrid();
    }
  });
  qel::setprojsetuphook(nullptr);
  return 0;
}
