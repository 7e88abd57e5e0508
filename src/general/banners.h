// Start and end banners of the run and the nine end pictures. Every line goes
// to the standard output unit, each item after one blank.
#pragma once
#include <string_view>

namespace qel {

// Start banner; then waits for one line of the standard input.
void progheadbc(std::string_view progname, std::string_view version, std::string_view date);
// End banner with the end picture chosen by the units digit of the seconds.
void maintail(std::string_view progname, std::string_view version, std::string_view date);

// The end pictures: an empty line, the picture, an empty line.
void happyface();
void sator();
void carmag33();
void endfun1();
void tetrakis();
void tetratemple1();
void tetratemple2();
void offsetnf();
void offsetrf();

// The picture maintail shows for the last character of its time text.
using endpicture = void (*)();
endpicture endpicturefor(char last);

}  // namespace qel
