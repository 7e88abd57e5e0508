// One input of a fault-slip reader target: the first byte picks the data
// type and format among the target's pairs, the rest up to the first NUL is
// the file, what follows the keyboard. The file is read once with the
// target's answers (every default taken), then the reader's dialogue runs on
// the keyboard part; the set is checked after each run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "fault/fsread.h"
#include "fault/fstype.h"
#include "fuzz/fuzzsupport.h"
#include "math/angles.h"

namespace qelfuzz {

struct fspair {
  int id, fmt;
};

// The start-up state, then the type and format of the read to come.
inline void fsreadstart(fspair p) {
  using namespace qel;
  trigoset();
  int id = 0;
  fstype(id, 5);
  fsread0(5);
  id = p.id;
  fstype(id, 1);
  fsblk1.ifmtfsin = p.fmt;
}

inline void fsreadinput(const std::uint8_t* data, std::size_t size, std::span<const fspair> pairs,
                        const std::string& file, const std::string& accept, void (*check)()) {
  if (size == 0) return;
  static fspair chosen;
  static void (*checked)();
  chosen = pairs[data[0] % pairs.size()];
  checked = check;
  std::string text, keyboard;
  split(qelfuzz::text(data + 1, size - 1), text, keyboard);
  writefile(file, text);
  void (*run)(void*) = [](void*) {
    fsreadstart(chosen);
    qel::fsread0(0);
    checked();
  };
  withconsole(accept, run, nullptr);
  withconsole(keyboard, run, nullptr);
}

}  // namespace qelfuzz
