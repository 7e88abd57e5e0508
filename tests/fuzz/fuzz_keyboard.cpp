// The answer reader fed as the keyboard: every kind of prompt in turn until
// the input ends, which stops the run.
#include <cstdint>

#include "fuzz/fuzzsupport.h"
#include "fuzz/prompts_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qelfuzz::withconsole(qelfuzz::text(data, size), [] { qelfuzz::promptrounds(); });
  return 0;
}
