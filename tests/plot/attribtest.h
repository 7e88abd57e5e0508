// Fixture of the attribute, colour-table, symbol and plot-file-control
// tests: the PostScript fixture with the default colour table loaded, the
// plot file closed, and helpers to count console lines.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "general/console.h"
#include "plot/colortable.h"
#include "plot/psstate.h"
#include "pstest.h"

namespace qeltest {

class attribfixture : public psfixture {
 protected:
  void SetUp() override {
    psfixture::SetUp();
    reload();
    qel::iocom.lop = false;
  }
  // Attributes zero, the default colour table loaded.
  static void reload() {
    qel::plt2blk = qel::plt2blk_t{};
    qel::pltcharblk = qel::pltcharblk_t{};
    console c;
    qel::scolortable(5);
  }
  void TearDown() override {
    qel::iocom.lop = false;
    psfixture::TearDown();
  }
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
  }
  static bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
};

}  // namespace qeltest
