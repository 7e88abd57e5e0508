// Fixed-column records of the catalogue files: fields by column range
// (1-based, inclusive), converted by the rules of the old formatted input,
// and the loop that reads a file event by event up to the set's capacity.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "general/console.h"
#include "system/units.h"

namespace qel {

// One field of a record. A real field with `dec` decimals takes its last
// `dec` digits as decimals when it holds no point; blanks count for nothing
// and an all-blank numeric field is 0; an integer field refuses a point.
// A text field is taken unchanged (blank-padded past the end of the line).
enum class fixkind { real, integer, text };
struct fixfield {
  int c1, c2;
  fixkind kind;
  int dec = 0;
};
// The value of one field: r for a real, i for an integer, t for a text (a
// view into the line read, at most c2 - c1 + 1 characters).
struct fixval {
  float r = 0.0f;
  int i = 0;
  std::string_view t;
};

// A numeric field alone: false when it holds anything but a number.
bool fixreal(std::string_view field, int dec, float& v);
bool fixint(std::string_view field, int& v);
// Columns c1..c2 of a line, cut where the line ends.
std::string_view fixcols(std::string_view line, int c1, int c2);

// Every field of `fields` from `line` into `vals` (same order); false when
// one numeric field, used or not, cannot be converted.
bool fixread(std::string_view line, std::span<const fixfield> fields, std::span<fixval> vals);

// A line of spaces only (or empty).
bool blankline(std::string_view line);

// Reading a catalogue file on a unit, one event after another. `event(i)`
// reads the lines of event i into row i and answers ok, eof or err. The loop
// stops at the end of the file (an event cut by it does not count), at a
// record that cannot be converted, or once event `cap` has been read, when a
// warning box of `who` says so (`fullmsg` its second line).
enum class catend { done, error };
template <class F>
catend readevents(int cap, const procid& who, std::string_view fullmsg, F&& event, int& n);
void catfull(const procid& who, std::string_view fullmsg);

template <class F>
catend readevents(int cap, const procid& who, std::string_view fullmsg, F&& event, int& n) {
  for (int i = 1; i <= cap; ++i) {
    const sys::rdst s = event(i);
    if (s == sys::rdst::err) {
      n = i;
      return catend::error;
    }
    if (s == sys::rdst::eof) {
      n = i - 1;
      return catend::done;
    }
  }
  catfull(who, fullmsg);
  n = cap;
  return catend::done;
}

// The usual second line of the full-set warning.
constexpr std::string_view fullmaybe = "=> data may not have been fully read";

}  // namespace qel
