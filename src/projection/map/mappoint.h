// Points of the maps: one point typed in, or up to 1000 read from a column
// file of two columns, as longitude and latitude in degrees projected by the
// map projection in force, or as user x and y of the current subplot; drawn
// with their own symbol and colours and listed on the console.
#pragma once

namespace qel {

// The stored settings of the points.
struct mappointpar_t {
  bool lscreen;     // list the plotted coordinates after each plot
  float xr1, yr1;   // the single point: x and y, or longitude and latitude (degrees)
  int isymtyp1;     // symbol type (negative filled)
  float rsymsiz1;   // symbol size (cm)
  int icolorl1;     // line colour index
  int icolorf1;     // fill colour index
};
extern mappointpar_t mappointpar;

// Modes 4, 5 load the start-up settings (T, 0, 0, -5, 0.3, 1, 1) and return.
// Every other mode makes the stored symbol and colours current and runs the
// menu until 99, which puts back the attributes found on entry. lprojlla is
// the map's projection switch, read by the plots and changed by the menu.
void mappoint(bool& lprojlla, int intera);

}  // namespace qel
