// Both planes of the fault-slip display: the planes side by side, together
// in every net and histogram, and handed to the beach-ball module; on
// published focal mechanisms read from a catalogue file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "display/displaytest.h"
#include "display/fpsbchbll.h"
#include "fault/fsread.h"
#include "histo/blkhst8.h"
#include "support/linecheck.h"

namespace qel {
namespace {

using qeltest::countof;
using qeltest::has;
using qeltest::inorder;

int count(const std::vector<std::string>& t, const std::string& s) {
  return static_cast<int>(std::count(t.begin(), t.end(), s));
}

// The values a histogram holds over its bins.
int binned(int h) {
  int n = 0;
  for (int j = 1; j <= blkhst8.nbinhst0(blkhst8.ixhst0(h)); ++j) n += blkhst8.nycthst0(j, h);
  return n;
}

// The beach-ball module as a fresh run leaves it.
void beachballdefaults() {
  qeltest::console quiet;
  float a = 0;
  ftext<35> l;
  fpsbchbll(&a, &a, &a, &a, &a, &a, &l, 1, 1, 32, 0, mode_defaults);
}

}  // namespace

// Each code's nets (by their titles, with "N = " the planes counted), its
// captions and histograms, on a focal-mechanism set and on one plane.
TEST_F(display, BothPlanePages) {
  struct {
    int id, code;
    std::vector<std::pair<std::string, int>> texts;   // text, times drawn
  } const cases[] = {
      {300, 300, {{"FAULT & SL", 2}, {"POLES OF P", 2}, {"SLIPS", 2}, {"N = 3", 6}, {"1st nodal plane", 1},
                  {"2nd nodal plane", 1}, {"Strike", 0}}},
      {300, 301, {{"FAULT+SLIP", 2}, {"POLES", 2}, {"SLIPS", 2}, {"N = 3", 6}, {"1st nodal plane", 1},
                  {"2nd nodal plane", 1}}},
      {100, 300, {{"FAULT & SL", 1}, {"POLES OF P", 1}, {"SLIPS", 1}, {"N = 3", 3}, {"input fault & slip data", 1}}},
      {100, 301, {{"FAULT+SLIP", 1}, {"POLES", 1}, {"SLIPS", 1}, {"N = 3", 3}}},
      {400, 300, {{"input fault data", 1}, {"N = 3", 0}}},
      {300, 310, {{"FAULT+SLIP", 1}, {"POLES", 1}, {"SLIPS", 1}, {"N = 6", 3}, {"Both nodal planes together", 1},
                  {"Strike", 1}, {"Dip", 1}, {"Rake", 1}, {"Dip weighted N", 0}, {"1st nodal plane", 0}}},
      {300, 311, {{"FAULT+SLIP", 0}, {"POLES", 1}, {"SLIPS", 1}, {"N = 6", 2}, {"Dip weighted N", 0}}},
      // Every histogram frame writes its X title once, the weighted one its
      // count label on both sides: 312 draws the dip alone and over the
      // weighted copy, 314 and 315 only over it.
      {300, 312, {{"POLES", 0}, {"SLIPS", 0}, {"Strike", 1}, {"Dip", 3}, {"Dip weighted N", 2}, {"Rake", 1}}},
      {300, 314, {{"FAULT+SLIP", 1}, {"POLES", 1}, {"SLIPS", 1}, {"Dip", 2}, {"Dip weighted N", 2}}},
      {300, 315, {{"FAULT+SLIP", 0}, {"POLES", 1}, {"SLIPS", 1}, {"Dip", 2}, {"Dip weighted N", 2}}},
      {400, 310, {{"POLES", 0}, {"N = 3", 0}, {"Strike", 1}, {"Dip", 1}, {"Rake", 0}}},
  };
  const qelhisblk_t& q = qelhisblk;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " code " + std::to_string(c.code));
    loadset(c.id, three);
    std::filesystem::remove(dir.file("fs.ps"));
    const std::string out = run(std::to_string(c.code) + "\n" + opening + "99\n");
    EXPECT_FALSE(has(out, "WARNING")) << out;
    if (c.code >= 310) {
      for (int h : {q.ihaz, q.ihdip}) EXPECT_EQ(binned(h), c.id == 300 ? 6 : 3);
    }
    const std::vector<std::string> t = closedtexts();
    EXPECT_TRUE(drawn(t, "Command =  " + std::to_string(c.code)));
    for (const auto& [s, n] : c.texts) EXPECT_EQ(count(t, s), n) << s;
    EXPECT_EQ(checkps(), "");
  }
}

// The dip compared with its weighted copy: in box 11 for 314 and 315, in
// box 8 for 312 (box 11 then the plain dip), on the weighted Y extent.
TEST_F(display, BothPlanesDipComparison) {
  const qelhisblk_t& q = qelhisblk;
  loadset(300, three);
  run("314\n" + opening + "99\n");
  EXPECT_EQ(window(11), (std::vector<float>{0, 90, 0, blkhst8.ymaxhst0(q.ihdipcmp)}));
  EXPECT_EQ(blkhst8.ymaxhst0(q.ihdip), blkhst8.ymaxhst0(q.ihdipcmp));
  run("312\n\n99\n");
  EXPECT_EQ(window(8), (std::vector<float>{0, 90, 0, blkhst8.ymaxhst0(q.ihdipcmp)}));
  closedtexts();
  EXPECT_EQ(checkps(), "");
}

// Code 316: the beach-ball menu for the two-plane mechanism types with
// their labels, back to the display menu; for any other set one line. The
// display opens no plot file for it.
TEST_F(display, BeachBalls) {
  beachballdefaults();
  struct {
    int id;
    bool balls;
  } const cases[] = {{300, true}, {313, true}, {320, true}, {323, true}, {100, false}, {400, false}, {200, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.id == 200) {
      loadset(150, three);
      qeltest::console quiet;
      int t = 200;
      fstype(t, fstype_extend);
      ASSERT_EQ(fsblk1.nmultfs, 2);
    } else {
      loadset(c.id, three);
    }
    const std::string out = run("316\n99\n99\n");
    EXPECT_EQ(has(out, " @ subroutine fpsbchbll  "), c.balls) << out;
    EXPECT_EQ(countof(out, " No beach ball plots for this type of data"), c.balls ? 0 : 1);
    EXPECT_EQ(countof(out, " EXIT ......................99"), 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("fs.ps")));
    EXPECT_FALSE(iocom.lop);
    if (c.balls) {
      EXPECT_TRUE(inorder(out, {" current nb of data =      3", " angles in radians  : T"})) << out;
    }
  }

  // The balls drawn in the module's own file, each labelled with its datum.
  loadset(300, three);
  for (int i = 1; i <= 3; ++i) fsblk2.cfs(i, fsblk1.jfsacol(fsblk1.ivfslabel)) = "event " + std::to_string(i);
  run("316\n1000\n\n\n99\n99\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("fs.ps")));
  {
    qeltest::console c("\n");
    plend();
  }
  const std::string ps = qeltest::readfile(dir.file("fps_bb.ps"));
  for (const char* l : {"(event 1)", "(event 2)", "(event 3)"}) EXPECT_TRUE(has(ps, l)) << l;
  EXPECT_EQ(checkps("fps_bb.ps"), "");
}

// Published focal mechanisms read from a catalogue: the pages of both planes
// in one file, a page each; the beach-ball menu reached and left.
TEST_F(display, PublishedMechanisms) {
  const std::string folder = std::string(QEL_SHARED_TESTDATA) + "/01_ndk/";
  if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no shared test data";
  {
    // By its name in the test's folder, as a user types it.
    const qeltest::workfolder here(dir);
    qeltest::console c("100\n313\n99\n4\n1000\n" + here.take(folder + "oqmbtk_gcmt_sample.ndk") + "\n99\n");
    fsread0(mode_defaults);
    fsread0(mode_caller_menu);
  }
  ASSERT_EQ(fsblk1.nfs, 9);
  ASSERT_EQ(fsblk1.nmultfs, 2);
  beachballdefaults();
  std::string answers = "300\n" + opening;
  for (int code : {301, 310, 311, 312, 314, 315}) answers += std::to_string(code) + "\n\n";
  const std::string out = run(answers + "316\n99\n99\n");
  EXPECT_FALSE(has(out, "WARNING")) << out;
  EXPECT_TRUE(inorder(out, {" New value =           316", " @ subroutine fpsbchbll  ", " current nb of data =      9",
                            " @ subroutine fsdisplay  "}));
  EXPECT_EQ(binned(qelhisblk.ihaz), 18);
  const std::vector<std::string> t = closedtexts();
  EXPECT_EQ(count(t, "N = 18"), 3 + 2 + 3 + 2);
  EXPECT_EQ(count(t, "N = 9"), 6 + 6);
  EXPECT_TRUE(has(qeltest::readfile(dir.file("fs.ps")), "\n%%Pages:   7\n"));
  EXPECT_EQ(checkps(), "");
}

}  // namespace qel
