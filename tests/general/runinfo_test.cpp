// Run information, its lines, the input-file record and the system texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "general/console.h"
#include "general/runinfo.h"
#include "support/testsupport.h"
#include "system/units.h"

using namespace qel;
using qeltest::console;

namespace {
// Fixes the run clock through SOURCE_DATE_EPOCH while smaininfo records the main program, then
// removes the variable so no later test sees the fixed clock; the tests below expect the run date
// and time of this fixed moment.
void record() {
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);   // 2023-11-14 22:13:20 UTC
  smaininfo({"qel", "33.7", "31-05-2010"}, 0);
  unsetenv("SOURCE_DATE_EPOCH");
}
}  // namespace

// Slot 1 of runinfocom holds the main program: its name padded with blanks to 11 characters,
// version and date as given, and the run date and time split into a 10- and an 8-character text.
TEST(Runinfo, MainProgramRecordsItselfAndTheRun) {
  record();
  EXPECT_EQ(runinfocom.pname(1).str(), "qel        ");
  EXPECT_EQ(runinfocom.pversion(1).str(), "33.7");
  EXPECT_EQ(runinfocom.pdate(1).str(), "31-05-2010");
  EXPECT_EQ(runinfocom.date10.str(), "2023-11-14");
  EXPECT_EQ(runinfocom.time8.str(), "22:13:20");
  EXPECT_EQ(runinfocom.usnam.str(), "Windows us");   // cut to its 10 characters
  EXPECT_EQ(runinfocom.hnam.str(), "WindowsOS-ix86           ");
}

TEST(Runinfo, RunLines) {
  record();
  // ssubinfo fills slot 2 of the same table, so record() must run first for slot 1 and the run
  // line to exist.
  ssubinfo({"fsxsttanalyse", "2.1", "01-02-2009"}, 7, 0);
  EXPECT_EQ(runinfocom.pname(2).str(), "fsxsttanaly");   // the first 11 characters
  // Runline kinds 1 to 3 give the main program, subroutine and run lines; trim only drops trailing
  // blanks for the comparison.
  EXPECT_EQ(runline(1).trim(), "Main program qel v33.7 on 31-05-2010");
  // A 3-character version keeps its blank: two blanks before "on".
  EXPECT_EQ(runline(2).trim(), "Subroutine fsxsttanaly v2.1  on 01-02-2009");
  EXPECT_EQ(runline(3).trim(), "Run on WindowsOS-ix86 on 2023-11-14 at 22:13:20");
  // The command goes into a 4-character field: 300 fits behind one blank, while 12345 needs five
  // digits and is shown as four stars.
  EXPECT_EQ(runline(4, 300).trim(), "Command =  300");
  EXPECT_EQ(runline(4, 12345).trim(), "Command = ****");

  // The console is cleared after initsio so that only what writeruninfo0 writes is compared; the
  // two program lines come out with a lower-case first word, the run line unchanged.
  console con;
  initsio();
  con.clear();
  writeruninfo0(sys::stdout_unit, 0);
  EXPECT_EQ(con.out(),
            " main program qel v33.7 on 31-05-2010\n"
            " subroutine fsxsttanaly v2.1  on 01-02-2009\n"
            " Run on WindowsOS-ix86 on 2023-11-14 at 22:13:20\n");
}

TEST(Runinfo, DataLinesAreCutAtSixtyCharacters) {
  std::string fits(53, 't');     // "Title: " + 53 = 60
  std::string over(54, 't');
  EXPECT_EQ(dataline(3, "", "", "", fits, 0, 0).str(), "Title: " + fits);
  // Fifty-four characters give a 61-character line, which is cut back to the same 60 characters as
  // the fitting title.
  EXPECT_EQ(dataline(3, "", "", "", over, 0, 0).str(), "Title: " + fits);
  // The first argument picks the line: 1 data type, 2 file name, 3 title, 4 count; kind 4 with
  // datum number 0 gives the total alone, otherwise the "Data nb k from total of n" form.
  EXPECT_EQ(dataline(1, "FAULT     ", "FAULT+SLIP   ", "", "", 0, 0).trim(), "FAULT data type: FAULT+SLIP");
  EXPECT_EQ(dataline(2, "", "", "ab.txt   ", "", 0, 0).trim(), "File name: ab.txt");
  EXPECT_EQ(dataline(4, "", "", "", "", 0, 120).trim(), "Number of data: 120");
  EXPECT_EQ(dataline(4, "", "", "", "", 5, 120).trim(), "Data nb 5 from total of 120");
  EXPECT_EQ(datumline(0, 3).trim(), "Data nb 0 from total of 3");   // whatever its number
}

TEST(Runinfo, InputFileIndexAboveOneIsReset) {
  // One blank input line is supplied for any prompt the warning raises; kinf 3 above minf 1 is
  // reset to 1, and the name is cut to its first 40 characters.
  console con("\n");
  initsio();
  con.clear();
  int kinf = 3;
  sinfinfo("a-very-long-input-file-name-of-more-than-forty-characters.txt", "fault data", kinf, 0);
  EXPECT_EQ(kinf, 1);
  EXPECT_EQ(fiocom.infnam(1).str(), "a-very-long-input-file-name-of-more-than");
  EXPECT_EQ(fiocom.infexpl(1).trim(), "fault data");
  std::string out = con.out();
  EXPECT_NE(out.find(" ##  file index =            3 > minf =            1\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" ##  ===> reset file index =            1\n"), std::string::npos) << out;
  EXPECT_NE(out.find("WARNING"), std::string::npos);
}

TEST(Runinfo, SystemTexts) {
  setenv("SOURCE_DATE_EPOCH", "946684799", 1);   // 1999-12-31 23:59:59 UTC
  ftext<8> t;
  ftext<10> d;
  // Both texts come from the clock fixed just above; the variable is removed before the checks so
  // a failing check cannot leave it set.
  c8time(t);
  c10date(d);
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(t.str(), "23:59:59");
  EXPECT_EQ(d.str(), "1999-12-31");
  ftext<4> h;
  // A 4-character text keeps only the first 4 characters of the host name.
  hostname(h);
  EXPECT_EQ(h.str(), "Wind");
  ftext<20> u;
  username(u);
  EXPECT_EQ(u.trim(), "Windows user");
}
