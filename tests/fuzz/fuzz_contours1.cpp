// Map line files: the first byte of the input chooses the layout (1 to 6),
// the clipping switch and one of four grid boxes; the rest is the line file
// (lines.txt), drawn under the start-up Mercator into a scratch plot file.
// The keyboard names the file and answers every pause with an empty line.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "fuzz/mapfuzz.h"
#include "general/console.h"
#include "general/mode.h"
#include "projection/map/contours1.h"
#include "projection/map/projlln.h"

namespace {
using namespace qel;

constexpr int ntypes = 6;
constexpr int pauses = 64;

struct box {
  float longmin, longmax, latmin, latmax;
};
constexpr box boxes[] = {{-80, 80, -80, 80}, {170, -170, -10, 10}, {20, 20, 0, 10}, {0, 360, -90, 90}};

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
    qelfuzz::mapstartup(iproj_default);
    if (!qelfuzz::scratchplot()) return;
    box g = b;
    contours1(g.longmin, g.longmax, g.latmin, g.latmax, mode_defaults);
    contblk.lclip = clip;
    contours1(g.longmin, g.longmax, g.latmin, g.latmax, mode_caller);
    qeltest::closescratchplot(qelfuzz::plotunit);
  });
  return 0;
}
