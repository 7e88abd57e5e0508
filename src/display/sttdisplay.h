// The stress-tensor display: its kept settings, the tensor range and the
// columns looked up at each entry into its menu, the menu itself and the
// plot sections of its pages. Angles in radians in the set, degrees on the
// console; axis matrices in the North-East-Down frame; rows are 1-based.
#pragma once
#include "stress/stttype.h"
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

// Work columns of the displayed rows (no variable of any tensor type).
constexpr int jrsttwsp1 = jrsttwork;     // real 16
constexpr int jrsttwsp2 = jrsttregime;   // real 17
constexpr int jisttwsp1 = jisttorder;    // integer 4

// Settings kept for the whole run (loaded by the start-up mode only).
struct sttdispset_t {
  ftext<50> pfnam;     // plot file name offered, and the last one opened
  int iplidstt;        // 1: tensor id numbers beside the symbols
  int iplccstt;        // coordinate of the coordinate plots, 0..nccstt
  bool lsttaxot;       // automatic annotation of the tensor-number axis
  bool lhistowrite;    // list the axis histograms when they are drawn
};
extern sttdispset_t sttdispset;

// The tensor range and the storage columns, set at each entry into the menu.
// An empty set gives the empty range it1 = 1, it2 = 0, nttd = 0.
struct sttdisprange_t {
  int it1, it2, nttd;
  farr<int, 3> jazs, jpls;     // real columns of the azimuth and plunge of S1..S3
  int jtheta, jphi, jpsi;      // real columns of the Euler angles
  int jr0;                     // real column of r0 (0 when the set has none)
  int jid;                     // integer column of the tensor id
  int jsv;                     // integer column of the vertical-axis index (0: none)
};
extern sttdisprange_t sttdisprange;

// Modes 4, 5 load the settings and the regime frame's annotation; every
// other mode runs the menu until 99 (main-menu code 211 passes 0).
void sttdisplay(int intera);

// Plot sections of an answer irep, run after the page and its caption; each
// tests irep and the set's flags itself.
void sttdispstereo(int irep);    // 100, 101, 102: the S1, S2, S3 stereonets
void sttdispr0his(int irep);     // 101: the r0 histogram
void sttdispr0plot(int irep);    // 100, 102: r0 against the tensor number
// The regime and triangle diagrams of the range into subplot isubplt; each
// draws nothing unless the set holds what it needs (the regime diagram r0
// and the horizontal-stress columns, the triangle the principal axes).
void sttdispregime(int isubplt);
void sttdisptriangle(int isubplt);
// The plot window of the triangle diagram: xmin, xmax, ymin, ymax of the
// square around the triangle of the current projection.
void sttdisptriwindow(float& xmin, float& xmax, float& ymin, float& ymax);
// Code 800: the listing of the range on the standard output.
void sttdisplist();

}  // namespace qel
