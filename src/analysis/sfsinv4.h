// The misfit settings of the run (block fsinvblk): which plane of each
// fault-slip datum counts, the kind of individual error, the kind of global
// error and the percentage of best-fitting data it is taken over, with the
// names those errors are printed under.
#pragma once
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int mfp2inv = 5;     // plane choices named (the last one is never accepted)
constexpr int mfp2invok = 4;   // plane choices accepted
constexpr int mftm2inv = 3;    // kinds of individual error
constexpr int mftmg2inv = 2;   // kinds of global error

struct fsinvblk_t {
  float pcfs2inv;        // percentage of the data to explain
  int nbfs2inv;          // number of data to explain
  int ifp2inv;           // plane choice: 1 first, 2 second, 3 both (mean), 4 best
  int iftmg2inv;         // global error: 1 average, 2 maximum
  int iftm2inv;          // individual error: 1 rake difference, 2 slip sense, 3 rake range difference
  farr<ftext<21>, mfp2inv> namfp2inv;
  farr<ftext<21>, mftmg2inv> namftmg2inv;
  farr<ftext<21>, mftm2inv> namftm2inv;
  ftext<23> namgloberr;
  ftext<16> namdataerr;
};
extern fsinvblk_t fsinvblk;

// The mode of sfsinv4 that prints the summary on unit iouta and changes
// nothing.
constexpr int sfsinv4_summary = 10;

// Loads, tests, edits (even modes: the menu until 99) and stores the
// settings; the four values come back as stored. Modes 0 to 3 test them
// against the current fault-slip set and derive nbfs2inv from it.
void sfsinv4(float& pcfs2inva, int& iftmg2inva, int& ifp2inva, int& iftm2inva, int iouta, int intera);
// The two current error names, cut or blank-filled to the caller's length.
void rfsinv1(textref cgloberra, textref cdataerra);

// The lines of the rake-range boxes that show the individual error kind
// iftm and the current fault-slip data type.
void rakerangestatus(int iftm);

// Number of data to explain for a percentage of nfs data, with the
// tolerance added before truncation.
int nbfs2invof(float pcfs2inv, int nfs, float tol);
constexpr float tolrefresh = 0.0001f;   // when the settings are refreshed
constexpr float toledit = 0.001f;       // when the percentage is typed

}  // namespace qel
