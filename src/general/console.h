// Console state of the run (unit numbers, output levels, switches), the menu
// frames every menu and announcement is drawn in, and the one reader of the
// answer lines of prompts and pauses.
// Unit 5 is the keyboard, 6 the screen; lwito(1..3) are the output levels.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "system/farray.h"

namespace qel {

// Identity texts every procedure carries and hands to the frames and boxes
// it opens: name (11 characters), version (4) and date (10).
struct procid {
  std::string_view name, version, date;
};

struct iocomblk {
  int iti;              // standard input: prompts and menu answers
  int ito;              // standard output
  int itier;            // error input: box pauses, outcome questions (keyboard)
  int itoer;            // error output: box frames and pause lines
  bool lop;             // the plot file is open
  bool locom;           // a command file is open
  bool lcrerr;          // boxes pause before they close
  farr<bool, 3> lwito;  // output levels 1, 2, 3
};
extern iocomblk iocom;

constexpr int keyboard_unit = 5;
constexpr int screen_unit = 6;
constexpr int frame_width = 43;   // body of frames, boxes and separator lines

// Sets every field of iocom to its start value and lists the settings.
void initsio();

// Menu frames (43 columns after the leading blank), headed by the name of
// the procedure whose identity record is passed.
void mainmenuhead(const procid& id);
void submenuhead(const procid& id);
void menutail();
// Old entry and exit banners, printed only at output level 3.
void subhead(const procid& id);
void subtail(const procid& id);

// One line of items on ito, each item preceded by one blank.
void wito(std::initializer_list<std::string_view> its);
// One line of items on itoer.
void witoer(std::initializer_list<std::string_view> its);
// The dotted line of the prompts: one blank and 42 dots, on unit iu.
void dotline(int iu);

// Outcome of reading one answer line.
enum class ansread {
  ok,      // a line was read
  err,     // the line could not be read: the prompt reports and retries
  again,   // the command file ended: the input is the keyboard again and the
           // prompt asks its question anew
};

// Reads one answer line from unit iu (the prompts pass iocom.iti). On the
// keyboard, end of input (or an unusable stream) stops the run with a line
// naming the cause. On another unit that is the standard input, end of file
// or a read error ends the command file (through the hook below, or the
// minimal fallback) and returns `again`. Any other unit reaching its end
// stops the run as well.
ansread readanswer(int iu, std::string& line);
// Reads one line from the error input unit itier (box pauses, outcome
// questions): the keyboard; its end of input stops the run.
ansread readerrinput(std::string& line);

// Set by the command-file procedures: called when the command file ends
// before it gives back the keyboard. It must close the command file, set iti
// back to the keyboard and print its messages. Without a hook the reader
// closes the unit, sets iti to 5, locom false and level 2 on.
using cmdeofhook = void (*)();
void setcmdfileeofhook(cmdeofhook h);

}  // namespace qel
