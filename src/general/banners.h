// Start and end banners of the run and the nine end pictures. Every line goes
// to the standard output unit, each item after one blank.
#pragma once
#include <string_view>

#include "general/console.h"

namespace qel {

// Start banner; then waits for one line of the standard input.
void progheadbc(const procid& id);
// End banner with the end picture chosen by the units digit of the seconds.
void maintail(const procid& id);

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
