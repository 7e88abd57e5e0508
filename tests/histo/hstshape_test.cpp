// Number of histograms, X-axis index and X-axis bins, with their menus.
#include <limits>
#include <string>
#include <vector>

#include "histo/shstxbin2.h"
#include "histo/shstxind.h"
#include "hstfixture.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::inorder;

namespace {

using shapetest = qeltest::histo;

TEST_F(shapetest, NumberOfHistograms) {
  console con;
  int nb = 0;
  // Zero histograms is accepted silently in mode 1.
  shstnb(nb, 1);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(blkhst8.nhst0, 0);

  // Above 10: reset in an error box, then the menu (mode 0) shows 10.
  con.feed("99\n");
  nb = 11;
  shstnb(nb, 1);
  EXPECT_TRUE(inorder(con.out(), {" setting nb of histogram =  11",
                                  " maximum nb of histogram =  10",
                                  " ==> RESET nb of histogram to max=  10",
                                  " @ subroutine shstnb     ", " Setting number of histograms",
                                  " Current nb of histograms:   0",
                                  " New     nb of histograms:  10",
                                  " Choose nb of histograms ...100"}));
  EXPECT_EQ(nb, 10);
  EXPECT_EQ(blkhst8.nhst0, 10);

  // Mode 4: 0 announced; its default 0 is refused by the prompt's range.
  con.clear();
  // 100 chooses the item. The empty answer takes the default 0, which the prompt's range [1, 10]
  // refuses with one error, then 4 is accepted and 99 exits.
  con.feed("100\n\n4\n99\n");
  shstnb(nb, 4);
  EXPECT_TRUE(inorder(con.out(), {" INITIALISING NB OF HISTOGRAMS TO:   0",
                                  " New     nb of histograms:   0", " inside  [1,10]",
                                  " New     nb of histograms:   4"}));
  EXPECT_EQ(countsub(con.out(), "ERROR"), 1);
  EXPECT_EQ(blkhst8.nhst0, 4);
}

TEST_F(shapetest, XAxisIndex) {
  console con("99\n");
  int ix = 0, ih = 3;
  // An X axis index of 0 is outside [1, 10] and is reset to the histogram number, 3. The menu then
  // opens and 99 keeps that value.
  shstxind(ix, ih, 1);
  EXPECT_TRUE(inorder(con.out(), {" histogram nb =   3", " X axis nb    =   0",
                                  " maximum number of X axis     =  10",
                                  " axis nb is outside [   1 ,  10 ]", " ==> RESET axis nb =   3",
                                  " X axis index setting", " New     X axis index    :   3"}));
  EXPECT_EQ(ix, 3);
  EXPECT_EQ(blkhst8.ixhst0(3), 3);

  // Mode 3 with a bad index: the box, then the stored index in the menu.
  blkhst8.ixhst0(4) = 2;
  con.clear();
  con.feed("100\n7\n99\n");
  ix = 12;
  ih = 4;
  // Mode 3 reads the stored 2 into the menu in place of the bad 12. Then 100 and 7 change it.
  shstxind(ix, ih, 3);
  EXPECT_TRUE(inorder(con.out(), {" X axis nb    =  12", " Current X axis index    :   2",
                                  " New     X axis index    :   2",
                                  " New     X axis index    :   7"}));
  EXPECT_EQ(blkhst8.ixhst0(4), 7);

  // Mode 1 with good values is silent.
  con.clear();
  ix = 9;
  shstxind(ix, ih, 1);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(blkhst8.ixhst0(4), 9);
}

// Default arguments for shstxbin2: the range [0, 10], 10 bins, 5 bins per tick, 1 major interval
// per label, title "X", histogram 1. Call passes them all by reference, so each test can read back
// what the function hands back.
struct axisargs {
  float xmin = 0.0f, xmax = 10.0f;
  int nbin = 10, ntic = 5, nlab = 1;
  ftext<40> label{"X"};
  int ih = 1;
  void call(int intera) { shstxbin2(xmin, xmax, nbin, ntic, nlab, label, ih, intera); }
};

// Each boundary adds the width w = 10/3 to the previous one. The last boundary is set to xmax
// exactly, and the test checks it against 10 rather than 3w.
TEST_F(shapetest, BoundariesAreARunningSum) {
  console con;
  axisargs a;
  a.ih = 2;
  a.nbin = 3;
  a.ntic = 1;
  a.call(1);
  EXPECT_EQ(con.out(), "");
  // Bins are stored per X axis index, not per histogram, so the checks use the axis that histogram
  // 2 points at.
  const int ix = blkhst8.ixhst0(2);
  EXPECT_EQ(blkhst8.nbinhst0(ix), 3);
  const float w = 10.0f / 3.0f;
  EXPECT_EQ(blkhst8.xbndhst0(1, ix), 0.0f);
  EXPECT_EQ(blkhst8.xbndhst0(2, ix), w);
  EXPECT_EQ(blkhst8.xbndhst0(3, ix), w + w);
  EXPECT_EQ(blkhst8.xbndhst0(4, ix), 10.0f);
  EXPECT_EQ(blkhst8.nxtichst0(ix), 1);

  // Shared by index: another histogram on this axis sees the new bins,
  // while the X title stays its own; a long title is cut to 25.
  blkhst8.ixhst0(5) = ix;
  a.ih = 5;
  a.nbin = 10;
  a.label = "a title that is longer than twenty-five";
  a.call(1);
  EXPECT_EQ(blkhst8.nbinhst0(ix), 10);
  // With 10 bins of width 1, each boundary j is exactly j - 1.
  for (int j = 1; j <= 11; ++j) EXPECT_EQ(blkhst8.xbndhst0(j, ix), static_cast<float>(j - 1));
  // The X title sits in label slot 5 of each histogram. Histogram 5 gets its title cut to 25
  // characters, while histogram 2 keeps "X".
  EXPECT_EQ(blkhst8.labelhst0(5, 5).str(), "a title that is longer th");
  EXPECT_TRUE(blkhst8.labelhst0(5, 2) == "X");

  // Mode 3 hands back what is stored.
  axisargs b;
  b.ih = 2;
  // Mode 3 overwrites b's fields with histogram 2's stored axis and title. It produces no output.
  b.call(3);
  EXPECT_EQ(b.nbin, 10);
  EXPECT_EQ(b.xmax, 10.0f);
  EXPECT_EQ(b.label.trim(), "X");
  EXPECT_EQ(con.out(), "");
}

TEST_F(shapetest, BadHistogramNumberOffersOneMore) {
  {
    console con;
    int nb = 5;
    // Five histograms in use make histogram 7 invalid for the next call.
    shstnb(nb, 1);
  }
  // 99 in the number menu, in the X-axis index menu, in the bin menu.
  console con("99\n99\n99\n");
  axisargs a;
  a.ih = 7;
  a.call(1);
  // The box header pads the subroutine name to a fixed width between the star runs.
  EXPECT_TRUE(inorder(con.out(), {(" *** " + std::string("       subroutine shstxbin").append(9, ' ') + " ***"),
                                  " histogram nb =   7", " current number of histograms =   5",
                                  " maximum number of histograms =  10",
                                  " nb is outside [   1 ,   5 ]", " @ subroutine shstnb     ",
                                  " New     nb of histograms:   6", " @ subroutine shstxind   ",
                                  " histogram nb            :   6",
                                  " New     X axis index    :   6",
                                  " ==> RESET histogram nb =   6", " @ subroutine shstxbin   ",
                                  " X axis bin setting"}));
  // The histogram number offered, one above the 5 in use, is handed back. It also becomes the new
  // count and its own axis index.
  EXPECT_EQ(a.ih, 6);
  EXPECT_EQ(blkhst8.nhst0, 6);
  EXPECT_EQ(blkhst8.ixhst0(6), 6);

  // With 10 in use, the 11 offered is brought back to 10 by shstnb first.
  con.clear();
  con.feed("99\n99\n99\n");
  {
    int nb = 10;
    // With all 10 histograms in use, the 11 that is offered exceeds the maximum, so shstnb resets
    // it to 10 before the bin menu opens.
    shstnb(nb, 1);
  }
  a.ih = 11;
  a.call(1);
  EXPECT_TRUE(inorder(con.out(), {" histogram nb =  11", " setting nb of histogram =  11",
                                  " New     nb of histograms:  10",
                                  " ==> RESET histogram nb =  10"}));
  EXPECT_EQ(a.ih, 10);
}

TEST_F(shapetest, RangeAndCountResets) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct rangecase {
    float xmin, xmax;
  } ranges[] = {{5.0f, 5.0f}, {6.0f, 2.0f}, {nan, 3.0f}, {-inf, 3.0f}, {-3e38f, 3e38f}};
  for (const rangecase& r : ranges) {
    SCOPED_TRACE(testing::Message() << r.xmin << " " << r.xmax);
    console con("99\n");
    axisargs a;
    a.xmin = r.xmin;
    a.xmax = r.xmax;
    a.call(1);
    // Each bad range resets to [0, 10], then opens the bin menu, which 99 closes.
    EXPECT_TRUE(inorder(con.out(), {" xmin > xmax", " ==> RESET to:",
                                    " xmin =        0.000", " xmax =       10.000",
                                    " X axis bin setting"}));
    EXPECT_EQ(a.xmin, 0.0f);
    EXPECT_EQ(a.xmax, 10.0f);
  }
  // Both 0 and 181 lie outside [1, 180], and both are reset to 180, not to the nearer bound.
  for (int nbin : {0, 181}) {
    console con("99\n");
    axisargs a;
    a.nbin = nbin;
    a.call(1);
    EXPECT_TRUE(inorder(con.out(), {" is outside [   1 , 180 ]",
                                    " ==> RESET nb of intervals to max = 180",
                                    " X axis bin setting"}));
    EXPECT_EQ(blkhst8.nbinhst0(1), 180);
  }
  // Ticks: a warning only, the odd mode stays silent otherwise.
  console con;
  axisargs a;
  // Zero bins per tick is replaced by the bin count, 10. Unlike a bad range, this gives a warning
  // only and no menu.
  a.ntic = 0;
  a.call(1);
  EXPECT_TRUE(inorder(con.out(), {" nb of intervals             =  10",
                                  " nb of intervals within tics =   0",
                                  " ==> RESET nb of intervals within tics =  10"}));
  EXPECT_EQ(con.out().find("X axis bin setting"), std::string::npos);
  EXPECT_EQ(blkhst8.nxtichst0(1), 10);
}

TEST_F(shapetest, DefaultsOfTheShapeSetUps) {
  console con;
  axisargs a;
  a.ih = 4;
  a.nbin = 3;
  a.xmax = 99.0f;
  // Mode 5 ignores the 3 bins and xmax 99 that are passed in. It writes the defaults back: 10
  // bins, 5 per tick, a title of "X-undefined", and a range ending at 10.
  a.call(5);
  int ix = 1, ih = 4;
  // Mode 5 sets the X axis index to the histogram number, 4, in place of the 1 that was passed.
  shstxind(ix, ih, 5);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine shstxbin   ", " INITIALISING X AXIS OF HISTOGRAM NB:   4",
                                  " @ subroutine shstxind   ",
                                  " INITIALISING X AXIS INDEX OF HISTOGRAM NB:   4"}));
  EXPECT_EQ(con.out().find("your choice"), std::string::npos);
  EXPECT_EQ(a.nbin, 10);
  EXPECT_EQ(a.ntic, 5);
  EXPECT_EQ(a.label.trim(), "X-undefined");
  EXPECT_EQ(blkhst8.nbinhst0(4), 10);
  EXPECT_EQ(blkhst8.xbndhst0(11, 4), 10.0f);
  EXPECT_EQ(ix, 4);
  EXPECT_EQ(blkhst8.ixhst0(4), 4);
}

struct widthcase {
  std::string answers;   // after "500\n"
  int nbin;
  std::vector<std::string> lines;
};

TEST_F(shapetest, IntervalWidthEntry) {
  const widthcase cases[] = {
      {"3\n", 3, {" adjusted interval width        3.333", " interval size ..................500        3.333"}},
      {"2.5\n", 4, {" adjusted interval width        2.500"}},
      {"0.05\n",
       180,
       {" adjusted interval width        0.050", " ==> RESET nb of intervals to max = 180",
        " interval size ..................500        0.056"}},
      {"0\n-1\n2\n",
       5,
       {" interval width        0.000", " REQUIRED interval size > 0", " ==> ASK AGAIN",
        " interval width       -1.000", " adjusted interval width        2.000"}},
      // Wider than the range: no bin, no division; the count test resets.
      {"20\n", 180, {" adjusted interval width       20.000", " ==> RESET nb of intervals to max = 180"}},
      // So small that the count overflows: saturated, then reset.
      {"1e-37\n", 180, {" ==> RESET nb of intervals to max = 180"}},
  };
  for (const widthcase& c : cases) {
    SCOPED_TRACE(c.answers);
    // 500 chooses the interval size item, and the final 99 leaves the menu.
    console con("500\n" + c.answers + "99\n");
    axisargs a;
    a.ntic = 1;
    a.call(2);
    EXPECT_TRUE(inorder(con.out(), {" The interval width you enter below", "   need not be accurate.",
                                    " It will be readjusted so that",
                                    "   the whole range remains a multiple of it"}));
    for (const std::string& l : c.lines) EXPECT_TRUE(inorder(con.out(), {l}));
    EXPECT_EQ(a.nbin, c.nbin);
    EXPECT_EQ(blkhst8.nbinhst0(1), c.nbin);
    // Whatever the count, the last boundary equals xmax exactly.
    EXPECT_EQ(blkhst8.xbndhst0(c.nbin + 1, 1), 10.0f);
  }
}

TEST_F(shapetest, BinMenuItems) {
  // Label, then bins below the ticks (warning), then a label spacing.
  console con("120\nDip angle\n400\n2\n460\n\n200\n-10\n99\n");
  axisargs a;
  a.call(0);
  const std::string out = con.out();
  // Asking for 2 bins while 5 bins sit within each tick resets the ticks to 2. The 460 prompt is
  // then limited to [1, 1].
  EXPECT_TRUE(inorder(out, {" x-label ........................120 X                                       ",
                            " value mini .....................200        0.000",
                            " nb of bins .....................400  10",
                            " bins within major tics .........450   5",
                            " major intervals between labels .460   1",
                            " interval size ..................500        1.000",
                            " EXIT ............................99",
                            " x-label ........................120 Dip angle                               ",
                            " nb of intervals within tics =   5",
                            " ==> RESET nb of intervals within tics =   2",
                            " inside  [1,1]",
                            " value mini .....................200      -10.000",
                            " interval size ..................500       10.000"}));
  // Moving xmin to -10 keeps xmax at 10, so the 2 bins widen to 10, and boundary 2 falls at 0.
  EXPECT_EQ(blkhst8.nbinhst0(1), 2);
  EXPECT_EQ(blkhst8.xbndhst0(1, 1), -10.0f);
  EXPECT_EQ(blkhst8.xbndhst0(2, 1), 0.0f);
  EXPECT_EQ(blkhst8.nxtichst0(1), 2);
  // The stored title is padded with spaces to its 25 characters.
  EXPECT_EQ(blkhst8.labelhst0(5, 1).str(), "Dip angle                ");

  // The second output level off: banner and prompt only.
  qel::iocom.lwito(2) = false;
  con.clear();
  con.feed("99\n");
  a.call(2);
  EXPECT_EQ(con.out().find("X axis bin setting"), std::string::npos);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine shstxbin   "}));
  EXPECT_NE(con.out().find("your choice"), std::string::npos);
}

}  // namespace
