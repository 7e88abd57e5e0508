// Start and end banners and the end pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "general/banners.h"
#include "general/console.h"
#include "support/linecheck.h"
#include "support/testsupport.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::lines;

namespace {

// Renders one end picture into a string: initsio resets the console state and clear drops whatever
// initsio printed, so the result holds only the picture's own output.
std::string drawn(endpicture p) {
  console con;
  initsio();
  con.clear();
  p();
  return con.out();
}

// One row of the size table: the number of picture lines, the width of the drawing area after the
// lead, and the lead of blanks before it.
struct picsize {
  const char* name;
  endpicture draw;
  int nline;
  int width;
  int lead;   // blanks before every line
};

}  // namespace

TEST(Banners, EndPicturesHaveTheirSizeAndPlacement) {
  const picsize table[] = {
      {"happyface", happyface, 18, 36, 4},     {"sator", sator, 5, 26, 1},
      {"carmag33", carmag33, 7, 27, 1},        {"endfun1", endfun1, 8, 44, 1},
      {"tetrakis", tetrakis, 6, 28, 1},        {"tetratemple1", tetratemple1, 13, 32, 1},
      {"tetratemple2", tetratemple2, 18, 35, 1}, {"offsetnf", offsetnf, 10, 43, 1},
      {"offsetrf", offsetrf, 10, 43, 1}};
  // Each picture must come out as nline lines framed by one empty line above and one below, every
  // line padded to exactly lead + width characters; for happyface that is 4 + 36 = 40 characters
  // on each of 18 lines, 20 lines in all.
  for (const picsize& p : table) {
    SCOPED_TRACE(p.name);
    std::vector<std::string> v = lines(drawn(p.draw));
    ASSERT_EQ(static_cast<int>(v.size()), p.nline + 2);
    EXPECT_EQ(v.front(), "");
    EXPECT_EQ(v.back(), "");
    int widest = 0;
    for (int i = 1; i <= p.nline; ++i) {
      const std::string& l = v[static_cast<std::size_t>(i)];
      EXPECT_EQ(static_cast<int>(l.size()), p.lead + p.width) << l;
      EXPECT_EQ(l.substr(0, static_cast<std::size_t>(p.lead)), std::string(static_cast<std::size_t>(p.lead), ' '));
      // The rightmost non-blank character gives the drawn width of a line; an all-blank line
      // leaves widest unchanged, and the checks after the loop require at least one drawn line
      // that stays within the width.
      std::size_t last = l.find_last_not_of(' ');
      if (last != std::string::npos) widest = std::max(widest, static_cast<int>(last) + 1 - p.lead);
    }
    EXPECT_LE(widest, p.width);
    EXPECT_GT(widest, 0);
  }
}

TEST(Banners, EndPictureSubjects) {
  // The letter square reads the same along rows and columns, both ways.
  std::vector<std::string> sq = lines(drawn(sator));
  std::vector<std::string> w;
  // The letters of the square sit after 18 blanks in every second column, so letter k of row i is
  // at column 18 + 2k; for k = 4 that is column 26.
  for (std::size_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(sq[i].substr(0, 18), std::string(18, ' '));
    std::string word;
    for (std::size_t k = 0; k < 5; ++k) word += sq[i][18 + 2 * k];
    w.push_back(word);
  }
  // w[i][j] == w[j][i] checks symmetry about the diagonal, and w[i][j] == w[4-i][4-j] checks that
  // the square is unchanged by a half turn, which is reading it backwards.
  for (std::size_t i = 0; i < 5; ++i)
    for (std::size_t j = 0; j < 5; ++j) {
      EXPECT_EQ(w[i][j], w[j][i]);
      EXPECT_EQ(w[i][j], w[4 - i][4 - j]);
    }
  // The magic square: rows 8 1 6, 3 5 7, 4 9 2, grid after 15 blanks.
  std::vector<std::string> m = lines(drawn(carmag33));
  // Indexes 2, 4 and 6 hold the number rows, with the grid's rule lines in between and the empty
  // frame line at index 0.
  EXPECT_EQ(m[2], std::string(15, ' ') + "| 8 | 1 | 6 |");
  EXPECT_EQ(m[4], std::string(15, ' ') + "| 3 | 5 | 7 |");
  EXPECT_EQ(m[6], std::string(15, ' ') + "| 4 | 9 | 2 |");
  // The box line of endfun1 is centred.
  std::vector<std::string> f = lines(drawn(endfun1));
  // Centring means 12 blanks on each side of the 18-character text, filling the 42 characters
  // inside the box.
  EXPECT_EQ(f[6], " |" + std::string(12, ' ') + "THAT'S ALL FOLKS !" + std::string(12, ' ') + "|");
  // The triangle of O in rows of 1 to 4.
  std::vector<std::string> t = lines(drawn(tetrakis));
  // Row r of the triangle is at index r + 1, so the rows with one to four O run from index 2 to
  // index 5.
  for (int r = 1; r <= 4; ++r) {
    const std::string& l = t[static_cast<std::size_t>(r + 1)];
    EXPECT_EQ(std::count(l.begin(), l.end(), 'O'), r);
  }
  // The offset layers: three cuts per line, leaning as '\' or as '/'.
  for (auto [pic, lean, other] : {std::tuple{&offsetnf, '\\', '/'}, std::tuple{&offsetrf, '/', '\\'}}) {
    // Every non-empty line of an offset picture must hold exactly three of its own slant character
    // and none of the other.
    for (const std::string& l : lines(drawn(pic))) {
      if (l.empty()) continue;
      EXPECT_EQ(std::count(l.begin(), l.end(), lean), 3) << l;
      EXPECT_EQ(std::count(l.begin(), l.end(), other), 0) << l;
    }
  }
}

TEST(Banners, EndPictureChosenByTheLastDigitOfTheSeconds) {
  const std::pair<char, endpicture> table[] = {
      {'0', happyface},    {'1', sator},        {'2', carmag33}, {'3', endfun1},
      {'4', tetrakis},     {'5', tetratemple1}, {'6', tetratemple2}, {'7', offsetnf},
      {'8', offsetrf},     {'9', tetrakis},     {'x', endfun1},  {' ', endfun1}};
  // Any character other than the ten digits falls back to endfun1, as 'x' and ' ' show; '4' and
  // '9' both give tetrakis.
  for (auto [c, p] : table) EXPECT_EQ(endpicturefor(c), p) << c;
}

TEST(Banners, StartAndEndBanner) {
  // The expected running and ending times come from this variable, which is removed at the end so
  // that later tests read the real clock.
  setenv("SOURCE_DATE_EPOCH", "1700000003", 1);   // 2023-11-14 22:13:23 UTC
  // The empty line answers the banner's pause, and "left" must still be unread afterwards.
  console con("\nleft\n");
  initsio();
  con.clear();
  progheadbc({"qel        ", "33.7", "31-05-2010"});
  // The frame is one blank and 43 '@'; the separator is a blank, one '@' and 42 dashes; both are
  // 44 characters long.
  std::string at = " " + std::string(43, '@');
  std::string dash = " @" + std::string(42, '-');
  std::vector<std::string> v = lines(con.out());
  std::vector<std::string> want = {at, " @", " @       MAIN PROGRAM: qel", " @            Version: 33.7",
                                   " @               Date: 31-05-2010", " @", dash,
                                   " @ Running on: 2023-11-14 at: 22:13:23", " @ On system: WindowsOS-ix86",
                                   dash};
  // The head is compared line by line and the last three lines separately; any lines between them
  // are not checked.
  ASSERT_GE(v.size(), want.size() + 3);
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(v[i], want[i]);
  EXPECT_EQ(v[v.size() - 3], dash);
  EXPECT_EQ(v[v.size() - 2], " @         HIT RETURN TO CONTINUE");
  EXPECT_EQ(v.back(), at);
  // The banner took exactly one line: an empty one continues.
  std::string rest;
  std::getline(sys::consolein(), rest);
  EXPECT_EQ(rest, "left");

  con.clear();
  // The fixed clock's seconds end in 3, and the table above maps '3' to endfun1, so that picture
  // follows the tail's text.
  maintail({"qel        ", "33.7", "31-05-2010"});
  std::string tail = con.out();
  std::string picture = drawn(endfun1);
  EXPECT_EQ(tail, at + "\n @ PROGRAM qel\n @ Version: 33.7\n @ EXECUTION TERMINATED AT: 22:13:23\n" + dash +
                      "\n" + picture + at + "\n");
  unsetenv("SOURCE_DATE_EPOCH");
}

TEST(Banners, StartBannerStopsAtTheEndOfTheKeyboard) {
  console con("");
  initsio();
  // With no keyboard line to answer the pause, the stop of the run surfaces as runstopped.
  EXPECT_THROW(progheadbc({"qel", "33.7", "31-05-2010"}), qeltest::runstopped);
}
