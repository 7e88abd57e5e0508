// Shared set-up of the dialogue tests: console state at its start values,
// console on strings.
#pragma once
#include <string>
#include <vector>

#include "general/console.h"
#include "system/units.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

namespace qeltest {

// Start values of the console state, without the start-up listing.
inline void resetconsole() {
  console quiet;
  qel::initsio();
  qel::setcmdfileeofhook(nullptr);
}

// A command file holding `text` becomes the standard input (unit 15), as
// the command-file menu leaves it: level 2 off.
inline bool usecmdfile(const std::string& path, const std::string& text) {
  writefile(path, text);
  if (!qel::sys::uopen(15, path, "old")) return false;
  qel::iocom.iti = 15;
  qel::iocom.locom = true;
  qel::iocom.lwito(2) = false;
  return true;
}

}  // namespace qeltest
