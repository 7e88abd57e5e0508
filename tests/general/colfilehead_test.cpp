// Column file header: entry checks, the menu and its ranges, the tagged
// display with long lines and a file shorter than the lines shown, and the
// title and column-name readers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "general/colfile.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/units.h"

using namespace qel;
using ::testing::HasSubstr;
using ::testing::Not;

using qeltest::countsub;

namespace {

constexpr int in = 12;

// A file in a temporary directory, open on unit 12.
struct openfile {
  qeltest::tempdir d;
  std::string name;
  explicit openfile(const std::string& text) : name(d.file("f.txt")) {
    qeltest::writefile(name, text);
    EXPECT_TRUE(sys::uopen(in, name, "old"));
  }
  ~openfile() { sys::uclose(in); }
  // The next line of the file: where the reader left it.
  std::string next() {
    std::string l;
    return sys::ureadline(in, l) == sys::rdst::ok ? l : "<none>";
  }
};

}  // namespace

// Runs sfheader1 in mode 1 over several header layouts and checks which line numbers are reset and
// how many warning boxes appear.
TEST(ColumnFileHeader, EntryChecksResetLinesBeyondTheHeader) {
  // Each row gives the entered iskip, ititle and iheader, the expected title and header lines, and
  // the warning boxes. With 1,1,2, iheader 2 exceeds iskip 1 and is reset to 0 in one box. With
  // 0,1,2, both are reset in two boxes. With -1,-3,-2, nothing is reset.
  struct { int iskip, ititle, iheader, wtitle, wheader, boxes; } cases[] = {
      {2, 1, 2, 1, 2, 0}, {1, 1, 2, 1, 0, 1}, {0, 1, 2, 0, 0, 2}, {-1, -3, -2, -3, -2, 0}};
  for (auto& k : cases) {
    // One empty answer per expected warning box, since each box waits for a return before the call
    // goes on.
    qeltest::console con(std::string(k.boxes, '\n'));
    int ierr = 7, idisp = 3, iskip = k.iskip, ititle = k.ititle, iheader = k.iheader;
    sfheader1(ierr, idisp, iskip, ititle, iheader, "f.txt", in, 1);
    EXPECT_EQ(ititle, k.wtitle);
    EXPECT_EQ(iheader, k.wheader);
    EXPECT_EQ(ierr, 7);   // no display in a silent mode
    EXPECT_EQ(countsub(con.out(), "WARNING"), k.boxes);
    // The checked values are also stored in readrealsetup, so the stored iheader must match the
    // value returned.
    EXPECT_EQ(readrealsetup.iheader, k.wheader);
  }
  qeltest::console con("\n");
  int ierr = 0, idisp = 3, iskip = 1, ititle = 1, iheader = 2;
  sfheader1(ierr, idisp, iskip, ititle, iheader, "f.txt", in, 1);
  // Pins the exact wording and the three-wide number fields of the reset message.
  EXPECT_THAT(con.out(), HasSubstr(" iheader =   2 > iskip =   1\n ===> RESET iheader =   0\n"));
}

TEST(ColumnFileHeader, DefaultAndStoredModes) {
  qeltest::console con("");
  int ierr = 0, a = 9, b = 9, c = 9, d = 9;
  // Mode 5 prints the initialization and stores idisp 3, iskip 2, ititle 1, iheader 2, whatever
  // the arguments hold. The four digits 3, 2, 1, 2 pack into 3212 as thousands, hundreds, tens and
  // units.
  sfheader1(ierr, a, b, c, d, "", in, 5);
  EXPECT_THAT(con.out(), HasSubstr(" INITIALIZING INPUT FILE HEADER"));
  EXPECT_EQ(readrealsetup.idisp * 1000 + readrealsetup.iskip * 100 + readrealsetup.ititle * 10 +
                readrealsetup.iheader, 3212);
  int e = 0, f = 0, g = 0, h = 0;
  // Mode 3 copies the stored layout back into the arguments, so the zeros become 3, 2, 1 and 2.
  sfheader1(ierr, e, f, g, h, "", in, 3);
  EXPECT_EQ(e * 1000 + f * 100 + g * 10 + h, 3212);
}

TEST(ColumnFileHeader, MenuChangesTheLayoutWithinItsRanges) {
  openfile f("'T'\n'a' 'b'\n1 2\n");
  // 120: 3 refused (two header lines), 0 accepted; 110 to 1; 900 help; 7.
  qeltest::console con("120\n3\n\n0\n110\n1\n900\n7\n99\n");
  int ierr = 5, idisp = 3, iskip = 2, ititle = 1, iheader = 2;
  sfheader1(ierr, idisp, iskip, ititle, iheader, f.name, in, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ititle, 0);
  EXPECT_EQ(iskip, 1);
  EXPECT_EQ(iheader, 2);   // not checked again after 110
  const std::string out = con.out();
  EXPECT_THAT(out, HasSubstr(" outside [0,2]"));
  EXPECT_THAT(out, HasSubstr(" ACCEPTABLE FILE FORMAT"));
  // The help page shows an example file whose column names are placeholders, not names read from
  // this file.
  EXPECT_THAT(out, HasSubstr(" 2   'header1'   'header2'   'header3'"));
  // The menu lists each setting after its command number, so command 130 shows the column-name
  // line, still 2.
  EXPECT_THAT(out, HasSubstr(" line nb to read column header....130   2"));
  // Last display: line 2 now tagged as data, the file back at line 1.
  const std::size_t last = out.rfind("DISPLAYING FILE HEADER");
  EXPECT_THAT(out.substr(last), HasSubstr(" ==>Line nb:   2 = Data ===================="));
  EXPECT_EQ(countsub(out, "DISPLAYING FILE HEADER"), 5);
  EXPECT_EQ(f.next(), "'T'");
}

TEST(ColumnFileHeader, NegativeHeaderLinesLeaveZeroToChoose) {
  openfile f("1 2\n");
  // Command 110 sets iskip to -2, then command 120 asks for the title line with the current value
  // 1 as default.
  qeltest::console con("110\n-2\n120\n\n\n0\n99\n");
  int ierr = 0, idisp = 1, iskip = 2, ititle = 1, iheader = 0;
  sfheader1(ierr, idisp, iskip, ititle, iheader, f.name, in, 0);
  EXPECT_EQ(iskip, -2);
  EXPECT_EQ(ititle, 0);   // the current 1 refused as default, 0 accepted
  // With no header lines to skip, the only title line allowed is 0.
  EXPECT_THAT(con.out(), HasSubstr(" inside  [0,0]"));
  EXPECT_THAT(con.out(), HasSubstr(" ==>Line nb:   1 = Data ===================="));
}

TEST(ColumnFileHeader, DisplayTagsAndCutsLongLines) {
  // A 250-character line: 120 a's, 80 b's and 50 c's.
  const std::string longline = std::string(120, 'a') + std::string(80, 'b') + std::string(50, 'c');
  openfile f("'Title'\n" + longline + "\n\n1 2\n");
  qeltest::console con("");
  int ierr = 5;
  showfhead1(ierr, f.name, in, 4, 2, 1, 1);
  EXPECT_EQ(ierr, 0);
  const std::string out = con.out();
  EXPECT_THAT(out, HasSubstr(" ==>Line nb:   1 = Header: Title ===========\n"
                             " ==>Line nb:   1 = Header: Column names ====\n 'Title'\n"));
  // The display cuts lines into 100-character pieces, so 250 characters become 100 a's, then 20
  // a's and 80 b's, then 50 c's.
  EXPECT_THAT(out, HasSubstr(" ==>Line nb:   2 = Header to skip ==========\n " +
                             std::string(100, 'a') + "\n " + std::string(20, 'a') +
                             std::string(80, 'b') + "\n " + std::string(50, 'c') + "\n"));
  // An empty line shows as four blank pieces.
  std::string blankpiece = " " + std::string(100, ' ') + "\n";
  EXPECT_THAT(out, HasSubstr("3 = Data ====================\n" + blankpiece + blankpiece +
                             blankpiece + blankpiece + " ==>Line nb:   4"));
  EXPECT_EQ(f.next(), "'Title'");
}

TEST(ColumnFileHeader, DisplayBeyondTheEndOfTheFile) {
  openfile f("a\nb\nc\nd\n");
  qeltest::console con("\n");
  int ierr = 0;
  showfhead1(ierr, f.name, in, 5, 2, 1, 2);
  // End of file during the display gives status 1, after one return answers the box.
  EXPECT_EQ(ierr, 1);
  const std::string out = con.out();
  EXPECT_THAT(out, HasSubstr(" ==>Line nb:   5 = Data ====================\n"));
  EXPECT_THAT(out, HasSubstr(" REACHED END OF FILE"));
  EXPECT_THAT(out, HasSubstr(" WHILE READING   5 th LINE"));
  EXPECT_THAT(out, HasSubstr("IS REWOUND"));
  EXPECT_EQ(f.next(), "a");
}

TEST(ColumnFileHeader, TitleReader) {
  struct { const char* text; int ititle, ierr; const char* title; const char* says; } cases[] = {
      {"'Faults of site A'\n", 1, 0, "Faults of site A", "Read title from header: Faults of site A"},
      {"Faults of site A\n", 1, 0, "Faults", "Read title from header: Faults"},
      {"\n'Second line'\nx\n", 1, 0, "Second line", "IS REWOUND"},
      {"a\nb\n", 3, 1, "Untitled", "WHILE TRYING TO READ TITLE IN   3 th LINE"},
      {"a\nb\n", 4, 2, "Untitled", "READING ERROR WHILE SKIPPING   3 th LINE"},
      {"'x'\n", 0, 0, "Untitled", "Title line nb =   0"},
  };
  for (auto& k : cases) {
    openfile f(k.text);
    qeltest::console con("\n");
    // Starts with "junk" so the check shows whether the reader overwrote the text.
    ftext<20> title("junk");
    int ierr = -1;
    getftitle1(ierr, title, f.name, in, k.ititle, 0);
    EXPECT_EQ(ierr, k.ierr) << k.text;
    EXPECT_EQ(title.trim(), k.title) << k.text;
    EXPECT_THAT(con.out(), HasSubstr(k.says));
    // Each case must leave the file at its first line, which is the text up to the first newline.
    EXPECT_EQ(f.next(), std::string(k.text).substr(0, std::string(k.text).find('\n')));
  }
  openfile f("'A title'\n");
  qeltest::console con("");
  ftext<20> title;
  int ierr = -1;
  // The last argument 1 is a silent display mode, so nothing at all is printed.
  getftitle1(ierr, title, f.name, in, 1, 1);   // silent display mode
  EXPECT_EQ(con.out(), "");
}

TEST(ColumnFileHeader, ColumnNameReader) {
  // The names array is shared by the first three blocks, so later blocks overwrite earlier names.
  ftext<11> names[99];
  {
    openfile f("'T'\n'a' 'b' 'c' 'a very long name!'\n");
    qeltest::console con("");
    int ierr = -1;
    getfnamcol(ierr, tarr(names), 99, 4, f.name, in, 2, 0);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(names[3].str(), "a very long");
    EXPECT_THAT(con.out(), HasSubstr(" Name of column   4 a very long\n"));
    EXPECT_EQ(f.next(), "'T'");
  }
  {
    // Fewer names than columns: the next line supplies the rest; silent mode.
    openfile f("'a' 'b'\n'c' 'd'\n");
    qeltest::console con("");
    int ierr = -1;
    getfnamcol(ierr, tarr(names), 99, 3, f.name, in, 1, 1);
    EXPECT_EQ(names[2].trim(), "c");
    EXPECT_THAT(con.out(), Not(HasSubstr("Name of column")));
    EXPECT_THAT(con.out(), HasSubstr("IS REWOUND"));
  }
  {
    // Names beyond the file: status 1, the rest defaulted; no names line.
    openfile f("'a'\n");
    qeltest::console con("\n\n");
    int ierr = -1;
    // Twelve names from a one-line file: "a" is read, then the end of file gives status 1. The
    // missing names default to "File.col." plus the column number, so the 12th is "File.col.12".
    getfnamcol(ierr, tarr(names), 99, 12, f.name, in, 1, 0);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(names[0].trim(), "a");
    EXPECT_EQ(names[11].trim(), "File.col.12");
    getfnamcol(ierr, tarr(names), 99, 2, f.name, in, 0, 0);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(names[0].trim(), "File.col.1");
    EXPECT_THAT(con.out(), HasSubstr("==> NOT ATTEMPTING TO READ HEADERS"));
  }
  {
    // More columns than the array of names holds: only its capacity is read.
    ftext<11> three[3];
    openfile f("'a' 'b' 'c' 'd' 'e'\n");
    qeltest::console con("");
    int ierr = -1;
    // Capacity 3 limits the read even though 5 columns are asked for, and the call still returns
    // 0.
    getfnamcol(ierr, tarr(three), 3, 5, f.name, in, 1, 0);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(three[2].trim(), "c");
  }
}
