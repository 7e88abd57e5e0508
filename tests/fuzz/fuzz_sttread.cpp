// Stress-tensor reader: the input up to its first NUL is a column file, the
// rest the keyboard. The file is read once as each readable type (the
// completion runs on whatever numbers it holds), then the reader's dialogue
// is driven by the keyboard part from an empty set.
#include <cstdint>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "math/angles.h"
#include "stress/sttread0.h"
#include "stress/stttype.h"

namespace {
using namespace qel;

void freshset() {
  trigoset();
  int id = 0;
  stttype(id, 5);
  sttread0(5);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string file, keyboard;
  qelfuzz::split(qelfuzz::text(data, size), file, keyboard);
  qelfuzz::writefile("tensors.txt", file);
  for (int id : {200, 202, 203, 250, 252, 253}) {
    // Type menu, read with the header, correspondence and read menus at
    // their defaults, blank lines for the boxes, leave.
    const std::string script = "100\n" + std::to_string(id) + "\n99\n1000\ntensors.txt\n\n\n\n" +
                               std::string(8, '\n') + "99\n";
    qelfuzz::withconsole(script, [] {
      freshset();
      sttread0(0);
    });
  }
  qelfuzz::withconsole(keyboard, [] {
    freshset();
    sttread0(0);
  });
  return 0;
}
