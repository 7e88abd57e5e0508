// Tensor plot symbols: the defaults and the silent modes, the menu printed
// whatever the output levels, each code editing its own pair in place with
// the stereonet's own pair untouched, and unknown codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "general/console.h"
#include "general/mode.h"
#include "projection/stereo/sdspaxsymb.h"
#include "stress/sstt.h"
#include "stress/stttype.h"
#include "support/linecheck.h"
#include "support/testsupport.h"

using namespace qel;
using qeltest::console;
using qeltest::countof;
using qeltest::inorder;

namespace {

// Reads the symbol slots in menu order: S1 down, S1 up, S2 down, S2 up, S3 down, S3 up.
std::vector<int> slots() {
  std::vector<int> v;
  for (int k = 1; k <= nsymbstt; ++k) v.push_back(sttblk1.isymbstt(k));
  return v;
}

// Loads the defaults quietly and puts 7 and 8 in the stereonet's own pair, so a test can see that
// editing a tensor pair, shown through sdspaxsymb, leaves that pair as it was.
void reset() {
  console quiet;
  initsio();
  sstt(mode_defaults);
  dspaxbk = {7, 8};
}

const std::vector<int> defaults = {5, 9, 4, 40, 3, 6};

}  // namespace

TEST(TensorSymbols, DefaultsAndSilentModes) {
  reset();
  // The slots are cleared first so the defaults must come from this call rather than from reset.
  for (int k = 1; k <= nsymbstt; ++k) sttblk1.isymbstt(k) = 0;
  {
    console con;
    sstt(mode_defaults);
    EXPECT_EQ(slots(), defaults);
    EXPECT_TRUE(inorder(con.out(), {" @ subroutine sstt       ", " INITIALIZING STRESS TENSOR PARAMETERS"}))
        << con.out();
  }
  // A changed slot 1 shows that the two silent modes neither print nor reload anything.
  sttblk1.isymbstt(1) = 12;
  for (int m : {mode_caller, mode_stored}) {
    console con;
    sstt(m);
    EXPECT_EQ(con.out(), "");
    EXPECT_EQ(sttblk1.isymbstt(1), 12);
  }
}

// Codes 10, 20 and 30 open the pair of S1, S2 or S3. Inside it, 10 edits the down symbol and 20
// the up one, and 99 leaves each menu; so 30, 10, 101 changes only the fifth slot.
TEST(TensorSymbols, EachCodeEditsItsOwnPair) {
  struct {
    const char* answers;
    const char* title;
    std::vector<int> want;
  } cases[] = {
      {"10\n10\n-5\n20\n100\n99\n99\n", " Symbols for S1", {-5, 100, 4, 40, 3, 6}},
      {"20\n20\n41\n99\n99\n", " Symbols for S2", {5, 9, 4, 41, 3, 6}},
      {"30\n10\n101\n99\n99\n", " Symbols for S3", {5, 9, 4, 40, 101, 6}},
  };
  // Each case starts from the defaults so the previous case's edits don't carry over.
  for (const auto& k : cases) {
    reset();
    console con(k.answers);
    sstt(mode_stored_menu);
    EXPECT_EQ(slots(), k.want) << k.title;
    EXPECT_EQ(dspaxbk.iaxtyp1, 7);
    EXPECT_EQ(dspaxbk.iaxtyp2, 8);
    const std::string dashes(36, '-');
    EXPECT_TRUE(inorder(con.out(), {" " + dashes, k.title, " " + dashes, " @ subroutine sdspaxsymb "}))
        << con.out();
  }
}

// The rows stay with the second output level off; code 15 is unknown.
TEST(TensorSymbols, MenuInFullAndUnknownCode) {
  reset();
  // Code 15 is unknown, the blank line answers the pause after its message, and 99 exits.
  console con("15\n\n99\n");
  // Level 2 is off only for this call and is switched back on after it, so later tests run with it
  // on.
  iocom.lwito(2) = false;
  sstt(mode_caller_menu);
  iocom.lwito(2) = true;
  EXPECT_EQ(slots(), defaults);
  const std::string out = con.out();
  const std::string dashes(36, '-');
  const std::vector<std::string> menu = {" STRESS TENSOR PARAMETERS:", " " + dashes,
                                         " S1 down plot symbol........10    5",
                                         " S1 up   plot symbol........10    9",
                                         " S2 down plot symbol........20    4",
                                         " S2 up   plot symbol........20   40",
                                         " S3 down plot symbol........30    3",
                                         " S3 up   plot symbol........30    6",
                                         " " + dashes, " EXIT ......................99"};
  EXPECT_TRUE(inorder(out, menu)) << out;
  EXPECT_TRUE(inorder(out, {" UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION", menu[0]})) << out;
  // The heading appears twice: once before the unknown code and once when the menu is shown again
  // after it.
  EXPECT_EQ(countof(out, menu[0]), 2);
}
