// Plunge- and dip-area weighting of histograms: weights, weighted counts,
// statistics, labels and the refusals.
#include <cmath>
#include <string>
#include <vector>

#include "histo/hstweight.h"
#include "histo/shstlabel.h"
#include "histo/shstxind.h"
#include "hstfixture.h"
#include "math/angles.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::inorder;

namespace {

// Every test starts with histograms 1 and 2 on X axis 1, 0 to 90 degrees in 18 bins of 5.
// Histogram 1 holds the counts to weigh and histogram 2 receives the weighted ones.
class weighttest : public qeltest::histo {
 protected:
  void SetUp() override {
    qeltest::histo::SetUp();
    {
      console con;
      // trigoset fills the angle blocks; its messages go to a console that is then discarded.
      trigoset();
    }
    // Histograms 1 (initial) and 2 (weighted) on X axis 1: 0 to 90 in 18 bins.
    qeltest::defineaxis(1, 0.0f, 90.0f, 18, 1, "Dip");
    console con;
    int ix = 1, ih = 2;
    // Histogram 2 is put on X axis 1 as well, because hstweight refuses histograms on different X
    // axes.
    shstxind(ix, ih, 1);
  }
};

TEST_F(weighttest, PlungeWeightsOfTheStandardAxis) {
  // There is one count per bin. Sum and average are planted to show that weighting copies them
  // unchanged, and the rejects of histogram 2 to show that they are dropped.
  qeltest::setcounts(1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  blkhst8.sumhst0(1) = 810.0f;
  blkhst8.avghst0(1) = 45.0f;
  blkhst8.nrejhst0(2) = 4;
  console con;
  hstweight(2, 1, hstweightplunge);
  EXPECT_EQ(con.out(), "");
  auto& h = blkhst8;
  EXPECT_EQ(h.weight1(1), 1.0f);
  // Each weight is the first bin's area sin(5)-sin(0) = 0.0872 divided by the bin's own
  // sin(X2)-sin(X1). Bin 11, 50 to 55 degrees, has 0.0531, giving 1.641; bin 18, 85 to 90 degrees,
  // has 0.0038, giving 22.904.
  EXPECT_NEAR(h.weight1(11), 1.641f, 1e-3f);
  EXPECT_NEAR(h.weight1(18), 22.904f, 1e-3f);
  // Each is a count of 1 times its weight, rounded to the nearest integer: 1.641 gives 2 and
  // 22.904 gives 23, for a total of 58.
  const int want[18] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 5, 8, 23};
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(h.nycthst0(i, 2), want[i - 1]) << i;
  EXPECT_EQ(h.ntothst0(2), 58);
  EXPECT_EQ(h.modehst0(2), 23);
  EXPECT_EQ(h.minihst0(2), 1);
  EXPECT_EQ(h.nrejhst0(2), 0);
  EXPECT_EQ(h.sumhst0(2), 810.0f);   // the binned values, not the weighted counts
  EXPECT_EQ(h.avghst0(2), 45.0f);
  EXPECT_EQ(h.ymaxhst0(2), 23.0f);   // Y rule 1 of the store's defaults
  EXPECT_EQ(h.itypehst0(2), hstplungeweighted);
  EXPECT_TRUE(h.labelhst0(8, 2) == "Plunge weighted N");
  EXPECT_TRUE(h.onlabelhst0(8, 2));
  EXPECT_TRUE(h.labelhst0(5, 2) == "Dip");
  EXPECT_EQ(h.itypehst0(1), hstfilled);   // the initial histogram is untouched
}

TEST_F(weighttest, DipWeightsRunTheOtherWay) {
  // Plunge weighting turns 10 into 16 (10 × 1.641) and 1 into 23. Y rule 3 then sets Y from the
  // minimum 0 to the mode 23.
  qeltest::setcounts(1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 1}, hstcompleted);
  blkhst8.nyextyphst0(2) = 3;
  {
    console con;
    hstweight(2, 1, hstweightplunge);
  }
  EXPECT_EQ(blkhst8.nycthst0(11, 2), 16);
  EXPECT_EQ(blkhst8.nycthst0(18, 2), 23);
  EXPECT_EQ(blkhst8.minihst0(2), 0);
  EXPECT_EQ(blkhst8.yminhst0(2), 0.0f);
  EXPECT_EQ(blkhst8.ymaxhst0(2), 23.0f);
  // The label 5 switch follows the initial histogram's.
  ftext<25> off("Dip");
  int ion = 0, ilab = 5;
  shstlabel(off, ion, ilab, 1, 1);
  console con;
  // Dip areas cos(X1)-cos(X2) mirror the plunge ones. Bin 18's area of 0.0872 is the reference, so
  // the weights fall from 22.904 at bin 1 to 1 at bin 18.
  hstweight(2, 1, hstweightdip);
  EXPECT_NEAR(blkhst8.weight1(1), 22.904f, 1e-3f);
  EXPECT_NEAR(blkhst8.weight1(8), 1.641f, 1e-3f);
  EXPECT_EQ(blkhst8.weight1(18), 1.0f);
  EXPECT_EQ(blkhst8.nycthst0(18, 2), 1);
  EXPECT_EQ(blkhst8.itypehst0(2), hstdipweighted);
  EXPECT_TRUE(blkhst8.labelhst0(8, 2) == "Dip weighted N");
  EXPECT_FALSE(blkhst8.onlabelhst0(5, 2));
}

TEST_F(weighttest, SameHistogramWeighsACopyOfItsCounts) {
  // Check fix for weighting a histogram into itself: the counts were read
  // from the emptied slot, so every weighted count came out 0.
  qeltest::setcounts(1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 1}, hstcompleted);
  blkhst8.sumhst0(1) = 600.0f;
  blkhst8.avghst0(1) = 54.5f;
  console con;
  // Here the weighted and the initial histogram are the same. The counts 10 and 1 become 16 and
  // 23, a total of 39, while the planted sum and average stay.
  hstweight(1, 1, hstweightplunge);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(blkhst8.nycthst0(11, 1), 16);
  EXPECT_EQ(blkhst8.nycthst0(18, 1), 23);
  EXPECT_EQ(blkhst8.ntothst0(1), 39);
  EXPECT_EQ(blkhst8.sumhst0(1), 600.0f);
  EXPECT_EQ(blkhst8.avghst0(1), 54.5f);
  EXPECT_EQ(blkhst8.itypehst0(1), hstplungeweighted);
  EXPECT_TRUE(blkhst8.labelhst0(5, 1) == "Dip");
}

TEST_F(weighttest, HugeWeightedCountSaturates) {
  // Dip weighting of bins 0-1 and 1-90 degrees weighs the first bin about
  // 6566 times the last: a count of 1e9 there is beyond the integer range
  // once weighted and stays at the largest integer.
  auto& h = blkhst8;
  // The axis is set by hand to two bins, 0 to 1 and 1 to 90 degrees.
  h.nbinhst0(1) = 2;
  h.xbndhst0(1, 1) = 0.0f;
  h.xbndhst0(2, 1) = 1.0f;
  h.xbndhst0(3, 1) = 90.0f;
  qeltest::setcounts(1, {1000000000, 3});
  console con;
  hstweight(2, 1, hstweightdip);
  EXPECT_EQ(con.out(), "");
  EXPECT_NEAR(h.weight1(1), 6566.f, 1.f);
  EXPECT_EQ(h.nycthst0(1, 2), 2147483647);
  EXPECT_EQ(h.nycthst0(2, 2), 3);
  // The total also stays at the largest integer rather than adding the last bin's 3.
  EXPECT_EQ(h.ntothst0(2), 2147483647);
  EXPECT_EQ(h.modehst0(2), 2147483647);
}

TEST_F(weighttest, RefusalsChangeNothing) {
  // These set the state every refusal must leave. Histogram 2 is completed with counts 5 and 5,
  // histogram 3 is on a different X axis (index 3), and histogram 4 is marked empty, which is type
  // 0.
  qeltest::setcounts(1, {3, 1});
  qeltest::setcounts(2, {5, 5}, hstcompleted);
  qeltest::defineaxis(3, 0.0f, 10.0f, 2);
  blkhst8.itypehst0(4) = hstempty;
  struct refusal {
    int ihw, ihi, itype;
    std::vector<std::string> lines;
  };
  const refusal cases[] = {
      {2, 0, 1, {" initial histogram nb         =   0", " nb is outside [   1 ,  10 ]"}},
      {2, 4, 1, {" initial histogram nb =   4", " histogram type       =   0", " initial type < 1"}},
      {11, 1, 1, {" weighted histogram nb        =  11", " nb is outside [   1 ,  10 ]"}},
      {3, 1, 1,
       {" initial  histogram nb =   1", " weighted histogram nb =   3", " initial  X index      =   1",
        " weighted X index      =   3", " ==> DIFFERENT X AXIS "}},
      {2, 1, 3, {" weight type           =   3", " type is outside [1, 2]"}},
      {2, 1, 0, {" weight type           =   0", " type is outside [1, 2]"}},
  };
  for (const auto& c : cases) {
    // A single number identifies the case in a failure trace.
    SCOPED_TRACE(c.ihi * 100 + c.ihw * 10 + c.itype);
    // A sentinel weight shows that no refusal writes any weight.
    blkhst8.weight1(1) = -7.0f;
    console con;
    hstweight(c.ihw, c.ihi, c.itype);
    EXPECT_TRUE(inorder(con.out(), c.lines));
    EXPECT_TRUE(inorder(con.out(), {" ==> EXITING WITHOUT ACTION"}));
    EXPECT_EQ(countsub(con.out(), "ERROR"), 1);
    EXPECT_EQ(blkhst8.nycthst0(1, 2), 5);
    EXPECT_EQ(blkhst8.itypehst0(2), hstcompleted);
    EXPECT_EQ(blkhst8.weight1(1), -7.0f);
  }
}

TEST_F(weighttest, AreaFailureLeavesTheWeightedHistogramEmpty) {
  // On 0 to 180 degrees, the plunge area of bin 10, 90 to 100, is sin(100)-sin(90) = -0.0152.
  // Weighting stops there.
  qeltest::defineaxis(1, 0.0f, 180.0f, 18);
  qeltest::setcounts(1, {1, 1, 1});
  qeltest::setcounts(2, {4, 4}, hstcompleted);
  blkhst8.weight1(11) = -7.0f;
  {
    console con;
    hstweight(2, 1, hstweightplunge);
    EXPECT_TRUE(inorder(con.out(), {" Plunge area correction problem:", " Interval nb =  10",
                                    "          X1 =       90.000", "          X2 =      100.000",
                                    " Area = sin(X2)-sin(X1)       -0.015",
                                    " ==> EXITING WITHOUT ACTION"}));
  }
  // The weighted histogram ends empty: its counts of 4 and 4 are gone, although the weights up to
  // bin 10 hold raw areas.
  EXPECT_EQ(blkhst8.itypehst0(2), hstempty);
  EXPECT_EQ(blkhst8.nycthst0(1, 2), 0);
  EXPECT_NEAR(blkhst8.weight1(1), 0.1736f, 1e-4f);   // raw areas up to the failing bin
  EXPECT_NEAR(blkhst8.weight1(10), -0.0152f, 1e-4f);
  EXPECT_EQ(blkhst8.weight1(11), -7.0f);

  // On -90 to 90, bin 1's dip area is cos(-90)-cos(-80) = 0 - 0.174, which fails on the very first
  // bin.
  qeltest::defineaxis(1, -90.0f, 90.0f, 18);
  console con;
  hstweight(2, 1, hstweightdip);
  EXPECT_TRUE(inorder(con.out(), {" Dip area correction problem", " Interval nb =   1",
                                  "          X1 =      -90.000", "          X2 =      -80.000",
                                  " Area = cos(X1)-cos(X2)       -0.174"}));
}

}  // namespace
