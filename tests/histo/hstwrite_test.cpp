// The histogram listing: its exact text, the range tests and the menu.
#include <string>
#include <vector>

#include "general/runinfo.h"
#include "histo/hstwrite.h"
#include "hstfixture.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::inorder;

namespace {

using writetest = qeltest::histo;

// This returns what writeruninfo0 prints, the run lines that every listing carries between its two
// header parts.
std::string runlines() {
  console con;
  writeruninfo0(6, 1);
  return con.out();
}

const std::string header1 =
    " ==============================\n"
    " SOFTWARE / HARDWARE\n";
const std::string header2 =
    " ==============================\n"
    " Maximum number of Histograms =  10\n"
    " Current number of Histograms =  10\n"
    " Maximum number of Bins       = 180\n";

TEST_F(writetest, ListingOfAFilledHistogram) {
  // Histogram 4 gets 0 to 90 in 3 bins labelled Dip, with counts 2, 0 and 12345678.
  qeltest::defineaxis(4, 0.0f, 90.0f, 3, 1, "Dip");
  qeltest::setcounts(4, {2, 0, 12345678}, hstcompleted);
  auto& h = blkhst8;
  // These values are chosen to exceed the print widths. The total 12345680 and the mode have 8
  // digits against a field of 7, and the sum needs more than 10 characters, so all print as
  // asterisks. The 8-wide bin column still holds 12345678.
  h.nrejhst0(4) = 1;
  h.modehst0(4) = 12345678;
  h.sumhst0(4) = 1234567.5f;
  h.avghst0(4) = 22.5f;
  h.ymaxhst0(4) = 2.0f;
  // Label 2 is set by hand and shows in the label table. The other slots keep -+-, except 5 (Dip)
  // and 8 (N).
  h.labelhst0(2, 4) = "North";
  const std::string run = runlines();
  console con;
  int i1 = 4, i2 = 4;
  hstwrite(6, i1, i2, 1);
  const std::string want =
      header1 + run + header2 +
      " ==============================\n"
      " Histogram number   =   4\n"
      " Histogram type     =   2\n"
      " X axis label       = Dip                      \n"
      " Number of Bins     =   3\n"
      " Y axis label       = N                        \n"
      " Y axis min         =      0.000\n"
      " Y axis max         =      2.000\n"
      " Number of data     = *******\n"
      " Rejected data      =       1\n"
      " Mode               = *******\n"
      " Minimum            =       0\n"
      " Sum                = **********\n"
      " Average            =     22.500\n"
      " ------------------------------\n"
      " label # " + std::string(20, ' ') + "label\n"
      "    1    -+-                      \n"
      "    2    North                    \n"
      "    3    -+-                      \n"
      "    4    -+-                      \n"
      "    5    Dip                      \n"
      "    6    -+-                      \n"
      "    7    -+-                      \n"
      "    8    N                        \n"
      " ------------------------------\n"
      " N STANDARD (NO WEIGHTING)\n"
      " ------------------------------\n"
      "       Xmin\t    < Xmax\t       N\n"
      "      0.000\t    30.000\t       2\n"
      "     30.000\t    60.000\t       0\n"
      "     60.000\t    90.000\t12345678\n"
      " ==============================\n";
  EXPECT_EQ(con.out(), want);
}

TEST_F(writetest, WeightedHistogramsShowTheLatestWeights) {
  qeltest::defineaxis(1, 0.0f, 20.0f, 2);
  // The types are planted directly and no weighting runs, so the listed weights are the two set
  // here.
  qeltest::setcounts(1, {1, 1}, hstplungeweighted);
  qeltest::setcounts(2, {1, 1}, hstdipweighted);
  blkhst8.weight1(1) = 1.0f;
  blkhst8.weight1(2) = 2.25f;
  console con;
  int i1 = 1, i2 = 2;
  hstwrite(6, i1, i2, 3);
  EXPECT_TRUE(inorder(con.out(), {" N PLUNGE WEIGHTED", " ------------------------------",
                                  "       Xmin\t    < Xmax\t       N\t    Weight",
                                  "      0.000\t    10.000\t       1\t     1.000",
                                  "     10.000\t    20.000\t       1\t     2.250",
                                  " N DIP WEIGHTED"}));
  // Histogram 2 keeps its own X axis of one bin; the weight column is shared.
  EXPECT_TRUE(inorder(con.out(), {" N DIP WEIGHTED", " ------------------------------",
                                  "       Xmin\t    < Xmax\t       N\t    Weight",
                                  "      0.000\t    10.000\t       1\t     1.000",
                                  " =============================="}));
}

TEST_F(writetest, RangeTests) {
  struct rangecase {
    int i1, i2, w1, w2, sections;
    std::vector<std::string> lines;
  };
  // An initial number of 0 is reset to 1, listing 1 to 3. A final number below the initial one
  // lists nothing and leaves both numbers unchanged. A final number of 12 is reset to 10, listing
  // 2 to 10, nine sections.
  const rangecase cases[] = {
      {0, 3, 1, 3, 3,
       {" histogram init nb            =   0", " nb is outside [   1 ,  10 ]",
        " ==> RESET init histogram nb =   1"}},
      {5, 3, 5, 3, 0,
       {" histogram init nb            =   5", " histogram final nb           =   3",
        " Final < Initial ==> NO OUTPUT "}},
      {2, 12, 2, 10, 9,
       {" histogram final nb           =  12", " nb is outside [   2 ,  10 ]",
        " ==> RESET final histogram nb =  10"}},
      {3, 0, 3, 0, 0, {" histogram final nb           =   0", " Final < Initial ==> NO OUTPUT "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.i1 * 100 + c.i2);
    console con;
    int i1 = c.i1, i2 = c.i2;
    hstwrite(6, i1, i2, 1);
    EXPECT_EQ(i1, c.w1);
    EXPECT_EQ(i2, c.w2);
    EXPECT_TRUE(inorder(con.out(), c.lines));
    EXPECT_EQ(countsub(con.out(), " Histogram number   ="), c.sections);
    // The header prints once even when no histogram is listed.
    EXPECT_EQ(countsub(con.out(), "SOFTWARE / HARDWARE"), 1);
  }
}

TEST_F(writetest, MenuWritesThenLeavesOnDefaults) {
  qeltest::setcounts(1, {4});
  // First default 100 writes; then 11 asks the first histogram, 12 the last;
  // the default after 11 is 11; an empty answer after a write leaves.
  console con("\n11\n2\n\n3\n12\n1\n4\n100\n\n");
  int i1 = 1, i2 = 1;
  hstwrite(6, i1, i2, 0);
  const std::string out = con.out();
  // There are two writes: the first of histogram 1 alone, the second of 3 and 4. i1 and i2 end at
  // 3 and 4, and histogram 2 is never listed.
  EXPECT_EQ(i1, 3);
  EXPECT_EQ(i2, 4);
  EXPECT_EQ(countsub(out, "SOFTWARE / HARDWARE"), 2);
  EXPECT_EQ(countsub(out, " READY TO WRITE HISTOGRAMS TO FILE"), 6);
  EXPECT_TRUE(inorder(out, {" Current histogram set up ..10", " initial histogram .........11   1",
                            " final   histogram .........12   1", " WRITE ....................100",
                            " EXIT ......................99"}));
  EXPECT_TRUE(inorder(out, {" Histogram number   =   3", " Histogram number   =   4"}));
  EXPECT_EQ(countsub(out, " Histogram number   =   1"), 1);
  EXPECT_EQ(countsub(out, " Histogram number   =   2"), 0);
}

TEST_F(writetest, MenuOpensTheGlobalMenuViewOnly) {
  // 10: the global menu with switch 0 (no command column), then 99 twice.
  console con("10\n1\n300\n99\n99\n99\n");
  int i1 = 1, i2 = 1;
  hstwrite(6, i1, i2, 2);
  const std::string out = con.out();
  // Option 10 shows the histogram table and histogram 1's type. Nothing is written and no plot
  // routine runs.
  EXPECT_TRUE(inorder(out, {" |histo nb|    X label            |", " -------------------------------------------",
                            " |    1   |X                      |"}));
  EXPECT_TRUE(inorder(out, {" Type ..........................:   1"}));
  EXPECT_EQ(countsub(out, "SOFTWARE / HARDWARE"), 0);
  EXPECT_EQ(countsub(out, "subroutine shistoploty"), 0);
}

}  // namespace
