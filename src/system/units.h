// The unit table: text files opened by name on unit numbers, read and written
// a line at a time. Unit 5 is standard input, unit 6 standard output (and the
// error output as well, so one stream keeps the dialogue in order).
#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace qel::sys {

constexpr int stdin_unit = 5;
constexpr int stdout_unit = 6;
constexpr int max_unit = 99;

enum class rdst { ok, eof, err };   // outcome of a read

// Opens file `name` on unit `iu` with status "old" (must exist), "new" (must
// not exist: an existing file is never overwritten) or "unknown" (either; an
// existing file is rewritten from its start). Trailing blanks of the name and
// status do not count. Returns false when the file cannot be opened; the unit
// is then not connected. Opening an open unit closes it first. A file already
// open on another unit is refused (a file is connected to one unit at a time).
bool uopen(int iu, std::string_view name, std::string_view status);
// Closes the unit; false when a line written on it could not be written
// (a full disk, a file that could not be rewritten) or the close failed.
bool uclose(int iu);
void urewind(int iu);
bool uisopen(int iu);
std::string uname(int iu);          // name of the file on the unit, "" if none

// The longest line read, far above any record: a longer line is a read error
// (its rest is left unread, so a file that never ends a line is not read
// without limit).
constexpr std::size_t max_line = 65536;

// Reads one line (without its end of line and a trailing carriage return).
rdst ureadline(int iu, std::string& line);
// True when the last read of unit iu failed on a line longer than max_line.
bool ulinetoolong(int iu);
// Writes one line and its end of line.
void uwriteline(int iu, std::string_view line);
void uflush(int iu);
// Flushes unit iu; false when a line written on it could not be written.
bool uwriteok(int iu);
void uflushall();
// Closes every unit but the console (flushing standard output).
void ucloseall();

// The console streams behind units 5 and 6 (tests replace them).
void setconsole(std::istream* in, std::ostream* out);
std::istream& consolein();
std::ostream& consoleout();

}  // namespace qel::sys
