// Value prompts, yes/no questions and the older prompts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "general/dialogue.h"
#include "general/prompts.h"
#include "system/stop.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::countsub;
using qeltest::has;
using qeltest::runstopped;

namespace {
// This dotted line opens and closes each question while level 2 is on.
const std::string dots = " " + std::string(42, '.');



// Runs one integer prompt with default 99 on the input given.
int askint(const std::string& input, std::string* out = nullptr) {
  // Each call starts from the start-up console state, so level settings made by an earlier test do
  // not carry over.
  qeltest::resetconsole();
  console con(input);
  // The -1 is replaced by the answer or by the default 99.
  int iv = -1;
  inintegdef(iv, "  value  ", 99);
  if (out) *out = con.out();
  return iv;
}
}  // namespace

TEST(ValuePrompts, IntegerDialogue) {
  std::string out;
  EXPECT_EQ(askint("\n", &out), 99);
  EXPECT_EQ(out, dots + "\n Enter value\n or return for default value\n Default =           99\n"
                        " New value =            99\n" + dots + "\n");
}

TEST(ValuePrompts, IntegerAnswers) {
  struct row { const char* input; int want; };
  // A leading blank takes the default, only the first number of "5 7" or "5,7" is read, a leading
  // tab is skipped, and "abc", "1.5", ",5" and "/" are unreadable, so each is followed by the
  // pause and a retry. The 21-character answer reads as 0 while the 20-character one reads as 5,
  // which fits reading only the first 20 characters.
  const row rows[] = {{"150\n", 150},  {" 5\n", 99},  {"5 7\n", 5},    {"5,7\n", 5},
                      {"-3\n", -3},    {"\t7\n", 7},  {"000000000000000000005\n", 0},
                      {"00000000000000000005\n", 5}, {"abc\n\n12\n", 12}, {"1.5\n\n8\n", 8},
                      {",5\n\n4\n", 4}, {"/\n\n4\n", 4}};
  for (const auto& r : rows) EXPECT_EQ(askint(r.input), r.want) << r.input;
}

TEST(ValuePrompts, UnreadableAnswerRetries) {
  std::string out;
  EXPECT_EQ(askint("abc\n\n3\n", &out), 3);
  EXPECT_TRUE(has(out, "subroutine inintegdef "));
  EXPECT_TRUE(has(out, " could not read value\n ==> RETRYING\n ===> HIT RETURN TO CONTINUE\n"));
  EXPECT_EQ(countsub(out, " Enter value\n"), 2);
  // Three dotted lines: the opening one, the one that starts the question again after the error,
  // and the closing one.
  EXPECT_EQ(countsub(out, dots), 3);   // the question again from its dotted line
}

// With level 2 off, the dotted lines, the return hint and the default line are gone, while the
// question, the range line and the echo remain.
TEST(ValuePrompts, LevelTwoOff) {
  qeltest::resetconsole();
  iocom.lwito(2) = false;
  // The empty line takes the default 3 at the first prompt, and 7 answers the second.
  console con("\n7\n");
  int iv = 0;
  inintegdef(iv, "n", 3);
  EXPECT_EQ(con.out(), " Enter n\n New value =             3\n");
  con.clear();
  inintegvindef(iv, "n", 3, 1, 100);
  EXPECT_EQ(con.out(), " Enter n\n inside  [1,100]\n New value =             7\n");
  qeltest::resetconsole();
}

TEST(ValuePrompts, IntegerRange) {
  qeltest::resetconsole();
  // 6 is refused with a box whose pause takes the empty line, and 5 is accepted, so the upper
  // bound counts as inside.
  console con("6\n\n5\n");
  int iv = 0;
  inintegvindef(iv, "k", 0, -5, 5);
  EXPECT_EQ(iv, 5);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " Enter k\n inside  [-5,5]\n or return"));
  EXPECT_TRUE(has(out, "subroutine inintegvind "));
  EXPECT_TRUE(has(out, " k =            6\n outside [-5,5]\n"));
  EXPECT_TRUE(has(out, " New value =             5\n"));
}

TEST(ValuePrompts, DefaultOutsideTheRangeIsRefused) {
  qeltest::resetconsole();
  // Each empty answer takes the default 9, which lies outside [1,3] and is refused, and the next
  // empty line is that refusal's pause; two refusals thus use four lines before 2 is read.
  console con("\n\n\n\n2\n");
  int iv = 0;
  inintegvindef(iv, "k", 9, 1, 3);
  EXPECT_EQ(iv, 2);
  EXPECT_EQ(countsub(con.out(), " outside [1,3]\n"), 2);
}

TEST(ValuePrompts, NoDefaultPassesOverEmptyLines) {
  qeltest::resetconsole();
  // The empty and blank lines are passed over without asking again, and only 4 is read from "4 5".
  console con("\n\n  \n4 5\n0\n\n2\n");
  int iv = 0;
  ininteg1(iv, "k");
  EXPECT_EQ(iv, 4);
  EXPECT_EQ(countsub(con.out(), "Enter k"), 1);
  inintegvin1(iv, "k", 1, 2);   // the empty line is the refusal's pause
  EXPECT_EQ(iv, 2);
  EXPECT_TRUE(has(con.out(), " k =            0\n outside [1,2]\n"));
  EXPECT_FALSE(has(con.out(), "Default"));
}

// The first empty line takes 0.5 and 2.5e1 reads as 25; at the ranged prompt, "nan" is unreadable,
// 1.5 lies outside [0,1] and 1 equals the upper bound and is taken, each refusal followed by its
// pause.
TEST(ValuePrompts, Reals) {
  qeltest::resetconsole();
  console con("\n2.5e1\nnan\n\n1.5\n\n1\n");
  float v = 0.f;
  inrealdef(v, "r", 0.5f);
  EXPECT_EQ(v, 0.5f);
  // The unranged prompt shows the default and the echo with six decimals, while the ranged prompt
  // below shows the bounds and the default with three.
  EXPECT_TRUE(has(con.out(), " Default = 0.500000    \n New value =  0.500000    \n"));
  inrealdef(v, "r", 0.5f);
  EXPECT_EQ(v, 25.f);
  v = 0.5f;
  con.clear();
  inrealvindef(v, "r", v, 0.f, 1.f);   // NaN unreadable, 1.5 refused, 1 taken
  EXPECT_EQ(v, 1.f);
  const std::string out = con.out();
  EXPECT_TRUE(has(out, " Enter r\n inside  [ 0.000, 1.000]\n or return for default value\n"
                       " Default =  0.500\n"));
  EXPECT_TRUE(has(out, " could not read r\n"));
  EXPECT_TRUE(has(out, "subroutine inrealvinde "));
  EXPECT_TRUE(has(out, " r =  1.50000    \n outside [ 0.000, 1.000]\n"));
  EXPECT_TRUE(has(out, " New value =   1.00000    \n"));
}

TEST(ValuePrompts, RealBoundLayouts) {
  struct row { float vmin, vmax, vdef; const char* range; const char* deflt; };
  // These rows fix how the range and the default are laid out as the bounds grow; 10000 and 1e12
  // do not fit their fields and print as asterisks, while 5e6 gets a wider field.
  const row rows[] = {
      {0.f, 1.f, 0.5f, "[ 0.000, 1.000]", " 0.500"},
      {-50.f, 50.f, 1.f, "[-50.000, 50.000]", "  1.000"},
      {0.f, 500.f, 1.f, "[   0.00, 500.00]", "   1.00"},
      {0.02f, 1000.f, 0.3f, "[      0.0,1000.00]", "             0.3    "},
      {0.f, 10000.f, 1.f, "[      0.0,*******]", "              1.    "},
      {0.f, 5e6f, 1.f, "[          0.0,  5000000.0]", "              1.    "},
      {0.f, 1e12f, 1.f, "[              0.    ,***************]", "              1.    "},
  };
  for (const auto& r : rows) {
    qeltest::resetconsole();
    console con("\n");
    float v = r.vdef;
    inrealvindef(v, "r", v, r.vmin, r.vmax);
    EXPECT_TRUE(has(con.out(), std::string(" inside  ") + r.range + "\n")) << con.out();
    EXPECT_TRUE(has(con.out(), std::string(" Default = ") + r.deflt + "\n")) << con.out();
  }
}

TEST(ValuePrompts, Texts) {
  qeltest::resetconsole();
  // The first empty answer takes the default, "  my file  " starts with a blank and so also takes
  // it, "name with blanks" is cut to the 12 characters of t, and the final empty line answers
  // inchar1.
  console con("\n  my file  \nname with blanks\n\n");
  ftext<12> t;
  inchardef(t, "file", "  data.txt");
  // The default keeps its leading blanks and is padded with blanks to 12 characters.
  EXPECT_EQ(t.str(), "  data.txt  ");
  EXPECT_TRUE(has(con.out(), " Default = data.txt\n ichar =  32 => use default value\n"
                             " New value =   data.txt  \n"));
  con.clear();
  inchardef(t, "file", "x");   // a leading blank takes the default
  EXPECT_EQ(t.trim(), "x");
  inchardef(t, "file", "x");
  EXPECT_EQ(t.str(), "name with bl");
  con.clear();
  t = "old";
  inchar1(t, "title");
  // inchar1 has no default, so an empty answer blanks the text rather than keeping "old".
  EXPECT_EQ(t.str(), std::string(12, ' '));
  EXPECT_EQ(con.out(), dots + "\n Enter title\n New value = " + std::string(12, ' ') + "\n" + dots + "\n");
}

TEST(YesNo, Answers) {
  struct row { const char* input; bool def; bool want; };
  // yes, Y and 1 give true; no, N and 0 give false; an empty answer, or one that starts with a
  // blank, takes the default.
  const row rows[] = {{"yes\n", false, true}, {"Y\n", false, true}, {"1\n", false, true},
                      {"no\n", true, false},  {"N\n", true, false}, {"0\n", true, false},
                      {"\n", true, true},     {" n\n", true, true}, {"\n", false, false}};
  for (const auto& r : rows) {
    qeltest::resetconsole();
    console con(r.input);
    bool l = !r.want;
    inlogicdef(l, "close output file   ", r.def);
    EXPECT_EQ(l, r.want) << r.input;
  }
}

TEST(YesNo, Dialogue) {
  qeltest::resetconsole();
  // h shows the help and asks again, x is refused with an error box, the first empty line answers
  // its pause, and the last one takes the default No.
  console con("h\nx\n\n\n");
  bool l = true;
  inlogicdef(l, "close output file   ", false);
  EXPECT_FALSE(l);
  const std::string out = con.out();
  const std::string ask = dots + "\n close output file ?\n Enter (0/1)(n/y)(N/Y)\n"
                          " or return for default value or h for help\n Default = No \n";
  EXPECT_EQ(out.substr(0, ask.size()), ask);
  // The question is printed three times: at the start, after the help and after the error.
  EXPECT_EQ(countsub(out, ask), 3);
  EXPECT_EQ(countsub(out, " @ subroutine inlogicdef \n"), 2);   // help, then again after the error
  EXPECT_EQ(countsub(out, " get help      h or H         \n"), 2);
  EXPECT_TRUE(has(out, " incorrect answer: x\n ==> WILL ASK QUESTION AGAIN\n"));
  EXPECT_EQ(countsub(out, "subroutine inlogicdef  "), 1);   // one error box
  EXPECT_TRUE(has(out, " New value =  No \n" + dots + "\n"));
}

TEST(YesNo, LevelTwoOff) {
  qeltest::resetconsole();
  iocom.lwito(2) = false;
  // With level 2 off, the yes/no prompt prints only the question and the echo.
  console con("y\n");
  bool l = false;
  inlogicdef(l, "go", false);
  EXPECT_EQ(con.out(), " go ?\n New value =  Yes\n");
  con.clear();
  // 2 is not an accepted answer, the next empty line is the box's pause, and the last one takes
  // the default Yes.
  con.feed("2\n\n\n");
  inlogicdef2(l, "STOP", true, 5, 6);   // every line at every level, dots once
  EXPECT_TRUE(l);
  const std::string out = con.out();
  // The Default line is printed twice because the question is asked again, yet only two dotted
  // lines appear, so the repeated question is not framed again.
  EXPECT_EQ(countsub(out, dots), 2);
  EXPECT_EQ(countsub(out, " Default = Yes\n"), 2);
  EXPECT_TRUE(has(out, "subroutine inlogicdef2"));
  EXPECT_TRUE(has(out, " New value =  Yes\n" + dots + "\n"));
  qeltest::resetconsole();
}

// With level 2 off, the older integer prompt still prints its dotted lines and prints no New value
// echo.
TEST(OlderPrompts, IntegerWithoutEcho) {
  qeltest::resetconsole();
  iocom.lwito(2) = false;
  // The first empty line takes the default 12; in the second call abc is refused, the empty line
  // is the pause and 4 is read.
  console con("\nabc\n\n4\n");
  int iv = 0;
  inintegdefnp(iv, "number of points   ", 12);
  EXPECT_EQ(iv, 12);
  EXPECT_EQ(con.out(), dots + "\n Enter number of points   \n or return for default value\n"
                              " Default =           12\n" + dots + "\n");
  con.clear();
  inintegdefnp(iv, "n", 12);
  EXPECT_EQ(iv, 4);
  const std::string out = con.out();
  EXPECT_EQ(countsub(out, dots), 2);
  EXPECT_EQ(countsub(out, " Enter n\n"), 2);
  EXPECT_TRUE(has(out, " could not read n\n              RETRYING              \n"));
  EXPECT_TRUE(has(out, " OUTDATED    errortail0\n"));
  EXPECT_TRUE(has(out, "HIT RETURN"));
  qeltest::resetconsole();
}

TEST(OlderPrompts, CurrentValueAndBoxWithoutPause) {
  qeltest::resetconsole();
  const std::string colons = " " + std::string(35, ':');
  // The older ininteg frames the question with colon lines and shows the current value instead of
  // a default, and in the expected output its error box prints no pause prompt.
  console con("abc\n\n7\n");
  int iv = 3;
  ininteg(iv, "count", 5, 6);
  EXPECT_EQ(iv, 7);
  const std::string stars = " " + std::string(35, '*');
  EXPECT_EQ(con.out(), colons + "\n Enter count\n Current   =            3\n" + stars +
                           "\n *              ERROR              *\n" + stars +
                           "\n           could not read           \n" + " " + std::string(30, ' ') +
                           "count\n              RETRYING              \n" + stars + "\n" + colons +
                           "\n Enter count\n Current   =            3\n New value =            7\n" +
                           colons + "\n");
  con.clear();
  con.feed("\n");
  ftext<6> t("abc");
  // An empty answer to the older text prompt gives blanks, not the current "abc".
  inchar(t, "name", 5, 6);
  EXPECT_EQ(t.str(), "      ");
  EXPECT_TRUE(has(con.out(), " Current   = abc   \n New value =       \n"));
  con.clear();
  con.feed("1\n");
  float v = 2.5f;
  inreal(v, "r", 5, 6);
  // The current real is shown with six decimals, and 1e8 does not fit its field and prints as
  // asterisks.
  EXPECT_TRUE(has(con.out(), " Current   =        2.500000\n"));
  con.clear();
  con.feed("1\n");
  v = 1e8f;
  inreal(v, "r", 5, 6);
  EXPECT_TRUE(has(con.out(), " Current   = ***************\n"));
}

// Each prompt, whether given no input at all or an answer that needs one more line, prints the
// end-of-keyboard notice and throws runstopped with status 1.
TEST(EndOfInput, EveryPromptStopsOnAnExhaustedKeyboard) {
  ftext<10> t;
  float v = 0.f;
  int iv = 0;
  bool l = false;
  // Each prompt with no input, and with an answer that leads to a pause or to
  // further lines that never come.
  struct row { std::function<void()> ask; const char* more; };
  const row rows[] = {
      {[&] { inintegdef(iv, "n", 1); }, "abc\n"},
      {[&] { ininteg1(iv, "n"); }, "\n\n"},
      {[&] { inintegvindef(iv, "n", 1, 0, 2); }, "7\n"},
      {[&] { inintegvin1(iv, "n", 0, 2); }, "7\n"},
      {[&] { inrealdef(v, "r", 1.f); }, "x\n"},
      {[&] { inrealvindef(v, "r", 1.f, 0.f, 2.f); }, "3\n"},
      {[&] { inchardef(t, "t", "d"); }, ""},
      {[&] { inchar1(t, "t"); }, ""},
      {[&] { inlogicdef(l, "q", true); }, "h\n"},
      {[&] { inlogicdef2(l, "q", true, 5, 6); }, "x\n"},
      {[&] { inintegdefnp(iv, "n", 1); }, "abc\n"},
      {[&] { inreal(v, "r", 5, 6); }, "abc\n\n"},
      {[&] { ininteg(iv, "n", 5, 6); }, "1.5\n"},
      {[&] { inchar(t, "t", 5, 6); }, ""},
  };
  for (const auto& r : rows) {
    // The empty string runs each prompt on no input, and r.more runs it on input that ends after a
    // refusal, a help request or a passed-over line; for the text prompts more is empty, so both
    // runs are the same.
    for (const char* input : {"", r.more}) {
      qeltest::resetconsole();
      console con(input);
      int status = -1;
      try {
        r.ask();
      } catch (const runstopped& s) {
        status = s.status;
      }
      EXPECT_EQ(status, 1) << '"' << input << "\"\n" << con.out();
      EXPECT_TRUE(has(con.out(), "END OF KEYBOARD INPUT"));
    }
  }
}

TEST(EndOfInput, CommandFileEndAsksAgainFromTheKeyboard) {
  qeltest::tempdir dir;
  qeltest::resetconsole();
  console con("8\n");
  // The command file holds only an empty line and is read on unit 15 with level 2 off.
  ASSERT_TRUE(qeltest::usecmdfile(dir.file("cmd"), "\n"));
  int iv = 0;
  ininteg1(iv, "k");   // the file holds only an empty line, then ends
  EXPECT_EQ(iv, 8);
  // When the file ends, input returns to unit 5, command mode is cleared, and the question is
  // asked again from the keyboard, this time between dotted lines.
  EXPECT_EQ(iocom.iti, 5);
  EXPECT_FALSE(iocom.locom);
  EXPECT_EQ(con.out(), " Enter k\n" + dots + "\n Enter k\n New value =             8\n" + dots + "\n");
}

namespace {
// A prompt on an exhausted keyboard, with the real exit of the process.
void promptonemptykeyboard() {
  qeltest::resetconsole();
  console con("");
  // Without the exit handler, the end of input ends the process instead of throwing runstopped.
  sys::setexithandler(nullptr);
  int iv = 0;
  inintegdef(iv, "n", 1);
}
}  // namespace

TEST(EndOfInputDeathTest, TheProcessEndsWithAFailureStatus) {
  // The threadsafe style makes the death test's child process run the test program afresh rather
  // than fork the running one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(promptonemptykeyboard(), testing::ExitedWithCode(1), "");
}

// A NaN default fails the range test, so the empty answer is refused and NaN is echoed; the next
// empty line is the pause, and 0.5 is then taken.
TEST(ValuePrompts, DefaultThatIsNotANumberIsRefused) {
  qeltest::resetconsole();
  console con("\n\n0.5\n");
  float v = std::nanf("");
  inrealvindef(v, "r", v, 0.f, 1.f);
  EXPECT_EQ(v, 0.5f);
  EXPECT_TRUE(has(con.out(), " r =          NaN\n outside [ 0.000, 1.000]\n"));
}
