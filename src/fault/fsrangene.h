// Synthetic fault-slip data: the generator's dialogue and its drawing
// kernel. Planes uniform in orientation, slip uniform in direction within
// its plane; radians; the run's random sequence (never reseeded).
#pragma once
#include "system/farray.h"

namespace qel {

constexpr int ntypgene = 3;   // types that can be generated: 100, 300, 400

// The generator's settings, kept for the whole run.
struct fsrangeneblk {
  int ifs1a;                       // first row to fill (always 1)
  int ifs2a;                       // last row, the number of data to generate
  farr<int, ntypgene> idtype;      // the type ids that can be generated
  farr<int, ntypgene> idxtype;     // their indices in the type table
  int idtype2do;                   // id of the type to generate
  int idxtype2do;                  // its index
};
extern fsrangeneblk fsrangenecom;

// Modes 4, 5 load the start-up settings and return; every other mode runs
// the menu until 99 (count 10, type 20, generate 100).
void fsrangene(int intera);

// Rows ifs1a..ifs2a of aza, dipa, rakea (arrays of mfsa values, pointers to
// element 1): strike 2pi u1 in [0, 2pi), dip acos(1 - u2) in [0, pi/2],
// rake 2pi u3 - pi in (-pi, pi]; three numbers per row in that order.
void fsrand3(float* aza, float* dipa, float* rakea, int mfsa, int ifs1a, int ifs2a);

}  // namespace qel
