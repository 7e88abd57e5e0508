// Map points: the menu in its modes, a single point and point files drawn
// and listed with and without the projection (projected values against
// PROJ's spherical Mercator, +proj=merc +R=1, as in tests/data/map/
// projref.txt), a failed read, the 1000-point limit, the plotting attributes
// kept and restored, and the plot file checked by Ghostscript.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plot/attrib.h"
#include "plot/axes/gridxy.h"
#include "plot/axes/curvebuf.h"
#include "plot/pstest.h"
#include "projection/map/mapfs.h"
#include "projection/map/llgrid.h"
#include "projection/map/mappoint.h"
#include "projection/map/mapsh.h"
#include "projection/map/maptest.h"
#include "projection/map/symbtest.h"
#include "support/linecheck.h"

using namespace qel;
using qeltest::console;
using qeltest::has;
using qeltest::inorder;
using qeltest::path;

namespace {

const std::string rule = " ======================";

// A file name of more than 40 characters, opened by its whole name.
const std::string longname = "points_of_a_file_whose_name_runs_past_forty_characters.txt";

// The answers that read a file through the column reader: its name, the
// header and correspondence menus left as they are, READ AND EXIT.
std::string readfile(const std::string& name) { return "200\n" + name + "\n99\n99\n\n"; }

// Points of the start-up symbol (-5, 0.3 cm), in a scratch plot file where
// one user unit is one page centimetre; the working directory is a
// temporary one holding the point files.
class mappoint_t : public qeltest::symbfixture {
 protected:
  std::filesystem::path oldcwd;
  void SetUp() override {
    symbfixture::SetUp();
    qeltest::mapdefaults();
    plt2blk.ncolor = 3;
    plt2blk.ilinecolor = plt2blk.ifillcolor = 1;
    oldcwd = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    const std::string two = qeltest::readfile(std::string(QEL_TEST_DATA) + "/map/points2.txt");
    qeltest::writefile("points2.txt", two);
    qeltest::writefile(longname, two);
    console quiet;
    bool l = false;
    mappoint(l, mode_defaults);
    // The start-up longitude-latitude grid and an X-Y grid wide enough for
    // every point below: no point is left out for lying beyond the grid box.
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, t = 0;
    int npg = 0, npt = 0, ig = 0, nd = 0;
    sllgrid3(a, b, c, d, e, f, npg, t, npt, ig, nd, mode_defaults);
    gridxy.xgrdmin = gridxy.ygrdmin = -1e5f;
    gridxy.xgrdmax = gridxy.ygrdmax = 1e5f;
  }
  void TearDown() override {
    std::filesystem::current_path(oldcwd);
    symbfixture::TearDown();
  }
  // One visit in mode 0 with the answers (99 added); the console output.
  std::string visit(bool& lproj, const std::string& answers, int mode = mode_caller_menu) {
    console c(answers + "99\n");
    mappoint(lproj, mode);
    return c.out();
  }
  // The symbol paths expected at the points (x, y).
  std::vector<path> symbolsat(const std::vector<float>& x, const std::vector<float>& y) {
    return symbolpaths(x.data(), y.data(), static_cast<int>(x.size()), 0.3f, -5);
  }
  // What was drawn, against the symbols at the points (x, y).
  void expectsymbolsat(const std::vector<float>& x, const std::vector<float>& y) {
    const std::vector<path> got = drawn().lines;
    expectpaths(got, symbolsat(x, y));
  }
  void expectpaths(const std::vector<path>& got, const std::vector<path>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) expectpath(got[i], want[i]);
  }
};


TEST_F(mappoint_t, DefaultsWithoutMenuAndMenuInEveryOtherMode) {
  for (int mode : {4, 5}) {
    SCOPED_TRACE(mode);
    mappointpar = {false, 1, 2, 3, 4, 3, 3};
    bool l = true;
    console c;
    mappoint(l, mode);
    EXPECT_TRUE(inorder(c.out(), {" @ subroutine mappoint   ", " INITIALIZING PARAMETERS"}));
    EXPECT_FALSE(has(c.out(), "MAPPING POINTS"));
    EXPECT_TRUE(mappointpar.lscreen);
    EXPECT_EQ(mappointpar.xr1, 0.0f);
    EXPECT_EQ(mappointpar.yr1, 0.0f);
    EXPECT_EQ(mappointpar.isymtyp1, -5);
    EXPECT_EQ(mappointpar.rsymsiz1, 0.3f);
    EXPECT_EQ(mappointpar.icolorl1, 1);
    EXPECT_EQ(mappointpar.icolorf1, 1);
    EXPECT_TRUE(l);
  }
  for (int mode : {0, 1, 2, 3}) {
    SCOPED_TRACE(mode);
    bool l = true;
    const std::string out = visit(l, "", mode);
    EXPECT_TRUE(inorder(out, {
        " @ subroutine mappoint   ",
        " @==========================================",
        " -------------------------------------------",
        " MAPPING POINTS",
        " -------------------------------------------",
        " use projection .............13 T",
        " screen listing .............14 T",
        " line color .................51      1",
        " fill color .................52      1",
        " symbol type ................53     -5",
        " symbol size ................54    0.300",
        " X or longitude .............10    0.000",
        " Y or latitude ..............20    0.000",
        " -------------------------------------------",
        " Plot single point (x,y ) ..100",
        " Plot set of point (file) ..200",
        " -------------------------------------------",
        " RETURN TO MAIN .............99",
        " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
        " Enter your choice",
        " New value =            99",
    })) << out;
    EXPECT_FALSE(has(out, "Default =")) << "the choice has no default";
  }
}

TEST_F(mappoint_t, SinglePointProjectedOrNot) {
  struct kase {
    const char* what;
    bool lproj;
    float x, y;            // typed
    float px, py;          // drawn at
    std::string row;
    std::vector<std::string> head;
  } cases[] = {
      {"user units", false, 2, 3, 2, 3, " |  1|   2.000|   3.000|",
       {rule, " NO PROJECTION", " X, Y = input ", rule}},
      // Longitude 0, latitude 0 under Mercator with the origin at latitude
      // 45: PROJ gives y = 0.881373587 at latitude 45.
      {"projected", true, 0, 0, 0, -0.881373587f, " |  1|   0.000|  -0.881|",
       {rule, " PROJECTING LOCATIONS", " LONG, LAT (input) --> X, Y"}},
  };
  for (const kase& k : cases) {
    SCOPED_TRACE(k.what);
    reopen();
    bool l = k.lproj;
    const std::string out =
        visit(l, "10\n" + std::to_string(k.x) + "\n20\n" + std::to_string(k.y) + "\n100\n");
    std::vector<std::string> want = k.head;
    want.insert(want.end(), {rule, " PLOTTING LOCATION", rule, rule, " Plotted coordinates:", rule,
                             " | nb|X-long  |Y-lat   |", " | nb|X-long  |Y-lat   |", k.row, rule});
    EXPECT_TRUE(inorder(out, want)) << out;
    EXPECT_EQ(ptblock.ip, 2);
    expectsymbolsat({k.px}, {k.py});
  }
}

TEST_F(mappoint_t, FileOfTwoPointsProjectedOrNot) {
  struct kase {
    const char* what;
    bool lproj;
    std::string name;
    std::vector<float> x, y;
    std::vector<std::string> rows;
  } cases[] = {
      {"as read, a long file name", false, longname, {25, -30}, {55, -20},
       {" |  1|  25.000|  55.000|", " |  2| -30.000| -20.000|"}},
      // PROJ: (25, 55) -> (0.436332313, 1.154234554), (-30, -20) -> (-0.523598776, -0.356378505).
      {"projected", true, "points2.txt", {0.436332313f, -0.523598776f}, {1.154234554f, -0.356378505f},
       {" |  1|   0.436|   1.154|", " |  2|  -0.524|  -0.356|"}},
  };
  qeltest::setorigin(0, 0);
  for (const kase& k : cases) {
    SCOPED_TRACE(k.what);
    reopen();
    bool l = k.lproj;
    const std::string out = visit(l, readfile(k.name));
    EXPECT_TRUE(inorder(out, {" INPUT FILE HAS BEEN READ", " NB OF DATA =      2", " ====> GOING TO PLOT",
                              k.lproj ? " PROJECTING LOCATIONS" : " NO PROJECTION", " PLOTTING LOCATION",
                              " Plotted coordinates:", " | nb|X-long  |Y-lat   |", " | nb|lon     |lat     |",
                              k.rows[0], k.rows[1], rule}))
        << out;
    EXPECT_TRUE(has(out, " ==>Line nb:   4 = Data ")) << "four lines shown";
    EXPECT_EQ(ptblock.ip, 3);
    expectsymbolsat(k.x, k.y);
  }
}

TEST_F(mappoint_t, FailedReadDrawsAndListsNothing) {
  bool l = false;
  // A read showing 3 lines of the file, a single point (one row, the file's
  // column names), then the same file offered again, showing 4 lines again,
  // and left without reading.
  const std::string out =
      visit(l, "200\npoints2.txt\n100\n3\n99\n99\n\n" "100\n" "200\n\n99\n99\n99\n\n");
  EXPECT_TRUE(inorder(out, {" Enter long-lat data input file name", " or return for default value",
                            " Default = ", " nb of lines to display in dialog.100   3", " Plotted coordinates:", " | nb|lon     |lat     |",
                            " |  2| -30.000| -20.000|", " Plotted coordinates:", " | nb|lon     |lat     |",
                            " |  1|   0.000|   0.000|", rule,
                            " Default = points2.txt",
                            " nb of lines to display in dialog.100   4", " EXIT WITHOUT READING .............99",
                            " ///////////////////////////////////////////", " INPUT FILE HAS NOT BEEN READ",
                            " ====> NO DATA", " ====> SKIPPING PLOT"}))
      << out;
  EXPECT_EQ(qeltest::countof(out, " Plotted coordinates:"), 2);
  EXPECT_EQ(qeltest::countof(out, " PLOTTING LOCATION"), 2);
  EXPECT_FALSE(has(out, " |  2|   0.000")) << out;
  expectsymbolsat({25, -30, 0}, {55, -20, 0});
}

TEST_F(mappoint_t, ThousandPointsAtMost) {
  for (int lines : {1000, 1001}) {
    SCOPED_TRACE(lines);
    std::string text = "'Many points'\n'x' 'y'\n";
    for (int k = 1; k <= lines; ++k) text += std::to_string(10 * k) + " " + std::to_string(-k) + "\n";
    qeltest::writefile("many.txt", text);
    reopen();
    bool l = false;
    const std::string out = visit(l, "200\nmany.txt\n99\n99\n\n\n");   // the array-size box pauses
    EXPECT_TRUE(inorder(out, {" The array size has been reached", " NB OF DATA =   1000",
                              " |999|9990.000|-999.000|", " |***|********|********|", rule}))
        << out;
    EXPECT_EQ(ptblock.ip, 1001);
    const std::size_t got = drawn().lines.size();
    EXPECT_EQ(got, 1000 * symbolsat({1}, {1}).size());
  }
}

TEST_F(mappoint_t, PointsTheProjectionCannotPlaceAreNotDrawn) {
  qeltest::mapdefaults(17);   // gnomonic: the equator lies at infinity
  bool l = true;
  const std::string out = visit(l, "100\n");
  EXPECT_TRUE(has(out, " |  1|   0.000|********|")) << out;
  EXPECT_TRUE(drawn().lines.empty());
}

TEST_F(mappoint_t, AttributesRestoredSettingsKept) {
  int line = 2, fill = 3, type = 4;
  float size = 0.7f;
  auto attributes = [&] {
    console quiet;
    slinecolor(line, mode_caller);
    sfillcolor(fill, mode_caller);
    ssymboltype(type, mode_caller);
    ssymbolsize(size, mode_caller);
  };
  attributes();
  bool l = false;
  const std::string out = visit(l, "51\n3\n52\n2\n53\n6\n54\n0.5\n10\n1.5\n20\n-2\n14\nn\n13\ny\n100\n");
  EXPECT_TRUE(l) << "the caller's switch";
  EXPECT_TRUE(has(out, "project coordinates ?"));
  EXPECT_TRUE(has(out, "coord on sreen ?"));
  EXPECT_FALSE(has(out, "Plotted coordinates:"));
  EXPECT_EQ(plt2blk.ilinecolor, 2);
  EXPECT_EQ(plt2blk.ifillcolor, 3);
  EXPECT_EQ(plt2blk.isymbtype, 4);
  EXPECT_EQ(plt2blk.symbsize, 0.7f);
  EXPECT_EQ(mappointpar.icolorl1, 3);
  EXPECT_EQ(mappointpar.icolorf1, 2);
  EXPECT_EQ(mappointpar.isymtyp1, 6);
  EXPECT_EQ(mappointpar.rsymsiz1, 0.5f);
  EXPECT_EQ(mappointpar.xr1, 1.5f);
  EXPECT_EQ(mappointpar.yr1, -2.0f);
  EXPECT_FALSE(mappointpar.lscreen);
  // The point was projected and drawn with the symbol of the visit.
  const qeltest::xy p = qeltest::project(1.5f, -2);
  const std::vector<path> got = drawn().lines;
  expectpaths(got, symbolpaths(&p.x, &p.y, 1, 0.5f, 6));
  // A colour index beyond the table is corrected on entry and kept.
  mappointpar.icolorl1 = 5;
  const std::string out2 = visit(l, "\n", mode_caller);   // the box pauses
  EXPECT_TRUE(has(out2, "slinecolor")) << out2;
  EXPECT_EQ(mappointpar.icolorl1, 1);
  EXPECT_EQ(plt2blk.ilinecolor, 2);
}

}  // namespace

// Every map symbol and the points drawn in a plot file of each stand-alone
// type, rendered by Ghostscript.
class mapsymbps_t : public qeltest::psfixture {};

TEST_F(mapsymbps_t, SymbolsAndPointsRender) {
  for (int ips : {1, 2}) {
    SCOPED_TRACE(ips);
    std::filesystem::remove(dir.file("t.ps"));
    opentype(ips);
    qeltest::mapdefaults();
    iocom.lop = true;
    qeltest::plotinsubplot1(2, 2, 1, 1);
    {
      console quiet;
      bool l = false;
      mappoint(l, mode_defaults);
      float s = 0;
      int a = 0, b = 0, c = 0, d = 0;
      smapfs(s, a, b, c, d, mode_defaults);
      smapsh2(s, s, a, b, mode_defaults);
    }
    mapfspar.idprk1 = 2;
    mapfspar.islip1 = 1;
    const float x[] = {3, 9}, y[] = {4, 12}, st[] = {0.3f, 2}, dp[] = {0.5f, 1}, rk[] = {1, -1};
    const int isv[] = {1, 3};
    dmapfs(x, y, st, dp, rk, 2);
    dmapslip(x, y, st, dp, 2);
    dmapsh2(x, y, st, isv, 2);
    qeltest::writefile("p.txt", "'p'\n'x' 'y'\n5 5\n6 7\n");
    {
      console c("100\n200\np.txt\n99\n99\n\n99\n");
      bool l = false;
      mappoint(l, mode_caller_menu);
    }
    close();
    EXPECT_EQ(checkps(), "");
  }
}

// Points outside the grid box (north of 80, or west of it even modulo 360),
// or on the hidden side of the orthographic, are listed but not drawn; a
// longitude congruent to one in the box is drawn.
TEST_F(mappoint_t, PointsOutsideTheBoxOrOutOfSightAreListedNotDrawn) {
  struct kase {
    int iproj;
    std::string points;            // four points, longitude and latitude
    std::vector<float> lon, lat;   // those drawn
  } cases[] = {
      // Mercator: 370 is 10 modulo 360, in the box (and drawn where the
      // projection puts 370); 260 is -100, west of it.
      {15, "10 85\n-100 0\n260 0\n370 20\n", {370}, {20}},
      // The oblique orthographic centred at (0, 45): 95 and 105 degrees away.
      {10, "10 85\n170 -20\n0 -60\n10 20\n", {10}, {20}},
  };
  for (const kase& k : cases) {
    SCOPED_TRACE(k.iproj);
    qeltest::mapdefaults(k.iproj);
    qeltest::writefile("pts.txt", "'Points'\n'x' 'y'\n" + k.points);
    reopen();
    bool l = true;
    const std::string out = visit(l, readfile("pts.txt"));
    EXPECT_TRUE(has(out, " NB OF DATA =      4")) << out;
    EXPECT_TRUE(has(out, " |  4|")) << out;
    std::vector<float> x, y;
    for (std::size_t i = 0; i < k.lon.size(); ++i) {
      const qeltest::xy p = qeltest::project(k.lon[i], k.lat[i]);
      x.push_back(p.x);
      y.push_back(p.y);
    }
    expectsymbolsat(x, y);
  }
}
