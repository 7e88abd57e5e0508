// Map line files: start-up and menu, the longitude window, fixed-column
// fields, the readers of the five line layouts (listing, counts, what is
// drawn, clipping to the grid box, pen lifts), selection polygons, and the
// crude GSHHS world as published, rendered by Ghostscript.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "plot/axes/drawrec.h"
#include "plot/psdriver.h"
#include "plot/pstest.h"
#include "projection/map/contours1.h"
#include "projection/map/contours1int.h"
#include "projection/map/llgrid.h"
#include "projection/map/maptest.h"
#include "support/linecheck.h"
#include "system/fmt.h"

using namespace qel;
using qeltest::console;
using qeltest::countof;
using qeltest::has;
using qeltest::inorder;
using qeltest::pt;

namespace {

constexpr float ucm = 10.0f;   // centimetres per map unit
const std::string lines = qeltest::testdata("map/lines/");

struct box {
  float longmin, longmax, latmin, latmax;
};
constexpr box startupbox{-80, 80, -80, 80};

// One call of the menu in mode 1 over box b, with the answers (99 added).
std::string call(const std::string& answers, box b = startupbox) {
  console c(answers + "99\n");
  contours1(b.longmin, b.longmax, b.latmin, b.latmax, mode_caller);
  return c.out();
}

// Blanks after "f.txt" in its 30 printed columns.
const std::string pad25(25, ' ');

std::string total(int n) { return " total nb of plotted curves =  " + sys::fI(n, 6); }

class contours : public qeltest::drawfixture {
 protected:
  std::filesystem::path oldcwd;
  void SetUp() override {
    drawfixture::SetUp();
    qeltest::mapdefaults(15);
    iocom.lop = true;
    usermap(0, 0, ucm, 0, 0, ucm);
    contblk = {true, 10.0f};
    oldcwd = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
  }
  void TearDown() override {
    std::filesystem::current_path(oldcwd);
    drawfixture::TearDown();
    qeltest::resetconsole();
  }
  // Draws file `name` (written from `text`) as type `type`, clipping as
  // given, over box b; the console and what was drawn.
  std::string drawtext(int type, const std::string& text, bool clip, box b = startupbox,
                       const std::string& extra = "") {
    qeltest::writefile("f.txt", text);
    return drawfile(type, "f.txt", clip, b, extra);
  }
  std::string drawfile(int type, const std::string& path, bool clip, box b = startupbox,
                       const std::string& extra = "") {
    reopen();
    contblk.lclip = clip;
    return call(std::to_string(type) + "\n" + path + "\n" + extra, b);
  }
  // What was drawn, the last path stroked.
  qeltest::drawing got() {
    psstrokepath();
    return drawn();
  }
  std::string fixture(const std::string& name) { return qeltest::readfile(lines + name); }
};

// The projected point (lon, lat) in centimetres.
pt at(float lon, float lat) {
  const qeltest::xy p = qeltest::project(lon, lat);
  return {ucm * p.x, ucm * p.y};
}

void expectpath(const std::vector<pt>& got, const std::vector<pt>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_TRUE(qeltest::near(got[i], want[i])) << "point " << i << ": " << got[i].x << " " << got[i].y;
  }
}

TEST_F(contours, StartupLoadsTheSettingsAndOtherModesRunTheMenu) {
  for (int mode : {4, 5}) {
    contblk = {false, 3.0f};
    float a = 0, b = 0, c = 0, d = 0;
    console con;
    contours1(a, b, c, d, mode);
    EXPECT_EQ(con.out(),
              " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n @ subroutine contours1  \n"
              " @==========================================\n INITIALIZING MAP CONTOURS\n");
    EXPECT_TRUE(contblk.lclip);
    EXPECT_EQ(contblk.rnp1deg, 10.0f);
  }
  for (int mode : {0, 1, 3}) {
    float a = -10, b = 30, c = 40, d = 50;
    console con("\n");
    contours1(a, b, c, d, mode);
    EXPECT_TRUE(inorder(con.out(), {" -------------------------------------------", "  MAPPING CONTOURS",
                                    " Clipping on ................10 T",
                                    "   _|_________________|_ latmax =    50.000",
                                    "   _|_________________|_ latmin =    40.000",
                                    " Nb of points for 1 deg .....11    10.000", " ------------------------------",
                                    " TYPE OF LINE FILE:", "  UTIG coast file.............1",
                                    "  IGN  coast file.............2", "  GEBCO file..................3",
                                    "  USGS ascii dump file .......4", " gshhs ascii file ....5",
                                    "  Selection polygon file .....6", " EXIT .......................99",
                                    " Enter type of line file"}))
        << mode;
  }
}

TEST_F(contours, LongitudeWindow) {
  struct row {
    float lmin, lmax;
    const char *window, *origin;
    bool warned;
  } rows[] = {
      {-10, 30, "   -10.000          30.000", " Longitude origin =   -13.000", false},
      {170, -170, "   170.000         190.000", " Longitude origin =   167.000", false},
      {0, 360, "     0.000         360.000", " Longitude origin =     0.000", false},
      {0, 358, "     0.000         358.000", " Longitude origin =    -1.000", false},
      {20, 20, "    20.000          20.000", " Longitude origin =    17.000", true},
      {30, -330, "    30.000          30.000", " Longitude origin =    27.000", true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.lmin);
    const std::string out = call(r.warned ? "\n" : "", {r.lmin, r.lmax, 0, 10});
    EXPECT_EQ(qeltest::after(out, " longmin           longmax", 2), r.window);
    EXPECT_EQ(qeltest::after(out, " longmin           longmax", 3), r.origin);
    EXPECT_EQ(has(out, " INCONSISTENT BOUNDS\n longitude min ="), r.warned);
  }
  // Switched off, no sketch; switched on again, the window comes back.
  contblk.lclip = false;
  std::string out = call("");
  EXPECT_TRUE(has(out, " Clipping on ................10 F\n Nb of points"));
  out = call("10\ny\n\n", {20, 20, 0, 10});
  EXPECT_EQ(countof(out, " INCONSISTENT BOUNDS"), 1);
  EXPECT_EQ(countof(out, " Longitude origin =    17.000"), 1);
  EXPECT_TRUE(contblk.lclip);
}

TEST_F(contours, MenuAnswers) {
  // Codes with no action, values the prompt refuses (each with its pause),
  // the density, and the second output level off.
  std::string out = call("7\n50\n0\n\n100\n\n11\n2.5\n");
  EXPECT_EQ(countof(out, " Enter type of line file"), 6);
  EXPECT_EQ(countof(out, " outside [1,99]"), 2);
  EXPECT_EQ(contblk.rnp1deg, 2.5f);
  EXPECT_TRUE(has(out, " Nb of points for 1 deg .....11     2.500"));
  iocom.lwito(2) = false;
  out = call("");
  EXPECT_FALSE(has(out, "MAPPING CONTOURS"));
  EXPECT_TRUE(has(out, " @ subroutine contours1"));
  EXPECT_TRUE(has(out, "Enter type of line file"));
  // Files are still drawn and their endings shown, without the listing.
  qeltest::writefile("f.txt", "1 2\n0 0\n1 1\n");
  out = call("3\nf.txt\n");
  EXPECT_FALSE(has(out, "GEBCO line (no clipping)"));
  EXPECT_FALSE(has(out, "|     1 |"));
  EXPECT_TRUE(inorder(out, {total(1), " input file f.txt" + pad25 + " closed"}));
}

TEST(contoursfields, FixedColumns) {
  using qel::contours::fixint;
  using qel::contours::fixreal;
  struct row {
    const char* rec;
    int c1, c2, ndec;
    bool ok;
    float v;
  } rows[] = {
      {"57", 1, 2, 1, true, 5.7f},       {"5 7", 1, 3, 1, true, 5.7f},     {"", 1, 2, 1, true, 0.0f},
      {"  ", 1, 2, 1, true, 0.0f},       {"5.75", 1, 4, 1, true, 5.75f},   {"-1753378", 1, 8, 5, true, -17.53378f},
      {"x7", 1, 2, 1, false, 0.0f},      {"nan", 1, 3, 1, false, 0.0f},    {"inf", 1, 3, 1, false, 0.0f},
      {"123456", 3, 4, 1, true, 3.4f},   {"-99900000", 1, 10, 5, true, -999.0f},
      {"1e2", 1, 3, 1, true, 10.0f},     {"-", 1, 1, 0, false, 0.0f},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.rec);
    float v = 0;
    ASSERT_EQ(fixreal(r.rec, r.c1, r.c2, r.ndec, v), r.ok);
    if (r.ok) {
      EXPECT_FLOAT_EQ(v, r.v);
    }
  }
  int i = -1;
  EXPECT_TRUE(fixint("  12 ", 1, 5, i));
  EXPECT_EQ(i, 12);
  EXPECT_TRUE(fixint("P ", 2, 8, i));
  EXPECT_EQ(i, 0);
  EXPECT_FALSE(fixint("1.5", 1, 3, i));
}

TEST_F(contours, UtigDecodesItsStepsOverFurtherRecords) {
  const std::string out = drawfile(1, lines + "utig.txt", false);
  EXPECT_TRUE(inorder(out, {" UTIG coastline without clipping    ", " | line #|# point|",
                            " -----------------------------------------------------------------",
                            " |     1 |     3 |", " |     2 |    18 |", " |     3 |    38 |", " |     4 |     0 |",
                            " |     5 |     4 |", total(5)}));
  const auto d = got();
  ASSERT_EQ(d.lines.size(), 4u);
  expectpath(d.lines[0], {at(10, 45), at(9, 46), at(10, 46)});
  EXPECT_EQ(d.lines[1].size(), 18u);
  EXPECT_TRUE(qeltest::near(d.lines[1].back(), at(27, 62)));
  EXPECT_EQ(d.lines[2].size(), 38u);
  EXPECT_TRUE(qeltest::near(d.lines[2].back(), at(33, 0)));
  // Clipped to the box: the segment leaving it is drawn whole, the next one
  // outside is left out.
  drawfile(1, lines + "utig.txt", true);
  const auto c = got();
  expectpath(c.lines.back(), {at(75, 45), at(80, 45), at(85, 45)});
}

TEST_F(contours, ClippingKeepsSegmentsWithAnEndInside) {
  const box b{0, 10, 40, 50};
  struct row {
    const char* name;
    std::string ign;
    std::vector<std::vector<pt>> want;
  } rows[] = {
      {"out of the box", "11    50000    450000\n11   150000    450000\n", {{at(5, 45), at(15, 45)}}},
      {"across the box", "11   -50000    450000\n11   150000    450000\n", {}},
      {"on the edge", "11   100000    450000\n11   200000    450000\n", {{at(10, 45), at(20, 45)}}},
      {"into the box", "11   200000    450000\n11    50000    450000\n11    60000    460000\n",
       {{at(20, 45), at(5, 45), at(6, 46)}}},
      {"out and back", "11    50000    450000\n11   200000    450000\n11   300000    450000\n"
                       "11    60000    450000\n",
       {{at(5, 45), at(20, 45)}, {at(30, 45), at(6, 45)}}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    drawtext(2, r.ign, true, b);
    const auto d = got();
    ASSERT_EQ(d.lines.size(), r.want.size());
    for (std::size_t i = 0; i < r.want.size(); ++i) expectpath(d.lines[i], r.want[i]);
  }
}

TEST_F(contours, IgnCodesStartLines) {
  const std::string out = drawfile(2, lines + "ign.txt", false);
  EXPECT_TRUE(inorder(out, {" IGN line without clipping          ", " | line #|", " |     5 |", total(5)}));
  const auto d = got();
  // Two segments of two points and two lines of one point each (a move).
  ASSERT_EQ(d.lines.size(), 5u);
  expectpath(d.lines[0], {at(5, 45), at(15, 45)});
  expectpath(d.lines[1], {at(-5, 45), at(15, 45)});
  expectpath(d.lines[2], {at(2, 42)});
  expectpath(d.lines[3], {at(3, 43)});
  expectpath(d.lines[4], {at(2.5f, 41.5f), at(3, 42)});
}

TEST_F(contours, GebcoAndUsgsLines) {
  // GEBCO cut short inside its second line: the part read stays drawn.
  std::string out = drawfile(3, lines + "gebco.txt", true);
  EXPECT_TRUE(inorder(out, {" GEBCO line (no clipping)           ", " | line #|   code|# point|",
                            " |     1 |   101 |      3|", " |     2 |   202 |      4|", total(2)}));
  auto d = got();
  ASSERT_EQ(d.lines.size(), 2u);
  expectpath(d.lines[0], {at(0, 40), at(1, 41), at(2, 42)});
  expectpath(d.lines[1], {at(100, 10), at(101, 11)});
  // USGS: markers first and twice in a row count as lines; a blank record
  // and a marker separate lines.
  out = drawfile(4, lines + "usgs.txt", true);
  EXPECT_TRUE(inorder(out, {" USGS ASCII dump line (no clipping) ", " |     5 |", total(5)}));
  d = got();
  ASSERT_EQ(d.lines.size(), 3u);
  expectpath(d.lines[0], {at(5, 45), at(6, 46)});
  expectpath(d.lines[1], {at(7, 47), at(8, 48)});
  expectpath(d.lines[2], {at(170, 10), at(171, 11)});
  // Empty files.
  for (int type = 1; type <= 5; ++type) EXPECT_TRUE(has(drawtext(type, "", false), total(0))) << type;
}

TEST_F(contours, PointsTheProjectionCannotPlaceLiftThePen) {
  drawtext(3, "1 4\n0 0\n90 0\n0 10\n0 20\n", false);
  const std::string file = qeltest::readfile(tmp.file("d" + std::to_string(files) + ".ps"));
  const auto d = got();
  EXPECT_FALSE(has(file, "nan") || has(file, "inf") || has(file, "e+"));
  ASSERT_EQ(d.lines.size(), 2u);
  expectpath(d.lines[0], {at(0, 0)});
  expectpath(d.lines[1], {at(10, 0), at(20, 0)});
}

// A GSHHS polygon of the points (longitude, latitude), bounds from them.
std::string gshhs(const std::vector<std::pair<float, float>>& pts) {
  float w = 1e9f, e = -1e9f, s = 1e9f, n = -1e9f;
  std::string body;
  for (const auto& [lon, lat] : pts) {
    w = std::min(w, lon);
    e = std::max(e, lon);
    s = std::min(s, lat);
    n = std::max(n, lat);
    body += sys::fF(lon, 11, 5) + sys::fF(lat, 10, 5) + "\n";
  }
  return "P" + sys::fI(0, 7) + sys::fI(static_cast<int>(pts.size()), 8) + " 1 W" + sys::fF(1, 13, 3) +
         sys::fF(w, 10, 5) + sys::fF(e, 10, 5) + sys::fF(s, 10, 5) + sys::fF(n, 10, 5) + "\n" + body;
}
// The same points as a GEBCO line (drawn point by point).
std::string gebco(const std::vector<std::pair<float, float>>& pts) {
  std::string t = "1 " + std::to_string(pts.size()) + "\n";
  for (const auto& [lon, lat] : pts) t += std::to_string(lat) + " " + std::to_string(lon) + "\n";
  return t;
}

// Where two consecutive points lie more than 180 degrees of longitude apart
// (after the wrap into the window) the pen lifts, also on the side that
// closes a polygon; a line leaves the hidden side of the orthographic out
// and takes up again where it comes back; a frame cuts what leaves it.
// Each case drawn point by point (GEBCO, GSHHS clipped to the box) and as
// whole polylines (GSHHS unclipped).
TEST_F(contours, LinesBreakAtTheSeamTheHorizonAndTheFrame) {
  using pts = std::vector<std::pair<float, float>>;
  const box world{-180, 180, -80, 80};
  struct kase {
    const char* what;
    int iproj;
    pts line;
    std::vector<pts> want;   // the pieces drawn
    bool framed = false;
  };
  const kase cases[] = {
      {"across the seam", 15, {{170, -17}, {179, -16}, {-179, -16}, {-170, -17}},
       {{{170, -17}, {179, -16}}, {{-179, -16}, {-170, -17}}}},
      {"not across", 15, {{10, 0}, {20, 0}, {20, 10}}, {{{10, 0}, {20, 0}, {20, 10}}}},
      {"a polygon closed across the seam", 15, {{-170, 60}, {-170, 70}, {170, 70}, {170, 60}, {-170, 60}},
       {{{-170, 60}, {-170, 70}}, {{170, 70}, {170, 60}}}},
      {"out of sight and back", 10, {{0, 0}, {60, 0}, {120, 0}, {180, 0}, {-120, 0}, {-60, 0}, {0, 0}},
       {{{0, 0}, {60, 0}}, {{-60, 0}, {0, 0}}}},
      {"out of the frame and back", 15, {{-40, 0}, {0, 0}, {40, 0}, {50, 10}, {10, 10}},
       {{{-20, 0}, {0, 0}, {20, 0}}, {{20, 10}, {10, 10}}}, true},
  };
  for (const kase& k : cases) {
    SCOPED_TRACE(k.what);
    qeltest::mapdefaults(k.iproj);
    const qeltest::xy lo = qeltest::project(-20, -30), hi = qeltest::project(20, 30);
    for (int way = 0; way < 3; ++way) {
      SCOPED_TRACE(way);
      mapframe = {k.framed, lo.x, lo.y, hi.x, hi.y};
      if (way == 0) drawtext(3, gebco(k.line), false, world);
      else drawtext(5, gshhs(k.line), way == 1, world);
      mapframe.set = false;
      // The paths that draw something (a lone move or point draws nothing).
      std::vector<std::vector<pt>> drawnlines;
      for (const auto& l : got().lines)
        if (std::any_of(l.begin(), l.end(), [&](const pt& q) { return q.x != l[0].x || q.y != l[0].y; }))
          drawnlines.push_back(l);
      ASSERT_EQ(drawnlines.size(), k.want.size());
      for (std::size_t i = 0; i < k.want.size(); ++i) {
        std::vector<pt> w;
        for (const auto& [lon, lat] : k.want[i]) w.push_back(at(lon, lat));
        expectpath(drawnlines[i], w);
      }
    }
    mapframe.set = false;
  }
}

TEST_F(contours, GshhsKeptAndExcludedWithClipping) {
  const std::string out = drawfile(5, lines + "gshhs.txt", true, startupbox, "\n\n");
  const std::string cells = " |       |       |       |       |";
  EXPECT_TRUE(inorder(out, {" ASCII polygons with clipping       ",
                            " | line #|   code|# point|   type|   west|   east|  south|  north|",
                            " |     1 |     0 |      5|     1 |   10.0|   20.0|   40.0|   50.0|",
                            cells + "   10.0|   20.0|       |       |",
                            " PROBLEM IN INPUT FILE ?",
                            " |     1 |     2 |      3|     2 |   20.0|   10.0|    0.0|   10.0|",
                            " longitude mini > maxi", " => No global longitude clipping for this polygon",
                            " |     2 |     2 |      3|     2 |   20.0|   10.0|    0.0|   10.0|",
                            " |     3 |     3 |      4|     1 |   30.0|   40.0|   20.0|   30.0|",
                            " POLYGON ENDS BEFORE ITS LAST POINT",
                            " polygon code             =        3",
                            " nb of points announced   =        4",
                            " nb of points read        =        3",
                            " |     4 |     4 |      3|     1 |  350.0|  355.0|    0.0|    5.0|",
                            cells + "  -10.0|   -5.0|       |       |",
                            " |     5 |     6 |      4|     1 |    0.0|  360.0|  -90.0|  -63.2|", total(5)}));
  EXPECT_FALSE(has(out, "|     1 |   10.0|   20.0|   85.0|"));
  const auto d = got();
  ASSERT_EQ(d.lines.size(), 7u);
  expectpath(d.lines[3], {at(-10, 0), at(-5, 5), at(-8, 3)});
  // The polygon around all longitudes is kept whatever the window; its
  // points at longitude 0 and 360 both wrap onto 0, its others lie outside
  // and are reached by the segments from and to them, but the last side,
  // from 240 to 0 after the wrap, would cross the map: the pen lifts.
  expectpath(d.lines[4], {at(0, -70), at(120, -65)});
  expectpath(d.lines[5], {at(240, -70)});
  expectpath(d.lines[6], {at(0, -70)});
  const std::string narrow = drawfile(5, lines + "gshhs.txt", true, {100, 150, -80, 80}, "\n\n");
  EXPECT_TRUE(has(narrow, "|     6 |      4|     1 |    0.0|  360.0|  -90.0|  -63.2|"));
  EXPECT_TRUE(has(narrow, "|     5 |      2|     1 |  100.0|  120.0|    0.0|    5.0|"));
  EXPECT_TRUE(has(narrow, total(3)));
}

TEST_F(contours, GshhsWithoutClippingDrawsJoinedPieces) {
  std::string out = drawfile(5, lines + "gshhs.txt", false, startupbox, "\n");
  EXPECT_TRUE(has(out, total(7)));
  EXPECT_FALSE(has(out, "PROBLEM IN INPUT FILE"));
  got();
  out = drawfile(5, lines + "gshhs2500.txt", false);
  EXPECT_TRUE(has(out, total(1)));
  auto d = got();
  // Polylines of 1000, 1000 and 502 points, each handed to the driver in
  // paths of at most 501.
  ASSERT_EQ(d.lines.size(), 6u);
  const std::size_t sizes[] = {501, 500, 501, 500, 501, 2};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(d.lines[i].size(), sizes[i]) << i;
  EXPECT_TRUE(qeltest::near(d.lines[2].front(), at(9.99f, 10)));
  EXPECT_TRUE(qeltest::near(d.lines[4].front(), at(19.98f, 10)));
  EXPECT_TRUE(qeltest::near(d.lines[5].back(), at(24.99f, 10)));
  // One point: counted, nothing drawn; no point or fewer announced: none read.
  const std::string head = "P      9%8d 1 W        1.000   0.00000   1.00000   0.00000   1.00000\n";
  char h1[100], h0[100];
  std::snprintf(h1, sizeof h1, head.c_str(), 1);
  std::snprintf(h0, sizeof h0, head.c_str(), 0);
  out = drawtext(5, std::string(h1) + "  0.5 0.5\n" + h0 + h1 + "0.5 0.5\n", false);
  EXPECT_TRUE(has(out, total(3)));
  EXPECT_TRUE(got().lines.empty());
  // A point that is not a number: the read-error ending, the polygon before
  // it stays drawn.
  out = drawtext(5, std::string(h1) + "0 0\n" + h1 + "x 0\n", false, startupbox, "\n");
  EXPECT_TRUE(inorder(out, {" WHILE READING FILE f.txt" + pad25, " input file f.txt" + pad25 + " closed", " ===> HIT RETURN TO CONTINUE"}));
  EXPECT_FALSE(has(out, " total nb of plotted curves"));
}

// Selection polygons: what each file draws (point counts of each polyline).
TEST_F(contours, SelectionPolygonSides) {
  struct row {
    const char* name;
    std::string file;
    std::vector<std::size_t> sizes;
  } rows[] = {
      {"closed, 4 great-circle sides", "4 1 1 10\n0 0\n0.5 0\n0.5 0.5\n0 0.5\n", {5, 5, 5, 5}},
      {"open, 3 sides", "4 1 0 10\n0 0\n0.5 0\n0.5 0.5\n0 0.5\n", {5, 5, 5}},
      {"closed flag 2 is open", "4 2 2 10\n0 0\n0.5 0\n0.5 0.5\n0 0.5\n", {5, 5, 5}},
      {"30.05 degrees at 10 per degree", "2 1 0 10\n0 0\n30.05 0\n", {300}},
      {"points per degree 0", "3 2 1 0\n0 0\n10 0\n10 10\n", {2, 2, 2}},
      {"points per degree negative", "3 1 1 -4\n0 0\n10 0\n10 10\n", {2, 2, 2}},
      {"one vertex, great circles", "1 1 0 10\n0 0\n", {}},
      {"one vertex, long-lat lines", "1 2 0 10\n0 0\n", {}},
      {"one vertex, map lines", "1 7 0 10\n0 0\n", {2}},
      {"map lines, kind 0", "4 0 1 10\n0 0\n10 0\n10 10\n0 10\n", {5}},
      {"map lines, kind -1", "3 -1 0 10\n0 0\n10 0\n10 10\n", {3}},
      {"no vertex", "0 1 1 10\n", {}},
      {"no vertex, map lines", "-3 0 1 10\n", {}},
      {"equal vertices, long-lat lines", "2 2 0 10\n5 5\n5 5\n", {2}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string out = drawtext(6, r.file, true);
    EXPECT_TRUE(has(out, total(1)));
    const auto d = got();
    ASSERT_EQ(d.lines.size(), r.sizes.size());
    for (std::size_t i = 0; i < r.sizes.size(); ++i) EXPECT_EQ(d.lines[i].size(), r.sizes[i]) << i;
  }
}

TEST_F(contours, SelectionPolygonPaths) {
  // Closed great-circle polygon: each side from its vertex to the next, the
  // fourth back to vertex 1.
  std::string out = drawtext(6, "4 1 1 5\n0 0\n30 0\n30 30\n0 30\n", false);
  EXPECT_TRUE(inorder(out, {" -----------------------------------------------------------------",
                            " Selection polygons (no clipping)   ",
                            " -----------------------------------------------------------------",
                            " Boundaries = great circles", " Side #    1 Angle =    30.0000",
                            " Angle init =  0.000000 final =  0.523599 inc =  0.003514"}))
      << out;
  auto d = got();
  ASSERT_EQ(d.lines.size(), 4u);
  EXPECT_TRUE(qeltest::near(d.lines[0].front(), at(0, 0)));
  EXPECT_TRUE(qeltest::near(d.lines[0].back(), at(30, 0)));
  EXPECT_TRUE(qeltest::near(d.lines[3].front(), at(0, 30)));
  EXPECT_TRUE(qeltest::near(d.lines[3].back(), at(0, 0)));
  EXPECT_EQ(contblk.rnp1deg, 5.0f);
  EXPECT_TRUE(has(call(""), " Nb of points for 1 deg .....11     5.000"));
  // Across the 180 degree meridian: long-lat lines run through 0, great
  // circles take the short way, their longitudes jumping from near 180 to
  // near -180: the pen lifts there, so no line crosses the map.
  out = drawtext(6, "2, 2, 0, 1\n170 0\n-170 0\n", false);
  EXPECT_TRUE(has(out, " Boundaries = long,lat lines\n"));
  d = got();
  ASSERT_EQ(d.lines.size(), 1u);
  ASSERT_EQ(d.lines[0].size(), 20u);
  EXPECT_TRUE(qeltest::near(d.lines[0].front(), at(170, 0)));
  EXPECT_TRUE(qeltest::near(d.lines[0].back(), at(-170, 0)));
  EXPECT_LT(d.lines[0][9].x * d.lines[0][10].x, 0.0f);
  EXPECT_LT(std::fabs(d.lines[0][10].x), ucm * 0.5f);
  drawtext(6, "2 1 0 1\n170 0\n-170 0\n", false);
  d = got();
  ASSERT_EQ(d.lines.size(), 2u);
  EXPECT_EQ(d.lines[0].size() + d.lines[1].size(), 20u);
  for (const auto& l : d.lines)
    for (const pt& p : l) EXPECT_GT(std::fabs(p.x), ucm * 2.9f);
  EXPECT_TRUE(qeltest::near(d.lines[0].front(), at(170, 0)));
  for (const pt& p : d.lines[0]) EXPECT_GT(p.x, 0.0f);
  for (const pt& p : d.lines[1]) EXPECT_LT(p.x, 0.0f);
  EXPECT_TRUE(qeltest::near(d.lines[1].back(), at(-170, 0)));
  // Straight map lines between the projected vertices.
  out = drawtext(6, lines.empty() ? "" : fixture("poly_xy.txt"), false);
  EXPECT_TRUE(has(out, " Boundaries = Xp-Yp lines\n Number of sides =      3\n"));
  expectpath(got().lines.at(0), {at(0, 0), at(10, 0), at(10, 10), at(0, 10)});
}

TEST_F(contours, SelectionPolygonFailures) {
  // A great-circle side between equal vertices is skipped after its box.
  std::string out = drawtext(6, fixture("poly_same.txt"), false, startupbox, "\n");
  EXPECT_TRUE(inorder(out, {" INCONSISTENT POLYGON CONTOUR:", " Side #       1",
                            " Vertex # longitud latitude", "        1    5.000    5.000",
                            "        2    5.000    5.000", " ||(OV1 x OV2) x OV1|| = 0", " V2 = V1 ?",
                            " ==> SKIPPING THIS SIDE", " Side #    2 Angle =     1.4108", total(1)}));
  EXPECT_EQ(got().lines.size(), 1u);
  // A long side is cut to the running point's 1000 points, with its warning.
  out = drawtext(6, "2 1 0 10\n0 0\n150 0\n", false, startupbox, "\n");
  EXPECT_TRUE(has(out, "===> WILL NOT PLOT ALL THE DATA"));
  auto d = got();
  ASSERT_EQ(d.lines.size(), 2u);
  EXPECT_EQ(d.lines[0].size() + d.lines[1].size(), 1001u);
  EXPECT_TRUE(qeltest::near(d.lines[1].back(), at(150, 0)));
  // More vertices than the buffer: 999 read, closed by vertex 1.
  out = drawtext(6, fixture("poly_cap.txt"), false, startupbox, "\n");
  EXPECT_TRUE(inorder(out, {" Number of vertices to read     =   1200", " Number of vertices to plot     =   1201",
                            " Max number of vertices to plot =   1000", " => RESETTING TO:",
                            " Number of vertices to read     =    999", " Number of vertices to plot     =   1000",
                            total(1)}));
  d = got();
  ASSERT_EQ(d.lines.size(), 2u);
  ASSERT_EQ(d.lines[1].size(), 500u);
  EXPECT_TRUE(qeltest::near(d.lines[1][498], at(48, 19)));
  EXPECT_TRUE(qeltest::near(d.lines[1][499], at(0, 0)));
  // Unreadable header, short vertex lines: an error box each, then the
  // read-error ending; nothing drawn.
  struct row {
    const char* file;
    std::vector<std::string> want;
  } rows[] = {
      {"", {" WHILE READING 1st LINE OF FILE f.txt" + pad25}},
      {"3 1 x 10\n", {" WHILE READING 1st LINE OF FILE f.txt" + pad25}},
      {"3 1 1 nan\n", {" WHILE READING 1st LINE OF FILE f.txt" + pad25}},
      {"3 1 1 10\n0 0\n1 x\n", {" WHILE READING DATA LINE #      2", " IN FILE f.txt" + pad25}},
      {"3 1 1 10\n0 0\n1 1\n", {" WHILE READING DATA LINE #      3"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.file);
    std::vector<std::string> want = r.want;
    want.push_back(" WHILE READING FILE f.txt" + pad25);
    out = drawtext(6, r.file, false, startupbox, "\n\n");
    EXPECT_TRUE(inorder(out, want)) << out;
    EXPECT_FALSE(has(out, " total nb of plotted curves"));
    EXPECT_TRUE(got().lines.empty());
  }
}

// The crude GSHHS world as published (longitudes 0 to 360), with and
// without clipping, on a page rendered by Ghostscript.
using contoursfile = qeltest::psfixture;

TEST_F(contoursfile, CrudeGshhsWorldRenders) {
  const std::string shared = std::string(QEL_SHARED_TESTDATA) + "/05_gshhs/basemap_gshhs_c.txt";
  if (!std::filesystem::exists(shared)) GTEST_SKIP() << "no shared test data";
  // By its name in the test's folder, as a user types it.
  const qeltest::workfolder here(dir);
  const std::string world = here.take(shared);
  qeltest::mapdefaults(15);
  contblk = {false, 10.0f};
  open("\n");
  qeltest::plotinsubplot1(10, 14, 3.0f, 3.0f);
  std::string out = call("5\n" + world + "\n\n");
  EXPECT_TRUE(has(out, total(1867)));
  EXPECT_EQ(countof(out, " POLYGON ENDS BEFORE ITS LAST POINT"), 1);
  EXPECT_TRUE(inorder(out, {" |     4 |     3 |    197|     1 |    0.0|  360.0|  -90.0|  -63.2|",
                            " polygon code             =        3", " nb of points announced   =      197",
                            " nb of points read        =      196",
                            " |     5 |     4 |    170|     1 |  113.2|  153.6|  -39.0|  -10.7|"}));
  contblk.lclip = true;
  out = call("5\n" + world + "\n\n");
  EXPECT_TRUE(has(out, total(868)));
  EXPECT_FALSE(has(out, "PROBLEM IN INPUT FILE"));
  close();
  EXPECT_EQ(checkps(), "");
}

// Every fixture of the line files drawn on one page, rendered.
TEST_F(contoursfile, FixturesRender) {
  qeltest::mapdefaults(15);
  contblk = {true, 10.0f};
  open("\n");
  qeltest::plotinsubplot1(10, 14, 3.0f, 3.0f);
  std::string answers;
  for (const char* f : {"1 utig.txt", "2 ign.txt", "3 gebco.txt", "4 usgs.txt", "5 gshhs.txt\n\n",
                        "6 poly_gc.txt", "6 poly_ll.txt", "6 poly_xy.txt"}) {
    std::string s(f);
    answers += s.substr(0, 1) + "\n" + lines + s.substr(2) + "\n";
  }
  call(answers + "10\nn\n5\n" + lines + "gshhs2500.txt\n");
  close();
  EXPECT_EQ(checkps(), "");
}

}  // namespace
