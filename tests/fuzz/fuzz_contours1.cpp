// Map line files: the first byte of the input chooses the layout (1 to 6),
// the clipping switch and one of four grid boxes; the rest is the line file
// (lines.txt), drawn under the start-up Mercator into a scratch plot file.
// The keyboard names the file and answers every pause with an empty line.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/psstate.h"
#include "projection/map/contours1.h"
#include "projection/map/mapblocks.h"
#include "projection/map/projdialogs.h"
#include "projection/map/projlln.h"
#include "projection/map/sellipsoid.h"
#include "support/plotscratch.h"

namespace {
using namespace qel;

constexpr int plotunit = 50;
constexpr int ntypes = 6;
constexpr int pauses = 64;

struct box {
  float longmin, longmax, latmin, latmax;
};
constexpr box boxes[] = {{-80, 80, -80, 80}, {170, -170, -10, 10}, {20, 20, 0, 10}, {0, 360, -90, 90}};

void mapstartup() {
  trigoset();
  projtype.iproj = iproj_default;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int choice = data[0];
  qelfuzz::scratch();
  qelfuzz::writefile("lines.txt", qelfuzz::text(data + 1, size - 1));
  std::remove("plot.ps");
  const int type = 1 + choice % ntypes;
  const bool clip = (choice / ntypes) % 2 != 0;
  const box b = boxes[(choice / (2 * ntypes)) % 4];
  const std::string keyboard = std::to_string(type) + "\nlines.txt\n" + std::string(pauses, '\n');
  qelfuzz::withconsole(keyboard, [clip, b] {
    mapstartup();
    plt1blk = plt1blk_t{};
    plt2blk = plt2blk_t{};
    psparams = psparams_t{};
    plt1blk.rcmtode = 28.35f;
    plt2blk.ncolor = 3;
    psparams.lun = plotunit;
    psparams.ips = 1;
    psparams.npage = 1;
    if (!qeltest::openscratchplot(plotunit, "plot.ps")) return;
    box g = b;
    contours1(g.longmin, g.longmax, g.latmin, g.latmax, mode_defaults);
    contblk.lclip = clip;
    contours1(g.longmin, g.longmax, g.latmin, g.latmax, mode_caller);
    qeltest::closescratchplot(plotunit);
  });
  return 0;
}
