// The answer reader fed by a command file: the input up to its first NUL is
// the command file, the rest the keyboard that answers the boxes and takes
// over when the file ends.
#include <cstdint>
#include <string>

#include "fuzz/fuzzsupport.h"
#include "fuzz/prompts_script.h"
#include "general/cmdfile.h"
#include "general/console.h"
#include "system/ftext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string file, keyboard;
  qelfuzz::split(qelfuzz::text(data, size), file, keyboard);
  qelfuzz::writefile("commands.txt", file);
  qelfuzz::withconsole(keyboard, [] {
    qel::setcmdfileeofhook(qel::cmdfileended);
    qel::ftext<80> name{"commands.txt"};
    qel::beginaltsi(15, name, 1);
    qelfuzz::promptrounds();
  });
  return 0;
}
