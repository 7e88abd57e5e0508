// The plot file: settings file and dialogue, prologs, page breaks, trailer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pstest.h"

namespace qeltest {
namespace {

using psfile = psfixture;

// The macro block that a type-1 file carries after its bounding box line. The type-1 test splices
// it into the expected file, and the drawing tests expect its short names (np, M, sk) where type 2
// writes the full operators.
const char* const type1macros =
    "%% Define macros etc\n"
    "/L {lineto} def\n/D {rlineto} def\n/M {moveto} def\n/G {rmoveto} def\n"
    "/slw {setlinewidth} def\n/stg {setgray} def\n"
    "/sym {findfont exch scalefont setfont} def\n"
    "/HPP {/Helvetica} def\n/HBP {/Helvetica-Bold} def\n/HPI {/Helvetica-Oblique} def\n"
    "/HBI {/Helvetica-BoldOblique} def\n/TPP {/Times-Roman}def\n/TBP {/Times-Bold} def\n"
    "/TPI {/Times-Italic} def\n/TBI {/Times-BoldItalic} def\n/CPP {/Courier} def\n"
    "/CBP {/Courier-Bold} def\n/CPI {/Courier-Oblique} def\n/CBI {/Courier-BoldOblique} def\n"
    "/SPP {/Symbol} def\n/SBP {/Symbol-Bold} def\n/SPI {/Symbol-Oblique} def\n"
    "/SBI {/Symbol-BoldOblique} def\n"
    "/np {newpath} def\n/sk {stroke} def\n/cp {closepath} def\n/gs {gsave} def\n/gr {grestore} def\n"
    "/dot {sk arc gs stg fill gr sk} def\n/dotf {sk arc gs stg fill gr np} def\n"
    "/bx {3 {D} repeat cp gs stg fill gr sk} def\n/bxf {3 {D} repeat cp gs stg fill gr np} def\n"
    "/rect {3 {L} repeat cp gs stg fill gr sk} def\n/rectf {3 {L} repeat cp gs stg fill gr np} def\n"
    "/tri {D D cp gs stg fill gr sk} def\n/trif {D D cp gs stg fill gr np} def\n"
    "/pie {sk M arc cp gs stg fill gr sk} def\n/x {D G D sk} def\n/R {rotate} def\n"
    "/sl {dup stringwidth pop} def\n/sh {show} def\n/sd {setdash} def\n"
    "% Initialize coordinate system and scales\n";

// The closing lines of a one-page file of types 1 and 2. The tests expect them right after
// "%%Page:   1   1" when nothing was drawn, and right after the final stroke in an overlay.
const char* const trailer12 = "showpage\n%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n";

// A single empty answer accepts the defaults: overlay no, one copy, portrait and type 2. The
// fixture starts in an empty temporary directory, so the settings file does not exist yet and is
// created.
TEST_F(psfile, DefaultOpenAndCloseWritesTypeTwoFileAndCreatesSettings) {
  std::string con = open("\n");
  EXPECT_TRUE(has(con, " Overlay ?  = No\n # Copies   =   1\n System     = Portrait\n"
                       " PostScript = NeWS                \n"));
  EXPECT_TRUE(has(con, " (vendra) Use default settings ?\n"));
  EXPECT_TRUE(has(con, " kalvo7_ini.txt updated or created\n"));
  EXPECT_EQ(qel::psparams.lun, 50);
  EXPECT_EQ(qel::psparams.npage, 1);
  EXPECT_EQ(qel::psparams.fonts(2), "/Helvetica-Bold");
  EXPECT_EQ(qel::plt2blk.icurrentcolor, 1);
  EXPECT_TRUE(qel::iocom.lop) << "the open file is marked in the console state";
  con = close();
  EXPECT_FALSE(qel::iocom.lop);
  EXPECT_TRUE(has(con, " Ready to close the PostScript plot file\n"));
  EXPECT_TRUE(has(con, " The PostScript plot file is closed\n"));
  // Type 2 adds no macros, so the header, the "Initialize" comment, the pages-at-end marker and
  // the portrait bounding box come first. They are followed by the colour line of table entry 1,
  // which SetUp makes black, and then "% Ready to go".
  EXPECT_EQ(file(),
            "%!\n"
            "% Initialize coordinate system and scales\n"
            "%%Pages: (atend)\n"
            "%%BoundingBox: 0 0 595 842\n"
            " 0.000  0.000  0.000 setrgbcolor\n"
            "% Ready to go\n"
            "%%Page:   1   1\n" +
                std::string(trailer12));
  // The settings record holds the overlay answer (F for no), the copy count, the orientation code
  // and the type, and is followed by a blank line.
  EXPECT_EQ(file("kalvo7_ini.txt"), "  F   1 P    2\n              \n");
  EXPECT_FALSE(qel::sys::uisopen(50));
  EXPECT_EQ(checkps(), "");
}

// With output level 2 off, the default listing and "Ready to close" are not shown, but the
// question and the closed message still are. The flag is set back before the check.
TEST_F(psfile, SecondOutputLevelOffHidesTheListingButStillAsks) {
  qel::iocom.lwito(2) = false;
  std::string con = open("\n");
  EXPECT_FALSE(has(con, "Default Settings:"));
  EXPECT_FALSE(has(con, "Overlay ?  ="));
  EXPECT_TRUE(has(con, " (vendra) Use default settings ?\n"));
  con = close();
  EXPECT_FALSE(has(con, "Ready to close"));
  EXPECT_TRUE(has(con, " The PostScript plot file is closed\n"));
  qel::iocom.lwito(2) = true;
  EXPECT_EQ(checkps(), "");
}

TEST_F(psfile, TypeOneWithCopiesAndLandscapeIsKeptInSettingsAndReused) {
  // Not the defaults: no overlay, 3 copies, an unknown orientation asked
  // again, landscape A4, type 1.
  std::string con = open("n\nn\n3\nxy\nla4\n1\n");
  EXPECT_TRUE(has(con, " Page orientation...Command\n Portrait.................P\n"
                       " Landscape US Letter....LUS\n Landscape A4...........LA4\n"));
  EXPECT_TRUE(has(con, " Unknown command ==> Asking again\n"));
  EXPECT_TRUE(has(con, " choose Postscript type\n Compressed             1\n NeWS                   2\n"
                       " Illustrator v.2 = 88   3\n"));
  close();
  // Landscape A4 shifts the origin by the 595-point page width and rotates by 90 degrees. The
  // copies line follows the macros, with its count in a three-wide field.
  const std::string expected = "%!\n%%Pages: (atend)\n%%BoundingBox: 0 0 595 842\n" +
                               std::string(type1macros) +
                               "/#copies  3 def\n"
                               " 595 0 translate 90 rotate\n"
                               " 0.000  0.000  0.000 setrgbcolor\n"
                               "% Ready to go\n"
                               "%%Page:   1   1\n" +
                               trailer12;
  EXPECT_EQ(file(), expected);
  EXPECT_EQ(checkps(), "");
  // The record now holds copies 3, orientation LA4 and type 1, in the same column layout as the
  // default record.
  const std::string settings = "  F   3 LA4  1\n              \n";
  EXPECT_EQ(file("kalvo7_ini.txt"), settings);

  // The next opening takes these settings and leaves the file as it is.
  std::filesystem::remove(dir.file("t.ps"));
  // Only one empty line is given, so copies, orientation and type come back from the settings
  // file. Since they are unchanged, the file is not written again.
  con = open("\n");
  EXPECT_TRUE(has(con, " # Copies   =   3\n System     = Landscape A4\n PostScript = Compressed"));
  EXPECT_FALSE(has(con, "updated or created"));
  // After a type-1 opening the font table holds the short macro names, here TPP at entry 5. Type 2
  // holds full names with a slash, and type 3 holds names without one.
  EXPECT_EQ(qel::psparams.fonts(5), "TPP");
  close();
  EXPECT_EQ(file(), expected);
  EXPECT_EQ(file("kalvo7_ini.txt"), settings);
}

TEST_F(psfile, CopiesLineOnlyAboveOneAndNeverJoinedToItsName) {
  // Copies outside the settings record's I3 field (1 to 999) are refused
  // (a box, its pause) and asked again.
  struct row { const char* copies; const char* line; };
  // Each row's text answers the copies prompt. In "0\n\n1", the 0 is refused, the empty line
  // passes the box pause, and then 1 is taken. One copy writes no /#copies line at all, while 100
  // and 999 fill the three-wide field, leaving only the single space after the name.
  for (row r : {row{"1", nullptr}, row{"0\n\n1", nullptr}, row{"2", "/#copies  2 def\n"},
                row{"100", "/#copies 100 def\n"},
                row{"1000\n\n999", "/#copies 999 def\n"}}) {
    SCOPED_TRACE(r.copies);
    std::filesystem::remove(dir.file("t.ps"));
    open(std::string("n\nn\n") + r.copies + "\nP\n1\n");
    close();
    std::string f = file();
    EXPECT_EQ(has(f, "/#copies"), r.line != nullptr);
    if (r.line) {
      EXPECT_TRUE(has(f, r.line));
    }
    EXPECT_EQ(checkps(), "");
  }
}

TEST_F(psfile, OverlayOfTypesOneAndTwoHasNoProlog) {
  for (int ips : {1, 2}) {
    SCOPED_TRACE(ips);
    std::filesystem::remove(dir.file("t.ps"));
    // Colour 5 is set before an overlay opening to show that such an opening leaves the current
    // colour index untouched.
    qel::plt2blk.icurrentcolor = 5;
    // The answers are: no to the defaults, yes to overlay, one copy, portrait, then the type under
    // test.
    open("n\ny\n1\nP\n" + std::to_string(ips) + "\n");
    EXPECT_EQ(qel::plt2blk.icurrentcolor, 5);
    float x = 10, y = 20;
    qel::deplot(x, y, 0);
    close();
    // An overlay file has no header and starts at "% Ready to go". A deplot with pen code 0 opens
    // a path and moves to (10, 20) with two decimals. Closing writes the colour line and strokes
    // the path, in macro names for type 1 and full operators for type 2.
    std::string expected = std::string("% Ready to go\n") + (ips == 1 ? "np\n" : "newpath\n") +
                           "10.00 20.00 " + (ips == 1 ? "M\n" : "moveto\n") +
                           " 0.000  0.000  0.000 setrgbcolor\n" + (ips == 1 ? "sk\n" : "stroke\n") +
                           trailer12;
    EXPECT_EQ(file(), expected);
    EXPECT_EQ(checkps(), "");
  }
}

TEST_F(psfile, TypeThreePrologAndTrailerOverlayIgnored) {
  // Overlay is answered yes here too, yet type 3 still writes its full header, setup and trailer,
  // as expected below.
  open("n\ny\n1\nlus\n3\n", "t(1).ps");
  EXPECT_EQ(qel::psparams.fonts(16), "Symbol-BoldOblique");
  close();
  // A comment line shows the name as opened: no string escapes.
  const std::string title = "%%Title: t(1).ps" + std::string(50 - 7, ' ');
  // Landscape US Letter rotates about the 612-point width, while the bounding box keeps the A4
  // size.
  EXPECT_EQ(file("t(1).ps"),
            "%!PS-Adobe-2.0 EPSF-1.2\n" + title +
                "\n"
                "%%DocumentProcessColors: Black\n"
                "%%DocumentFonts: Helvetica\n"
                "%%DocumentProcSets: Adobe_packedarray 1.0 0\n"
                "%%DocumentProcSets: Adobe_cmykcolor 1.1 0\n"
                "%%DocumentProcSets: Adobe_cshow 1.1 0\n"
                "%%DocumentProcSets: Adobe_customcolor 1.0 0\n"
                "%%DocumentProcSets: Adobe_Illustrator881 1.19 0\n"
                "%%BoundingBox: 0 0 595 842\n"
                "%AI3_IncludePlacedImages\n"
                "%%TemplateBox:297.5 421 297.5 421\n"
                "%%TileBox: 10 10 585 832\n"
                "%%DocumentPreview: None\n"
                "%%EndComments\n"
                "%%EndProlog\n"
                "%%BeginSetup\n"
                "Adobe_cshow /initialize get exec\n"
                "Adobe_customcolor /initialize get exec\n"
                "Adobe_Illustrator881 /initialize get exec\n"
                "%%EndSetup\n"
                " 612 0 translate 90 rotate\n"
                " 0.00 G\n"
                " 0.00 g\n"
                " 0.000  0.000  0.000 setrgbcolor\n"
                "%%PageTrailer\n"
                "%%Trailer\n"
                "Adobe_Illustrator881 /terminate get exec\n"
                "Adobe_customcolor /terminate get exec\n"
                "Adobe_cshow /terminate get exec\n"
                "Adobe_packedarray /terminate get exec\n"
                "%%EOF\n");
  EXPECT_EQ(checkps("t(1).ps"), "");
}

TEST_F(psfile, PageBreaksStrokeTheOpenPathAndCountPages) {
  for (int ips : {1, 2, 3}) {
    SCOPED_TRACE(ips);
    // opentype writes a settings record first, so the opening needs only the one answer accepting
    // it.
    opentype(ips);
    float x = 1, y = 2;
    qel::deplot(x, y, 0);
    qel::intnewpage();
    EXPECT_FALSE(qel::psparams.lopenpath);
    qel::intnewpage();
    EXPECT_EQ(qel::psparams.npage, 3);
    close();
    std::string f = file();
    const char* stroke = ips == 1 ? "sk\n" : ips == 2 ? "stroke\n" : "S\n";
    // The first break strokes the open path (S in type 3). Each break then writes showpage between
    // gsave and grestore, followed by the next page header, so two breaks give page 3.
    EXPECT_TRUE(has(f, std::string(stroke) + "gsave showpage\n%%End Page\ngrestore\n%%Page:   2   2\n"
                                             "gsave showpage\n%%End Page\ngrestore\n%%Page:   3   3\n"));
    // A type-3 trailer carries no %%Pages count, so that check is skipped for it.
    if (ips != 3) {
      EXPECT_TRUE(has(f, "%%Trailer\n%%Pages:   3\n%%EOF\n"));
    }
    EXPECT_EQ(checkps(), "");
  }
}

TEST_F(psfile, PageNumbersAboveNineHundredNinetyNineWrittenInFull) {
  opentype(2);
  // The page counter is set directly so that one break gives page 1000. The number overflows its
  // three-wide field, leaving a single space after the label.
  qel::psparams.npage = 999;
  qel::intnewpage();
  close();
  std::string f = file();
  EXPECT_TRUE(has(f, "%%Page: 1000 1000\n"));
  EXPECT_TRUE(has(f, "%%Pages: 1000\n"));
}

TEST_F(psfile, PrologHasNoColourLineWhileColourIsOff) {
  // With colour output off, the opening writes no colour line and keeps index 4, so the
  // "Initialize" and "Ready to go" comments become adjacent.
  qel::plt2blk.loncolor = false;
  qel::plt2blk.icurrentcolor = 4;
  opentype(1);
  EXPECT_EQ(qel::plt2blk.icurrentcolor, 4);
  close();
  EXPECT_FALSE(has(file(), "setrgbcolor"));
  EXPECT_TRUE(has(file(), "% Initialize coordinate system and scales\n% Ready to go\n"));
}

TEST_F(psfile, SettingsFileReadingRules) {
  struct row {
    const char* content;  // of the settings file
    bool rewritten;
    const char* shown;    // settings listed at opening
    const char* first;    // start of the plot file
  };
  const row rows[] = {
      // A type outside 1..3 becomes 2; the file is not rewritten.
      {"  F   2 LUS  7\n", false, " # Copies   =   2\n System     = Landscape US Letter\n PostScript = NeWS",
       "%!\n% Initialize coordinate system and scales\n%%Pages: (atend)\n%%BoundingBox: 0 0 595 842\n"
       " 612 0 translate 90 rotate\n"},
      // An unknown orientation is used as read: no box, no rotation.
      {"  F   1 XYZ  2\n", false, " System     = XYZ\n",
       "%!\n% Initialize coordinate system and scales\n%%Pages: (atend)\n 0.000  0.000"},
      // Cut short, empty, unreadable: the defaults, and the file rewritten.
      {"  F   3 LA4\n", true, " # Copies   =   1\n System     = Portrait\n", "%!\n% Initialize"},
      {"", true, " # Copies   =   1\n", "%!\n% Initialize"},
      {"  X   3 LA4  1\n", true, " # Copies   =   1\n", "%!\n% Initialize"},
      {"  F   a LA4  1\n", true, " # Copies   =   1\n", "%!\n% Initialize"},
  };
  // Each row writes its settings content and then opens with one empty line, which accepts
  // whatever defaults were read.
  for (const row& r : rows) {
    SCOPED_TRACE(r.content);
    writefile(dir.file("kalvo7_ini.txt"), r.content);
    std::string con = open("\n");
    close();
    EXPECT_EQ(has(con, "kalvo7_ini.txt updated or created"), r.rewritten);
    // A rewritten file always holds the default record, whatever the bad content was. A file that
    // was read and kept stays byte for byte as written.
    EXPECT_EQ(file("kalvo7_ini.txt"), r.rewritten ? "  F   1 P    2\n              \n" : r.content);
    EXPECT_TRUE(has(con, r.shown));
    // rfind with start 0 can match only at position 0, so this checks that the plot file begins
    // with r.first.
    EXPECT_EQ(file().rfind(r.first, 0), 0u) << file();
    EXPECT_EQ(checkps(), "");
  }
}

TEST_F(psfile, SettingsFileThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
  // A directory under the settings file's name makes the write fail.
  std::filesystem::create_directory(dir.file("kalvo7_ini.txt"));
  // The warning box pauses for one line before the file name is asked.
  std::string con = open("\n\n");
  EXPECT_TRUE(has(con, "WARNING"));
  EXPECT_TRUE(has(con, " Could not write kalvo7_ini.txt\n"));
  // Despite the failed write, unit 50 is opened with type 2.
  EXPECT_TRUE(qel::sys::uisopen(50));
  EXPECT_EQ(qel::psparams.ips, 2);
  close();
  EXPECT_EQ(checkps(), "");
}

TEST_F(psfile, StopOfTheRunFinishesTheOpenPlotFile) {
  // A type-1 file is opened and a path started, so the stop of the run has an open path to finish.
  opentype(1);
  float x = 1, y = 2;
  qel::deplot(x, y, 0);
  {
    console c;
    // stoprun throws runstopped. The plot file is closed by then, with the path stroked and the
    // one-page trailer written.
    EXPECT_THROW(qel::sys::stoprun("end of input"), runstopped);
  }
  EXPECT_FALSE(qel::iocom.lop);
  std::string f = file();
  EXPECT_TRUE(has(f, "1.00 2.00 M\nsk\nshowpage\n%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n"));
  EXPECT_EQ(checkps(), "");
}

// The checker itself refuses files that are wrong.
TEST_F(psfile, CheckerRefusesBrokenFiles) {
  // A good type-3 file is made first. Each row then either spoils it or replaces it with a
  // hand-written broken file, and the checker must complain about every row.
  opentype(3);
  close();
  std::string good = file();
  struct row { const char* what; std::string text; };
  const row rows[] = {
      {"unknown type-3 record", std::string(good).insert(good.find("%%PageTrailer"), "1 2 3 foo\n")},
      {"type-3 without trailer", good.substr(0, good.find("%%PageTrailer"))},
      {"overlay with a stray line", "% Ready to go\nnp\nrubbish here\nshowpage\n%%End Page\n%%Trailer\n"
                                    "%%Pages:   1\n%%EOF\n"},
      {"page count differs", "%!\n%%Page:   1   1\nshowpage\n%%End Page\n%%Trailer\n%%Pages:   2\n%%EOF\n"},
      {"PostScript error", "%!\n(abc show\nshowpage\n%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n"},
      {"no header", "np\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    writefile(dir.file("t.ps"), r.text);
    EXPECT_NE(checkps(), "");
  }
}

}  // namespace
}  // namespace qeltest
