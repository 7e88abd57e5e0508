// The frame of a stereonet in the current subplot (user units: centre
// (0, 0), primitive circle of radius 1): its settings block, the set-ups of
// the settings and of one label, and the drawing of the frame.
#pragma once
#include <string_view>

#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int nstereolabel = 6;      // label slots
constexpr int stereolabellen = 15;   // characters kept per label
constexpr int stereocornerlen = 10;  // characters drawn of a corner label (slots 3 to 6)

// Label slots: 1 and 2 beside the projected points of azimuths 0 and 90
// degrees, 3 to 6 the corners.
constexpr int slot_north = 1;
constexpr int slot_east = 2;
constexpr int slot_upright = 3;    // by convention "N = " and the count
constexpr int slot_lowright = 4;   // the plot title
constexpr int slot_lowleft = 5;    // the data-set title
constexpr int slot_upleft = 6;     // the data file name

struct stefram2_t {
  int nps;                                        // points of the primitive circle
  farr<bool, nstereolabel> llabel;                // draw switch of each label
  bool laxis;                                     // draw the two diameters
  bool ltics;                                     // draw the ticks
  farr<ftext<stereolabellen>, nstereolabel> label;
};
extern stefram2_t stefram2;

// Mode 7 (and 6) of srepstereo0: corner labels off and "None", nothing else.
constexpr int stereo_clearcorners_menu = 6;
constexpr int stereo_clearcorners = 7;

// Frame settings: modes 4, 5 load the defaults (200 points, diameters and
// ticks on, "North" and "East" on); modes 4 to 7 clear the corner labels;
// even modes run the menu.
void srepstereo0(int intera);

// One label: the slot ilab (1..6; another is reported, reset to 6, and the
// stored label of slot 6 offered in the menu), its text labela (kept to 15
// characters) and switch ion (0 or 1; another is reported and reset to 0,
// then the menu). Modes 2, 3 give back the stored label, 4, 5 the default
// of the slot; the label is stored in every mode.
void srepstereolabel1(textref labela, int& ion, int& ilab, int intera);

// Points of the primitive circle: 2, 3 give back the stored number, 4, 5
// the default 200, other modes take npsa untested; even modes run the menu
// (1..1000). Stored in every mode.
void srepstereonp(int& npsa, int intera);

// Draws the frame: the primitive circle, the diameters, the ticks every 10
// degrees between radii 1.02 and 1.08, "North" and "East" where the
// projection in force puts them, and the corner labels switched on. The text
// angle and alignment come back as they were.
void repstereo();

}  // namespace qel
