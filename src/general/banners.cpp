// Start and end banners and the end pictures. A picture is a table of lines
// written after its placement blanks, each line blank-padded to the width of
// the picture, between two empty lines.
#include "general/banners.h"

#include <initializer_list>
#include <string>

#include "general/console.h"
#include "general/conv.h"
#include "general/runinfo.h"
#include "system/fmt.h"
#include "system/units.h"

namespace qel {
namespace {

// A full frame row of frame_width '@' characters; dashline keeps the same width by starting with
// one '@' and adding frame_width - 1 dashes.
std::string atline() { return sys::repeat('@', frame_width); }
std::string dashline() { return "@" + sys::repeat('-', frame_width - 1); }

// One picture: `lead` is written before every line (the item blank and any
// further placement), each line padded to `width`.
void picture(std::string_view lead, int width, std::initializer_list<std::string_view> lines) {
  // The blank line before the picture; the matching one is written after the loop, so every
  // picture stands between two empty lines.
  sys::uwriteline(iocom.ito, "");
  for (std::string_view l : lines) {
    std::string s(l);
    // resize pads a short line with blanks and also cuts a longer one to width, so all rows of a
    // picture come out the same length.
    s.resize(static_cast<std::size_t>(width), ' ');
    sys::uwriteline(iocom.ito, std::string(lead) + s);
  }
  sys::uwriteline(iocom.ito, "");
}

// Layers of six fill characters, two lines thick, cut by three parallel
// faults. `lean` is '\\' or '/'; across each cut every layer steps down
// (for '\\') or up (for '/') by one line.
void offsetlayers(char lean) {
  // Ten rows give five layers of two lines each; the cut columns at row offset 0 are 5, 16 and 27,
  // and the last cut reaches column 36 at most, inside the width of 43.
  constexpr int nline = 10, width = 43, ncut = 3;
  constexpr int cut0[ncut] = {5, 16, 27};
  constexpr char fill[6] = {'-', '&', '0', '=', '#', '+'};
  std::string rows[nline];
  for (int r = 0; r < nline; ++r) {
    std::string& s = rows[r];
    s.assign(width, ' ');
    // lean_off moves every cut one column per row: rightward going down for '\\', leftward going
    // down for '/' (offset 9 on row 0, 0 on row 9), which draws the slanting fault lines.
    int lean_off = lean == '\\' ? r : nline - 1 - r;
    // block counts the cuts already passed on this row, so it names the fault block of the current
    // column; the cuts are met in increasing column order, which the single counter relies on.
    int block = 0;
    for (int c = 0; c < width; ++c) {
      if (block < ncut && c == cut0[block] + lean_off) {
        s[static_cast<std::size_t>(c)] = lean;
        ++block;
        continue;
      }
      // Each block further right shifts the layer index by one line, down for '\\' and up for '/'.
      int layer = lean == '\\' ? r - block : r + block;
      // The added 120 keeps the dividend non-negative (layer is at least -3) and, being a multiple
      // of 12, leaves the fill of other layers unchanged. For example, r = 0 and block 1 under
      // '\\' give layer -1, then 119 / 2 = 59 and 59 % 6 = 5, so the fill is '+'. Without the
      // offset, -1 / 2 would truncate to 0 and give '-'.
      int k = ((layer + 2 * 6 * 10) / 2) % 6;
      s[static_cast<std::size_t>(c)] = fill[k];
    }
  }
  picture(" ", width, {rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8], rows[9]});
}

}  // namespace

void progheadbc(const procid& id) {
  ftext<25> host;
  ftext<8> time;
  ftext<10> day;
  hostname(host);
  c8time(time);
  c10date(day);
  wito({atline()});
  wito({"@"});
  wito({"@       MAIN PROGRAM:", trimmed(id.name)});
  wito({"@            Version:", id.version});
  wito({"@               Date:", id.date});
  wito({"@"});
  wito({dashline()});
  wito({"@ Running on:", day, "at:", time});
  wito({"@ On system:", trimmed(host)});
  wito({dashline()});
  wito({"@ Fault-slip data and stress tensors"});
  wito({dashline()});
  wito({"@         HIT RETURN TO CONTINUE"});
  wito({atline()});
  std::string line;
  // The banner comes before any command file: this is the keyboard, whose
  // end stops the run.
  while (readanswer(iocom.iti, line) != ansread::ok) {
  }
}

void maintail(const procid& id) {
  ftext<8> time;
  c8time(time);
  wito({atline()});
  wito({"@ PROGRAM", trimmed(id.name)});
  wito({"@ Version:", id.version});
  wito({"@ EXECUTION TERMINATED AT:", time});
  wito({dashline()});
  // time(8) is the last character of the eight-character time text; the chosen picture function is
  // called at once, between the dashed line and the closing '@' row.
  endpicturefor(time(8))();
  wito({atline()});
}

endpicture endpicturefor(char last) {
  // Digits 4 and 9 both give tetrakis, and '3' or any non-digit falls to endfun1, so the nine
  // pictures cover the ten digits.
  switch (last) {
    case '0': return happyface;
    case '1': return sator;
    case '2': return carmag33;
    case '4': return tetrakis;
    case '5': return tetratemple1;
    case '6': return tetratemple2;
    case '7': return offsetnf;
    case '8': return offsetrf;
    case '9': return tetrakis;
    default: return endfun1;
  }
}

void happyface() {
  picture("    ", 36,
          {"            &&&&&&&&&&&&",
           "        &&&&            &&&&",
           "      &&                    &&",
           "    &&                        &&",
           "   &                            &",
           "  &       &&&          &&&       &",
           " &        &&&          &&&        &",
           " &                                &",
           "&                                  &",
           "&                                  &",
           " &      &                  &      &",
           " &       &&              &&       &",
           "  &        &&&        &&&        &",
           "   &          &&&&&&&&          &",
           "    &&                        &&",
           "      &&                    &&",
           "        &&&&            &&&&",
           "            &&&&&&&&&&&&"});
}

void sator() {
  picture(" ", 26,
          {"                 S A T O R",
           "                 A R E P O",
           "                 T E N E T",
           "                 O P E R A",
           "                 R O T A S"});
}

void carmag33() {
  picture(" ", 27,
          {"              -------------",
           "              | 8 | 1 | 6 |",
           "              -------------",
           "              | 3 | 5 | 7 |",
           "              -------------",
           "              | 4 | 9 | 2 |",
           "              -------------"});
}

void endfun1() {
  picture(" ", 44,
          {"      .-.           .-.           .-.",
           "     (o o)         (o o)         (o o)",
           "      \\_/           \\_/           \\_/",
           "--------------------------------------------",
           "|                                          |",
           "|            THAT'S ALL FOLKS !            |",
           "|                                          |",
           "--------------------------------------------"});
}

void tetrakis() {
  // The empty first and last entries become rows of blanks, inside the two empty lines that
  // picture writes.
  picture(" ", 28,
          {"",
           "             O",
           "            O O",
           "           O O O",
           "          O O O O",
           ""});
}

void tetratemple1() {
  picture(" ", 32,
          {"",
           "               O",
           "              O O",
           "             O O O",
           "            O O O O",
           "  ============================",
           "   ||    ||    ||    ||    ||",
           "   ||    ||    ||    ||    ||",
           "   ||    ||    ||    ||    ||",
           "   ||    ||    ||    ||    ||",
           "   ||    ||    ||    ||    ||",
           "================================",
           ""});
}

void tetratemple2() {
  picture(" ", 35,
          {"",
           "                O",
           "               O O",
           "              O O O",
           "             O O O O",
           "     =============================",
           "    /                           /|",
           "   /                           / |",
           "  =============================  |",
           "   ||   ||   ||   ||   ||   ||   |",
           "   ||   ||   ||   ||   ||   ||   |",
           "   ||   ||   ||   ||   ||   ||   |",
           "   ||   ||   ||   ||   ||   ||   |",
           "   ||   ||   ||   ||   ||   ||   |",
           "   ||   ||   ||   ||   ||   ||  /",
           "  ============================= /",
           "===================================",
           ""});
}

// These are the two leans of offsetlayers: here layers step down across each cut, and in offsetrf
// they step up.
void offsetnf() { offsetlayers('\\'); }
void offsetrf() { offsetlayers('/'); }

}  // namespace qel
