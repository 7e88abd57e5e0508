// Line, fill and text attribute setters: fetch, check and reset, menu, store
// and the mode warning, by tables of cases.
#include <gtest/gtest.h>

#include <string>

#include "attribtest.h"
#include "plot/attrib.h"
#include "plot/psstate.h"

namespace qeltest {
namespace {

using attrib = attribfixture;
using qel::plt2blk;

// Twenty empty input lines, enough to answer any prompt a warning box may put while one case runs.
const std::string pauses(20, '\n');

// One case for the three colour setters: the table size, the value passed, the value expected both
// in the field and back in the argument, and whether the reset message appears.
struct colorcase {
  int ncolor;
  int in;
  int stored;
  bool warned;
};

TEST_F(attrib, ColourIndexRuleOfTheThreeColourSetters) {
  // With ncolor 4, the values 0 and 4 pass silently while out-of-range values are replaced: 8 by
  // 3, 9 by 4, and 5 or -3 by 1. With ncolor 1, both 2 and 7 become 1.
  const colorcase cases[] = {
      {4, 8, 3, true},  {4, 9, 4, true},  {4, 5, 1, true},  {4, 10, 1, true}, {4, -3, 1, true},
      {4, 0, 0, false}, {4, 4, 4, false}, {1, 2, 1, true},  {1, 7, 1, true},  {1, 0, 0, false},
      {4, 6, 1, true},  {4, 13, 3, true}, {12, 12, 12, false}};
  using setter = void (*)(int&, int);
  // The setters and fields arrays are parallel, so setter s must write field s and their orders
  // must stay matched.
  const setter setters[] = {qel::slinecolor, qel::sfillcolor, qel::stextcolor};
  int* const fields[] = {&plt2blk.ilinecolor, &plt2blk.ifillcolor, &plt2blk.itxtcolor};
  for (int s = 0; s < 3; ++s) {
    for (const colorcase& c : cases) {
      plt2blk.ncolor = c.ncolor;
      int v = c.in;
      console con(pauses);
      setters[s](v, 1);
      SCOPED_TRACE("setter " + std::to_string(s) + " value " + std::to_string(c.in));
      EXPECT_EQ(*fields[s], c.stored);
      EXPECT_EQ(v, c.stored);
      EXPECT_EQ(has(con.out(), "===> RESET color nb    ="), c.warned);
      if (c.in < 0) {
        EXPECT_TRUE(has(con.out(), " when min color nb      = 0\n"));
      }
    }
  }
}

// In mode 9 the colour is still checked, and the corrected 7 is written back to the argument. The
// field keeps 5, and the reset message must come before the NO ACTION message.
TEST_F(attrib, ColourCheckRunsBeforeTheModeWarningAndNothingIsStored) {
  plt2blk.ncolor = 12;
  plt2blk.ilinecolor = 5;
  int v = 20;
  console con(pauses);
  qel::slinecolor(v, 9);
  EXPECT_EQ(v, 7);
  EXPECT_EQ(plt2blk.ilinecolor, 5);
  const std::string out = con.out();
  EXPECT_LT(out.find("===> RESET color nb    =      7"), out.find(" inter =      9\n ===> NO ACTION"));
}

// Mode 5 starts from the fill default, reported as 8. With only four colours it is checked again
// and stored as 3, just as 8 becomes 3 in the table above.
TEST_F(attrib, FillColourDefaultIsReCheckedAgainstFewColours) {
  plt2blk.ncolor = 4;
  int v = 0;
  console con(pauses);
  qel::sfillcolor(v, 5);
  EXPECT_EQ(plt2blk.ifillcolor, 3);
  EXPECT_TRUE(has(con.out(), " INITIALISING FILL COLOR TO: Grey20  \n"));
  EXPECT_TRUE(has(con.out(), " trying to set color nb =      8\n"));
}

// Mode 1 stores the checked style (2 gives 0; 3 and -1 give 1). Mode 7 returns 0 but leaves the
// preset 9, and mode 3 hands back the stored 1.
TEST_F(attrib, FillStyleResetsInCheckedModesOnly) {
  struct {
    int in, mode, out, stored;
  } const cases[] = {{2, 1, 0, 0}, {3, 1, 1, 1}, {-1, 1, 1, 1}, {4, 7, 0, 9}, {5, 3, 1, 1}, {0, 1, 0, 0}};
  for (const auto& c : cases) {
    plt2blk.ifillstyle = 9;
    // Mode 3 reads the stored style, so the style is preset to the value that case expects back.
    if (c.mode == 3) plt2blk.ifillstyle = 1;
    int v = c.in;
    console con(pauses);
    qel::sfillstyle(v, c.mode);
    SCOPED_TRACE(std::to_string(c.in) + " mode " + std::to_string(c.mode));
    EXPECT_EQ(v, c.out);
    EXPECT_EQ(plt2blk.ifillstyle, c.stored);
  }
}

// Widths are given in centimetres and written in points: 0.02 x 28.35 = 0.567 gives "0.57", 1000
// gives "28350.00" and 0.5 gives "14.18". In mode 1, widths under 0.02 or over 1000 are reset to
// 0.02 with a warning.
TEST_F(attrib, LineWidthRangeAndStoreWriteTheWidth) {
  open("\n");
  // With the plot file marked open, each stored width is also written to it.
  qel::iocom.lop = true;
  qel::plt1blk.rcmtode = 28.35f;
  struct {
    float in;
    int mode;
    float stored;
    bool warned;
  } const cases[] = {{0.01f, 1, 0.02f, true}, {1000.f, 1, 1000.f, false}, {1000.001f, 1, 0.02f, true},
                     {0.5f, 1, 0.5f, false},  {0.001f, 3, 0.5f, false}};
  for (const auto& c : cases) {
    float v = c.in;
    console con(pauses);
    qel::slinewidth(v, c.mode);
    EXPECT_FLOAT_EQ(plt2blk.rlinewidth, c.stored);
    EXPECT_EQ(has(con.out(), "==> RESET line thickness =    0.020"), c.warned);
  }
  float v = 5.0f;
  {
    console con(pauses);
    qel::slinewidth(v, 9);   // no range check, no store, no record
    EXPECT_FALSE(has(con.out(), "OUT OF RANGE"));
    EXPECT_TRUE(has(con.out(), " inter =      9\n"));
  }
  close();
  // Only the setlinewidth lines are compared. Mode 3 resends the stored 0.5 cm, so 14.18 appears
  // twice.
  std::vector<std::string> b = body();
  // 0.02 cm, 1000 cm, 0.02 cm, 0.5 cm, then mode 3 sends 0.5 cm again
  const std::vector<std::string> want = {"0.57 setlinewidth", "28350.00 setlinewidth", "0.57 setlinewidth",
                                         "14.18 setlinewidth", "14.18 setlinewidth"};
  std::vector<std::string> got;
  for (const auto& l : b)
    if (l.find("setlinewidth") != std::string::npos) got.push_back(l);
  EXPECT_EQ(got, want);
  EXPECT_EQ(checkps(), "");
}

// The menu (mode 0) stores 0.01, although mode 1 would reset it to 0.02. Its prompt shows the
// argument's 0.3 as the present value.
TEST_F(attrib, LineWidthMenuAcceptsWhatTheCheckRefuses) {
  open("\n");
  qel::iocom.lop = true;
  float v = 0.3f;
  console con("0.01\n");
  qel::slinewidth(v, 0);
  EXPECT_FLOAT_EQ(plt2blk.rlinewidth, 0.01f);
  EXPECT_TRUE(has(con.out(), " present value in cm .......     0.300\n"));
}

// Heights under 0.5 or over 1000 are reset to 0.5. With the file closed the value is only stored
// and the PostScript height keeps its preset 1.0; with the file open that height becomes the
// stored value times 28.35.
TEST_F(attrib, TextSizeChecksAndTheClosedFileBox) {
  struct {
    float in;
    int mode;
    bool open;
    float stored;
    const char* line;
  } const cases[] = {
      {0.02f, 1, true, 0.5f, " ==> RESET txtheight =   0.50\n"},
      {1000.f, 1, true, 1000.f, nullptr},
      {0.3f, 1, false, 0.3f, " ===> Value stored but no further call to lib\n"},
      {2000.f, 1, true, 0.5f, "  max = 1000.00\n"},
  };
  for (const auto& c : cases) {
    qel::iocom.lop = c.open;
    qel::psparams.pstxtheight = 1.0f;
    float v = c.in;
    console con(pauses);
    qel::stextsize(v, c.mode);
    EXPECT_FLOAT_EQ(plt2blk.txtheight, c.stored);
    EXPECT_FLOAT_EQ(qel::psparams.pstxtheight, c.open ? c.stored * 28.35f : 1.0f);
    if (c.line) {
      EXPECT_TRUE(has(con.out(), c.line)) << con.out();
    }
  }
  // Mode 3 with the file open fetches the height and sends it again.
  qel::iocom.lop = true;
  qel::psparams.pstxtheight = 0.0f;
  float v = 0.0f;
  console con(pauses);
  // Mode 3 returns the 0.5 left by the last case in v and resends it: 0.5 x 28.35 = 14.175 points.
  qel::stextsize(v, 3);
  EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_FLOAT_EQ(qel::psparams.pstxtheight, 0.5f * 28.35f);
}

// Codes outside [-11, 11] and codes 0 and -8 become -1, 4 becomes 1, and -6 passes with no output.
// Mode 7 returns -1 in v yet leaves the preset 99 stored.
TEST_F(attrib, TextAlignmentRangeAndPositionlessCodes) {
  struct {
    int in, mode, out, stored;
    const char* line;
  } const cases[] = {
      {12, 1, -1, -1, " justif must be in [-11,11]\n"},
      {-12, 1, -1, -1, " ===> RESET justif =     -1\n"},
      {-6, 1, -6, -6, nullptr},
      {0, 1, -1, -1, " just =      0\n"},
      {-8, 1, -1, -1, " ===> RESET just =     -1\n"},
      {4, 1, 1, 1, " ===> RESET just =      1\n"},
      {12, 7, -1, 99, " inter =      7\n"},
  };
  for (const auto& c : cases) {
    plt2blk.itxtjust = 99;
    int v = c.in;
    console con(pauses);
    qel::stextalign(v, c.mode);
    SCOPED_TRACE(std::to_string(c.in));
    EXPECT_EQ(v, c.out);
    EXPECT_EQ(plt2blk.itxtjust, c.stored);
    if (c.line) {
      EXPECT_TRUE(has(con.out(), c.line)) << con.out();
    } else {
      EXPECT_EQ(con.out(), "");
    }
  }
}

// Font 17 is refused: in mode 1 with NO ACTION, in mode 9 without the inter line, and in neither
// case is it stored.
TEST_F(attrib, FontNumberIsTestedAtTheStoreStep) {
  plt2blk.itxtfont = 2;
  qel::psparams.ipsfont = 2;
  {
    int v = 17;
    console con(pauses);
    qel::stextfont(v, 1);
    EXPECT_TRUE(has(con.out(), " font number =     17\n ===> NO ACTION\n"));
  }
  {
    int v = 17;
    console con(pauses);
    qel::stextfont(v, 9);
    EXPECT_TRUE(has(con.out(), " font number =     17\n"));
    EXPECT_FALSE(has(con.out(), "inter ="));
  }
  EXPECT_EQ(plt2blk.itxtfont, 2);
  {
    // The menu's prompt refuses its own default 17 and asks again.
    int v = 17;
    console con("\n\n5\n");
    qel::stextfont(v, 0);
    EXPECT_TRUE(has(con.out(), " Times-Roman................5\n"));
  }
  // The font chosen at the menu, 5, is stored both in the attribute block and in the PostScript
  // parameters.
  EXPECT_EQ(plt2blk.itxtfont, 5);
  EXPECT_EQ(qel::psparams.ipsfont, 5);
}

// Any angle, even 400 or -90, is stored as given with no message. slinestyle, in every mode tried,
// prints nothing and leaves both its argument and the stored style unchanged.
TEST_F(attrib, TextAngleTakesAnyValueAndLineStyleDoesNothing) {
  for (float a : {400.0f, -90.0f}) {
    float v = a;
    console con;
    qel::stextangle(v, 1);
    EXPECT_EQ(con.out(), "");
    EXPECT_FLOAT_EQ(plt2blk.txtangle, a);
  }
  const qel::plt2blk_t before = plt2blk;
  int s = 7;
  console con;
  for (int m : {0, 1, 2, 5, 9}) qel::slinestyle(s, m);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(s, 7);
  EXPECT_EQ(plt2blk.ilinestyle, before.ilinestyle);
}

// Mode 2 opens the menu, which lists only colours 0 to ncolor, so there is no Cyan with four. It
// refuses 5 and stores the later answer 4.
TEST_F(attrib, ColourMenuListsTheColoursInUseAndTakesTheAnswer) {
  plt2blk.ncolor = 4;
  plt2blk.ilinecolor = 2;
  int v = 0;
  console con("5\n\n4\n");
  qel::slinecolor(v, 2);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " -------------------------------------------\n      LINE COLOR\n"));
  EXPECT_TRUE(has(out, " current value:      2\n new     value:      2\n"));
  EXPECT_TRUE(has(out, " White-bk.................  0\n"));
  EXPECT_TRUE(has(out, " Blue    .................  4\n"));
  EXPECT_FALSE(has(out, "Cyan"));
  EXPECT_TRUE(has(out, "outside ["));   // 5 is refused
  EXPECT_EQ(plt2blk.ilinecolor, 4);
}

}  // namespace
}  // namespace qeltest
