// The window and affine set-up dialogues: pictures, question and edits.
#include <gtest/gtest.h>

#include <string>

#include "general/console.h"
#include "plot/winsetup.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

namespace qel {
namespace {

// Header that mus2cm3 prints before anything else, whatever the output level.
const std::string banner3 =
    " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
    " @ subroutine mus2cm3    \n"
    " @==========================================\n";

// The window picture with the defaults of the window set-up.
const std::string defaultpicture =
    " ==========================================\n"
    "           CONVERSION SET UP               \n"
    " ==========================================\n"
    " |  cm  |                     |user units|\n"
    " |  on  | <------------------ |   used   |\n"
    " | plot |                     | in calls |\n"
    " \n"
    "  |xcm|                           |xu|\n"
    "  |   | <------------------------ |  |\n"
    "  |ycm|                           |yu|\n"
    " ==========================================\n"
    "             Current set up:\n"
    " ==========================================\n"
    " ------------------------------------------\n"
    "      1 - USER UNITS IN USER SPACE         \n"
    " ------------------------------------------\n"
    "    _|_________________|_  yumax =    10.000\n"
    "     |                 |\n"
    "     |                 |\n"
    "    _|_________________|_  yumin =   -10.000\n"
    "     |                 |\n"
    "   xumin             xumax\n"
    "    -10.000            10.000\n"
    " \n"
    "  user limits:          xu,yu in user units\n"
    "  xumin =   -10.000  yumin =   -10.000\n"
    "  xumax =    10.000  yumax =    10.000\n"
    " ------------------------------------------\n"
    "      2 - CM UNITS ON PLOT                 \n"
    " ------------------------------------------\n"
    "    _|_________________|_  \n"
    "     |                 |  |\n"
    "     |                 |  | ylcm =    15.000\n"
    "    _|_________________|_ | _ ycm0 =     2.000\n"
    "     |                 |\n"
    "     <---- xlcm -------> \n"
    "     |      15.000\n"
    "   xcm0 =     2.000\n"
    " \n"
    "  paper limits:               xcm,ycm in cm\n"
    "  xlcm  =    15.000  ylcm  =    15.000\n"
    "  xcm0  =     2.000  ycm0  =     2.000\n"
    " ------------------------------------------\n"
    " X & Y scale imposed equal\n"
    " ------------------------------------------\n";

// The nine arguments of mus2cm3 at the values that produce defaultpicture; menu passes them by
// reference, so edits land in these fields.
struct Window {
  float xcm0 = 2, ycm0 = 2, xlcm = 15, ylcm = 15, xumin = -10, xumax = 10, yumin = -10,
        yumax = 10;
  // 1 means equal X and Y scales, the last line of the default picture.
  int ixy = 1;
  void menu() { mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy); }
};

// Level-two output is shared state in iocom that some tests turn off, so it is switched on before
// and after each test.
class WinsetupTest : public ::testing::Test {
 protected:
  void SetUp() override { iocom.lwito(2) = true; }
  void TearDown() override { iocom.lwito(2) = true; }
};

TEST_F(WinsetupTest, WindowPictureAtLevelTwoThenNo) {
  Window w;
  qeltest::console con("\n");
  // The single empty answer to the alter question declines, so no prompt follows and every value
  // is unchanged.
  w.menu();
  const std::string out = con.out();
  ASSERT_EQ(out.substr(0, banner3.size() + defaultpicture.size()), banner3 + defaultpicture);
  EXPECT_NE(out.find("Do you want to alter this"), std::string::npos);
  // A prompt would end in "xumin", and the picture has no line that does.
  EXPECT_EQ(out.find("xumin\n"), std::string::npos);   // no prompt
  EXPECT_EQ(w.xumin, -10.f);
  EXPECT_EQ(w.ixy, 1);
}

TEST_F(WinsetupTest, WindowEqualScaleLineForEachSwitch) {
  // Each switch value prints its own line between rules; 2 gets a warning and acts like 0, but is
  // not changed.
  struct { int ixy; std::string lines; } cases[] = {
      {0, " X & Y scale will adjust xlcm & ylcm\n"},
      {2, " WARNING: ixy =         2  neither 0 nor 1\n"
          "       will have same effect as ixy = 0\n"},
  };
  for (const auto& k : cases) {
    Window w;
    w.ixy = k.ixy;
    qeltest::console con("n\n");
    w.menu();
    EXPECT_NE(con.out().find(" ------------------------------------------\n" + k.lines +
                             " ------------------------------------------\n"),
              std::string::npos)
        << con.out();
    EXPECT_EQ(w.ixy, k.ixy);
  }
}

TEST_F(WinsetupTest, WindowEditsInOrder) {
  Window w;
  iocom.lwito(2) = false;
  // Answers after "y" in prompt order: 0, 20, empty (yumin keeps -10), -5, 1, empty (ycm0 keeps
  // 2), 12, 8, then 0 for the switch.
  qeltest::console con("y\n0\n20\n\n-5\n1\n\n12\n8\n0\n");
  w.menu();
  const std::string out = con.out();
  // Level 2 off: banner, question and prompts only.
  EXPECT_EQ(out.find("CONVERSION SET UP"), std::string::npos);
  EXPECT_EQ(out.substr(0, banner3.size()), banner3);
  EXPECT_TRUE(qeltest::inorder(out, {" Enter xumin", " Enter xumax", " Enter yumin", " Enter yumax",
                                      " Enter xcm0", " Enter ycm0", " Enter xlcm", " Enter ylcm",
                                      " Enter Whether X scale = Y scale (0/1) ?"}))
      << out;
  EXPECT_EQ(w.xumin, 0.f);
  EXPECT_EQ(w.xumax, 20.f);
  EXPECT_EQ(w.yumin, -10.f);
  EXPECT_EQ(w.yumax, -5.f);
  EXPECT_EQ(w.xcm0, 1.f);
  EXPECT_EQ(w.ycm0, 2.f);
  EXPECT_EQ(w.xlcm, 12.f);
  EXPECT_EQ(w.ylcm, 8.f);
  EXPECT_EQ(w.ixy, 0);
}

TEST_F(WinsetupTest, WindowSwitchOutsideRangeMustBeAnswered) {
  Window w;
  w.ixy = 2;
  iocom.lwito(2) = false;
  // Eight empty answers keep the reals; the empty switch answer is refused
  // (its default 2 is outside 0..1; the box pauses for a line), then 1 is taken.
  qeltest::console con("1\n" + std::string(8, '\n') + "\n\n1\n");
  w.menu();
  // The range check reports the refused default before asking again.
  EXPECT_NE(con.out().find("outside ["), std::string::npos);
  EXPECT_EQ(w.ixy, 1);
  EXPECT_EQ(w.xumin, -10.f);
  EXPECT_EQ(w.ylcm, 15.f);
}

TEST_F(WinsetupTest, AffinePictureAndEdits) {
  float x0 = 10, y0 = 10, xx = 1, xy = 0, yx = 0, yy = 1;
  {
    qeltest::console con("\n");
    // The empty answer declines; the picture shows the matrix and the offset (10, 10).
    mus2cm1(x0, y0, xx, xy, yx, yy);
    const std::string expect =
        " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
        " @ subroutine mus2cm1    \n"
        " @==========================================\n"
        " ==========================================\n"
        "           CONVERSION SET UP               \n"
        " ==========================================\n"
        " |  cm  |                   |user units|\n"
        " |  on  | <---------------- |   used   |\n"
        " | plot |                   | in calls |\n"
        " \n"
        "  |xcm|                         |xu|\n"
        "  |   | <---------------------- |  |\n"
        "  |ycm|                         |yu|\n"
        " \n"
        "  |xcm|     |xx   xy|   |xu|   |xcm0|\n"
        "  |   |  =  |       | * |  | + |    |\n"
        "  |ycm|     |yx   yy|   |yu|   |ycm0|\n"
        " ==========================================\n"
        "             Current set up:\n"
        " ==========================================\n"
        " |xcm|   |  1.000   0.000|   |xu|   | 10.000|\n"
        " |   | = |               | * |  | + |       |\n"
        " |ycm|   |  0.000   1.000|   |yu|   | 10.000|\n"
        " ==========================================\n";
    ASSERT_EQ(con.out().substr(0, expect.size()), expect);
    EXPECT_EQ(x0, 10.f);
  }
  {
    // A number too wide for its field shows as stars.
    float big = 123456.f;
    qeltest::console con("n\n");
    mus2cm1(big, y0, xx, xy, yx, yy);
    // 123456 does not fit the seven-character field and prints as seven stars.
    EXPECT_NE(con.out().find("|*******|\n"), std::string::npos);
  }
  {
    iocom.lwito(2) = false;
    // Prompts run x0, y0, xx, xy, yx, yy: empty keeps x0 = 10, then 4, 0.5, empty keeps xy = 0,
    // then -0.5 and 2.
    qeltest::console con("y\n\n4\n0.5\n\n-0.5\n2\n");
    mus2cm1(x0, y0, xx, xy, yx, yy);
    // With level-two output off, the picture is skipped.
    EXPECT_EQ(con.out().find("CONVERSION SET UP"), std::string::npos);
    EXPECT_EQ(x0, 10.f);
    EXPECT_EQ(y0, 4.f);
    EXPECT_EQ(xx, 0.5f);
    EXPECT_EQ(xy, 0.f);
    EXPECT_EQ(yx, -0.5f);
    EXPECT_EQ(yy, 2.f);
  }
}

}  // namespace
}  // namespace qel
