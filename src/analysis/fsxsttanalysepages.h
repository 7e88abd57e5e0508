// What the fault x tensor analysis hands on after bringing the misfit cube up
// to date and setting the shared axes: the all-tensor pages and tensor
// table, the tensor block of the single-pair study, the per-tensor pages and
// the study of one datum under one tensor. Angles in radians.
#pragma once
#include <string_view>

#include "analysis/fsxsttanalyse.h"
#include "system/farray.h"

namespace qel {

// The pages and the console table of codes 200, 201, 205 and 210 for the
// visit's ranges, drawn below the page caption.
void fsxsttallpages(int irep, const fsxsttvisit& v);

// The console block of tensor ist00 before each pair of the study.
void fsxsttblock(int ist00, const fsxsttvisit& v);

// The per-tensor pages of codes 300 to 370; no argument is changed.
void fsnx1stanalyse1(int ist01, int ist02, int jtheta, int jphi, int jpsi, int jr0, int jftm,
                     const farr<int, 3>& jazs, const farr<int, 3>& jpls, int jlabelstt, int iplidstt,
                     int ifs01, int ifs02, const farr<int, 2>& jazi, const farr<int, 2>& jdip,
                     const farr<int, 2>& jrak, int jind, int inp1, int inp2, int iplidfs, bool lnodalboth,
                     float phi0r, float tp0, float s0fixed, float s0newfrac, int iplfrln,
                     std::string_view cgftm, std::string_view cdftm, int icolorl0, int icolorf0,
                     int icolort0, bool lsuperpose, int irep);

// Datum ifs01 under tensor ist01: iplot 1 against the shape ratio, 2 in the
// Mohr diagram; icalc 1; tp0 the friction coefficient.
void stt1onfs1(int ifs01, int ist01, int iplot, int icalc, float tp0, int intera);

}  // namespace qel
