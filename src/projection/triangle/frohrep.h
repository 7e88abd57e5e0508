// The frame of the triangular projection: the triangle of the axes X, Y, Z,
// small circles around its vertices, great circles through them, ticks
// beyond its sides and the three vertex labels; its set-up menu and the
// editor of its seven labels. The settings live in frohprojblk.
#pragma once
#include "system/ftext.h"

namespace qel {

// The frame's own default-loading modes: the regime labels "S3 Compression",
// "S1 Extension", "S2 Wrench" at the vertices in place of "T", "P", "B"; and
// the modes that reset only the four corner labels.
constexpr int sfrohrep_defaults_menu = 8;
constexpr int sfrohrep_defaults = 9;
constexpr int sfrohrep_corners_menu = 6;
constexpr int sfrohrep_corners = 7;

// Frame set-up: modes 4, 5, 8, 9 load the defaults, 4 to 9 reset the corner
// labels, an even mode runs the menu.
void sfrohrep(int intera);
// One label: labela (its text), ion (switch 0 or 1) and ilab (1 to 7), in
// and out, under the mode rule; stores the first 15 characters of labela
// and the switch as label ilab.
void sfrohreplabel(textref labela, int& ion, int& ilab, int intera);
// Draws the frame in the current subplot, with the current line and text
// attributes; the text justification is left as it was found.
void frohrep();

}  // namespace qel
