// Fixed curve parameters: the number in use, the value fields and captions
// of each type, the stored cuts, and the parameter menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curvetest.h"
#include "plot/axes/curvefix.h"
#include "support/linecheck.h"

namespace qel {
namespace {

using qeltest::has;
using qeltest::inorder;

// Every test starts from the state the shared fixture's SetUp leaves: the console reinitialised
// and the point, level and fixed-parameter records zeroed, so a slot that no case writes reads
// back empty.
class CurvefixTest : public qeltest::curvefixture {
 protected:
  // The caller's variables of one parameter.
  struct param {
    // Only the first five characters of this name reach the stored record; the stored caption, cut
    // at 17 characters, can still hold more of it.
    ftext<10> name;
    // As the cases below use it: 0 means name only, 1 real, 2 integer and 3 text; any other value
    // is reset to 0 with an error box.
    int type = 0;
    float pfix = 0.f;
    int ipfix = 0;
    ftext<35> value;
    // The slot must not exceed the number of parameters in use; a larger slot is reset to that
    // number after an error box.
    int slot = 1;
  };
  // Every field goes by reference, so whatever scparfix1 resets or fills in (defaults, a corrected
  // type or slot) can be read back from p after the call.
  static void call(param& p, int mode) {
    scparfix1(p.name, p.type, p.pfix, p.ipfix, p.value, p.slot, mode);
  }
};

TEST_F(CurvefixTest, NumberOfParametersByMode) {
  // Each case stores value with mode, then expects want both returned and stored; lines lists, in
  // order, the console lines of the error box, and an empty list means nothing may be printed.
  struct Case {
    int value, mode, want;
    const char* input;
    std::vector<std::string> lines;
  } cases[] = {
      {3, 5, 0, "", {}},
      {3, 1, 3, "", {}},
      {0, 1, 0, "", {}},
      {-1, 1, 4, "n\n\n",
       {" nparfixa =           -1", " Problem originated in :", " subroutine: scparfixnb",
        "   ===> reset nparfixa =      4"}},
      {5, 1, 4, "n\n\n", {"   ===> reset nparfixa =      4"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.value) + " mode " + std::to_string(k.mode));
    // nparfix starts at 2 in each case, so a stored 0, 3 or 4 can only have been written by the
    // call.
    pfixblock.nparfix = 2;
    // The scripted "n\n\n" answers the two prompts of the error box printed for -1 and for 5; the
    // silent cases get no input.
    qeltest::console con(k.input);
    int n = k.value;
    scparfixnb(n, k.mode);
    EXPECT_EQ(n, k.want);
    EXPECT_EQ(pfixblock.nparfix, k.want);
    if (k.lines.empty()) {
      EXPECT_EQ(con.out(), "");
    } else {
      EXPECT_TRUE(inorder(con.out(), k.lines)) << con.out();
    }
  }
  // Mode 3 takes the stored number.
  int n = 0;
  // The last case of the loop stored 4 (5 was reset to the maximum), so mode 3 must read 4 back
  // into n.
  scparfixnb(n, 3);
  EXPECT_EQ(n, 4);
}

TEST_F(CurvefixTest, NumberMenuOffersOneToFour) {
  // 0 passes the test at load, but the menu refuses it.
  qeltest::console con("10\n0\n\n3\n\n");
  int n = 0;
  scparfixnb(n, 2);
  // Only 3 is stored; the refused 0 leaves no trace in the record.
  EXPECT_EQ(pfixblock.nparfix, 3);
  const std::string out = con.out();
  EXPECT_TRUE(inorder(out, {" @ subroutine scparfixnb ", " -------------------------------------------",
                            "           CURVES FIXED PARAMETERS   ",
                            " -------------------------------------------",
                            " max nb of fixed params ..........      4",
                            " current nb of fixed params ....10      0",
                            " -------------------------------------------",
                            " EXIT ..........................99",
                            " current nb of fixed params ....10      3"}))
      << out;
  // The refusal of 0 is reported with a range message that contains this text.
  EXPECT_TRUE(has(out, "outside ["));
}

TEST_F(CurvefixTest, ValueFieldsAndCaptionByType) {
  struct Case {
    const char* what;
    const char* name;
    int type;
    float pfix;
    int ipfix;
    const char* value;
    float wantpfix;
    int wantipfix;
    const char* wantvalue;   // stored, 12 characters
    const char* wantinfo;    // stored, 17 characters
  } cases[] = {
      {"real", "dip", 1, 2.7f, 99, "", 2.7f, 2, " 2.700000", "dip = 2.700000"},
      {"negative real", "dip", 1, -2.7f, 99, "", -2.7f, -2, "-2.700000", "dip = -2.700000"},
      {"real beyond the integer range", "big", 1, 3e10f, 0, "", 3e10f, 2147483647, " 0.30E+11",
       "big = 0.30E+11"},
      {"integer", "count", 2, 9.f, 12345, "", 12345.f, 12345, "12345", "count = 12345"},
      {"integer too wide over a long text", "count", 2, 0.f, -123456789, "a rather long text",
       -123456789.f, -123456789, "999999999", "count = 999999999"},
      {"text", "fault", 3, 4.f, 5, "normal", 0.f, 0, "normal", "fault = normal"},
      {"name only", "azimuth", 0, 4.f, 5, "xyz", 0.f, 0, "---", "azimuth"},
      {"long caption cut", "parameter", 3, 0.f, 0, "a rather long text", 0.f, 0, "a rather lon",
       "parameter = a rat"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // With four parameters in use, slot 2 is valid, so no case runs into the slot-reset box.
    pfixblock.nparfix = 4;
    qeltest::console con("\n");
    param p;
    p.name = k.name;
    p.type = k.type;
    p.pfix = k.pfix;
    p.ipfix = k.ipfix;
    p.value = k.value;
    p.slot = 2;
    call(p, 1);
    EXPECT_FLOAT_EQ(p.pfix, k.wantpfix);
    EXPECT_EQ(p.ipfix, k.wantipfix);
    // The stored real equals what the caller's pfix became, for example 12345.f for the integer
    // case.
    EXPECT_EQ(pfixblock.pfix(2), p.pfix);
    EXPECT_EQ(pfixblock.ipfix(2), k.wantipfix);
    EXPECT_EQ(pfixblock.ipfixtype(2), k.type);
    // The stored name keeps the first five characters: "azimuth" becomes "azimu" and "parameter"
    // becomes "param".
    EXPECT_EQ(pfixblock.pfixname(2), std::string(k.name).substr(0, 5));
    EXPECT_EQ(pfixblock.pfixvalue(2), k.wantvalue);
    EXPECT_EQ(pfixblock.pfixinfo(2), k.wantinfo);
    EXPECT_EQ(pfixblock.pfixinfo(1), "");   // other slots untouched
  }
}

TEST_F(CurvefixTest, DefaultsAndRefusals) {
  // Defaults: "parameter", real, 0; the stored caption is cut to 17.
  pfixblock.nparfix = 1;
  {
    qeltest::console con;
    param p;
    p.slot = 1;
    // Mode 5 ignores the caller's empty fields and writes the defaults into both the caller's
    // variables and slot 1.
    call(p, 5);
    EXPECT_EQ(p.name.trim(), "parameter");
    EXPECT_EQ(pfixblock.pfixname(1), "param");
    EXPECT_EQ(pfixblock.ipfixtype(1), 1);
    EXPECT_EQ(pfixblock.ipfix(1), 0);
    EXPECT_EQ(pfixblock.pfixvalue(1), " 0.000000");
    // "parameter = 0.000000" has 20 characters and is stored cut to 17.
    EXPECT_EQ(pfixblock.pfixinfo(1), "parameter = 0.000");
    EXPECT_EQ(con.out(), "");
  }
  // A slot above the number in use: error box, the slot becomes the number.
  {
    qeltest::console con("n\n\n");
    param p;
    p.name = "x";
    p.type = 1;
    p.slot = 3;
    // The blocks below share pfixblock and run in order; with nparfix 1, slot 3 is too high.
    call(p, 1);
    EXPECT_EQ(p.slot, 1);
    EXPECT_TRUE(inorder(con.out(), {" ifix1 =            3", "   ===> reset ifix1 =      1"}))
        << con.out();
    EXPECT_EQ(pfixblock.pfixname(1), "x");
  }
  // A type outside 0..3: error box, name only.
  {
    qeltest::console con("n\n\n");
    param p;
    p.name = "y";
    p.type = 7;
    call(p, 1);
    // The corrected type comes back to the caller as 0, and the value text becomes "---" as for
    // any name-only parameter.
    EXPECT_EQ(p.type, 0);
    EXPECT_TRUE(has(con.out(), "   ===> reset ipfixtypea =      0"));
    EXPECT_EQ(pfixblock.pfixvalue(1), "---");
  }
  // No parameter in use: a warning and nothing stored.
  {
    pfixblock.nparfix = 0;
    qeltest::console con("\n");
    param p;
    p.name = "zzz";
    // With nparfix 0, the call prints a warning, waits for the one empty input line and stores
    // nothing.
    call(p, 1);
    EXPECT_TRUE(inorder(con.out(), {" nparfix =      0", " need to set nparfix > 1 first",
                                    " =====> NO ACTION"}))
        << con.out();
    // Slot 1 still holds "y" from the previous block, which proves this call stored nothing.
    EXPECT_EQ(pfixblock.pfixname(1), "y");
  }
}

TEST_F(CurvefixTest, ParameterMenu) {
  // Two parameters are in use and p edits slot 2; one p is reused through all the blocks below, so
  // each menu visit starts from what the previous one left.
  pfixblock.nparfix = 2;
  param p;
  p.slot = 2;
  {
    qeltest::console con;
    // Mode 5 first sets slot 2 to the defaults: "param", real, 0.
    call(p, 5);
  }
  // A name of 8 characters typed at code 10: the info line shows it whole;
  // after 99 the name is stored cut to 5 and the caption to 17.
  {
    // The script: code 10, the new name, then an empty line that leaves the menu.
    qeltest::console con("10\nlongname\n\n");
    call(p, 2);
    const std::string out = con.out();
    EXPECT_TRUE(inorder(out, {" @ subroutine scparfix   ", " -------------------------------------------",
                              "           CURVES FIXED PARAMETERS    ",
                              " -------------------------------------------",
                              " max nb of fixed params .........      4",
                              " current nb of fixed params .....      2",
                              " -------------------------------------------",
                              " Parameter to modify",
                              " -------------------------------------------",
                              " index  ..........................      2",
                              " name ..........................10 param     ",
                              " type ..........................20      1",
                              " real      value ...............30    0.000",
                              " integer   value .................      0",
                              " character value ................. " + std::string(" 0.000000") +
                                  std::string(26, ' '),
                              " info: param = 0.000000    ",
                              " -------------------------------------------",
                              " EXIT ..........................99",
                              " info: longname = 0.000000 "}))
        << out;
    EXPECT_EQ(pfixblock.pfixname(2), "longn");
    // "longname = 0.000000" has 19 characters; the stored caption is its first 17.
    EXPECT_EQ(pfixblock.pfixinfo(2), "longname = 0.0000");
  }
  // Code 40 on a real: refused. Code 30: a new value. Code 20 to text and
  // 99: type 3 keeps the real's value text; the next visit rebuilds the
  // caption from the stored value text.
  {
    // The script: 40, the refusal and its pause, 30 with 2.7, 20 with type 3, then an empty line
    // that leaves the menu.
    qeltest::console con("40\n\n30\n2.7\n20\n3\n\n");
    call(p, 2);
    const std::string out = con.out();
    EXPECT_TRUE(inorder(out, {" Wrong type of parameter", " =====> NO ACTION",
                              " info: longn = 2.700000    ", " Parameter type:",
                              " name only - no value ......0", " character..................3",
                              " character value ...............50  2.700000" + std::string(26, ' ')}))
        << out;
    EXPECT_EQ(pfixblock.ipfixtype(2), 3);
    // ipfix stays at 2, the integer taken from the real 2.7 before the type changed.
    EXPECT_EQ(pfixblock.ipfix(2), 2);
    EXPECT_EQ(pfixblock.pfixvalue(2), " 2.700000");
    // The caption drops the value text's leading blank: " 2.700000" gives "longn = 2.700000".
    EXPECT_EQ(pfixblock.pfixinfo(2), "longn = 2.700000");
  }
  {
    // Code 50 sets the text of a type-3 parameter; the info line printed on entry still shows the
    // caption built from the previous value.
    qeltest::console con("50\nsteep\n\n");
    call(p, 2);
    EXPECT_TRUE(has(con.out(), " info: longn = 2.700000    ")) << con.out();
    EXPECT_EQ(pfixblock.pfixvalue(2), "steep");
    // After a text value is entered, both numbers are zero.
    EXPECT_EQ(pfixblock.pfix(2), 0.f);
    EXPECT_EQ(pfixblock.ipfix(2), 0);
    EXPECT_EQ(pfixblock.pfixinfo(2), "longn = steep");
  }
  // Code 10 on a name-only parameter resets the values.
  {
    // The script: 20 and 0 make the parameter name only, then 10 renames it "strike", then an
    // empty line leaves the menu.
    qeltest::console con("20\n0\n10\nstrike\n\n");
    call(p, 2);
    EXPECT_EQ(pfixblock.ipfixtype(2), 0);
    EXPECT_EQ(pfixblock.pfixvalue(2), "---");
    // A name-only caption is the bare name, without " = ".
    EXPECT_EQ(pfixblock.pfixinfo(2), "strike");
    EXPECT_TRUE(inorder(con.out(), {" real      value .................    0.000",
                                    " integer   value .................      0",
                                    " character value ................. ---" + std::string(32, ' ')}))
        << con.out();
  }
}

}  // namespace
}  // namespace qel
