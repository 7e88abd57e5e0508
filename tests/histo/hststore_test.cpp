// The histogram store, its emptying and extent, binning and completion.
#include <cmath>
#include <limits>
#include <vector>

#include "histo/ghstsize.h"
#include "histo/hstadd.h"
#include "histo/hstcompend.h"
#include "histo/shstxbin2.h"
#include "histo/shstyextype.h"
#include "hstfixture.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::inorder;

namespace {

using storetest = qeltest::histo;

// Defines the X axis of histogram ih silently.
void setaxis(int ih, float xmin, float xmax, int nbin) {
  // The console captures everything shstxbin2 prints, and the assertion below requires it to print
  // nothing. An axis the routine objects to therefore ends this helper with a fatal failure.
  console con;
  // nt and nl are passed as variables. lab is the X label that the box messages of hstadd later
  // print as "values".
  int nt = 1, nl = 1;
  ftext<25> lab("values");
  shstxbin2(xmin, xmax, nbin, nt, nl, lab, ih, 1);
  ASSERT_EQ(con.out(), "");
}

TEST_F(storetest, DefaultsLeaveNoHistogramInUse) {
  // These are planted before the reset, so the checks after shstall can tell a reset of the
  // bookkeeping from a wipe of the data.
  blkhst8.nycthst0(1, 3) = 7;
  blkhst8.ntothst0(3) = 7;
  console con;
  // Switch 3 lies inside the accepted range 0 to 3 (see SwitchTest), so shstall leaves it alone,
  // prints its head and sets the histogram count to 0.
  int imod = 3;
  shstall(imod, 5);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine shstall    ", " HISTOGRAMS INITIALIZATION",
                                  " INITIALISING NB OF HISTOGRAMS TO:   0"}));
  EXPECT_EQ(blkhst8.nhst0, 0);
  EXPECT_EQ(blkhst8.itypehst0(3), hstdefined);
  EXPECT_EQ(blkhst8.nycthst0(1, 3), 7);   // counts and statistics are kept
  EXPECT_EQ(blkhst8.ntothst0(3), 7);
  // In the defaults, label slot 5 holds X and slot 8 is on. Unused slot 1 holds the placeholder
  // -+- and is off; the listing test shows the same placeholders.
  EXPECT_TRUE(blkhst8.labelhst0(5, 4) == "X");
  EXPECT_TRUE(blkhst8.onlabelhst0(8, 4));
  EXPECT_TRUE(blkhst8.labelhst0(1, 4) == "-+-");
  EXPECT_FALSE(blkhst8.onlabelhst0(1, 4));
  // These are the plot style, fill colour and X axis index defaults, checked on histogram 10,
  // which starts on X axis 10.
  EXPECT_EQ(blkhst8.iplstylehst0(10), 11);
  EXPECT_EQ(blkhst8.iplflcolhst0(10), 8);
  EXPECT_EQ(blkhst8.ixhst0(10), 10);

  con.clear();
  hstclear(1);   // no histogram in use: refused
  // The accepted range is printed as [1, current count], so with a count of 0 it is the empty
  // range [1, 0] and every number is refused.
  EXPECT_TRUE(inorder(con.out(), {" maximum number of histograms =  10",
                                  " current number of histograms =   0",
                                  " histogram nb =   1", " nb is outside [   1 ,   0 ]",
                                  " ==> EXITING WITHOUT ACTION"}));
  // The refused clear leaves the type at defined rather than empty.
  EXPECT_EQ(blkhst8.itypehst0(1), hstdefined);

  // With none in use the extent has nowhere to fall back: empty, no read.
  float x1 = -1, x2 = -1, y1 = -1, y2 = -1;
  // ih is passed by reference and comes back as 0, the current count, just as the out-of-range 11
  // comes back as 10 in ExtentAndClear.
  int ih = 4;
  ghstsize(x1, x2, y1, y2, ih);
  EXPECT_EQ(ih, 0);
  EXPECT_EQ(x1, 0.0f);
  EXPECT_EQ(x2, 0.0f);
  EXPECT_EQ(y2, 0.0f);
}

TEST_F(storetest, SwitchTest) {
  console con;
  int imod = 5;
  shstall(imod, 5);
  // Switch 5 is outside [0, 3], so shstall writes 1 back through imod and prints exactly one ERROR
  // block.
  EXPECT_EQ(imod, 1);
  EXPECT_TRUE(inorder(con.out(), {" modification switch          =   5",
                                  " is outside [   0 ,   3 ]",
                                  " ==> RESET switch             =   1"}));
  EXPECT_EQ(countsub(con.out(), "ERROR"), 1);
  con.clear();
  // A valid switch is silent and comes back unchanged.
  imod = 2;
  shstall(imod, 1);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(imod, 2);
}

TEST_F(storetest, ExtentAndClear) {
  float x1, x2, y1, y2;
  int ih = 10;
  // In the fixture's store, histogram 10 reports X and Y extents of 0 to 10.
  ghstsize(x1, x2, y1, y2, ih);
  EXPECT_EQ(x1, 0.0f);
  EXPECT_EQ(x2, 10.0f);
  EXPECT_EQ(y1, 0.0f);
  EXPECT_EQ(y2, 10.0f);

  setaxis(2, -5.0f, 5.0f, 4);
  // The Y extent is set by hand, and ghstsize reads it back as set.
  blkhst8.yminhst0(2) = 1.0f;
  blkhst8.ymaxhst0(2) = 3.0f;
  {
    console con;
    // This is one past the count of 10, so ghstsize resets it to the last histogram and reports
    // the reset.
    ih = 11;
    ghstsize(x1, x2, y1, y2, ih);
    EXPECT_EQ(ih, 10);
    EXPECT_TRUE(inorder(con.out(), {" histogram nb =  11", " nb is outside [   1 ,  10 ]",
                                    " ==> RESET histogram nb =  10"}));
  }
  ih = 2;
  ghstsize(x1, x2, y1, y2, ih);
  EXPECT_EQ(x1, -5.0f);
  EXPECT_EQ(x2, 5.0f);
  EXPECT_EQ(y1, 1.0f);
  EXPECT_EQ(y2, 3.0f);

  // An axis cut from 20 to 10 bins: emptying keeps bins 11 to 20.
  setaxis(2, 0.0f, 20.0f, 20);
  // Bin j holds count j, so each count that survives shows which bin it came from.
  for (int j = 1; j <= 20; ++j) blkhst8.nycthst0(j, 2) = j;
  setaxis(2, 0.0f, 10.0f, 10);
  // hstclear empties as many bins as the current axis has, here 10. Bin 10 then reads 0 while bin
  // 11 still holds 11.
  hstclear(2);
  EXPECT_EQ(blkhst8.nycthst0(10, 2), 0);
  EXPECT_EQ(blkhst8.nycthst0(11, 2), 11);
  EXPECT_EQ(blkhst8.itypehst0(2), hstempty);
  EXPECT_EQ(blkhst8.ymaxhst0(2), 3.0f);   // the Y extent is kept

  console con;
  // Type 2 is planted in histogram 1. Both out-of-range calls, on 0 and on 11 against [1, 10],
  // must leave it, so neither falls back to clearing a reset number.
  blkhst8.itypehst0(1) = 2;
  hstclear(0);
  hstclear(11);
  EXPECT_EQ(countsub(con.out(), "==> EXITING WITHOUT ACTION"), 2);
  EXPECT_EQ(blkhst8.itypehst0(1), 2);
}

// This names the box message hstadd printed: none, a warning (the value is kept in an end bin) or
// a rejection (the value is discarded), at the low or the high end.
enum box { none, lowwarn, lowreject, highwarn, highreject };

struct bincase {
  float lo, hi;
  int nbin;
  float v;
  int bin;   // 0: rejected
  box b;
};

// Rejection messages are in upper case and warnings in mixed case, so case-sensitive searches tell
// them apart. Rejections are tested first and win if both appear.
box seen(const std::string& out) {
  if (out.find("VALUE BELOW LOWEST HISTOGRAM BIN") != std::string::npos) return lowreject;
  if (out.find("VALUE ABOVE HIGHEST HISTOGRAM BIN") != std::string::npos) return highreject;
  if (out.find("Value below lowest histogram bin") != std::string::npos) return lowwarn;
  if (out.find("Value above highest histogram bin") != std::string::npos) return highwarn;
  return none;
}

TEST_F(storetest, BinningAtAndAroundTheBounds) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // These are the next representable floats above 360 and above 90.
  const float above360 = std::nextafter(360.0f, 400.0f);
  const float above90 = std::nextafter(90.0f, 100.0f);
  // On 0 to 10, an inner boundary such as 1.0 goes to the bin above it (bin 2), and the top
  // boundary 10.0 goes to the last bin. Below 0, a shortfall down to -0.000002 is silent, one down
  // to -0.00001 warns and lands in bin 1, and -0.0001 is rejected. NaN and +inf are rejected high,
  // and -inf is rejected low.
  const bincase cases[] = {
      {0, 10, 10, 0.0f, 1, none},
      {0, 10, 10, 1.0f, 2, none},
      {0, 10, 10, 9.999f, 10, none},
      {0, 10, 10, 10.0f, 10, none},
      {0, 10, 10, -0.000001f, 1, none},
      {0, 10, 10, -0.000002f, 1, none},     // equal to the lower warning limit
      {0, 10, 10, -0.000005f, 1, lowwarn},
      {0, 10, 10, -0.00001f, 1, lowwarn},   // equal to the lower rejection limit
      {0, 10, 10, -0.0001f, 0, lowreject},
      {0, 10, 10, 10.000005f, 10, highwarn},
      {0, 10, 10, 10.0001f, 0, highreject},
      {0, 360, 36, 360.0f, 36, none},
      {0, 360, 36, above360, 0, highreject},
      {0, 90, 9, 90.0f, 9, none},
      {0, 90, 9, above90, 9, highwarn},
      {0, 10, 10, nan, 0, highreject},
      {0, 10, 10, inf, 0, highreject},
      {0, 10, 10, -inf, 0, lowreject},
  };
  for (const bincase& c : cases) {
    SCOPED_TRACE(testing::Message() << "v = " << c.v << " axis " << c.lo << ".." << c.hi);
    // The axis is redefined and cleared for each case, so counts, totals and rejects start from
    // zero.
    setaxis(3, c.lo, c.hi, c.nbin);
    hstclear(3);
    console con;
    hstadd(&c.v, 1, 3);
    EXPECT_EQ(seen(con.out()), c.b);
    // Even a rejected value marks the histogram filled.
    EXPECT_EQ(blkhst8.itypehst0(3), hstfilled);
    if (c.bin == 0) {
      // A rejected value counts only in nrejhst0; the retained total and the sum stay 0.
      EXPECT_EQ(blkhst8.nrejhst0(3), 1);
      EXPECT_EQ(blkhst8.ntothst0(3), 0);
      EXPECT_EQ(blkhst8.sumhst0(3), 0.0f);
    } else {
      EXPECT_EQ(blkhst8.nycthst0(c.bin, 3), 1);
      EXPECT_EQ(blkhst8.ntothst0(3), 1);
      EXPECT_EQ(blkhst8.sumhst0(3), c.v);   // the value itself, not the boundary
    }
  }
}

// The four end boxes, each line in order and nothing between them: the
// rejection boxes say "Lowest" / "highest", the warnings "lowest" / "highest".
TEST_F(storetest, BinningBoxesAndBatches) {
  // All four box cases share this axis with no clear between them. Counts accumulate, but only the
  // message text is checked.
  setaxis(3, 0.0f, 10.0f, 10);
  struct boxcase {
    float v;
    const char* kind;
    std::string lines;
  };
  // These are the two lines common to every box: the histogram number, and the X label set by
  // setaxis, padded to 25 characters.
  const std::string head = " Histogram number =   3\n X axis label     = values                   \n";
  const boxcase boxes[] = {
      {-0.0001f, "ERROR",
       " VALUE BELOW LOWEST HISTOGRAM BIN\n" + head +
           " Lowest bin value =        0.000\n Value            =       -0.000\n"
           " ==> Value is discarded\n"},
      {-0.000005f, "WARNING",
       " Value below lowest histogram bin\n  but close enough\n" + head +
           " lowest bin value =        0.000\n Value            =       -0.000\n"
           " ==> Value added to first bin\n"},
      {10.000005f, "WARNING",
       " Value above highest histogram bin\n  but close enough\n" + head +
           " highest bin value =       10.000\n Value            =       10.000\n"
           " ==> Value added to last bin\n"},
      {12.5f, "ERROR",
       " VALUE ABOVE HIGHEST HISTOGRAM BIN\n" + head +
           " highest bin value =       10.000\n Value            =       12.500\n"
           " ==> Value is discarded\n"},
  };
  console con;
  for (const boxcase& b : boxes) {
    SCOPED_TRACE(b.v);
    con.clear();
    hstadd(&b.v, 1, 3);
    EXPECT_NE(con.out().find(b.lines), std::string::npos) << con.out();
    // There must be exactly one ERROR or WARNING word per value and one routine head per call.
    EXPECT_EQ(countsub(con.out(), b.kind), 1);
    EXPECT_EQ(countsub(con.out(), "subroutine hstadd"), 1);
  }

  // Every value rejected: the rejected count grows by the batch, nothing else.
  hstclear(3);
  // -1 and 11 lie outside 0 to 10, and 20 lies further out; each gets its own discard message.
  const std::vector<float> bad{-1.0f, 11.0f, 20.0f};
  con.clear();
  hstadd(bad.data(), 3, 3);
  EXPECT_EQ(blkhst8.nrejhst0(3), 3);
  EXPECT_EQ(blkhst8.ntothst0(3), 0);
  EXPECT_EQ(countsub(con.out(), "==> Value is discarded"), 3);

  // No value: silent, filled all the same; a bad number changes nothing.
  hstclear(3);
  con.clear();
  hstadd(bad.data(), 0, 3);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(blkhst8.itypehst0(3), hstfilled);
  hstclear(3);
  // Histogram 0 is out of range and is refused before anything else, the filled mark included.
  // Histogram 3 therefore stays as hstclear left it.
  hstadd(bad.data(), 1, 0);
  EXPECT_EQ(blkhst8.itypehst0(3), hstempty);
  EXPECT_EQ(blkhst8.nrejhst0(3), 0);
  EXPECT_TRUE(inorder(con.out(), {" histogram nb =   0", " ==> EXITING WITHOUT ACTION"}));
}

// Boundaries of unequal widths, or out of order as set by hand: each value
// goes to the bin a scan of the boundaries finds (the first one above it),
// the last bin at the last boundary and just above it.
TEST_F(storetest, BinOfEveryValueAsTheScanFindsIt) {
  const std::vector<std::vector<float>> axes{
      {0.0f, 0.5f, 1.0f, 4.0f, 9.0f, 9.5f, 10.0f},   // unequal widths
      {0.0f, 1.0f, 1.0f, 1.0f, 5.0f, 10.0f},         // empty bins
      {0.0f, 6.0f, 3.0f, 8.0f, 10.0f},               // out of order
  };
  for (const std::vector<float>& b : axes) {
    // n bins need n+1 boundaries.
    const int n = static_cast<int>(b.size()) - 1;
    setaxis(3, b.front(), b.back(), n);
    // setaxis gives equal bins between the two ends. The inner boundaries are then overwritten in
    // the X axis table that histogram 3 uses, found through ixhst0.
    for (int j = 1; j <= n + 1; ++j) blkhst8.xbndhst0(j, blkhst8.ixhst0(3)) = b[j - 1];
    std::vector<float> values;
    // Each boundary is included together with the nearest floats below and above it, so every
    // boundary is approached from both sides.
    for (float x : b) values.insert(values.end(), {std::nextafter(x, -1e9f), x, std::nextafter(x, 1e9f)});
    for (float v : values) {
      // Values below the first boundary are skipped. The negated test would also skip a NaN.
      if (!(v >= b.front())) continue;
      int want = n;   // at the last boundary or just above it: the last bin
      // The reference scan walks down from the top boundary, so the last match is the
      // lowest-numbered boundary above v. For example, on 0, 6, 3, 8, 10 with v = 4, the
      // boundaries 10, 8 and 6 all exceed 4, and the last assignment, from 6, gives bin 1.
      for (int j = n + 1; j >= 2; --j)
        if (b[j - 1] > v) want = j - 1;
      hstclear(3);
      console con;
      hstadd(&v, 1, 3);
      EXPECT_EQ(blkhst8.nycthst0(want, 3), 1) << "v = " << v << ", " << n << " bins from " << b[1];
    }
  }
}

TEST_F(storetest, BoxesPauseOnceEach) {
  // With lcrerr on, each box message waits for a return. The console supplies two empty lines, one
  // for each of the two boxes.
  qel::iocom.lcrerr = true;
  setaxis(3, 0.0f, 10.0f, 10);
  const std::vector<float> v{-0.000005f, 5.0f, 20.0f};
  console con("\n\n");
  hstadd(v.data(), 3, 3);
  EXPECT_EQ(countsub(con.out(), "===> HIT RETURN TO CONTINUE"), 2);
  // -0.000005 is kept with a warning and 5.0 is kept silently, while 20 is rejected.
  EXPECT_EQ(blkhst8.ntothst0(3), 2);
}

// This gives one unit-width bin per count on 0 to size, with the counts written directly. The
// total and the sum are both set to the count total.
void setcounts(int ih, const std::vector<int>& counts) {
  float lo = 0.0f, hi = static_cast<float>(counts.size());
  setaxis(ih, lo, hi, static_cast<int>(counts.size()));
  hstclear(ih);
  int tot = 0;
  for (std::size_t j = 0; j < counts.size(); ++j) {
    blkhst8.nycthst0(static_cast<int>(j) + 1, ih) = counts[j];
    tot += counts[j];
  }
  blkhst8.ntothst0(ih) = tot;
  blkhst8.sumhst0(ih) = static_cast<float>(tot);
}

struct compcase {
  std::vector<int> counts;
  int rule;
  int mode, mini;
  float ymin, ymax;   // after completion from the extent 0 to 10
};

TEST_F(storetest, CompletionStatisticsAndYRules) {
  // The mode is the largest count, 7, and the minimum is the smallest count. Rule 0 keeps the
  // extent, rule 1 gives 0 to the mode, rule 3 gives the minimum to the mode, and rule 2 gives the
  // minimum to the old maximum. Rule 7 leaves the extent alone.
  const compcase cases[] = {
      {{3, 0, 7, 7, 2}, 0, 7, 0, 0.0f, 10.0f},
      {{3, 0, 7, 7, 2}, 1, 7, 0, 0.0f, 7.0f},
      {{3, 1, 7, 2}, 3, 7, 1, 1.0f, 7.0f},
      {{3, 1, 7, 2}, 2, 7, 1, 1.0f, 10.0f},
      {{3, 1, 7, 2}, 7, 7, 1, 0.0f, 10.0f},
  };
  for (const compcase& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule);
    setcounts(4, c.counts);
    // The Y rule is set first; the extent 0 to 10 set next is what rules 0 and 7 keep.
    blkhst8.nyextyphst0(4) = c.rule;
    blkhst8.yminhst0(4) = 0.0f;
    blkhst8.ymaxhst0(4) = 10.0f;
    console con;
    hstcompend(4);
    EXPECT_EQ(con.out(), "");
    EXPECT_EQ(blkhst8.modehst0(4), c.mode);
    EXPECT_EQ(blkhst8.minihst0(4), c.mini);
    EXPECT_EQ(blkhst8.yminhst0(4), c.ymin);
    EXPECT_EQ(blkhst8.ymaxhst0(4), c.ymax);
    EXPECT_EQ(blkhst8.itypehst0(4), hstcompleted);
  }
}

TEST_F(storetest, CompletionOfBinnedValues) {
  setaxis(5, 0.0f, 100.0f, 10);
  std::vector<float> v;
  // The values 5, 15 up to 95 put one value in each bin of 10, so mode and minimum are 1 and the
  // average is 500 / 10 = 50.
  for (int i = 0; i < 10; ++i) v.push_back(5.0f + 10.0f * static_cast<float>(i));
  console con;
  hstadd(v.data(), 10, 5);
  hstcompend(5);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(blkhst8.avghst0(5), 50.0f);
  EXPECT_EQ(blkhst8.modehst0(5), 1);
  EXPECT_EQ(blkhst8.minihst0(5), 1);
  EXPECT_EQ(blkhst8.ymaxhst0(5), 1.0f);   // the default rule 1
}

TEST_F(storetest, CompletionWithoutData) {
  setaxis(6, 0.0f, 10.0f, 10);
  // Both values are rejected, so completion finds no retained data. It prints the counts and sets
  // the average to 0 instead of dividing by the zero count.
  const std::vector<float> bad{-1.0f, 11.0f};
  console con;
  hstadd(bad.data(), 2, 6);
  // Only completion's messages are checked, so the rejection messages are dropped.
  con.clear();
  hstcompend(6);
  EXPECT_TRUE(inorder(con.out(), {" histogram nb           =   6",
                                  " nb of retained data    =   0",
                                  " nb of rejected data    =   2",
                                  " ==> SETTING AVERAGE    =        0.000"}));
  EXPECT_EQ(blkhst8.avghst0(6), 0.0f);
  EXPECT_EQ(blkhst8.modehst0(6), 0);
  EXPECT_EQ(blkhst8.ymaxhst0(6), 0.0f);
  EXPECT_EQ(blkhst8.itypehst0(6), hstcompleted);

  // Counts above 999 print as asterisks; a bad number changes nothing.
  blkhst8.nrejhst0(6) = 1500;
  con.clear();
  hstcompend(6);
  EXPECT_TRUE(inorder(con.out(), {" nb of rejected data    = ***"}));
  // Type 1 is planted; the refused call on histogram 11 must leave it.
  blkhst8.itypehst0(6) = 1;
  con.clear();
  hstcompend(11);
  EXPECT_TRUE(inorder(con.out(), {" maximum number of histograms =  10",
                                  " current number of histograms =  10",
                                  " histogram nb =  11", " nb is outside [   1 ,  10 ]",
                                  " ==> EXITING WITHOUT ACTION"}));
  EXPECT_EQ(blkhst8.itypehst0(6), 1);
}

}  // namespace
