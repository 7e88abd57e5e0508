// The menu driver: lines shown by their tests, the frame at each output
// level, answers served until 99 or until the action leaves.
#include <gtest/gtest.h>

#include <vector>

#include "general/dialogue.h"
#include "general/menu.h"

using namespace qel;
using qeltest::console;

namespace {
// The name "demo" is what the frame's subroutine line shows.
constexpr procid id_demo{"demo", " 1.0", "01-01-2000"};
bool shownflag = false;
// The second line is shown only while its test returns true, and the first, which has no test, is
// shown at level 2 whatever the flag.
const menuline demolines[] = {{"Always ....................10"},
                              {"Sometimes .................20", [] { return shownflag; }}};
void body() { menulines(demolines); }
}  // namespace

// With level 2 on, each run prints the frame's head line and tail once; with it off, no menu line
// and no tail appear, only the head line.
TEST(Menu, LinesFollowTheirTestsAndTheSecondLevel) {
  struct row {
    bool level2, flag;
    int always, sometimes, tails;
  };
  const row rows[] = {{true, false, 1, 0, 1}, {true, true, 1, 1, 1}, {false, true, 0, 0, 0}};
  for (const row& r : rows) {
    qeltest::resetconsole();
    iocom.lwito(2) = r.level2;
    shownflag = r.flag;
    console con("\n");
    // The empty answer makes menuask return 99.
    EXPECT_EQ(menuask(id_demo, body), 99);
    const std::string out = con.out();
    EXPECT_EQ(qeltest::countof(out, " @ subroutine demo       "), 1);
    EXPECT_EQ(qeltest::countof(out, " Always ....................10"), r.always);
    EXPECT_EQ(qeltest::countof(out, " Sometimes .................20"), r.sometimes);
    EXPECT_EQ(qeltest::countof(out, " " + std::string(43, '@')), 1 + r.tails);
  }
  qeltest::resetconsole();
}

// menurun stops at the first empty answer, taken as 99, so 30 is never served; it also stops as
// soon as the action returns false.
TEST(Menu, RunServesEveryAnswerUntilExitOrUntilTheActionLeaves) {
  qeltest::resetconsole();
  std::vector<int> served;
  {
    console con("10\n20\n\n30\n");
    menurun(id_demo, body, [&](int c) { served.push_back(c); return true; });
    EXPECT_EQ(served, (std::vector<int>{10, 20}));
  }
  served.clear();
  {
    console con("10\n20\n99\n");
    menurun(id_demo, body, [&](int c) { served.push_back(c); return c != 10; });
    EXPECT_EQ(served, (std::vector<int>{10}));
  }
  qeltest::resetconsole();
}
