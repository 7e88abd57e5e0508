// Console state, menu frames and the reader of answer lines (keyboard unit 5,
// or the command file while one runs).
#include "general/console.h"

#include <string>

#include "general/boxes.h"
#include "system/fmt.h"
#include "system/stop.h"
#include "system/units.h"

namespace qel {

// Start values in field order: keyboard for both input units, screen for both output units, no
// plot or command file, no pause turned off (boxes pause), and output levels 1 and 2 on with level
// 3 off. These are the same values initsio sets again.
iocomblk iocom = {keyboard_unit, screen_unit, keyboard_unit, screen_unit, false, false, true,
                  {{true, true, false}}};

namespace {
using sys::repeat;

// Null until setcmdfileeofhook is called; endcommandinput calls the hook first and checks iti only
// afterwards.
cmdeofhook cmd_eof_hook = nullptr;

// Both lines are frame_width characters long, so the top, separator and bottom lines of every
// frame line up.
const std::string atline = repeat('@', frame_width);
const std::string doubleline = "@" + repeat('=', frame_width - 1);

// A line of the command file too long to be an answer: an error box, before
// the command file is closed.
void linetoolong(int iu) {
  // Identity handed to errorhead only, for the heading of the box.
  static constexpr procid id{"readanswer", " 1.0", "12-12-2026"};
  errorhead(id);
  wito({"command file", sys::uname(iu)});
  wito({"line longer than", std::to_string(sys::max_line), "characters"});
  wito({"===> CLOSING COMMAND FILE"});
  errortail00();
}

// The command file that feeds the prompts has ended: back to the keyboard.
void endcommandinput() {
  if (cmd_eof_hook) {
    cmd_eof_hook();
  }
  // After the fallback the reader is back on the keyboard, and output level 2 is turned on again,
  // the level initsio starts with.
  if (iocom.iti != keyboard_unit) {  // no hook, or a hook that left it
    sys::uclose(iocom.iti);
    iocom.iti = keyboard_unit;
    iocom.locom = false;
    iocom.lwito(2) = true;
  }
}
}  // namespace

void setcmdfileeofhook(cmdeofhook h) { cmd_eof_hook = h; }

void wito(std::initializer_list<std::string_view> its) { sys::wline(iocom.ito, its); }
void witoer(std::initializer_list<std::string_view> its) { sys::wline(iocom.itoer, its); }
void dotline(int iu) { sys::wline(iu, {repeat('.', 42)}); }

// The line is read once. On any failure the line is cleared first, so a caller never sees partial
// text. The keyboard case then picks its stop message: end of input first, then an over-long line,
// then any other read failure. A unit that is the current standard input is treated as the command
// file. For example, when the command file runs out, the fallback sets iti back to 5 and the call
// returns again, and the prompt asks its question again on the keyboard. This function never
// returns err.
ansread readanswer(int iu, std::string& line) {
  sys::rdst r = sys::ureadline(iu, line);
  if (r == sys::rdst::ok) return ansread::ok;
  line.clear();
  // Queried once here because both the keyboard message and the command-file error box depend on
  // it.
  const bool toolong = sys::ulinetoolong(iu);
  if (iu == keyboard_unit) {
    sys::stoprun(r == sys::rdst::eof ? "END OF KEYBOARD INPUT ===> STOPPING EXECUTION"
                 : toolong ? "KEYBOARD INPUT LINE LONGER THAN " + std::to_string(sys::max_line) +
                                 " CHARACTERS ===> STOPPING EXECUTION"
                           : "KEYBOARD INPUT UNREADABLE ===> STOPPING EXECUTION");
  }
  // The standard input at this point is a command file, so its end or an unreadable line closes it
  // instead of stopping the run.
  if (iu == iocom.iti) {
    if (toolong) linetoolong(iu);
    endcommandinput();
    return ansread::again;
  }
  sys::stoprun("END OF INPUT ON UNIT " + std::to_string(iu) + " ===> STOPPING EXECUTION");
}

// Goes through readanswer with itier, which initsio sets to the keyboard, so a failure here
// follows the keyboard branch and stops the run.
ansread readerrinput(std::string& line) { return readanswer(iocom.itier, line); }

// Puts iti back on the keyboard and clears locom without closing any unit, then lists every
// setting inside a submenu frame.
void initsio() {
  iocom.iti = keyboard_unit;
  iocom.ito = screen_unit;
  iocom.itier = keyboard_unit;
  iocom.itoer = screen_unit;
  iocom.lop = false;
  iocom.locom = false;
  iocom.lwito(1) = true;
  iocom.lwito(2) = true;
  iocom.lwito(3) = false;
  iocom.lcrerr = true;

  static constexpr procid id_initsio{"initsio    ", " 3.2", "21-06-2010"};
  submenuhead(id_initsio);
  wito({"INITIALIZING INPUT/OUTPUT"});
  // Values are copied into the table when it is built, after the assignments above, so the listing
  // shows the settings just made.
  struct unitline { const char* label; int v; };
  const unitline units[] = {{"standard  input unit        =", iocom.iti},
                            {"standard output unit        =", iocom.ito},
                            {"error     input unit        =", iocom.itier},
                            {"error    output unit        =", iocom.itoer}};
  for (const auto& u : units) wito({u.label, sys::fI(u.v, 2)});
  struct switchline { const char* label; bool v; };
  const switchline switches[] = {{"minimum output enabled      :", iocom.lwito(1)},
                                 {"more    output enabled      :", iocom.lwito(2)},
                                 {"maximum output enabled      :", iocom.lwito(3)},
                                 {"command file open status    :", iocom.locom},
                                 {"plot    file open status    :", iocom.lop},
                                 {"pause after warning or error:", iocom.lcrerr}};
  for (const auto& s : switches) wito({s.label, sys::fL(s.v, 2)});
  menutail();
}

namespace {
// A procedure's name is an 11-character text: a shorter one is padded.
std::string namepad(std::string_view progname) {
  // Shorter names are padded with blanks to 11 characters, and longer ones are kept whole. For
  // example, "datastatus" (10 characters) gets one blank appended.
  std::string s(progname);
  if (s.size() < 11) s.resize(11, ' ');
  return s;
}
}  // namespace

void mainmenuhead(const procid& id) {
  wito({atline});
  // Differs from submenuhead only in the label "main program".
  wito({"@ main program", namepad(id.name)});
  wito({doubleline});
}

void submenuhead(const procid& id) {
  wito({atline});
  wito({"@ subroutine", namepad(id.name)});
  wito({doubleline});
}

void menutail() { wito({atline}); }

void subhead(const procid& id) {
  // Prints only at output level 3, which initsio turns off, so by default nothing is printed.
  if (!iocom.lwito(3)) return;
  wito({atline});
  wito({"@ subroutine ", namepad(id.name)});
  wito({"@ version", id.version, "on", id.date});
  wito({atline});
}

void subtail(const procid& id) {
  // Same level-3 condition as subhead, so a banner pair is either printed in full or not at all.
  if (!iocom.lwito(3)) return;
  wito({atline});
  wito({"@ exiting", namepad(id.name)});
  wito({atline});
}

}  // namespace qel
