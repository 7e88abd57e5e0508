// Map points: the input up to its first NUL is the point file (pts.txt), the
// rest the keyboard of one visit of the points menu (its codes, the column
// reader's dialogue, box pauses). The projection in force, 1 to 25 from the
// input's length, has its start-up parameters; the points go to a scratch
// plot file where user units are page centimetres.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "general/console.h"
#include "general/mode.h"
#include "math/angles.h"
#include "plot/psstate.h"
#include "projection/map/mapblocks.h"
#include "projection/map/mappoint.h"
#include "projection/map/projdialogs.h"
#include "projection/map/sellipsoid.h"
#include "support/plotscratch.h"

namespace {
using namespace qel;

constexpr int plotunit = 50;

void mapstartup(int iproj) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string file, keyboard;
  qelfuzz::split(qelfuzz::text(data, size), file, keyboard);
  qelfuzz::writefile("pts.txt", file);
  std::remove("plot.ps");
  const int iproj = 1 + static_cast<int>(size % nproj);
  qelfuzz::withconsole(keyboard, [iproj] {
    mapstartup(iproj);
    plt1blk = plt1blk_t{};
    plt2blk = plt2blk_t{};
    psparams = psparams_t{};
    plt1blk.rcmtode = 28.35f;
    plt2blk.ncolor = 3;
    psparams.lun = plotunit;
    psparams.ips = 1;
    psparams.npage = 1;
    if (!qeltest::openscratchplot(plotunit, "plot.ps")) return;
    bool lproj = true;
    mappoint(lproj, mode_defaults);
    mappoint(lproj, mode_caller_menu);
    qeltest::closescratchplot(plotunit);
  });
  return 0;
}
