// Y extent settings and estimate, plot type and style, labels, fill colour.
#include <limits>
#include <string>
#include <vector>

#include "histo/shstfillcolor.h"
#include "histo/shstlabel.h"
#include "histo/shstplotstyle.h"
#include "histo/shstplotype.h"
#include "histo/shstxbin2.h"
#include "histo/shstyext.h"
#include "histo/shstyextest.h"
#include "histo/shstyextype.h"
#include "hstfixture.h"
#include "plot/attrib.h"
#include "plot/psstate.h"
#include "system/fmt.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::inorder;

namespace {

using settingstest = qeltest::histo;

// Sets the X bins of histogram ih over [0, 10] in silent mode 1, so that the Y estimate divides by
// a known bin count.
void setbins(int ih, int nbin) {
  console con;
  float x1 = 0.0f, x2 = 10.0f;
  int nt = 1, nl = 1;
  ftext<25> lab("v");
  shstxbin2(x1, x2, nbin, nt, nl, lab, ih, 1);
}

// One Y-estimate case: the data count and bin count that are passed in, the coefficient, and the
// ymax the test expects.
struct estcase {
  int ndata, nbin;
  float coef;
  float ymax;
};

// The expected ymax is the whole part of Ndata/Ninterval + coef * sqrt(Ndata). For example,
// 1000/10 + 0.5 * 31.62 = 115.81 gives 115, and 1000/20 + 0.2 * 31.62 = 56.32 gives 56. Cases with
// no count, a negative count or a NaN coefficient all give 0. An enormous coefficient saturates at
// the largest int.
TEST_F(settingstest, YEstimate) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const estcase cases[] = {
      {1000, 10, 0.5f, 115.0f},
      {1000, 20, 0.2f, 56.0f},
      {400, 4, 0.5f, 110.0f},
      {0, 10, 0.5f, 0.0f},
      {1, 10, 0.5f, 0.0f},
      {-5, 10, 0.5f, 0.0f},                 // a negative count: not a number, 0
      {100, 10, nan, 0.0f},
      {100, 10, 1e30f, 2147483647.0f},      // saturated
  };
  for (const estcase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ndata << " " << c.nbin << " " << c.coef);
    // The bins are set again for each case, because cases use different bin counts and the
    // estimate reads the count stored for histogram 2.
    setbins(2, c.nbin);
    // Modes 1 and 3 must behave the same here. Both are silent, set ymin to 0, and write the
    // estimate both to the arguments and to the store.
    for (int intera : {1, 3}) {
      console con;
      float y1 = -1.0f, y2 = -1.0f, coef = c.coef;
      int ih = 2;
      shstyextest(y1, y2, c.ndata, coef, ih, intera);
      EXPECT_EQ(con.out(), "");
      EXPECT_EQ(y1, 0.0f);
      EXPECT_EQ(y2, c.ymax);
      EXPECT_EQ(blkhst8.ymaxhst0(2), c.ymax);
      EXPECT_EQ(blkhst8.yminhst0(2), 0.0f);
    }
  }
  // Mode 5 takes 0.5 whatever is passed, and hands it back.
  setbins(2, 10);
  console con;
  float y1, y2, coef = 0.9f;
  int ih = 2;
  // With 1000 data and 10 bins, the forced 0.5 gives 115, not the 128 that 0.9 would give.
  shstyextest(y1, y2, 1000, coef, ih, 5);
  EXPECT_EQ(coef, 0.5f);
  EXPECT_EQ(y2, 115.0f);
}

TEST_F(settingstest, YEstimateMenu) {
  setbins(2, 10);
  // 300: a new coefficient recomputes ymax; 200 sets ymin.
  console con("300\n0.2\n200\n3\n99\n");
  float y1, y2, coef = 0.5f;
  int ih = 2;
  shstyextest(y1, y2, 1000, coef, ih, 2);
  // The current count shows 0 while the estimate uses the 1000 that was passed in, so the estimate
  // never waits for data.
  EXPECT_TRUE(inorder(con.out(), {" Y axis min-max estimation", " ymin = 0",
                                  " ymax = Ndata/Ninterval + coef * sqrt(Ndata)",
                                  " current number of data    :        0",
                                  " estimated total nb of data:     1000",
                                  " estimated ymax ..............100      115.000",
                                  " coef.........................300        0.500",
                                  " estimated ymax ..............100      106.000",
                                  " estimated ymin ..............200        3.000"}));
  EXPECT_EQ(blkhst8.ymaxhst0(2), 106.0f);
  EXPECT_EQ(blkhst8.yminhst0(2), 3.0f);
}

// Mode 1 stores ymin 5 and ymax 2 as given, with no order check and no output. Mode 5 then resets
// ymax to 10, and mode 3 reads back 0 and 10.
TEST_F(settingstest, YExtentFixed) {
  console con;
  float y1 = 5.0f, y2 = 2.0f;
  int ih = 4;
  shstyext(y1, y2, ih, 1);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(blkhst8.yminhst0(4), 5.0f);
  EXPECT_EQ(blkhst8.ymaxhst0(4), 2.0f);
  shstyext(y1, y2, ih, 5);
  EXPECT_EQ(blkhst8.ymaxhst0(4), 10.0f);
  y1 = y2 = -1.0f;
  shstyext(y1, y2, ih, 3);
  EXPECT_EQ(y1, 0.0f);
  EXPECT_EQ(y2, 10.0f);

  // Histogram 4 while 3 are in use: the number menu (offered 4), then the
  // Y extent menu in mode 0 with the caller's values.
  int nb = 3;
  // Only 3 histograms are made in use, so that histogram 4 falls outside the range.
  shstnb(nb, 1);
  // The answers are: 99 accepts 4 in the number menu, 100 then 7.5 sets ymax in the Y extent menu,
  // and 99 exits.
  con.feed("99\n100\n7.5\n99\n");
  y1 = 1.0f;
  y2 = 2.0f;
  ih = 4;
  // The menu opens on the caller's 2 and 1, not on the stored values. Only ymax is changed, so
  // ymin keeps 1.
  shstyext(y1, y2, ih, 1);
  EXPECT_TRUE(inorder(con.out(), {" histogram nb =   4", " current number of histograms =   3",
                                  " maximum number of histograms =  10",
                                  " nb is outside [   1 ,   3 ]",
                                  " New     nb of histograms:   4",
                                  " ==> RESET histogram nb =   4", " Y axis min-max setting",
                                  " estimated ymax ..............100        2.000",
                                  " estimated ymin ..............200        1.000",
                                  " EXIT .........................99",
                                  " estimated ymax ..............100        7.500"}));
  EXPECT_EQ(ih, 4);
  EXPECT_EQ(blkhst8.ymaxhst0(4), 7.5f);
  EXPECT_EQ(blkhst8.yminhst0(4), 1.0f);
}

// Plot type, plot style and Y rule: one table of modes, values and outcomes.
using setter = void (*)(int&, int, int);
// One case for the table-driven test. Field points at the block array that the setter writes, so a
// single loop can check any of the three settings.
struct intcase {
  const char* what;
  setter set;
  farr<int, mhst0> blkhst8blk::*field;
  int intera, value;
  int stored;                         // value stored and handed back
  std::vector<std::string> lines;     // in order; empty: silent
};

// Mode 1 with a bad value warns and resets to a default: plot type 1, style 11, rule 0. Mode 5
// stores that default whatever is passed. Mode 3 hands back what is stored: type 1 and rule 1
// after a fresh store. Mode -1 stores the value silently.
TEST_F(settingstest, IntegerSettingsInSilentModes) {
  const intcase cases[] = {
      {"type 0", shstplotype, &blkhst8blk::ipltypehst0, 1, 0, 1,
       {" plot type =   0", " outside", " [   1 ,   9 ]", " ==> RESET plot type =   1"}},
      {"type 10", shstplotype, &blkhst8blk::ipltypehst0, 1, 10, 1, {" plot type =  10"}},
      {"type 5", shstplotype, &blkhst8blk::ipltypehst0, 1, 5, 5, {}},
      {"type mode 5", shstplotype, &blkhst8blk::ipltypehst0, 5, 7, 1, {}},
      {"type mode 3", shstplotype, &blkhst8blk::ipltypehst0, 3, 7, 1, {}},
      {"style 5", shstplotstyle, &blkhst8blk::iplstylehst0, 1, 5, 11,
       {" plot style =   5", " outside", " [   0 ,   1 ]U[  10 ,  12 ]",
        " ==> RESET plot style =  11"}},
      {"style 13", shstplotstyle, &blkhst8blk::iplstylehst0, 1, 13, 11,
       {" plot style =  13", " outside", " [   0 ,  12 ]"}},
      {"style -1", shstplotstyle, &blkhst8blk::iplstylehst0, 1, -1, 11, {" [   0 ,  12 ]"}},
      {"style 0", shstplotstyle, &blkhst8blk::iplstylehst0, 1, 0, 0, {}},
      {"style mode 5", shstplotstyle, &blkhst8blk::iplstylehst0, 5, 0, 11, {}},
      {"rule 7", shstyextype, &blkhst8blk::nyextyphst0, 1, 7, 0,
       {" y extrema type =   7", " outside [   0 ,   3 ]", " ==> RESET ihymaxtypea =   0"}},
      {"rule 3", shstyextype, &blkhst8blk::nyextyphst0, 1, 3, 3, {}},
      {"rule mode 5", shstyextype, &blkhst8blk::nyextyphst0, 5, 3, 0, {}},
      {"rule mode 3", shstyextype, &blkhst8blk::nyextyphst0, 3, 3, 1, {}},
      {"rule mode -1", shstyextype, &blkhst8blk::nyextyphst0, -1, 2, 2, {}},
  };
  for (const intcase& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a fresh store of 10 histograms, so an earlier case's stored value
    // cannot leak into a mode 3 read.
    qeltest::freshstore(10);
    console con;
    int v = c.value;
    c.set(v, 3, c.intera);
    EXPECT_EQ(v, c.stored);
    // The field is indexed by histogram number 3, the same number that was passed to the setter.
    EXPECT_EQ((blkhst8.*c.field)(3), c.stored);
    if (c.lines.empty()) {
      EXPECT_EQ(con.out(), "");
    } else {
      // Each expected line is checked on its own, so these checks prove only that each line is
      // present, not the order between the lines.
      for (const std::string& l : c.lines) EXPECT_TRUE(inorder(con.out(), {l}));
      // Exactly one warning and no prompt: a bad value in mode 1 is reset, with no menu opened.
      EXPECT_EQ(countsub(con.out(), "WARNING"), 1);
      EXPECT_EQ(con.out().find("your choice"), std::string::npos);   // no menu
    }
  }
}

// Histograms 0 and 11 lie outside the 10 in use. In modes 1, 2 and 5 alike, the value is left at
// 3, a single box reports the range, and no menu is shown.
TEST_F(settingstest, IntegerSettingsRefuseABadHistogram) {
  for (setter set : {shstplotype, shstplotstyle, shstyextype}) {
    for (int ih : {0, 11}) {
      for (int intera : {1, 2, 5}) {
        console con;
        int v = 3;
        set(v, ih, intera);
        EXPECT_EQ(v, 3);
        EXPECT_TRUE(inorder(con.out(), {" histogram nb =" + qel::sys::fI(ih, 4),
                                        " current number of histograms =  10",
                                        " maximum number of histograms =  10",
                                        " nb is outside [   1 ,  10 ]", " ==> NO ACTION"}));
        EXPECT_EQ(con.out().find("your choice"), std::string::npos);
      }
    }
  }
  // Histogram 1 keeps its initial type 1, style 11 and rule 1, so refused calls write nothing.
  EXPECT_EQ(blkhst8.ipltypehst0(1), 1);
  EXPECT_EQ(blkhst8.iplstylehst0(1), 11);
  EXPECT_EQ(blkhst8.nyextyphst0(1), 1);
}

TEST_F(settingstest, IntegerSettingMenus) {
  // 0 is refused with NO ACTION, 4 is accepted, and 99 sets the value and exits.
  console con("0\n4\n99\n");
  int v = 1;
  shstplotype(v, 2, 2);
  EXPECT_TRUE(inorder(con.out(), {" Plot type setting", " Histogram nb            :   2",
                                  " Current plot type       :   1",
                                  " New     plot type       :   1",
                                  " Type of plot ..............command",
                                  " Standard X-Y histogram ........1", " Polar (rose) diagram:",
                                  "  Origin   Angle", "   axis  direction",
                                  "    X    direct ................2",
                                  "   -Y    retrograde ............9",
                                  " SET & EXIT ...................99", " plot type =   0",
                                  " ==> NO ACTION", " New     plot type       :   4"}));
  EXPECT_EQ(v, 4);
  EXPECT_EQ(blkhst8.ipltypehst0(2), 4);

  con.clear();
  // Style 5 lies in the gap between 1 and 10, so it is refused. 12 is then accepted.
  con.feed("5\n12\n99\n");
  v = 11;
  shstplotstyle(v, 2, 2);
  EXPECT_TRUE(inorder(con.out(), {" Plot Style ................command",
                                  "  Outline top line .............0",
                                  "  One rectangle per data ......12", " plot style =   5",
                                  " [   0 ,   1 ]U[  10 ,  12 ]", " ==> NO ACTION",
                                  " New     plot style      :  12"}));
  EXPECT_EQ(blkhst8.iplstylehst0(2), 12);

  // Mode 0 with a bad rule: the warning, then the menu showing 0.
  con.clear();
  // The bad 7 is reset to 0 before the menu opens. Then 9 is refused, 2 is accepted, and 99 exits.
  con.feed("9\n2\n99\n");
  v = 7;
  shstyextype(v, 2, 0);
  EXPECT_TRUE(inorder(con.out(), {" ==> RESET ihymaxtypea =   0", " Y axis extrema method setting",
                                  " Current y extrema type  :   1",
                                  " New     y extrema type  :   0",
                                  " ymin & ymax = mode & mini......3", " y extrema type =   9",
                                  " ==> NO ACTION", " New     y extrema type  :   2"}));
  EXPECT_EQ(blkhst8.nyextyphst0(2), 2);

  // The second output level off: banner and prompt only.
  qel::iocom.lwito(2) = false;
  con.clear();
  con.feed("99\n");
  shstplotype(v, 2, 2);
  EXPECT_TRUE(inorder(con.out(), {" @ subroutine shistoploty"}));
  EXPECT_EQ(con.out().find("Plot type setting"), std::string::npos);
  EXPECT_NE(con.out().find("your choice"), std::string::npos);
}

TEST_F(settingstest, Labels) {
  ftext<35> text;
  int ion = 0, ilab = 1;
  console con;
  // Bad histogram: nothing changes.
  text = "keep";
  // Histogram 0 is refused before anything is stored, so both the text and the label number come
  // back untouched.
  shstlabel(text, ion, ilab, 0, 1);
  EXPECT_TRUE(inorder(con.out(), {" current number of histograms =  10",
                                  " maximum number of histograms =  10", " histogram nb =   0",
                                  " nb is outside [   1 ,  10 ]", " ==> NO ACTION"}));
  EXPECT_EQ(text.trim(), "keep");
  EXPECT_EQ(ilab, 1);

  // Mode 1 stores the first 25 characters; mode 3 reads them back.
  con.clear();
  text = "abcdefghijklmnopqrstuvwxyz0123456789";
  ion = 1;
  ilab = 2;
  // Mode 1 is silent and keeps only the first 25 characters. The store is indexed by label number
  // first and histogram second.
  shstlabel(text, ion, ilab, 3, 1);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(blkhst8.labelhst0(2, 3).str(), "abcdefghijklmnopqrstuvwxy");
  EXPECT_TRUE(blkhst8.onlabelhst0(2, 3));
  text = "";
  ion = 0;
  // Mode 3 fills both the text and the drawing switch from the store, overwriting the empty text
  // and the switch 0.
  shstlabel(text, ion, ilab, 3, 3);
  EXPECT_EQ(text.trim(), "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(ion, 1);

  // Mode 5: the defaults by label number.
  const char* deftext[] = {"East", "North", "---", "---", "X-Axis", "---", "---", "N"};
  const int defon[] = {1, 1, 0, 0, 1, 0, 0, 0};
  for (int k = 1; k <= 8; ++k) {
    ilab = k;
    shstlabel(text, ion, ilab, 4, 5);
    EXPECT_EQ(blkhst8.labelhst0(k, 4).trim(), deftext[k - 1]);
    EXPECT_EQ(blkhst8.onlabelhst0(k, 4), defon[k - 1] == 1);
  }
  // Each mode 5 call announces itself once, so the 8 calls give 8 notices.
  EXPECT_EQ(countsub(con.out(), "INITIALIZING HISTOGRAM FRAME: label"), 8);
}

TEST_F(settingstest, LabelResetsAndMenu) {
  ftext<35> text("dropped");
  int ion = 1, ilab = 9;
  console con("99\n");
  // Label 9 is outside [1, 8] and is reset to 6, not to the upper bound. The menu then shows label
  // 6 as stored, and the caller's text is not stored.
  shstlabel(text, ion, ilab, 3, 1);
  EXPECT_TRUE(inorder(con.out(), {" histogram nb =   3", " label number =   9",
                                  " outside [   1 ,   8 ]", " ==> label number reset to =   6",
                                  " HISTOGRAM LABELS SETTING",
                                  "   ROSE DIAGRAM:  |  X-Y BOX:  |",
                                  "  7      2      6 |            |",
                                  "         |        | 5 = X axis |",
                                  "    3----|----1   |            |",
                                  "         |        | 8 = Y axis |",
                                  "  8      4      5 |            |",
                                  " label index...........1   6",
                                  " label text............2 -+-                                ",
                                  " draw label (0/1)......3   0"}));
  EXPECT_EQ(ilab, 6);
  EXPECT_TRUE(blkhst8.labelhst0(6, 3) == "-+-");
  EXPECT_FALSE(blkhst8.onlabelhst0(6, 3));

  // A bad switch: the box, then the menu with switch 0 and the caller's text.
  con.clear();
  con.feed("99\n");
  text = "mine";
  ion = 2;
  ilab = 1;
  // Switch 2 is reset to 0. Exiting at once stores the caller's text under label 1 with drawing
  // off.
  shstlabel(text, ion, ilab, 3, 1);
  EXPECT_TRUE(inorder(con.out(), {" drawing switch =   2", " should be in [0,1]",
                                  " ==>reset to =   0", " draw label (0/1)......3   0"}));
  EXPECT_TRUE(blkhst8.labelhst0(1, 3) == "mine");
  EXPECT_FALSE(blkhst8.onlabelhst0(1, 3));

  // Changing the index while editing label 1 stores it under label 2.
  con.clear();
  // The answers are: 1 then 2 changes the index, 2 then a text sets the text, 3 then 1 turns
  // drawing on, and 99 exits.
  con.feed("1\n2\n2\nnew text\n3\n1\n99\n");
  shstlabel(text, ion, ilab, 3, 2);
  // The new index is handed back, and label 1 keeps the text it had before the edit.
  EXPECT_EQ(ilab, 2);
  EXPECT_TRUE(blkhst8.labelhst0(2, 3) == "new text");
  EXPECT_TRUE(blkhst8.onlabelhst0(2, 3));
  EXPECT_TRUE(blkhst8.labelhst0(1, 3) == "mine");
}

TEST_F(settingstest, FillColour) {
  // A colour table of 12 entries bounds the valid fill colour indices.
  plt2blk.ncolor = 12;
  int core = 5;
  // Mode 1 sets the core's fill colour to 5, so the test can later confirm that histogram fill
  // colours leave it alone.
  sfillcolor(core, 1);
  console con;
  int col = 3;
  // Mode 5 ignores the 3 that is passed and stores 8.
  shstfillcolor(col, 2, 5);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(col, 8);
  EXPECT_EQ(blkhst8.iplflcolhst0(2), 8);
  col = 4;
  shstfillcolor(col, 2, 1);
  EXPECT_EQ(blkhst8.iplflcolhst0(2), 4);
  col = 0;
  // Mode 3 replaces the 0 with the stored 4.
  shstfillcolor(col, 2, 3);
  EXPECT_EQ(col, 4);
  sfillcolor(core, 3);
  EXPECT_EQ(core, 5);   // the core's current fill colour is kept

  // 7 is not a menu item, so it is answered with NO ACTION. 99 then sets the unchanged 4 and
  // exits.
  con.feed("7\n99\n");
  shstfillcolor(col, 2, 2);
  EXPECT_TRUE(inorder(con.out(), {" Plot fill color setting", " Current fill color      :   4",
                                  " New     fill color      :   4",
                                  " Change new fill color .......100",
                                  " SET & EXIT ...................99",
                                  " Unexpected answer ==> NO ACTION"}));
  con.clear();
  col = 1;
  // Histogram 11 is refused: the colour passed in comes back unchanged and histogram 2's stored
  // colour is untouched.
  shstfillcolor(col, 11, 1);
  EXPECT_TRUE(inorder(con.out(), {" histogram nb =  11", " ==> NO ACTION"}));
  EXPECT_EQ(col, 1);
  EXPECT_EQ(blkhst8.iplflcolhst0(2), 4);

  // An index above the colour table is replaced by the core's check.
  con.clear();
  col = 15;
  // 15 is above the 12 table entries. The core's check reports it and returns 2, which is both
  // handed back and stored.
  shstfillcolor(col, 2, 1);
  EXPECT_TRUE(inorder(con.out(), {" trying to set color nb =     15"}));
  EXPECT_EQ(col, 2);
  EXPECT_EQ(blkhst8.iplflcolhst0(2), 2);
  sfillcolor(core, 3);
  EXPECT_EQ(core, 5);
}

}  // namespace
