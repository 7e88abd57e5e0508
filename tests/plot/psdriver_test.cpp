// Paths, fills, colours and texts in the three PostScript types.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "pstest.h"

namespace qeltest {
namespace {

using strings = std::vector<std::string>;

class psdriver : public psfixture {
 protected:
  // Body of a type-3 file: the lines after the prolog's colour line, up to
  // the trailer.
  strings body3() const {
    strings all = lines(file());
    strings b;
    bool in = false;
    for (std::size_t i = 0; i + 7 < all.size(); ++i) {
      if (in) b.push_back(all[i]);
      if (all[i] == " 0.000  0.000  0.000 setrgbcolor") in = true;
    }
    return b;
  }
};

TEST_F(psdriver, PenStepsMakeOnePathStrokedByTheWidthChange) {
  opentype(1);
  float x = 10, y = 20;
  qel::deplot(x, y, 0);
  x = 30.5f;
  y = -0.25f;
  qel::deplot(x, y, 1);
  EXPECT_TRUE(qel::psparams.lopenpath);
  qel::intslinewidth(2.0f);
  EXPECT_FALSE(qel::psparams.lopenpath);
  close();
  EXPECT_EQ(body(), (strings{"np", "10.00 20.00 M", "30.50 -0.25 L", "sk", "2.00 slw"}));
  EXPECT_EQ(checkps(), "");
}

TEST_F(psdriver, LineColourChosenAtStrokeTimeAndWrittenOnlyWhenItChanges) {
  opentype(2);
  float x = 1, y = 2;
  qel::deplot(x, y, 0);
  qel::plt2blk.ilinecolor = 2;   // changed between the steps
  qel::deplot(x, y, 1);
  qel::deplot(x, y, 0);          // the move strokes the first path in red
  qel::deplot(x, y, 1);
  qel::psstrokepath();           // the same colour again: no record
  qel::psstrokepath();           // nothing open: nothing
  EXPECT_EQ(qel::plt2blk.icurrentcolor, 2);
  close();
  EXPECT_EQ(body(), (strings{"newpath", "1.00 2.00 moveto", "1.00 2.00 lineto", " 1.000  0.000  0.000 setrgbcolor",
                             "stroke", "newpath", "1.00 2.00 moveto", "1.00 2.00 lineto", "stroke"}));
  EXPECT_EQ(checkps(), "");
}

TEST_F(psdriver, ColourSelectors) {
  opentype(2);
  qel::plt2blk.ifillcolor = 3;
  qel::plt2blk.itxtcolor = 2;
  qel::psrgbcolor(2);    // fill colour: grey
  qel::psrgbcolor(2);    // unchanged: nothing
  qel::psrgbcolor(3);    // text colour: red
  qel::psrgbcolor(0);    // the current one again
  qel::psrgbcolor(7);    // unknown: nothing
  qel::psrgbcolor(-1);   // black
  EXPECT_EQ(qel::plt2blk.icurrentcolor, 1);
  qel::plt2blk.loncolor = false;   // colour off: nothing at all
  qel::psrgbcolor(-1);
  qel::psrgbcolor(3);
  EXPECT_EQ(qel::plt2blk.icurrentcolor, 1);
  close();
  EXPECT_EQ(body(), (strings{" 0.500  0.500  0.500 setrgbcolor", " 1.000  0.000  0.000 setrgbcolor",
                             " 1.000  0.000  0.000 setrgbcolor", " 0.000  0.000  0.000 setrgbcolor"}));
  EXPECT_EQ(checkps(), "");
}

TEST_F(psdriver, PolylinesOfOneAndMorePoints) {
  opentype(1);
  float x[3] = {1, 2, 3}, y[3] = {4, 5, 6};
  qel::deline(x, y, 1);
  qel::deline(x, y, 3);
  qel::deline(x, y, 0);   // nothing to draw
  EXPECT_FALSE(qel::psparams.lopenpath);
  close();
  EXPECT_EQ(body(), (strings{"np", "1.00 4.00 M", "1.00 4.00 L", "sk", "np", "1.00 4.00 M", "2.00 5.00 L",
                             "3.00 6.00 L", "sk"}));
  EXPECT_EQ(checkps(), "");
}

TEST_F(psdriver, PolygonsByTypeFillAndColour) {
  struct row {
    int ips;
    int fill;
    bool colour;
    strings tail;   // records after the lines of the outline
  };
  const row rows[] = {
      {1, 1, true, {"cp gs", " 0.500  0.500  0.500 setrgbcolor fill gr", " 1.000  0.000  0.000 setrgbcolor", "sk"}},
      {1, 1, false, {"cp gs", " 0.500 stg fill gr", "sk"}},
      {1, 0, true, {"cp", " 1.000  0.000  0.000 setrgbcolor", "sk"}},
      {2, 1, true,
       {"closepath gsave", " 0.500  0.500  0.500 setrgbcolor fill grestore", " 1.000  0.000  0.000 setrgbcolor",
        "stroke"}},
      {2, 1, false, {"closepath gsave", " 0.500 setgray fill grestore", "stroke"}},
      {2, 0, false, {"closepath", "stroke"}},
      {3, 1, true, {"b"}},
      {3, 0, true, {"s"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.ips) + " fill " + std::to_string(r.fill) + " colour " + std::to_string(r.colour));
    qel::plt2blk.loncolor = true;
    qel::plt2blk.ilinecolor = 1;
    opentype(r.ips);
    qel::plt2blk.loncolor = r.colour;
    qel::plt2blk.ifillstyle = r.fill;
    qel::plt2blk.ifillcolor = 3;
    qel::plt2blk.ilinecolor = 2;
    float x[3] = {0, 100, 100}, y[3] = {0, 0, 50};
    qel::depolygon(x, y, 3);
    EXPECT_FALSE(qel::psparams.lopenpath);
    // The fill does not change the colour last written; the stroke does.
    EXPECT_EQ(qel::plt2blk.icurrentcolor, r.colour && r.ips != 3 ? 2 : 1);
    close();
    strings expected;
    const char* m = r.ips == 1 ? "M" : r.ips == 2 ? "moveto" : "m";
    const char* l = r.ips == 1 ? "L" : r.ips == 2 ? "lineto" : "l";
    if (r.ips != 3) expected.push_back(r.ips == 1 ? "np" : "newpath");
    expected.push_back(std::string("0.00 0.00 ") + m);
    expected.push_back(std::string("100.00 0.00 ") + l);
    expected.push_back(std::string("100.00 50.00 ") + l);
    expected.insert(expected.end(), r.tail.begin(), r.tail.end());
    if (r.ips == 3) {
      EXPECT_EQ(body3(), expected);
    } else {
      EXPECT_EQ(body(), expected);
    }
    EXPECT_EQ(checkps(), "");
  }
}

TEST_F(psdriver, LineWithoutMoveWarnsAndOpensThePath) {
  opentype(2);
  float x = 5, y = 6;
  std::string con;
  {
    console c("\n");
    qel::deplot(x, y, 1);
    con = c.out();
  }
  EXPECT_TRUE(has(con, "pslineto"));
  EXPECT_TRUE(has(con, " Path begins with Draw instead of Move\n"));
  EXPECT_TRUE(qel::psparams.lopenpath);
  qel::deplot(x, y, 7);   // neither move nor line
  close();
  EXPECT_EQ(body(), (strings{"5.00 6.00 lineto", "stroke"}));
}

TEST_F(psdriver, CoordinatesClampedToTheDeviceRange) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct row {
    float x, y;
    float cx, cy;             // clamped values left in the caller's variables
    const char* record;       // the move written
    const char* message;      // part of the warning box
  };
  const row rows[] = {
      {1e8f, 5, 9.9e7f, 5, " 99000000. 5.00 M",
       " x in meters =  0.353E+05\n ==> reset to xmax =  0.349E+05\n"},
      {5, -1e9f, 5, -9.9e7f, "5.00 -99000000. M", " y in meters = -0.353E+06\n ==> reset to ymin = -0.349E+05\n"},
      {inf, -inf, 9.9e7f, -9.9e7f, " 99000000. -99000000. M", " x in meters =        Inf\n ==> reset to xmax =  0.349E+05\n"},
      {nan, 7, 0, 7, "0.00 7.00 M", " x in meters =        NaN\n ==> reset to x =   0.00    \n"},
  };
  opentype(1);
  for (const row& r : rows) {
    SCOPED_TRACE(r.record);
    float x = r.x, y = r.y;
    std::string con;
    {
      console c("\n\n");
      qel::psmoveto(x, y, 0);
      con = c.out();
    }
    EXPECT_TRUE(has(con, "psmoveto")) << con;
    EXPECT_TRUE(has(con, r.message)) << con;
    EXPECT_EQ(x, r.cx);
    EXPECT_EQ(y, r.cy);
  }
  // Lines are clamped point by point, in the caller's arrays.
  float xs[2] = {1, -inf}, ys[2] = {2, 3};
  float x0 = 0, y0 = 0;
  qel::psmoveto(x0, y0, 1);
  {
    console c("\n");
    qel::pslineto(xs, ys, 2);
    EXPECT_TRUE(has(c.out(), "pslineto"));
  }
  EXPECT_EQ(xs[1], -9.9e7f);
  close();
  strings expected;
  for (const row& r : rows) expected.push_back(r.record);
  for (const char* s : {"np", "0.00 0.00 M", "1.00 2.00 L", "-99000000. 3.00 L", "sk"}) expected.push_back(s);
  EXPECT_EQ(body(), expected);
  EXPECT_FALSE(has(file(), "nan"));
  EXPECT_FALSE(has(file(), "inf"));
  EXPECT_EQ(checkps(), "");
}

TEST_F(psdriver, TextRecordsWithJustificationAndAngle) {
  struct row {
    int ips, just;
    float angle;
    const char* text;
    strings records;
  };
  const row rows[] = {
      // Left on the baseline: a plain move, trailing blanks kept.
      {2, 1, 0, "abc  ", {"100.00 200.00 moveto", "10 /Helvetica findfont exch scalefont setfont", "(abc  ) show"}},
      // Centre, mid height: half a text height below, trimmed, width factor -2.
      {2, -6, 0, "  abc  ",
       {"100.00 195.00 moveto", "10 /Helvetica findfont exch scalefont setfont", "(abc)",
        "dup stringwidth pop -2 div 0 rmoveto", "show"}},
      // Right at 30 degrees in type 1, rotation undone after the text.
      {1, 3, 30, "abc",
       {"100.00 200.00 M", "  30.00 rotate", "10 HPP sym", "(abc)", "sl -1 div 0 G", "show", " -30.00 rotate"}},
      // Top at 90 degrees: the point moves a text height across the baseline.
      {1, 9, 90, "abc", {"110.00 200.00 M", "  90.00 rotate", "10 HPP sym", "(abc) show", " -90.00 rotate"}},
      // An all-blank text with negative justification keeps one blank.
      {1, -1, 0, "   ", {"100.00 200.00 M", "10 HPP sym", "( ) show"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.records.back());
    opentype(r.ips);
    qel::plt2blk.itxtjust = r.just;
    qel::plt2blk.txtangle = r.angle;
    qel::intstextsize(10.0f / 28.35f);
    qel::detext2(100, 200, r.text);
    close();
    EXPECT_EQ(body(), r.records);
    EXPECT_EQ(checkps(), "");
  }
}

TEST_F(psdriver, TextStrokesTheOpenPathAndSendsItsColour) {
  opentype(1);
  qel::plt2blk.itxtcolor = 2;
  qel::psparams.pstxtheight = 0.5f;   // below one point: font size 0
  float x = 1, y = 1;
  qel::deplot(x, y, 0);
  qel::detext2(3, 4, "t");
  close();
  EXPECT_EQ(body(), (strings{"np", "1.00 1.00 M", "sk", "3.00 4.00 M", "0 HPP sym", " 1.000  0.000  0.000 setrgbcolor",
                             "(t) show"}));
}

TEST_F(psdriver, TextWithUnbalancedParenthesesAndBackslashIsEscaped) {
  opentype(2);
  qel::psparams.pstxtheight = 12;
  qel::detext2(50, 50, "a(b\\c))");
  close();
  EXPECT_TRUE(has(file(), "\n(a\\(b\\\\c\\)\\)) show\n"));
  EXPECT_EQ(checkps(), "");
}

// Every byte a label may hold: the text stays one record of plain text in
// each type (line ends, NUL and bytes above 126 as octal escapes), and the
// file still renders or passes the structural check.
TEST_F(psdriver, TextOfAnyBytesStaysOneRecord) {
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  const std::string escaped = qel::psescape(all);
  EXPECT_EQ(escaped.find_first_of(std::string("\n\r\0", 3)), std::string::npos);
  EXPECT_EQ(escaped.substr(0, 8), "\\000\\001");
  EXPECT_EQ(escaped.substr(escaped.size() - 4), "\\377");
  EXPECT_EQ(qel::psescape(std::string("a\nb\0(\r", 6)), "a\\012b\\000\\(\\015");
  for (int ips = 1; ips <= 3; ++ips) {
    SCOPED_TRACE(ips);
    opentype(ips);
    qel::psparams.pstxtheight = 12;
    qel::detext2(50, 50, all);
    close();
    EXPECT_EQ(checkps(), "");
  }
}

TEST_F(psdriver, TypeThreeTextObject) {
  struct row {
    int just;
    float angle;
    float x, y;
    const char* text;
    strings records;
  };
  const row rows[] = {
      {-6, 0, 100, 200, " a(b ",
       {"/_Helvetica 10 16.40 0 1 z [  1.000  0.000  0.000  1.000   100.0   200.0]e", "(a\\(b)t T"}},
      {11, 90, -5, 0.25f, "x",
       {"/_Helvetica 10 16.40 0 2 z [ -0.000  1.000 -1.000 -0.000    -5.0     0.3]e", "(x)t T"}},
      // Positions that fill or overflow the field keep a blank before them.
      {1, 0, -12345.6f, 123456.7f, "x",
       {"/_Helvetica 10 16.40 0 0 z [  1.000  0.000  0.000  1.000 -12345.6 123456.7]e", "(x)t T"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.records.front());
    opentype(3);
    qel::plt2blk.itxtjust = r.just;
    qel::plt2blk.txtangle = r.angle;
    qel::plt2blk.itxtcolor = 2;   // no colour for a type-3 text
    qel::psparams.pstxtheight = 10;
    qel::detext2(r.x, r.y, r.text);
    close();
    EXPECT_EQ(body3(), r.records);
    EXPECT_EQ(checkps(), "");
  }
}

TEST_F(psdriver, TypeThreeTextPositionThatIsNotFiniteIsClamped) {
  opentype(3);
  qel::psparams.pstxtheight = 10;
  std::string con;
  {
    console c("\n\n");
    qel::detext2(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), "x");
    con = c.out();
  }
  EXPECT_TRUE(has(con, "detext2"));
  close();
  EXPECT_EQ(body3(),
            (strings{"/_Helvetica 10 16.40 0 0 z [  1.000  0.000  0.000  1.000 99000000.0     0.0]e", "(x)t T"}));
  EXPECT_EQ(checkps(), "");
}

TEST_F(psdriver, TextSizeInPoints) {
  qel::intstextsize(0.5f);
  EXPECT_FLOAT_EQ(qel::psparams.pstxtheight, 14.175f);
}

}  // namespace
}  // namespace qeltest
