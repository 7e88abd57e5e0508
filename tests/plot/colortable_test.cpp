// Colour table: defaults, number of colours and its re-check, single
// entries, the table menu and the colour table file.
#include <gtest/gtest.h>

#include <string>

#include "attribtest.h"
#include "plot/attrib.h"
#include "plot/colortable.h"
#include "plot/psstate.h"
#include "system/fmt.h"

namespace qeltest {
namespace {

using colortable = attribfixture;
using qel::plt2blk;
using qel::pltcharblk;

// Twenty empty lines, enough answers for the HIT RETURN pauses of any single call below.
const std::string pauses(20, '\n');

std::string colorfile(const char* name) { return qeltest::testdata(std::string("colors/") + name); }

// Checks the name and the three percentages of entry i; the trace labels any failure with the
// index.
void expectentry(int i, const char* name, float r, float g, float b) {
  SCOPED_TRACE("entry " + std::to_string(i));
  EXPECT_EQ(pltcharblk.colornam(i), name);
  EXPECT_FLOAT_EQ(plt2blk.red(i), r);
  EXPECT_FLOAT_EQ(plt2blk.green(i), g);
  EXPECT_FLOAT_EQ(plt2blk.blue(i), b);
}

// Entry 0 is the background, so twelve colours span indexes 0 to 12. The pattern "\n |  " matches
// only indexed rows, not the header, hence thirteen.
TEST_F(colortable, DefaultTableHasTwelveColoursAndItsMenuListsThirteenRows) {
  EXPECT_EQ(plt2blk.ncolor, 12);
  EXPECT_TRUE(plt2blk.loncolor);
  expectentry(0, "White-bk", 100, 100, 100);
  expectentry(2, "Red", 50, 0, 0);
  expectentry(8, "Grey20", 80, 80, 80);
  expectentry(12, "Grey70", 30, 30, 30);
  console con("\n");
  // Mode 2 shows the menu; the single empty line is its only answer.
  qel::scolortable(2);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " Current nb of colors:   12\n"));
  EXPECT_TRUE(has(out, " |index|      name|   red% | green% |  blue% |\n"));
  EXPECT_TRUE(has(out, " |   0 |  White-bk|  100.0 |  100.0 |  100.0 |\n"));
  EXPECT_TRUE(has(out, " |  12 |    Grey70|   30.0 |   30.0 |   30.0 |\n"));
  EXPECT_EQ(countsub(out, "\n |  "), 13);
}

TEST_F(colortable, NumberOfColoursDefaultLeavesTheEntries) {
  console con;
  int n = 0;
  // Mode 5 sets the default count of 4 without rewriting any entry, as entry 2 still being Red
  // shows.
  qel::scolornb(n, 5);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(plt2blk.ncolor, 4);
  EXPECT_TRUE(has(con.out(), " INITIALIZING NUMBER OF COLORS TO:   4\n"));
  EXPECT_TRUE(has(con.out(), " NB of colors =   4 ==> Color plot\n"));
  EXPECT_FALSE(has(con.out(), "reduced"));
  expectentry(2, "Red", 50, 0, 0);
}

TEST_F(colortable, ReductionReChecksTheAttributeColours) {
  struct {
    int n, line, fill, text;
    int wline, wfill, wtext;
    bool colour;
  } const cases[] = {
      {4, 3, 8, 10, 3, 3, 1, true},
      {1, 3, 8, 1, 1, 1, 1, false},
      {1, 0, 8, 0, 0, 1, 0, false},
  };
  for (const auto& c : cases) {
    // Reset to twelve before each row so every call is a reduction and prints the reduction box.
    plt2blk.ncolor = 12;
    plt2blk.ilinecolor = c.line;
    plt2blk.ifillcolor = c.fill;
    plt2blk.itxtcolor = c.text;
    int n = c.n;
    console con(pauses);
    qel::scolornb(n, 1);
    EXPECT_EQ(plt2blk.ilinecolor, c.wline);
    EXPECT_EQ(plt2blk.ifillcolor, c.wfill);
    EXPECT_EQ(plt2blk.itxtcolor, c.wtext);
    EXPECT_EQ(plt2blk.loncolor, c.colour);
    EXPECT_TRUE(has(con.out(), " The nb of colors has been reduced\n"));
  }
  // Raising the number again turns colour on and re-tests nothing.
  int n = 12;
  console con(pauses);
  // Fill colour 1 is the value left by the last row; no message and no pause follow.
  qel::scolornb(n, 1);
  EXPECT_TRUE(plt2blk.loncolor);
  EXPECT_EQ(plt2blk.ifillcolor, 1);
  EXPECT_EQ(con.out(), "");
}

TEST_F(colortable, NumberOutsideItsRangeAndTheMenuAnswers) {
  // Counts above the table are clamped to 12 and counts below 1 to 1, each with a RESET box.
  for (auto [in, out] : {std::pair{15, 12}, std::pair{0, 1}}) {
    int n = in;
    console con(pauses);
    qel::scolornb(n, 1);
    EXPECT_EQ(plt2blk.ncolor, out);
    EXPECT_TRUE(has(con.out(), " ===> RESET nb of color = " + qel::sys::fI(out, 3) + "\n"));
  }
  {
    // Mode 4 loads 4 at once; 98 leaves it in force.
    plt2blk.ncolor = 12;
    // The 7 typed after choice 10 comes back in n, while ncolor keeps the 4 loaded by mode 4.
    int n = 0;
    console con("10\n7\n98\n");
    qel::scolornb(n, 4);
    EXPECT_EQ(plt2blk.ncolor, 4);
    EXPECT_EQ(n, 7);
  }
  {
    int n = 0;
    // Choice 10, count 1, then 99 applies it: one colour means black and white.
    console con("10\n1\n99\n");
    qel::scolornb(n, 2);
    EXPECT_EQ(plt2blk.ncolor, 1);
    EXPECT_FALSE(plt2blk.loncolor);
    EXPECT_TRUE(has(con.out(), " NB of colors =   1 ==> Black & White plot\n"));
  }
}

TEST_F(colortable, EntryDefaultsDependOnTheNumberOfColours) {
  // Marks entries 0 to 4 so the test can see which ones the defaults overwrite.
  for (int i = 0; i <= 4; ++i) {
    pltcharblk.colornam(i) = "x";
    plt2blk.red(i) = 7;
  }
  // With three colours, only entries 0 and 1 are rewritten and entry 2 keeps its mark; at four,
  // entries 2 to 4 get their defaults too.
  plt2blk.ncolor = 3;
  int ic = 0;
  qel::ftext<35> nm;
  float r = 0, g = 0, b = 0;
  {
    console con;
    qel::scolorrgb(ic, nm, r, g, b, 5);
    EXPECT_TRUE(has(con.out(), " INITIALIZING RGB: 4 COLORS + BKG\n"));
  }
  expectentry(0, "White-bk", 100, 100, 100);
  expectentry(1, "Black", 0, 0, 0);
  EXPECT_EQ(pltcharblk.colornam(2), "x");
  plt2blk.ncolor = 4;
  {
    console con;
    qel::scolorrgb(ic, nm, r, g, b, 5);
  }
  expectentry(2, "Red", 100, 0, 0);
  expectentry(4, "Blue", 0, 0, 100);
  EXPECT_EQ(nm, "White-bk");   // the arguments receive entry 0 as stored
}

// Index 7 above four colours becomes 2 and index -1 becomes 1. Red 120 is clamped to 100, green -5
// to 0, and the name is cut to eight characters, "Seventh ".
TEST_F(colortable, EntryIndexAndComponentsAreResetNameCut) {
  plt2blk.ncolor = 4;
  int ic = 7;
  qel::ftext<35> nm("Seventh colour");
  float r = 120, g = -5, b = 30;
  console con(pauses);
  qel::scolorrgb(ic, nm, r, g, b, 1);
  EXPECT_EQ(ic, 2);
  expectentry(2, "Seventh ", 100, 0, 30);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, "scolorgb"));
  EXPECT_TRUE(has(out, " trying to set color nb =   7\n when nb of color  =   4\n ===> RESET nb of color =   2\n"));
  ic = -1;
  console con2(pauses);
  qel::scolorrgb(ic, nm, r, g, b, 1);
  EXPECT_EQ(ic, 1);
  EXPECT_TRUE(has(con2.out(), " min nb of color  = 0\n"));
}

TEST_F(colortable, EntryMenuMovesToAnotherIndexOrCancels) {
  plt2blk.ncolor = 4;
  int ic = 2;
  qel::ftext<35> nm;
  float r = 0, g = 0, b = 0;
  {
    // 0 and 5 refused as index; 3 taken; a new name and components; 99.
    console con("10\n0\n\n5\n\n3\n20\nA_very_long_name\n30\n10\n20\n30\n99\n");
    // Answers in order: 10 asks for an index; 0 and 5 are refused, each followed by an empty line
    // for its pause; 3 is taken; 20 then the name; 30 then the three components; 99 applies. Entry
    // 2 is left as Red.
    qel::scolorrgb(ic, nm, r, g, b, 2);
    EXPECT_TRUE(has(con.out(), "        |   red% | green% |  blue% |\n"));
    EXPECT_TRUE(has(con.out(), " current|   50.0 |    0.0 |    0.0 |\n"));
  }
  EXPECT_EQ(ic, 3);
  expectentry(3, "A_very_l", 10, 20, 30);
  expectentry(2, "Red", 50, 0, 0);
  {
    console con("30\n1\n2\n3\n98\n");
    // Choice 30 reads components 1, 2, 3, then 98 leaves without storing them: entry 3 is
    // unchanged though r already holds 1.
    qel::scolorrgb(ic, nm, r, g, b, 2);
  }
  expectentry(3, "A_very_l", 10, 20, 30);
  EXPECT_FLOAT_EQ(r, 1.0f);
}

// A colour file case: the file, the expected count after reading it, and the warning text, or null
// when it reads cleanly.
struct filecase {
  const char* file;
  int ncolor;
  const char* box;
};

TEST_F(colortable, ColourFileAppliesItsRecordsAndKeepsWhatWasReadOnFailure) {
  const filecase cases[] = {
      {"four.txt", 4, nullptr},
      {"short.txt", 4, " END OF FILE REACHED UNEXPECTEDLY\n WHILE READING LINE NUMBER     5\n"},
      {"zero.txt", 1, nullptr},
      {"badvalue.txt", 4, " WHILE READING LINE NUMBER     3\n"},
  };
  for (const filecase& c : cases) {
    SCOPED_TRACE(c.file);
    reload();
    plt2blk.ifillcolor = 8;
    // 300 chooses the file, the path answers its prompt, the pauses cover any warning, and 99
    // leaves the menu.
    console con("300\n" + colorfile(c.file) + "\n" + pauses + "99\n");
    qel::scolortable(0);
    const std::string out = con.out();
    EXPECT_EQ(plt2blk.ncolor, c.ncolor);
    // Fill colour 8 is re-checked after the count shrinks: 1 with one colour, otherwise 3.
    EXPECT_EQ(plt2blk.ifillcolor, plt2blk.ncolor == 1 ? 1 : 3);   // re-checked after the reduction
    EXPECT_FALSE(qel::sys::uisopen(qel::colorunit));
    EXPECT_TRUE(has(out, " Input file " + colorfile(c.file) + " is closed\n"));
    // A failed read shows its box instead of the read-count summary, yet the count and entries
    // read before the failure stay.
    if (c.box) {
      EXPECT_TRUE(has(out, c.box)) << out;
      EXPECT_FALSE(has(out, "Actually read"));
    } else {
      EXPECT_TRUE(has(out, " Could read up to:   12 DATA\n Actually read   : " + qel::sys::fI(c.ncolor, 4) +
                               " DATA\n"));
    }
  }
  // The file of four colours, records in any order, a name on its own line.
  reload();
  console con("300\n" + colorfile("four.txt") + "\n" + pauses + "99\n");
  qel::scolortable(0);
  expectentry(0, "Paper", 100, 100, 100);
  expectentry(1, "Ink", 0, 0, 0);
  expectentry(2, "Deep sea", 20, 40, 60);
  expectentry(3, "Scarlet", 100, 0, 0);   // 120 percent reset to 100
  expectentry(4, "Blueish-", 0, 0, 100);
  expectentry(5, "Cyan", 0, 50, 50);       // not named by the file: kept
  // The short file stored its three entries before it ended.
  reload();
  console con2("300\n" + colorfile("short.txt") + "\n" + pauses + "99\n");
  qel::scolortable(0);
  expectentry(2, "Sea", 20, 40, 60);
  expectentry(3, "Green", 0, 50, 0);
}

TEST_F(colortable, SecondFileOfAVisitOffersTheNameUsedBefore) {
  // The second 300 accepts with an empty line the file name offered from the first, so the same
  // file is opened and closed twice.
  console con("300\n" + colorfile("four.txt") + "\n\n300\n\n\n99\n");
  qel::scolortable(0);
  EXPECT_EQ(countsub(con.out(), " Input file " + colorfile("four.txt") + " is closed\n"), 2);
}

}  // namespace
}  // namespace qeltest
