// Plot file control and the plot-parameter menu: opening and closing twice,
// the next-plot menu's answers, the menu with the file closed and open, and
// the plot captions drawn into an open file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "attribtest.h"
#include "general/runinfo.h"
#include "plot/attrib.h"
#include "plot/caption.h"
#include "plot/colortable.h"
#include "plot/plotctl.h"
#include "plot/plotparam.h"
#include "plot/subplot.h"
#include "system/fmt.h"
#include "plot/psstate.h"

namespace qeltest {
namespace {

using qel::iocom;
using qel::plt1blk;
using qel::plt2blk;

// Helpers that open and close "t.ps" through the plot file control, plus a set of attribute values
// that all differ from those expectdefaults checks.
class plotctl : public attribfixture {
 protected:
  // Opens "t.ps" through the plot file control, defaults accepted.
  std::string plopen(const std::string& more = "") {
    // Two empty lines accept the defaults of the opening prompts; more supplies answers for any
    // extra prompt.
    console c("\n\n" + more);
    qel::ftext<50> f("t.ps");
    qel::plinit(f, 2);
    return c.out();
  }
  // The default empty line answers the close prompt.
  std::string plclose(const std::string& input = "\n") {
    console c(input);
    qel::plend();
    return c.out();
  }
  // Non-default attributes and another subplot.
  static void changeattributes() {
    console c;
    float h = 0.8f;
    qel::stextsize(h, 1);
    int col = 3;
    qel::slinecolor(col, 1);
    int s = 7;
    qel::ssubplot(s, 1);
  }
  static void expectdefaults() {
    EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.5f);
    EXPECT_FLOAT_EQ(plt2blk.rlinewidth, 0.02f);
    EXPECT_EQ(plt2blk.ilinecolor, 1);
    EXPECT_EQ(plt2blk.ifillcolor, 8);
    EXPECT_EQ(plt2blk.itxtjust, -1);
    EXPECT_EQ(plt2blk.isymbtype, 1);
    EXPECT_FLOAT_EQ(plt2blk.symbsize, 0.4f);
    EXPECT_EQ(plt1blk.isubplot, 1);
  }
};

// The first opening resets txtheight 3.0 to 0.5. The second keeps 0.8 and subplot 7, and the
// second close warns without asking "CR = Return".
TEST_F(plotctl, OpeningResetsAttributesAndASecondOpeningOnlyWarns) {
  plt2blk.txtheight = 3.0f;
  plopen();
  EXPECT_TRUE(iocom.lop);
  expectdefaults();
  // 28.35 is the points-per-centimetre factor that the caption test also uses to convert cm
  // positions into file coordinates.
  EXPECT_FLOAT_EQ(plt1blk.rcmtode, 28.35f);
  changeattributes();
  const std::string out = plopen();
  EXPECT_TRUE(has(out, " Plot file or window is already opened\n ==> appending to current plot file/window\n"));
  EXPECT_FALSE(has(out, "vendra"));
  EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.8f);
  EXPECT_EQ(plt1blk.isubplot, 7);
  plclose();
  EXPECT_FALSE(iocom.lop);
  const std::string again = plclose();
  EXPECT_TRUE(has(again, " The plot window or file is already closed\n"));
  EXPECT_FALSE(has(again, "CR = Return"));
  EXPECT_EQ(checkps(), "");
}

// Opening resets attributes but not the colour table: the edited red of entry 2 and the count of
// 12 survive.
TEST_F(plotctl, OpeningKeepsAnEditedColourTable) {
  plt2blk.red(2) = 77.0f;
  plopen();
  EXPECT_FLOAT_EQ(plt2blk.red(2), 77.0f);
  EXPECT_EQ(plt2blk.ncolor, 12);
  plclose();
}

struct nextcase {
  const char* input;
  int npage;              // pages of t.ps after the answer
  bool newfile;           // closed and "Next_plot" opened
};

// Answer 0, or an empty line, adds a page (two pages); 2 appends (one page); 1 closes t.ps and
// opens "Next_plot" with fresh defaults. Out-of-range answers 3 and -1 are each followed by an
// empty line for their pause.
TEST_F(plotctl, NextPlotMenuAnswers) {
  const nextcase cases[] = {
      {"\n", 2, false},             // empty line: 0, a new page
      {"3\n\n-1\n\n0\n", 2, false},  // out of range twice, then 0
      {"2\n", 1, false},
      {"1\n\n\n\n", 1, true},       // confirmation, settings, name "Next_plot"
  };
  for (const nextcase& c : cases) {
    SCOPED_TRACE(c.input);
    // Removed first so the check of "Next_plot" reads only the file this case writes.
    std::filesystem::remove(dir.file("Next_plot"));
    plopen();
    changeattributes();
    console con(c.input);
    qel::newpage();
    const std::string out = con.out();
    EXPECT_TRUE(has(out, " IT IS SUGGESTED TO CLEAR THE PLOT\n You can:\n"
                         " clear the window / add a page to the file ..0\n"
                         " close the window / file and open a new one .1\n"
                         " append to the current window / file ........2\n"));
    EXPECT_TRUE(iocom.lop);
    if (c.newfile) {
      EXPECT_TRUE(has(out, " CR = Return to close the PostScript file"));
      EXPECT_TRUE(has(out, " Default = Next_plot\n"));
      expectdefaults();
      plclose();
      EXPECT_EQ(checkps("Next_plot"), "");
      EXPECT_EQ(checkps(), "");
    } else {
      EXPECT_EQ(qel::psparams.npage, c.npage);
      EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.8f);
      EXPECT_EQ(plt2blk.ilinecolor, 3);
      EXPECT_EQ(plt1blk.isubplot, 7);
      plclose();
      EXPECT_EQ(checkps(), "");
      // The trailer's page count confirms the npage value written into t.ps.
      EXPECT_TRUE(has(file(), "%%Pages: " + qel::sys::fI(c.npage, 3) + "\n"));
    }
  }
}

// With no file open, the warning's pause and the opening prompts take the three empty lines, and
// "Next_plot" is opened.
TEST_F(plotctl, NextPlotWithNoFileOpenWarnsAndOpensOne) {
  console con("\n\n\n");
  qel::newpage();
  EXPECT_TRUE(iocom.lop);
  EXPECT_TRUE(has(con.out(), "WARNING"));
  EXPECT_TRUE(has(con.out(), " Default = Next_plot\n"));
  expectdefaults();
  plclose();
  EXPECT_EQ(checkps("Next_plot"), "");
}

// Answers 10, 40 and 99 each bring the banner back, hence three. Only the colour codes are
// offered, so the line width set beforehand is untouched.
TEST_F(plotctl, MenuWithTheFileClosedServesOnlyTheColourCodes) {
  plt2blk.rlinewidth = 0.3f;
  console con("10\n40\n99\n");
  qel::splotparam2(0);
  const std::string out = con.out();
  EXPECT_EQ(countsub(out, "@ subroutine splotparam2"), 3);
  EXPECT_TRUE(has(out, " THE PLOT IS CLOSED:\n  => OTHER SETTINGS WILL BE RESET\n     UPON PLOT OPENING\n"));
  EXPECT_TRUE(has(out, "  nb of color ..............50\n"));
  EXPECT_FALSE(has(out, "LINE ATTRIBUTES:"));
  EXPECT_FALSE(has(out, "slinewidth"));
  EXPECT_FALSE(has(out, "ssymboltype"));
  EXPECT_FLOAT_EQ(plt2blk.rlinewidth, 0.3f);
}

// Switch 2 off hides the menu body; it is restored so later tests see the full menu.
TEST_F(plotctl, MenuAtLevelOneShowsOnlyBannerAndPrompt) {
  iocom.lwito(2) = false;
  console con("\n");
  qel::splotparam2(0);
  iocom.lwito(2) = true;
  EXPECT_FALSE(has(con.out(), "SETTING PLOT ATTRIBUTES"));
  EXPECT_TRUE(has(con.out(), "@ subroutine splotparam2"));
  EXPECT_TRUE(has(con.out(), "your choice"));
}

TEST_F(plotctl, InitialParametersMakeTheSetUpsStartFromTheirDefaults) {
  plopen();
  changeattributes();
  // Choice 31 first shows the stored 0.80. The answers 1 and n then switch the set-ups to the
  // initial values, so the second visit to 31 shows 0.50, and txtheight ends at 0.5.
  console con("31\n\n1\nn\n31\n\n99\n");
  qel::splotparam2(0);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, "  from currently stored..... 1 T\n  from initialisation....... 1 F\n"));
  EXPECT_TRUE(has(out, " present value in cm ..........    0.80\n"));
  EXPECT_TRUE(has(out, "  from currently stored..... 1 F\n  from initialisation....... 1 T\n"));
  EXPECT_TRUE(has(out, " present value in cm ..........    0.50\n"));
  EXPECT_TRUE(has(out, " LINE ATTRIBUTES:\n"));
  EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.5f);
  plclose();
}

// Mode 7 resets every attribute and the subplot but keeps the edited red of entry 3. With the file
// closed, modes 1 and 3 print nothing.
TEST_F(plotctl, ModeSevenResetsAttributesKeepsTheColourTable) {
  plopen();
  changeattributes();
  plt2blk.red(3) = 11.0f;
  console con;
  qel::splotparam2(7);
  expectdefaults();
  EXPECT_FLOAT_EQ(plt2blk.red(3), 11.0f);
  EXPECT_TRUE(has(con.out(), "  2: US <-> CM unchanged\n     US <-> DE\n"));
  plclose();
  console quiet;
  for (int m : {1, 3}) qel::splotparam2(m);
  EXPECT_EQ(quiet.out(), "");
}

TEST_F(plotctl, ColourListingWithFourColours) {
  {
    console c;
    int n = 4;
    qel::scolornb(n, 1);
  }
  // 51 lists the colours. Index 0 and 5 are refused, each with a pause; 4 is taken and renamed
  // "Navy". The first 99 leaves the entry menu and the second the parameter menu.
  console con("51\n0\n\n5\n\n4\n20\nNavy\n99\n99\n");
  qel::splotparam2(0);
  const std::string out = con.out();
  // Names are left-aligned here, unlike the right-aligned listing of scolortable, and only indexes
  // 0 to 4 appear, so "Cyan" at 5 is absent.
  EXPECT_TRUE(has(out, " |index|      name|   red% | green% |  blue% |\n"
                       " |   0 |White-bk  |  100.0 |  100.0 |  100.0 |\n"));
  EXPECT_TRUE(has(out, " |   4 |Blue      |    0.0 |    0.0 |   50.0 |\n"));
  EXPECT_FALSE(has(out, "Cyan"));
  EXPECT_EQ(qel::pltcharblk.colornam(4), "Navy");
}

// Captions use half the 0.5 cm text height: 0.25 cm x 28.35 = 7.09, written as font size 7, and
// lines step 1.5 x 0.25 = 0.375 cm. Four run lines start at 20 and four data lines at 10. The free
// line is number 5 from 5 cm, so 5 - 4 x 0.375 = 3.5.
TEST_F(plotctl, CaptionsAreDrawnAtHalfHeightAndRestoreIt) {
  qel::runinfocom.pname(1) = "qel";
  qel::runinfocom.pname(2) = "fsdisplay";
  plopen();
  console con;
  qel::cmplotruninfo10(2.0f, 20.0f, 300, 0);
  qel::cmplotdatainfo1("FAULT", "A&R", "faults.txt", "Test (one)", 5, 120, 2.0f, 10.0f, 0);
  qel::cmplotcharinfo0("free line", 5, 2.0f, 5.0f, 0);
  EXPECT_EQ(con.out(), "");
  EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.5f);
  plclose();
  const auto b = body();
  int small = 0;
  for (const auto& l : b) small += l == "7 /Helvetica findfont exch scalefont setfont";
  EXPECT_EQ(small, 9);
  // Each text follows its move; the y of line k is ycm - 0.375 (k - 1) cm.
  std::vector<float> ys;
  std::vector<std::string> texts;
  // Each text record sits two lines after its moveto, with the font line between; y is the
  // moveto's second field.
  for (std::size_t i = 0; i + 2 < b.size(); ++i) {
    if (b[i].size() > 7 && b[i].compare(b[i].size() - 7, 7, " moveto") == 0) {
      ys.push_back(std::strtof(b[i].substr(b[i].find(' ') + 1).c_str(), nullptr));
      texts.push_back(b[i + 2]);
    }
  }
  ASSERT_EQ(ys.size(), 9u);
  const float want[9] = {20.0f, 19.625f, 19.25f, 18.875f, 10.0f, 9.625f, 9.25f, 8.875f, 3.5f};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(ys[k], want[k] * 28.35f, 0.01f) << k;
  EXPECT_EQ(texts[3], "(Command =  300) show");
  EXPECT_EQ(texts[6], "(Title: Test \\(one\\)) show");
  EXPECT_EQ(texts[7], "(Data nb 5 from total of 120) show");
  EXPECT_EQ(texts[8], "(free line) show");
  EXPECT_EQ(checkps(), "");
}

// Datum number 0 still gets the "Data nb" form, not the total-only form.
TEST_F(plotctl, DatumCaptionNamesItsNumberEvenWhenZero) {
  plopen();
  console con;
  qel::cmplotdatainfo1("FAULT", "A&R", "f.txt", "t", 0, 3, 2.0f, 10.0f, 0);
  plclose();
  const auto b = body();
  EXPECT_EQ(std::count(b.begin(), b.end(), "(Data nb 0 from total of 3) show"), 1);
  EXPECT_EQ(std::count(b.begin(), b.end(), "(Number of data: 3) show"), 0);
}

TEST_F(plotctl, CaptionOfASmallTextIsDrawnHalfACentimetreHighAndStepsByIt) {
  plopen();
  console con(std::string(10, '\n'));
  float h = 0.04f;
  qel::stextsize(h, 1);
  qel::cmplotcharinfo0("x", 2, 2.0f, 10.0f, 0);   // half of 0.04 is refused: 0.5 cm
  EXPECT_TRUE(has(con.out(), " ==> RESET txtheight =   0.50\n"));
  EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.04f);
  plclose();
  const auto b = body();
  const auto text = std::find(b.begin(), b.end(), "(x) show");
  ASSERT_NE(text, b.end());
  const std::string& move = *(text - 2);
  EXPECT_NEAR(std::strtof(move.substr(move.find(' ') + 1).c_str(), nullptr), 9.25f * 28.35f, 0.01f) << move;
}

}  // namespace
}  // namespace qeltest
