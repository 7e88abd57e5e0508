// Warning and error boxes, their pause, and the outcomes of severe errors.
#include <gtest/gtest.h>

#include "general/boxes.h"
#include "general/console.h"
#include "general/dialogue.h"
#include "general/outcomes.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;
using qeltest::lines;
using qeltest::countsub;
using qeltest::has;
using qeltest::runstopped;

namespace {
// Warning boxes are framed by 43 slashes and error boxes by 43 stars, each after one blank.
const std::string slashes = " " + std::string(43, '/');
const std::string stars = " " + std::string(43, '*');

}  // namespace

TEST(Boxes, WarningBoxLayout) {
  // resetconsole runs before each console is made, so settings changed by earlier tests do not
  // reach this box.
  qeltest::resetconsole();
  console con("\n");
  // The name field holds 17 characters: this name fits exactly, while the 18-character name of the
  // error box is cut to its first 17.
  warninghead({"abcdefghijklmnopq", "1.0", "01-01-2000"});   // 17 characters: whole
  wito({"message"});
  warningtail00();
  // The pause line sits between the message and the closing frame, and the single empty keyboard
  // line answers it.
  EXPECT_EQ(con.out(), slashes + "\n"
                       " ///        subroutine abcdefghijklmnopq ///\n"
                       " ///               WARNING               ///\n" +
                           slashes + "\n message\n ===> HIT RETURN TO CONTINUE\n" + slashes + "\n");
}

TEST(Boxes, ErrorBoxLayout) {
  qeltest::resetconsole();
  console con("\n");
  errorhead({"abcdefghijklmnopqr", "1.0", "01-01-2000"});   // 18 characters: cut
  errortail00();
  // The blank rows of an error box are " *** ", 35 blanks and " ***", the same width as the name
  // and title rows.
  const std::string empty = " *** " + std::string(35, ' ') + " ***";
  EXPECT_EQ(con.out(), stars + "\n" + stars + "\n" + empty +
                           "\n ***        subroutine abcdefghijklmnopq ***\n" + empty +
                           "\n ***                ERROR                ***\n" + empty + "\n" +
                           stars + "\n" + stars + "\n ===> HIT RETURN TO CONTINUE\n" + stars + "\n");
}

TEST(Boxes, NoPauseWhenSwitchedOff) {
  qeltest::resetconsole();
  // With lcrerr off the tails print only their closing frames and read nothing, so an empty
  // keyboard does not stop the run.
  iocom.lcrerr = false;
  console con("");
  warningtail00();
  errortail00();
  EXPECT_EQ(con.out(), slashes + "\n" + stars + "\n");
  // lcrerr is shared state, so it is switched back on for later tests.
  iocom.lcrerr = true;
}

TEST(Boxes, PauseReadsTheKeyboardDuringACommandFile) {
  qeltest::resetconsole();
  qeltest::tempdir dir;
  console con("\n");
  // With a command file open on unit 15 the pause still reads the keyboard and says commands
  // resume; the file's "42" must remain the next answer read from iti.
  ASSERT_TRUE(qeltest::usecmdfile(dir.file("cmd"), "42\n"));
  warningtail00();
  EXPECT_EQ(con.out(), " ===> HIT RETURN TO RESUME COMMANDS\n" + slashes + "\n");
  std::string line;
  EXPECT_EQ(readanswer(iocom.iti, line), ansread::ok);
  EXPECT_EQ(line, "42");   // the command file's line is not consumed
  // The command file is closed and the console reset so that later tests start from the keyboard.
  sys::uclose(15);
  qeltest::resetconsole();
}

TEST(Boxes, PauseOnExhaustedKeyboardStops) {
  qeltest::resetconsole();
  console con("");
  EXPECT_THROW(errortail00(), runstopped);
}

TEST(Boxes, OutdatedTailFunnel) {
  qeltest::resetconsole();
  console con("\n");
  // errortail0 prints 17 lines: a funnel of '@' rows with OUTDATED and its own name, a full 24-'@'
  // row at index 14, and the star frame last.
  errortail0(0);
  auto l = lines(con.out());
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[0], " " + std::string(24, '@'));
  EXPECT_EQ(l[1], "   " + std::string(20, '@') + "  ");
  EXPECT_EQ(l[5], " " + std::string(10, ' ') + "@@@@" + std::string(10, ' '));
  EXPECT_EQ(l[7], " OUTDATED    errortail0");
  EXPECT_EQ(l[14], " " + std::string(24, '@'));
  EXPECT_EQ(l[16], stars);
}

TEST(Outcomes, SadFaceFrame) {
  qeltest::resetconsole();
  console con;
  sorryface();
  auto l = lines(con.out());
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l.front(), " ");
  EXPECT_EQ(l.back(), " ");
  for (int i = 1; i <= 18; ++i) {
    ASSERT_EQ(l[i].size(), 45u);
    EXPECT_EQ(l[i].substr(0, 5), "     ");
    EXPECT_EQ(l[i].substr(41), "    ");
  }
}

// Per level: the heading and default of the stop question, the message after answering no, and
// whether the sad face is drawn; level 0 defaults to no, levels 1 and 2 to yes.
TEST(Outcomes, ErrorTailQuestionByLevel) {
  struct row {
    int level;
    const char* answer;
    const char* head;
    const char* deflt;
    const char* resumed;
  };
  const row rows[] = {
      {0, "n\n", "RECOVERABLE ERROR ====> CAN RESUME EXECUTION", "Default = No ", "RESUMING EXECUTION"},
      {1, "n\n", "UNRECOVERABLE ERROR =====> QUITTING ADVISED", "Default = Yes",
       "ENTERING THE TWILIGHT ZONE OF COMPUTING !"},
      {2, "n\n", "UNRECOVERABLE ERROR =====> QUITTING ADVISED", "Default = Yes", "RESUMING EXECUTION"},
  };
  for (const auto& r : rows) {
    qeltest::resetconsole();
    // lcrerr is switched off to show that this tail still pauses exactly once.
    iocom.lcrerr = false;   // the outcome tail pauses whatever lcrerr says
    console con(std::string(r.answer) + "\n");
    errortail01(r.level);
    const std::string out = con.out();
    EXPECT_NE(out.find(r.head), std::string::npos) << r.level;
    EXPECT_NE(out.find(r.deflt), std::string::npos) << r.level;
    EXPECT_NE(out.find(r.resumed), std::string::npos) << r.level;
    EXPECT_EQ(countsub(out, "HIT RETURN TO CONTINUE"), 1) << r.level;
    // Only level 1 adds the questionable-validity line after a no; level 2 resumes with the plain
    // message.
    EXPECT_EQ(countsub(out, "THE VALIDITY OF WHAT FOLLOWS"), r.level == 1 ? 1 : 0);
    // The sad face is recognised by 17 blanks and then 12 '&', and must appear at levels 1 and 2
    // only.
    const bool face = out.find("     " + std::string(12, ' ') + std::string(12, '&')) != std::string::npos;
    EXPECT_EQ(face, r.level != 0) << r.level;
  }
  iocom.lcrerr = true;
}

TEST(Outcomes, ErrorTailStopEndsTheRun) {
  qeltest::resetconsole();
  // An empty answer takes the default yes at level 1, so the stop message is printed just before
  // the star frame.
  console con("\n");   // the default at level 1 is yes
  EXPECT_THROW(errortail01(1), runstopped);
  EXPECT_NE(con.out().find(" EXECUTION STOPPED AFTER ERROR\n" + stars), std::string::npos);
}

TEST(Outcomes, ErrorStopLevels) {
  qeltest::resetconsole();
  {
    console con("\n");
    // At level 0 an empty answer resumes and "n" stops; no pause follows the answer.
    errorstop(0);   // default yes: resume
    EXPECT_NE(con.out().find("RESUMING EXECUTION"), std::string::npos);
    EXPECT_EQ(con.out().find("HIT RETURN"), std::string::npos);
  }
  {
    console con("n\n");
    EXPECT_THROW(errorstop(0), runstopped);
    EXPECT_NE(con.out().find(" EXECUTION STOPPED BY USER\n AFTER RECOVERABLE ERROR\n"), std::string::npos);
  }
  {
    console con("n\n");
    // At level 1 "n" resumes with the questionable-validity warning, and "y" stops with the advice
    // about copying the information.
    errorstop(1);
    EXPECT_NE(con.out().find(" THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE\n RESUMING EXECUTION\n"),
              std::string::npos);
  }
  {
    console con("y\n");
    EXPECT_THROW(errorstop(1), runstopped);
    EXPECT_NE(con.out().find(" AFTER UNRECOVERABLE ERROR\n Copying the above information\n"),
              std::string::npos);
  }
  {
    // Level 2 stops without asking, so the empty keyboard is never read.
    console con("");   // fatal: no question asked
    EXPECT_THROW(errorstop(2), runstopped);
    EXPECT_NE(con.out().find(" EXECUTION STOPPED BY PROGRAM\n"), std::string::npos);
    EXPECT_EQ(con.out().find("STOP ?"), std::string::npos);
  }
  // Levels 3 and -1 print nothing and return.
  for (int level : {3, -1}) {
    console con("");
    errorstop(level);
    EXPECT_EQ(con.out(), "");
  }
}

TEST(Outcomes, QuestionAnsweredAtTheKeyboardDuringACommandFile) {
  qeltest::resetconsole();
  qeltest::tempdir dir;
  console con("n\n");
  // The file answers "y", but the question is read from the keyboard, whose "n" makes level 1
  // resume; the file's line is left for the next read.
  ASSERT_TRUE(qeltest::usecmdfile(dir.file("cmd"), "y\n"));
  errorstop(1);   // the keyboard says no: resumes
  EXPECT_NE(con.out().find(" Default = Yes"), std::string::npos);   // shown whatever level 2 says
  std::string line;
  EXPECT_EQ(readanswer(iocom.iti, line), ansread::ok);
  EXPECT_EQ(line, "y");
  sys::uclose(15);
  qeltest::resetconsole();
}
