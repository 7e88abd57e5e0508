// Common set-up of the histogram tests: a fresh store with the library's
// defaults and a number of histograms in use, console on strings, boxes
// without their pause unless a test asks for it; the line checks come from
// the shared test support.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "general/console.h"
#include "histo/blkhst8.h"
#include "histo/hstclear.h"
#include "histo/shstall.h"
#include "histo/shstnb.h"
#include "histo/shstxbin2.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

namespace qeltest {

// A store with the defaults, n histograms in use, each emptied.
inline void freshstore(int n) {
  qel::blkhst8 = qel::blkhst8blk{};
  console con;
  int imod = 3;
  qel::shstall(imod, 5);
  qel::shstnb(n, 1);
  for (int i = 1; i <= n; ++i) qel::hstclear(i);
}

class histo : public ::testing::Test {
 protected:
  void SetUp() override {
    qel::iocom.lcrerr = false;
    qel::iocom.lwito(2) = true;
    qel::iocom.iti = 5;
    qel::iocom.locom = false;
    freshstore(10);
  }
  void TearDown() override {
    qel::iocom.lcrerr = true;
    qel::iocom.lwito(2) = true;
  }
};

// Defines the X axis of histogram ih silently: nbin bins over xmin..xmax,
// ntic bins per major tick, X title `title`.
inline void defineaxis(int ih, float xmin, float xmax, int nbin, int ntic = 1,
                       std::string_view title = "values") {
  console con;
  int nl = 1;
  qel::ftext<25> lab(title);
  qel::shstxbin2(xmin, xmax, nbin, ntic, nl, lab, ih, 1);
  EXPECT_EQ(con.out(), "");
}

// Fills histogram ih with the bin counts given (values at bin centres are not
// binned: the counts, total, sum and type are set directly).
inline void setcounts(int ih, std::initializer_list<int> counts, int itype = qel::hstfilled) {
  auto& h = qel::blkhst8;
  int j = 0, tot = 0;
  for (int c : counts) {
    h.nycthst0(++j, ih) = c;
    tot += c;
  }
  h.ntothst0(ih) = tot;
  h.itypehst0(ih) = itype;
}

}  // namespace qeltest
