// Output levels (menu 5100) and command files (menu 5000): a command file
// takes the place of the keyboard for every prompt, while box pauses and
// error questions still read the keyboard. One command file at a time.
#pragma once
#include <string_view>

#include "system/ftext.h"

namespace qel {

// Command-file menu. itialt: unit of the command file; fnam: its name
// (default of the name prompt, replaced by the name given); irep: the code
// chosen, 5003 returned as 9999; in mode 1 an unknown code stops the run.
// The mode is also that of the file opening.
void altsio(int itialt, textref fnam, int& irep, int intera);
// Opens the command file on unit itialt and makes it the standard input.
void beginaltsi(int itialt, textref fnam, int intera);
// Closes the command file and gives the standard input back to the keyboard.
void endaltsi(int itialt, std::string_view fnam, int intera);
// Ends the command mode of a command file that ran out before it gave the
// keyboard back, as code 5002 would. The main program registers it as the
// end-of-command-file hook of the console.
void cmdfileended();

// Output-level menu.
void moutputn(int intera);
// Shows and changes output level ilwitoa (1 to 3); lwitoa is the value
// worked on, stored into the level on the way out.
void moutput1(bool& lwitoa, int ilwitoa, int intera);

}  // namespace qel
