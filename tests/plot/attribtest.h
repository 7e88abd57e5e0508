// Fixture of the attribute, colour-table, symbol and plot-file-control
// tests: the PostScript fixture with the default colour table loaded and the
// plot file closed.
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
};

}  // namespace qeltest
