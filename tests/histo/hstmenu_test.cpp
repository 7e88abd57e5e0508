// The global histogram menu and the per-histogram settings menu: what each
// modification switch shows and serves, the resets and the initialisation.
#include <string>
#include <vector>

#include "histo/shst1.h"
#include "hstfixture.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::inorder;

namespace {

using menutest = qeltest::histo;

// The banners of the set-up procedures each code opens.
struct codecase {
  // The command typed into the histogram menu.
  int code;
  // The banner of the procedure that command opens.
  std::string banner;
  int from;   // lowest switch that serves it
};
// Code 100 needs switch 3 and 300 switch 2; 330 and 339 need switch 4, so no switch from 0 to 3
// serves them, while 331 and 338 reach the label menu from switch 1.
const codecase codes[] = {
    {100, "@ subroutine shstxind", 3},    {110, "@ subroutine shstxbin", 1},
    {200, "@ subroutine shstyextype", 1}, {210, "@ subroutine shstlabel", 1},
    {220, "@ subroutine shstyext ", 1},   {300, "@ subroutine shistoploty", 2},
    {310, "@ subroutine shistoplost", 1}, {320, "@ subroutine shistofillc", 1},
    {331, "@ subroutine shstlabel", 1},   {338, "@ subroutine shstlabel", 1},
    {330, "@ subroutine shstlabel", 4},   {339, "@ subroutine shstlabel", 4},
};

// A runstopped stop is caught so every switch and code pair is still checked.
TEST_F(menutest, SwitchDecidesWhatIsServed) {
  for (int sw = 0; sw <= 3; ++sw) {
    for (const auto& c : codes) {
      SCOPED_TRACE(sw * 1000 + c.code);
      // The code, then 99 for the opened menu (if any), then 99 to leave.
      console con(std::to_string(c.code) + "\n99\n99\n");
      int imod = sw;
      try {
        shst1(3, imod, 2);
      } catch (const qeltest::runstopped&) {
      }
      const bool served = sw >= c.from;
      EXPECT_EQ(countsub(con.out(), c.banner), served ? 1 : 0);
      // The shst1 banner shows twice: on entry and again after the code is served or ignored.
      EXPECT_EQ(countsub(con.out(), "@ subroutine shst1 "), 2);
      // The switch passed in is never changed for switches 0 to 3.
      EXPECT_EQ(imod, sw);
    }
  }
}

// The command column shows a code only where the switch serves it; switch 0 shows ":" throughout.
// Label 1 is cut to 24 characters at switch 0 and to 20 at switch 1, where the ".331" column takes
// the rest.
TEST_F(menutest, LinesShowTheirCodesOnlyWhenServed) {
  auto& h = blkhst8;
  h.labelhst0(1, 3) = "abcdefghijklmnopqrstuvwxy";
  h.onlabelhst0(1, 3) = true;
  h.modehst0(3) = 12;
  struct linecase {
    int sw;
    std::vector<std::string> lines;
  };
  const linecase cases[] = {
      {0,
       {" Histogram nb             :   3", " Mode                     :       12",
        " X axis nb .....................:   3", " x-label .......................: X                        ",
        " Mini ..........................:        0.000", " Maxi ..........................:       10.000",
        " y extrema type.................:   1", " Max ...........................:       10.000",
        " Type ..........................:   1", " Style .........................:  11",
        " Fill color ....................:   8", " |nb|on|        label            ",
        " | 1| 1|abcdefghijklmnopqrstuvwx", " | 8| 1|N                       ",
        " EXIT .........................99"}},
      {1,
       {" X axis nb .....................:   3", " x-label .....................110 X                        ",
        " nb of bins within major tics 110   1", " y-label .....................210 N                        ",
        " Type ..........................:   1", " Style .......................310  11",
        " |nb|on|        label        .com", " | 1| 1|abcdefghijklmnopqrst .331", " | 8| 1|N                    .338"}},
      {2, {" X axis nb .....................:   3", " Type ........................300   1"}},
      {3, {" X axis nb ...................100   3", " Type ........................300   1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sw);
    // One blank answer leaves the menu.
    console con("\n");
    int imod = c.sw;
    shst1(3, imod, 2);
    EXPECT_TRUE(inorder(con.out(), c.lines));
  }
}

TEST_F(menutest, ResetsAndInitialisation) {
  {
    console con;
    int imod = 7;
    // Histogram 11 is above 10, so the call exits before the switch is tested: imod stays 7 and
    // nothing is initialised.
    shst1(11, imod, 5);   // bad number first: no switch test, nothing done
    EXPECT_TRUE(inorder(con.out(), {" maximum number of histograms =  10", " current number of histograms =  10",
                                    " histogram nb                 =  11", " nb is outside [   1 ,  10 ]",
                                    " ==> EXITING WITHOUT ACTION"}));
    EXPECT_EQ(imod, 7);
    EXPECT_EQ(countsub(con.out(), "INITIALISING"), 0);
  }
  {
    console con("99\n");
    int imod = 7;
    // Switch 7 is outside 0 to 3 and is reset to 1, and the menu is shown at that switch.
    shst1(2, imod, 2);
    EXPECT_EQ(imod, 1);
    EXPECT_TRUE(inorder(con.out(), {" histogram nb                 =   2", " histogram nb =   2",
                                    " modification switch          =   7", " is outside [   0 ,   3 ]",
                                    " ==> RESET switch             =   1", " x-label .....................110 X"
                                    "                        "}));
  }
  auto& h = blkhst8;
  h.iplstylehst0(2) = 12;
  h.nyextyphst0(2) = 3;
  h.ymaxhst0(2) = 4.0f;
  h.nycthst0(1, 2) = 5;
  console con;
  int imod = 1;
  // With 5 as last argument, histogram 2 is initialised without a prompt: style back to 11, Y
  // extrema type 0, maximum 10, default labels, counts kept.
  shst1(2, imod, 5);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine shst1      ", " INITIALISING HISTOGRAM NB:   2"}));
  EXPECT_EQ(countsub(con.out(), "your choice"), 0);
  EXPECT_EQ(h.iplstylehst0(2), 11);
  EXPECT_EQ(h.nyextyphst0(2), 0);
  EXPECT_EQ(h.ymaxhst0(2), 10.0f);
  EXPECT_TRUE(h.labelhst0(1, 2) == "East");
  EXPECT_TRUE(h.labelhst0(5, 2) == "X-Axis");
  EXPECT_FALSE(h.onlabelhst0(8, 2));
  EXPECT_EQ(h.nycthst0(1, 2), 5);   // counts are not touched
}

// At switch 1 the X labels are cut to 23 characters; answer 2 opens histogram 2's menu and 99
// returns from it, 100 is not served and 11 is above 10. The shstall banner shows on entry and
// after each of the three answers: 4 times.
TEST_F(menutest, GlobalMenu) {
  blkhst8.labelhst0(5, 2) = "Strike or Azimuth 123456789";
  {
    // Switch 1: the table with its command column; 2 opens histogram 2's menu;
    // 100 and 11 do nothing.
    console con("2\n99\n100\n11\n99\n");
    int imod = 1;
    shstall(imod, 2);
    const std::string out = con.out();
    EXPECT_TRUE(inorder(out, {" @ subroutine shstall    ", " -------------------------------------------",
                              "       Global Histogram set up", " -------------------------------------------",
                              " maximum number of histograms ..:  10", " nb of histograms to use .......:  10",
                              " -------------------------------------------",
                              " |histo nb|        X label        |command|",
                              " -------------------------------------------",
                              " |    1   |X                      |    1  |",
                              " |    2   |Strike or Azimuth 12345|    2  |",
                              " |   10   |X                      |   10  |",
                              " -------------------------------------------",
                              " EXIT .........................99"}));
    EXPECT_EQ(countsub(out, "@ subroutine shst1 "), 1);
    EXPECT_TRUE(inorder(out, {" Histogram nb             :   2"}));
    EXPECT_EQ(countsub(out, "@ subroutine shstall "), 4);
    EXPECT_EQ(countsub(out, "@ subroutine shstnb "), 0);
  }
  {
    // Switch 3: 100 opens the number of histograms.
    console con("100\n99\n99\n");
    int imod = 3;
    shstall(imod, 2);
    EXPECT_TRUE(inorder(con.out(), {" nb of histograms to use .....100  10", " @ subroutine shstnb     "}));
  }
  {
    // Second output level off: the banners and the prompts only.
    iocom.lwito(2) = false;
    console con("1\n\n\n");
    int imod = 1;
    shstall(imod, 2);
    EXPECT_EQ(countsub(con.out(), "Global Histogram set up"), 0);
    EXPECT_EQ(countsub(con.out(), "Histogram settings"), 0);
    EXPECT_EQ(countsub(con.out(), "@ subroutine shst1 "), 1);
    EXPECT_EQ(countsub(con.out(), "your choice"), 3);
  }
}

}  // namespace
