// The fault x tensor analysis (main-menu code 300): its settings kept for
// the whole run, the state of one visit of its menu, and the menu with the
// run that follows every code (plot file, misfit cube brought up to date,
// shared fault and tensor axes, page captions, hand-over to the pages).
// Radians in memory; columns are storage columns of the data sets.
#pragma once
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

// Settings kept for the whole run, loaded by the start-up call.
struct fsxsttanalyseblk_t {
  ftext<80> pfnam;              // plot file name offered when the analysis opens it
  farr<int, 4> isubplt;         // subplots of the fault, S1, S2, S3 stereonets
  farr<ftext<10>, 4> plotnam;   // their titles
  float tp0;                    // friction coefficient
  float phi0r;                  // friction angle, radians
  float phi0d;                  // friction angle, degrees
  float s0fixed;                // s0 with which the coefficient to activate is computed
  float s0newfrac;              // s0 of the third friction line (new fracture)
  int iplidfs;                  // 1 write the datum ids on the fault stereonets
  int iplidstt;                 // 1 write the tensor ids beside their axes
  int iplfrln;                  // friction lines of the Mohr diagrams, 0..3
  bool lnodalboth;              // show both planes of every datum
  bool lsuperpose;              // successive plots of one code on one page
  bool lsttaxot;                // round the tensor-number axis
  bool lfsaxot;                 // round the fault-number axis
};
extern fsxsttanalyseblk_t fsxsttanalysecom;

// State of one visit of the menu, rebuilt on every entry.
struct fsxsttvisit {
  int ist01 = 1, ist02 = 1, nttd = 1;   // tensor range and its size
  int ifs01 = 1, ifs02 = 1;             // fault-slip range
  int ntcomp = 0;                       // tensors 1..ntcomp are in the misfit cube
  int ifp2inva = 1;                     // plane choice of the misfit settings
  int inp1 = 1, inp2 = 1;               // planes the plots show
  int jind = 0;                         // fault-slip columns: datum id,
  farr<int, 2> jazi{}, jdip{}, jrak{};  // strike, dip, rake of each plane
  farr<int, 3> jazs{}, jpls{};          // tensor columns: azimuth, plunge of S1..S3,
  int jtheta = 0, jphi = 0, jpsi = 0, jr0 = 0, jftm = 0, jlabelstt = 0;
  ftext<25> cgftm, cdftm;               // names of the global and individual error
  float rsave1 = 0.5f;                  // text height before the analysis set its own
  int icolorf0 = 0, icolort0 = 0, icolorl0 = 0;   // colours to restore
};

// Modes 4, 5 load the settings and the colour scale; every other mode checks
// the data, sets up a visit and runs the menu until 99.
void fsxsttanalyse(int intera);

// Planes the plots show: the plane of the misfit settings (1 or 2) unless
// both are asked for, else planes 1..nmultfs.
void fsxsttplanes(int ifp2inva, bool lnodalboth, int nmultfs, int& inp1, int& inp2);

}  // namespace qel
