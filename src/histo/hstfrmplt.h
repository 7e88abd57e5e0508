// Frame of a histogram in the current subplot: the annotated box of an X-Y
// histogram, or the circles (or sectors), radial ticks and labels of a rose.
#pragma once

namespace qel {

// ihisto in/out: the histogram number (a bad one is reported and replaced by
// the number in use). Stores the Y tick step chosen from the Y range.
void hstfrmplt(int& ihisto);

// Y tick step for the Y range ymin to ymax, and in nysub the Y sub-intervals
// of an X-Y box.
int hstytick(float ymin, float ymax, int& nysub);

// The arguments the frame of X-Y histogram ihisto hands to the annotated
// box, for the Y tick step ytick and nysub Y sub-intervals.
struct hstboxargs;
hstboxargs hstxyboxargs(int ihisto, int ytick, int nysub);

}  // namespace qel
