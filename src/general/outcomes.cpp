// Outcomes of severe errors: the stop-or-resume questions, asked at the
// keyboard on the error units whatever the output levels, and the sad face.
#include "general/outcomes.h"

#include "general/boxes.h"
#include "general/console.h"
#include "general/prompts.h"
#include "system/fmt.h"
#include "system/units.h"
#include "system/stop.h"

namespace qel {
namespace {

// Sad face, 36 columns by 18 rows.
const char* const face[18] = {
    "            &&&&&&&&&&&&            ",
    "       &&&&&            &&&&&       ",
    "    &&&&                    &&&&    ",
    "   &&                          &&   ",
    "  &&                            &&  ",
    " &&        &&&        &&&        && ",
    " &&        &&&        &&&        && ",
    "&&                                &&",
    "&&                                &&",
    "&&                                &&",
    "&&                                &&",
    " &&          &&&&&&&&&&          && ",
    " &&        &&&        &&&        && ",
    "  &&      &&            &&      &&  ",
    "   &&                          &&   ",
    "    &&&&                    &&&&    ",
    "       &&&&&            &&&&&       ",
    "            &&&&&&&&&&&&            ",
};

// The question goes to the error units through inlogicdef2, whose help and default lines show at
// every output level, so it is still seen when the console output is reduced.
bool askerr(const char* question, bool ldefault) {
  bool yes = ldefault;
  inlogicdef2(yes, question, ldefault, iocom.itier, iocom.itoer);
  return yes;
}

// The run ends after a severe error: every unit is flushed and closed (an
// open plot file gets its trailer) and the status tells of the failure.
[[noreturn]] void endafterror() { sys::stoprun("", 1); }

// Written only when errorstop ends the run after an unrecoverable or fatal error, never by
// errortail01.
const char* const sendlines[] = {"Copying the above information",
                                 "and sending it to the program author", "might be helpful"};

// Written only when the user resumes after an unrecoverable error.
void twilight() {
  witoer({"ENTERING THE TWILIGHT ZONE OF COMPUTING !"});
  witoer({"THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE"});
}

void starline() { witoer({sys::repeat('*', frame_width)}); }
}  // namespace

void sorryface() {
  wito({""});
  // Each 36-column row is written whole with five blanks before and four after, giving 45 columns.
  for (const char* row : face) sys::uwriteline(iocom.ito, std::string(" ") + "    " + row + "    ");
  wito({""});
}

// The default follows the level: level 0 defaults to resuming, any other level to stopping. Only
// level 1 gets the twilight lines on resuming; level 2, for example, shows the face but resumes
// with the plain line.
void errortail01(int level) {
  bool ldef = level != 0;
  if (level == 0) {
    witoer({"RECOVERABLE ERROR ====> CAN RESUME EXECUTION"});
  } else {
    sorryface();
    witoer({"UNRECOVERABLE ERROR =====> QUITTING ADVISED"});
  }
  if (askerr("STOP", ldef)) {
    witoer({"EXECUTION STOPPED AFTER ERROR"});
    starline();
    endafterror();
  }
  if (level == 1) twilight();
  else witoer({"RESUMING EXECUTION"});
  // Reached only on resuming, because endafterror never returns.
  boxpause();
  starline();
}

// The cases need no break: each path either returns or ends in endafterror, which never returns.
// Level 0 asks "RESUME" (default yes), level 1 asks "STOP" (default yes), and level 2 asks
// nothing.
void errorstop(int level) {
  switch (level) {
    case 0:
      witoer({"RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED"});
      if (askerr("RESUME", true)) {
        witoer({"RESUMING EXECUTION"});
        return;
      }
      witoer({"EXECUTION STOPPED BY USER"});
      witoer({"AFTER RECOVERABLE ERROR"});
      starline();
      endafterror();
    case 1:
      sorryface();
      witoer({"UNRECOVERABLE ERROR ==> QUITTING ADVISED"});
      if (!askerr("STOP", true)) {
        twilight();
        witoer({"RESUMING EXECUTION"});
        return;
      }
      witoer({"EXECUTION STOPPED BY USER"});
      witoer({"AFTER UNRECOVERABLE ERROR"});
      for (const char* s : sendlines) witoer({s});
      starline();
      endafterror();
    case 2:
      sorryface();
      witoer({"UNRECOVERABLE ERROR"});
      witoer({"EXECUTION STOPPED BY PROGRAM"});
      for (const char* s : sendlines) witoer({s});
      starline();
      endafterror();
    // Any level outside 0..2 writes nothing and returns.
    default:
      return;
  }
}

}  // namespace qel
