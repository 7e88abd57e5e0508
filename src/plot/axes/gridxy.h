// The X-Y grid over a rectangle in the user units of the current subplot:
// lines X = constant and Y = constant, or the outline with ticks out or in,
// and numbers on all four edges. One record, its set-up and its drawing.
#pragma once
#include <initializer_list>
#include <string_view>

namespace qel {

struct gridxy_t {
  float xgrdmin;   // left edge, user units
  float xgrdmax;   // right edge
  float ygrdmin;   // bottom edge
  float ygrdmax;   // top edge
  float dxgrd;     // step between lines X = constant
  float dygrd;     // step between lines Y = constant
  float ticsize;   // tick length, user units
  int npg;         // segments of each grid line
  int npt;         // segments of each tick
  int igrid;       // 0 none, 1 all lines, 2 outline ticks out, 3 outline ticks in
  int ivaldec;     // decimals of the numbers
};
extern gridxy_t gridxy;

// Set-up: modes 2, 3 return the record, 4, 5 the defaults, others take the
// values passed; even modes run the menu; every mode but 3 stores. Note the
// order: npga before ticsizea.
void sxygrid2(float& xgrdmina, float& xgrdmaxa, float& ygrdmina, float& ygrdmaxa, float& dxgrda,
              float& dygrda, int& npga, float& ticsizea, int& npta, int& igrida, int& ivaldeca,
              int intera);
// Draws the grid of the record in the current subplot.
void drawxygrid();

// Pieces shared with the map's longitude-latitude grid.
// Prints the request lines, then reads three numbers in free format from
// the standard input over one line or several; an unreadable answer asks
// again.
void readthree(std::initializer_list<std::string_view> request, float& a, float& b, float& c);
// The warning lines of a menu whose ticks (outline types 2, 3) have more
// points than max(npg / 3, 2).
void tickwarning(int igrid, int npg, int npt);
// The list of grid types and the choice among them (0 to 3).
void gridtypechoice(int& igrid);
// The number v with ndec decimals, in at most 9 characters, at (x, y) user
// units with the justification in force.
void gridnumber(float x, float y, float v, int ndec);

}  // namespace qel
