// Fault-slip reader: the first byte of the input picks the data type and
// column format, the rest up to the first NUL is the file, what follows the
// keyboard. The file is read once accepting every default, then the reader's
// dialogue runs on the keyboard part. When the reader returns, the set must
// be complete: a count within the capacity and every strike and rake in range.
#include <cstdint>
#include <string>

#include "fuzz/fscheck.h"
#include "fuzz/fsreadfuzz.h"

namespace {

constexpr qelfuzz::fspair pairs[] = {{100, 1}, {110, 1}, {150, 1}, {300, 1}, {300, 2}, {313, 1}, {313, 2},
                                     {320, 1}, {323, 1}, {400, 1}, {411, 1}, {400, 2}, {411, 2}};

// Every default taken: blank lines answer the prompts and the pauses.
const std::string accept = "1000\nfaults.txt\n" + std::string(40, '\n') + "99\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qelfuzz::fsreadinput(data, size, pairs, "faults.txt", accept, qelfuzz::fscheck);
  return 0;
}
