// What the fuzz targets share: the console on strings for one input, a stop
// of the run turned into an exception, a scratch folder for the files an
// input becomes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace qelfuzz {

// The input as text.
inline std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Runs `body` with the console reading `keyboard` and its output dropped,
// every unit closed and the console state reset before and after; a stop of
// the run (end of the keyboard included) ends the body.
void withconsole(const std::string& keyboard, void (*body)(void*), void* arg);
template <class F>
void withconsole(const std::string& keyboard, F&& f) {
  withconsole(keyboard, [](void* p) { (*static_cast<F*>(p))(); }, &f);
}

// A scratch folder made once per process; the working directory is set to it.
const std::string& scratch();
void writefile(const std::string& name, const std::string& bytes);

// A catalogue reader's input: the bytes after the first (which chose the
// format) become catalogue.txt, and `body` runs with the keyboard answering
// code 1000 with that name, then blank lines for the boxes' pauses, then 99.
template <class F>
void withcatalogue(const std::uint8_t* data, std::size_t size, F body) {
  writefile("catalogue.txt", text(data + 1, size - 1));
  static const std::string answers = "1000\ncatalogue.txt\n" + std::string(2400, '\n') + "99\n";
  withconsole(answers, std::move(body));
}

// Splits the input at its first NUL byte: a file part and a keyboard part.
void split(const std::string& in, std::string& first, std::string& rest);

}  // namespace qelfuzz
